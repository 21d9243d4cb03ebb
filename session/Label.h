#pragma once
// Participant and session labels end up in file names (on Windows too),
// scripts and spreadsheets: only characters that are safe in all three, and
// never a first character that a spreadsheet would take for the start of a
// formula.
#include <cstddef>
#include <string_view>

namespace session {

inline constexpr std::size_t kLongestLabel = 64;

// 1 to 64 characters of valid UTF-8: the letters and decimal digits of any
// script, the marks that go with them, '-', '_' and '.', beginning with a
// letter or a digit.
bool IsLabel(std::string_view text);

} // namespace session
