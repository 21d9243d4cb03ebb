/*
 * Checks the command line's options for the experiment procedure and fills ChoiceOptions from
 * them, handing back a message for the first problem found and nothing on success.
 * ReadChoiceOptions settles the procedure first, then checks which options go together, and only
 * then reads the other values, since that reading counts on what the pairing check has ensured.
 * Some demands are waived when a design is given, because its conditions may name procedures of
 * their own. FindDesignProblem takes those up from the filled options and the design, and
 * CheckDesignProcedures puts its finding into words.
 */
#include "ChoiceOptions.h"

#include "OptionChecks.h"
#include "translations/Translate.h"

namespace session {

namespace {

constexpr int kMostTrials = 100000;
constexpr int kLongestMs = 600000;

// The option may carry its value: "procedure psi" and "--trials" give "--procedure psi needs
// --trials".
std::string Needs(const std::string& option, const std::string& what) {
    return text::Fill(text::translate("ptalvik", "--%1 needs %2"), {option, what});
}

// An absent option and a good value both return nothing, but only the good value is written to
// `into`, so absence keeps what the caller had there.
std::optional<std::string> ReadCount(const std::map<std::string, std::string>& given,
                                     const std::string& name, int lowest, int highest, int& into) {
    if (!given.count(name))
        return std::nullopt;
    const Checked<int> value = ReadWholeNumber(given.at(name), lowest, highest);
    if (!value.Value)
        return OnCommandLine(name, value);
    into = *value.Value;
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
    // A procedure added to ReadKind needs an entry here too: CheckPairings looks its kind up with
    // at(), which throws on a missing key.
    static const std::map<ProcedureKind, std::set<std::string>> own = {
        {ProcedureKind::Adjustment, {}},
        {ProcedureKind::Constant, {"levels", "repeat"}},
        {ProcedureKind::Staircase, {"levels", "steps", "reversals", "max-trials"}},
        {ProcedureKind::Psi, {"levels", "trials"}}};
    return own;
}

// Expects `kind` to agree with the procedure in `given`, whose text serves only the messages. The
// first problem ends the check, so a call reports one at most.
std::optional<std::string> CheckPairings(const std::map<std::string, std::string>& given,
                                         ProcedureKind kind) {
    const bool forcedChoice = kind != ProcedureKind::Adjustment;
    const std::string procedure = given.count("procedure") ? given.at("procedure") : "adjustment";
    // The names come in the set's alphabetical order, which decides the option reported when
    // several do not fit.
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
    // ReadChoiceOptions later takes "levels" with at(), which would throw if a missing one got
    // past this test.
    if (!given.count("levels"))
        return Needs("procedure " + procedure, "--levels");
    // With a design, the need for steps or trials depends on its conditions, so FindDesignProblem
    // asks for them instead.
    if (kind == ProcedureKind::Staircase && !given.count("steps") && !given.count("design"))
        return Needs("procedure staircase", "--steps");
    if (kind == ProcedureKind::Psi && !given.count("trials") && !given.count("design"))
        return Needs("procedure psi", "--trials");
    return std::nullopt;
}

std::optional<std::string> ReadLevels(const std::string& text, ChoiceOptions& options,
                                      bool designed) {
    // The session:: prefix reaches the function of the same name outside the unnamed namespace,
    // not this one. The levels in `options` are replaced only on success.
    Checked<std::vector<Amount>> levels = session::ReadLevels(text, options.Kind, designed);
    if (!levels.Value)
        return OnCommandLine("levels", levels);
    options.Levels = std::move(*levels.Value);
    return std::nullopt;
}

std::optional<std::string> ReadSteps(const std::string& text, ChoiceOptions& options) {
    Checked<Steps> steps = session::ReadSteps(text);
    if (!steps.Value)
        return OnCommandLine("steps", steps);
    options.UpSteps = std::move(steps.Value->Up);
    options.DownSteps = std::move(steps.Value->Down);
    return std::nullopt;
}

} // namespace

// Both ends are allowed values. exposure-ms starts at 1, so the 0 by which ChoiceTiming means
// "until the answer" cannot be typed, while blank-ms may be 0. Names without a case of their own,
// such as max-trials, get 1 to 100000.
std::pair<int, int> CountLimits(const std::string& name) {
    if (name == "repeat" || name == "reversals")
        return {1, 1000};
    if (name == "blank-ms")
        return {0, kLongestMs};
    if (name == "exposure-ms")
        return {1, kLongestMs};
    return {1, kMostTrials};
}

// "repeat" and "trials" are not in this set, so the loop in CheckPairings passes over them and
// does not refuse them with adjustment.
const std::set<std::string>& ChoiceOptionNames() {
    static const std::set<std::string> names = {"procedure",   "levels",     "steps",
                                                "reversals",   "max-trials", "blank-ms",
                                                "break-every", "exposure-ms"};
    return names;
}

// On an error `options` may be partly filled, for the kind and the levels are stored as they are
// read.
std::optional<std::string> ReadChoiceOptions(const std::map<std::string, std::string>& given,
                                             ChoiceOptions& options) {
    if (given.count("procedure")) {
        if (auto error = ReadKind(given.at("procedure"), options.Kind))
            return error;
    }
    if (auto error = CheckPairings(given, options.Kind))
        return error;
    // Adjustment leaves before the counts, so a --repeat or --trials given with it is not read by
    // this function.
    if (options.Kind == ProcedureKind::Adjustment)
        return std::nullopt;
    if (auto error = ReadLevels(given.at("levels"), options, given.count("design")))
        return error;
    if (given.count("steps")) {
        if (auto error = ReadSteps(given.at("steps"), options))
            return error;
    }
    const std::pair<const char*, int&> counts[] = {
        {"repeat", options.Repeat},         {"reversals", options.Reversals},
        {"max-trials", options.MaxTrials},  {"trials", options.Trials},
        {"blank-ms", options.BlankMs},      {"break-every", options.BreakEvery},
        {"exposure-ms", options.ExposureMs}};
    for (const auto& [name, into] : counts) {
        const auto [lowest, highest] = CountLimits(name);
        if (auto error = ReadCount(given, name, lowest, highest, into))
            return error;
    }
    // Must follow the counts, as it uses Repeat: 100 levels at 1000 each make exactly 100000 and
    // pass, 101 levels do not.
    if (options.Kind == ProcedureKind::Constant &&
        options.Levels.size() * static_cast<std::size_t>(options.Repeat) > kMostTrials)
        return text::Fill(text::translate("ptalvik", "--levels times --repeat is more than %1 "
                                                     "trials"),
                          {std::to_string(kMostTrials)});
    return std::nullopt;
}

} // namespace session

