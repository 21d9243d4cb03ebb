#pragma once
// The class's plot as ptalvik-report draws it: the adjustment's chart, in a
// chart view that fits it to the space it has; with forced-choice answers,
// the report's picture of every fit beside it, to scroll through.
#include "ClassResults.h"

#include <QStackedWidget>

class QChartView;
class QLabel;
class QScrollArea;

namespace results {

class PlotView : public QStackedWidget {
    Q_OBJECT

  public:
    explicit PlotView(QWidget* parent = nullptr);
    ~PlotView() override;

    // Draws `results` (none: nothing read yet).
    void Draw(const ResultsPointer& results);

    // What is drawn: the chart's series, or the picture's pixels.
    const QChartView& Chart() const { return *chart_; }
    const QLabel& Picture() const { return *picture_; }
    bool ShowsPicture() const { return currentIndex() == 1; }

  private:
    QChartView* chart_;
    QScrollArea* scroll_;
    QLabel* picture_;
};

} // namespace results
