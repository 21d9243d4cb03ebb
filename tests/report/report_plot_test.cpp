// ptalvik-report's plot, PNG and SVG, probed where its marks must be: the
// right circle's diameter as one red line, each trial a blue dot at its
// diameter on the same scale, practice trials hollow, participants in file
// order, each in a column of its own.
#include "PlotProbe.h"
#include "session/RecordColumns.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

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

    // A: a practice trial, then four equal settings; B: three; C: one.
    static void CheckMarks(const QImage& image) {
        const std::vector<ExpectedDot> dots = {{150, true},  {130, false}, {130, false},
                                               {130, false}, {130, false}, {120, false},
                                               {126, false}, {132, false}, {140, false}};
        const QString problem = ProbePlot(image, 144, dots);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Columns of equal width: B's first dot is as far from A's first as
        // C's one is from B's first, give or take B's spread.
        const std::vector<double> x = DotColumns(image);
        const double column = x[5] - x[0];
        QVERIFY2(std::abs((x[8] - x[5]) - column) < column * 0.3, "columns of unequal width");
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
