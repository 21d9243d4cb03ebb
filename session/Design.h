#pragma once
// A design file: one condition a row, a `condition` name column and any of
// the figure's parameters as columns, a missing column taking the default.
// Read whole and checked before a session starts; an error names the file,
// the line and the column (in characters, from 1).
#include "stimulus/FigureDescription.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace session {

struct Condition {
    std::string Name;
    stimulus::FigureDescription Figure;
    // From an optional `procedure` column: constant, staircase or psi, the
    // forced-choice procedure of this condition; empty: the session's.
    std::string Procedure;
};

inline constexpr std::size_t kMostConditions = 100;
inline constexpr std::size_t kLargestDesignFile = 1 << 20;
// Every condition's figures must fit a screen this large.
inline constexpr int kSmallestScreenWidth = 800;
inline constexpr int kSmallestScreenHeight = 600;

// The conditions in the file's order from its text; `path` names it in errors.
std::variant<std::vector<Condition>, std::string> ReadDesign(std::string_view text,
                                                             const std::string& path);

// The same from the file at `path`.
std::variant<std::vector<Condition>, std::string> LoadDesign(const std::string& path);

// The condition as the record's design columns keep it, in their order.
std::array<std::string, 9> DesignCells(const Condition& condition);

} // namespace session
