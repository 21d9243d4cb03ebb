#pragma once
// Probes of ptalvik-report's plot where its marks must be: the right
// circle's diameter as one red line across the plot, and each trial a dot
// of its colour (blue, or its condition's; hollow for practice) at its
// diameter, all on one linear scale.
#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

inline const QColor kTrialBlue(0x1f, 0x77, 0xb4);

struct ExpectedDot {
    double Diameter = 0;
    bool Practice = false;
    QColor Colour = kTrialBlue;
};

// `dots` in the order the plot lays them out from left to right: column by
// column, each column's trials in trial order. No two may touch, and each
// must be of its colour. The scale
// comes from the line and the dot farthest from it; every dot must then lie
// within 2 pixels of where its diameter puts it. Returns what is wrong, or
// an empty string.
QString ProbePlot(const QImage& image, double rightDiameter, const std::vector<ExpectedDot>& dots);

// The horizontal centres of the blue dots, left to right.
std::vector<double> DotColumns(const QImage& image);
