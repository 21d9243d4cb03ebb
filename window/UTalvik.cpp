#include "UTalvik.h"

#include "ScreenFacts.h"
#include "TrialScene.h"
#include "forms/Exceptions.h"
#include "stimulus/FigureDrawing.h"

#include <QScreen>
#include <QTimer>

#include <stdexcept>

TForm1* Form1 = nullptr;

std::int32_t LeftCenterX = 0;
std::int32_t RightCenterX = 0;
std::int32_t CenterY = 0;
std::int32_t BaseRadius = 0;
std::int32_t RadiusOffset = 0;
bool Adjusting = false;
const stimulus::FigureDescription* TrialFigure = &stimulus::DefaultFigure();

session::TrialEvents* SessionEvents = nullptr;
session::ChoiceEvents* ChoiceSessionEvents = nullptr;

void StoreLayout(const stimulus::Layout& layout) {
    LeftCenterX = layout.LeftCenterX;
    RightCenterX = layout.RightCenterX;
    CenterY = layout.CenterY;
    BaseRadius = layout.BaseRadius;
}

namespace {

// The scene as the trial start leaves it before the left figure is drawn:
// what a redraw of the left figure restores where the old one stood.
ReferenceSnapshot Reference;

// The figures' places as the trial start stored them.
stimulus::Layout TrialLayout() {
    stimulus::Layout layout;
    layout.LeftCenterX = LeftCenterX;
    layout.RightCenterX = RightCenterX;
    layout.CenterY = CenterY;
    layout.BaseRadius = BaseRadius;
    return layout;
}

void TellSession(session::Press press) {
    if (SessionEvents)
        SessionEvents->Pressed(press);
}

} // namespace

TForm1::TForm1() {
    ResetChoiceTrials();
    RegisterField(QStringLiteral("MsgLabel"), MsgLabel);
    RegisterField(QStringLiteral("GOButton"), GOButton);
    RegisterField(QStringLiteral("ExitButton"), ExitButton);
    RegisterField(QStringLiteral("ShowButton"), ShowButton);
    RegisterField(QStringLiteral("LeftButton"), LeftButton);
    RegisterField(QStringLiteral("RightButton"), RightButton);
    RegisterHandler(QStringLiteral("ExitButtonClick"), &TForm1::ExitButtonClick);
    RegisterHandler(QStringLiteral("FormKeyDown"), &TForm1::FormKeyDown);
    RegisterHandler(QStringLiteral("FormKeyPress"), &TForm1::FormKeyPress);
    RegisterHandler(QStringLiteral("GOButtonClick"), &TForm1::GOButtonClick);
    RegisterHandler(QStringLiteral("FormActivate"), &TForm1::FormActivate);
    RegisterHandler(QStringLiteral("ShowButtonClick"), &TForm1::ShowButtonClick);
    RegisterHandler(QStringLiteral("LeftButtonClick"), &TForm1::LeftButtonClick);
    RegisterHandler(QStringLiteral("RightButtonClick"), &TForm1::RightButtonClick);
}

void TForm1::FormActivate(TObject*) {
    ShowButton->SetVisible(false);
    MsgLabel->SetCaption(PromptText());
    GOButton->SetFocus();
    RadiusOffset = 0;
    // Once the window is up: the trial's text has a size of its own, whose
    // font GO would otherwise wait for. The size is that of the screen's
    // free area, which a maximized window has unless a window manager
    // frames it.
    QTimer::singleShot(0, this, [this] {
        const QRect area = screen()->availableGeometry();
        Canvas->PrepareFont(stimulus::ComputeLayout(area.width(), area.height()).TextHeight);
    });
}

