#pragma once

// Identifying a transformer nobody has the papers of, from what a person can
// measure on it: a few turns wound over the coil as a test winding, read at
// the mains; each winding's open-circuit volts and DC resistance; the no-load
// current and watts if they were taken. What comes back is the design it is:
// the turns per volt, every winding's turns and wire, the flux density, what
// it can carry and whether it stands a 230 V or 240 V mains; and the field
// texts of that design (a given core, typed primary turns and wires), which
// every front end opens like a design file.
//
// The reasoning, in order:
//   - At no load a winding's volts are its turns times the volts per turn the
//     core's flux induces, so the test winding gives the turns per volt,
//     turns / volts, and each secondary's turns are that times its
//     open-circuit volts. The primary's turns carry the supply less the drop
//     of the no-load current in its own resistance: with the no-load figures
//     at the supply, E = sqrt(U^2 - (Im R1)^2) - Ip R1, Ip = P0 / U its
//     in-phase and Im the rest of I0 (the estimates' own operating point);
//     without them E is taken as the supply.
//   - A wire's resistance is copper's resistivity (IEC 60028: 0.017241 ohm
//     mm^2/m at 20 degrees C, 0.00393 /K) times its length over its section.
//     Its length is the turns times the mean turn the method works out for
//     that winding where it lies on the bobbin, which depends on the wires:
//     a full run with the wires found so far gives the mean turns, the wires
//     are worked out again and snapped to the nearest standard size, until
//     they stay the same.
//   - The secondaries get a nominal load (kIdentifyCurrentDensity in their
//     wire) and, at that load, the full-load voltage for which the method's
//     copper-drop correction gives back exactly their turns: a few runs.
//   - B is the method's own flux density as wound (txtB) at the supply and
//     at the top of the mains tolerance; the capacity is the capacity study's
//     as wound; the verdict on 230 and 240 V the estimates' at that mains.

#include "estimates/estimates.h"
#include "fields/expected.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "studies/capacity.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// Current density of the nominal load each secondary of an identified transformer is
/// given, A/mm^2: a moderate figure for a small mains transformer in still air, about
/// that of the wires the method chooses itself (2.8 to 3.2 A/mm^2 on EI-66); its
/// capacity then says how far the loads can grow.
inline constexpr double kIdentifyCurrentDensity = 2.5;
/// Runs the wire and voltage search makes at most before it takes what it has.
inline constexpr int kIdentifyMostRuns = 12;

/// One winding as measured: open-circuit volts and DC resistance.
struct WindingMeasurement {
    std::string name;            ///< the user's label, "P1", "S1", "heater"...
    double openCircuitVolts = 0; ///< V at no load, at the stated supply
    double resistance = 0;       ///< ohm, DC, at the measurement temperature
};

/// The no-load current and watts at one supply voltage; either may be missing.
struct NoLoadMeasurement {
    double volts = 0;
    std::optional<double> amps;  ///< A rms
    std::optional<double> watts; ///< W
};

/// What a person measured on a transformer. The first winding is the primary.
struct Measurements {
    double supply = 0;            ///< the mains the readings were taken at, V
    std::string coreSize;         ///< the lamination size as TxtEI takes it, "66"
    std::string coreStack;        ///< the stack height as txtH takes it, "32"
    double testTurns = 0;         ///< turns of the test winding
    double testVolts = 0;         ///< the volts it shows at the supply
    double temperature = 20;      ///< of the windings when their resistance was read, degrees C
    std::string frequency = "50"; ///< the mains frequency, as mainsHz takes it
    std::vector<WindingMeasurement> windings; ///< P1 first, then up to seven secondaries
    std::vector<NoLoadMeasurement> noLoad;    ///< none, one or two
};

/// A winding as identified.
struct IdentifiedWinding {
    std::string name;
    int row = 0;                  ///< 1 = P1, 2.. = S1.. in the design
    double turns = 0;             ///< whole turns
    double exactTurns = 0;        ///< turns per volt x volts, before rounding
    double diameter = 0;          ///< bare diameter of the standard wire, mm
    double strands = 1;           ///< parallel strands of it
    double exactDiameter = 0;     ///< the diameter the resistance gives, before snapping, mm
    double meanTurn = 0;          ///< the method's mean turn where it lies, cm
    double resistance20 = 0;      ///< the measured resistance at 20 degrees C, ohm
    double resistanceAsWound = 0; ///< of the standard wire as wound at 20 degrees C, ohm
    double load = 0;              ///< secondaries: the nominal current given in the design, A
    double fullLoadVolts = 0;     ///< secondaries: the design's voltage at that load, V
};

