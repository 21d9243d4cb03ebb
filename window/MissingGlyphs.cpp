#include "MissingGlyphs.h"

#include "Texts.h"
#include "forms/PropertyValue.h"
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

namespace {

QString MessageText(const char* source) {
    return QString::fromStdString(text::translate("ptalvik", source));
}

QString ButtonCaptions() {
    QString captions;
    for (const char* caption : DefinitionCaptions)
        captions += DefinitionCaption(QString::fromUtf8(caption));
    return captions;
}

} // namespace

void WarnOfTextsNotShown(const QString& face) {
    const QList<QPair<QString, QString>> texts = {
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the prompt")), PromptText()},
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the key instructions")), InstructionLine()},
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the answer keys")),
         ChoiceInstructionLine() + BreakText()},
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the result line")),
         LeftDiameterText() + PixelsText() + RightDiameterText()},
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the end of a session")),
         SessionEndText() + PressExitText()},
        {MessageText(QT_TRANSLATE_NOOP("ptalvik", "the buttons")), ButtonCaptions()},
    };
    const QStringList missing = TextsNotShown(face, texts);
    if (missing.isEmpty())
        return;
    const std::string message = text::Fill(
        text::translate("ptalvik", "no installed font shows the characters of %1; they cannot "
                                   "be read. The Debian package fonts-ipafont-gothic brings a "
                                   "face that shows them."),
        {missing.join(QStringLiteral(", ")).toStdString()});
    std::fprintf(stderr, "ptalvik: %s\n", message.c_str());
}
