#include "ReportRun.h"

#include "translations/Translate.h"

#include "app/common/SavedFiles.h"
#include "platform/Platform.h"
#include "report/ConditionFigures.h"
#include "report/Formats.h"
#include "report/MergedRecord.h"
#include "report/RecordFile.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "ptalvik-report: %s\n", message.c_str());
    return status;
}

// Qt's own notes (a missing runtime directory and the like) would break the
// promise of one line per error; only what stops it gets through.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "ptalvik-report: %s\n", qPrintable(message));
}

struct Inputs {
    std::vector<report::Trial> Trials;
    std::vector<std::string> Skipped;
    std::vector<report::RecordShape> Shapes; // per file
};

// Conditions make sense only where every record has them.
std::optional<report::InputError> MixedDesigns(const QStringList& paths, const Inputs& inputs) {
    for (qsizetype i = 1; i < paths.size(); ++i)
        if (inputs.Shapes[i].Designed != inputs.Shapes[0].Designed)
            return report::InputError{text::Fill(
                inputs.Shapes[i].Designed
                    ? text::translate("ptalvik-report",
                                      "%1: a record with conditions among records without them "
                                      "(%2): report them apart")
                    : text::translate("ptalvik-report",
                                      "%1: a record without conditions among records with them "
                                      "(%2): report them apart"),
                {paths[i].toStdString(), paths[0].toStdString()})};
    return std::nullopt;
}

// A merged file has one header: its parts must share it.
std::optional<std::string> MixedColumns(const ReportRequest& request, const Inputs& inputs) {
    if (request.MergedPath.isEmpty())
        return std::nullopt;
    for (qsizetype i = 1; i < request.Inputs.size(); ++i)
        if (!(inputs.Shapes[i] == inputs.Shapes[0]))
            return text::Fill(text::translate("ptalvik-report",
                                              "--merged: %1 has other columns than %2, and a "
                                              "record file has one header"),
                              {request.Inputs[i].toStdString(), request.Inputs[0].toStdString()});
    return std::nullopt;
}

std::variant<Inputs, report::InputError> ReadInputs(const QStringList& paths) {
    Inputs inputs;
    for (const QString& path : paths) {
        auto file = report::ReadRecordFile(path.toLocal8Bit().toStdString());
        if (auto* error = std::get_if<report::InputError>(&file))
            return std::move(*error);
        auto& read = std::get<report::RecordFile>(file);
        inputs.Shapes.push_back(read.Shape);
        std::move(read.Trials.begin(), read.Trials.end(), std::back_inserter(inputs.Trials));
        std::move(read.Skipped.begin(), read.Skipped.end(), std::back_inserter(inputs.Skipped));
    }
    if (auto mixed = MixedDesigns(paths, inputs))
        return std::move(*mixed);
    if (auto clash = report::ConditionFigureClash(inputs.Trials))
        return std::move(*clash);
    return inputs;
}

QByteArray PlotBytes(const ReportRequest& request, const std::vector<report::Group>& groups,
                     const report::ClassSummary& summary, char* programPath) {
    // Drawn without a window, whatever session the program runs in.
    qputenv("QT_QPA_PLATFORM", platform::FileDrawingPlatform());
    qInstallMessageHandler(KeepQtQuiet);
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programPath, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    return report::PlotClass(groups, summary, request.Plot);
}

std::string Printed(OutputFormat format, const report::ClassSummary& summary) {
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
    const Inputs& inputs = std::get<Inputs>(read);
    if (const auto mixed = MixedColumns(request, inputs))
        return Fail(*mixed, 2);
    if (std::all_of(inputs.Trials.begin(), inputs.Trials.end(),
                    [](const report::Trial& trial) { return trial.Practice; }))
        return Fail(
            text::Fill(text::translate("ptalvik-report", "no trials that are not practice in %1"),
                       {request.Inputs.join(QStringLiteral(", ")).toStdString()}),
            2);
    const std::vector<report::Group> groups = report::GroupTrials(inputs.Trials);
    const report::ClassSummary summary =
        report::Summarize(groups, report::ConditionOrder(inputs.Trials));

    std::vector<PendingFile> outputs;
    if (!request.MergedPath.isEmpty())
        outputs.push_back(Pending(
            request.MergedPath,
            QByteArray::fromStdString(report::MergedRecord(inputs.Trials, inputs.Shapes.front()))));
    if (!request.PlotPath.isEmpty())
        outputs.push_back(
            Pending(request.PlotPath, PlotBytes(request, groups, summary, programPath)));
    if (const QString error = SaveFiles(outputs); !error.isEmpty())
        return Fail(error.toStdString(), 1);

    for (const std::string& skipped : inputs.Skipped)
        std::fprintf(stderr, "ptalvik-report: %s\n", skipped.c_str());
    const std::string printed = Printed(request.Format, summary);
    if (std::fputs(printed.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        return Fail(text::translate("ptalvik-report", "cannot write to standard output"), 1);
    return 0;
}
