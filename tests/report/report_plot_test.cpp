// ptalvik-report's plot, PNG, PDF and SVG, probed where its marks must be: the
// right circle's diameter as one red line, each trial a blue dot at its
// diameter on the same scale, practice trials hollow, participants in file
// order, each in a column of its own; with conditions, each condition's
// trials in its own colour and column, within their participant's. The PDF
// is read through poppler's pdftoppm, at the PNG's 96 pixels to the inch.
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

// What a poppler tool prints about `pdf`, or a null array where it fails.
QByteArray Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput() + ' ';
}

int Plot(const QString& path, const QString& input) {
    QProcess report;
    report.start(QStringLiteral(PTALVIK_REPORT), {QStringLiteral("--plot"), path, input});
    return report.waitForFinished(60000) ? report.exitCode() : -1;
}

// The page of `pdf` as pdftoppm draws it at 96 pixels to the inch.
QImage PdfPage(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-page");
    if (Poppler(QStringLiteral(PDFTOPPM),
                {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), pdf, base})
            .isNull())
        return {};
    return QImage(base + QStringLiteral(".png"));
}

QImage SvgImage(const QString& path) {
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    // Drawn in the pixels of the PNG, which its view box gives.
    QImage image(svg.viewBox().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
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
        for (const char* format : {"png", "pdf", "svg"}) {
            const QString suffix = QLatin1String(format);
            QTest::newRow(format) << QStringLiteral("plot.") + suffix << false;
            QTest::newRow(qPrintable(QStringLiteral("conditions, ") + suffix))
                << QStringLiteral("designed.") + suffix << true;
        }
    }

    void Marks() {
        QFETCH(QString, name);
        QFETCH(bool, conditions);
        const QString path = directory.filePath(name);
        QCOMPARE(Plot(path, conditions ? designed : input), 0);
        QImage image = name.endsWith(QLatin1String(".png"))   ? QImage(path)
                       : name.endsWith(QLatin1String(".pdf")) ? PdfPage(path)
                                                              : SvgImage(path);
        QVERIFY2(!image.isNull(), "the plot cannot be read");
        QVERIFY(image.width() >= 640 && image.height() >= 400);
        image = image.convertToFormat(QImage::Format_RGB32);
        if (conditions)
            CheckConditionMarks(image);
        else
            CheckMarks(image);
    }

    // One page the PNG's size, drawn in lines and text, not a picture of
    // the chart pasted in.
    void PdfIsVector() {
        const QString pdf = directory.filePath(QStringLiteral("vector.pdf"));
        const QString png = directory.filePath(QStringLiteral("vector.png"));
        QCOMPARE(Plot(pdf, input), 0);
        QCOMPARE(Plot(png, input), 0);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        const QByteArray info = Poppler(QStringLiteral(PDFINFO), {pdf});
        QVERIFY2(info.contains("Pages:           1\n"), info.constData());
        QCOMPARE(PdfPage(pdf).size(), QImage(png).size());
        const QByteArray images =
            Poppler(QStringLiteral(PDFIMAGES), {QStringLiteral("-list"), pdf});
        QVERIFY2(!images.isNull() && images.count('\n') == 2, images.constData()); // the header
        // Its fonts inside it (pdffonts' "emb" column), so that it reads alike
        // on a PC without them.
        const QList<QByteArray> fonts =
            Poppler(QStringLiteral(PDFFONTS), {pdf}).trimmed().split('\n');
        QVERIFY2(fonts.size() > 2, fonts.join('\n').constData());
        for (const QByteArray& font : fonts.mid(2)) {
            const QList<QByteArray> columns = font.simplified().split(' ');
            QVERIFY2(columns.size() >= 6 && columns[columns.size() - 5] == "yes", font.constData());
        }
    }
};

QTEST_MAIN(ReportPlotTest)
#include "report_plot_test.moc"
