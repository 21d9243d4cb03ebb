/*
 * Turns ptalvik-report's command line into a request to run, a request for help or the version, or
 * a usage error with a translated message. ParseReportArguments makes its checks in a fixed order
 * and returns at the first that fails, so a ReportRequest that comes out has passed them all. The
 * small parsers return either a value or a UsageError, which it hands on unchanged. ReportHelp and
 * the check of the plot's name both ask report::PlotFormats what this build writes, so the help
 * offers the same formats that the parser accepts.
 */
#include "ReportOptions.h"

#include "translations/Language.h"
#include "translations/Translate.h"

#include <algorithm>

namespace {

// %1: the synopsis of --plot, %2: its lines below (PlotHelp), each empty in
// a build without the plot.
const char ReportUsage[] = QT_TRANSLATE_NOOP(
    "ptalvik-report",
    "Usage: ptalvik-report [--format text|csv|json] [--merged OUT.csv]\n"
    "                      [--function gauss|logistic] [--lapse L] [--bootstrap B]\n"
    "                      [--bootstrap-seed S] %1FILE.csv...\n"
    "\n"
    "Reads PTalvik record files and prints, per participant and session, over\n"
    "the trials that are not practice: the trials, the mean matched left\n"
    "diameter and its SD, the right diameter, the illusion in percent with its\n"
    "SD and 95% interval, and the illusion of the trials that started below and\n"
    "above the right circle; then the same over participants' means with a\n"
    "one-sample t test of the illusion against 0.\n"
    "\n"
    "Records of designed sessions (a condition per trial) are reported per\n"
    "participant, session and condition, pooled per condition, with a\n"
    "repeated-measures ANOVA of the illusion over the conditions and paired\n"
    "t tests of each against the condition named control. Records with a\n"
    "viewing distance add the diameters in millimetres and degrees of visual\n"
    "angle.\n"
    "\n"
    "Forced-choice records (ptalvik --procedure constant|staircase|psi) are\n"
    "reported per participant, session and condition by the psychometric\n"
    "function fitted to the answers: the PSE (px, as the matched diameter and\n"
    "as the illusion in percent) and the JND with their 95% intervals, the\n"
    "lapse rate, the deviance and its p, a staircase's mean of reversals; the\n"
    "PSEs pooled over participants; and, for participants with adjustment\n"
    "records too, the illusion by both methods with a paired t test.\n"
    "\n"
    "  --format F     text (an aligned table, the default), csv or json\n"
    "  --merged OUT   write every row of the inputs into one record file\n"
    "%2"
    "  --function F   gauss (the cumulative Gaussian, the default) or logistic\n"
    "  --lapse L      the lapse rate fixed at L (0 to 0.49); free in [0, 0.06]\n"
    "                 without it\n"
    "  --bootstrap B  parametric bootstrap samples for the intervals (default\n"
    "                 1999, 0 for none)\n"
    "  --bootstrap-seed S  their seed (default 1): the same figures each run\n"
    "  --language L   the texts' language, ja or en (default: the desktop's)\n"
    "  -h, --help     show this text\n"
    "  --version      show the program's version\n");

// The match is exact and case-sensitive: "csv" is taken, while "CSV" or an empty value falls
// through to the error, which quotes what was given.
std::variant<OutputFormat, UsageError> ParseFormat(const QString& text) {
    if (text == QLatin1String("text"))
        return OutputFormat::Text;
    if (text == QLatin1String("csv"))
        return OutputFormat::Csv;
    if (text == QLatin1String("json"))
        return OutputFormat::Json;
    return UsageError{
        qtext::translate("ptalvik-report", "--format must be text, csv or json, not %1")
            .arg(Quoted(text))};
}

// The plot's lines of --help, for the formats this build writes.
const char PlotHelp[] = QT_TRANSLATE_NOOP(
    "ptalvik-report", "  --plot OUT     draw the trials per participant (and condition, each in\n"
                      "                 its colour), PNG or PDF by the name\n");
// A whole second text rather than a place to fill, so it is translated separately from PlotHelp. A
// change to the wording of one has to be made in the other too.
const char PlotHelpWithSvg[] = QT_TRANSLATE_NOOP(
    "ptalvik-report", "  --plot OUT     draw the trials per participant (and condition, each in\n"
                      "                 its colour), PNG, PDF or SVG by the name\n");

// Recognising a format and being able to write it are separate questions: PlotFormatOfName answers
// the first, this lookup the second.
bool Written(report::PlotFormat format) {
    const std::vector<report::PlotFormat> built = report::PlotFormats();
    return std::find(built.begin(), built.end(), format) != built.end();
}

// Gives a format only if the name stands for one and this build writes it. Otherwise the message
// depends on which of the two failed, so that the user is not told to try an ending that cannot
// work here.
std::variant<report::PlotFormat, UsageError> ParsePlotName(const QString& path) {
    const std::optional<report::PlotFormat> named = report::PlotFormatOfName(path);
    if (named && Written(*named))
        return *named;
    const bool svg = Written(report::PlotFormat::Svg);
    // A written SVG has already returned above, so an SVG name that gets here means a build
    // without it.
    if (named == report::PlotFormat::Svg)
        return UsageError{qtext::translate("ptalvik-report",
                                           "--plot: this build of ptalvik-report writes no SVG "
                                           "(its Qt has no Qt SVG): name a .png or .pdf file")};
    // The list of endings in the message follows the build too: .svg is offered only where it
    // would be accepted.
    return UsageError{
        (svg ? qtext::translate("ptalvik-report",
                                "--plot needs a name ending in .png, .pdf or .svg, not %1")
             : qtext::translate("ptalvik-report",
                                "--plot needs a name ending in .png or .pdf, not %1"))
            .arg(Quoted(path))};
}

std::variant<report::Sigmoid, UsageError> ParseFunction(const QString& text) {
    if (text == QLatin1String("gauss"))
        return report::Sigmoid::Gauss;
    if (text == QLatin1String("logistic"))
        return report::Sigmoid::Logistic;
    return UsageError{
        qtext::translate("ptalvik-report", "--function must be gauss or logistic, not %1")
            .arg(Quoted(text))};
}

// --function, --lapse, --bootstrap and --bootstrap-seed into `choice`.
std::optional<UsageError>
ParseChoiceOptions(const QCommandLineParser& parser, const QCommandLineOption& function,
                   const QCommandLineOption& lapse, const QCommandLineOption& bootstrap,
                   const QCommandLineOption& seed, report::ChoiceFitOptions& choice) {
    // An option that is not given leaves its field in `choice` at the default. After an error the
    // fields set before it keep their new values, so the caller has to drop `choice`, as
    // ParseReportArguments does by returning the error.
    if (parser.isSet(function)) {
        const auto chosen = ParseFunction(parser.value(function));
        if (const auto* error = std::get_if<UsageError>(&chosen))
            return *error;
        choice.Fit.Function = std::get<report::Sigmoid>(chosen);
    }
    bool ok = false;
    if (parser.isSet(lapse)) {
        const double value = parser.value(lapse).toDouble(&ok);
        if (!ok || !(value >= 0 && value < 0.49 + 1e-12))
            return UsageError{qtext::translate("ptalvik-report",
                                               "--lapse must be a number from 0 to 0.49, not %1")
                                  .arg(Quoted(parser.value(lapse)))};
        choice.Fit.FixedLapse = value;
    }
    if (parser.isSet(bootstrap)) {
        const int value = parser.value(bootstrap).toInt(&ok);
        // toInt itself clears `ok` for "2.5", for text and for numbers beyond an int; the range
        // then refuses -1 and 100001. 0 is valid and asks for no samples.
        if (!ok || value < 0 || value > 100000)
            return UsageError{qtext::translate("ptalvik-report",
                                               "--bootstrap must be a whole number from 0 to "
                                               "100000, not %1")
                                  .arg(Quoted(parser.value(bootstrap)))};
        choice.BootstrapSamples = value;
    }
    if (parser.isSet(seed)) {
        // No range check follows, since the conversion does it: toUInt fails for a negative number
        // and for anything above 4294967295, the largest 32-bit value.
        const uint value = parser.value(seed).toUInt(&ok);
        if (!ok)
            return UsageError{qtext::translate("ptalvik-report",
                                               "--bootstrap-seed must be a whole number from 0 "
                                               "to 4294967295, not %1")
                                  .arg(Quoted(parser.value(seed)))};
        choice.BootstrapSeed = value;
    }
    return std::nullopt;
}

} // namespace

