#include "SessionOptions.h"

#include "Label.h"
#include "stimulus/FigureDescription.h"
#include "translations/Translate.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace session {

std::string Usage() {
    return text::translate(
        "ptalvik",
        "Usage: ptalvik\n"
        "       ptalvik --record FILE.csv --participant ID [--session S]\n"
        "               [--trials N [--practice K]] [--start random [--seed S]]\n"
        "               [--viewing-distance-cm D] [--screen-width-mm W]\n"
        "       ptalvik --record FILE.csv --participant ID --design DESIGN.csv\n"
        "               [--repeat R] [--practice K] [--seed S] [...]\n"
        "\n"
        "Shows the size-contrast illusion of circles: match the left central circle\n"
        "to the right one with N and M, then press Show for both diameters. With\n"
        "--record, every trial is appended to FILE.csv as one row when Show is\n"
        "pressed, and a summary of the session is printed when the program ends.\n"
        "\n"
        "  --record FILE.csv  append one row per trial (the header when the file is new)\n"
        "  --participant ID   who takes part: 1 to 64 letters, digits, '-', '_' or '.',\n"
        "                     beginning with a letter or digit\n"
        "  --session S        a label for this session, as ID (empty if not given)\n"
        "  --trials N         end the session after N trials\n"
        "  --practice K       mark the first K trials as practice (K below N)\n"
        "  --start random     start each trial from a random offset, below and above\n"
        "                     the right circle in turn, in shuffled pairs\n"
        "  --seed S           the random starts' seed, 0 to 4294967295 (default: the clock)\n"
        "  --design F.csv     one condition a row: a condition name and the figure's\n"
        "                     parameters (see ptalvik(1)); each condition is shown R\n"
        "                     times in blocks shuffled from the seed, from random starts\n"
        "  --repeat R         each condition's trials (default 1); K practice trials\n"
        "                     of the first condition come first\n"
        "  --viewing-distance-cm D  the participant's distance from the screen, recorded\n"
        "  --screen-width-mm W      the screen's width, where the size it reports is wrong\n"
        "  --language L       the texts' language, ja or en (default: the desktop's)\n"
        "  -h, --help         show this text\n"
        "  --version          show the program's version\n");
}

namespace {

constexpr int kMostRepeats = 1000;
constexpr double kLongestViewingDistanceCm = 10000;
constexpr double kWidestScreenMm = 100000;

// Values printed back stay on one line whatever was typed.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return quoted + "'";
}

const std::set<std::string> kValued = {
    "record",         "participant", "session", "trials", "practice",
    "start",          "seed",        "design",  "repeat", "viewing-distance-cm",
    "screen-width-mm"};
const std::set<std::string> kFlags = {"help", "version"};

// The next argument is a value, not an option: levels and the like may
// begin with a minus sign.
bool IsValue(const std::string& argument) {
    return argument.rfind('-', 0) != 0 ||
           (argument.size() > 1 && argument[1] >= '0' && argument[1] <= '9');
}

// The options as given, by name without dashes; an error message otherwise.
std::variant<std::map<std::string, std::string>, UsageError>
ReadOptions(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h") {
            given["help"];
            continue;
        }
        if (argument.rfind("--", 0) != 0)
            return UsageError{text::Fill(argument.rfind('-', 0) == 0
                                             ? text::translate("ptalvik", "unknown option %1")
                                             : text::translate("ptalvik", "unexpected argument %1"),
                                         {Quoted(argument)})};
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(2, equals - 2);
        if (!kValued.count(name) && !kFlags.count(name) && !ChoiceOptionNames().count(name))
            return UsageError{text::Fill(text::translate("ptalvik", "unknown option %1"),
                                         {Quoted(argument.substr(0, equals))})};
        if (given.count(name))
            return UsageError{
                text::Fill(text::translate("ptalvik", "--%1 given more than once"), {name})};
        if (kFlags.count(name)) {
            if (equals != std::string::npos)
                return UsageError{
                    text::Fill(text::translate("ptalvik", "--%1 takes no value"), {name})};
            given[name];
        } else if (equals != std::string::npos) {
            given[name] = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && IsValue(arguments[i + 1])) {
            given[name] = arguments[++i];
        } else {
            return UsageError{text::Fill(text::translate("ptalvik", "--%1 needs a value"), {name})};
        }
    }
    return given;
}

