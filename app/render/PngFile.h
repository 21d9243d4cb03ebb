#pragma once
// Writes an image so that readers of the path see the old file or the whole
// new one, never a part.
#include <QImage>
#include <QString>

// `image` as PNG at `path`, through a temporary file beside it that replaces
// `path` only once complete; on failure nothing is left behind and a file
// already at `path` is untouched. Returns why it failed, or an empty string.
QString WritePngAtomically(const QImage& image, const QString& path);
