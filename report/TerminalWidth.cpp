#include "TerminalWidth.h"

#include <array>
#include <utility>

namespace report {

namespace {

using Range = std::pair<char32_t, char32_t>;

// East Asian wide and full-width characters (Unicode's EastAsianWidth W and
// F, in blocks): kana, kanji, hangul, full-width forms.
constexpr std::array<Range, 13> kWide = {{{0x1100, 0x115F},
                                          {0x2E80, 0x303E},
                                          {0x3041, 0x3096},
                                          {0x309B, 0x33FF},
                                          {0x3400, 0x4DBF},
                                          {0x4E00, 0x9FFF},
                                          {0xA000, 0xA4CF},
                                          {0xAC00, 0xD7A3},
                                          {0xF900, 0xFAFF},
                                          {0xFE30, 0xFE4F},
                                          {0xFF00, 0xFF60},
                                          {0xFFE0, 0xFFE6},
                                          {0x20000, 0x3FFFD}}};

// Combining marks, joiners and variation selectors: drawn on the character
// before them.
constexpr std::array<Range, 5> kNone = {
    {{0x0300, 0x036F}, {0x200B, 0x200F}, {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}}};

template <std::size_t N> bool In(const std::array<Range, N>& ranges, char32_t c) {
    for (const auto& [first, last] : ranges)
        if (c >= first && c <= last)
            return true;
    return false;
}

} // namespace

std::size_t TerminalWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A malformed byte counts as one column, as a terminal shows it.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        std::size_t j = 1;
        for (; j < length && i + j < text.size() &&
               (static_cast<unsigned char>(text[i + j]) & 0xC0) == 0x80;
             ++j)
            c = (c << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
        if (j < length) {
            width += 1;
            i += 1;
            continue;
        }
        width += In(kNone, c) ? 0 : In(kWide, c) ? 2 : 1;
        i += length;
    }
    return width;
}

} // namespace report
