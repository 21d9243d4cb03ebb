#pragma once
// One answer of a forced-choice record, as the report uses it.
#include <optional>
#include <string>
#include <vector>

namespace report {

struct ChoiceTrial {
    std::string Participant;
    std::string Session;
    std::string Condition; // empty in a record of a session without a design
    std::string Procedure; // constant, staircase or psi
    std::string Staircase; // above or below in a staircase; empty otherwise
    bool Practice = false;
    long long TestOffset = 0; // the adjustable central radius minus the reference one, px
    long long AdjustableDiameter = 0;
    long long ReferenceDiameter = 0;
    bool AdjustableLarger = false; // the answer: the adjustable circle looked larger
    bool Reversal = false;
    std::optional<double> PsiPse; // the psi posterior's after this answer
    std::vector<std::string> Cells;
    std::string Where; // "FILE:LINE", for messages
};

} // namespace report
