// The choice between the two plots, in every build: where the build draws
// none, both refuse.
#include "ChoicePlot.h"

namespace report {

QByteArray PlotOfClass(const std::vector<Group>& groups, const ClassSummary* adjustment,
                       const std::optional<ChoiceSummary>& choice, PlotFormat format) {
    if (choice)
        return PlotWithChoices(groups, adjustment, *choice, format);
    return PlotClass(groups, *adjustment, format);
}

} // namespace report
