#pragma once
// What the two figures are made of: how many ring circles each has, how
// large they are and how far they stand, in base radii, how large the base
// radius is, and on which side the reference stands. A fractional factor
// keeps the decimal text it was given, for the record, and the nearest value
// of the 80-bit extended format, as the compiler reads a literal.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stimulus {

// The value Mantissa * 2^Exponent, which either extended type holds exactly.
struct Factor {
    std::string Text;
    std::uint64_t Mantissa = 0;
    int Exponent = 0;
};

// Plain decimal digits with at most one point, at most 6 digits before it
// and 9 after ("2.7", "0.25", "3"); nullopt for anything else. The value is
// rounded once, to nearest with ties to even.
std::optional<Factor> ReadFactor(std::string_view text);

enum class Side { Left, Right };

// Every count from 0 (the central circle alone) to this has its table of
// directions.
inline constexpr int kMostRingCircles = 8;

struct FigureDescription {
    Side ReferenceSide = Side::Right;
    int ReferenceRingCount = 6;
    Factor ReferenceRingDistance; // from the reference's centre
    Factor ReferenceRingRadius;
    int AdjustableRingCount = 6;
    Factor AdjustableRingGap; // beyond the adjustable central circle's edge
    Factor AdjustableRingRadius;
    Factor BaseRadiusFactor; // the base radius is the left centre's x times this / 2
};

// The figures PTalvik has always drawn: six large ring circles at 2.7 base
// radii round the reference on the right (radius 1.3), six small ones 0.4
// beyond the adjustable circle (radius 0.2), base radius factor 0.5.
const FigureDescription& DefaultFigure();

} // namespace stimulus
