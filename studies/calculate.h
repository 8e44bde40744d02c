#pragma once

// The judged run that every command and study is made of: the DC-fed rows'
// sizing, the method's run (runCalculation), then, for a run that completed,
// the judgement of the design it left: the DC-fed rows' operation on it, the
// slot fills written into TextK1 and TextK2 and the checks that the window,
// the command line and the report show.

#include "checks/checks.h"
#include "checks/verdict.h"
#include "design/calculation.h"
#include "rectifier/dc_supply.h"
#include "studies/corners.h"

#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// One Calculate: the run's outcome and, when it completed, its assessment.
struct Calculation {
    RunOutcome outcome;
    std::optional<Assessment> assessment; ///< set exactly when the run completed
    /// Values an earlier run worked out for other design inputs, which this run took as
    /// given; in kCarriedFields order. Only CarriedOver::calculate knows of them.
    std::vector<CarriedValue> carriedOver;
    /// The DC-fed secondaries, their sizing runs and, once the run completed, their operation.
    std::vector<DcSecondary> dc;
    /// The estimates of the completed design, which its rise check and DC rows are judged on.
    std::optional<Expected<Estimates, OutsideBasis>> estimates;
    /// For a design judged at its supply's corners (judgedAtCorners): the estimates its rise
    /// is judged on, those of the hottest corner or of nominal mains; else none.
    std::optional<Expected<Estimates, OutsideBasis>> hottest;
    /// For a design judged at its corners: the corners, as studyCorners gives them.
    std::vector<SupplyCorner> corners;

    /// Whether the run went through to the last turns field.
    bool completed() const { return outcome.completed(); }
};

/// Runs the calculation over the fields and judges a completed design, writing its fills;
/// the estimates, the fills and the rise check take a shop profile's factors (neutral: none).
Calculation calculate(FormFields& fields, const ShopFactors& factors = {});

/// Writes the slot fills of an assessment into TextK1 and TextK2 (two decimals; a slot
/// without a figure stays empty).
void writeSlotFills(const Assessment& assessment, FormFields& fields);

} // namespace eidesign
