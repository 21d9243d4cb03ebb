#pragma once
// Qt's offscreen platform with screens of our choosing, side by side, each
// at 96 pixels per inch and without window frames, so that a maximized
// window's client area is exactly its screen. Call before the application
// object is made.
#include <QSize>

#include <vector>

class QWidget;

void UseOffscreenScreens(const std::vector<QSize>& sizes);

// Moves a top-level widget, at normal size, onto screen `index`.
void MoveToScreen(QWidget& window, int index);
