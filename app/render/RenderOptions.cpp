/*
 * Reads the renderer's command line into one RenderCommand: a drawing or layout request, a layout
 * list, help, version, or the first error found. ParseRenderArguments declares the options and
 * checks how they combine; ReadRequest then converts the values through ParseSize, ParseOffset and
 * ParsePixelsPerInch. Errors travel back as UsageError values, and nothing is printed or opened
 * here. ParseSize and ParseOffset stand outside the unnamed namespaces because the header offers
 * them to other code as well.
 */
#include "RenderOptions.h"

#include "translations/Language.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <optional>

// Only marked for translation here; the caller looks it up as one message when printing it. The
// limits and the default resolution are typed into the text by hand, so a change to the header's
// constants has to be repeated here.
const char RenderUsage[] = QT_TRANSLATE_NOOP(
    "ptalvik-render",
    "Usage: ptalvik-render --size WxH --offset N [--ppi P] [--design F --condition C]\n"
    "                      [--choice] -o FILE.png\n"
    "       ptalvik-render --size WxH --offset N [--design F --condition C] --layout\n"
    "       ptalvik-render --layouts FILE\n"
    "\n"
    "Draws the scene a PTalvik trial starts with in a client area of W by H\n"
    "pixels, the left central circle N pixels of radius larger than the right\n"
    "one (N below zero: smaller; it keeps at least one pixel of radius), pixel\n"
    "for pixel as the window shows it on a screen of P pixels per inch. With a\n"
    "design, the figures of its condition C, as a designed session shows them\n"
    "(N is then the adjustable circle's radius minus the reference's).\n"
    "\n"
    "  --size WxH      client area, 1x1 to 32767x32767\n"
    "  --offset N      left central radius minus the right one, up to 1000000000\n"
    "  --ppi P         the screen's pixels per inch, 24 to 960 (default 96)\n"
    "  -o, --output F  write the scene to F as PNG (replaced only when complete)\n"
    "  --design F      the design file a session was given (see ptalvik(1))\n"
    "  --condition C   the design's condition to draw\n"
    "  --choice        a forced-choice trial's scene: its line of answer keys\n"
    "  --layout        print the layout and the circles as one JSON object instead\n"
    "  --layouts F     print the layout for each line \"WxH N\" of F (- for standard\n"
    "                  input), one JSON object a line, after checking every line\n"
    "  --language L    the texts' language, ja or en (default: the desktop's)\n"
    "  -h, --help      show this text\n"
    "  --version       show the program's version\n");

namespace {

// No sign is allowed: "-5x10" is refused as malformed, while "0x10" matches and is left to the 1x1
// check.
const QRegularExpression kSizePattern(QStringLiteral("^([0-9]+)x([0-9]+)$"));
// Stricter than Qt's number conversions, which skip blanks: " 96" fails here though toInt() would
// read it.
const QRegularExpression kIntegerPattern(QStringLiteral("^[+-]?[0-9]+$"));

// One side of the size; nullopt when it has more digits than any side can.
std::optional<int> Side(const QString& digits) {
    // A number too long for 64 bits clears `ok`; a readable one is held to the limit, so 32767
    // passes and 32768 does not. That check also makes the cast to int lossless. Zero passes, for
    // ParseSize to refuse.
    bool ok = false;
    const qlonglong value = digits.toLongLong(&ok);
    if (!ok || value > kLargestClientSide)
        return std::nullopt;
    return static_cast<int>(value);
}

std::variant<int, UsageError> ParsePixelsPerInch(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // Malformed, overflowing and out-of-range text share one message; both limits are themselves
    // accepted, so 24 and 960 pass, 23 and 961 do not.
    if (!kIntegerPattern.match(text).hasMatch() || !ok || value < kLowestPixelsPerInch ||
        value > kHighestPixelsPerInch)
        return UsageError{
            // The user's text is filled in last, because a later arg() would replace any %1 typed
            // inside it.
            qtext::translate("ptalvik-render", "--ppi must be a whole number from %1 to %2, not %3")
                .arg(kLowestPixelsPerInch)
                .arg(kHighestPixelsPerInch)
                .arg(Quoted(text))};
    return value;
}

} // namespace

std::variant<QSize, UsageError> ParseSize(const QString& text) {
    const QRegularExpressionMatch match = kSizePattern.match(text);
    if (!match.hasMatch())
        return UsageError{
            qtext::translate("ptalvik-render", "--size must be WxH in whole pixels, not %1")
                .arg(Quoted(text))};
    const std::optional<int> width = Side(match.captured(1));
    const std::optional<int> height = Side(match.captured(2));
    // Tested before the lower limit, and before the optionals are dereferenced: "0x40000" is
    // reported as too large, "0x10" as below 1x1.
    if (!width || !height)
        return UsageError{
            qtext::translate("ptalvik-render", "--size %1 is too large: at most %2 pixels a side")
                .arg(text)
                .arg(kLargestClientSide)};
    if (*width < 1 || *height < 1)
        return UsageError{
            qtext::translate("ptalvik-render", "--size must be at least 1x1, not %1").arg(text)};
    return QSize(*width, *height);
}

