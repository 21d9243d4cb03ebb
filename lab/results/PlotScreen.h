#pragma once
// The class's plot alone on a whole screen, for a projector; Escape leaves.
#include "PlotView.h"

namespace results {

class PlotScreen : public PlotView {
    Q_OBJECT

  public:
    PlotScreen();

  protected:
    // Escape, from the views within too, which leave it to their parent.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace results
