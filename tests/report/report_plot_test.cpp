// ptalvik-report's plot, PNG and SVG, probed where its marks must be: the
// right circle's diameter as one red line, each trial a blue dot at its
// diameter on the same scale, practice trials hollow, participants in file
// order. Two marks fix the scale: the line and a participant whose every
// setting was the same; every other dot must then fall where its diameter
// puts it.
#include "session/RecordColumns.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

const QColor kBlue(0x1f, 0x77, 0xb4);
const QColor kRed(0xd6, 0x27, 0x28);

bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) < 40 &&
           std::abs(qGreen(pixel) - colour.green()) < 40 &&
           std::abs(qBlue(pixel) - colour.blue()) < 40;
}

struct Dot {
    QPointF Centre;
    bool Filled = false;
};

// The blue marks above the legend: centre of each connected blob, and
// whether its centre is blue (filled) or not (a ring).
std::vector<Dot> BlueDots(const QImage& image) {
    std::vector<bool> seen(image.width() * image.height(), false);
    std::vector<Dot> dots;
    const int bottom = image.height() * 85 / 100; // the legend's markers lie below
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !Near(image.pixel(x, y), kBlue))
                continue;
            std::vector<QPoint> stack{{x, y}}, blob;
            seen[y * image.width() + x] = true;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                blob.push_back(p);
                for (const QPoint step :
                     {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (image.rect().contains(q) && !seen[q.y() * image.width() + q.x()] &&
                        Near(image.pixel(q), kBlue)) {
                        seen[q.y() * image.width() + q.x()] = true;
                        stack.push_back(q);
                    }
                }
            }
            QPointF sum;
            for (const QPoint p : blob)
                sum += p;
            const QPointF centre = sum / static_cast<qreal>(blob.size());
            if (blob.size() >= 8)
                dots.push_back({centre, Near(image.pixel(centre.toPoint()), kBlue)});
        }
    std::sort(dots.begin(), dots.end(),
              [](const Dot& a, const Dot& b) { return a.Centre.x() < b.Centre.x(); });
    return dots;
}

// The middle of the rows that are red over half the width: the line.
std::optional<double> RedLine(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int red = 0;
        for (int x = 0; x < image.width(); ++x)
            red += Near(image.pixel(x, y), kRed) ? 1 : 0;
        if (red > image.width() / 2)
            rows.push_back(y);
    }
    if (rows.empty() || rows.back() - rows.front() > 3)
        return std::nullopt;
    return (rows.front() + rows.back()) / 2.0;
}

QByteArray Row(const char* participant, int trial, int left, int practice, int start) {
    const int final = (left - 144) / 2;
    return QStringLiteral("%1,,%2,%3,2026-12-15T21:00:00.000Z,1800,%4,%5,%6,144,0,0,0,1920,1080,"
                          "96,0.2646,xcb,7,1.0\n")
        .arg(QLatin1String(participant))
        .arg(trial)
        .arg(practice)
        .arg(start)
        .arg(final)
        .arg(left)
        .toUtf8();
}

} // namespace

class ReportPlotTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory;
    QString input;

    // Where a diameter must stand, from the line (the right circle, 144
    // pixels) and the dots of participant A (all at 130).
    static void CheckMarks(const QImage& image) {
        const std::optional<double> line = RedLine(image);
        QVERIFY2(line, "no single red line across the plot");
        const std::vector<Dot> dots = BlueDots(image);
        QCOMPARE(dots.size(), std::size_t(9));
        std::vector<Dot> filled, hollow;
        for (const Dot& dot : dots)
            (dot.Filled ? filled : hollow).push_back(dot);
        QCOMPARE(hollow.size(), std::size_t(1));
        QCOMPARE(filled.size(), std::size_t(8));
        const double sameY = filled[0].Centre.y();
        for (int i = 1; i < 4; ++i)
            QVERIFY2(std::abs(filled[i].Centre.y() - sameY) <= 1, "A's equal settings differ");
        const double perPixel = (sameY - *line) / (130 - 144);
        QVERIFY2(perPixel < -1, "larger diameters are not higher up");
        const auto at = [&](double diameter) { return *line + perPixel * (diameter - 144); };
        // B's three trials in trial order, then C's one, in the columns after A's.
        const double expected[] = {120, 126, 132, 140};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::abs(filled[4 + i].Centre.y() - at(expected[i])) <= 2,
                     qPrintable(QStringLiteral("dot %1 at y %2, not %3")
                                    .arg(4 + i)
                                    .arg(filled[4 + i].Centre.y())
                                    .arg(at(expected[i]))));
        QVERIFY(filled[6].Centre.x() - filled[4].Centre.x() <
                filled[7].Centre.x() - filled[6].Centre.x()); // C stands in a column of its own
        QVERIFY2(std::abs(hollow[0].Centre.y() - at(150)) <= 2, "the practice trial misplaced");
        QVERIFY(hollow[0].Centre.x() < filled[0].Centre.x()); // A's first trial
    }

  private slots:
    void initTestCase() {
        QVERIFY(directory.isValid());
        input = directory.filePath(QStringLiteral("class.csv"));
        QFile file(input);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = QByteArray::fromStdString(record::HeaderLine()) + '\n';
        text += Row("A", 1, 150, 1, 5);
        int trial = 2;
        for (int start : {-4, 6, -8, 3})
            text += Row("A", trial++, 130, 0, start);
        text += Row("B", 1, 120, 0, -3) + Row("B", 2, 126, 0, 7) + Row("B", 3, 132, 0, -5);
        text += Row("C", 1, 140, 0, 9);
        QVERIFY(file.write(text) == text.size());
    }

    void Marks_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << QStringLiteral("plot.png");
        QTest::newRow("SVG") << QStringLiteral("plot.svg");
    }

    void Marks() {
        QFETCH(QString, name);
        const QString path = directory.filePath(name);
        QProcess report;
        report.start(QStringLiteral(PTALVIK_REPORT), {QStringLiteral("--plot"), path, input});
        QVERIFY(report.waitForFinished(60000));
        QCOMPARE(report.exitCode(), 0);
        QImage image;
        if (name.endsWith(QLatin1String(".png"))) {
            QVERIFY(image.load(path));
        } else {
            QSvgRenderer svg(path);
            QVERIFY(svg.isValid());
            // Drawn in the pixels of the PNG, which its view box gives.
            image = QImage(svg.viewBox().size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            svg.render(&painter);
        }
        QVERIFY(image.width() >= 640 && image.height() >= 400);
        CheckMarks(image.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(ReportPlotTest)
#include "report_plot_test.moc"
