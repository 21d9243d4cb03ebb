#include "TrialScene.h"

#include "stimulus/FigureDrawing.h"

std::int32_t DrawTrialScene(TCanvas& canvas, TCanvas& scene, const stimulus::Layout& layout,
                            QSize client, int textLeft, std::int32_t radiusOffset,
                            const CircleDrawer& drawCircle) {
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, client.width(), client.height());
    canvas.TextOut(textLeft, 0, InstructionLine);
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = layout.PenWidth;
    for (const stimulus::Circle& circle : stimulus::RightFigure(layout))
        drawCircle(circle);
    scene.Snapshot(canvas);
    const std::int32_t offset = stimulus::StartingRadiusOffset(layout, radiusOffset);
    stimulus::RedrawLeftFigure(canvas, scene, layout, offset, offset);
    return offset;
}