namespace session {

// Any other name, the empty one included, gives nothing, and FindDesignProblem then goes by the
// command line's kind.
std::optional<ProcedureKind> KindNamed(const std::string& name) {
    if (name == "constant")
        return ProcedureKind::Constant;
    if (name == "staircase")
        return ProcedureKind::Staircase;
    if (name == "psi")
        return ProcedureKind::Psi;
    return std::nullopt;
}

// Returns the first problem in the design's order; within one condition, missing steps or trials
// come before too few levels.
std::optional<DesignProblem> FindDesignProblem(const ChoiceOptions& options,
                                               const std::vector<Condition>& design) {
    for (const Condition& condition : design) {
        const auto problem = [&](DesignProblem::Kind what) {
            return DesignProblem{what, condition.Name, condition.Procedure};
        };
        if (options.Kind == ProcedureKind::Adjustment) {
            if (!condition.Procedure.empty())
                return problem(DesignProblem::NamesAProcedure);
            continue;
        }
        const ProcedureKind kind = KindNamed(condition.Procedure).value_or(options.Kind);
        if (kind == ProcedureKind::Staircase && options.UpSteps.empty())
            return problem(DesignProblem::NeedsSteps);
        // CountLimits starts trials at 1, so a 0 cannot have been typed and stands for an option
        // not given.
        if (kind == ProcedureKind::Psi && options.Trials == 0)
            return problem(DesignProblem::NeedsTrials);
        // Constant is exempt, so a single level passes there; the other procedures need a lowest
        // and a highest.
        if (kind != ProcedureKind::Constant && options.Levels.size() < 2)
            return problem(DesignProblem::NeedsTwoLevels);
    }
    return std::nullopt;
}

// Expects `options` as ReadChoiceOptions filled them. With --procedure constant, a condition
// naming psi and no --trials, the answer is the message for NeedsTrials.
std::optional<std::string> CheckDesignProcedures(const ChoiceOptions& options,
                                                 const std::vector<Condition>& design) {
    const auto problem = FindDesignProblem(options, design);
    if (!problem)
        return std::nullopt;
    switch (problem->What) {
    case DesignProblem::NamesAProcedure:
        return text::Fill(text::translate("ptalvik", "the design gives condition %1 the "
                                                     "procedure %2: give --procedure"),
                          {problem->Condition, problem->Procedure});
    case DesignProblem::NeedsSteps:
        return text::Fill(text::translate("ptalvik", "condition %1 is a staircase: give "
                                                     "--steps"),
                          {problem->Condition});
    case DesignProblem::NeedsTrials:
        return text::Fill(text::translate("ptalvik", "condition %1 is psi: give --trials"),
                          {problem->Condition});
    case DesignProblem::NeedsTwoLevels:
        break;
    }
    return text::Fill(text::translate("ptalvik", "condition %1 needs at least two "
                                                 "levels: its lowest and highest"),
                      {problem->Condition});
}

} // namespace session
