#include "Application.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

TApplication* Application = nullptr;

namespace {

// The icon resource is XPM, which is C text: its quoted strings, in order,
// are the image. Read this way, nothing has to work out the file's type.
QImage ReadXpm(const QByteArray& text) {
    std::vector<QByteArray> strings;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == "/*") {
            const qsizetype end = text.indexOf("*/", i + 2);
            if (end < 0)
                break;
            i = end + 1;
        } else if (text[i] == '"') {
            const qsizetype end = text.indexOf('"', i + 1);
            if (end < 0)
                break;
            strings.push_back(text.mid(i + 1, end - i - 1));
            i = end;
        }
    }
    if (strings.empty())
        return {};
    std::vector<const char*> lines;
    for (const QByteArray& s : strings)
        lines.push_back(s.constData());
    return QImage(lines.data());
}

} // namespace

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
    // An icon from a file name would first load the whole MIME database and
    // every image format plugin to learn the file's type.
    QFile icon(QStringLiteral(":/MAINICON"));
    if (icon.open(QIODevice::ReadOnly)) {
        const QImage image = ReadXpm(icon.readAll());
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
