#pragma once
// Offscreen screens for the tests: the platform's own (96 pixels per inch,
// no window frames), and moving a window between them.
#include "startup/OffscreenScreens.h"

class QWidget;

// As the platform's, at 96 pixels per inch; ends the test run if it fails.
void UseTestScreens(const std::vector<QSize>& sizes);

// Moves a top-level widget, at normal size, onto screen `index`.
void MoveToScreen(QWidget& window, int index);
