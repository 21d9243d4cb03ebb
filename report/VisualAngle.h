#pragma once
// A size on the screen as the eye sees it from the viewing distance.

namespace report {

// The angle in degrees that `sizeMm` subtends, centred before an eye
// `distanceMm` away: 2 atan(size / (2 distance)).
double VisualAngleDeg(double sizeMm, double distanceMm);

} // namespace report
