#pragma once

// The checks of a completed design, each on the figure as the window shows
// it (two decimals for the fills, the flux density and a DC voltage, one for
// the regulation), so that the colour of a box and the verdict always agree
// with the digits a user reads.

#include "design/design_values.h"
#include "estimates/estimates.h"
#include "rectifier/dc_supply.h"
#include "wound/winding_fill.h"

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
    Rise,          ///< the estimated temperature rise at full load, against the design basis
    DcVoltage,     ///< a DC-fed row's DC voltage at full load against the one asked for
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
    /// The figure as shown ("0.99") where a field or a sentence takes it as text (the fills,
    /// a DC voltage); empty when it has none.
    std::string text;
    int winding = 0;      ///< DcVoltage: the DC-fed row, 2 (S1) to 8 (S7)
    double deviation = 0; ///< DcVoltage: the DC voltage got against the one asked, a fraction
    double ripple = 0;    ///< DcVoltage: the ripple, peak to peak, over the DC voltage got
    bool minimum = false; ///< DcVoltage: the figure is the trough at low mains, asked at least
    double mainsLow = kMainsLow; ///< DcVoltage: that low mains, against its nominal
    std::optional<RectifierProblem> problem = std::nullopt; ///< DcVoltage: why it has none
    std::optional<OutsideBasis> outside = std::nullopt;     ///< Rise: why it has none
    bool window = false; ///< PrimaryFill: the one window of a single-section bobbin
    /// Rise, FluxDensity of a design judged at its supply's corners: the corner its figure is
    /// at ("+10 % 50 Hz"; the rise's hottest, empty where nominal mains is the hottest; the
    /// flux density's highest); empty otherwise.
    std::string corner{};
    /// FluxDensity of a design judged at its corners: the highest flux density as wound over
    /// them, as shown, judged against kFluxDensityAtHighSupplyLimit beside `value`.
    std::optional<double> cornerValue = std::nullopt;

    bool operator==(const Check&) const = default;
};

/// The judgement of a completed design.
struct Assessment {
    SlotFill fill;
    /// In the order of CheckKind; regulation only when S1 has one, the rise always, a DC
    /// voltage for each DC-fed row, S1 first.
    std::vector<Check> checks;
};

/// Peak flux density above which non-oriented silicon steel is past its knee, T: the
/// no-load current and the core loss climb steeply beyond it.
inline constexpr double kFluxDensityLimit = 1.60;

/// A rise above this is tight, K: within 5 K of the basis, a warm room or a tolerance of
/// the estimate takes it past.
inline constexpr double kRiseTight = 45;

/// A DC voltage this far from the requirement, below or above, is tight (amber), as a
/// fraction: a regulator behind the rail loses headroom below it, and wastes heat or
/// over-volts its parts above it.
inline constexpr double kDcDeviationTight = 0.02;
/// And this far from it fails (red).
inline constexpr double kDcDeviationFail = 0.05;
/// A ripple (peak to peak) above this share of the DC voltage is flagged beside the DC check:
/// the rail's trough sits that far below its mean, where a regulator behind it sees it.
inline constexpr double kDcRippleShare = 0.10;
/// A warm full-load voltage this far below the rating is tight (amber), as a fraction.
inline constexpr double kWarmDeviationTight = -0.03;
/// And this far below it fails (red): the secondary does not deliver its voltage.
inline constexpr double kWarmDeviationFail = -0.06;

/// Judges the design that a completed run left in `values`.
Assessment assessDesign(const DesignValues& values);

/// The check "DC at full load" of a DC-fed row whose operation has been worked out.
Check dcCheck(const DcSecondary& row);

/// The check of the estimated warm rise: pass at most 45 K, tight to the 50 K of the design
/// basis, fail above it or where the estimates are outside their basis.
Check riseCheck(const Expected<Estimates, OutsideBasis>& estimates);

/// The same against a rise limit of the construction's (riseLimit: the tighter of 50 K and
/// what the insulation class allows at the ambient), tight within 5 K of it.
Check riseCheck(const Expected<Estimates, OutsideBasis>& estimates, double limit);

/// A design's supply corners as its checks take them (judgedAtCorners).
struct CornerFigures {
    std::string hottest;     ///< the corner whose estimates judge the rise; empty for nominal mains
    std::optional<double> B; ///< the highest flux density as wound over the corners, as shown
    std::string highest;     ///< the corner where it is
};

/// Judges the design that a completed run left, with its estimates and its DC-fed rows
/// worked out on it. For a design judged at its corners, `estimates` are its hottest
/// corner's and `corners` says where they and its highest flux density are.
Assessment assessDesign(const DesignValues& values,
                        const Expected<Estimates, OutsideBasis>& estimates,
                        const std::vector<DcSecondary>& dc, const CornerFigures* corners = nullptr);

/// A warm full-load deviation's result: Tight below -3 %, Fail below -6 %.
CheckResult warmDeviationResult(double deviation);

/// How bad a result is, to compare two: 0 pass, 1 tight, 2 fail.
int severity(CheckResult result);

/// The check the verdict names: the first failing one, else the first tight one, by how far
/// it is past its limit; a DC voltage only where it is worse than every other check;
/// nothing when every check passes.
const Check* worstCheck(const Assessment& assessment);

} // namespace eidesign
