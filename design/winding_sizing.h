#pragma once

#include "design/design_values.h"
#include "fields/design_input.h"
#include "tables/wire_lookup.h"

namespace eidesign {

/// Current density in the copper of n strands of bare d (mm) carrying I (A), in A/mm^2,
/// raised by 0.05 and cut to 0.01 as the window shows it.
double currentDensity(double I, double d, double n);

/// Sizes winding k (1 = P1, 2..8 = S1..S7): takes or chooses its wire, works out MLT,
/// length and resistance, and writes its strand, diameter and current density fields.
StepOutcome sizeWinding(int k, const DesignInput& input, DesignValues& values,
                        WireLookupState& wires, FormFields& fields);

/// Sizes the primary, S1, then S2 to S7 up to the first whose voltage is 0.
StepOutcome sizeWindings(const DesignInput& input, DesignValues& values, FormFields& fields);

} // namespace eidesign
