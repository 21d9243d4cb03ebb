#include "SceneImage.h"

#include "forms/Application.h"
#include "stimulus/FigureDrawing.h"
#include "window/TrialScene.h"
#include "window/UTalvik.h"

QImage RenderTrialScene(const stimulus::FigureDescription& figure, QSize client,
                        std::int32_t radiusOffset, bool choice) {
    Application->CreateForm(Form1);
    // The window's canvas as it stands before the first trial: its ground,
    // pen, brush, and font (a copy of the window font).
    TCanvas canvas = *Form1->Canvas;
    canvas.OnFlushDue = nullptr; // drawn at once, not for the window
    canvas.Resize(client);
    if (canvas.Size().boundedTo(client) != client)
        return {};
    const stimulus::Layout layout =
        stimulus::ComputeLayout(figure, client.width(), client.height());
    canvas.Font.Height = layout.TextHeight;
    ReferenceSnapshot reference;
    DrawTrialScene(canvas, reference, figure, layout, client, 2 * Form1->ExitButton->Width(),
                   stimulus::StartingRadiusOffset(layout, radiusOffset),
                   choice ? ChoiceInstructionLine() : InstructionLine());
    if (canvas.Size() == client)
        return canvas.Image();
    return canvas.Image().copy(QRect(QPoint(0, 0), client));
}
