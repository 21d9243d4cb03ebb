#pragma once
// The main window: one trial after another of matching the adjustable
// central circle (the left one, unless a design puts it on the right) to the
// reference, and the trial state the handlers share.
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "session/ChoiceEvents.h"
#include "session/TrialEvents.h"
#include "stimulus/FigureDescription.h"
#include "stimulus/Geometry.h"

#include <cstdint>

class TForm1 : public TForm {
    Q_OBJECT
  public: // published: bound by name from the window definition
    TLabel* MsgLabel = nullptr;
    TButton* GOButton = nullptr;
    TButton* ExitButton = nullptr;
    TButton* ShowButton = nullptr;
    TButton* LeftButton = nullptr;
    TButton* RightButton = nullptr;
    void ExitButtonClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void FormKeyPress(TObject* Sender, char& Key);
    void GOButtonClick(TObject* Sender);
    void FormActivate(TObject* Sender);
    void ShowButtonClick(TObject* Sender);
    void LeftButtonClick(TObject* Sender);
    void RightButtonClick(TObject* Sender);

  public:
    TForm1();

  private:
    // How every trial starts, adjustment or forced choice: GO and the
    // message gone, the window maximized, Exit top left; then `figure` laid
    // out for the client size in force, and kept as the trial's.
    void ClearForTrial();
    stimulus::Layout LayOutTrial(const stimulus::FigureDescription& figure);
    void RedrawAdjustableFigure(std::int32_t NewOffset);
    void TellSessionOfShow();
    // ChoiceTrial.cpp: the trials of a forced-choice session.
    static void ResetChoiceTrials(); // a new window starts with none
    void StartChoiceTrial();
    void AnswerChoice(stimulus::Side Larger);
    void EndExposure();
    void AfterAnswer(const session::TrialEnd& End);
    void PlaceAnswerButtons();
    void WhiteGround(int Top);
};

extern TForm1* Form1;

// The trial state, kept from one event to the next.
extern std::int32_t LeftCenterX;
extern std::int32_t RightCenterX;
extern std::int32_t CenterY;
extern std::int32_t BaseRadius;
extern std::int32_t RadiusOffset;
extern bool Adjusting;
// Keeps the figures' places of a trial start.
void StoreLayout(const stimulus::Layout& layout);
// The trial's figures, as GO took them from the session.
extern const stimulus::FigureDescription* TrialFigure;

// The recorded session the handlers tell of each trial; none without one.
extern session::TrialEvents* SessionEvents;
// A forced-choice session in its place: trials of its test offsets, each
// answered with the arrow keys or the answer buttons.
extern session::ChoiceEvents* ChoiceSessionEvents;
