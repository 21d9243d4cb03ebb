#pragma once
// The canvas's own X window: a native child that fills its form under the
// controls, with a hole in its shape where each control is. Qt neither
// paints nor flushes it, so a resize or GO never copies the canvas through
// Qt's backing store, which holds what shows through the holes alone: the
// controls and the canvas's pixels under them.
#include <QWidget>

#include <functional>

class CanvasWindow final : public QWidget {
  public:
    // Puts `region` of the canvas into this window.
    using PutRegion = std::function<void(const QRegion&)>;
    CanvasWindow(QWidget& form, PutRegion put);

    // The form's area that shows through the holes: its visible controls.
    QRegion Controls() const;

  protected:
    // No painter: only the presenter draws here.
    QPaintEngine* paintEngine() const override { return nullptr; }
    void paintEvent(QPaintEvent* event) override;
    // Follows the form's size and its controls' places.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Reshape();

    PutRegion put_;
};
