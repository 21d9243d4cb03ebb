#pragma once
// Memory for window-sized images. The first touch of fresh memory costs a
// page fault per small page, which for a screen-sized image can outweigh the
// drawing itself; large images are therefore asked for in huge pages, where
// the system hands them out on request. Contents and behaviour are those of
// any QImage.
#include <QImage>

// A new, uninitialized image of `size` in `format`.
QImage NewHugePageImage(QSize size, QImage::Format format);
