#pragma once
// The program's icon is XPM, which is C text: its quoted strings, in order,
// are the image. Read this way, nothing has to work out the file's type (an
// icon from a file name first loads the whole MIME database and every image
// format plugin).
#include <QByteArray>
#include <QImage>

// The image the XPM text describes; a null image when it holds none.
QImage ReadXpmImage(const QByteArray& text);
