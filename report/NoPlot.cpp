// ptalvik-report built with a Qt that has no Charts: the figures and files
// without the plot, whose option is refused.
#include "ChoicePlot.h"
#include "ClassPlot.h"

#include <stdexcept>

namespace report {

bool PlotDrawn() {
    return false;
}

std::vector<PlotFormat> PlotFormats() {
    return {};
}

QByteArray PlotClass(const std::vector<Group>&, const ClassSummary&, PlotFormat) {
    throw std::logic_error(
        "ptalvik-report: no plot in this build; --plot should have been refused");
}

QByteArray PlotWithChoices(const std::vector<Group>&, const ClassSummary*, const ChoiceSummary&,
                           PlotFormat) {
    throw std::logic_error(
        "ptalvik-report: no plot in this build; --plot should have been refused");
}

} // namespace report
