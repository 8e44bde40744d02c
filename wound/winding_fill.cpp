#include "wound/winding_fill.h"

namespace eidesign {

SlotFill slotFill(const DesignValues& values) {
    SlotFill fill = slotBuilds(values);
    // A shop profile's bulge: the coil as wound builds higher (or lower) than its layers
    // stacked flat; each winding's build and each slot's whole build, wraps included,
    // take the factor. Without a profile the builds are the method's own.
    const double bulge = values.factors.build;
    if (bulge == 1)
        return fill;
    for (std::optional<LayerBuild>& winding : fill.windings) {
        if (winding)
            winding->build = winding->build * bulge;
    }
    if (fill.K1)
        fill.K1 = *fill.K1 * bulge;
    if (fill.K2)
        fill.K2 = *fill.K2 * bulge;
    return fill;
}

} // namespace eidesign
