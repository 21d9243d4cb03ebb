#pragma once
// The figures of a summary as named, printed fields: the one place that
// names them and sets their precision, for every output format.
#include "Summary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace report {

struct Field {
    std::string_view Key;
    std::optional<std::string> Value; // none: the figure is not defined
    bool IsText = false;              // a label, not a number
};

// participant, session, trials, then the figures.
std::vector<Field> GroupFields(const GroupSummary& group);

// participants, trials, the same figures over participants' means, then t,
// df and p.
std::vector<Field> PooledFields(const PooledSummary& pooled);

} // namespace report
