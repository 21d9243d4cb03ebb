#pragma once
// The window's canvas as a trial leaves it right after its start, made
// without showing the window.
#include "stimulus/FigureDescription.h"

#include <QImage>
#include <QSize>

#include <cstdint>

// The scene of `figure` in a client area of `client` at `radiusOffset`,
// raised as the window raises it; with `choice`, as a forced-choice trial
// shows it. The window definition is read for the font and the Exit
// button's width, so the application object must exist. A null image when
// there is not enough memory for it.
QImage RenderTrialScene(const stimulus::FigureDescription& figure, QSize client,
                        std::int32_t radiusOffset, bool choice = false);
