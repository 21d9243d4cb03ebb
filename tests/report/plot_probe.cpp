// Probes a plot of ptalvik-report for a script: the right circle's line and
// each trial's dot where its diameter puts it.
// Usage: plot_probe PLOT.png RIGHT_DIAMETER DIAMETER[p]...
//   each DIAMETER in plot order, with a "p" for a practice trial (hollow).
// Prints where each dot lies in the plot (DotPlaces), "x diameter", left to
// right: the same record's plots from two builds can be compared by them.
#include "PlotProbe.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fputs("usage: plot_probe PLOT.png RIGHT_DIAMETER DIAMETER[p]...\n", stderr);
        return 2;
    }
    std::vector<ExpectedDot> dots;
    for (QString dot : arguments.mid(3)) {
        const bool practice = dot.endsWith(QLatin1Char('p'));
        dots.push_back({dot.remove(QLatin1Char('p')).toDouble(), practice});
    }
    const QImage image(arguments[1]);
    const QString problem = image.isNull() ? QStringLiteral("cannot read %1").arg(arguments[1])
                                           : ProbePlot(image.convertToFormat(QImage::Format_RGB32),
                                                       arguments[2].toDouble(), dots);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "plot_probe: %s\n", qPrintable(problem));
        return 1;
    }
    for (const QPointF place :
         DotPlaces(image.convertToFormat(QImage::Format_RGB32), arguments[2].toDouble(), dots))
        std::printf("%.4f %.2f\n", place.x(), place.y());
    return 0;
}
