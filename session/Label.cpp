/*
 * Checks a label's length, then its characters, the first one more strictly than the rest.
 */
#include "Label.h"

namespace session {

namespace {

// Unlike std::isalnum, this does not vary with the locale.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

bool IsLabel(std::string_view text) {
    if (text.empty() || text.size() > kLongestLabel || !IsLetterOrDigit(text.front()))
        return false;
    for (const char c : text) {
        if (!IsLetterOrDigit(c) && c != '-' && c != '_' && c != '.')
            return false;
    }
    return true;
}

} // namespace session
