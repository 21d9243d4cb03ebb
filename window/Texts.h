#pragma once
// The window's own texts, every space included: drawn by the handlers,
// checked against the installed face at start-up.
#include "raster/String.h"

inline const String PromptText = QStringLiteral("GOボタンを押して下さい");
// Which key does what; its trailing spaces count in its width.
inline const String InstructionLine =
    QStringLiteral("キーＮ --> 小さくなる;  キーＭ --> 大きくなる      ");
inline const String LeftDiameterText = QStringLiteral("左円の直径 = ");
inline const String PixelsText = QStringLiteral(" ピクセル");
inline const String RightDiameterText = QStringLiteral("     右円の直径 = ");
// After the last trial of a session of a set length: no GO any more.
inline const String SessionEndText = QStringLiteral("セッション終了     記録した試行数 = ");
inline const String PressExitText = QStringLiteral("     Exitボタンを押して下さい");
