#pragma once

// Fitting a shop profile's factors (design/shop_factors.h) to what was
// measured on a unit wound to a design, and re-issuing the design for the
// next unit. The fit is deterministic: each factor comes from the measurements
// that decide it, in a fixed order, by bracketed roots (numerics/) or a closed
// form:
//   - the mean-turn factor from the resistances, each brought to 20 degrees C
//     with copper's 0.00393 /K: the mean of measured over estimated;
//   - the build factor from the slots' builds: least squares through zero of
//     measured over estimated (fill x slot depth);
//   - the core-loss factor and the joint gap from the no-load test: the no-load
//     watts decide the first, the no-load current the second, solved in turn
//     six times (each moves the other little: the core-loss current is a small
//     part of the no-load current, the magnetising current's copper loss a small
//     part of the watts);
//   - the thermal coefficient from the rise at the stated loads, the losses and
//     the copper's temperature settling together as the estimates have them.
// Each factor's uncertainty is the change a reading off by its accuracy
// (measurements.h) makes in it, those of the readings that decide it summed in
// quadrature; the mean-turn factor adds the spread of its ratios.
//
// The open-circuit and loaded voltages decide no factor: they are shown beside
// the estimates, and what of them the factors leave unexplained (a turn or two
// miscounted, a wire of another size) carries over to the next unit, which the
// re-issue corrects.

#include "calibration/measurements.h"
#include "design/shop_factors.h"
#include "fields/form_fields.h"
#include "text/language.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// The factors in the order the fit, the table and the profile give them.
enum class FactorKind { CoreLoss, JointGap, Build, MeanTurn, Thermal };
inline constexpr std::size_t kFactorCount = 5;

/// The range a factor is fitted within and a profile may hold it in: past it, a reading asks
/// for another winding or core than the design's, not a shop's habit.
struct FactorRange {
    double low = 0;
    double high = 0;
};

/// The range of one factor (the joint gap's in mm added to each joint, the others' as
/// multipliers).
FactorRange factorRange(FactorKind kind);

/// One fitted factor.
struct FactorFit {
    double value = 1;       ///< neutral where nothing measured decides it
    double uncertainty = 0; ///< one standard uncertainty, in the factor's own unit
    bool fitted = false;    ///< whether a measurement decided it
    /// Whether it stopped at an end of its range: the reading asks for more than the factor
    /// explains, and the table's residual shows the rest.
    bool atLimit = false;
};

/// One measurement beside the estimates without and with the fitted factors.
struct FitRow {
    std::string quantity; ///< "No-load watts", "S1 loaded volts", ...
    std::string unit;     ///< "W", "A", "V", "Ω", "mm", "K"
    double measured = 0;
    double unfitted = 0;
    double fitted = 0;
    int decimals = 2;
};

/// A change of the design for the next unit, proven by a full run with the profile.
struct ReissueChange {
    int winding = 0;            ///< 2 (S1) to 8 (S7)
    double turnsBefore = 0;     ///< as wound on the measured unit
    double turnsAfter = 0;      ///< for the next unit
    std::string voltsBefore;    ///< the voltage field's text that gives those turns
    std::string voltsAfter;     ///< and the one for the next unit
    double deviationBefore = 0; ///< the next unit's warm voltage at rated load, as wound
    double deviationAfter = 0;  ///< and re-issued, both against the rating, as fractions
    bool passes = false;        ///< the re-issued voltage passes the warm-voltage check
};

/// A fit and its re-issue.
struct Calibration {
    ShopFactors factors; ///< the profile's factors, its name still empty
    std::array<FactorFit, kFactorCount> fits{};
    std::vector<FitRow> rows;
    /// The design for the next unit: its field texts (given core, stack and primary turns as
    /// the measured unit had them), and what changed; no changes when none is called for.
    FieldTexts reissued{};
    std::vector<ReissueChange> changes;
    /// A date-free line of what was measured, for the profile's source.
    std::string source;
};

/// Fits the factors to the unit wound to `design` (its fields as a Calculate takes them;
/// `answer` answers the core question where the run asks it). The refusal is a sentence:
/// the design does not complete, or its estimates are outside their basis at the test.
Expected<Calibration, std::string> calibrate(const FieldTexts& design,
                                             const std::optional<std::string>& answer,
                                             const UnitMeasurements& measured, Language language);

/// The factor's name ("core-loss factor"), in the language.
std::string factorName(FactorKind kind, Language language);

/// The fit as text: the factors with their uncertainties, the table of measurements beside
/// the unfitted and fitted estimates with the residual, and the re-issue.
std::string calibrationText(const Calibration& calibration, Language language);

} // namespace eidesign
