#pragma once
// The class's plot: one column per participant and session, each trial's
// matched left diameter as a dot (practice trials hollow), the mean with its
// 95 % interval, and the right circle's diameter as a line across the column.
#include "Grouping.h"
#include "Summary.h"

#include <QByteArray>

namespace report {

enum class PlotFormat { Png, Svg, Pdf };

// Whether this build draws the plot: not where Qt came without Charts and
// SVG (the Windows build's own Qt).
bool PlotDrawn();

// The plot as the contents of a PNG, SVG or PDF file. Draws with Qt Charts, so a
// QApplication must exist (the offscreen platform will do). `summary` is
// `groups` summarized.
QByteArray PlotClass(const std::vector<Group>& groups, const ClassSummary& summary,
                     PlotFormat format);

} // namespace report
