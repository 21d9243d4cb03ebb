/*
 * Shows a class on one of two stacked pages: a chart on page 0, or the report's picture on page 1.
 * Draw picks the picture when there are forced-choice results, and the chart otherwise, also when
 * there are no results at all. It empties the page it leaves and moves the keyboard focus to the
 * one it shows. ShowsPicture relies on the order in which the pages are added.
 */
#include "PlotView.h"

#include "report/ChoicePlot.h"
#include "report/ClassChart.h"

#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QScrollArea>

namespace results {

namespace {

// A chart view gives up its chart when given another, and its first one is
// its own.
void Replace(QChartView& view, QChart* chart) {
    // Fetched first, as chart() gives the new one after the swap; without the delete each Draw
    // would leak a chart.
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

QChart* EmptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    return chart;
}

} // namespace

PlotView::PlotView(QWidget* parent)
    : QStackedWidget(parent), chart_(new QChartView), scroll_(new QScrollArea),
      picture_(new QLabel) {
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setFocusPolicy(Qt::StrongFocus);
    chart_->setAcceptDrops(false); // files dropped go to the window
    scroll_->setWidget(picture_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setBackgroundRole(QPalette::Base);
    for (QWidget* view : std::initializer_list<QWidget*>{chart_, scroll_}) {
        view->setAccessibleName(tr("Plot"));
        view->setAccessibleDescription(tr("Each trial's matched left diameter per participant, "
                                          "with the mean and its 95% interval"));
    }
    addWidget(chart_);
    addWidget(scroll_);
    setFocusProxy(chart_);
    // Puts up the "No trials yet" chart until results come.
    Draw(nullptr);
}

PlotView::~PlotView() = default;

void PlotView::Draw(const ResultsPointer& results) {
    if (results && results->Choice) {
        const report::ClassFigures& figures = *results->Figures;
        QPixmap picture;
        picture.loadFromData(report::PlotOfClass(figures.Groups,
                                                 results->Adjusted ? &figures.Summary : nullptr,
                                                 results->Choice, report::PlotFormat::Png));
        picture_->setPixmap(picture);
        // The scroll area does not size its widget by default, so the label takes the picture's
        // full size.
        picture_->resize(picture.size());
        Replace(*chart_, EmptyChart(QString()));
        setFocusProxy(scroll_);
        setCurrentIndex(1);
        return;
    }
    picture_->clear();
    Replace(*chart_,
            results && !results->Figures->Groups.empty()
                ? report::BuildClassChart(results->Figures->Groups, results->Figures->Summary)
                : EmptyChart(tr("No trials yet")));
    setFocusProxy(chart_);
    setCurrentIndex(0);
}

} // namespace results
