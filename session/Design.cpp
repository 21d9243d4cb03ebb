/*
 * Reads a design's text into conditions and stops at the first error, which it returns as a
 * message in place of the conditions. LoadDesign fetches the bytes and ReadDesign hands them to a
 * Reader, which splits them into lines, checks the header and then reads each line against it. A
 * table pairs each figure column with a function that checks a cell and stores it in the figure.
 * DesignCells goes the other way, from a condition to the cells of a record.
 */
#include "Design.h"

#include "Label.h"
#include "stimulus/FigureFit.h"
#include "translations/Translate.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <set>

namespace session {

namespace {

using stimulus::Factor;
using stimulus::FigureDescription;

// One cell of a line and the column, in characters from 1, it starts at.
struct Cell {
    // A view into the design's text, not a copy, so it is valid only as long as that text is.
    std::string_view Text;
    std::size_t Column = 0;
};

// Quotes have no special meaning here: every comma separates. An empty line gives one empty cell,
// and "a,,b" gives three, at columns 1, 3 and 4.
std::vector<Cell> CellsOf(std::string_view line) {
    std::vector<Cell> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        // Without a further comma the length is far too large, and substr cuts it to the rest of
        // the line.
        cells.push_back(Cell{line.substr(start, comma - start), start + 1});
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

// Printed back on one line whatever the file holds.
std::string Shown(std::string_view text) {
    // Control characters become '?', so a stray tab or escape cannot disturb the terminal or break
    // the message. Beyond 40 characters the text ends in "...".
    std::string shown = "'";
    for (const char c : text.substr(0, 40))
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return shown + (text.size() > 40 ? "...'" : "'");
}

// A factor within (0, highest], or [0, highest] where `zero` is allowed.
using Setter = std::function<std::string(FigureDescription&, std::string_view)>;

Setter FactorSetter(Factor FigureDescription::*member, double highest, bool zeroAllowed) {
    return [=](FigureDescription& figure, std::string_view text) -> std::string {
        const std::optional<Factor> factor = stimulus::ReadFactor(text);
        // The factor is held as a mantissa and a power of two, which ldexp joins: a mantissa of 5
        // with an exponent of -1 is 2.5. The upper limit itself is accepted.
        const double value =
            factor ? std::ldexp(static_cast<double>(factor->Mantissa), factor->Exponent) : -1;
        // The limit is shown as a whole number, so a highest value with a fraction would be
        // misstated in the message.
        const std::vector<std::string> values = {std::to_string(int(highest)), Shown(text)};
        if (!factor || value > highest || (value == 0 && !zeroAllowed))
            return zeroAllowed
                       ? text::Fill(text::translate("ptalvik", "must be a decimal number from 0 to "
                                                               "%1 (as 2.7), not %2"),
                                    values)
                       : text::Fill(text::translate("ptalvik",
                                                    "must be a decimal number above 0 to "
                                                    "%1 (as 2.7), not %2"),
                                    values);
        figure.*member = *factor;
        return {};
    };
}

Setter CountSetter(int FigureDescription::*member) {
    return [=](FigureDescription& figure, std::string_view text) -> std::string {
        // Takes exactly one digit, so "03" and " 3" are refused as well as an empty cell. The
        // comparison with characters holds only while kMostRingCircles is at most 9.
        if (text.size() != 1 || text[0] < '0' || text[0] > '0' + stimulus::kMostRingCircles)
            return text::Fill(
                text::translate("ptalvik", "must be a whole number from 0 to %1, not %2"),
                {std::to_string(stimulus::kMostRingCircles), Shown(text)});
        figure.*member = text[0] - '0';
        return {};
    };
}

std::string SetSide(FigureDescription& figure, std::string_view text) {
    if (text != "right" && text != "left")
        return text::Fill(text::translate("ptalvik", "must be right or left, not %1"),
                          {Shown(text)});
    figure.ReferenceSide = text == "right" ? stimulus::Side::Right : stimulus::Side::Left;
    return {};
}

// Each parameter column's reader, by the column's name.
const std::vector<std::pair<std::string_view, Setter>>& Parameters() {
    using D = FigureDescription;
    // Built once and kept for the life of the program, so the pointers SetterOf returns stay
    // valid. A new figure column needs an entry here, which also brings it into the message of
    // ColumnNames, and a cell in DesignCells if it is to be recorded.
    static const std::vector<std::pair<std::string_view, Setter>> parameters = {
        {"reference_side", SetSide},
        {"reference_ring_count", CountSetter(&D::ReferenceRingCount)},
        {"reference_ring_distance", FactorSetter(&D::ReferenceRingDistance, 10, false)},
        {"reference_ring_radius", FactorSetter(&D::ReferenceRingRadius, 5, false)},
        {"adjustable_ring_count", CountSetter(&D::AdjustableRingCount)},
        {"adjustable_ring_gap", FactorSetter(&D::AdjustableRingGap, 10, true)},
        {"adjustable_ring_radius", FactorSetter(&D::AdjustableRingRadius, 5, false)},
        {"base_radius_factor", FactorSetter(&D::BaseRadiusFactor, 2, false)},
    };
    return parameters;
}

// The columns a design may have, for a message.
std::string ColumnNames() {
    std::string names = "condition";
    for (const auto& [name, setter] : Parameters())
        names.append(", ").append(name);
    return names + ", procedure";
}

// Null for "condition" and "procedure" too, which are not part of the figure and are handled by
// name in ReadHeader and ReadCondition.
const Setter* SetterOf(std::string_view column) {
    for (const auto& [name, setter] : Parameters())
        if (name == column)
            return &setter;
    return nullptr;
}

// Holds what the steps of one reading share: the path for the messages and the header's cells,
// which decide how the later lines are read. The header's cells view the text given to Read, so a
// Reader must not be used beyond it.
class Reader {
  public:
    explicit Reader(const std::string& path) : path_(path) {}

    std::variant<std::vector<Condition>, std::string> Read(std::string_view text) {
        if (text.size() > kLargestDesignFile)
            return text::Fill(
                text::translate("ptalvik", "%1: larger than %2 bytes; a design has at "
                                           "most %3 conditions"),
                {path_, std::to_string(kLargestDesignFile), std::to_string(kMostConditions)});
        // A spreadsheet's byte-order mark and line ends.
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        std::vector<std::string_view> lines;
        // A last line without a line end is taken too: its end is the text's size, and the start
        // after it ends the loop.
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find('\n', start);
            end = end == std::string_view::npos ? text.size() : end;
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines.push_back(line);
            start = end + 1;
        }
        // Only empty lines at the end are dropped. One in the middle stays, so that line numbers
        // match the file, and is then refused by ReadCondition.
        while (!lines.empty() && lines.back().empty())
            lines.pop_back();
        if (lines.empty())
            return text::Fill(text::translate("ptalvik",
                                              "%1: empty; a design needs a header line and "
                                              "one condition a line"),
                              {path_});
        if (std::string error = ReadHeader(lines[0]); !error.empty())
            return error;
        if (lines.size() == 1)
            return At(1, 1, text::translate("ptalvik", "no condition below the header line"));
        if (lines.size() - 1 > kMostConditions)
            return At(kMostConditions + 2, 1,
                      text::Fill(text::translate("ptalvik", "more than %1 conditions"),
                                 {std::to_string(kMostConditions)}));
        std::vector<Condition> conditions;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            auto condition = ReadCondition(lines[i], i + 1, conditions);
            if (const auto* error = std::get_if<std::string>(&condition))
                return *error;
            conditions.push_back(std::get<Condition>(condition));
        }
        return conditions;
    }

