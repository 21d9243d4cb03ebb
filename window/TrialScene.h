#pragma once
// The picture a trial starts with. The window draws it at each trial start
// and ptalvik-render draws it into an image file, both through here, so the
// two cannot drift apart.
#include "platform/Canvas.h"
#include "stimulus/Geometry.h"
#include "window/Texts.h"

#include <QSize>

#include <cstdint>
#include <functional>

// Puts one circle on the canvas with its current pen and brush.
using CircleDrawer = std::function<void(const stimulus::Circle&)>;

// Paints `client` white, writes the instruction line at `textLeft` in the
// canvas font, draws the right figure through `drawCircle` and then the left
// one at `radiusOffset`, raised where needed to keep one pixel of radius.
// `scene` receives the picture as it stands before the left figure, for the
// left figure's redraws. Returns the offset drawn.
std::int32_t DrawTrialScene(TCanvas& canvas, TCanvas& scene, const stimulus::Layout& layout,
                            QSize client, int textLeft, std::int32_t radiusOffset,
                            const CircleDrawer& drawCircle);
