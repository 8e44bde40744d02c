#pragma once

// The slot fills of a completed design: the layer build of every winding the
// run sized (layer_build.h), with the construction's insulation, and each
// slot's builds over its depth.

#include "design/design_values.h"
#include "design/layer_build.h"

namespace eidesign {

/// Both slots of a completed design, or a single-section bobbin's one window: the sized
/// windings' builds (1 = P1 .. 8 = S7), K1 (the primary slot, or the one window; empty if
/// a conductor is too wide) and K2 (the secondary slot: the builds of S1, S2, ... over
/// depth; empty for a single-section bobbin).
using SlotFill = SlotBuilds;

/// The layer builds and fills of the windings that the run sized, with the construction's
/// insulation (slotBuilds), each build and fill times a shop profile's build factor.
SlotFill slotFill(const DesignValues& values);

} // namespace eidesign
