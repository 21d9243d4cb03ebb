/*
 * Turns the command line into a Command: a usage error, a request for help or the version, the
 * fixed answers for the dialog, or the options of a session. ReadOptions first reduces the
 * arguments to a map from option name to text, and everything after it looks only at that map, so
 * the order of options on the line does not matter. ParseArguments then checks which options may
 * stand together before it reads most of their values, and the first error found ends the work.
 */
#include "SessionOptions.h"

#include "OptionChecks.h"
#include "translations/Translate.h"

#include <map>
#include <set>

namespace session {

namespace {

// Begins with an empty line and ends with a line end, because Usage joins it directly to the text
// before it.
std::string ForcedChoiceUsage() {
    return text::translate(
        "ptalvik", "\n"
                   "Forced choice, in place of N and M: at a size the procedure chooses, press\n"
                   "the Left arrow key where the left central circle looks larger, the Right\n"
                   "arrow key where the right one does (or click the buttons for them); each\n"
                   "answer is a row of FILE.csv at once, and the next trial follows the blank.\n"
                   "       ptalvik --record FILE.csv --participant ID --procedure constant\n"
                   "               --levels L [--repeat R] [--seed S] [--blank-ms T] [...]\n"
                   "       ptalvik ... --procedure staircase --levels BELOW,ABOVE --steps S\n"
                   "               [--reversals N] [--max-trials N]\n"
                   "       ptalvik ... --procedure psi --levels LOWEST,HIGHEST --trials N\n"
                   "\n"
                   "  --procedure P      adjustment (the default), constant, staircase or psi\n"
                   "  --levels L         test offsets (the adjustable central radius minus the\n"
                   "                     reference's) as A:B:STEP or a list A,B,C, in pixels of\n"
                   "                     radius or in percent of the reference diameter\n"
                   "                     (-20%:20%:5%), rounded to whole pixels on this screen;\n"
                   "                     a staircase's two starts; psi's range\n"
                   "  --repeat R         constant: each level R times, in blocks shuffled from\n"
                   "                     the seed (default 1)\n"
                   "  --steps S          staircase: step sizes as L is written, the next taken at\n"
                   "                     each reversal (4,2,1); up and down apart as UP/DOWN\n"
                   "                     (4,2/2,1)\n"
                   "  --reversals N      staircase: each of its two staircases stops at N\n"
                   "                     reversals (default 8)\n"
                   "  --max-trials N     staircase: the session stops at N trials (default 100)\n"
                   "  --trials N         psi: the session's trials\n"
                   "  --blank-ms T       the white ground between trials, in ms (default 500)\n"
                   "  --break-every K    a pause after every K trials, which GO ends\n"
                   "  --exposure-ms T    the figures give way to the white ground after T ms\n");
}

} // namespace

// Joined from separately translated parts. Each part after the first opens with an empty line,
// which keeps the paragraphs apart; a new part should do the same.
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
               "  --seed S           the random starts' seed, 0 to 4294967295 (default: the "
               "clock)\n"
               "  --design F.csv     one condition a row: a condition name and the figure's\n"
               "                     parameters (see ptalvik(1)); each condition is shown R\n"
               "                     times in blocks shuffled from the seed, from random starts\n"
               "  --repeat R         each condition's trials (default 1); K practice trials\n"
               "                     of the first condition come first\n"
               "  --viewing-distance-cm D  the participant's distance from the screen, recorded\n"
               "  --screen-width-mm W      the screen's width, where the size it reports is wrong\n"
               "  --language L       the texts' language, ja or en (default: the desktop's)\n"
               "  -h, --help         show this text\n"
               "  --version          show the program's version\n") +
           text::translate("ptalvik",
                           "\n"
                           "Labels (ID, S) take the letters and digits of any script, Japanese\n"
                           "names among them; never a first character that a spreadsheet takes\n"
                           "for a formula, nor a path separator or a control character.\n") +
           text::translate(
               "ptalvik",
               "\n"
               "       ptalvik --session-dialog [OPTION...]\n"
               "\n"
               "sets the session up in a dialog: who takes part, the session, the\n"
               "results folder (--record may name it), the trials and the design.\n"
               "Each option given beside it fills its field and fixes it. The record is\n"
               "named from the answers, PARTICIPANT_SESSION_DATE_TIME.csv, and a\n"
               "participant's later run of the same session goes on in that file.\n") +
           ForcedChoiceUsage();
}

