/*
 * Builds one chart from the groups of trials: group i gets the column centred on x = i, holding
 * its trials as dots, its mean with an interval, and a line at its right diameter. All series are
 * filled first, the value axis is fitted to what they hold, and then axes and series are handed to
 * the chart, which owns them from there on. Groups and the summary's groups must run in parallel,
 * and each group's condition must be among the pooled ones, since positions in those lists are
 * used as indices.
 */
#include "ClassChart.h"

#include "translations/Translate.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <iterator>
#include <limits>

namespace report {

namespace {

// A label of the plot, marked for lupdate, in the language chosen.
QString ChartText(const char* source) {
    return QString::fromStdString(text::translate("ptalvik-report", source));
}

// Trials spread over the left of their column in trial order; the mean and
// its interval stand to the right.
constexpr double kTrialsFrom = -0.3;
constexpr double kTrialsTo = 0.1;
// These are offsets from the column's centre, in columns 1 wide: the mean stands 0.15 to the right
// of the last dot and 0.25 short of the border with the next column.
constexpr double kMeanAt = 0.25;

// An empty series with no parent; it has no owner until BuildClassChart adds it to the chart. The
// pen draws the outline and the brush fills it, so Qt::NoBrush leaves a hollow dot.
QScatterSeries* Dots(const QString& name, QScatterSeries::MarkerShape shape, const QColor& pen,
                     const QBrush& brush, qreal size) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setPen(QPen(pen, 2));
    series->setBrush(brush);
    return series;
}

// A straight segment; only the first of a kind is named in the legend.
QLineSeries* Segment(QPointF from, QPointF to, const QColor& colour, const QString& name) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2));
    series->append(from);
    series->append(to);
    return series;
}

// The mean over all the group's trials, practice ones included. The group must hold at least one
// trial, as the sum is divided by their number.
double RightDiameter(const Group& group) {
    double sum = 0;
    for (const Trial* trial : group.Trials)
        sum += static_cast<double>(trial->RightDiameter);
    return sum / static_cast<double>(group.Trials.size());
}

QString PairLabel(const Group& group) {
    const QString participant = QString::fromStdString(group.Participant);
    return group.Session.empty()
               ? participant
               : participant + QStringLiteral(" / ") + QString::fromStdString(group.Session);
}

void AddTrialDots(const Group& group, int column, QScatterSeries* trials,
                  QScatterSeries* practice) {
    const std::size_t count = group.Trials.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The index runs over practice and other trials together, so trial order is kept across
        // the two series. Three trials in column 2 stand at 1.7, 1.9 and 2.1; a single one takes
        // the middle, 1.9, which also avoids dividing by 0.
        const double along =
            count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.5;
        const QPointF dot(column + kTrialsFrom + along * (kTrialsTo - kTrialsFrom),
                          static_cast<double>(group.Trials[i]->LeftDiameter));
        (group.Trials[i]->Practice ? practice : trials)->append(dot);
    }
}

// The series on their way to the chart, which these pointers do not own. Trials and Practice have
// one entry per condition, in the order Conditions gives.
struct Columns {
    std::vector<QScatterSeries*> Trials;   // per condition, or one
    std::vector<QScatterSeries*> Practice; // likewise, hollow
    QScatterSeries* Means;
    std::vector<QLineSeries*> Lines; // reference lines and intervals
};

// The conditions the trial series stand for: one unnamed where there are none.
std::vector<std::string> Conditions(const ClassSummary& summary) {
    std::vector<std::string> conditions;
    for (const PooledSummary& pooled : summary.Pooled)
        conditions.push_back(pooled.Condition);
    return conditions;
}

// Appends one series to Trials and one to Practice for each condition, even if no dot will fall in
// it, so that a condition's position finds both. A series left without a name gets no legend entry
// later.
void AddTrialSeries(Columns& columns, const std::vector<std::string>& conditions) {
    for (std::size_t j = 0; j < conditions.size(); ++j) {
        const QColor colour = ConditionColour(j);
        const bool named = !conditions[j].empty();
        columns.Trials.push_back(
            Dots(named ? QString::fromStdString(conditions[j])
                       : ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "trial")),
                 QScatterSeries::MarkerShapeCircle, colour, QBrush(colour), 9));
        // Practice trials take the first condition: one legend entry will do.
        columns.Practice.push_back(Dots(
            j == 0 ? ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "practice trial")) : QString(),
            QScatterSeries::MarkerShapeCircle, colour, Qt::NoBrush, 9));
    }
}

} // namespace

QColor ConditionColour(std::size_t index) {
    // Matplotlib's ten without its red, then hues spread around the circle.
    static const QColor kColours[] = {kTrialColour,
                                      QColor(0xff, 0x7f, 0x0e),
                                      QColor(0x2c, 0xa0, 0x2c),
                                      QColor(0x94, 0x67, 0xbd),
                                      QColor(0x8c, 0x56, 0x4b),
                                      QColor(0xe3, 0x77, 0xc2),
                                      QColor(0x7f, 0x7f, 0x7f),
                                      QColor(0xbc, 0xbd, 0x22),
                                      QColor(0x17, 0xbe, 0xcf)};
    constexpr std::size_t kCount = std::size(kColours);
    if (index < kCount)
        return kColours[index];
    // Index 9 gets hue 30, index 10 gets 167 and index 11 gets 304; index 12 wraps round to 141.
    // Hues stay within 30 to 329, clear of pure red at 0, and 300 indices pass before one repeats,
    // as 137 and 300 share no factor.
    return QColor::fromHsv(static_cast<int>((index - kCount) * 137 % 300 + 30), 200, 200);
}

