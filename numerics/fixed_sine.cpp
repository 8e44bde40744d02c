#include "numerics/fixed_sine.h"

namespace eidesign {

void sineNodes(std::span<double> s, double sinStep, double cosStep) {
    if (s.empty())
        return;
    s[0] = 0;
    if (s.size() < 2)
        return;
    s[1] = sinStep;
    for (std::size_t k = 1; k + 1 < s.size(); ++k)
        s[k + 1] = 2 * cosStep * s[k] - s[k - 1];
}

} // namespace eidesign
