#pragma once

// The mains a design is wound for and runs on: its frequency and how far its
// voltage strays. The method's turns per volt are for 50 Hz; a design for 60 Hz
// alone takes 50/60 of them (E = 4.44 f N B A: at the same flux density the
// turns go with 1/f), the one place where the frequency changes the method.
// A 50/60 Hz design is wound for 50 Hz, where the flux density is the higher,
// and judged at both. The tolerance does not change the method: the studies
// run the design as wound at its ends.

#include "fields/design_input.h"
#include "fields/expected.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"

#include "text/language.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// The frequency the method's turns per volt are worked out for, Hz.
inline constexpr double kMethodFrequency = 50;
/// The widest mains tolerance taken, percent each way: past the -15 % +10 % of the widest
/// national supply bands, and the estimates' curves are not meant for further.
inline constexpr double kMostMainsTolerance = 30;

/// The mains tolerance a design is judged at unless its fields say otherwise, as fractions of
/// the nominal supply: IEC 60038's 230 V +/-10 %, the band a rail must hold within and its
/// capacitor and diodes must stand.
inline constexpr double kMainsLow = -0.10;
inline constexpr double kMainsHigh = 0.10;

/// The mains of a design.
struct MainsSupply {
    double frequency = kMethodFrequency; ///< Hz the turns are for: 50, or 60 for 60 Hz alone
    bool both = false;                   ///< "50/60": wound for 50 Hz, judged at 50 and 60 Hz
    double low = kMainsLow;              ///< the lowest mains against its nominal, a fraction
    double high = kMainsHigh;            ///< the highest, a fraction

    /// How many frequencies the design is judged at: 1, or 2 for 50/60.
    std::size_t frequencyCount() const { return both ? 2 : 1; }
    /// The frequencies it is judged at, lowest first, Hz.
    std::array<double, 2> frequencies() const { return {frequency, both ? 60.0 : frequency}; }
    bool operator==(const MainsSupply&) const = default;
};

/// The supply of the fields mainsHz, mainsLow and mainsHigh: a frequency of "50", "60" or
/// "50/60", and the tolerances as percentages, low from -30 to 0 and high from 0 to 30;
/// or a stop at the field that holds something else.
Expected<MainsSupply, RunStop> readMainsSupply(const FormFields& fields);

/// The turns per volt at `supply`'s frequency from the method's 50 Hz ones.
double turnsPerVoltAt(double TPV50, const MainsSupply& supply);

/// How the primary takes the mains.
enum class PrimaryKind {
    Single, ///< one winding for one voltage: "230"
    Halves, ///< two equal halves, in series for the high voltage, in parallel for the low:
            ///< "115/230"
    Taps,   ///< one winding tapped for each of a list of voltages: "220,230,240"
};

/// The most taps a primary takes.
inline constexpr std::size_t kMostTaps = 5;
/// The highest tap at most this times the lowest.
inline constexpr double kMostTapRatio = 2;

/// The primary as its voltage field (cboU1) gives it. The method designs it for one voltage:
/// a single winding's; both halves in series, whose turns split evenly between them and
/// whose current is the same in either connection; a tapped winding's lowest tap, where the
/// current and so the wire are largest. Each tap above it takes the turns per volt of the
/// design to its own voltage, wound on in the same wire.
struct PrimaryWinding {
    PrimaryKind kind = PrimaryKind::Single;
    std::array<double, kMostTaps> voltages{}; ///< V: one; the low and high; or the taps, rising
    std::size_t count = 1;                    ///< how many of `voltages` are given
    std::array<double, kMostTaps> turns{};    ///< the turns each voltage takes, once designed

    /// The voltage the method designs for, V.
    double designVoltage() const {
        return kind == PrimaryKind::Taps ? voltages[0] : voltages[count - 1];
    }
    /// The turns on the bobbin: a tapped winding's up to its highest tap.
    double woundTurns() const { return turns[count - 1]; }
    bool operator==(const PrimaryWinding&) const = default;
};

/// The primary of the field text: a number, "LOW/HIGH" with HIGH twice LOW (equal halves),
/// or two to five rising voltages separated by commas, the highest at most twice the lowest
/// (taps); or a stop at cboU1.
Expected<PrimaryWinding, RunStop> readPrimary(std::string_view text);

/// The primary of the field cboU1, or the stop at cboU1: one voltage reads as any number
/// input does, halves and taps as readPrimary takes them.
Expected<PrimaryWinding, RunStop> readPrimaryWinding(const DesignInput& input);

/// The voltage the method designs that primary for (designVoltage), or the stop at cboU1.
Expected<double, RunStop> readPrimaryVoltage(const DesignInput& input);

/// Whether a primary text gives halves or taps rather than one voltage.
bool isConnectedPrimary(std::string_view text);

/// Whether a design is judged at the corners of its supply (the verdict's rise at the hottest
/// corner, its flux density at the highest): one set to a frequency or a tolerance other than
/// the default 50 Hz -10 % +10 %, or whose primary has halves or taps. A design on the default
/// supply keeps the method's basis, the rise at nominal mains, and its high line is the
/// estimates' B at 1.1 x U1.
bool judgedAtCorners(const MainsSupply& supply, const PrimaryWinding& primary);

/// The turns of each voltage of `primary` from the design's N1 for its design voltage: the
/// halves N1 / 2 each (N1 in series); each tap its voltage times N1 over the lowest's,
/// to the nearest whole turn.
void setPrimaryTurns(PrimaryWinding& primary, double N1);

/// The primary's connections in words, one a voltage: "115 V: the halves in parallel",
/// "230 V: the halves in series", "240 V: tap 3, 1310 turns".
std::vector<std::string> describeConnections(const PrimaryWinding& primary, Language language);

} // namespace eidesign
