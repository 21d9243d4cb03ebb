#pragma once
// What a user can do to the program, as plain values, so that a sequence
// can be replayed, cut down and printed.
#include <QString>

#include <random>
#include <vector>

struct TrialEvent {
    enum class Kind {
        Character, // a typed character: `character`
        Tab,
        Space,
        Enter,
        ClickGO,
        ClickShow,
        ClickExit,
        CloseBox,
        Resize, // to `width` x `height`
        Minimize,
        Restore,
        Uncover, // repaint of `width` x `height` at (x, y)
        SwitchAway,
        SwitchBack,
        MoveToScreen, // screen number `x`
    };
    Kind kind = Kind::Character;
    char16_t character = u'N';
    int x = 0, y = 0, width = 0, height = 0;
};

using EventSequence = std::vector<TrialEvent>;

QString Describe(const TrialEvent& event);
QString Describe(const EventSequence& events);

// Draws events in proportions that keep trials going for a while: mostly
// the four keys that act, now and then everything else.
class EventSource {
  public:
    EventSource(unsigned seed, int screens) : random_(seed), screens_(screens) {}
    // `away`: the window is minimized or another window is active, so the
    // user either types elsewhere or comes back.
    TrialEvent Next(bool away);

  private:
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    std::mt19937 random_;
    int screens_;
};
