// GO done the obvious way with Qt Widgets, for bench/go_cost to time beside
// PTalvik: a window of PTalvik's first client size (435 x 300, as
// window/UTalvik.dfm gives it) that on Return takes the screen's geometry and
// paints white and the two figures, fourteen circles drawn with
// QPainter::drawEllipse, aliased, at the pen width and in the boxes PTalvik
// uses at radius offset 0 for the client size it then has. Nothing else: no
// text, no buttons.
#include "stimulus/Geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class PlainGo : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            return;
        go_ = true;
        setGeometry(screen()->geometry());
        update();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!go_)
            return;
        const stimulus::Layout layout = stimulus::ComputeLayout(width(), height());
        painter.setPen(QPen(Qt::black, layout.PenWidth));
        painter.setBrush(Qt::white);
        for (const stimulus::Figure& figure :
             {stimulus::RightFigure(layout), stimulus::LeftFigure(layout, 0)}) {
            for (const stimulus::Circle& c : figure) {
                // PTalvik's box runs from pixel edge X - R to edge X + R; Qt's
                // aliased outline of a rectangle also covers its right and
                // bottom edge pixels, so the rectangle is one pixel narrower.
                painter.drawEllipse(QRect(c.X - c.R, c.Y - c.R, 2 * c.R - 1, 2 * c.R - 1));
            }
        }
    }

  private:
    bool go_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    PlainGo window;
    window.resize(435, 300);
    window.show();
    // With no window manager nobody else gives the window the keyboard.
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
