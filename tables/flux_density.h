#pragma once

// Working flux density of H50N laminations by core size, in tesla. Small
// cores run at a higher induction because their iron loss is small against
// their copper loss; large cores are held lower to keep the 50-degree rise.

#include <array>
#include <optional>

namespace eidesign {

/// A size threshold: every EI strictly above it runs at B (unless a later threshold holds).
struct FluxDensityThreshold {
    double EIabove; ///< size number, compared with strict greater-than
    double B;       ///< T
};

/// Tested in this order; each threshold that holds replaces the value set before.
inline constexpr std::array<FluxDensityThreshold, 4> FluxDensityThresholds{{
    {0, 1.9},
    {34, 1.7},
    {40, 1.55},
    {85, 1.2},
}};

/// B in tesla for core size EI; nothing for EI <= 0.
std::optional<double> fluxDensityFor(double EI);

} // namespace eidesign