namespace {

// Options that take a value. The forced-choice names are not listed here: ReadOptions accepts them
// through ChoiceOptionNames and treats them as taking a value too, as it does every known name
// outside kFlags.
const std::set<std::string> kValued = {
    "record",         "participant", "session", "trials", "practice",
    "start",          "seed",        "design",  "repeat", "viewing-distance-cm",
    "screen-width-mm"};
// Options without a value. They are stored with an empty text, so only their presence in the map
// says anything.
const std::set<std::string> kFlags = {"help", "version", "session-dialog"};

// The next argument is a value, not an option: levels and the like may
// begin with a minus sign.
bool IsValue(const std::string& argument) {
    // A minus sign counts as part of a value only when a digit follows: -20%:20%:5% is a value,
    // while --seed, -h and a lone - are not. An empty argument is a value as well, which lets an
    // empty file name reach CheckPairings and get its own message.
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
            // Indexing the map is enough to create the entry. Since nothing is tested first, -h
            // may be repeated.
            given["help"];
            continue;
        }
        // rfind with position 0 can match only at the start, so this asks whether the argument
        // begins with two dashes. A single dash, as in -x, is reported as an unknown option and a
        // bare word as an unexpected argument.
        if (argument.rfind("--", 0) != 0)
            return UsageError{text::Fill(argument.rfind('-', 0) == 0
                                             ? text::translate("ptalvik", "unknown option %1")
                                             : text::translate("ptalvik", "unexpected argument %1"),
                                         {Quoted(argument)})};
        const std::size_t equals = argument.find('=');
        // For --seed=7 the sign is at 6, so 4 characters from position 2 give "seed". Without a
        // sign, `equals` is npos, and npos - 2 is still longer than any argument, so the whole
        // rest is the name.
        const std::string name = argument.substr(2, equals - 2);
        if (!kValued.count(name) && !kFlags.count(name) && !ChoiceOptionNames().count(name))
            return UsageError{text::Fill(text::translate("ptalvik", "unknown option %1"),
                                         {Quoted(argument.substr(0, equals))})};
        // A repeated option is refused rather than letting the last one win, so a session cannot
        // quietly run with another value than the one first written.
        if (given.count(name))
            return UsageError{
                text::Fill(text::translate("ptalvik", "--%1 given more than once"), {name})};
        if (kFlags.count(name)) {
            if (equals != std::string::npos)
                return UsageError{
                    text::Fill(text::translate("ptalvik", "--%1 takes no value"), {name})};
            given[name];
        } else if (equals != std::string::npos) {
            // Everything after the first equals sign is the value, even if it is empty or holds
            // another sign: --session=a=b gives "a=b". This form does not pass through IsValue, so
            // it also carries values that begin with a dash and a letter.
            given[name] = argument.substr(equals + 1);
        } else if (i + 1 < arguments.size() && IsValue(arguments[i + 1])) {
            // Stepping `i` on here uses up the value; otherwise the next turn would read it as an
            // argument of its own.
            given[name] = arguments[++i];
        } else {
            return UsageError{text::Fill(text::translate("ptalvik", "--%1 needs a value"), {name})};
        }
    }
    return given;
}

// Only tests the label. What ReadLabel makes of it is dropped, and the caller keeps the text as it
// was given.
std::optional<UsageError> CheckLabel(const std::string& option, const std::string& value) {
    const auto label = ReadLabel(value);
    if (!label.Value)
        return UsageError{OnCommandLine(option, label)};
    return std::nullopt;
}

// Options that need --record beside them, when it is not there.
std::optional<UsageError> CheckRecording(const std::map<std::string, std::string>& given) {
    // --record and --participant need each other, so the two tests below leave either both or
    // neither for the rest of the function.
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
    // Forced choice has been checked on its own by now.
    const bool forcedChoice = given.count("procedure") && given.at("procedure") != "adjustment";
    // A count of repeats means something only where there are conditions or levels to repeat.
    // Naming --procedure adjustment is the same as leaving the procedure out, so it does not
    // satisfy this test or the next.
    if (given.count("repeat") && !given.count("design") && !forcedChoice)
        return UsageError{text::translate("ptalvik", "--repeat needs --design DESIGN.csv")};
    // Without random starts, a design or forced choice there is nothing to draw: --record r.csv
    // --participant p1 --seed 7 is refused instead of taking a seed without effect.
    if (given.count("seed") && !given.count("start") && !given.count("design") && !forcedChoice)
        return UsageError{
            text::translate("ptalvik", "--seed needs --start random or --design DESIGN.csv")};
    return std::nullopt;
}

// Options that cannot go together, and file names left empty.
std::optional<UsageError> CheckPairings(const std::map<std::string, std::string>& given) {
    const bool designed = given.count("design");
    // A forced choice's trials are psi's, whose conditions a design may hold.
    const bool forcedChoice = given.count("procedure") && given.at("procedure") != "adjustment";
    // --start is refused beside every design, even though ReadProtocol turns random starts on for
    // one by itself. --trials is let through only for a forced choice.
    for (const std::string name : {"trials", "start"}) {
        if (given.count(name) && designed && !(forcedChoice && name == "trials"))
            return UsageError{text::Fill(
                text::translate("ptalvik", "--%1 cannot go with --design, which sets the trials "
                                           "and their starts"),
                {name})};
    }
    // An empty name arrives here from --design= or from an empty argument, since ReadOptions takes
    // both as values.
    if (designed && given.at("design").empty())
        return UsageError{text::translate("ptalvik", "--design needs a file name")};
    if (given.count("record") && given.at("record").empty())
        return UsageError{text::translate("ptalvik", "--record needs a file name")};
    return std::nullopt;
}

