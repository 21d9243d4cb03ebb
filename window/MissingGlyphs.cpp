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
        // Whole code points, so that a character outside the basic plane is asked for once and not
        // as two surrogate halves.
        for (const char32_t c : text.toUcs4()) {
            if (!metrics.inFontUcs4(c)) {
                missing << name;
                // One character without a glyph is enough, and stopping here lists the name once
                // however many are missing.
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
    // Joined without separators: the string is only searched for characters, never shown.
    for (const char* caption : DefinitionCaptions)
        captions += DefinitionCaption(QString::fromUtf8(caption));
    return captions;
}

} // namespace

void WarnOfTextsNotShown(const QString& face) {
    // Named in English here, looked up in the language chosen below.
    const QList<QPair<QString, QString>> texts = {
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the prompt")), PromptText()},
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the key instructions")), InstructionLine()},
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the answer keys")),
         ChoiceInstructionLine() + BreakText()},
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the result line")),
         LeftDiameterText() + PixelsText() + RightDiameterText()},
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the end of a session")),
         SessionEndText() + PressExitText()},
        {QStringLiteral(QT_TRANSLATE_NOOP("ptalvik", "the buttons")), ButtonCaptions()},
    };
    const QStringList missing = TextsNotShown(face, texts);
    if (missing.isEmpty())
        return;
    const char* complaint = QT_TRANSLATE_NOOP(
        "ptalvik", "no installed font shows the characters of %1; they cannot be read. The "
                   "Debian package fonts-ipafont-gothic brings a face that shows them.");
    QStringList named;
    for (const QString& name : missing)
        named << MessageText(name.toUtf8().constData());
    std::string message = text::Fill(text::translate("ptalvik", complaint),
                                     {named.join(QStringLiteral(", ")).toStdString()});
    // A desktop without a face for the window's language most likely has a
    // terminal without one too: the complaint is then said in English.
    if (!TextsNotShown(face, {{QString(), QString::fromStdString(message)}}).isEmpty())
        message = text::Fill(complaint, {missing.join(QStringLiteral(", ")).toStdString()});
    std::fprintf(stderr, "ptalvik: %s\n", message.c_str());
}
