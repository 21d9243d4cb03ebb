#pragma once
// Colours as $00BBGGRR values; the two system colors resolve through the
// application palette, as the window's own colors do.
#include <QColor>
#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clWindowText = 0xFF000008;

QColor ToQColor(TColor color);