// The range is lopsided: downwards it reaches the 32-bit minimum, upwards it stops at
// kLargestRadiusOffset. So -2000000000 is accepted and 1000000001 is not.
std::variant<std::int32_t, UsageError> ParseOffset(const QString& text) {
    if (!kIntegerPattern.match(text).hasMatch())
        return UsageError{
            qtext::translate("ptalvik-render", "--offset must be a whole number of pixels, not %1")
                .arg(Quoted(text))};
    bool ok = false;
    // Read as 64 bits so that a value beyond 32 bits is still seen and refused before the cast
    // narrows it.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < INT32_MIN || value > kLargestRadiusOffset)
        return UsageError{
            qtext::translate("ptalvik-render", "--offset %1 is out of range: %2 to %3")
                .arg(text)
                .arg(INT32_MIN)
                .arg(kLargestRadiusOffset)};
    return static_cast<std::int32_t>(value);
}

namespace {

// The values of a drawing or --layout request, whose options are all there.
RenderCommand ReadRequest(const QCommandLineParser& parser) {
    // The option names below must match those ParseRenderArguments declares; the parser gives an
    // empty value for a name it does not know.
    RenderRequest request;
    const auto client = ParseSize(parser.value(QStringLiteral("size")));
    if (const auto* error = std::get_if<UsageError>(&client))
        return *error;
    request.Client = std::get<QSize>(client);
    const auto radiusOffset = ParseOffset(parser.value(QStringLiteral("offset")));
    if (const auto* error = std::get_if<UsageError>(&radiusOffset))
        return *error;
    request.RadiusOffset = std::get<std::int32_t>(radiusOffset);
    // An option not given reads as an empty string, which RenderRequest uses as a choice: no
    // ImagePath means print the layout, no DesignPath means the default figure.
    request.ImagePath = parser.value(QStringLiteral("output"));
    request.DesignPath = parser.value(QStringLiteral("design"));
    request.Condition = parser.value(QStringLiteral("condition"));
    request.Choice = parser.isSet(QStringLiteral("choice"));
    // Read only when given, since an empty value would be refused; otherwise the request keeps its
    // default of 96.
    if (parser.isSet(QStringLiteral("ppi"))) {
        const auto pixelsPerInch = ParsePixelsPerInch(parser.value(QStringLiteral("ppi")));
        if (const auto* error = std::get_if<UsageError>(&pixelsPerInch))
            return *error;
        request.PixelsPerInch = std::get<int>(pixelsPerInch);
    }
    return request;
}

} // namespace

// The checks run from the whole line to single values, and the first that fails decides the
// message.
RenderCommand ParseRenderArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    // Letters after one dash are short options or a short option's value: `-oscene.png` writes to
    // scene.png, and `-output` means -o with the value "utput".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption size(QStringLiteral("size"), QString(), QStringLiteral("WxH"));
    const QCommandLineOption offset(QStringLiteral("offset"), QString(), QStringLiteral("N"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("FILE"));
    const QCommandLineOption ppi(QStringLiteral("ppi"), QString(), QStringLiteral("P"));
    const QCommandLineOption layout(QStringLiteral("layout"));
    const QCommandLineOption design(QStringLiteral("design"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption condition(QStringLiteral("condition"), QString(),
                                       QStringLiteral("NAME"));
    const QCommandLineOption layouts(QStringLiteral("layouts"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption choice(QStringLiteral("choice"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions(
        {size, offset, ppi, output, layout, layouts, design, condition, choice, help, version});

    // parse() only reports, where process() would print and exit by itself; that lets help,
    // version and errors go back to the caller as values.
    if (!parser.parse(arguments))
        return UsageError{ParseError(parser)};
    if (!parser.positionalArguments().isEmpty())
        return UsageError{qtext::translate("ptalvik-render", "unexpected argument %1")
                              .arg(Quoted(parser.positionalArguments()[0]))};
    // Comes before help and version are answered, so `-h --help` is an error too.
    if (auto repeated = RepeatedOption(parser, {&size, &offset, &ppi, &output, &layout, &layouts,
                                                &design, &condition, &choice, &help, &version}))
        return *repeated;
    // Like --help, it answers whatever else the line asks for; --help wins.
    if (parser.isSet(help))
        return HelpRequest{};
    if (parser.isSet(version))
        return VersionRequest{};
    if (parser.isSet(layouts)) {
        // Repeats are already refused, so --layouts accounts for exactly one name and a second
        // must be another option. --language does not count when ArgumentsInLanguage has taken it
        // out beforehand.
        if (parser.optionNames().size() > 1)
            return UsageError{
                qtext::translate("ptalvik-render", "--layouts takes no other option")};
        return LayoutListRequest{parser.value(layouts)};
    }

    if (!parser.isSet(size))
        return UsageError{qtext::translate("ptalvik-render",
                                           "--size WxH is required, for example --size 1920x1080")};
    if (!parser.isSet(offset))
        return UsageError{
            qtext::translate("ptalvik-render", "--offset N is required, for example --offset 0")};
    // Equal means both or neither was given; exactly one must be.
    if (parser.isSet(output) == parser.isSet(layout))
        return UsageError{
            qtext::translate("ptalvik-render", "give either -o FILE.png or --layout")};
    // `-o ""` counts as set, but its empty path would later be taken as a request for the layout.
    if (parser.isSet(output) && parser.value(output).isEmpty())
        return UsageError{qtext::translate("ptalvik-render", "-o needs a file name")};
    // Unequal means one came without the other.
    if (parser.isSet(design) != parser.isSet(condition))
        return UsageError{
            qtext::translate("ptalvik-render", "--design and --condition go together")};
    // An empty path would select the default figure and silently ignore the condition.
    if (parser.isSet(design) && parser.value(design).isEmpty())
        return UsageError{qtext::translate("ptalvik-render", "--design needs a file name")};

    // --size and --offset are known to be present here, as ReadRequest expects; their values can
    // still be refused.
    return ReadRequest(parser);
}