// A whole number from `lowest` to `highest`, written in plain digits.
template <class T> std::optional<T> Count(const std::string& text, T lowest, T highest) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<UsageError> CheckLabel(const std::string& option, const std::string& value) {
    if (IsLabel(value))
        return std::nullopt;
    return UsageError{
        text::Fill(text::translate("ptalvik", "--%1 must be 1 to 64 letters, digits, '-', '_' "
                                              "or '.', beginning with a letter or digit, "
                                              "not %2"),
                   {option, Quoted(value)})};
}

UsageError NotACount(const std::string& option, const std::string& value) {
    return UsageError{
        text::Fill(text::translate("ptalvik", "--%1 must be a whole number of 1 or more, not %2"),
                   {option, Quoted(value)})};
}

std::optional<UsageError> CheckPairings(const std::map<std::string, std::string>& given) {
    const bool recording = given.count("record");
    if (given.count("participant") && !recording)
        return UsageError{text::translate("ptalvik", "--participant needs --record FILE.csv")};
    if (recording && !given.count("participant"))
        return UsageError{text::translate("ptalvik", "--record needs --participant ID")};
    for (const char* name : {"session", "trials", "practice", "start", "design",
                             "viewing-distance-cm", "screen-width-mm"}) {
        if (given.count(name) && !recording)
            return UsageError{
                text::Fill(text::translate("ptalvik", "--%1 needs --record FILE.csv"), {name})};
    }
    const bool designed = given.count("design");
    for (const char* name : {"trials", "start"}) {
        if (given.count(name) && designed)
            return UsageError{text::Fill(
                text::translate("ptalvik", "--%1 cannot go with --design, which sets the trials "
                                           "and their starts"),
                {name})};
    }
    // Forced choice has been checked on its own by now.
    const bool forcedChoice = given.count("procedure") && given.at("procedure") != "adjustment";
    if (given.count("repeat") && !designed && !forcedChoice)
        return UsageError{text::translate("ptalvik", "--repeat needs --design DESIGN.csv")};
    if (given.count("seed") && !given.count("start") && !designed && !forcedChoice)
        return UsageError{
            text::translate("ptalvik", "--seed needs --start random or --design DESIGN.csv")};
    if (designed && given.at("design").empty())
        return UsageError{text::translate("ptalvik", "--design needs a file name")};
    if (recording && given.at("record").empty())
        return UsageError{text::translate("ptalvik", "--record needs a file name")};
    return std::nullopt;
}

// The protocol: counts, starts and seed.
std::variant<SessionOptions, UsageError>
ReadProtocol(const std::map<std::string, std::string>& given, SessionOptions options) {
    const int most = std::numeric_limits<int>::max();
    if (given.count("trials")) {
        const auto trials = Count(given.at("trials"), 1, most);
        if (!trials)
            return NotACount("trials", given.at("trials"));
        options.Trials = *trials;
    }
    if (given.count("practice")) {
        const auto practice = Count(given.at("practice"), 1, most);
        if (!practice)
            return NotACount("practice", given.at("practice"));
        if (given.count("design") && *practice > kMostRepeats)
            return UsageError{text::Fill(
                text::translate("ptalvik", "--practice beside --design must be at most %1, not %2"),
                {std::to_string(kMostRepeats), given.at("practice")})};
        if (options.Trials != 0 && *practice >= options.Trials)
            return UsageError{
                text::Fill(text::translate("ptalvik", "--practice %1 must be below --trials %2"),
                           {given.at("practice"), given.at("trials")})};
        options.Practice = *practice;
    }
    if (given.count("start")) {
        if (given.at("start") != "random")
            return UsageError{
                text::Fill(text::translate("ptalvik", "--start must be 'random', not %1"),
                           {Quoted(given.at("start"))})};
        options.RandomStarts = true;
    }
    if (given.count("seed")) {
        options.Seed = Count<std::uint32_t>(given.at("seed"), 0, 4294967295u);
        if (!options.Seed)
            return UsageError{text::Fill(
                text::translate("ptalvik",
                                "--seed must be a whole number from 0 to 4294967295, not %1"),
                {Quoted(given.at("seed"))})};
    }
    if (given.count("design")) {
        options.DesignPath = given.at("design");
        options.RandomStarts = true;
    }
    if (given.count("repeat")) {
        const auto repeat = Count(given.at("repeat"), 1, kMostRepeats);
        if (!repeat)
            return UsageError{text::Fill(
                text::translate("ptalvik", "--repeat must be a whole number from 1 to %1, not %2"),
                {std::to_string(kMostRepeats), Quoted(given.at("repeat"))})};
        options.Repeat = *repeat;
    }
    return options;
}

