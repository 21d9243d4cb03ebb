/*
 * Turns the text of a CSV record into checked trials, or into one error that says where and why.
 * ReadRecordFile loads the whole file and hands it to ParseRecordText, which splits it, matches
 * the header to a shape and walks the rows. A row is first sorted by its column count into cut
 * short, of the other kind, or a candidate; AddRow then checks a candidate's cells before any is
 * converted. Rows passed over are gathered in Skipped, while a fatal problem returns at once and
 * drops the trials read so far.
 */
#include "RecordFile.h"

#include "CellChecks.h"
#include "ChoiceRows.h"
#include "CsvReading.h"
#include "session/RecordColumns.h"
#include "translations/Translate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace report {

namespace {

InputError At(const std::string& path, int line, const std::string& reason) {
    return {path + ':' + std::to_string(line) + ": " + reason, line, reason};
}

// The default argument reads errno at the call, before translate can change it. Call this directly
// after the failure, with nothing in between that may set errno.
std::string CannotRead(const std::string& path, int error = errno) {
    return text::Fill(text::translate("ptalvik-report", "cannot read %1: %2"),
                      {path, std::strerror(error)});
}

// Returns the error message, or nothing on success. `text` is appended to, and may hold part of
// the file after a failed read.
std::optional<std::string> ReadAll(const std::string& path, std::string& text) {
    // Said outright: Windows refuses to open a folder as "permission denied".
    std::error_code unknown;
    // The overload with an error code does not throw. A path that cannot be examined counts as no
    // folder here, and fopen then gives the reason.
    if (std::filesystem::is_directory(path, unknown))
        return CannotRead(path, EISDIR);
    // Binary mode keeps the line ends as they are stored, so that the CSV splitter sees the same
    // bytes on every platform.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file)
        return CannotRead(path);
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, count);
    // fread returns 0 both at the end and on an error; without this test a failed read would pass
    // for a shorter file.
    if (std::ferror(file.get()))
        return CannotRead(path);
    return std::nullopt;
}

// A cell as a message shows it: on the one line, and not a screenful.
std::string Shown(const std::string& cell) {
    std::string shown = cell.substr(0, 40);
    // A quoted cell may hold line breaks, which would split the message. The cast matters where
    // char is signed: bytes of 0x80 and above would be negative and turn into '?'.
    for (char& c : shown)
        c = static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return cell.size() > shown.size() ? shown + "..." : shown;
}

// Every cell of a row at least as long as the header checked against its
// column: the first problem, as a message.
std::optional<InputError> RowProblem(const std::string& path, const CsvRecord& row,
                                     const std::vector<std::string_view>& columns) {
    // Must come before the loop, which indexes `columns` by the row's cells.
    if (row.Fields.size() > columns.size())
        return At(path, row.Line,
                  text::Fill(text::translate("ptalvik-report", "%1 columns, where a record has %2"),
                             {std::to_string(row.Fields.size()), std::to_string(columns.size())}));
    for (std::size_t i = 0; i < row.Fields.size(); ++i) {
        if (const auto problem = CellProblem(columns[i], row.Fields[i]))
            return At(path, row.Line,
                      text::Fill(text::translate("ptalvik-report", "column %1 (%2): '%3' %4"),
                                 {std::to_string(i + 1), std::string(columns[i]),
                                  Shown(row.Fields[i]), *problem}));
    }
    return std::nullopt;
}

// A checked row of an adjustment record as a trial.
Trial RowTrial(const std::string& path, const CsvRecord& row, RecordShape shape) {
    // Looks cells up by the recorder's column names. These positions hold in every adjustment
    // shape because the recorder's columns come first.
    const auto cell = [&row](std::string_view column) -> const std::string& {
        return row.Fields[record::ColumnIndex(column)];
    };
    Trial trial;
    trial.Participant = cell("participant");
    trial.Session = cell("session");
    trial.Practice = cell("practice") == "1";
    trial.StartOffset = WholeNumber(cell("start_offset"));
    trial.LeftDiameter = WholeNumber(cell("left_diameter_px"));
    trial.RightDiameter = WholeNumber(cell("right_diameter_px"));
    trial.MmPerPx = Decimal(cell("mm_per_px"));
    // The condition comes first after the recorder's columns, the distance
    // last of all.
    if (shape.Designed)
        trial.Condition = row.Fields[record::Columns.size()];
    if (shape.ViewingDistance)
        trial.ViewingDistanceCm = Decimal(row.Fields.back());
    // All cells are kept as text too, including those with no field of their own in the trial.
    trial.Cells = row.Fields;
    trial.Where = path + ':' + std::to_string(row.Line);
    return trial;
}

