#pragma once
// The figures of a forced-choice summary as named, printed fields, for
// every output format (the adjustment's are in Fields.h).
#include "ChoiceSummary.h"
#include "Fields.h"

#include <vector>

namespace report {

inline constexpr int kFitPixelDecimals = 3; // the PSE, sigma and the JND
inline constexpr int kLapseDecimals = 4;
inline constexpr int kDevianceDecimals = 3;

// participant, session, the condition where there are conditions,
// procedure, trials, levels, the PSE (px of test offset, as a matched
// diameter, as the illusion) with its intervals, sigma and the JND with
// its interval, the lapse rate, the deviance and its p, the reversals and
// their mean, the psi posterior's last PSE, and why there is no fit.
std::vector<Field> ChoiceGroupFields(const ChoiceGroupSummary& group, const ChoiceSummary& summary);

// The condition where there are conditions, participants, the PSE's and the
// illusion's mean, SD and 95 % interval over participants, then t, df and p.
std::vector<Field> ChoicePooledFields(const ChoicePooled& pooled, RecordShape shape);

// participant, the condition, both methods' matched diameters and illusions,
// and the illusions' difference.
std::vector<Field> MethodPairFields(const MethodPair& pair, RecordShape shape);

// The condition, participants, the difference's mean, SD and interval,
// then t, df and p.
std::vector<Field> MethodTestFields(const MethodComparison& comparison, RecordShape shape);

} // namespace report
