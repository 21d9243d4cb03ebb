// ptalvik-report's plot, PNG and SVG, probed where its marks must be: the
// right circle's diameter as one red line, each trial a blue dot at its
// diameter on the same scale, practice trials hollow, participants in file
// order, each in a column of its own; with conditions, each condition's
// trials in its own colour and column, within their participant's.
#include "PlotProbe.h"
#include "session/RecordColumns.h"

#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Row(const char* participant, int trial, int left, int practice, int start,
               const char* condition = nullptr) {
    const int final = (left - 144) / 2;
    QByteArray row =
        QStringLiteral("%1,,%2,%3,2026-12-15T21:00:00.000Z,1800,%4,%5,%6,144,0,0,0,1920,1080,"
                       "96,0.2646,xcb,7,1.0")
            .arg(QLatin1String(participant))
            .arg(trial)
            .arg(practice)
            .arg(start)
            .arg(final)
            .arg(left)
            .toUtf8();
    if (condition)
        row += QByteArray(",") + condition + ",right,6,2.7,1.3,6,0.4,0.2,0.5";
    return row + '\n';
}

const QColor kOrange(0xff, 0x7f, 0x0e);
const QColor kGreen(0x2c, 0xa0, 0x2c);

bool Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class ReportPlotTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory;
    QString input, designed;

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

    // Conditions in the plot's order: control (blue), far (orange), near
    // (green), each participant's side by side, trials in file order.
    static void CheckConditionMarks(const QImage& image) {
        const std::vector<ExpectedDot> dots = {
            {150, true, kTrialBlue}, {140, false, kTrialBlue}, {136, false, kOrange},
            {124, false, kGreen},    {128, false, kGreen},     {146, false, kTrialBlue},
            {132, false, kOrange},   {138, false, kOrange},    {120, false, kGreen}};
        const QString problem = ProbePlot(image, 144, dots);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

  private slots:
    void initTestCase() {
        QVERIFY(directory.isValid());
        input = directory.filePath(QStringLiteral("class.csv"));
        QByteArray text = QByteArray::fromStdString(record::HeaderLine()) + '\n';
        text += Row("A", 1, 150, 1, 5);
        int trial = 2;
        for (int start : {-4, 6, -8, 3})
            text += Row("A", trial++, 130, 0, start);
        text += Row("B", 1, 120, 0, -3) + Row("B", 2, 126, 0, 7) + Row("B", 3, 132, 0, -5);
        text += Row("C", 1, 140, 0, 9);
        QVERIFY(Write(input, text));

        designed = directory.filePath(QStringLiteral("designed.csv"));
        text = QByteArray::fromStdString(record::HeaderLine()) +
               ",condition,reference_side,reference_ring_count,reference_ring_distance,"
               "reference_ring_radius,adjustable_ring_count,adjustable_ring_gap,"
               "adjustable_ring_radius,base_radius_factor\n";
        text += Row("A", 1, 150, 1, 5, "control") + Row("A", 2, 124, 0, -4, "near") +
                Row("A", 3, 136, 0, 6, "far") + Row("A", 4, 140, 0, -8, "control") +
                Row("A", 5, 128, 0, 3, "near");
        text += Row("B", 1, 132, 0, -3, "far") + Row("B", 2, 120, 0, 7, "near") +
                Row("B", 3, 146, 0, -5, "control") + Row("B", 4, 138, 0, 9, "far");
        QVERIFY(Write(designed, text));
    }

    void Marks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("conditions");
        QTest::newRow("PNG") << QStringLiteral("plot.png") << false;
        QTest::newRow("SVG") << QStringLiteral("plot.svg") << false;
        QTest::newRow("conditions, PNG") << QStringLiteral("designed.png") << true;
        QTest::newRow("conditions, SVG") << QStringLiteral("designed.svg") << true;
    }

    void Marks() {
        QFETCH(QString, name);
        QFETCH(bool, conditions);
        const QString path = directory.filePath(name);
        QProcess report;
        report.start(QStringLiteral(PTALVIK_REPORT),
                     {QStringLiteral("--plot"), path, conditions ? designed : input});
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
        image = image.convertToFormat(QImage::Format_RGB32);
        if (conditions)
            CheckConditionMarks(image);
        else
            CheckMarks(image);
    }
};

QTEST_MAIN(ReportPlotTest)
#include "report_plot_test.moc"
