#pragma once
// Probes of ptalvik-report's plot where its marks must be: the right
// circle's diameter as one red line across the plot, and each trial a dot
// of its colour (blue, or its condition's; hollow for practice) at its
// diameter, all on one linear scale.
#include <QColor>
#include <QImage>
#include <QPointF>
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

// Where each dot lies in the plot's own terms, left to right: x as the
// fraction of the red line's length from its left end (the line spans the
// plot area), y as the diameter it stands for on ProbePlot's scale. Two
// builds whose fonts differ in size draw the same dots at the same places
// so. Empty where the line or the dots are not found.
std::vector<QPointF> DotPlaces(const QImage& image, double rightDiameter,
                               const std::vector<ExpectedDot>& dots);