/// Whether the transformer stands one mains voltage.
struct MainsVerdict {
    double volts = 0;
    bool safe = false;
    std::optional<OutsideBasis> outside; ///< why there are no estimates there
    double B = 0;                        ///< T at that mains
    double Bhigh = 0;                    ///< T at its +10 % (the design's mains tolerance)
    double I0 = 0;                       ///< no-load current, A
    double I1 = 0;                       ///< full-load primary current, A
    double rise = 0;                     ///< K at the nominal loads
    bool fluxHigh = false;
    bool noLoadCurrentHigh = false;
    bool riseHigh = false;
};

/// A no-load reading beside the estimate at the same supply.
struct NoLoadComparison {
    NoLoadMeasurement measured;
    std::optional<double> amps;  ///< the estimates' I0, A
    std::optional<double> watts; ///< the estimates' no-load loss, W
};

/// What the measurements identify.
struct Identification {
    double turnsPerVolt = 0;
    double primaryEmf = 0;      ///< the volts the primary's turns carry at no load, V
    bool emfFromNoLoad = false; ///< whether the no-load figures gave it
    std::vector<IdentifiedWinding> windings;
    double B = 0;                     ///< as wound at the supply, T (txtB)
    double Bhigh = 0;                 ///< at the top of the mains tolerance, T
    std::optional<Capacity> capacity; ///< as wound and rewound; none where the run failed
    double P2 = 0;                    ///< the design's output power at the nominal loads, W
    std::vector<MainsVerdict> mains;  ///< on 230 V, then 240 V
    std::vector<NoLoadComparison> noLoad;
    bool turnsHeld = true; ///< whether the design's turns are the identified ones
    FieldTexts design;     ///< the design to open: given core, typed turns and wires
};

/// Why a measurement file is refused.
struct MeasurementProblem {
    enum class Kind : unsigned char {
        NotJson,      ///< not a JSON object
        Missing,      ///< a required key is absent
        NotNumber,    ///< a figure is not a number
        NotPositive,  ///< a figure is zero or negative
        NotText,      ///< a text is not a string, or an empty one
        NotObject,    ///< an object was expected
        NotArray,     ///< an array was expected
        Count,        ///< too few or too many entries
        BadCore,      ///< the core size is not SIZExSTACK
        UnknownKey,   ///< a key the file has no place for
        BadFrequency, ///< not 50, 60 or "50/60"
        OutOfRange,   ///< a figure past what a mains transformer of this kind reads (detail:
                      ///< the range, in English, kReasonSeparator, then in Chinese)
    };
    Kind kind = Kind::NotJson;
    std::string key;    ///< the key, as a path: "windings[1].resistance"
    std::string detail; ///< the JSON reader's sentence for NotJson
};

/// The problem in a sentence naming its key.
std::string describe(const MeasurementProblem& problem, Language language);

/// Reads a measurement file: {"supply", "core": {"size": "66x32"}, "testWinding": {"turns",
/// "volts"}, "windings": [{"name", "openCircuitVolts", "resistance"}...], and optionally
/// "noLoad": [{"volts", "amps", "watts"}] (one or two), "temperature" (C), "frequency"}.
Expected<Measurements, MeasurementProblem> readMeasurements(std::string_view json);

/// Checks measurements made in code (a form) as readMeasurements checks a file's.
Expected<void, MeasurementProblem> checkMeasurements(const Measurements& measurements);

/// Why measurements identify no design: the run on them stopped.
struct IdentifyFailure {
    RunStop stop;
};

/// Identifies the transformer; when `cancel` stops the capacity search, the identification
/// is without its capacity.
Expected<Identification, IdentifyFailure> identifyTransformer(const Measurements& measurements,
                                                              CancelFlag cancel = nullptr);

/// The identification in a few lines to read: turns per volt, turns, B, wires, capacity and
/// the verdict on 230 and 240 V, and the no-load readings beside the estimates.
std::vector<std::string> identificationLines(const Identification& identification,
                                             Language language);

} // namespace eidesign
