#pragma once

// How the windings lie on the bobbin. The bobbin has two slots, each
// `traverse` wide and `depth` deep: the primary in one, every secondary in the
// other, which is how the wire rule shares the window (the primary from
// Awin / N1, the secondaries from shares of 0.98 x Awin). Each winding is
// wound in layers of whole conductors across the traverse; its build is its
// number of layers times the insulated diameter, and a slot's fill is the
// build of its windings over its depth.

#include "design/design_values.h"

#include <array>
#include <optional>

namespace eidesign {

/// One winding's layers, as wound.
struct LayerBuild {
    double D = 0;        ///< insulated diameter, mm
    double perLayer = 0; ///< conductors side by side across the traverse (t)
    double layers = 0;   ///< layers (L); 0 when no conductor fits across the traverse
    double build = 0;    ///< layers x D, mm
};

/// Insulated diameter of bare wire d (mm): the first outer-diameter row that accepts d,
/// or d + 0.078 mm of enamel above the table.
double insulatedDiameter(double d);

/// The layers of N turns of n strands of bare wire d (mm) across a traverse (mm).
LayerBuild layerBuild(double d, double N, double n, double traverse);

/// Both slots of a completed design.
struct SlotFill {
    std::array<std::optional<LayerBuild>, 9> windings{}; ///< the sized windings, 1 = P1 .. 8 = S7
    std::optional<double> K1; ///< primary slot: build over depth; empty if a conductor is too wide
    std::optional<double> K2; ///< secondary slot: the builds of S1, S2, ... over depth
};

/// The turns a winding is wound with: N1 for the primary, the corrected turns for a secondary.
double woundTurns(const DesignValues& values, int k);

/// The layer builds and fills of the windings that the run sized.
SlotFill slotFill(const DesignValues& values);

} // namespace eidesign
