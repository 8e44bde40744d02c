#include "numerics/fixed_exp.h"

#include <cmath>

namespace eidesign {

// exp(-x) for x >= 0: x = k ln 2 + r with |r| <= ln 2 / 2 (ln 2 in two parts,
// the high one short enough that k x it is exact: W. J. Cody and W. Waite,
// Software Manual for the Elementary Functions, 1980), exp(-r) by its series
// to r^14 (the rest below 1e-19), and the power of two exactly.
double expNeg(double x) {
    // Past 700 the value is below 1e-304: nothing it is added to notices it.
    if (!(x < 700))
        return 0;
    constexpr double kInverseLn2 = 1.4426950408889634;
    constexpr double kLn2High = 6.93147180369123816490e-01;
    constexpr double kLn2Low = 1.90821492927058770002e-10;
    const double k = std::floor(x * kInverseLn2 + 0.5);
    const double r = (x - k * kLn2High) - k * kLn2Low;
    double p = 1;
    for (int j = 14; j >= 1; --j)
        p = 1 - r * p / j;
    return std::ldexp(p, -static_cast<int>(k));
}

// 1 - exp(-x) for x >= 0 without the cancellation of 1 - expNeg(x) when x is
// small (a slow circuit, a = 1 / (omega Rs C) far below 1): below 1/2 its
// series to x^18 (the rest below 1e-19 of it), else 1 - expNeg(x).
double oneMinusExpNeg(double x) {
    if (!(x < 0.5))
        return 1 - expNeg(x);
    double p = 1;
    for (int j = 18; j >= 2; --j)
        p = 1 - x * p / j;
    return x * p;
}

} // namespace eidesign
