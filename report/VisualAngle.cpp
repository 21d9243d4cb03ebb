/*
 * Halves the size into a right triangle, then turns atan's radians into degrees.
 */
#include "VisualAngle.h"

#include <boost/math/constants/constants.hpp>

#include <cmath>

namespace report {

double VisualAngleDeg(double sizeMm, double distanceMm) {
    return 2 * std::atan(sizeMm / (2 * distanceMm)) * boost::math::double_constants::radian;
}

} // namespace report
