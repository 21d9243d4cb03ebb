#pragma once
// The chart behind the class's plot, built with Qt Charts.
#include "Grouping.h"
#include "Summary.h"

#include <QChart>
#include <QColor>

namespace report {

// Colours a reader (or a test) can tell apart.
inline const QColor kTrialColour(0x1f, 0x77, 0xb4);     // blue dots
inline const QColor kReferenceColour(0xd6, 0x27, 0x28); // the red right-diameter line
inline const QColor kMeanColour(Qt::black);

// A new chart, for the caller to own: one column per group, x from -0.5 to
// the group count - 0.5, column i centred on x = i.
QChart* BuildClassChart(const std::vector<Group>& groups, const ClassSummary& summary);

} // namespace report
