/*
 * Turns one forced-choice group into a Qt chart, either of its fitted curve or of its
 * trial-by-trial track. Both builders collect unowned series in a vector, work out ranges that
 * enclose the data, and hand everything to AddAll, which gives series and axes to the chart.
 * Series names steer the legend: an empty name hides the entry, so that helper lines and extra
 * dots don't crowd it. The caller receives a bare QChart pointer with no parent set here.
 */
#include "ChoiceChart.h"

#include "ClassChart.h"
#include "translations/Translate.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// QT_TRANSLATE_NOOP at the call sites only marks the literal for extraction and yields it
// unchanged; the lookup happens here, so both must use the same context.
QString ChartText(const char* source) {
    return QString::fromStdString(text::translate("ptalvik-report", source));
}

const QColor kFitColour(Qt::black);
// Shared by the fitted PSE and the psi estimate, so that the PSE has one colour in both charts.
const QColor kPseColour(0xd6, 0x27, 0x28);

// For example "P01 / 2 / near (staircase)"; an empty session or condition drops out together with
// its separator.
QString GroupTitle(const ChoiceGroupSummary& group) {
    QString title = QString::fromStdString(group.Participant);
    if (!group.Session.empty())
        title += QStringLiteral(" / ") + QString::fromStdString(group.Session);
    if (!group.Condition.empty())
        title += QStringLiteral(" / ") + QString::fromStdString(group.Condition);
    return title + QStringLiteral(" (") + QString::fromStdString(group.Procedure) +
           QStringLiteral(")");
}

// The series has no parent until AddAll gives it to a chart; one that never gets there must be
// deleted by the caller.
QLineSeries* Line(const QColor& colour, const QString& name, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2, style));
    return series;
}

QScatterSeries* Dots(const QColor& colour, qreal size, bool filled, const QString& name) {
    auto* series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(size);
    series->setPen(QPen(colour, 1.5));
    series->setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    return series;
}

// Ticks on round values from 0, about five across the range.
QValueAxis* Axis(const QString& title, double low, double high, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(low, high);
    axis->setLabelFormat(QString::fromLatin1(format));
    const double rough = (high - low) / 5;
    // The step is the first of 1, 2, 2.5, 5 or 10 times the decade that reaches a fifth of the
    // range. For -4 to 16, rough is 4, the decade 1 and the step 5. `high` must lie above `low`,
    // since the logarithm needs a positive span.
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = decade;
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (decade * factor >= rough) {
            step = decade * factor;
            break;
        }
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks count from 0 rather than from the padded lower end, which is seldom a round value.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    return axis;
}

// The order matters: attachAxis needs axis and series to be in the chart already, and the legend
// has markers for a series only once it is added.
void AddAll(QChart* chart, const std::vector<QXYSeries*>& series, QValueAxis* x, QValueAxis* y) {
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QXYSeries* one : series) {
        chart->addSeries(one);
        one->attachAxis(x);
        one->attachAxis(y);
        for (QLegendMarker* marker : chart->legend()->markers(one))
            marker->setVisible(!one->name().isEmpty());
    }
}

// The levels' range with a little room, and the PSE's interval in view.
std::pair<double, double> LevelRange(const ChoiceGroupSummary& group) {
    // Needs at least one level, in ascending order, since only the first and last are read.
    double low = group.Counts.front().Level, high = group.Counts.back().Level;
    if (group.Intervals) {
        low = std::min(low, group.Intervals->Pse.Low);
        high = std::max(high, group.Intervals->Pse.High);
    }
    // At least 1 px each side, so that a single level still gives an axis with some width. Levels
    // from -10 to 10 give a pad of 1.2.
    const double pad = std::max(1.0, (high - low) * 0.06);
    return {low - pad, high + pad};
}

// The dots' diameters: the area of a level's dot in proportion to its trials.
qreal DotSize(int trials, int most) {
    // The square root makes up for area growing with the diameter's square; the constant keeps a
    // level of few trials visible. The fullest level gets 25, one with a quarter of its trials 14.
    return 22.0 * std::sqrt(static_cast<double>(trials) / std::max(1, most)) + 3.0;
}

} // namespace

bool HasTrack(const ChoiceGroupSummary& group) {
    return group.Procedure.find("staircase") != std::string::npos ||
           group.Procedure.find("psi") != std::string::npos;
}

