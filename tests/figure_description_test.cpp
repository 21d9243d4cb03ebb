// The figure description's numbers against MPFR, an independent correctly
// rounded arithmetic: each factor read from decimal text is the nearest
// extended value (and, where long double is that format, what strtold and
// the compiler make of it); each ring count's table of directions is the
// correctly rounded sine and cosine of its extended angle; and figures of
// other descriptions (other counts, the reference on the left) put their
// circles where a 200-bit computation of the same formula does.
#include "stimulus/GeometryOf.h"
#include "stimulus/SoftExtended.h"

#include <QTest>

#include <cstdint> // before mpfr.h, for its uintmax_t functions
#include <mpfr.h>

#include <cstdlib>
#include <random>

using namespace stimulus;

namespace {

// An MPFR number of `bits` bits, freed with it.
class Big {
  public:
    explicit Big(mpfr_prec_t bits = 64) { mpfr_init2(value_, bits); }
    ~Big() { mpfr_clear(value_); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
    mpfr_ptr operator*() { return value_; }

  private:
    mpfr_t value_;
};

// A value of either extended type as mantissa * 2^exponent, exactly.
template <class X> void SetExact(mpfr_ptr target, const X& value) {
    using std::frexp;
    using std::ldexp;
    int exponent = 0;
    const X fraction = frexp(value < 0 ? X(-value) : value, &exponent);
    const auto mantissa = static_cast<unsigned long long>(ldexp(fraction, 64));
    mpfr_set_uj_2exp(target, mantissa, exponent - 64, MPFR_RNDN);
    if (value < 0)
        mpfr_neg(target, target, MPFR_RNDN);
}

template <class X> bool Equal(const X& value, mpfr_ptr expected) {
    Big exact(64);
    SetExact(*exact, value);
    return mpfr_equal_p(*exact, expected) != 0;
}

// MPFR's nearest 64-bit value of the decimal text.
bool ReadAsMpfrDoes(const Factor& factor) {
    Big expected(64);
    mpfr_set_str(*expected, factor.Text.c_str(), 10, MPFR_RNDN);
    Big got(64);
    mpfr_set_uj_2exp(*got, factor.Mantissa, factor.Exponent, MPFR_RNDN);
    return mpfr_equal_p(*got, *expected) != 0;
}

template <class X> void CheckDirections() {
    const X pi = [] {
        if constexpr (std::is_same_v<X, long double>)
            return 3.14159265358979323846264338327950288L;
        else
            return ExactSoftExtended(0xc90fdaa22168c235, -62);
    }();
    for (int n = 1; n <= kMostRingCircles; ++n) {
        const RingDirections<X>& table = RingDirectionsOf<X>(n);
        for (int k = 1; k <= n; ++k) {
            const X angle = X(2 * k + 1) * pi / n;
            Big exactAngle(64), cosine(64), sine(64);
            SetExact(*exactAngle, angle);
            mpfr_cos(*cosine, *exactAngle, MPFR_RNDN);
            mpfr_sin(*sine, *exactAngle, MPFR_RNDN);
            const QByteArray which = "n " + QByteArray::number(n) + ", k " + QByteArray::number(k);
            QVERIFY2(Equal(table.Cos[k], *cosine), which);
            QVERIFY2(Equal(table.Sin[k], *sine), which);
        }
    }
}

FigureDescription Described(Side side, int referenceCount, const char* distance,
                            const char* referenceRadius, int adjustableCount, const char* gap,
                            const char* adjustableRadius, const char* base) {
    return FigureDescription{side,
                             referenceCount,
                             *ReadFactor(distance),
                             *ReadFactor(referenceRadius),
                             adjustableCount,
                             *ReadFactor(gap),
                             *ReadFactor(adjustableRadius),
                             *ReadFactor(base)};
}

// Half to even, of a value not within 1e-9 of a half (checked).
std::int32_t RoundedNear(mpfr_ptr value, bool& tooClose) {
    Big fraction(200);
    mpfr_frac(*fraction, value, MPFR_RNDN);
    tooClose = tooClose || std::abs(std::abs(mpfr_get_d(*fraction, MPFR_RNDN)) - 0.5) < 1e-9;
    return static_cast<std::int32_t>(mpfr_get_si(value, MPFR_RNDN));
}

// base * factor + extra, in 200 bits, the factor read from its decimal text.
void Scaled(mpfr_ptr target, std::int32_t base, const char* factor, std::int32_t extra) {
    mpfr_set_str(target, factor, 10, MPFR_RNDN);
    mpfr_mul_si(target, target, base, MPFR_RNDN);
    mpfr_add_si(target, target, extra, MPFR_RNDN);
}

// A figure whose central circle has radius `radius` at (x, y), its ring of
// `count` circles at `distance` (base * factor + extra), in 200 bits.
Figure FigureAt(std::int32_t x, std::int32_t y, std::int32_t radius, std::int32_t base, int count,
                const char* distanceFactor, std::int32_t extra, const char* radiusFactor,
                bool& tooClose) {
    Figure figure{Circle{x, y, radius}};
    Big pi(200), angle(200), place(200), distance(200), ringRadius(200);
    Scaled(*distance, base, distanceFactor, extra);
    Scaled(*ringRadius, base, radiusFactor, 0);
    const std::int32_t r = RoundedNear(*ringRadius, tooClose);
    mpfr_const_pi(*pi, MPFR_RNDN);
    for (int k = 1; k <= count; ++k) {
        mpfr_mul_ui(*angle, *pi, 2 * k + 1, MPFR_RNDN);
        mpfr_div_ui(*angle, *angle, count, MPFR_RNDN);
        Circle circle{0, 0, r};
        mpfr_cos(*place, *angle, MPFR_RNDN);
        mpfr_mul(*place, *place, *distance, MPFR_RNDN);
        mpfr_add_si(*place, *place, x, MPFR_RNDN);
        circle.X = RoundedNear(*place, tooClose);
        mpfr_sin(*place, *angle, MPFR_RNDN);
        mpfr_mul(*place, *place, *distance, MPFR_RNDN);
        mpfr_add_si(*place, *place, y, MPFR_RNDN);
        circle.Y = RoundedNear(*place, tooClose);
        figure.Add(circle);
    }
    return figure;
}

} // namespace

class FigureDescriptionTest : public QObject {
    Q_OBJECT

