// Qt's own path to the screen: what the presenter was given is in the
// window once WaitShown returns, with no pass of the event loop between, as
// a timed exposure's clock assumes.
#include "forms/BackingStorePresenter.h"

#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

class PresentedWidget : public QWidget {
  public:
    BackingStorePresenter Presenter{*this};
    QImage Image{64, 48, QImage::Format_RGB32};

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Presenter.Paint(painter, Image, event->region());
    }
};

QRgb ShownAt(const QWidget& widget, QPoint point) {
    return widget.screen()->grabWindow(widget.winId()).toImage().pixel(point);
}

} // namespace

class PresenterTest : public QObject {
    Q_OBJECT
  private slots:
    void waitShownDeliversTheRepaintStillPosted() {
        PresentedWidget widget;
        widget.Image.fill(Qt::white);
        widget.resize(widget.Image.size());
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTRY_COMPARE(ShownAt(widget, {10, 10}), qRgb(255, 255, 255));

        const QRect changed(8, 8, 16, 16);
        QPainter(&widget.Image).fillRect(changed, Qt::black);
        widget.Presenter.Show(widget.Image, changed);
        widget.Presenter.WaitShown();
        QCOMPARE(ShownAt(widget, {10, 10}), qRgb(0, 0, 0));
        QCOMPARE(ShownAt(widget, {40, 40}), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(PresenterTest)
#include "presenter_test.moc"
