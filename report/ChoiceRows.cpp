/*
 * Turns a row of checked cells into a ChoiceTrial, or into a message saying why it cannot be one.
 * Left and right are first resolved into adjustable and reference, and the answer into whether the
 * adjustable circle looked larger; the checks of one cell against another follow. The first check
 * that fails decides the message, and Where is not set here.
 */
#include "ChoiceRows.h"

#include "CellChecks.h"
#include "session/RecordColumns.h"
#include "translations/Translate.h"

namespace report {

namespace {

// Far beyond any screen, and far enough inside a long long that twice the
// offset and the diameters' difference are exact.
constexpr long long kLargestPixels = 1'000'000'000;

bool OnAScreen(long long pixels) {
    return pixels >= -kLargestPixels && pixels <= kLargestPixels;
}

} // namespace

std::variant<ChoiceTrial, std::string> ChoiceRow(const std::vector<std::string>& cells,
                                                 RecordShape shape) {
    const auto cell = [&cells](std::string_view column) -> const std::string& {
        return cells[record::ChoiceColumnIndex(column)];
    };
    // The reference stands on the right unless the design put it on the left.
    const std::size_t sideColumn = record::ChoiceColumns.size() + 1;
    // Without a design the side column is not read: the short circuit keeps the index within the
    // undesigned columns.
    const bool adjustableLeft = !shape.Designed || cells[sideColumn] != "left";
    ChoiceTrial trial;
    trial.Participant = cell("participant");
    trial.Session = cell("session");
    trial.Procedure = cell("procedure");
    trial.Staircase = cell("staircase");
    trial.Practice = cell("practice") == "1";
    trial.TestOffset = WholeNumber(cell("test_offset"));
    const long long left = WholeNumber(cell("left_diameter_px"));
    const long long right = WholeNumber(cell("right_diameter_px"));
    // This comes before any arithmetic on the three numbers, so that the subtraction and the
    // doubling below cannot overflow.
    if (!OnAScreen(trial.TestOffset) || !OnAScreen(left) || !OnAScreen(right))
        return text::Fill(
            text::translate("ptalvik-report", "test_offset %1 or a diameter (%2, %3) beyond any "
                                              "screen"),
            {cell("test_offset"), cell("left_diameter_px"), cell("right_diameter_px")});
    trial.AdjustableDiameter = adjustableLeft ? left : right;
    trial.ReferenceDiameter = adjustableLeft ? right : left;
    // With the adjustable circle on the right, the answer "right" gives false == false, hence
    // true: it too says that the adjustable circle looked larger.
    trial.AdjustableLarger = (cell("answer") == "left") == adjustableLeft;
    trial.Reversal = cell("reversal") == "1";
    trial.PsiPse = Decimal(cell("psi_pse"));
    if (shape.Designed)
        trial.Condition = cells[record::ChoiceColumns.size()];
    // The offset is a difference of radii, so 210 against a reference of 200 needs an offset of 5,
    // and 190 needs -5.
    if (trial.AdjustableDiameter - trial.ReferenceDiameter != 2 * trial.TestOffset)
        return text::Fill(
            text::translate("ptalvik-report",
                            "test_offset %1 does not match the diameters %2 (adjustable) and %3 "
                            "(reference), which differ by twice the test offset"),
            {cell("test_offset"), std::to_string(trial.AdjustableDiameter),
             std::to_string(trial.ReferenceDiameter)});
    // True when a staircase row names no staircase or another procedure's row names one; both are
    // refused.
    if (trial.Staircase.empty() != (trial.Procedure != "staircase"))
        return text::Fill(text::translate("ptalvik-report",
                                          "staircase '%1' where the procedure is %2 (above or "
                                          "below in a staircase, empty otherwise)"),
                          {trial.Staircase, trial.Procedure});
    // The stopping rule belongs to a staircase, whose every row states it.
    const bool stopStated = !cell("stop_reversals").empty() && !cell("stop_max_trials").empty();
    const bool stopEmpty = cell("stop_reversals").empty() && cell("stop_max_trials").empty();
    // A row with just one of the two cells filled is neither stated nor empty, so it fails
    // whatever the procedure.
    if (trial.Procedure == "staircase" ? !stopStated : !stopEmpty)
        return text::Fill(text::translate("ptalvik-report",
                                          "stop_reversals '%1' and stop_max_trials '%2' where "
                                          "the procedure is %3 (both given in a staircase, both "
                                          "empty otherwise)"),
                          {cell("stop_reversals"), cell("stop_max_trials"), trial.Procedure});
    trial.Cells = cells;
    return trial;
}

} // namespace report
