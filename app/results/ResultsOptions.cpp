/*
 * Turns ptalvik-results' command line into paths to open, a request for help or the version, or a
 * usage error. Paths are passed on unchecked, in the order given.
 */
#include "ResultsOptions.h"

// A const array is local to its file by default; the extern declaration in the header is what lets
// main.cpp use it.
const char ResultsUsage[] = QT_TRANSLATE_NOOP(
    "ptalvik-results", "Usage: ptalvik-results [FOLDER | FILE.csv...]\n"
                       "\n"
                       "Shows a class's figures in a window, as ptalvik-report computes them: per\n"
                       "participant and session (and condition), the class's pooled rows with\n"
                       "their tests, and the plot. A folder is read as the class's record files\n"
                       "(every .csv in it) and watched: rows written into it appear within\n"
                       "seconds. Without a folder or file, the folder opened last.\n"
                       "\n"
                       "  --language L   the texts' language, ja or en (default: the desktop's)\n"
                       "  -h, --help     show this text\n"
                       "  --version      show the program's version\n");

// Repeated options are refused before help and version are looked at, and help wins over version.
ResultsCommand ParseResultsArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({help, version});
    if (!parser.parse(arguments))
        return UsageError{ParseError(parser)};
    if (auto repeated = RepeatedOption(parser, {&help, &version}))
        return *repeated;
    if (parser.isSet(help))
        return HelpRequest{};
    if (parser.isSet(version))
        return VersionRequest{};
    // An empty list is valid here: main.cpp then opens the last folder.
    return ResultsRequest{parser.positionalArguments()};
}
