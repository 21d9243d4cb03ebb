/*
 * Decides whether a cell's text suits the column it stands in, and reads cells as numbers. The
 * column's name picks a kind, the kind picks a test, and a failed test yields a translated phrase,
 * while no value means the cell is fine. The checks and the two readers at the end share the same
 * parsers, so a number the checks accept as decimal is read by the same rules.
 */
#include "CellChecks.h"

#include "translations/Translate.h"

#include <charconv>
#include <climits>
#include <map>

namespace report {

namespace {

// What a column's cells must look like. The Optional kinds accept an empty cell, and so do Seed
// and Staircase; every other kind but Text refuses one.
enum class Kind {
    Label,
    Text,
    Count,
    Positive,
    Whole,
    Flag,
    Decimal,
    PositiveDecimal,
    OptionalDecimal,
    Seed,
    Side,
    OptionalCount,
    OptionalPositive,
    Procedure,
    Staircase
};

// Names match exactly, case included. A column not listed here counts as Text, so an unknown
// column never causes a problem; a new column is checked only once it has an entry. The map is
// built on the first call and kept, its keys being literals that live as long as the program.
Kind ColumnKind(std::string_view column) {
    static const std::map<std::string_view, Kind> kinds = {
        {"participant", Kind::Label},
        {"trial", Kind::Positive},
        {"practice", Kind::Flag},
        {"response_ms", Kind::Count},
        {"start_offset", Kind::Whole},
        {"final_offset", Kind::Whole},
        {"left_diameter_px", Kind::Positive},
        {"right_diameter_px", Kind::Positive},
        {"presses_smaller", Kind::Count},
        {"presses_larger", Kind::Count},
        {"presses_refused", Kind::Count},
        {"client_width", Kind::Positive},
        {"client_height", Kind::Positive},
        {"screen_dpi", Kind::Decimal},
        {"mm_per_px", Kind::OptionalDecimal},
        {"seed", Kind::Seed},
        {"condition", Kind::Label},
        {"reference_side", Kind::Side},
        {"reference_ring_count", Kind::Count},
        {"reference_ring_distance", Kind::Decimal},
        {"reference_ring_radius", Kind::Decimal},
        {"adjustable_ring_count", Kind::Count},
        {"adjustable_ring_gap", Kind::Decimal},
        {"adjustable_ring_radius", Kind::Decimal},
        {"base_radius_factor", Kind::Decimal},
        {"viewing_distance_cm", Kind::PositiveDecimal},
        {"procedure", Kind::Procedure},
        {"staircase", Kind::Staircase},
        {"test_offset", Kind::Whole},
        {"answer", Kind::Side},
        {"reversal", Kind::Flag},
        {"exposure_ms", Kind::OptionalCount},
        {"shown_ms", Kind::OptionalCount},
        {"psi_pse", Kind::OptionalDecimal},
        {"psi_pse_low", Kind::OptionalDecimal},
        {"psi_pse_high", Kind::OptionalDecimal},
        {"stop_reversals", Kind::OptionalPositive},
        {"stop_max_trials", Kind::OptionalPositive},
    };
    const auto found = kinds.find(column);
    return found == kinds.end() ? Kind::Text : found->second;
}

// The number must fill the whole cell: "12" and "-3" pass, while "12a", "12.0", "+5" and " 7" do
// not, since from_chars skips neither a plus nor spaces. A value too large for long long is an
// error too, not a clipped number.
std::optional<long long> ParseWhole(std::string_view cell) {
    long long value = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    if (cell.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// Digits, with a minus before them and a fraction after them or not: the
// form the recorder writes, and the one a merged file writes back as a
// number ("-.5" or "5." would come back as text, which no reader takes).
bool IsDecimalForm(std::string_view cell) {
    // For "-12.5" digits is 1 and point is 3, so the parts tested are "12" and "5". A minus takes
    // index 0, so a point after it lies at 1 or later and point - digits cannot wrap below zero.
    // In "1.2.3" the second part is "2.3" and fails.
    const std::size_t digits = cell.starts_with('-') ? 1 : 0;
    const std::size_t point = cell.find('.');
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return allDigits(
               cell.substr(digits, point == std::string_view::npos ? point : point - digits)) &&
           (point == std::string_view::npos || allDigits(cell.substr(point + 1)));
}

std::optional<double> ParseDecimal(std::string_view cell) {
    double value = 0;
    const char* end = cell.data() + cell.size();
    // from_chars alone would also take "inf" and "nan", which the form check below turns away. It
    // reads a point as the decimal sign whatever the locale.
    const auto [stop, error] = std::from_chars(cell.data(), end, value, std::chars_format::fixed);
    if (!IsDecimalForm(cell) || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsDecimal(std::string_view cell) {
    return ParseDecimal(cell).has_value();
}

// Unlike ParseWhole this allows no minus and sets no upper limit: a row of digits too long for
// long long still passes.
bool IsDigits(std::string_view cell) {
    return !cell.empty() && cell.find_first_not_of("0123456789") == std::string_view::npos;
}

// A cell's problem, in the language chosen.
using Problem = std::optional<std::string>;

bool WholeFrom(std::string_view cell, long long lowest) {
    const std::optional<long long> value = ParseWhole(cell);
    return value && *value >= lowest;
}

} // namespace

// Each phrase starts with its verb, so the caller has to put the subject before it.
std::optional<std::string> CellProblem(std::string_view column, std::string_view cell) {
    switch (ColumnKind(column)) {
    case Kind::Label:
        return cell.empty() ? Problem(text::translate("ptalvik-report", "is empty")) : std::nullopt;
    case Kind::Text:
        return std::nullopt;
    case Kind::Count:
        return WholeFrom(cell, 0) ? std::nullopt
                                  : Problem(text::translate("ptalvik-report",
                                                            "is not a whole number of 0 or more"));
    case Kind::Positive:
        return WholeFrom(cell, 1) ? std::nullopt
                                  : Problem(text::translate("ptalvik-report",
                                                            "is not a whole number of 1 or more"));
    case Kind::Whole:
        // The lowest long long as the limit lets every number that parses through, negative ones
        // included.
        return WholeFrom(cell, LLONG_MIN)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not a whole number"));
    case Kind::Flag:
        // Compared as text, so "01" and "1.0" are refused although they equal 1.
        return cell == "0" || cell == "1"
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not 0 or 1"));
    case Kind::Decimal:
        return IsDecimal(cell) ? std::nullopt
                               : Problem(text::translate("ptalvik-report", "is not a number"));
    case Kind::PositiveDecimal:
        // A cell that is no number counts as 0 here, so "abc", "0.0" and "-3" all fail the one
        // comparison and share its message.
        return ParseDecimal(cell).value_or(0) > 0
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not a number above 0"));
    case Kind::OptionalDecimal:
        return cell.empty() || IsDecimal(cell)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is neither empty nor a number"));
    case Kind::Seed:
        return cell.empty() || IsDigits(cell)
                   ? std::nullopt
                   : Problem(
                         text::translate("ptalvik-report", "is neither empty nor a whole number"));
    case Kind::Side:
        return cell == "right" || cell == "left"
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not right or left"));
    case Kind::OptionalCount:
        // The empty cell has to be let through first, because ParseWhole refuses it.
        return cell.empty() || WholeFrom(cell, 0)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report",
                                             "is neither empty nor a whole number of 0 or more"));
    case Kind::OptionalPositive:
        return cell.empty() || WholeFrom(cell, 1)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report",
                                             "is neither empty nor a whole number of 1 or more"));
    case Kind::Procedure:
        return cell == "constant" || cell == "staircase" || cell == "psi"
                   ? std::nullopt
                   : Problem(
                         text::translate("ptalvik-report", "is not constant, staircase or psi"));
    case Kind::Staircase:
        return cell.empty() || cell == "above" || cell == "below"
                   ? std::nullopt
                   : Problem(
                         text::translate("ptalvik-report", "is neither empty, above nor below"));
    }
    // Every kind has returned by now; this ends the function for the compiler's sake.
    return std::nullopt;
}

// An empty or malformed cell gives 0, the same as a written "0". Where the two must be told apart,
// test the cell first; in a column of 1 or more, 0 can only mean that no valid number was there.
long long WholeNumber(std::string_view cell) {
    return ParseWhole(cell).value_or(0);
}

// Here an empty or malformed cell gives no value, so it stays distinct from a measured 0.
std::optional<double> Decimal(std::string_view cell) {
    return ParseDecimal(cell);
}

} // namespace report