// The value of --`name` read by `read`, into `into`; or the message.
template <class T, class Read>
std::optional<UsageError> ReadInto(const std::map<std::string, std::string>& given,
                                   const std::string& name, Read read, T& into) {
    // An option that was not given leaves `into` untouched, so the defaults of SessionOptions
    // stand and callers need not test for presence first.
    if (!given.count(name))
        return std::nullopt;
    auto value = read(given.at(name));
    // What `read` returns holds either a value or the cause of the failure, so the whole result
    // goes to OnCommandLine to make the message.
    if (!value.Value)
        return UsageError{OnCommandLine(name, value)};
    into = std::move(*value.Value);
    return std::nullopt;
}

// The protocol: counts, starts and seed.
std::optional<UsageError> ReadProtocol(const std::map<std::string, std::string>& given,
                                       SessionOptions& options) {
    // The trials must be read before the practice trials, because the `practice` reader below
    // passes options.Trials on as it is at that moment.
    if (auto error = ReadInto(given, "trials", ReadCount, options.Trials))
        return error;
    const bool designed = given.count("design");
    const auto practice = [&](const std::string& value) {
        return ReadPractice(value, options.Trials, designed);
    };
    if (auto error = ReadInto(given, "practice", practice, options.Practice))
        return error;
    if (given.count("start")) {
        if (given.at("start") != "random")
            return UsageError{
                text::Fill(text::translate("ptalvik", "--start must be 'random', not %1"),
                           {Quoted(given.at("start"))})};
        options.RandomStarts = true;
    }
    // Read into a local first, so that options.Seed stays empty when no seed was given.
    // RecordedSession takes an empty one as the sign to use the clock.
    std::uint32_t seed = 0;
    if (auto error = ReadInto(given, "seed", ReadSeed, seed))
        return error;
    if (given.count("seed"))
        options.Seed = seed;
    // Turning random starts on is what guarantees a seed later: RecordedSession fills in a missing
    // one only when RandomStarts is set, and then reads it unasked to shuffle the design's
    // conditions.
    if (designed) {
        options.DesignPath = given.at("design");
        options.RandomStarts = true;
    }
    return ReadInto(given, "repeat", ReadRepeat, options.Repeat);
}

// Where the participant sits and how large the screen is.
std::optional<UsageError> ReadViewing(const std::map<std::string, std::string>& given,
                                      SessionOptions& options) {
    // Giving the distance changes the file as well as the row: RecordHeader asks for a different
    // header when it is not empty, so such a session cannot go on in a file begun without it.
    if (auto error =
            ReadInto(given, "viewing-distance-cm", ReadViewingDistance, options.ViewingDistanceCm))
        return error;
    return ReadInto(given, "screen-width-mm", ReadScreenWidth, options.ScreenWidthMm);
}

} // namespace

// Help and version are answered as soon as the arguments can be read at all, ahead of every check
// on how they fit together; an unknown or repeated option is still an error before that. Help wins
// when both are asked for.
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
    const bool dialog = given.count("session-dialog");
    SessionOptions options;
    // Comes before CheckRecording, which relies on the forced-choice options having been checked
    // already.
    if (const auto error = ReadChoiceOptions(given, options.Choice))
        return UsageError{*error};
    // The dialog asks for what is missing, so options that would need --record or --participant
    // beside them may stand alone there. The pairings below hold for it all the same.
    if (!dialog) {
        if (const auto error = CheckRecording(given))
            return *error;
    }
    if (const auto error = CheckPairings(given))
        return *error;
    // A plain run that records nothing. CheckRecording has already refused the participant,
    // session, trials, design and viewing options without a record, so none of them is dropped
    // silently here.
    if (!given.count("record") && !dialog)
        return options;
    // Tested again because the dialog gets this far without a record name.
    if (given.count("record"))
        options.RecordPath = given.at("record");
    if (given.count("participant")) {
        options.Participant = given.at("participant");
        if (const auto error = CheckLabel("participant", options.Participant))
            return *error;
    }
    if (given.count("session")) {
        options.Session = given.at("session");
        if (const auto error = CheckLabel("session", options.Session))
            return *error;
    }
    if (auto error = ReadProtocol(given, options))
        return *error;
    if (auto error = ReadViewing(given, options))
        return *error;
    if (dialog) {
        // The dialog receives the options as text, by name, and not the values read above; reading
        // them has served to report a bad one before the dialog opens. Its own flag is removed,
        // since it fills no field.
        auto fixed = given;
        fixed.erase("session-dialog");
        return DialogRequest{std::move(fixed)};
    }
    return options;
}

} // namespace session
