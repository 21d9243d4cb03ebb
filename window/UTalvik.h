#pragma once
// The main window: one trial after another of matching the adjustable
// central circle (the left one, unless a design puts it on the right) to the
// reference, and the trial state the handlers share.
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "session/TrialEvents.h"
#include "stimulus/FigureDescription.h"

#include <cstdint>

class TForm1 : public TForm {
    Q_OBJECT
  public: // published: bound by name from the window definition
    TLabel* MsgLabel = nullptr;
    TButton* GOButton = nullptr;
    TButton* ExitButton = nullptr;
    TButton* ShowButton = nullptr;
    void ExitButtonClick(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void GOButtonClick(TObject* Sender);
    void FormActivate(TObject* Sender);
    void ShowButtonClick(TObject* Sender);

  public:
    TForm1();

  private:
    void RedrawAdjustableFigure(std::int32_t NewOffset);
    void TellSessionOfShow();
};

extern TForm1* Form1;

// The trial state, kept from one event to the next.
extern std::int32_t LeftCenterX;
extern std::int32_t RightCenterX;
extern std::int32_t CenterY;
extern std::int32_t BaseRadius;
extern std::int32_t RadiusOffset;
extern bool Adjusting;
// The trial's figures, as GO took them from the session.
extern const stimulus::FigureDescription* TrialFigure;

// The recorded session the handlers tell of each trial; none without one.
extern session::TrialEvents* SessionEvents;
