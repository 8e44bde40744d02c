#pragma once

// Sines at equally spaced nodes, from the recurrence
// sin((k + 1) h) = 2 cos h sin(k h) - sin((k - 1) h) started from sin h and
// cos h written out by the caller: plain IEEE arithmetic, so every platform
// takes the same nodes rather than its maths library's last bit. Over a
// quarter period of 256 steps the nodes stay within 1e-12 of the true sines.

#include <span>

namespace eidesign {

/// Fills s[k] with sin(k h) for k = 0 .. s.size() - 1, from sin h and cos h.
void sineNodes(std::span<double> s, double sinStep, double cosStep);

} // namespace eidesign
