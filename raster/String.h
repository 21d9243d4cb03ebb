#pragma once
// Text as the window layer takes it, and the number formatting it offers.
#include <QString>

using String = QString;

inline String IntToStr(long long value) {
    return QString::number(value);
}
