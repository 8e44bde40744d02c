#pragma once

// Estimates of how a finished design behaves in service: flux density, core
// loss, no-load current and loss, efficiency, temperature rise, and the
// voltage each secondary gives at no load and at full load when warm. They
// are judgements for the engineer, made from the steel curves of tables/ and
// the stated assumptions below; they never change the design, and a figure
// beyond the design basis is flagged, not stopped on.
//
// The model. The flux density follows the EMF E that the primary's turns
// carry, B = Bact x E / U1 (Bact: the supply across N1 turns, as the window
// shows it), and runs as a sine. The primary draws the in-phase current Ip
// (the secondaries' ampere-turns over N1 plus the core-loss current Pfe / E)
// and, 90 degrees behind it, the magnetising current Im: the RMS over one
// cycle of the ampere-turns H(B(t)) x lm along the steel plus B(t) / mu0 x g
// across the joints, over N1. The windings are taken as wound: the turns on
// the bobbin, every strand, copper's resistivity on the bare cross-section.
// The primary's resistance then leaves E where (E + Ip x R1)^2 + (Im x R1)^2
// = U1^2. At full load the copper is warm: ambient + rise, the rise by the
// surface rule 450 x (loss / surface in cm^2)^0.826 K, and the resistances
// follow copper's 0.00393 /K. Where the model leaves its basis the estimates
// give the reason instead of figures.

#include "design/design_values.h"
#include "fields/expected.h"
#include "text/language.h"
#include "wound/wound_copper.h"

#include <array>
#include <optional>

