#include "ChoiceOptions.h"

#include "translations/Translate.h"

#include <charconv>

namespace session {

namespace {

constexpr int kMostTrials = 100000;
constexpr int kLongestMs = 600000;

std::optional<int> WholeNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || error != std::errc() || stop != end ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    return quoted + "'";
}

std::string Needs(const std::string& option, const std::string& what) {
    return text::Fill(text::translate("ptalvik", "--%1 needs %2"), {option, what});
}

std::optional<std::string> ReadCount(const std::map<std::string, std::string>& given,
                                     const std::string& name, int lowest, int highest, int& into) {
    if (!given.count(name))
        return std::nullopt;
    const std::optional<int> value = WholeNumber(given.at(name), lowest, highest);
    if (!value)
        return text::Fill(
            text::translate("ptalvik", "--%1 must be a whole number from %2 to %3, not %4"),
            {name, std::to_string(lowest), std::to_string(highest), Quoted(given.at(name))});
    into = *value;
    return std::nullopt;
}

std::optional<std::string> ReadKind(const std::string& text, ProcedureKind& kind) {
    const std::map<std::string, ProcedureKind> kinds = {{"adjustment", ProcedureKind::Adjustment},
                                                        {"constant", ProcedureKind::Constant},
                                                        {"staircase", ProcedureKind::Staircase},
                                                        {"psi", ProcedureKind::Psi}};
    const auto found = kinds.find(text);
    if (found == kinds.end())
        return text::Fill(text::translate("ptalvik", "--procedure must be adjustment, constant, "
                                                     "staircase or psi, not %1"),
                          {Quoted(text)});
    kind = found->second;
    return std::nullopt;
}

// Which options each procedure takes beside the timing ones.
const std::map<ProcedureKind, std::set<std::string>>& OwnOptions() {
    static const std::map<ProcedureKind, std::set<std::string>> own = {
        {ProcedureKind::Adjustment, {}},
        {ProcedureKind::Constant, {"levels", "repeat"}},
        {ProcedureKind::Staircase, {"levels", "steps", "reversals", "max-trials"}},
        {ProcedureKind::Psi, {"levels", "trials"}}};
    return own;
}

std::optional<std::string> CheckPairings(const std::map<std::string, std::string>& given,
                                         ProcedureKind kind) {
    const bool forcedChoice = kind != ProcedureKind::Adjustment;
    const std::string procedure = given.count("procedure") ? given.at("procedure") : "adjustment";
    for (const std::string& name : ChoiceOptionNames()) {
        if (name == "procedure" || !given.count(name))
            continue;
        const bool timing = name == "blank-ms" || name == "break-every" || name == "exposure-ms";
        if (timing && !forcedChoice)
            return Needs(name, "--procedure constant, staircase or psi");
        // A design's conditions may name other procedures, whose options these are.
        if (!timing && forcedChoice && !given.count("design") && !OwnOptions().at(kind).count(name))
            return text::Fill(text::translate("ptalvik", "--%1 does not go with --procedure %2"),
                              {name, procedure});
        if (!timing && !forcedChoice)
            return Needs(name, "--procedure constant, staircase or psi");
    }
    if (!forcedChoice)
        return std::nullopt;
    if (given.count("start"))
        return text::Fill(text::translate("ptalvik", "--%1 does not go with --procedure %2"),
                          {"start", procedure});
    if (given.count("practice") && given.count("design"))
        return text::translate("ptalvik", "--practice does not go with a forced-choice design");
    if (!given.count("record") && !given.count("session-dialog"))
        return Needs("procedure", "--record FILE.csv");
    if (!given.count("levels"))
        return Needs("procedure " + procedure, "--levels");
    if (kind == ProcedureKind::Staircase && !given.count("steps") && !given.count("design"))
        return Needs("procedure staircase", "--steps");
    if (kind == ProcedureKind::Psi && !given.count("trials") && !given.count("design"))
        return Needs("procedure psi", "--trials");
    return std::nullopt;
}

std::optional<std::string> ReadLevels(const std::string& text, ChoiceOptions& options,
                                      bool designed) {
    auto levels = ParseLevels(text);
    if (const auto* error = std::get_if<std::string>(&levels))
        return text::Fill(text::translate("ptalvik", "--levels %1: %2"), {Quoted(text), *error});
    options.Levels = std::get<std::vector<Amount>>(levels);
    if (options.Kind == ProcedureKind::Staircase && !designed &&
        (options.Levels.size() != 2 || options.Levels[0].Value >= options.Levels[1].Value))
        return text::Fill(text::translate("ptalvik",
                                          "--levels of a staircase must be its two starts, the "
                                          "lower first (e.g. -20%,20%), not %1"),
                          {Quoted(text)});
    if (options.Kind == ProcedureKind::Psi && options.Levels.size() < 2)
        return text::Fill(text::translate("ptalvik", "--levels of psi must give at least two "
                                                     "levels, not %1"),
                          {Quoted(text)});
    return std::nullopt;
}

// "UP/DOWN", each a list of sizes, or one list for both ways.
std::optional<std::string> ReadSteps(const std::string& text, ChoiceOptions& options) {
    const std::size_t slash = text.find('/');
    const std::string up = text.substr(0, slash);
    const std::string down = slash == std::string::npos ? up : text.substr(slash + 1);
    for (const auto& [part, into] : {std::pair{up, &options.UpSteps}, {down, &options.DownSteps}}) {
        auto sizes = ParseSizes(part);
        if (const auto* error = std::get_if<std::string>(&sizes))
            return text::Fill(text::translate("ptalvik", "--steps %1: %2"), {Quoted(text), *error});
        *into = std::get<std::vector<Amount>>(sizes);
    }
    if (options.UpSteps.front().Percent != options.DownSteps.front().Percent)
        return text::Fill(text::translate("ptalvik", "--steps %1: the values mix pixels and "
                                                     "percentages: give all in one"),
                          {Quoted(text)});
    return std::nullopt;
}

} // namespace

