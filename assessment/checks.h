#pragma once

// The checks of a completed design, each on the figure as the window shows
// it (two decimals for the fills and the flux density, one for the
// regulation), so that the colour of a box and the verdict always agree with
// the digits a user reads.

#include "assessment/winding_fill.h"
#include "design/design_values.h"

#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// What a check judges.
enum class CheckKind {
    PrimaryFill,   ///< K1, the primary slot's fill
    SecondaryFill, ///< K2, the secondary slot's fill
    FluxDensity,   ///< the flux density as wound
    Regulation,    ///< S1's actual regulation against the permitted one
};

/// A check's result.
enum class CheckResult {
    Pass,
    Tight, ///< a slot over its limit but below 1.00: winds only with care, no interlayer insulation
    Fail,
};

/// One check of a completed design.
struct Check {
    CheckKind kind;
    std::optional<double> value; ///< as shown; empty for a slot whose conductor is wider than it
    double limit = 0;            ///< K1 0.9, K2 0.85, 1.6 T, the permitted regulation in percent
    CheckResult result = CheckResult::Pass;
    std::string text; ///< the figure as shown ("0.99"); empty when it has none
};

/// The judgement of a completed design.
struct Assessment {
    SlotFill fill;
    std::vector<Check> checks; ///< in the order of CheckKind; regulation only when S1 has one
};

/// A fill above this is tight, and from it on it does not fit at all.
inline constexpr double kSlotFull = 1.00;
/// The primary slot's fill limit K1.
inline constexpr double kPrimaryFillLimit = 0.90;
/// The secondary slot's fill limit K2.
inline constexpr double kSecondaryFillLimit = 0.85;
/// Peak flux density above which non-oriented silicon steel is past its knee, T: the
/// no-load current and the core loss climb steeply beyond it.
inline constexpr double kFluxDensityLimit = 1.60;

/// The value a figure shows with `decimals` decimals, read back; empty if it has none.
std::optional<double> shownValue(double value, int decimals);

/// Judges the design that a completed run left in `values`.
Assessment assessDesign(const DesignValues& values);

/// How bad a result is, to compare two: 0 pass, 1 tight, 2 fail.
int severity(CheckResult result);

/// The check the verdict names: the first failing one, else the first tight one, by how far
/// it is past its limit; nothing when every check passes.
const Check* worstCheck(const Assessment& assessment);

} // namespace eidesign
