#pragma once
// The forced-choice procedures' options: which procedure, its levels and
// steps, when it stops, and the timing of its trials. Read beside the rest
// of the command line and checked before any file is opened.
#include "Amounts.h"
#include "Design.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace session {

enum class ProcedureKind { Adjustment, Constant, Staircase, Psi };

struct ChoiceOptions {
    ProcedureKind Kind = ProcedureKind::Adjustment; // adjustment: none of the rest is set
    std::vector<Amount> Levels; // constant and psi: the levels; staircase: its two starts
    int Repeat = 1;             // constant: each level's trials
    std::vector<Amount> UpSteps;
    std::vector<Amount> DownSteps;
    int Reversals = 8;   // staircase: each staircase's
    int MaxTrials = 100; // staircase: the session's at most
    int Trials = 0;      // psi
    int BlankMs = 500;   // the white ground between trials
    int BreakEvery = 0;  // 0: no pause
    int ExposureMs = 0;  // 0: the figures stay until the answer
};

// The names of the options read here, without their dashes.
const std::set<std::string>& ChoiceOptionNames();

// The lowest and highest value of a count read here: "repeat", "reversals",
// "max-trials", "trials" (psi's), "blank-ms", "break-every", "exposure-ms".
std::pair<int, int> CountLimits(const std::string& name);

// Reads the options of `given` (by name, as given) into `options`; a message
// of one line when one is wrong or does not go with the others.
std::optional<std::string> ReadChoiceOptions(const std::map<std::string, std::string>& given,
                                             ChoiceOptions& options);

// The procedure a design's cell names; none for an empty cell.
std::optional<ProcedureKind> KindNamed(const std::string& name);

// The first condition of a design whose procedure lacks what it needs
// (steps for a staircase, trials for psi, two levels beside the constant
// stimuli), or that names a procedure in an adjustment session.
struct DesignProblem {
    enum Kind { NamesAProcedure, NeedsSteps, NeedsTrials, NeedsTwoLevels } What;
    std::string Condition;
    std::string Procedure; // the one it names
};
std::optional<DesignProblem> FindDesignProblem(const ChoiceOptions& options,
                                               const std::vector<Condition>& design);

// The same as the command line says it.
std::optional<std::string> CheckDesignProcedures(const ChoiceOptions& options,
                                                 const std::vector<Condition>& design);

} // namespace session
