#pragma once
// The window's own texts, every space included: drawn by the handlers,
// checked against the installed face at start-up. Japanese as written here,
// in another language through translations/.
#include "raster/String.h"
#include "translations/Translate.h"

// `source` marked with QT_TRANSLATE_NOOP in context "UTalvik", for lupdate.
inline String WindowText(const char* source) {
    return QString::fromStdString(text::translate("UTalvik", source));
}

inline String PromptText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "GOボタンを押して下さい"));
}
// Which key does what; its trailing spaces count in its width.
inline String InstructionLine() {
    return WindowText(
        QT_TRANSLATE_NOOP("UTalvik", "キーＮ --> 小さくなる;  キーＭ --> 大きくなる      "));
}
// A forced-choice trial's: which key answers which; its trailing spaces
// count in its width, as the adjustment's do.
inline String ChoiceInstructionLine() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "Left arrow --> the left central circle looks "
                                                   "larger;  Right arrow --> the right one      "));
}
// The pause of a forced-choice session, which GO ends.
inline String BreakText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "A pause: press GO to go on"));
}
inline String LeftDiameterText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "左円の直径 = "));
}
inline String PixelsText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", " ピクセル"));
}
inline String RightDiameterText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "     右円の直径 = "));
}
// After the last trial of a session of a set length: no GO any more.
inline String SessionEndText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "セッション終了     記録した試行数 = "));
}
inline String PressExitText() {
    return WindowText(QT_TRANSLATE_NOOP("UTalvik", "     Exitボタンを押して下さい"));
}

// The captions of the window definition (UTalvik.dfm), which the form reader
// translates as it reads them; listed here because lupdate reads no
// definitions.
inline const char* const DefinitionCaptions[] = {
    QT_TRANSLATE_NOOP("WindowDefinition", "Form1"),
    QT_TRANSLATE_NOOP("WindowDefinition", "MsgLabel"),
    QT_TRANSLATE_NOOP("WindowDefinition", "GO"),
    QT_TRANSLATE_NOOP("WindowDefinition", "Exit"),
    QT_TRANSLATE_NOOP("WindowDefinition", "Show"),
    QT_TRANSLATE_NOOP("WindowDefinition", "Left larger"),
    QT_TRANSLATE_NOOP("WindowDefinition", "Right larger")};
