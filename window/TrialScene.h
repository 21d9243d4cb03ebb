#pragma once
// The picture a trial starts with. The window draws it at each trial start
// and ptalvik-render draws it into an image file, both through here, so the
// two cannot drift apart.
#include "raster/Canvas.h"
#include "raster/ReferenceSnapshot.h"
#include "stimulus/Geometry.h"
#include "window/Texts.h"

#include <QSize>

#include <cstdint>

// Paints `client` white, writes `instruction` (the adjustment's instruction
// line, or a forced choice's) at `textLeft` in the canvas font, draws the reference figure and then
// the adjustable one at `radiusOffset`. `reference` is taken of the picture as it stands before the
// adjustable figure, for its redraws.
void DrawTrialScene(TCanvas& canvas, ReferenceSnapshot& reference,
                    const stimulus::FigureDescription& figure, const stimulus::Layout& layout,
                    QSize client, int textLeft, std::int32_t radiusOffset,
                    const String& instruction = InstructionLine());