QChart* BuildFitChart(const ChoiceGroupSummary& group, const ChoiceSummary& summary) {
    auto* chart = new QChart;
    chart->setTitle(GroupTitle(group));
    chart->legend()->setAlignment(Qt::AlignBottom);
    std::vector<QXYSeries*> series;
    // LevelRange can't take an empty group, so a bare pair of axes is returned before it is
    // called.
    if (group.Counts.empty()) {
        AddAll(chart, series, Axis({}, -1, 1, "%.0f"), Axis({}, 0, 1, "%.1f"));
        return chart;
    }
    const auto [low, high] = LevelRange(group);
    int most = 0;
    for (const LevelCounts& level : group.Counts)
        most = std::max(most, level.Trials);
    if (const Fit* fit = std::get_if<Fit>(&group.Fitted)) {
        QLineSeries* curve =
            Line(kFitColour, ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "fit")));
        // 201 points, both ends included, drawn with the function the fit used, so that the line
        // is the fitted one.
        for (int i = 0; i <= 200; ++i) {
            const double x = low + (high - low) * i / 200.0;
            curve->append(
                x, ChancesAt(summary.Options.Fit.Function, fit->Lapse, fit->Pse, fit->Sigma, x)
                       .Larger);
        }
        series.push_back(curve);
        QLineSeries* pse =
            Line(kPseColour, ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "PSE, 95% CI")));
        pse->append(fit->Pse, 0);
        pse->append(fit->Pse, 0.5);
        series.push_back(pse);
        if (group.Intervals) {
            // Unnamed, because the legend entry of the PSE line already speaks for the interval.
            QLineSeries* across = Line(kPseColour, {});
            across->append(group.Intervals->Pse.Low, 0.5);
            across->append(group.Intervals->Pse.High, 0.5);
            series.push_back(across);
        }
    }
    // One series a level: Qt Charts gives a series one marker size.
    for (std::size_t i = 0; i < group.Counts.size(); ++i) {
        const LevelCounts& level = group.Counts[i];
        // Only the first level's series carries a name; otherwise the legend would repeat the
        // entry for each level.
        QScatterSeries* dot =
            Dots(kTrialColour, DotSize(level.Trials, most), true,
                 i == 0 ? ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "answers (area: trials)"))
                        : QString());
        dot->setOpacity(0.75);
        dot->append(level.Level, static_cast<double>(level.Larger) / level.Trials);
        series.push_back(dot);
    }
    AddAll(chart, series,
           Axis(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "test offset (px of radius)")), low,
                high, "%.0f"),
           Axis(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "P(adjustable larger)")), -0.05, 1.05,
                "%.2f"));
    return chart;
}

QChart* BuildTrackChart(const ChoiceGroupSummary& group) {
    auto* chart = new QChart;
    chart->setTitle(GroupTitle(group));
    chart->legend()->setAlignment(Qt::AlignBottom);
    std::vector<std::string> names;
    // Names keep the order of first appearance, which fixes each staircase's colour.
    for (const TrackPoint& point : group.Track)
        if (std::find(names.begin(), names.end(), point.Staircase) == names.end())
            names.push_back(point.Staircase);
    std::vector<QXYSeries*> series;
    QScatterSeries* reversals =
        Dots(Qt::black, 11, false, ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "reversal")));
    QLineSeries* psi =
        Line(kPseColour, ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "psi estimate of the PSE")),
             Qt::DashLine);
    // Starting from 0 keeps a zero offset in view even when the whole track lies to one side of
    // it.
    double low = 0, high = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QString name = names[k].empty()
                                 ? ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "level shown"))
                                 : QString::fromStdString(names[k]);
        QLineSeries* track = Line(ConditionColour(k), name);
        QScatterSeries* dots = Dots(ConditionColour(k), 6, true, {});
        for (std::size_t i = 0; i < group.Track.size(); ++i) {
            const TrackPoint& point = group.Track[i];
            if (point.Staircase != names[k])
                continue;
            // x is the place in the whole track, not within the staircase: for trials A, B, A the
            // line of A has points at 1 and 3, that of B at 2.
            const QPointF at(static_cast<double>(i + 1), static_cast<double>(point.Offset));
            track->append(at);
            dots->append(at);
            if (point.Reversal)
                reversals->append(at);
            low = std::min(low, at.y());
            high = std::max(high, at.y());
        }
        series.push_back(track);
        series.push_back(dots);
    }
    for (std::size_t i = 0; i < group.Track.size(); ++i)
        if (const auto& pse = group.Track[i].PsiPse) {
            psi->append(static_cast<double>(i + 1), *pse);
            low = std::min(low, *pse);
            high = std::max(high, *pse);
        }
    // Both series were created before it was known whether they would get points. An empty one is
    // deleted, as no chart will own it, and so leaves no legend entry.
    if (!psi->points().isEmpty())
        series.push_back(psi);
    else
        delete psi;
    if (!reversals->points().isEmpty())
        series.push_back(reversals);
    else
        delete reversals;
    const double pad = std::max(1.0, (high - low) * 0.08);
    AddAll(chart, series,
           Axis(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "trial")), 0.5,
                static_cast<double>(group.Track.size()) + 0.5, "%.0f"),
           Axis(ChartText(QT_TRANSLATE_NOOP("ptalvik-report", "test offset (px)")), low - pad,
                high + pad, "%.0f"));
    return chart;
}

} // namespace report
