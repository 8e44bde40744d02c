#pragma once

// The copper of the windings as wound: the wire each takes, its mass and its
// resistance, with the turns on the bobbin (a secondary's corrected turns)
// and every strand, on copper's own resistivity rather than the method's
// rounded 0.022 ohm mm^2/m.

#include "design/design_values.h"

namespace eidesign {

/// Resistivity of annealed copper at 20 degrees C, ohm mm^2/m (IEC 60028).
inline constexpr double kCopperResistivity = 0.017241;
/// Density of annealed copper, g/cm^3 (IEC 60028).
inline constexpr double kCopperDensity = 8.89;

/// Metres of wire on winding k as wound: its mean turn (MLT, cm) times the turns it is wound
/// with (a secondary's corrected turns), for every strand; a typed primary wire without a
/// strand count is one strand.
double wireLength(const DesignValues& values, int k);

/// Copper mass of winding k as wound, g: metres x bare cross-section (pi/4 x d^2, mm^2) x
/// 8.89 g/cm^3.
double copperMass(const DesignValues& values, int k);

/// Resistance of winding k as wound at 20 degrees C, ohm: its strands' length (the turns
/// on the bobbin) over their bare cross-section, with copper's resistivity.
double woundResistance(const DesignValues& values, int k);

} // namespace eidesign
