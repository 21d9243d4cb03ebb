#pragma once
// The window's texts as the tests expect them, written out here rather than
// taken from the program, every space included.
#include <QString>

inline const QString kPrompt = QStringLiteral("GOボタンを押して下さい");
inline const QString kInstructionLine =
    QStringLiteral("キーＮ --> 小さくなる;  キーＭ --> 大きくなる      ");

inline QString ResultLine(int leftDiameter, int rightDiameter) {
    return QStringLiteral("左円の直径 = %1 ピクセル     右円の直径 = %2 ピクセル")
        .arg(leftDiameter)
        .arg(rightDiameter);
}
