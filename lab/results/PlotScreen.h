#pragma once
// The class's plot alone on a whole screen, for a projector; Escape leaves.
#include <QChartView>

namespace results {

class PlotScreen : public QChartView {
    Q_OBJECT

  public:
    PlotScreen();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace results
