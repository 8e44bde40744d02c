#include "tables/wire_lookup.h"

#include "tables/outer_diameter.h"
#include "tables/standard_wire.h"

namespace eidesign {

double selectStandardWire(double p, WireLookupState& state) {
    for (const StandardWireRow& row : StandardWireTable) {
        const bool admits =
            row.comparison == WireComparison::Greater ? p > row.threshold : p >= row.threshold;
        if (admits)
            state.standardDiameter = row.size;
    }
    return state.standardDiameter;
}

double outerDiameterOf(double d, WireLookupState& state) {
    for (const OuterDiameterRow& row : OuterDiameterTable) {
        if (d <= row.bound) {
            state.outerDiameter = row.outer;
            state.standardDiameter = row.nominal;
            break;
        }
    }
    return state.outerDiameter;
}

} // namespace eidesign
