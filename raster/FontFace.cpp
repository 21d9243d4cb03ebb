#include "FontFace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Japanese proportional Gothic faces, most like the original first.
const char* const kJapaneseGothics[] = {
    "IPAPGothic", "IPAexGothic",  "Noto Sans CJK JP", "Source Han Sans JP",
    "VL PGothic", "TakaoPGothic", "IPAGothic",
};

bool IsJapaneseGothicName(const QString& name) {
    return name == QStringLiteral("ＭＳ Ｐゴシック") || name == QStringLiteral("MS PGothic") ||
           name == QStringLiteral("ＭＳ ゴシック") || name == QStringLiteral("MS Gothic");
}

// An installed face is known from the list; asking whether a name is one
// also asks the system for its aliases, which costs more.
bool Installed(const QStringList& installed, const QString& family) {
    return installed.contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family);
}

QString InstalledJapaneseGothic() {
    const QStringList installed = QFontDatabase::families();
    for (const char* candidate : kJapaneseGothics)
        if (Installed(installed, QString::fromLatin1(candidate)))
            return QString::fromLatin1(candidate);
    return {};
}

// Faces shipped in fonts/ beside the program, for a system with no Japanese
// Gothic face of its own (Windows without its Japanese fonts): added once,
// at the first need.
bool AddShippedFaces() {
    static const bool added = [] {
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        bool any = false;
        for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            any = QFontDatabase::addApplicationFont(fonts.filePath(name)) >= 0 || any;
        return any;
    }();
    return added;
}

constexpr int kDefaultCharacterHeight = 12;
// Larger than any screen; heights beyond it (a window definition can ask for
// 2147483647) are drawn at it, which keeps the search below short.
constexpr int kLargestHeight = 4096;

} // namespace

QString ResolveFontFace(const QString& requested) {
    static QHash<QString, QString> resolved;
    if (auto it = resolved.constFind(requested); it != resolved.constEnd())
        return *it;

    QString face = requested;
    if (IsJapaneseGothicName(requested) && !Installed(QFontDatabase::families(), requested)) {
        QString substitute = InstalledJapaneseGothic();
        if (substitute.isEmpty() && AddShippedFaces())
            substitute = InstalledJapaneseGothic();
        if (!substitute.isEmpty())
            face = substitute;
    }
    resolved.insert(requested, face);
    return face;
}

QFont MakeFont(const QString& face, int height) {
    QFont font(ResolveFontFace(face));
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    font.setHintingPreference(QFont::PreferFullHinting);
    height = std::clamp(height, -kLargestHeight, kLargestHeight);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height == 0) {
        font.setPixelSize(kDefaultCharacterHeight);
    } else {
        // A cell height: find the largest pixel size whose ascent plus descent
        // does not exceed it, starting from the face's own proportion.
        font.setPixelSize(1000);
        const double cellPerPixel = QFontMetricsF(font).height() / 1000.0;
        int size = std::max(1, static_cast<int>(std::lround(height / cellPerPixel)));
        font.setPixelSize(size);
        while (size > 1 && QFontMetrics(font).height() > height)
            font.setPixelSize(--size);
        while (true) {
            QFont larger = font;
            larger.setPixelSize(size + 1);
            if (QFontMetrics(larger).height() > height)
                break;
            font = larger;
            ++size;
        }
    }
    return font;
}
