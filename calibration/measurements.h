#pragma once

// What a workshop measured on the first unit it wound to a design: the
// no-load current and watts at a stated supply, each secondary's open-circuit
// voltage and its voltage at a stated load, the windings' resistances, the
// build of each slot and, optionally, the temperature rise after an hour at
// the stated loads. Read from a small JSON file (readMeasurements):
//
//   {"supply": 230,
//    "noLoad": {"volts": 230, "amps": 0.052, "watts": 4.1},
//    "secondaries": [{"name": "S1", "openCircuitVolts": 16.1,
//                     "loadAmps": 2.5, "loadedVolts": 14.7}],
//    "resistances": [{"name": "P1", "ohms": 28.1, "celsius": 22}],
//    "slotBuilds": {"primary": 7.9, "secondary": 8.2},
//    "rise": 38}
//
// Every reading may instead be an object {"value": 4.1, "accuracy": 0.02},
// its accuracy a fraction of the reading taken as one standard uncertainty;
// without one it takes the default of its kind below.

#include "fields/expected.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// Default accuracies, a fraction of the reading as one standard uncertainty. Of the order
/// of what a workshop's instruments state: a handheld true-RMS meter 1 % on AC volts and
/// ohms, 1.5 % on AC amps; a plug-in power meter 3 % at the low power factor of an idling
/// transformer; calipers on a bulging coil 5 %; a rise by the resistance method 10 %.
inline constexpr double kVoltsAccuracy = 0.01;
inline constexpr double kAmpsAccuracy = 0.015;
inline constexpr double kWattsAccuracy = 0.03;
inline constexpr double kOhmsAccuracy = 0.01;
inline constexpr double kBuildAccuracy = 0.05;
inline constexpr double kRiseAccuracy = 0.10;

/// One reading and its accuracy (a fraction of it, one standard uncertainty).
struct Reading {
    double value = 0;
    double accuracy = 0;
};

/// The no-load test: the primary on `volts`, every secondary open.
struct NoLoadReading {
    double volts = 0;
    std::optional<Reading> amps;
    std::optional<Reading> watts;
};

/// One secondary's voltages: open-circuit at the supply, and at its stated load.
struct SecondaryReading {
    int winding = 0;     ///< 2 (S1) to 8 (S7)
    double loadAmps = 0; ///< the load of the loaded test, A; 0: the rated current
    std::optional<Reading> openCircuitVolts;
    std::optional<Reading> loadedVolts; ///< warm, at the end of the loaded test
};

/// One winding's DC resistance at a temperature.
struct ResistanceReading {
    int winding = 0; ///< 1 (P1) to 8 (S7)
    Reading ohms;
    double celsius = 20;
};

/// What was measured on one unit.
struct UnitMeasurements {
    double supply = 0; ///< the supply the open-circuit voltages were read at, V
    std::optional<NoLoadReading> noLoad;
    std::vector<SecondaryReading> secondaries;
    std::vector<ResistanceReading> resistances;
    std::optional<Reading> primarySlot;   ///< build of the primary slot (or the one window), mm
    std::optional<Reading> secondarySlot; ///< build of the secondary slot, mm
    std::optional<Reading> rise;          ///< K, after an hour at the secondaries' loads
};

/// Reads the measurements' JSON text; the refusal names the key and what it must be.
Expected<UnitMeasurements, std::string> readMeasurements(std::string_view json, Language language);

} // namespace eidesign
