#include "wound/window_utilisation.h"

#include "wound/winding_fill.h"

#include <numbers>

namespace eidesign {

double copperStrands(const WindingValues& w) {
    // A typed primary diameter has no strand count, and its resistance is taken
    // as one wire, so it counts once.
    return w.n > 0 ? w.n : 1;
}

double copperArea(const DesignValues& values) {
    double area = 0;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
        if (!w.sized)
            continue;
        // Summed in winding order with the factors in this order, as Ku has always been
        // worked out, so that it keeps its last bit.
        area =
            area + woundTurns(values, k) * copperStrands(w) * (std::numbers::pi / 4) * (w.d * w.d);
    }
    return area;
}

double windowUtilisation(const DesignValues& values) {
    return copperArea(values) / (values.core.windowWidth * values.core.windowHeight);
}

} // namespace eidesign
