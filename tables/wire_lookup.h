#pragma once

namespace eidesign {

/// The memory the two wire lookups share within one calculation run (mm; both 0 at its start).
struct WireLookupState {
    double standardDiameter = 0; ///< last standard bare diameter set by either lookup
    double outerDiameter = 0;    ///< last outer diameter set by an outer-diameter lookup
};

/// The largest standard bare diameter a pitch p (mm) admits; the state's last one if none.
double selectStandardWire(double p, WireLookupState& state);

/// The outer diameter of bare diameter d (mm); the state's last one above 2.55 mm.
double outerDiameterOf(double d, WireLookupState& state);

} // namespace eidesign
