#include "CellChecks.h"

#include "translations/Translate.h"

#include <charconv>
#include <climits>
#include <map>

namespace report {

namespace {

enum class Kind { Label, Text, Count, Positive, Whole, Flag, Decimal, OptionalDecimal, Seed };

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
    };
    const auto found = kinds.find(column);
    return found == kinds.end() ? Kind::Text : found->second;
}

std::optional<long long> ParseWhole(std::string_view cell) {
    long long value = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value);
    if (cell.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsDecimal(std::string_view cell) {
    double value = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, value, std::chars_format::fixed);
    // from_chars also takes "inf" and "nan", which no record holds.
    return cell.find_first_not_of("-.0123456789") == std::string_view::npos && !cell.empty() &&
           error == std::errc() && stop == end;
}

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
        return WholeFrom(cell, LLONG_MIN)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not a whole number"));
    case Kind::Flag:
        return cell == "0" || cell == "1"
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is not 0 or 1"));
    case Kind::Decimal:
        return IsDecimal(cell) ? std::nullopt
                               : Problem(text::translate("ptalvik-report", "is not a number"));
    case Kind::OptionalDecimal:
        return cell.empty() || IsDecimal(cell)
                   ? std::nullopt
                   : Problem(text::translate("ptalvik-report", "is neither empty nor a number"));
    case Kind::Seed:
        return cell.empty() || IsDigits(cell)
                   ? std::nullopt
                   : Problem(
                         text::translate("ptalvik-report", "is neither empty nor a whole number"));
    }
    return std::nullopt;
}

long long WholeNumber(std::string_view cell) {
    return ParseWhole(cell).value_or(0);
}

} // namespace report
