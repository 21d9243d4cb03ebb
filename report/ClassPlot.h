#pragma once
// The class's plot: one column per participant and session, each trial's
// matched left diameter as a dot (practice trials hollow), the mean with its
// 95 % interval, and the right circle's diameter as a line across the column.
#include "Grouping.h"
#include "Summary.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace report {

enum class PlotFormat { Png, Pdf, Svg };

// Whether this build draws the plot: not where Qt came without Charts.
bool PlotDrawn();

// The formats this build writes, in the order to offer them: none without
// Qt Charts, SVG only with Qt SVG.
std::vector<PlotFormat> PlotFormats();

// The file name's suffix of `format`, without the dot: "png", "pdf", "svg".
const char* PlotSuffix(PlotFormat format);

// The format a file name asks for by its suffix, in any case, whether this
// build writes it or not.
std::optional<PlotFormat> PlotFormatOfName(const QString& path);

// The plot as the contents of a file of `format`, one of PlotFormats().
// Draws with Qt Charts, so a QApplication must exist (the offscreen platform
// will do). `summary` is `groups` summarized.
QByteArray PlotClass(const std::vector<Group>& groups, const ClassSummary& summary,
                     PlotFormat format);

// The size of PlotClass's plot of `groups` groups.
QSize ClassPlotSize(std::size_t groups);

} // namespace report