ReportCommand ParseReportArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    // The descriptions stay empty because --help prints ReportUsage, not the parser's own text.
    // The third argument is what makes an option take a value; help and version have none and are
    // plain switches.
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("F"));
    const QCommandLineOption merged(QStringLiteral("merged"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption plot(QStringLiteral("plot"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption function(QStringLiteral("function"), QString(), QStringLiteral("F"));
    const QCommandLineOption lapse(QStringLiteral("lapse"), QString(), QStringLiteral("L"));
    const QCommandLineOption bootstrap(QStringLiteral("bootstrap"), QString(), QStringLiteral("B"));
    const QCommandLineOption seed(QStringLiteral("bootstrap-seed"), QString(), QStringLiteral("S"));
    parser.addOptions({format, merged, plot, help, version, function, lapse, bootstrap, seed});

    // parse() only reports failure, where process() would print a message and end the program
    // itself. An unknown option or a missing value ends here.
    if (!parser.parse(arguments))
        return UsageError{ParseError(parser)};
    // QCommandLineParser::value gives the last of several values, so without this check `--format
    // csv --format json` would silently drop the first. A new option belongs in this list as well
    // as in addOptions.
    if (auto repeated = RepeatedOption(parser, {&format, &merged, &plot, &help, &version, &function,
                                                &lapse, &bootstrap, &seed}))
        return *repeated;
    // Help and version come before the check for inputs, so they need no record file, and before
    // the values are checked: `--help --format xml` still shows the help. Help wins if both are
    // given.
    if (parser.isSet(help))
        return HelpRequest{};
    if (parser.isSet(version))
        return VersionRequest{};

    ReportRequest request;
    request.Inputs = parser.positionalArguments();
    if (request.Inputs.isEmpty())
        return UsageError{qtext::translate("ptalvik-report", "no record file given")};
    if (parser.isSet(format)) {
        const auto chosen = ParseFormat(parser.value(format));
        if (const auto* error = std::get_if<UsageError>(&chosen))
            return *error;
        request.Format = std::get<OutputFormat>(chosen);
    }
    if (auto error = ParseChoiceOptions(parser, function, lapse, bootstrap, seed, request.Choice))
        return *error;
    // In the request an empty path means that the file was not asked for, so `--merged ""` would
    // otherwise be ignored without a word. Both options have a single name, which the message
    // shows as --merged or --plot.
    for (const QCommandLineOption* option : {&merged, &plot})
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return UsageError{qtext::translate("ptalvik-report", "--%1 needs a file name")
                                  .arg(option->names().last())};
    // For an option that is not set, value() returns an empty string, which is just what the
    // request uses for "no file".
    request.MergedPath = parser.value(merged);
    request.PlotPath = parser.value(plot);
    if (!request.PlotPath.isEmpty()) {
        // Asked before the name is looked at, so that a build without plots says so whatever the
        // ending, instead of sending the user off to try another one.
        if (!report::PlotDrawn())
            return UsageError{qtext::translate(
                "ptalvik-report",
                "--plot: this build of ptalvik-report draws no plot (its Qt has no Qt Charts)")};
        const auto kind = ParsePlotName(request.PlotPath);
        if (const auto* error = std::get_if<UsageError>(&kind))
            return *error;
        // Set only along with a PlotPath; without one, Plot keeps its default and means nothing.
        request.Plot = std::get<report::PlotFormat>(kind);
    }
    return request;
}

// Builds the two inserts for ReportUsage. With the suffixes png and pdf the synopsis grows from
// "[--plot OUT.png" to "[--plot OUT.png|OUT.pdf" and is closed with "] ".
std::string ReportHelp() {
    std::string synopsis, option;
    // The synopsis is empty only on the first turn, which is how the opening bracket is written
    // once and the later formats get a bar.
    for (const report::PlotFormat format : report::PlotFormats())
        synopsis +=
            (synopsis.empty() ? "[--plot OUT." : "|OUT.") + std::string(report::PlotSuffix(format));
    // Without any format both strings stay empty and the plot vanishes from the help. The space
    // after the bracket is part of the insert, as %1 stands directly before FILE.csv in the usage.
    if (!synopsis.empty()) {
        synopsis += "] ";
        option = text::translate("ptalvik-report",
                                 Written(report::PlotFormat::Svg) ? PlotHelpWithSvg : PlotHelp);
    }
    // Translated first and filled afterwards: the translation is looked up by the source text with
    // %1 and %2 still in it, so a filled text would not be found.
    return text::Fill(text::translate("ptalvik-report", ReportUsage), {synopsis, option});
}
