/*
 * Builds a trial's opening picture in layers on one canvas, from white ground to adjustable
 * figure.
 */
#include "TrialScene.h"

#include "stimulus/FigureDrawing.h"

void DrawTrialScene(TCanvas& canvas, ReferenceSnapshot& reference,
                    const stimulus::FigureDescription& figure, const stimulus::Layout& layout,
                    QSize client, int textLeft, std::int32_t radiusOffset,
                    const String& instruction) {
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, client.width(), client.height());
    canvas.TextOut(textLeft, 0, instruction);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = layout.PenWidth;
    stimulus::DrawFigure(canvas, stimulus::ReferenceFigure(figure, layout));
    // Taken after the next call, the snapshot would hold the adjustable figure too, and redraws
    // would restore its old outline.
    reference.Take(canvas.Image(), canvas.Ground());
    // No earlier figure stands here, so old and new offset are the same.
    stimulus::RedrawAdjustableFigure(canvas, reference, figure, layout, radiusOffset, radiusOffset);
}
