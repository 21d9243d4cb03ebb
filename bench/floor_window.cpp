// The floor for a key press: a bare Qt Widgets window, the size of the
// screen, that repaints one pixel per key press and does nothing else. What
// a press costs it is what the toolkit costs for a press that changes the
// screen; bench/key_press_cost.cpp times it beside PTalvik.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class FloorWindow : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent*) override {
        ++presses_;
        update(Pixel());
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Sweeps along the top row, black on the first pass, white on the
        // next, so every press changes a pixel.
        painter.fillRect(Pixel(), (presses_ / width()) % 2 ? Qt::white : Qt::black);
    }

  private:
    QRect Pixel() const { return QRect(presses_ % width(), 0, 1, 1); }
    int presses_ = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FloorWindow window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return QApplication::exec();
}
