// ptalvik-results: a class's figures and plot in a window, from its record
// files, kept up to date while the class runs.
#include "ResultsOptions.h"
#include "lab/results/ResultsWindow.h"
#include "platform/Platform.h"
#include "translations/Language.h"
#include "translations/Translate.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

int Refuse(const QString& message) {
    std::fprintf(stderr, "ptalvik-results: %s%s\n", qPrintable(message),
                 text::translate("ptalvik", " (see --help)").c_str());
    return 2;
}

int RunWindow(const ResultsRequest& request, char* programName) {
    // The toolkit gets none of the command line: its own options (-style,
    // ...) would take ours for its.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ptalvik-32.png")));
    TranslateQtTexts();
    results::ResultsWindow window;
    if (request.Paths.isEmpty())
        window.OpenLast();
    else
        window.Open(request.Paths);
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    platform::UseConsole();
    const auto arguments = ArgumentsInLanguage(argc, argv);
    if (const auto* error = std::get_if<QString>(&arguments))
        return Refuse(*error);
    const ResultsCommand command = ParseResultsArguments(std::get<QStringList>(arguments));
    if (const auto* error = std::get_if<UsageError>(&command))
        return Refuse(error->Message);
    if (std::holds_alternative<HelpRequest>(command)) {
        std::fputs(text::translate("ptalvik-results", ResultsUsage).c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<VersionRequest>(command)) {
        std::fputs("ptalvik-results " PTALVIK_VERSION "\n", stdout);
        return 0;
    }
    return RunWindow(std::get<ResultsRequest>(command), argv[0]);
}
