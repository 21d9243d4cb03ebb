#pragma once
// What each record column must hold, so that a bad cell is named with its
// file, line and column rather than turning into a wrong figure.
#include <optional>
#include <string>
#include <string_view>

namespace report {

// Why `cell` cannot stand in record column `column`, or nothing when it can.
std::optional<std::string> CellProblem(std::string_view column, std::string_view cell);

// `cell` as a whole number; only for cells CellProblem accepted.
long long WholeNumber(std::string_view cell);

// `cell` as a decimal number, or nothing where it is empty.
std::optional<double> Decimal(std::string_view cell);

} // namespace report
