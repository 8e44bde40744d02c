#include "wound/winding_fill.h"

#include <cmath>

namespace eidesign {

SlotFill slotFill(const DesignValues& values) {
    SlotFill fill;
    const CoreData& core = values.core;
    bool secondaryFits = true;
    double secondaryBuild = 0;
    bool anySecondary = false;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& w = values.windings[i];
        if (!w.sized)
            continue;
        const LayerBuild layers = layerBuild(w.d, woundTurns(values, k), w.n, core.traverse);
        fill.windings[i] = layers;
        const bool fits = layers.perLayer != 0;
        if (k == kPrimary) {
            if (fits)
                fill.K1 = layers.build / core.depth;
            continue;
        }
        anySecondary = true;
        secondaryFits = secondaryFits && fits;
        secondaryBuild = secondaryBuild + layers.build;
    }
    if (anySecondary && secondaryFits)
        fill.K2 = secondaryBuild / core.depth;
    if (fill.K1 && !std::isfinite(*fill.K1))
        fill.K1.reset();
    if (fill.K2 && !std::isfinite(*fill.K2))
        fill.K2.reset();
    return fill;
}

} // namespace eidesign