// A length in plain decimals ("57", "57.5") from 1 to `most`.
std::optional<double> Length(const std::string& text, double most) {
    const std::optional<stimulus::Factor> factor = stimulus::ReadFactor(text);
    if (!factor)
        return std::nullopt;
    const double value = std::ldexp(static_cast<double>(factor->Mantissa), factor->Exponent);
    if (value < 1 || value > most)
        return std::nullopt;
    return value;
}

// Where the participant sits and how large the screen is.
std::optional<UsageError> ReadViewing(const std::map<std::string, std::string>& given,
                                      SessionOptions& options) {
    if (given.count("viewing-distance-cm")) {
        const std::string& value = given.at("viewing-distance-cm");
        if (!Length(value, kLongestViewingDistanceCm))
            return UsageError{text::Fill(
                text::translate("ptalvik", "--viewing-distance-cm must be a number of centimetres "
                                           "from 1 to %1 in plain decimals, not %2"),
                {std::to_string(int(kLongestViewingDistanceCm)), Quoted(value)})};
        options.ViewingDistanceCm = value;
    }
    if (given.count("screen-width-mm")) {
        const std::string& value = given.at("screen-width-mm");
        const std::optional<double> width = Length(value, kWidestScreenMm);
        if (!width)
            return UsageError{text::Fill(
                text::translate("ptalvik", "--screen-width-mm must be a number of millimetres "
                                           "from 1 to %1 in plain decimals, not %2"),
                {std::to_string(int(kWidestScreenMm)), Quoted(value)})};
        options.ScreenWidthMm = *width;
    }
    return std::nullopt;
}

} // namespace

Command ParseArguments(const std::vector<std::string>& arguments) {
    const auto read = ReadOptions(arguments);
    if (const auto* error = std::get_if<UsageError>(&read))
        return *error;
    const auto& given = std::get<std::map<std::string, std::string>>(read);
    // Like any program's --help, it answers whatever else the line asks for.
    if (given.count("help"))
        return HelpRequest{};
    if (given.count("version"))
        return VersionRequest{};
    SessionOptions options;
    if (const auto error = ReadChoiceOptions(given, options.Choice))
        return UsageError{*error};
    if (const auto error = CheckPairings(given))
        return *error;
    if (!given.count("record"))
        return options;
    options.RecordPath = given.at("record");
    options.Participant = given.at("participant");
    if (const auto error = CheckLabel("participant", options.Participant))
        return *error;
    if (given.count("session")) {
        options.Session = given.at("session");
        if (const auto error = CheckLabel("session", options.Session))
            return *error;
    }
    auto protocol = ReadProtocol(given, options);
    if (const auto* error = std::get_if<UsageError>(&protocol))
        return *error;
    if (const auto error = ReadViewing(given, std::get<SessionOptions>(protocol)))
        return *error;
    return std::get<SessionOptions>(protocol);
}

} // namespace session
