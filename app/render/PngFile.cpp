/*
 * Hands SaveFiles a single file whose callback encodes PNG whatever the path's suffix and returns
 * the writer's error text.
 */
#include "PngFile.h"

#include "app/common/SavedFiles.h"

#include <QImageWriter>

QString WritePngAtomically(const QImage& image, const QString& path) {
    return SaveFiles({{path, [&image](QIODevice& device) {
                           QImageWriter writer(&device, "png");
                           return writer.write(image) ? QString() : writer.errorString();
                       }}});
}
