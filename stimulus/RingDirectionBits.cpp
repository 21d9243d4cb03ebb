/*
 * Holds the ring directions as integer bit patterns, so no compiler or maths library has a say in
 * their last digits. MakeRings fills one entry per ring size through Ring, and ExactRingDirections
 * hands out the finished table by reference. The floating-point types convert from it elsewhere,
 * which keeps the hardware and software geometry on the same numbers.
 */
#include "RingDirectionBits.h"

#include <initializer_list>

namespace stimulus {
namespace {

constexpr bool Minus = true;

// The value is mantissa times a power of two: 0x8000000000000000 with exponent -63 is 1, and with
// -64 it is 0.5.
constexpr ExactBits E(std::uint64_t mantissa, int exponent, bool negative = false) {
    return {mantissa, exponent, negative};
}

using Rings = std::array<ExactRing, kMostRingCircles + 1>;

// Both lists run in drawing order from k = 1, and each needs one value per circle, at most
// kMostRingCircles. A value left out stays zero, which would put that circle level with the centre
// on that axis.
void Ring(ExactRing& ring, std::initializer_list<ExactBits> cos,
          std::initializer_list<ExactBits> sin) {
    int k = 1;
    for (const ExactBits& value : cos)
        ring.Cos[k++] = value;
    k = 1;
    for (const ExactBits& value : sin)
        ring.Sin[k++] = value;
}

// tests/figure_description_test.cpp checks each against MPFR.
Rings MakeRings() {
    // Entries close to 0 or 0.5 must not be tidied, since the last bits decide rounding ties. For
    // three circles, the last cosine is just above 0.5: with distance 41 and centre 100 it lands
    // just above 120.5 and rounds to 121, while an exact 0.5 would tie and go to the even 120.
    // Index 0 stays zero throughout, so ring sizes and circle numbers can be used as indices
    // directly.
    Rings rings{};
    // 1 ring circle
    Ring(rings[1], {E(0x8000000000000000, -63, Minus)}, {E(0xd8d66c2ebeb5d4c6, -125, Minus)});
    // 2 ring circles
    Ring(rings[2], {E(0xd8d66c2ebeb5d4c6, -126), E(0xa0804d19eecdbfa9, -129, Minus)},
         {E(0x8000000000000000, -63, Minus), E(0x8000000000000000, -63)});
    // 3 ring circles
    Ring(
        rings[3],
        {E(0x8000000000000000, -63, Minus), E(0x8000000000000000, -64), E(0x8000000000000004, -64)},
        {E(0xece675d1fc8f8cbb, -128, Minus), E(0xddb3d742c265539d, -64, Minus),
         E(0xddb3d742c265539b, -64)});
    // 4 ring circles
    Ring(rings[4],
         {E(0xb504f333f9de6486, -64, Minus), E(0xb504f333f9de6484, -64, Minus),
          E(0xb504f333f9de6483, -64), E(0xb504f333f9de6481, -64)},
         {E(0xb504f333f9de6483, -64), E(0xb504f333f9de6484, -64, Minus),
          E(0xb504f333f9de6485, -64, Minus), E(0xb504f333f9de6488, -64)});
    // 5 ring circles
    Ring(rings[5],
         {E(0x9e3779b97f4a7c17, -65, Minus), E(0x8000000000000000, -63, Minus),
          E(0x9e3779b97f4a7c1b, -65, Minus), E(0xcf1bbcdcbfa53e0e, -64),
          E(0xcf1bbcdcbfa53e0c, -64)},
         {E(0xf378709a22a7faf3, -64), E(0xece675d1fc8f8cbb, -128, Minus),
          E(0xf378709a22a7faf2, -64, Minus), E(0x96791823aad2ef69, -64, Minus),
          E(0x96791823aad2ef6c, -64)});
    // 6 ring circles
    Ring(rings[6],
         {E(0xece675d1fc8f8cbb, -129, Minus), E(0xddb3d742c265539e, -64, Minus),
          E(0xddb3d742c265539f, -64, Minus), E(0xd8d66c2ebeb5d4c6, -126),
          E(0xddb3d742c265539c, -64), E(0xddb3d742c265539e, -64)},
         {E(0x8000000000000000, -63), E(0x8000000000000000, -64), E(0xfffffffffffffffc, -65, Minus),
          E(0x8000000000000000, -63, Minus), E(0x8000000000000003, -64, Minus),
          E(0xfffffffffffffffe, -65)});
    // 7 ring circles
    Ring(rings[7],
         {E(0xe3dc8718122c1343, -66), E(0x9f9d07145f6e8b65, -64, Minus),
          E(0x8000000000000000, -63, Minus), E(0x9f9d07145f6e8b66, -64, Minus),
          E(0xe3dc8718122c1333, -66), E(0xe6a5e54e5ae38695, -64), E(0xe6a5e54e5ae38690, -64)},
         {E(0xf994e02ac74b471d, -64), E(0xc8261ba82ef2585f, -64),
          E(0xece675d1fc8f8cbb, -128, Minus), E(0xc8261ba82ef2585d, -64, Minus),
          E(0xf994e02ac74b471e, -64, Minus), E(0xde26026b8d5e07fa, -65, Minus),
          E(0xde26026b8d5e0810, -65)});
    // 8 ring circles
    Ring(rings[8],
         {E(0xc3ef1535754b168c, -65), E(0xc3ef1535754b168d, -65, Minus),
          E(0xec835e79946a3145, -64, Minus), E(0xec835e79946a3145, -64, Minus),
          E(0xc3ef1535754b1691, -65, Minus), E(0xc3ef1535754b168f, -65), E(0xec835e79946a3147, -64),
          E(0xec835e79946a3146, -64)},
         {E(0xec835e79946a3146, -64), E(0xec835e79946a3145, -64), E(0xc3ef1535754b168e, -65),
          E(0xc3ef1535754b1692, -65, Minus), E(0xec835e79946a3145, -64, Minus),
          E(0xec835e79946a3145, -64, Minus), E(0xc3ef1535754b1685, -65, Minus),
          E(0xc3ef1535754b168c, -65)});
    return rings;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The index is not checked, so n must stay within the declared range.
const ExactRing& ExactRingDirections(int n) {
    static const Rings rings = MakeRings();
    return rings[n];
}

} // namespace stimulus
