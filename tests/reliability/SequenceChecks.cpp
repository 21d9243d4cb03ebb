// The checks that follow every event: the state table, the focus, the left
// radius, and the picture in the canvas and on the window.
#include "SequenceRunner.h"

#include "tests/support/Texts.h"
#include "window/UTalvik.h"

#include <QApplication>

namespace {

// A null pointer gives "nothing", so a lost focus and an absent expectation can both be printed.
// The form is told apart by pointer and any other widget by its object name.
QString Name(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("nothing");
    return widget == Form1 ? QStringLiteral("the form") : widget->objectName();
}

QString Where(const QWidget* widget) {
    return QStringLiteral("%1 at (%2, %3), %4, %5")
        .arg(widget->objectName())
        .arg(widget->x())
        .arg(widget->y())
        .arg(widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"))
        .arg(widget->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
}

// Asks isHidden, the widget's own flag, and not isVisible, which would also depend on whether its
// window is shown.
bool Shows(const QWidget* widget, QPoint at, bool enabled) {
    return !widget->isHidden() && widget->pos() == at && widget->isEnabled() == enabled;
}

} // namespace

// Repaints part of the form, grabs the result and compares it pixel by pixel with the canvas,
// which is taken as the truth. It proves only that the window shows what the canvas holds; whether
// the canvas holds the right picture is for CheckInvariants.
std::optional<SequenceFailure> SequenceRunner::CheckPaint(const QRect& rect) const {
    // Events may name a rectangle partly or wholly outside the form, so it is cut to the form
    // first, and nothing left means nothing to check.
    const QRect area = rect & Form1->rect();
    if (area.isEmpty())
        return std::nullopt;
    Form1->repaint(area);
    const QImage painted = Form1->grab(area).toImage();
    const QImage& canvas = Form1->Canvas->Image();
    // Visible children paint over the form, so their rectangles are taken out and only pixels the
    // form itself draws are compared.
    QRegion own(area);
    for (QWidget* child : Form1->findChildren<QWidget*>()) {
        if (child->isVisible())
            own -= child->geometry();
    }
    for (const QRect& part : own) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                // The grabbed image begins at the corner of the area while the canvas uses form
                // coordinates: with area.x() at 200, form column 205 is column 5 of the grab.
                const QRgb shown = painted.pixel(x - area.x(), y - area.y());
                // Alpha is kept out of the comparison by making both sides opaque, so only red,
                // green and blue can differ.
                if (qRgb(qRed(shown), qGreen(shown), qBlue(shown)) !=
                    (canvas.pixel(x, y) | 0xFF000000))
                    return Failed(
                        QStringLiteral("repaint"),
                        QStringLiteral("pixel (%1, %2) repainted as #%3, the canvas holds #%4")
                            .arg(x)
                            .arg(y)
                            .arg(shown & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(canvas.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0')));
            }
        }
    }
    return std::nullopt;
}

// Compares the program's globals and widgets with the runner's own record and returns the first
// mismatch. A null `expectedFocus` means that any usable focus will do.
std::optional<SequenceFailure> SequenceRunner::CheckInvariants(QWidget* expectedFocus) {
    const bool adjusting = phase_ == Phase::Adjusting;
    if (Adjusting != adjusting)
        return Failed(QStringLiteral("keys act"),
                      QStringLiteral("Adjusting is %1 in this state").arg(Adjusting));
    if (RadiusOffset != offset_)
        return Failed(QStringLiteral("offset"),
                      QStringLiteral("RadiusOffset is %1, not %2").arg(RadiusOffset).arg(offset_));

    const TButton* go = Form1->GOButton;
    const TButton* show = Form1->ShowButton;
    const TButton* exit = Form1->ExitButton;
    bool controls = true;
    switch (phase_) {
    case Phase::Waiting:
        // Before the first trial only visibility, GO being enabled and the prompt are checked;
        // button positions are pinned down from the first GO on.
        controls = !go->isHidden() && go->isEnabled() && show->isHidden() && !exit->isHidden() &&
                   !Form1->MsgLabel->isHidden() && Form1->MsgLabel->Caption() == kPrompt;
        break;
    case Phase::Adjusting:
        controls = go->isHidden() && Shows(show, QPoint(showLeft_, 0), true) &&
                   Shows(exit, QPoint(0, 0), true) && Form1->MsgLabel->isHidden();
        break;
    case Phase::Shown:
        // GO returns below Exit, at four times its height: an Exit button 25 high puts GO at y
        // 100. Show stays visible but disabled.
        controls = Shows(go, QPoint(0, 4 * exit->Height()), true) &&
                   Shows(show, QPoint(showLeft_, 0), false) && Shows(exit, QPoint(0, 0), true) &&
                   Form1->MsgLabel->isHidden();
        break;
    }
    if (!controls)
        return Failed(QStringLiteral("controls"),
                      QStringLiteral("%1; %2; %3").arg(Where(go), Where(show), Where(exit)));

    // While another window is active the application's focus widget says nothing about this form,
    // so the focus is checked only when the form is in front.
    if (!Away()) {
        QWidget* focus = QApplication::focusWidget();
        // A null focus equals none of the buttons, so it counts as unusable before `focus` is
        // dereferenced.
        const bool usable = focus == Form1 || ((focus == go || focus == show || focus == exit) &&
                                               !focus->isHidden() && focus->isEnabled());
        if (!usable || (expectedFocus && focus != expectedFocus))
            return Failed(
                QStringLiteral("focus"),
                QStringLiteral("on %1, expected %2").arg(Name(focus), Name(expectedFocus)));
    }

    if (phase_ == Phase::Waiting) {
        const QImage& image = Form1->Canvas->Image();
        const QRgb ground = ToQColor(clBtnFace).rgb();
        for (int y = 0; y < image.height(); ++y) {
            // Reading the line as QRgb needs 32 bits a pixel, and the comparison takes in the
            // alpha byte, so the ground must be stored opaque.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] != ground)
                    return Failed(
                        QStringLiteral("picture"),
                        QStringLiteral("drawn at (%1, %2) before any trial").arg(x).arg(y));
            }
        }
        // `expected_` is empty until GO is pressed, so this phase must leave before the code below
        // reads it.
        return std::nullopt;
    }

    const stimulus::Layout& layout = expected_->Layout();
    // The layout is fixed when GO is pressed; a later resize or move to another screen must leave
    // it alone.
    if (LeftCenterX != layout.LeftCenterX || RightCenterX != layout.RightCenterX ||
        CenterY != layout.CenterY || BaseRadius != layout.BaseRadius)
        return Failed(QStringLiteral("layout"), QStringLiteral("changed after the trial start"));
    // A base radius of 50 with an offset of -49 leaves a radius of 1 and passes; -50 leaves 0 and
    // fails.
    if (BaseRadius + RadiusOffset < 1)
        return Failed(QStringLiteral("left radius"),
                      QStringLiteral("%1").arg(BaseRadius + RadiusOffset));
    const QString difference = expected_->Compare(*Form1->Canvas);
    if (!difference.isEmpty())
        return Failed(QStringLiteral("picture"), difference);
    return std::nullopt;
}
