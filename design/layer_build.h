#pragma once

// How a winding lies on the bobbin, and how full a slot may be. The bobbin has
// two slots, each `traverse` wide and `depth` deep: the primary in one, every
// secondary in the other. Each winding is wound in layers of whole conductors
// across the traverse; its build is its number of layers times the insulated
// diameter, and a slot's fill is the build of its windings over its depth.
// The method reads these on a given core, where the window cannot grow to
// fit the wires: each wire it chooses there keeps its slot below the fill
// limits the checks judge by.

#include "design/design_values.h"

#include <optional>

namespace eidesign {

/// A fill above this is tight, and from it on it does not fit at all.
inline constexpr double kSlotFull = 1.00;
/// The primary slot's fill limit K1.
inline constexpr double kPrimaryFillLimit = 0.90;
/// The secondary slot's fill limit K2.
inline constexpr double kSecondaryFillLimit = 0.85;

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

/// The next standard bare diameter below d (mm) whose insulated diameter is smaller than
/// d's: a step to a size of the same insulated diameter would leave the build as it is.
/// Nothing below the finest wire.
std::optional<double> nextThinnerBuild(double d);

/// The turns a winding is wound with: N1 for the primary, the corrected turns for a secondary.
double woundTurns(const DesignValues& values, int k);

/// A fill as the form shows it, to two decimals: what the fill checks judge.
double shownFill(double K);

} // namespace eidesign
