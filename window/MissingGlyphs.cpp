#include "MissingGlyphs.h"

#include "Texts.h"
#include "raster/FontFace.h"

#include <QFontMetrics>

#include <cstdio>

QStringList TextsNotShown(const QString& face, const QList<QPair<QString, QString>>& texts) {
    // Without font merging, a glyph not in the face is not drawn at all.
    const QFontMetrics metrics(MakeFont(face, -12));
    QStringList missing;
    for (const auto& [name, text] : texts) {
        for (const char32_t c : text.toUcs4()) {
            if (!metrics.inFontUcs4(c)) {
                missing << name;
                break;
            }
        }
    }
    return missing;
}

void WarnOfTextsNotShown(const QString& face) {
    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral("the prompt"), PromptText},
        {QStringLiteral("the key instructions"), InstructionLine},
        {QStringLiteral("the result line"), LeftDiameterText + PixelsText + RightDiameterText},
        {QStringLiteral("the end of a session"), SessionEndText + PressExitText},
    };
    const QStringList missing = TextsNotShown(face, texts);
    if (missing.isEmpty())
        return;
    std::fprintf(stderr,
                 "ptalvik: no installed font shows the Japanese of %s; they cannot be read. "
                 "The Debian package fonts-ipafont-gothic brings a face that shows them.\n",
                 qPrintable(missing.join(QStringLiteral(", "))));
}
