#include "Application.h"

#include "startup/XpmImage.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    if (!QApplication::instance()) {
        // Every size drawn or reported is in the screen's own pixels, so the
        // toolkit must not scale (and blur) the window.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
        toolkit_ = std::make_unique<QApplication>(argc_, argv_);
    }
    // Read as the XPM text it is (startup/XpmImage.h), not by file type.
    QFile icon(QStringLiteral(":/MAINICON"));
    if (icon.open(QIODevice::ReadOnly)) {
        const QImage image = ReadXpmImage(icon.readAll());
        if (!image.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
    }
}

void TApplication::Run() {
    if (forms_.empty())
        return;
    forms_.front()->Show();
    QApplication::exec();
}
