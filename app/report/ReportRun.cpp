/*
 * Carries out a parsed request and turns the outcome into an exit status. RunReport reads and
 * joins the inputs, computes the figures, prepares the merged record and the plot as bytes in
 * memory, saves them in one call and prints last. Adjustment and forced-choice results travel side
 * by side: a null summary pointer or an empty optional says that the inputs had none of that kind,
 * and RunReport stops early if both are missing.
 */
#include "ReportRun.h"

#include "translations/Translate.h"

#include "app/common/SavedFiles.h"
#include "platform/Platform.h"
#include "report/ChoiceFormats.h"
#include "report/ChoicePlot.h"
#include "report/ClassFigures.h"
#include "report/Formats.h"
#include "report/MergedRecord.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// Hands `status` back so that a caller can report and leave in one statement.
int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "ptalvik-report: %s\n", message.c_str());
    return status;
}

// Qt's own notes (a missing runtime directory and the like) would break the
// promise of one line per error; only what stops it gets through.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped. A fatal one still ends the program, as Qt
    // aborts once the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "ptalvik-report: %s\n", qPrintable(message));
}

// Every file read and joined, or the first reason one cannot be.
std::variant<report::ClassRecords, report::InputError> ReadInputs(const QStringList& paths) {
    // The files keep the order of the command line, and reading stops at the first that fails.
    std::vector<report::RecordRead> files;
    for (const QString& path : paths) {
        const std::string name = path.toLocal8Bit().toStdString();
        auto file = report::ReadRecordFile(name);
        if (auto* error = std::get_if<report::InputError>(&file))
            return std::move(*error);
        files.push_back({name, std::move(std::get<report::RecordFile>(file))});
    }
    std::vector<report::InputError> leftOut;
    report::ClassRecords records = report::JoinRecords(std::move(files), leftOut);
    // A file that JoinRecords leaves out counts as an error here, and only the first is reported,
    // so no figures come from part of the inputs.
    if (!leftOut.empty())
        return std::move(leftOut.front());
    return records;
}

// A merged file has one header: its parts must share it.
std::optional<std::string> MixedColumns(const ReportRequest& request,
                                        const report::ClassRecords& records) {
    // Differing columns matter only for --merged; without it such inputs are still reported and
    // plotted.
    const auto other = report::OtherColumns(records);
    if (request.MergedPath.isEmpty() || !other)
        return std::nullopt;
    return text::Fill(text::translate("ptalvik-report",
                                      "--merged: %1 has other columns than %2, and a "
                                      "record file has one header"),
                      {records.Paths[*other], records.Paths[0]});
}

// The QApplication lives only for this call, so a run without --plot never starts the toolkit. The
// platform variable and the message handler are set before it is constructed, because it reads the
// one and may already write to the other then. It keeps referring to toolkitArgc and toolkitArgv,
// which therefore have to be declared before it and outlive it.
QByteArray PlotBytes(const ReportRequest& request, const std::vector<report::Group>& groups,
                     const report::ClassSummary* summary,
                     const std::optional<report::ChoiceSummary>& choice, char* programPath) {
    // Drawn without a window, whatever session the program runs in. A caller
    // that asks for the offscreen platform (a test, with fonts of its own)
    // keeps it: it needs no display on any system.
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        qputenv("QT_QPA_PLATFORM", platform::FileDrawingPlatform());
    qInstallMessageHandler(KeepQtQuiet);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programPath, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    return report::PlotOfClass(groups, summary, choice, request.Plot);
}

// Text leaves the switch for the return at the end, so every path returns a value; with no default
// label, a compiler can warn when a new format is not handled.
std::string AdjustmentPrinted(OutputFormat format, const report::ClassSummary& summary) {
    switch (format) {
    case OutputFormat::Csv:
        return report::CsvTable(summary);
    case OutputFormat::Json:
        return report::JsonDocument(summary);
    case OutputFormat::Text:
        break;
    }
    return report::TextTable(summary);
}

// The forced choice's figures after the adjustment's, where there are any.
std::string Printed(OutputFormat format, const report::ClassSummary* summary,
                    const std::optional<report::ChoiceSummary>& choice) {
    // Without `choice`, `summary` must not be null, as it is dereferenced here; RunReport has made
    // sure that one of them exists. With `choice` it may be null and is passed on as it is.
    if (!choice)
        return AdjustmentPrinted(format, *summary);
    switch (format) {
    case OutputFormat::Csv:
        return report::ChoiceCsvReport(summary, *choice);
    case OutputFormat::Json:
        return report::ChoiceJsonReport(summary, *choice);
    case OutputFormat::Text:
        break;
    }
    return report::ChoiceTextReport(summary, *choice);
}

// The lambda holds its own QByteArray, so the bytes are still there when SaveFiles runs it later.
// An empty string means success; a short write counts as a failure just like -1.
PendingFile Pending(const QString& path, const QByteArray& bytes) {
    return {path, [bytes](QIODevice& device) {
                return device.write(bytes) == bytes.size() ? QString() : device.errorString();
            }};
}

} // namespace

int RunReport(const ReportRequest& request, char* programPath) {
    auto read = ReadInputs(request.Inputs);
    if (const auto* error = std::get_if<report::InputError>(&read))
        return Fail(error->Message, 2);
    // `figures` takes over the records and `records` refers into it, so `figures` has to live to
    // the end of the run; `read` is left moved-from.
    const report::ClassFigures figures(std::move(std::get<report::ClassRecords>(read)));
    const report::ClassRecords& records = figures.Records;
    if (const auto mixed = MixedColumns(request, records))
        return Fail(*mixed, 2);
    const bool adjusted = report::HasCountedTrial(records.Trials);
    const bool chosen = report::HasCountedAnswer(records.Choices);
    if (!adjusted && !chosen)
        return Fail(
            text::Fill(text::translate("ptalvik-report", "no trials that are not practice in %1"),
                       {request.Inputs.join(QStringLiteral(", ")).toStdString()}),
            2);
    std::optional<report::ChoiceSummary> choice;
    if (chosen)
        choice = report::SummarizeChoices(records.Choices, records.Trials, request.Choice);

    // Nothing is saved while this list is filled: the merged record and the plot are complete in
    // memory before SaveFiles gets them together.
    std::vector<PendingFile> outputs;
    if (!request.MergedPath.isEmpty())
        outputs.push_back(
            Pending(request.MergedPath, QByteArray::fromStdString(report::MergedRecord(records))));
    if (!request.PlotPath.isEmpty())
        outputs.push_back(Pending(request.PlotPath, PlotBytes(request, figures.Groups,
                                                              adjusted ? &figures.Summary : nullptr,
                                                              choice, programPath)));
    // A failed save returns before anything is printed, so standard output stays empty then.
    if (const QString error = SaveFiles(outputs); !error.isEmpty())
        return Fail(error.toStdString(), 1);

    // These are notices, not errors: the run goes on and still returns 0.
    for (const report::InputError& skipped : records.Skipped)
        std::fprintf(stderr, "ptalvik-report: %s\n", skipped.Message.c_str());
    const std::string printed =
        Printed(request.Format, adjusted ? &figures.Summary : nullptr, choice);
    // stdout is buffered, so a full disk or a closed pipe may show only when it is flushed;
    // checking fputs alone could report success for lost output.
    if (std::fputs(printed.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return Fail(text::translate("ptalvik-report", "cannot write to standard output"), 1);
    return 0;
}
