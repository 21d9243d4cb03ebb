/*
 * Stacks the report's charts in one graphics scene and has SceneFile turn it into the plot's
 * bytes: the adjustment's chart at the top, then one 320 px row per group, so the height grows
 * with the number of groups.
 */
#include "ChoicePlot.h"

#include "ChoiceChart.h"
#include "ClassChart.h"
#include "PlotScene.h"

#include <algorithm>

namespace report {

namespace {

constexpr int kPanelWidth = 500;
constexpr int kPanelHeight = 320;

void Place(QGraphicsScene& scene, QChart* chart, QRectF where) {
    scene.addItem(chart); // the scene owns it now
    chart->setGeometry(where);
    chart->setBackgroundRoundness(0);
}

} // namespace

QByteArray PlotWithChoices(const std::vector<Group>& groups, const ClassSummary* adjustment,
                           const ChoiceSummary& choice, PlotFormat format) {
    const bool tracks = std::any_of(choice.Groups.begin(), choice.Groups.end(), HasTrack);
    const QSize top = adjustment ? ClassPlotSize(groups.size()) : QSize(0, 0);
    const int width = std::max(top.width(), kPanelWidth * (tracks ? 2 : 1));
    // With no adjustment `top` is 0 by 0 and `groups` goes unread; three groups, one of them with
    // a track, then give 1000 by 960, the right half blank in the rows without a track.
    const QSize size(width, top.height() + kPanelHeight * static_cast<int>(choice.Groups.size()));
    QGraphicsScene scene;
    if (adjustment)
        Place(scene, BuildClassChart(groups, *adjustment), QRectF(QPointF(0, 0), top));
    for (std::size_t i = 0; i < choice.Groups.size(); ++i) {
        const ChoiceGroupSummary& group = choice.Groups[i];
        const double y = top.height() + kPanelHeight * static_cast<double>(i);
        Place(scene, BuildFitChart(group, choice), QRectF(0, y, kPanelWidth, kPanelHeight));
        if (HasTrack(group))
            Place(scene, BuildTrackChart(group), QRectF(kPanelWidth, y, kPanelWidth, kPanelHeight));
    }
    return SceneFile(scene, size, format);
}

} // namespace report
