#include "Factors.h"
#include "SoftExtended.h"

namespace stimulus {

SoftExtended ExactSoftExtended(std::uint64_t mantissa, int exponent, bool negative) {
    const SoftExtended value = ldexp(SoftExtended(mantissa), exponent);
    return negative ? -value : value;
}

namespace {

constexpr bool Minus = true;

// Written as mantissa * 2^exponent: the factors are the nearest extended
// values of the decimals, the directions the sines and cosines of the
// extended angles rounded to extended precision (as the maths library on x86
// gives them and as MPFR does).
Factors<SoftExtended> MakeFactors() {
    Factors<SoftExtended> f;
    f.LeftCentre = ExactSoftExtended(0xe666666666666666, -64);
    f.RightCentre = ExactSoftExtended(0xa666666666666666, -62);
    f.Half = ExactSoftExtended(0x8000000000000000, -64);
    f.LargeRingDistance = ExactSoftExtended(0xaccccccccccccccd, -62);
    f.LargeRingRadius = ExactSoftExtended(0xa666666666666666, -63);
    f.SmallRingGap = ExactSoftExtended(0xcccccccccccccccd, -65);
    f.SmallRingRadius = ExactSoftExtended(0xcccccccccccccccd, -66);
    f.Cos = {0,
             ExactSoftExtended(0xece675d1fc8f8cbb, -129, Minus),
             ExactSoftExtended(0xddb3d742c265539e, -64, Minus),
             ExactSoftExtended(0xddb3d742c265539f, -64, Minus),
             ExactSoftExtended(0xd8d66c2ebeb5d4c6, -126),
             ExactSoftExtended(0xddb3d742c265539c, -64),
             ExactSoftExtended(0xddb3d742c265539e, -64)};
    f.Sin = {0,
             ExactSoftExtended(0x8000000000000000, -63),
             ExactSoftExtended(0x8000000000000000, -64),
             ExactSoftExtended(0xfffffffffffffffc, -65, Minus),
             ExactSoftExtended(0x8000000000000000, -63, Minus),
             ExactSoftExtended(0x8000000000000003, -64, Minus),
             ExactSoftExtended(0xfffffffffffffffe, -65)};
    return f;
}

} // namespace

template <> const Factors<SoftExtended>& FactorsOf<SoftExtended>() {
    static const Factors<SoftExtended> factors = MakeFactors();
    return factors;
}

} // namespace stimulus
