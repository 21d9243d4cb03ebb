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

// The trials' colour in condition `index` (ConditionOrder): the first is
// kTrialColour, none is the reference line's red.
QColor ConditionColour(std::size_t index);

// A new chart, for the caller to own: one column per group, x from -0.5 to
// the group count - 0.5, column i centred on x = i; with conditions, the
// columns of one participant and session side by side under one label, and
// each condition's trials in its colour.
QChart* BuildClassChart(const std::vector<Group>& groups, const ClassSummary& summary);

} // namespace report