  private:
    std::string At(std::size_t line, std::size_t column, const std::string& message) const {
        return path_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    }

    // Columns may come in any order, but each at most once, and "condition" must be among them.
    // Refusing unknown names here is what lets ReadCondition use the result of SetterOf without a
    // null check.
    std::string ReadHeader(std::string_view line) {
        header_ = CellsOf(line);
        std::set<std::string_view> seen;
        for (const Cell& cell : header_) {
            if (cell.Text != "condition" && cell.Text != "procedure" && !SetterOf(cell.Text))
                return At(
                    1, cell.Column,
                    text::Fill(text::translate("ptalvik", "unknown column %1; the columns are %2"),
                               {Shown(cell.Text), ColumnNames()}));
            if (!seen.insert(cell.Text).second)
                return At(1, cell.Column,
                          text::Fill(text::translate("ptalvik", "column %1 given twice"),
                                     {std::string(cell.Text)}));
        }
        if (!seen.count("condition"))
            return At(
                1, 1,
                text::translate("ptalvik", "no condition column: each condition needs a name"));
        return {};
    }

    std::variant<Condition, std::string> ReadCondition(std::string_view line, std::size_t number,
                                                       const std::vector<Condition>& before) {
        const std::vector<Cell> cells = CellsOf(line);
        // Points at the first value too many, or at the line's start when there are too few. Under
        // three columns, "a,1,2,9" is reported at column 7.
        if (cells.size() != header_.size())
            return At(number, cells.size() > header_.size() ? cells[header_.size()].Column : 1,
                      text::Fill(text::translate("ptalvik",
                                                 "%1 values, not one for each of the %2 columns"),
                                 {std::to_string(cells.size()), std::to_string(header_.size())}));
        // Starting from the default figure is what gives a missing column its default. An empty
        // cell is not a missing column: its reader still gets it, and only some accept it.
        Condition condition{{}, stimulus::DefaultFigure(), {}};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string_view column = header_[i].Text;
            const std::string_view value = cells[i].Text;
            std::string error;
            if (column == "condition")
                error = ReadName(value, before, condition.Name);
            else if (column == "procedure")
                error = ReadProcedure(value, condition.Procedure);
            else
                error = (*SetterOf(column))(condition.Figure, value);
            if (!error.empty())
                //: A design's column and what is wrong with its cell: "reference_side must be ..."
                return At(
                    number, cells[i].Column,
                    text::Fill(text::translate("ptalvik", "%1 %2"), {std::string(column), error}));
        }
        // Waits until all cells are read, because the fit depends on the whole figure. No single
        // cell is at fault, so the error points to the line's start.
        if (const std::string why = stimulus::WhyFiguresDoNotFit(
                condition.Figure, kSmallestScreenWidth, kSmallestScreenHeight);
            !why.empty())
            return At(
                number, 1,
                text::Fill(text::translate("ptalvik", "condition %1 does not fit a screen of %2 "
                                                      "x %3 pixels: %4"),
                           {condition.Name, std::to_string(kSmallestScreenWidth),
                            std::to_string(kSmallestScreenHeight), why}));
        return condition;
    }

