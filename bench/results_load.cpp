// The results window opened on a folder of 1000 record files (20 trials
// each, 2 of them practice), on the offscreen platform: milliseconds from
// Open to the table shown, and to the plot drawn, one line per round, each
// round a new window, so that no file is read from the window's own cache.
// Usage: results_load [rounds] [files]
#include "lab/results/ResultsModel.h"
#include "lab/results/ResultsWindow.h"
#include "session/RecordColumns.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>

namespace {

bool WriteClass(const QString& folder, int files) {
    for (int p = 1; p <= files; ++p) {
        QByteArray text = QByteArray::fromStdString(record::HeaderLine()) + '\n';
        for (int t = 1; t <= 20; ++t) {
            const int start = (t % 2 ? -1 : 1) * (2 + (p * 7 + t * 13) % 23);
            const int final = -(2 + (p * 5 + t * 3) % 10);
            text += QStringLiteral("P%1,,%2,%3,2026-12-15T09:00:%4.000Z,%5,%6,%7,%8,144,0,0,0,1920,"
                                   "1080,96,0.2646,xcb,%9,1.0\n")
                        .arg(p, 4, 10, QLatin1Char('0'))
                        .arg(t)
                        .arg(t <= 2 ? 1 : 0)
                        .arg(t, 2, 10, QLatin1Char('0'))
                        .arg(4000 + t * 97)
                        .arg(start)
                        .arg(final)
                        .arg(144 + 2 * final)
                        .arg(p)
                        .toUtf8();
        }
        QFile file(QStringLiteral("%1/p%2.csv").arg(folder).arg(p, 4, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const int files = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir folder;
    if (!folder.isValid() || !WriteClass(folder.path(), files)) {
        std::fprintf(stderr, "results_load: cannot write the class\n");
        return 1;
    }
    for (int round = 0; round < rounds; ++round) {
        results::ResultsWindow window;
        window.show();
        QSignalSpy shown(&window, &results::ResultsWindow::Shown);
        QSignalSpy drawn(&window, &results::ResultsWindow::PlotDrawn);
        QElapsedTimer elapsed;
        elapsed.start();
        window.Open({folder.path()});
        if (!shown.wait(60000) || window.Table().rowCount() != files + 1) {
            std::fprintf(stderr, "results_load: the table did not show %d participants\n", files);
            return 1;
        }
        const qint64 table = elapsed.elapsed();
        if (drawn.isEmpty() && !drawn.wait(60000)) {
            std::fprintf(stderr, "results_load: the plot was not drawn\n");
            return 1;
        }
        std::printf("%lld %lld\n", table, elapsed.elapsed());
    }
    return 0;
}
