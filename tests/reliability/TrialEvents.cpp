/*
 * Names events for printing and draws random ones. Describe turns each event into a single word,
 * so a sequence prints as words parted by blanks. EventSource::Next rolls one number against
 * rising thresholds, or uses a shorter choice when the caller says the window is away. The draws
 * depend only on the seed, the screen count and those answers, so a run can be repeated with the
 * same standard library.
 */
#include "TrialEvents.h"

#include <QStringList>

#include <array>

QString Describe(const TrialEvent& e) {
    using K = TrialEvent::Kind;
    switch (e.kind) {
    case K::Character:
        // A blank is written as U+0020 because blanks separate the events of a sequence; Escape
        // likewise becomes U+001b.
        return e.character > u' ' && e.character < 0x7F
                   ? QString(QChar(e.character))
                   : QStringLiteral("U+%1").arg(int(e.character), 4, 16, QLatin1Char('0'));
    case K::Tab:
        return QStringLiteral("Tab");
    case K::Space:
        return QStringLiteral("Space");
    case K::Enter:
        return QStringLiteral("Enter");
    case K::ClickGO:
        return QStringLiteral("click-GO");
    case K::ClickShow:
        return QStringLiteral("click-Show");
    case K::ClickExit:
        return QStringLiteral("click-Exit");
    case K::CloseBox:
        return QStringLiteral("close-box");
    case K::Resize:
        return QStringLiteral("resize-%1x%2").arg(e.width).arg(e.height);
    case K::Minimize:
        return QStringLiteral("minimize");
    case K::Restore:
        return QStringLiteral("restore");
    case K::Uncover:
        return QStringLiteral("uncover-%1x%2+%3+%4").arg(e.width).arg(e.height).arg(e.x).arg(e.y);
    case K::SwitchAway:
        return QStringLiteral("switch-away");
    case K::SwitchBack:
        return QStringLiteral("switch-back");
    case K::MoveToScreen:
        return QStringLiteral("to-screen%1").arg(e.x);
    }
    return {};
}

QString Describe(const EventSequence& events) {
    QStringList words;
    for (const TrialEvent& event : events)
        words << Describe(event);
    return words.join(u' ');
}

TrialEvent EventSource::Next(bool away) {
    using K = TrialEvent::Kind;
    TrialEvent event;
    if (away) {
        // One draw in four types a letter elsewhere. The rest are split evenly between the two
        // ways back, 3/8 each, and the runner ignores the one that does not fit.
        if (Uniform(0, 3) == 0) {
            event.character = u"NnMm"[Uniform(0, 3)];
        } else {
            event.kind = Uniform(0, 1) ? K::Restore : K::SwitchBack;
        }
        return event;
    }
    // Each branch takes the rolls from the previous bound up to its own: below 560 is 56 %, and
    // 870 to 873 gives Exit 0.4 %. Exit and the close box stay rare because either ends the run.
    const int roll = Uniform(0, 999);
    if (roll < 560) {
        event.character = u"NnMm"[Uniform(0, 3)];
    } else if (roll < 600) {
        // Printable ASCII that does nothing, and full-width look-alikes.
        static const std::array<char16_t, 5> others = {u'Ｎ', u'ｍ', u'é', u'\x1b', u'\b'};
        // Four draws in five are printable ASCII, the fifth comes from the list. An acting letter
        // drawn here is replaced by x, so this branch cannot change the radius.
        event.character = Uniform(0, 4) ? char16_t(Uniform(0x21, 0x7E)) : others[Uniform(0, 4)];
        if (QStringLiteral("NnMm").contains(QChar(event.character)))
            event.character = u'x';
    } else if (roll < 660) {
        event.kind = K::Tab;
    } else if (roll < 700) {
        event.kind = K::Space;
    } else if (roll < 740) {
        event.kind = K::Enter;
    } else if (roll < 810) {
        event.kind = K::ClickGO;
    } else if (roll < 870) {
        event.kind = K::ClickShow;
    } else if (roll < 874) {
        event.kind = K::ClickExit;
    } else if (roll < 876) {
        event.kind = K::CloseBox;
    } else if (roll < 895) {
        event.kind = K::MoveToScreen;
        // Screens count from 0, so there must be at least one or the range would be empty.
        event.x = Uniform(0, screens_ - 1);
    } else if (roll < 910) {
        event.kind = K::Resize;
        event.width = Uniform(1, 1000);
        event.height = Uniform(1, 1000);
    } else if (roll < 930) {
        event.kind = K::Minimize;
    } else if (roll < 970) {
        event.kind = K::Uncover;
        // The rectangle may lie beyond a small window; CheckPaint cuts it to the form.
        event.x = Uniform(0, 700);
        event.y = Uniform(0, 700);
        event.width = Uniform(1, 300);
        event.height = Uniform(1, 300);
    } else {
        event.kind = K::SwitchAway;
    }
    return event;
}