void TForm1::GOButtonClick(TObject*) {
    if (ChoiceSessionEvents) {
        StartChoiceTrial();
        return;
    }
    ShowButton->SetEnabled(true);
    ShowButton->SetVisible(true);
    ClearForTrial();
    const stimulus::Layout layout =
        LayOutTrial(SessionEvents ? SessionEvents->NextFigure() : stimulus::DefaultFigure());
    ShowButton->SetTop(0);
    ShowButton->SetLeft(Canvas->TextWidth(InstructionLine()) + 2 * ExitButton->Width());
    // An offset left from a larger screen may not fit this one.
    RadiusOffset = stimulus::StartingRadiusOffset(layout, RadiusOffset);
    if (SessionEvents)
        RadiusOffset = SessionEvents->TrialStarted({ClientWidth(), ClientHeight(), BaseRadius,
                                                    stimulus::LowestRadiusOffset(layout),
                                                    RadiusOffset, ScreenFactsOf(*this)});
    DrawTrialScene(*Canvas, Reference, *TrialFigure, layout, QSize(ClientWidth(), ClientHeight()),
                   2 * ExitButton->Width(), RadiusOffset);
    Adjusting = true;
}

void TForm1::ClearForTrial() {
    GOButton->SetVisible(false); // the focus goes to the form, where the keys arrive
    SetWindowState(wsMaximized);
    ExitButton->SetTop(0);
    ExitButton->SetLeft(0);
    MsgLabel->SetVisible(false);
    Update();
}

stimulus::Layout TForm1::LayOutTrial(const stimulus::FigureDescription& figure) {
    TrialFigure = &figure;
    const stimulus::Layout layout = stimulus::ComputeLayout(figure, ClientWidth(), ClientHeight());
    StoreLayout(layout);
    Canvas->Font.Height = layout.TextHeight;
    return layout;
}

void TForm1::FormKeyPress(TObject*, char& Key) {
    if (!Adjusting)
        return;
    // The adjustable circle keeps at least one pixel of radius: below that the
    // diameter reported would be zero or negative.
    if (Key == 'N' || Key == 'n') {
        if (RadiusOffset > stimulus::LowestRadiusOffset(TrialLayout())) {
            RedrawAdjustableFigure(RadiusOffset - 1);
            TellSession(session::Press::Smaller);
        } else {
            TellSession(session::Press::Refused);
        }
    }
    if (Key == 'M' || Key == 'm') {
        RedrawAdjustableFigure(RadiusOffset + 1);
        TellSession(session::Press::Larger);
    }
}

void TForm1::ShowButtonClick(TObject*) {
    // Left and right as they stand on the screen.
    const std::int32_t adjustable = 2 * (BaseRadius + RadiusOffset);
    const bool referenceRight = TrialFigure->ReferenceSide == stimulus::Side::Right;
    const std::int32_t left = referenceRight ? adjustable : 2 * BaseRadius;
    const std::int32_t right = referenceRight ? 2 * BaseRadius : adjustable;
    const String result = LeftDiameterText() + IntToStr(left) + PixelsText() + RightDiameterText() +
                          IntToStr(right) + PixelsText();
    Canvas->TextOut(ExitButton->Width(), 2 * ExitButton->Height(), result);
    GOButton->SetTop(4 * ExitButton->Height());
    GOButton->SetLeft(0);
    GOButton->SetVisible(true);
    ShowButton->SetEnabled(false);
    Adjusting = false;
    if (SessionEvents)
        TellSessionOfShow();
}

void TForm1::ExitButtonClick(TObject*) {
    Close();
}

// The trial is over: recorded, and perhaps the last of the session. A row
// that could not be written is an error the application's box shows.
void TForm1::TellSessionOfShow() {
    const session::TrialEnd end = SessionEvents->TrialShown(RadiusOffset);
    if (end.SessionComplete) {
        GOButton->SetVisible(false);
        Canvas->TextOut(ExitButton->Width(), 4 * ExitButton->Height(),
                        SessionEndText() + IntToStr(end.TrialsRecorded) + PressExitText());
    }
    if (!end.Error.empty())
        throw EDetailed(end.Error, end.ErrorDetails);
}

void TForm1::RedrawAdjustableFigure(std::int32_t NewOffset) {
    stimulus::RedrawAdjustableFigure(*Canvas, Reference, *TrialFigure, TrialLayout(), RadiusOffset,
                                     NewOffset);
    RadiusOffset = NewOffset;
}
