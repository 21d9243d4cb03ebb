// Windows hands out large pages only to accounts granted the right to lock
// memory in physical pages, which a lab's users lack: plain images there.
#include "raster/HugePageImage.h"

QImage NewHugePageImage(QSize size, QImage::Format format) {
    return QImage(size, format);
}
