#pragma once

// A shop profile: the factors fitted to a workshop's first unit (fit.h) under
// a name the user gives, saved as a small JSON file and chosen later so that
// other designs' estimates, fills and rise check take them:
//
//   {"name": "Bench 1",
//    "factors": {"coreLoss": {"value": 0.62, "uncertainty": 0.02},
//                "jointGap": {"value": 0.004, "uncertainty": 0.001},
//                "build": {"value": 1.08, "uncertainty": 0.05},
//                "meanTurn": {"value": 1.03, "uncertainty": 0.01},
//                "thermal": {"value": 0.85, "uncertainty": 0.09}},
//    "source": "EI-66 × 32, 230 V; no load at 230 V: 4.1 W 0.052 A; ..."}
//
// A factor left out is neutral. The file carries no date: the same fit writes
// the same bytes.

#include "calibration/fit.h"

#include <string>
#include <string_view>

namespace eidesign {

/// A named profile.
struct ShopProfile {
    std::string name;
    std::array<FactorFit, kFactorCount> fits{};
    std::string source;

    /// The factors the estimates take, named.
    ShopFactors factors() const;
};

/// The profile of a fit, under a name.
ShopProfile profileOf(const Calibration& calibration, std::string name);

/// The profile as its file holds it, one JSON object and a newline.
std::string shopProfileJson(const ShopProfile& profile);

/// "Estimates calibrated with the shop profile “NAME”.", the sentence the sheet and the
/// readable design give under their estimates; empty without a profile.
std::string profileSentence(const ShopFactors& factors, Language language);

/// The profile's factors in a sentence for the sheet: "Its factors: core loss × 0.600, joint
/// gap -0.0100 mm, build × 1.067, mean turn × 1.047, rise × 0.962."; empty without a profile.
std::string profileFactorsSentence(const ShopFactors& factors, Language language);

/// Reads a profile's JSON text; the refusal names the key and what it must be.
Expected<ShopProfile, std::string> readShopProfile(std::string_view json, Language language);

} // namespace eidesign
