#include "PlotScreen.h"

#include <QKeyEvent>

namespace results {

PlotScreen::PlotScreen() {
    setWindowTitle(tr("PTalvik Results: plot"));
    setAccessibleName(tr("Plot"));
    setRenderHint(QPainter::Antialiasing);
    setAttribute(Qt::WA_DeleteOnClose);
}

void PlotScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QChartView::keyPressEvent(event);
}

} // namespace results
