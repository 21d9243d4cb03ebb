// The baseline for start-up: a bare Qt Widgets program that shows an empty
// window the size of PTalvik's and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(435, 300);
    window.show();
    return QApplication::exec();
}
