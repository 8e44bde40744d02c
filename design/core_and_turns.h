#pragma once

#include "design/design_values.h"
#include "fields/design_input.h"

namespace eidesign {

/// Weight of the lamination stack in kg, cut down to whole grams.
double coreWeight(const CoreData& core, double H);

/// Turns per volt at 50 Hz for flux density B (T) in a centre limb tongue x H (mm).
double turnsPerVolt(double B, double tongue, double H);

/// Primary turns: the nearest whole number to U1 x TPV, or W1 exactly when it is not 0.
double primaryTurns(double U1, double TPV, double W1);

/// Uncorrected turns of a secondary of voltage Uk: the turns ratio raised by E5 percent.
double secondaryTurns(double Uk, double N1, double U1, double E5);

/// Peak flux density in T that the core runs at with N1 primary turns: the turns
/// per volt were worked out for B, so B scales with the turns they would give.
double fluxDensityAsWound(double U1, double TPV, double B, double N1);

/// The primary current implied by the turns ratios and the secondary currents, A.
double estimatePrimaryCurrent(double N1, const PerWinding& N, const PerWinding& I);

/// Core data, weight, flux density, turns and the estimated primary current;
/// writes txtG11, TextN1, txtW1 and the flux density as wound into txtB.
StepOutcome computeCoreAndTurns(const DesignInput& input, DesignValues& values, FormFields& fields);

} // namespace eidesign