namespace eidesign {

/// Ambient temperature the full-load estimates take, degrees C: the rated ambient of
/// IEC 61558-1 when a transformer carries none of its own.
inline constexpr double kAmbient = 25;
/// Temperature coefficient of copper's resistance at 20 degrees C, 1/K.
// IEC 60028, the international standard of resistance for annealed copper:
// 0.017241 ohm mm^2/m at 20 degrees C, alpha20 = 0.00393 /K, 8.89 g/cm^3.
inline constexpr double kCopperTemperatureCoefficient = 0.00393;
/// Temperature at which the design's resistances hold, degrees C: 0.022 ohm mm^2/m on d^2
/// is copper's 0.0172 ohm mm^2/m at 20 degrees C on the cross-section (0.0172 x 4 / pi).
inline constexpr double kResistanceTemperature = 20;
/// Temperature rise of the design basis, K.
inline constexpr double kRiseLimit = 50;
/// Flux density at 1.1 x the supply above which the steel saturates, T: past 1.74 T, the
/// last polarisation EN 10106 guarantees for the grade (at 10 000 A/m), the magnetising
/// current at a high mains grows without bound. A design at its working flux density
/// passes unless a high supply drives it there.
inline constexpr double kFluxDensityAtHighSupplyLimit = 1.75;
/// Largest no-load current, as a share of the full-load primary current: beyond it the
/// primary carries more current idling than working, its copper runs warmer with nothing
/// connected than at full load, and the core is driven into saturation. Checked against a
/// sweep of 2 400 varied designs (bench/estimate_sweep.py): it fires on every design at
/// 1.7 and 1.9 T, which all draw more idling than working, on 39 of the 1 194 at 1.55 T
/// and on none at 1.2 T.
inline constexpr double kNoLoadCurrentShare = 1.0;
/// Highest flux density of the loss curve's measured points, T: EN 10106 gives the
/// grade's loss at 1.0 and 1.5 T, and above 1.5 T the loss is extrapolated.
inline constexpr double kCoreLossCurveTop = 1.5;
/// A rise above which the surface rule and every insulation class are left behind, K.
inline constexpr double kRiseBasisLimit = 200;
/// Effective air gap of one joint between E and I laminations, mm: an allowance of this
/// program's for the interleaved stack of a mains transformer, where the flux crosses
/// each butt joint through the neighbouring laminations; of the order of the coating
/// and burr between two punched 0.50 mm sheets. It counts little at the working flux
/// density and much at low flux, where the steel itself asks little field.
inline constexpr double kJointGap = 0.01;
/// Joints the mean path crosses: from the centre limb into the I and back out of it.
inline constexpr double kJointsInPath = 2;

/// Why a design's estimates cannot be made: the model would leave its basis.
enum class OutsideBasis {
    NoOperatingPoint,     ///< no settled operating point (the primary's drop takes the supply)
    FluxAboveCurve,       ///< the flux density is above the magnetisation curve's range
    AbsurdOperatingPoint, ///< a negative voltage or output at full load
    EfficiencyOutOfRange, ///< an efficiency not between 0 and 100 %
    RiseAboveBasis,       ///< a rise above 200 K
};

/// The reason, as --json gives it.
std::string outsideBasisReason(OutsideBasis reason, Language language);

/// "Outside the basis of these estimates: " and the reason, a sentence for the sheet and the
/// readable design.
std::string outsideBasisSentence(OutsideBasis reason, Language language);

/// The estimated behaviour of a completed design.
struct Estimates {
    double B = 0;                      ///< flux density at the supply, T (Bact)
    double Bhigh = 0;                  ///< at 1.1 x the supply, T
    double pathLength = 0;             ///< magnetic path length lm, mm
    double surface = 0;                ///< cooling surface, cm^2
    double B0 = 0;                     ///< flux density at no load, after the primary's drop, T
    double coreLoss0 = 0;              ///< core loss at no load, W
    double I0 = 0;                     ///< no-load current, A rms
    double Im0 = 0;                    ///< its magnetising part, A rms
    double noLoadLoss = 0;             ///< core loss plus the no-load current's copper loss, W
    double coreLoss = 0;               ///< core loss at full load, W
    double copperLoss = 0;             ///< copper loss at full load, warm, W
    double I1 = 0;                     ///< primary current at full load, A rms
    double output = 0;                 ///< power the secondaries deliver at full load, warm, W
    double efficiency = 0;             ///< output over output plus losses, 0 to 1
    double rise = 0;                   ///< temperature rise at full load, K
    double copperTemperature = 0;      ///< degrees C, ambient + rise
    PerWinding Unoload{};              ///< each sized secondary's voltage at no load, V
    PerWinding Uwarm{};                ///< at full load, warm, V
    PerWinding warmDeviation{};        ///< Uwarm against the rated voltage, as a fraction
    PerWinding Rwound{};               ///< each winding's resistance as wound, at 20 degrees C, ohm
    double riseShown = 0;              ///< the rise as shown, to one decimal, K
    PerWinding J{};                    ///< current density in each sized winding's copper, A/mm^2
    PerWinding Jmethod{};              ///< in the wire the method chooses itself there, A/mm^2
    std::array<bool, 9> densityHigh{}; ///< J more than 1.5 x Jmethod: a wire that heats the coil
    bool riseHigh = false;             ///< rise above the 50 K of the design basis
    bool noLoadCurrentHigh = false;    ///< I0 above the full-load primary current
    bool fluxHigh = false;             ///< Bhigh above 1.75 T
    bool coreLossExtrapolated = false; ///< B above the loss curve's last measured point
};

/// Magnetic path length of an EI core, mm: the mean path of one half of the flux, a
/// rectangle through the middle of the half centre limb (tongue / 2), of the outer limb and
/// of both yokes: 2 x (windowWidth + (tongue / 2 + outer) / 2) + 2 x (windowHeight + yoke),
/// with outer = (width - tongue - 2 x windowWidth) / 2 and yoke = (height - windowHeight) / 2.
double magneticPathLength(const CoreData& core);

/// Cooling surface, cm^2: the outer surface of the core block (width x height x stack H)
/// and the coil ends, which stand `depth` proud of both faces of the stack over the window
/// height and add their four sides: 2 x depth x windowHeight + 2 x (tongue + 2 x depth) x depth
/// each.
double coolingSurface(const CoreData& core, double H);

/// Specific core loss of a punched EI stack at peak flux density B, W/kg: the grade's
/// P1.5 x (B / 1.5)^a, a = ln(P1.5 / P1.0) / ln 1.5, times the building factor.
double specificCoreLoss(double B);

/// Peak field strength for peak flux density B on the steel's magnetisation curve, A/m.
double fieldStrength(double B);

/// RMS over one cycle of the field strength that a sinusoidal flux of peak B needs, A/m.
double fieldStrengthRms(double B);

/// Magnetising current, A rms, of a sinusoidal flux of peak B round a path of lm mm of
/// steel and the joints, on N1 turns; extraGap (mm) adds to each joint's effective gap.
double magnetisingCurrent(double B, double lm, double N1, double extraGap = 0);

/// Temperature rise, K, of a part that loses `loss` W from `surface` cm^2.
// The surface-dissipation rule of the transformer design handbooks for
// natural convection and radiation in still air, rise = 450 x psi^0.826 with
// psi in W/cm^2 (C. W. T. McLyman, Transformer and Inductor Design Handbook,
// 4th ed., CRC Press 2011, chapter on temperature rise).
double temperatureRise(double loss, double surface);

/// A current density past this share of the one in the method's own wire is flagged: the
/// copper loss goes with J squared, so a wire with half as much copper again as the method
/// gives it (J 1.5 x) loses 2.25 x as much, and the rise shows where that heat comes from.
inline constexpr double kCurrentDensityShare = 1.5;

/// A flagged current density in a sentence: "S1 carries 9.99 A/mm², 2.60 × the 3.84 A/mm²
/// of the 1.4 mm wire the method takes: it heats the coil."
std::string currentDensitySentence(const Estimates& estimates, const DesignValues& values, int k,
                                   Language language);

/// A point of the supply's envelope the design may run at.
struct SupplyPoint {
    double line = 0;                     ///< the mains against its nominal, a fraction
    double frequency = kMethodFrequency; ///< Hz
};

/// Share of the steel's loss at 50 Hz that goes with the frequency (hysteresis); the rest
/// goes with its square (eddy currents).
// The two-term separation of iron loss, P = kh f B^a + ke f^2 B^2, at a fixed flux density.
// For 0.50 mm non-oriented grades at 1.0 to 1.5 T and 50 Hz the hysteresis term is about
// three fifths of the total; at 60 Hz the rule gives 1.296 x the 50 Hz loss, which is the
// ratio of the 60 Hz to the 50 Hz figures that steel makers' loss tables give for 0.50 mm
// grades (1.26 to 1.32). An estimate stated as such, not a measured curve.
inline constexpr double kHysteresisLossShare = 0.6;

/// The core loss at frequency f against the loss at 50 Hz at the same flux density.
double coreLossFrequencyFactor(double f);

/// The estimates of the design a completed run left, or why the model cannot make them: at
/// the nominal mains and the frequency the design is wound for.
Expected<Estimates, OutsideBasis> estimateDesign(const DesignValues& values);

/// The same at a point of the supply's envelope: the design as wound, its turns and wires
/// as they are, on a mains `at.line` off its nominal at `at.frequency`. The secondaries carry
/// their rated currents; Bhigh is the high end of the tolerance above this point's B.
Expected<Estimates, OutsideBasis> estimateDesign(const DesignValues& values, SupplyPoint at);

} // namespace eidesign
