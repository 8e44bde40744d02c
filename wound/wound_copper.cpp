#include "wound/wound_copper.h"

#include "wound/winding_fill.h"

#include <numbers>

namespace eidesign {

double wireLength(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    // The cut length follows the turns on the bobbin: a secondary is wound with
    // its corrected turns, not the ones its resistance was first worked out for.
    // L's own product (MLT x turns x 0.001, units of 10 m) keeps the primary's
    // length that of its L to the bit.
    // A shop profile's mean-turn factor scales the turn as wound (1 leaves it exact).
    const double MLT = w.MLT * values.factors.meanTurn;
    return 10 * (MLT * woundTurns(values, k) * 0.001) * (w.n > 0 ? w.n : 1);
}

double copperMass(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    // m x 1000 mm/m x mm^2 x g/cm^3 / 1000 mm^3/cm^3.
    return wireLength(values, k) * ((std::numbers::pi / 4) * (w.d * w.d)) * kCopperDensity;
}

double woundResistance(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    const double strands = w.n > 0 ? w.n : 1;
    // One strand's length over the strands' bare cross-section, with copper's own
    // resistivity: no rounding step, and the turns on the bobbin.
    const double strandLength = wireLength(values, k) / strands;             // m
    const double section = strands * ((std::numbers::pi / 4) * (w.d * w.d)); // mm^2
    return kCopperResistivity * strandLength / section;
}

} // namespace eidesign
