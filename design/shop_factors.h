#pragma once

// The factors a shop profile sets on the estimates of a design as wound: what
// the first unit a workshop wound taught it about its steel, its joints, its
// winding and its cooling (calibration/ fits them). Each has a neutral value
// that leaves every estimate as the model gives it, to the bit: a product with
// 1 and a sum with 0 are exact in IEEE arithmetic. The method's own steps never
// read them; the estimates (estimates/), the slot fills as judged (wound/) and
// the copper as wound do.

#include <string>

namespace eidesign {

/// The factors of a shop profile; the default is neutral, no profile.
struct ShopFactors {
    /// Multiplies the steel's specific core loss (W/kg) at every flux density.
    double coreLoss = 1;
    /// Added to the effective air gap of each joint, mm; the total stays at or above 0.
    double jointGap = 0;
    /// Multiplies each winding's build and each slot's fill: the bulge of a coil as wound.
    double build = 1;
    /// Multiplies every winding's mean length of a turn in its length, resistance and mass.
    double meanTurn = 1;
    /// Multiplies the temperature rise the surface rule gives for a loss.
    double thermal = 1;
    /// The profile's name, as the sheet and the readable design give it; empty for none.
    std::string profile;

    /// Whether a profile is chosen.
    bool chosen() const { return !profile.empty(); }
};

} // namespace eidesign
