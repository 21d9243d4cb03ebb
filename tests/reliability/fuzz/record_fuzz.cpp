// libFuzzer target: any bytes as a record file. The reader either refuses
// it with one line that starts with the file's name, or gives trials that
// hold what their columns promise (row by row too, as a window reading a
// class while it is written takes it); what it gives, written as a merged file,
// reads back as the same trials; and the report's figures of them come out
// in every format, every figure a plain number. Any other way out (a
// crash, a hang, a sanitizer report, an exception) is a finding too.
#include "report/ChoiceFields.h"
#include "report/ChoiceFormats.h"
#include "report/ChoiceSummary.h"
#include "report/ConditionFigures.h"
#include "report/Fields.h"
#include "report/Formats.h"
#include "report/MergedRecord.h"
#include "report/RecordFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Finding(const char* what, const std::string& detail) {
    std::fprintf(stderr, "record_fuzz: %s: %s\n", what, detail.substr(0, 300).c_str());
    std::abort();
}

void CheckTrial(const report::Trial& trial, report::RecordShape shape) {
    if (trial.Participant.empty() || trial.LeftDiameter < 1 || trial.RightDiameter < 1)
        Finding("a trial the reader should have refused", trial.Participant);
    if (trial.Cells.size() != report::ShapeColumns(shape).size())
        Finding("a trial with other columns than its header", trial.Participant);
    if (shape.Designed == trial.Condition.empty())
        Finding("a condition where the header has none, or none where it has", trial.Condition);
    if (shape.ViewingDistance != trial.ViewingDistanceCm.has_value() ||
        trial.ViewingDistanceCm.value_or(1) <= 0)
        Finding("a viewing distance missing or not above 0", trial.Participant);
}

void CheckAnswer(const report::ChoiceTrial& answer, report::RecordShape shape) {
    if (answer.Participant.empty() || answer.ReferenceDiameter < 1 ||
        answer.AdjustableDiameter - answer.ReferenceDiameter != 2 * answer.TestOffset)
        Finding("an answer the reader should have refused", answer.Participant);
    if (answer.Cells.size() != report::ShapeColumns(shape).size())
        Finding("an answer with other columns than its header", answer.Participant);
    if (shape.Designed == answer.Condition.empty())
        Finding("a condition where the header has none, or none where it has", answer.Condition);
}

// A merged file must read back as the trials it was written from.
void CheckMerged(const report::RecordFile& file) {
    const auto again = report::ParseRecordText(
        "merged.csv", file.Shape.Choice ? report::MergedRecord(file.Choices, file.Shape)
                                        : report::MergedRecord(file.Trials, file.Shape));
    if (const auto* error = std::get_if<report::InputError>(&again))
        Finding("a merged file its own reader refuses", error->Message);
    const auto& read = std::get<report::RecordFile>(again);
    if (read.Trials.size() != file.Trials.size() || read.Choices.size() != file.Choices.size() ||
        !read.Skipped.empty() || !(read.Shape == file.Shape))
        Finding("a merged file that reads back otherwise", std::to_string(read.Trials.size()));
}

void CheckNumbers(const std::vector<report::Field>& fields) {
    for (const report::Field& field : fields)
        if (!field.IsText && field.Value &&
            field.Value->find_first_not_of("0123456789-+.e") != std::string::npos)
            Finding("a figure that is no number", std::string(field.Key) + " " + *field.Value);
}

