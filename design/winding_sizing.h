#pragma once

#include "design/design_values.h"
#include "fields/design_input.h"
#include "tables/wire_lookup.h"

#include <array>
#include <optional>

namespace eidesign {

/// Current density in the copper of n strands of bare d (mm) carrying I (A), in A/mm^2,
/// raised by 0.05 and cut to 0.01 as the window shows it.
double currentDensity(double I, double d, double n);

/// The thickest bare wire (mm) the run may choose for each winding, 1 = P1 .. 8 = S7: none
/// where the window share alone decides. A typed wire is never capped.
using WireCaps = std::array<std::optional<double>, 9>;

/// Sizes the primary, S1, then S2 to S7 up to the first whose voltage is 0: takes or
/// chooses each wire, works out MLT, length and resistance, and writes the strand,
/// diameter and current density fields.
StepOutcome sizeWindings(const DesignInput& input, DesignValues& values, FormFields& fields,
                         const WireCaps& caps = {});

} // namespace eidesign
