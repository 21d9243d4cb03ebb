// ptalvik-report: the figures of a participant and of a class from PTalvik's
// record files, as a table, CSV or JSON, with a plot and a merged file.
#include "ReportOptions.h"
#include "ReportRun.h"
#include "platform/Platform.h"
#include "translations/Translate.h"

#include <cstdio>

namespace {

int Refuse(const QString& message) {
    std::fprintf(stderr, "ptalvik-report: %s%s\n", qPrintable(message),
                 text::translate("ptalvik", " (see --help)").c_str());
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::UseConsole();
    const auto arguments = ArgumentsInLanguage(argc, argv);
    if (const auto* error = std::get_if<QString>(&arguments))
        return Refuse(*error);
    const ReportCommand command = ParseReportArguments(std::get<QStringList>(arguments));
    if (const auto* error = std::get_if<UsageError>(&command))
        return Refuse(error->Message);
    if (std::holds_alternative<HelpRequest>(command)) {
        std::fputs(ReportHelp().c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        std::fputs("ptalvik-report " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    return RunReport(std::get<ReportRequest>(command), argv[0]);
}