    // Checks the name only; whether the session's options give that procedure what it needs is for
    // FindDesignProblem. An empty value is stored as it is, and ChoiceSession then falls back on
    // the session's procedure.
    static std::string ReadProcedure(std::string_view value, std::string& procedure) {
        if (!value.empty() && value != "constant" && value != "staircase" && value != "psi")
            return text::Fill(text::translate("ptalvik",
                                              "must be constant, staircase, psi or empty "
                                              "(the session's), not %1"),
                              {Shown(value)});
        procedure = std::string(value);
        return {};
    }

    // Names are compared exactly, so "A" and "a" are two conditions. `before` holds only the lines
    // above, so the later of two equal names is the one reported.
    static std::string ReadName(std::string_view value, const std::vector<Condition>& before,
                                std::string& name) {
        if (!IsLabel(value))
            return text::Fill(text::translate("ptalvik",
                                              "must be 1 to 64 letters, digits, '-', '_' "
                                              "or '.', beginning with a letter or digit, "
                                              "not %1"),
                              {Shown(value)});
        for (const Condition& condition : before)
            if (condition.Name == value)
                return text::Fill(text::translate("ptalvik", "%1 names an earlier condition too"),
                                  {std::string(value)});
        name = std::string(value);
        return {};
    }

    std::string path_;
    std::vector<Cell> header_;
};

} // namespace

std::variant<std::vector<Condition>, std::string> ReadDesign(std::string_view text,
                                                             const std::string& path) {
    return Reader(path).Read(text);
}

std::variant<std::vector<Condition>, std::string> LoadDesign(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return text::Fill(text::translate("ptalvik", "cannot read the design %1"), {path});
    std::string text;
    // One byte more than the limit is enough for Read to see that a file is too large, without
    // loading the rest of it.
    text.resize(kLargestDesignFile + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets the stream's fail and end bits, which is the normal case
    // here, so only bad() counts as an error. An empty file passes and is refused by Read.
    if (file.bad())
        return text::Fill(text::translate("ptalvik", "cannot read the design %1"), {path});
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ReadDesign(text, path);
}

// The order is fixed and must match the record's design columns, whatever order the design file
// had. The condition's procedure is not among the nine cells, since the record has a column of its
// own for it. Factors go out as their text, not as figures formatted anew.
std::array<std::string, 9> DesignCells(const Condition& condition) {
    const FigureDescription& f = condition.Figure;
    return {condition.Name,
            f.ReferenceSide == stimulus::Side::Right ? "right" : "left",
            std::to_string(f.ReferenceRingCount),
            f.ReferenceRingDistance.Text,
            f.ReferenceRingRadius.Text,
            std::to_string(f.AdjustableRingCount),
            f.AdjustableRingGap.Text,
            f.AdjustableRingRadius.Text,
            f.BaseRadiusFactor.Text};
}

} // namespace session
