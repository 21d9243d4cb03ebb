// The trials of a forced-choice session: the figures at the test offset the
// session names, the answer by the arrow keys or the two answer buttons,
// its row written at once; then the white ground for the blank, a pause
// every so many trials that GO ends, and the next trial with no GO.
#include "ScreenFacts.h"
#include "TrialScene.h"
#include "UTalvik.h"
#include "forms/Exceptions.h"

#include <QElapsedTimer>
#include <QTimer>

#include <optional>
#include <stdexcept>

namespace {

enum class ChoiceState { Waiting, Answering, Between, Over };
ChoiceState State = ChoiceState::Waiting;

ReferenceSnapshot ChoiceReference;
QElapsedTimer SinceShown;            // from the trial's first frame drawn on the screen
std::optional<std::int64_t> ShownMs; // once an exposure has ended
int Answered = 0;
QTimer* ExposureTimer = nullptr;

} // namespace

void TForm1::ResetChoiceTrials() {
    State = ChoiceState::Waiting;
    ShownMs.reset();
    Answered = 0;
    ExposureTimer = nullptr; // the old form's child, gone with it
}

void TForm1::StartChoiceTrial() {
    ClearForTrial();
    const stimulus::Layout layout = LayOutTrial(ChoiceSessionEvents->NextFigure());
    const session::ChoiceStart start = ChoiceSessionEvents->ChoiceStarted(
        {ClientWidth(), ClientHeight(), BaseRadius, stimulus::LowestRadiusOffset(layout),
         RadiusOffset, ScreenFactsOf(*this)});
    if (!start.Refusal.empty()) {
        State = ChoiceState::Over;
        WhiteGround(0);
        Update();
        throw std::runtime_error(text::Fill(
            text::translate("ptalvik", "The session cannot go on: %1"), {start.Refusal}));
    }
    RadiusOffset = start.Offset;
    // The buttons reach the screen ahead of the figures they answer, on the
    // blank ground still there: with the figures, in Qt's next pass, they
    // would come after them.
    PlaceAnswerButtons();
    PaintControls();
    DrawTrialScene(*Canvas, ChoiceReference, *TrialFigure, layout,
                   QSize(ClientWidth(), ClientHeight()), 2 * ExitButton->Width(), RadiusOffset,
                   ChoiceInstructionLine());
    const int exposure = ChoiceSessionEvents->Timing().ExposureMs;
    // A timed exposure counts from the figures drawn, not sent: a server
    // slow to draw would otherwise shorten it unrecorded.
    if (exposure > 0)
        UpdateDrawn();
    else
        Update();
    SinceShown.start();
    ShownMs.reset();
    State = ChoiceState::Answering;
    if (exposure > 0) {
        if (!ExposureTimer) {
            ExposureTimer = new QTimer(this);
            ExposureTimer->setSingleShot(true);
            ExposureTimer->setTimerType(Qt::PreciseTimer);
            connect(ExposureTimer, &QTimer::timeout, this, [this] { EndExposure(); });
        }
        ExposureTimer->start(exposure);
    }
}

// In the two bottom corners, clear of the figures.
void TForm1::PlaceAnswerButtons() {
    for (TButton* button : {LeftButton, RightButton}) {
        const int text = button->fontMetrics().horizontalAdvance(button->Caption());
        button->SetWidth(std::max(button->Width(), text + button->Height()));
        button->SetTop(ClientHeight() - button->Height());
        button->SetVisible(true);
    }
    LeftButton->SetLeft(0);
    RightButton->SetLeft(ClientWidth() - RightButton->Width());
}

void TForm1::WhiteGround(int Top) {
    Canvas->Pen.Color = clWhite;
    Canvas->Brush.Color = clWhite;
    Canvas->Rectangle(0, Top, ClientWidth(), ClientHeight());
}

void TForm1::EndExposure() {
    if (State != ChoiceState::Answering)
        return;
    // The instruction line stays: the answer is still to be given.
    WhiteGround(Canvas->TextHeight(ChoiceInstructionLine()));
    UpdateDrawn();
    ShownMs = SinceShown.elapsed();
}

void TForm1::FormKeyDown(TObject*, WORD& Key, TShiftState Shift) {
    // A key held down answers once: its repeats are not answers.
    if (!ChoiceSessionEvents || (Shift & ssRepeat) || (Key != VK_LEFT && Key != VK_RIGHT))
        return;
    const stimulus::Side larger = Key == VK_LEFT ? stimulus::Side::Left : stimulus::Side::Right;
    Key = 0;
    AnswerChoice(larger);
}

void TForm1::LeftButtonClick(TObject*) {
    AnswerChoice(stimulus::Side::Left);
}

void TForm1::RightButtonClick(TObject*) {
    AnswerChoice(stimulus::Side::Right);
}

void TForm1::AnswerChoice(stimulus::Side Larger) {
    // Between trials, in the blank or the pause, an answer is no answer.
    if (State != ChoiceState::Answering)
        return;
    State = ChoiceState::Between;
    if (ExposureTimer)
        ExposureTimer->stop();
    const std::optional<std::int64_t> shown =
        ShownMs ? ShownMs : std::optional<std::int64_t>(SinceShown.elapsed());
    const session::TrialEnd end = ChoiceSessionEvents->Answered(Larger, shown);
    ++Answered;
    LeftButton->SetVisible(false);
    RightButton->SetVisible(false);
    WhiteGround(0);
    AfterAnswer(end);
    Update();
    if (!end.Error.empty())
        ShowException(EDetailed(end.Error, end.ErrorDetails));
    if (State == ChoiceState::Between && !GOButton->Visible())
        QTimer::singleShot(ChoiceSessionEvents->Timing().BlankMs, Qt::PreciseTimer, this,
                           [this] { CallHandler([this] { StartChoiceTrial(); }); });
}

// The end of the session, a pause, or nothing but the white ground.
void TForm1::AfterAnswer(const session::TrialEnd& End) {
    if (End.SessionComplete) {
        State = ChoiceState::Over;
        Canvas->TextOut(ExitButton->Width(), 4 * ExitButton->Height(),
                        SessionEndText() + IntToStr(End.TrialsRecorded) + PressExitText());
        return;
    }
    const int every = ChoiceSessionEvents->Timing().BreakEvery;
    if (every > 0 && Answered % every == 0) {
        Canvas->TextOut(ExitButton->Width(), 2 * ExitButton->Height(), BreakText());
        GOButton->SetTop(4 * ExitButton->Height());
        GOButton->SetLeft(0);
        // The form keeps the focus, as after Show: an arrow key would move
        // it from GO to Exit, and Enter would then end the program.
        GOButton->SetVisible(true);
    }
}