void CheckSummary(const std::vector<report::Trial>& trials) {
    if (std::all_of(trials.begin(), trials.end(),
                    [](const report::Trial& trial) { return trial.Practice; }))
        return; // ptalvik-report refuses these before any figure
    const std::vector<report::Group> groups = report::GroupTrials(trials);
    const report::ClassSummary summary = report::Summarize(groups, report::ConditionOrder(trials));
    for (const report::GroupSummary& group : summary.Groups)
        CheckNumbers(report::GroupFields(group, summary.Shape));
    for (const report::PooledSummary& pooled : summary.Pooled)
        CheckNumbers(report::PooledFields(pooled, summary.Shape));
    CheckNumbers(report::AnovaFields(summary.Tests.Anova));
    for (const report::ControlComparison& comparison : summary.Tests.AgainstControl)
        CheckNumbers(report::ControlComparisonFields(comparison));
    if (report::TextTable(summary).empty() || report::CsvTable(summary).empty() ||
        report::JsonDocument(summary).empty())
        Finding("an empty output", "");
}

// The fits of the answers, with a short bootstrap, in every format.
void CheckChoices(const std::vector<report::ChoiceTrial>& answers) {
    if (std::all_of(answers.begin(), answers.end(),
                    [](const report::ChoiceTrial& answer) { return answer.Practice; }))
        return;
    report::ChoiceFitOptions options;
    options.BootstrapSamples = 5;
    const report::ChoiceSummary summary = report::SummarizeChoices(answers, {}, options);
    for (const report::ChoiceGroupSummary& group : summary.Groups)
        CheckNumbers(report::ChoiceGroupFields(group, summary));
    for (const report::ChoicePooled& pooled : summary.Pooled)
        CheckNumbers(report::ChoicePooledFields(pooled, summary.Shape));
    if (report::ChoiceTextReport(nullptr, summary).empty() ||
        report::ChoiceCsvReport(nullptr, summary).empty() ||
        report::ChoiceJsonReport(nullptr, summary).empty())
        Finding("an empty output", "");
}

// The reading of a class while it is written (the results window): a file
// the report takes whole reads alike; of one it refuses for a row, the
// other rows come out as trials that hold what their columns promise, and
// each row left out is named with its line.
void CheckLenient(const std::string& text,
                  const std::variant<report::RecordFile, report::InputError>& whole) {
    const auto lenient = report::ParseRecordText("fuzz.csv", text, report::BadRow::LeaveOut);
    const auto* kept = std::get_if<report::RecordFile>(&lenient);
    if (const auto* file = std::get_if<report::RecordFile>(&whole)) {
        if (!kept || kept->Trials.size() != file->Trials.size() ||
            kept->Choices.size() != file->Choices.size() ||
            kept->Skipped.size() != file->Skipped.size())
            Finding("a file read whole that reads otherwise row by row", "");
        return;
    }
    if (!kept)
        return;
    for (const report::Trial& trial : kept->Trials)
        CheckTrial(trial, kept->Shape);
    for (const report::ChoiceTrial& answer : kept->Choices)
        CheckAnswer(answer, kept->Shape);
    for (const report::InputError& skipped : kept->Skipped)
        if (skipped.Line < 1 || skipped.Reason.empty() ||
            skipped.Message.rfind("fuzz.csv:" + std::to_string(skipped.Line) + ": ", 0) != 0)
            Finding("a row left out without its line and reason", skipped.Message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto read = report::ParseRecordText("fuzz.csv", text);
    CheckLenient(text, read);
    if (const auto* error = std::get_if<report::InputError>(&read)) {
        if (error->Message.rfind("fuzz.csv", 0) != 0 ||
            error->Message.find('\n') != std::string::npos)
            Finding("an unclear refusal", error->Message);
        return 0;
    }
    const auto& file = std::get<report::RecordFile>(read);
    for (const report::Trial& trial : file.Trials)
        CheckTrial(trial, file.Shape);
    for (const report::ChoiceTrial& answer : file.Choices)
        CheckAnswer(answer, file.Shape);
    CheckMerged(file);
    CheckChoices(file.Choices);
    if (const auto clash = report::ConditionFigureClash(file.Trials)) {
        if (clash->Message.rfind("fuzz.csv:", 0) != 0)
            Finding("an unclear refusal", clash->Message);
        return 0; // ptalvik-report refuses these too
    }
    CheckSummary(file.Trials);
    return 0;
}
