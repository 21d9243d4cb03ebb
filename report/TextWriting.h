#pragma once
// The report's text table: aligned columns, intervals in brackets.
#include "Fields.h"

#include <string>
#include <vector>

namespace report {

using Row = std::vector<std::string>;

// "[low, high]" from two fields, or "-" where the low one is not defined.
std::string Bracketed(const std::vector<Field>& fields, const std::string& low,
                      const std::string& high);

// The rows as lines: the first `labels` columns left-aligned, the figures
// right-aligned, two spaces between.
std::string Aligned(const std::vector<Row>& rows, std::size_t labels);

} // namespace report
