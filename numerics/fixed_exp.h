#pragma once

// The exponential as the circuit models need it, in plain IEEE arithmetic so
// that every platform gives the same bits rather than its maths library's
// last one.

namespace eidesign {

/// exp(-x) for x >= 0, to within 1e-16 of itself; 0 past x = 700.
double expNeg(double x);

/// 1 - exp(-x) for x >= 0, without the cancellation of 1 - expNeg(x) for small x.
double oneMinusExpNeg(double x);

} // namespace eidesign
