// ptalvik-report: the figures of a participant and of a class from PTalvik's
// record files, as a table, CSV or JSON, with a plot and a merged file.
#include "ReportOptions.h"
#include "ReportRun.h"
#include "platform/Platform.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    platform::UseConsole();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ReportCommand command = ParseReportArguments(arguments);
    if (const auto* error = std::get_if<UsageError>(&command)) {
        std::fprintf(stderr, "ptalvik-report: %s (see --help)\n", qPrintable(error->Message));
        return 2;
    }
    if (std::holds_alternative<HelpRequest>(command)) {
        std::fputs(ReportUsage, stdout);
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        std::fputs("ptalvik-report " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    return RunReport(std::get<ReportRequest>(command), argv[0]);
}
