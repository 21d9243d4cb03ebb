/*
 * Hands each text to the one installed lookup function, or returns the source text while there is
 * none, and fills numbered places in a pattern.
 */
#include "Translate.h"

namespace text {

namespace {

Lookup current = nullptr;

} // namespace

std::string translate(const char* context, const char* source) {
    return current ? current(context, source) : std::string(source);
}

std::string Fill(const std::string& pattern, const std::vector<std::string>& values) {
    std::string filled;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t number = static_cast<std::size_t>(next - '0');
        // A number is one digit: %10 gives the first value and then a 0. With two values, %3 is
        // copied as it stands.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
            filled += values[number - 1];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

void SetLookup(Lookup lookup) {
    current = lookup;
}

} // namespace text
