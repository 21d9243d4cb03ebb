/*
 * Sets up and ends one run through the shared Application and Form1, and gives tests ways to wait
 * for a state and to check drawn text. The trial state is zeroed before the form is created.
 */
#include "RunningProgram.h"

#include "window/UTalvik.h"

#include <QCoreApplication>

namespace {

int argc = 1;
char name[] = "ptalvik";
char* argv[] = {name, nullptr};

} // namespace

RunningProgram::RunningProgram() {
    LeftCenterX = RightCenterX = CenterY = BaseRadius = RadiusOffset = 0;
    Adjusting = false;
    application_ = std::make_unique<TApplication>(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    started_ = Settle([] { return Form1->isActiveWindow(); });
}

RunningProgram::~RunningProgram() {
    application_.reset();
    Form1 = nullptr;
}

bool Settle(const std::function<bool()>& condition) {
    // The offscreen platform answers within a round or two; no sleeping.
    for (int round = 0; round < 50; ++round) {
        if (condition())
            return true;
        QCoreApplication::processEvents();
    }
    // The last round's events may have met the condition, so it is checked once more.
    return condition();
}

bool ShowsText(int x, int y, const QString& text) {
    TCanvas& shown = *Form1->Canvas;
    TCanvas expected;
    expected.Resize(shown.Size());
    expected.Font = shown.Font;
    expected.Brush.Color = clWhite;
    expected.TextOut(x, y, text);
    // Only the cell the text covers is compared; the rest of the canvas may hold anything.
    const QRect cell(x, y, expected.TextWidth(text), expected.TextHeight(text));
    return shown.Image().copy(cell) == expected.Image().copy(cell);
}
