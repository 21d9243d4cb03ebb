#include "Label.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace session {

namespace {

enum Kind : std::uint8_t { kLetterOrDigit, kMark };

struct Range {
    char32_t First;
    char32_t Last;
    Kind Of;
};

// Sorted and apart; from Unicode's own categories, so that 山田 and Ünal
// are labels and a full-width '＝' is not.
constexpr Range kRanges[] = {
#include "LabelCharacters.inc"
};

std::optional<Kind> KindOf(char32_t c) {
    const auto after =
        std::upper_bound(std::begin(kRanges), std::end(kRanges), c,
                         [](char32_t code, const Range& r) { return code < r.First; });
    if (after == std::begin(kRanges) || c > std::prev(after)->Last)
        return std::nullopt;
    return std::prev(after)->Of;
}

// The next code point of `text` from `at`, moving `at` past it; nothing for
// bytes that are not UTF-8 in its shortest form, or a surrogate.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int more = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < more; ++i) {
        if (at == text.size())
            return std::nullopt;
        const auto next = static_cast<unsigned char>(text[at++]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (c < kShortest[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

bool IsLabel(std::string_view text) {
    std::size_t at = 0;
    std::size_t count = 0;
    while (at < text.size()) {
        const std::optional<char32_t> c = NextCodePoint(text, at);
        if (!c || ++count > kLongestLabel)
            return false;
        const std::optional<Kind> kind = KindOf(*c);
        const bool first = count == 1;
        if (kind == kLetterOrDigit)
            continue;
        if (first || (kind != kMark && *c != '-' && *c != '_' && *c != '.'))
            return false;
    }
    return count > 0;
}

} // namespace session
