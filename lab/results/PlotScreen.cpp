/*
 * A plot window that closes on Escape and leaves other keys to PlotView.
 */
#include "PlotScreen.h"

#include <QKeyEvent>

namespace results {

PlotScreen::PlotScreen() {
    setWindowTitle(tr("PTalvik Results: plot"));
    setAccessibleName(tr("Plot"));
    // Closing deletes the object, so create it with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

void PlotScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        PlotView::keyPressEvent(event);
}

} // namespace results
