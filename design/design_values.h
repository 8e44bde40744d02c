#pragma once

// The working values of one run of the method: what each step works out and
// the later steps, the assessment and the sheet read. The steps fill them in
// the order of design/calculation.h; every value starts at 0.

#include "design/construction.h"
#include "design/shop_factors.h"
#include "design/supply.h"
#include "fields/fields.h"
#include "fields/outcome.h"
#include "fields/windings.h"
#include "tables/core_data.h"
#include "text/floating_point.h"

#include <array>
#include <optional>

namespace eidesign {

/// One winding's working values of a run.
struct WindingValues {
    bool sized = false;    ///< whether the run chose or took this winding's wire
    double N = 0;          ///< turns as the wire was sized with (uncorrected for secondaries)
    double Ncorrected = 0; ///< secondaries: the turns shown, after the copper-drop correction
    double n = 0;          ///< strands: chosen, or read from the strand field for a given wire
    double d = 0;          ///< bare diameter, mm
    double D = 0;          ///< outer diameter, mm, as the turn length takes it (secondaries)
    double MLT = 0;        ///< mean length of a turn, cm
    double L = 0;          ///< wire length in units of 10 m
    double R = 0;          ///< resistance, ohm
    double I = 0;          ///< current the wire was sized for, A (P1: the estimate)
    double U = 0;          ///< secondaries: the voltage asked for at full load, V
    /// The wire the method chooses itself for this winding on this core: the one it took,
    /// or for a typed wire the one it would have taken (0 where it has none to give).
    double dMethod = 0; ///< its bare diameter, mm
    double nMethod = 0; ///< and its strands
};

/// The working values of one run; every value starts at 0.
struct DesignValues {
    double P2 = 0;                           ///< output power, W
    PerWinding loadU{};                      ///< every secondary's voltage as read, V (S1 to S7)
    PerWinding loadI{};                      ///< and its current, A
    bool givenCore = false;                  ///< the core was given (chkCore), not selected
    double EI = 0;                           ///< core size as read back from TxtEI
    double H = 0;                            ///< stack height, mm
    double Pmax = 0;                         ///< rated power of the selection row, W
    std::optional<double> Bshown;            ///< flux density the selection row shows, T
    CoreData core;                           ///< lamination and bobbin data of EI
    double Wcore = 0;                        ///< core weight, kg
    double B = 0;                            ///< working flux density, T
    double TPV = 0;                          ///< turns per volt
    double U1 = 0;                           ///< supply voltage, V
    MainsSupply supply;                      ///< the mains' frequency and tolerance
    PrimaryWinding primary;                  ///< the primary's voltages and their turns
    double E5 = 0;                           ///< permitted regulation, percent
    std::optional<double> Bact;              ///< flux density as wound with N1, T (finite only)
    std::optional<double> BactShown;         ///< Bact as txtB shows it, two decimals
    double I1estimate = 0;                   ///< primary current estimated from the turns ratios, A
    double J1 = 0;                           ///< primary current density, A/mm^2
    double J2 = 0;                           ///< S1 current density, A/mm^2
    double Pcu = 0;                          ///< copper loss, W
    double I1 = 0;                           ///< primary current after the correction, A
    std::optional<double> regulation;        ///< S1's actual regulation as shown, percent
    std::array<WindingValues, 9> windings{}; ///< indexed 1 (P1) to 8 (S7)
    /// Secondaries wound bifilar with the one before them, the second halves of a centre
    /// tap: they lie where that one lies and so take its mean turn.
    std::array<bool, 9> bifilar{};
    /// Secondaries wound alike with an equal one (the same volts and amps, neither DC-fed):
    /// the winding whose turns they all take, the one of them with the longest mean turn;
    /// 0 for a secondary that has no equal.
    std::array<int, 9> woundAlike{};
    /// How the coil is built and insulated (design/construction.h), as its fields read.
    Construction construction;
    /// The shop profile's factors the estimates of the design as wound take: neutral unless
    /// a profile is chosen; never read by the method's own steps.
    ShopFactors factors;
    /// The given core is derived from its dimensions (tables/core_dimensions.h), not the
    /// core tables.
    bool coreDerived = false;
    /// The given core is given by its dimensions (coreTongue ...), not by its size number.
    bool coreFullSet = false;
    /// A given core of a size other than the selection sizes: the selection size whose
    /// working flux density it takes, having none of its own.
    std::optional<double> constantsFrom;
};

/// What a run came to: completed, or stopped with a reason; and its working values.
struct RunOutcome {
    std::optional<RunStop> stop; ///< empty when the run completed
    DesignValues values;

    /// Whether the run went through to the last turns field.
    bool completed() const { return !stop; }
};

/// Every field a Calculate may write, in the order of the steps: txtU21 after the
/// last turns field, then the slot fills that the assessment of a completed run adds.
inline constexpr std::array<Field, 35> kDesignResult{
    Field::txtP2,  Field::TxtEI,  Field::txtH,   Field::txtG11, Field::TextN1, Field::txtW1,
    Field::txtB,   Field::txtNpp, Field::txtd10, Field::txtJ1,  Field::txtNaa, Field::txtd20,
    Field::txtJ2,  Field::txtNbb, Field::txtNcc, Field::txtNdd, Field::txtNee, Field::txtNff,
    Field::txtNgg, Field::txtd30, Field::txtd40, Field::txtd50, Field::txtd60, Field::txtd80,
    Field::txtd90, Field::TextN2, Field::TexTN3, Field::TextN4, Field::TextN5, Field::TexTN6,
    Field::TextN7, Field::TextN8, Field::txtU21, Field::TextK1, Field::TextK2,
};

} // namespace eidesign
