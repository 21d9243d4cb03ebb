#pragma once
// Qt's offscreen platform with screens of our choosing, side by side, at
// `pixelsPerInch` and without window frames, so that a maximized window's
// client area is exactly its screen. For drawing without a display (the
// render tool) and for the tests. Call before the application object is
// made; false when the screens' description could not be written.
#include <QSize>

#include <vector>

bool UseOffscreenScreens(const std::vector<QSize>& sizes, int pixelsPerInch = 96);