const std::set<std::string>& ChoiceOptionNames() {
    static const std::set<std::string> names = {"procedure",   "levels",     "steps",
                                                "reversals",   "max-trials", "blank-ms",
                                                "break-every", "exposure-ms"};
    return names;
}

std::optional<std::string> ReadChoiceOptions(const std::map<std::string, std::string>& given,
                                             ChoiceOptions& options) {
    if (given.count("procedure")) {
        if (auto error = ReadKind(given.at("procedure"), options.Kind))
            return error;
    }
    if (auto error = CheckPairings(given, options.Kind))
        return error;
    if (options.Kind == ProcedureKind::Adjustment)
        return std::nullopt;
    if (auto error = ReadLevels(given.at("levels"), options, given.count("design")))
        return error;
    if (given.count("steps")) {
        if (auto error = ReadSteps(given.at("steps"), options))
            return error;
    }
    const struct {
        const char* Name;
        int Lowest, Highest;
        int& Into;
    } counts[] = {{"repeat", 1, 1000, options.Repeat},
                  {"reversals", 1, 1000, options.Reversals},
                  {"max-trials", 1, kMostTrials, options.MaxTrials},
                  {"trials", 1, kMostTrials, options.Trials},
                  {"blank-ms", 0, kLongestMs, options.BlankMs},
                  {"break-every", 1, kMostTrials, options.BreakEvery},
                  {"exposure-ms", 1, kLongestMs, options.ExposureMs}};
    for (const auto& count : counts) {
        if (auto error = ReadCount(given, count.Name, count.Lowest, count.Highest, count.Into))
            return error;
    }
    if (options.Kind == ProcedureKind::Constant &&
        options.Levels.size() * static_cast<std::size_t>(options.Repeat) > kMostTrials)
        return text::Fill(text::translate("ptalvik", "--levels times --repeat is more than %1 "
                                                     "trials"),
                          {std::to_string(kMostTrials)});
    return std::nullopt;
}

} // namespace session

namespace session {

std::optional<ProcedureKind> KindNamed(const std::string& name) {
    if (name == "constant")
        return ProcedureKind::Constant;
    if (name == "staircase")
        return ProcedureKind::Staircase;
    if (name == "psi")
        return ProcedureKind::Psi;
    return std::nullopt;
}

std::optional<std::string> CheckDesignProcedures(const ChoiceOptions& options,
                                                 const std::vector<Condition>& design) {
    for (const Condition& condition : design) {
        if (options.Kind == ProcedureKind::Adjustment) {
            if (!condition.Procedure.empty())
                return text::Fill(text::translate("ptalvik", "the design gives condition %1 the "
                                                             "procedure %2: give --procedure"),
                                  {condition.Name, condition.Procedure});
            continue;
        }
        const ProcedureKind kind = KindNamed(condition.Procedure).value_or(options.Kind);
        if (kind == ProcedureKind::Staircase && options.UpSteps.empty())
            return text::Fill(text::translate("ptalvik", "condition %1 is a staircase: give "
                                                         "--steps"),
                              {condition.Name});
        if (kind == ProcedureKind::Psi && options.Trials == 0)
            return text::Fill(text::translate("ptalvik", "condition %1 is psi: give --trials"),
                              {condition.Name});
        if (kind != ProcedureKind::Constant && options.Levels.size() < 2)
            return text::Fill(text::translate("ptalvik", "condition %1 needs at least two "
                                                         "levels: its lowest and highest"),
                              {condition.Name});
    }
    return std::nullopt;
}

} // namespace session
