#pragma once

// A secondary that feeds a full-wave rectifier and a reservoir capacitor (a
// capacitor-input filter) with a constant-current load: the periodic steady
// state, and from it what the winding carries (its RMS current and
// volt-amperes), what the diodes and the capacitor see, and the DC voltage
// and ripple the load gets. Pure numbers: nothing of a design is read here.
//
// The model. The winding is an EMF e(t) = sqrt(2) E sin(2 pi f t) behind its
// source resistance Rs; a conducting path drops n Vf (n = 2 diodes in a
// bridge, 1 in a centre tap). Charging current flows while |e| - n Vf
// exceeds the capacitor's voltage v, i = (|e| - n Vf - v) / Rs, and
// C dv/dt = i - Idc. Both kinds repeat every half cycle, so one half cycle
// with v(T/2) = v(0) is the steady state. Half-wave rectification is left
// out on purpose: its DC current magnetises the core.
//
// How it is solved. Between the switch-on angle th1 and the switch-off
// angle th2 the circuit is linear with a sinusoidal source, so the charging
// current has a closed form, Rs i = S(th) - S(th1) exp(-a (th - th1)) with
// a = 1 / (omega Rs C); outside it the capacitor falls in a straight line.
// No time steps are taken: th2 and then th1 come from bracketed roots, each
// with a fixed stopping rule, and every mean (of i, i^2, v) is an exact
// integral of that closed form. Sines and exponentials are this file's own
// plain IEEE arithmetic (sine nodes by recurrence, short series), so the
// figures are the same bits on every platform.

#include "fields/expected.h"
#include "text/language.h"

#include <string>

namespace eidesign {

/// Forward drop of one silicon rectifier diode at its working current, V.
// A stated parameter of the model rather than a measured curve: 0.7 to 1.0 V
// is what the data sheets of the 1N400x and 1N540x families and the common
// bridges give at their rated current, and 0.8 V sits in the middle of it.
inline constexpr double kDiodeForwardDrop = 0.8;
/// Mains frequency, Hz.
inline constexpr double kMainsFrequency = 50;

/// How the winding is rectified; both are full-wave.
enum class RectifierKind {
    Bridge,    ///< the whole winding into a bridge: two diode drops in the conducting path
    CentreTap, ///< two equal halves, each conducting on alternate half cycles through one diode
};

/// A winding, its rectifier, the reservoir capacitor and the load.
struct RectifierCircuit {
    RectifierKind kind = RectifierKind::Bridge;
    double E = 0;                  ///< open-circuit EMF, V rms (centre tap: of each half)
    double Rs = 0;                 ///< source resistance, ohm (centre tap: of each half)
    double Vf = kDiodeForwardDrop; ///< forward drop of one diode, V (0: ideal diodes)
    double C = 0;                  ///< reservoir capacitance, F
    double Idc = 0;                ///< DC load current, A, drawn at constant current
    double f = kMainsFrequency;    ///< mains frequency, Hz
};

/// The periodic steady state of a RectifierCircuit at its full load.
struct RectifierOperation {
    double Vdc = 0;       ///< mean capacitor voltage over the period, V
    double VdcNoLoad = 0; ///< with no load, sqrt(2) E - n Vf: charged to the peak, V
    double Vmin = 0;      ///< lowest capacitor voltage, the ripple's trough, V
    double ripple = 0;    ///< peak-to-peak capacitor voltage, V
    double Irms = 0;      ///< winding's RMS current over a full period, A (centre tap: each half's)
    double Ipeak = 0;     ///< peak charging current in the winding and its diodes, A
    double IdiodeAvg = 0; ///< average current of each diode, Idc / 2 for both kinds, A
    double PIV = 0;       ///< peak reverse voltage of a diode at no load, V (see below)
    double Icap = 0;      ///< capacitor's ripple current, the RMS of i - Idc, A
    double VA = 0;        ///< volt-amperes of the winding, E x Irms (centre tap: both halves), VA
    double conductionAngle = 0; ///< degrees of each half cycle during which the diodes conduct
};

/// Why a rectifier's operation cannot be given.
enum class RectifierProblem {
    InvalidInput, ///< an EMF, capacitance, load, frequency or DC voltage not above 0, or Vf < 0
    NoSourceResistance,  ///< Rs not above 0: nothing would limit the charging current
    NoConduction,        ///< the winding's peak does not exceed the diode drops
    CapacitorDischarges, ///< the capacitor runs down to zero within a half cycle
    NoPeriodicSolution,  ///< no settled periodic state within the iteration caps
    DcVoltageOutOfReach, ///< no EMF within the search gives the DC voltage asked for
};

/// The problem in plain words, as the readable design and --json would give it.
std::string rectifierProblemReason(RectifierProblem problem, Language language);

/// The steady state of `circuit` at its load, or why there is none.
// PIV: the largest reverse voltage is at no load, with the capacitor at the
// peak. In a bridge an idle diode then stands the capacitor plus the drop of
// the conducting diode on its other side, sqrt(2) E - Vf; in a centre tap it
// stands the capacitor plus the other half's peak, 2 sqrt(2) E - Vf.
Expected<RectifierOperation, RectifierProblem> solveRectifier(const RectifierCircuit& circuit);

/// An EMF found for a DC voltage, with the operation it gives.
struct RectifierWinding {
    double E = 0;                   ///< open-circuit EMF, V rms (centre tap: of each half)
    RectifierOperation operation{}; ///< the steady state at that EMF
};

/// The EMF for which `circuit` (its E is not read) gives the mean DC voltage Vdc, V.
Expected<RectifierWinding, RectifierProblem> emfForDcVoltage(const RectifierCircuit& circuit,
                                                             double Vdc);

} // namespace eidesign
