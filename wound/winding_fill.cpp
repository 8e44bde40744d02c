#include "wound/winding_fill.h"

#include "tables/wire_lookup.h"

#include <cmath>

namespace eidesign {

double insulatedDiameter(double d) {
    // 0.078 mm is the enamel of the largest rated wire (2.5 mm bare, 2.578 mm
    // over the enamel), carried on to the thicker wires the table does not list.
    const std::optional<double> rated = ratedOuterDiameter(d);
    return rated ? *rated : d + 0.078;
}

LayerBuild layerBuild(double d, double N, double n, double traverse) {
    LayerBuild layers;
    layers.D = insulatedDiameter(d);
    layers.perLayer = std::floor(traverse / layers.D);
    if (layers.perLayer == 0)
        return layers;
    // Every strand is a conductor of its own in the layer.
    layers.layers = std::ceil(N * n / layers.perLayer);
    layers.build = layers.layers * layers.D;
    return layers;
}

double woundTurns(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    return k == kPrimary ? w.N : w.Ncorrected;
}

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