namespace {

Columns BuildColumns(const std::vector<Group>& groups, const ClassSummary& summary) {
    const std::vector<std::string> conditions = Conditions(summary);
    Columns columns{
        {},
        {},
        Dots(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "mean and its 95% interval")),
             QScatterSeries::MarkerShapeRotatedRectangle, kMeanColour, QBrush(kMeanColour), 12),
        {}};
    AddTrialSeries(columns, conditions);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const double x = static_cast<double>(i);
        // The condition's position picks the series for its dots. A condition not found would give
        // the size of the list, one past the last series.
        const std::size_t j = static_cast<std::size_t>(
            std::find(conditions.begin(), conditions.end(), groups[i].Condition) -
            conditions.begin());
        AddTrialDots(groups[i], static_cast<int>(i), columns.Trials[j], columns.Practice[j]);
        const double right = RightDiameter(groups[i]);
        // The line fills the whole width of its column, so neighbouring groups with the same right
        // diameter show one unbroken line.
        columns.Lines.push_back(Segment(
            {x - 0.5, right}, {x + 0.5, right}, kReferenceColour,
            i == 0 ? ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "right circle's diameter"))
                   : QString()));
        const std::optional<SampleFigures>& left = summary.Groups[i].LeftDiameter;
        if (left)
            columns.Means->append(x + kMeanAt, left->Mean);
        // A group can have a mean without an interval; then only the mean's mark is drawn. The
        // segment has no name because the legend entry of the means speaks for both.
        if (left && left->Ci95)
            columns.Lines.push_back(Segment({x + kMeanAt, left->Ci95->Low},
                                            {x + kMeanAt, left->Ci95->High}, kMeanColour, {}));
    }
    return columns;
}

// One label per participant and session, over its columns.
QCategoryAxis* ParticipantAxis(const std::vector<Group>& groups) {
    // A label is added at the last of a run of columns with the same participant and session, so
    // those groups must be adjacent. With three columns, the first two of one participant, the
    // labels end at 1.5 and 2.5.
    auto* axis = new QCategoryAxis;
    axis->setTitleText(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "participant")));
    axis->setRange(-0.5, static_cast<double>(groups.size()) - 0.5);
    // The first category begins at the left edge of column 0, in step with the range above.
    axis->setStartValue(-0.5);
    int labels = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const bool last = i + 1 == groups.size() ||
                          groups[i + 1].Participant != groups[i].Participant ||
                          groups[i + 1].Session != groups[i].Session;
        if (last) {
            axis->append(PairLabel(groups[i]), static_cast<double>(i) + 0.5);
            ++labels;
        }
    }
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    // From 13 labels on, the text is turned a quarter circle, so that each label takes up its
    // height along the axis rather than its length.
    if (labels > 12)
        axis->setLabelsAngle(-90);
    return axis;
}

// Every dot, mean, interval and reference line in view.
QValueAxis* DiameterAxis(const Columns& columns) {
    // Starting from the infinities, the first point sets both ends. Means is not scanned, so a
    // mean's being in view rests on its lying between the dots or within its interval.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    std::vector<const QXYSeries*> dots(columns.Trials.begin(), columns.Trials.end());
    dots.insert(dots.end(), columns.Practice.begin(), columns.Practice.end());
    for (const QXYSeries* series : dots)
        for (const QPointF& point : series->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    for (const QLineSeries* line : columns.Lines)
        for (const QPointF& point : line->points()) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    // Values from 200 to 300 get 8 on either side; where all are equal, the 1 keeps the range from
    // shrinking to nothing.
    const double pad = std::max(1.0, (high - low) * 0.08);
    auto* axis = new QValueAxis;
    axis->setTitleText(
        ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "matched left diameter (px)")));
    // An interval of few trials can reach below 0, where no diameter lies.
    axis->setRange(std::max(0.0, low - pad), high + pad);
    // This widens the range set just before to round tick values, so it has to come after
    // setRange.
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

} // namespace

QChart* BuildClassChart(const std::vector<Group>& groups, const ClassSummary& summary) {
    auto* chart = new QChart;
    chart->setTitle(
        summary.Shape.Designed
            ? ChartText(QT_TRANSLATE_NOOP("ptalvik-report",
                                          "Matched left diameter per participant and condition"))
            : ChartText(
                  QT_TRANSLATE_NOOP("ptalvik-report", "Matched left diameter per participant")));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The columns must be filled before DiameterAxis reads their points.
    Columns columns = BuildColumns(groups, summary);
    QCategoryAxis* x = ParticipantAxis(groups);
    QValueAxis* y = DiameterAxis(columns);
    // Both axes join the chart before the loop below, because a series can be attached only to an
    // axis of its own chart.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Lines first, so that the dots are drawn over them.
    std::vector<QXYSeries*> series(columns.Lines.begin(), columns.Lines.end());
    // Later series are drawn over earlier ones: practice dots lie under the other trials, and the
    // means come on top.
    series.insert(series.end(), columns.Practice.begin(), columns.Practice.end());
    series.insert(series.end(), columns.Trials.begin(), columns.Trials.end());
    series.push_back(columns.Means);
    for (QXYSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(x);
        one->attachAxis(y);
        // The legend has markers for a series only once it has been added. Those of nameless
        // series are hidden, which leaves one entry for the reference lines however many groups
        // there are.
        for (QLegendMarker* marker : chart->legend()->markers(one))
            marker->setVisible(!one->name().isEmpty());
    }
    // The chart has no parent, so the caller takes it over.
    return chart;
}

} // namespace report