// Whether `row` is a whole row of the other kind of record: one file holds
// answers of one kind, and such a row is not one cut short.
bool OtherKindRow(const CsvRecord& row, RecordShape shape) {
    // Shapes of the row's own kind are passed over, so a row that merely lacks the design or
    // distance columns does not count as the other kind.
    for (const RecordShape other : AllShapes()) {
        if (other.Choice == shape.Choice)
            continue;
        const std::vector<std::string_view> columns = ShapeColumns(other);
        // The count alone is not enough, since a cut row may happen to have the other kind's
        // length; the cells must fit its columns too.
        if (columns.size() != row.Fields.size())
            continue;
        bool fits = true;
        for (std::size_t i = 0; i < columns.size() && fits; ++i)
            fits = !CellProblem(columns[i], row.Fields[i]);
        if (fits)
            return true;
    }
    return false;
}

InputError OtherKind(const std::string& path, const CsvRecord& row, RecordShape shape) {
    return At(
        path, row.Line,
        shape.Choice
            ? text::translate("ptalvik-report", "a row of an adjustment record in a forced-choice "
                                                "record: a record file holds one kind")
            : text::translate("ptalvik-report", "a row of a forced-choice record in an adjustment "
                                                "record: a record file holds one kind"));
}

// A complete row checked and added to `file`, or why it cannot be.
std::optional<InputError> AddRow(const std::string& path, const CsvRecord& row,
                                 const std::vector<std::string_view>& columns, RecordFile& file) {
    // The conversions below presuppose checked cells, so this must stay first.
    if (auto problem = RowProblem(path, row, columns))
        return problem;
    if (!file.Shape.Choice) {
        file.Trials.push_back(RowTrial(path, row, file.Shape));
        return std::nullopt;
    }
    // ChoiceRow can still turn down a row whose cells are each valid; it gives the reason alone,
    // and the file and line are added here.
    auto answer = ChoiceRow(row.Fields, file.Shape);
    if (const auto* problem = std::get_if<std::string>(&answer))
        return At(path, row.Line, *problem);
    ChoiceTrial& trial = file.Choices.emplace_back(std::move(std::get<ChoiceTrial>(answer)));
    trial.Where = path + ':' + std::to_string(row.Line);
    return std::nullopt;
}

} // namespace

std::variant<RecordFile, InputError> ParseRecordText(const std::string& path,
                                                     const std::string& text, BadRow badRow) {
    if (text.empty())
        return InputError{text::Fill(
            text::translate("ptalvik-report", "%1: empty file, not a PTalvik record"), {path})};
    const CsvText csv = SplitCsv(text);
    // Broken quoting refuses the file even under BadRow::LeaveOut, as does a bad header.
    if (csv.MalformedLine != 0)
        return At(path, csv.MalformedLine,
                  text::translate("ptalvik-report", "broken quoting (RFC 4180)"));
    // The test for no records guards front(), which needs at least one.
    const std::optional<RecordShape> shape =
        csv.Records.empty() ? std::nullopt : ShapeOf(csv.Records.front().Fields);
    if (!shape)
        return InputError{
            text::Fill(text::translate(
                           "ptalvik-report",
                           "%1: not a PTalvik record (its first line is not the header %2, with "
                           "or without the design's and the viewing distance's columns after it)"),
                       {path, record::HeaderLine()}),
            1};
    RecordFile file;
    file.Shape = *shape;
    const std::vector<std::string_view> names = ShapeColumns(*shape);
    const std::size_t columns = names.size();
    // Record 0 is the header.
    for (std::size_t i = 1; i < csv.Records.size(); ++i) {
        const CsvRecord& row = csv.Records[i];
        // Tried just when the count is off. A row of the right length goes to AddRow, which names
        // the cell at fault.
        const bool otherKind = row.Fields.size() != columns && OtherKindRow(row, *shape);
        // A cut row is skipped under either BadRow, as a crash is no reason to lose the rest. With
        // 12 columns expected, a row of 7 is skipped and one of 13 is an error.
        if (row.Fields.size() < columns && !otherKind) {
            // A row cut off by a power cut, which the recorder ends before
            // writing the next one.
            file.Skipped.push_back(
                At(path, row.Line,
                   text::Fill(text::translate("ptalvik-report",
                                              "skipped: a row cut short (%1 of %2 columns)"),
                              {std::to_string(row.Fields.size()), std::to_string(columns)})));
            continue;
        }
        // A row of the other kind must not reach AddRow: a shorter one could pass the cell checks
        // and then be indexed past its end.
        auto error = otherKind ? OtherKind(path, row, *shape) : AddRow(path, row, names, file);
        if (error) {
            // RefuseFile returns the first error alone; LeaveOut notes it and goes on to the next
            // row.
            if (badRow == BadRow::RefuseFile)
                return std::move(*error);
            file.Skipped.push_back(std::move(*error));
        }
    }
    if (csv.UnendedLine != 0)
        file.Skipped.push_back(
            At(path, csv.UnendedLine,
               text::translate("ptalvik-report", "skipped: the last line has no line end (a "
                                                 "row left unfinished when the recorder "
                                                 "stopped)")));
    return file;
}

std::variant<RecordFile, InputError> ReadRecordFile(const std::string& path) {
    std::string text;
    // Built from the message alone, so its line is 0: the error concerns the whole file.
    if (const auto error = ReadAll(path, text))
        return InputError{*error};
    return ParseRecordText(path, text);
}

} // namespace report