  private slots:
    void readsDecimalTextToTheNearestExtendedValue() {
        const char* texts[] = {
            "2.7",         "1.3",         "0.4",         "0.2", "0.5",
            "0",           "10",          "0.000000001", "0.1", "999999.999999999",
            "3.141592653", "0.333333333", "1.000000001", "5",   "123456.7"};
        for (const char* text : texts) {
            const std::optional<Factor> factor = ReadFactor(text);
            QVERIFY2(factor && factor->Text == text, text);
            QVERIFY2(ReadAsMpfrDoes(*factor), text);
#if PTALVIK_HARDWARE_EXTENDED
            QCOMPARE(ValueOf<long double>(*factor), std::strtold(text, nullptr));
#endif
        }
        // Many more, at random, against MPFR.
        std::mt19937 engine(25);
        for (int i = 0; i < 20000; ++i) {
            const std::string text =
                std::to_string(engine() % 1000000) + "." + std::to_string(engine() % 1000000000);
            QVERIFY2(ReadAsMpfrDoes(*ReadFactor(text)), text.c_str());
        }
    }

    void refusesAnythingButPlainDecimals() {
        for (const char* text : {"", ".", "1.", ".5", "-1", "+1", "1e3", "0x10", " 1", "1 ",
                                 "1.2.3", "1,5", "1234567", "0.1234567890", "inf", "nan"})
            QVERIFY2(!ReadFactor(text), text);
    }

    void directionTablesAreCorrectlyRounded() {
        CheckDirections<SoftExtended>();
#if PTALVIK_HARDWARE_EXTENDED
        CheckDirections<long double>();
#endif
    }

    // Every count, on either side, at a few sizes, against the same formula
    // worked out in 200 bits from the decimal factors.
    void otherFiguresAgainstAWideComputation() {
        int compared = 0;
        for (const Side side : {Side::Right, Side::Left}) {
            for (int count = 0; count <= kMostRingCircles; ++count) {
                const FigureDescription figure = Described(
                    side, count, "3.1", "0.9", kMostRingCircles - count, "0.75", "0.3", "0.45");
                for (const QSize size : {QSize(1000, 700), QSize(1920, 1080), QSize(333, 999)}) {
                    const Layout layout = ComputeLayout(figure, size.width(), size.height());
                    const std::int32_t base = layout.BaseRadius;
                    const bool right = side == Side::Right;
                    const std::int32_t referenceX =
                        right ? layout.RightCenterX : layout.LeftCenterX;
                    const std::int32_t adjustableX =
                        right ? layout.LeftCenterX : layout.RightCenterX;
                    bool tooClose = false;
                    const Figure reference = FigureAt(referenceX, layout.CenterY, base, base, count,
                                                      "3.1", 0, "0.9", tooClose);
                    const Figure adjustable =
                        FigureAt(adjustableX, layout.CenterY, base + 7, base,
                                 kMostRingCircles - count, "0.75", base + 7, "0.3", tooClose);
                    if (tooClose)
                        continue; // a half the double factors cannot decide
                    QCOMPARE(ReferenceFigure(figure, layout), reference);
                    QCOMPARE(AdjustableFigure(figure, layout, 7), adjustable);
                    ++compared;
                }
            }
        }
        QVERIFY(compared >= 40);
    }
};

QTEST_APPLESS_MAIN(FigureDescriptionTest)
#include "figure_description_test.moc"
