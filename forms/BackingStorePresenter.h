#pragma once
// Qt's own path to the screen, as Qt's scribble example paints: a
// change asks for a repaint of its region, and the paint event copies that
// region from the image into the window's backing store.
#include "Presenter.h"

class QWidget;

class BackingStorePresenter final : public Presenter {
  public:
    explicit BackingStorePresenter(QWidget& window) : window_(window) {}

    QImage NewPixels(QSize) override { return {}; }
    void Show(const QImage& image, const QRegion& region) override;
    // Delivers the repaint Show asked for; Qt paints the controls in it too.
    void ShowNow() override;
    // The repaint delivered, then whatever the platform can tell of the
    // window system having drawn it (platform/Platform.h).
    void WaitShown() override;
    void Paint(QPainter& painter, const QImage& image, const QRegion& region) override;

  private:
    QWidget& window_;
};
