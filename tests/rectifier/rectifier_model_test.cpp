#include "rectifier/rectifier_model.h"
#include "tests/rectifier/rectifier_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

namespace eidesign {
namespace {

constexpr double kOmega = 2 * std::numbers::pi * kMainsFrequency;

RectifierCircuit circuit(RectifierKind kind, double E, double Rs, double C, double Idc,
                         double Vf = kDiodeForwardDrop) {
    return {kind, E, Rs, Vf, C, Idc, kMainsFrequency};
}

// ---- Against a brute-force integration in time --------------------------------------------

struct SimulatedCase {
    const char* name;
    RectifierCircuit circuit;
};

class AgainstTimeIntegration : public ::testing::TestWithParam<SimulatedCase> {};

// The closed form and 20 000 Euler steps a half cycle, run until settled, agree to 1 % on
// every figure (they agree to about 1e-4: the rest is Euler's first-order error).
TEST_P(AgainstTimeIntegration, AgreesToOnePercent) {
    const RectifierCircuit& c = GetParam().circuit;
    const auto model = solveRectifier(c);
    ASSERT_TRUE(model);
    const bool bridge = c.kind == RectifierKind::Bridge;
    const auto settled = reference::simulate(
        {std::numbers::sqrt2 * c.E, c.Rs, bridge ? 2.0 : 1.0, c.Vf, c.C, c.Idc, c.f});
    ASSERT_TRUE(settled);
    const auto within = [](double ours, double theirs) {
        return std::fabs(ours - theirs) <= 0.01 * theirs;
    };
    EXPECT_PRED2(within, model->Vdc, settled->Vdc);
    EXPECT_PRED2(within, model->ripple, settled->ripple);
    // The reference's current is the rectified one; each half of a centre tap carries it
    // every other half cycle.
    EXPECT_PRED2(within, bridge ? model->Irms : model->Irms * std::numbers::sqrt2, settled->Irms);
    EXPECT_PRED2(within, model->Ipeak, settled->Ipeak);
    EXPECT_PRED2(within, model->Icap, settled->Icap);
    EXPECT_LT(model->Vmin, model->Vdc);
    EXPECT_LT(model->Vdc, model->VdcNoLoad);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, AgainstTimeIntegration,
    ::testing::Values(
        SimulatedCase{"bridge_27V_3A_4700uF", circuit(RectifierKind::Bridge, 27, 0.3, 4700e-6, 3)},
        // Rs C small: the capacitor follows the source closely (a = 6.4 per radian).
        SimulatedCase{"bridge_stiff_48V_5A", circuit(RectifierKind::Bridge, 48, 0.05, 10e-3, 5)},
        // A ripple of a quarter of the DC voltage.
        SimulatedCase{"bridge_large_ripple", circuit(RectifierKind::Bridge, 12, 0.5, 1000e-6, 0.5)},
        // The trough within a volt of zero: the capacitor gives up nearly all its charge.
        SimulatedCase{"bridge_ripple_near_zero",
                      circuit(RectifierKind::Bridge, 25, 0.3, 360e-6, 3)},
        SimulatedCase{"bridge_high_Rs", circuit(RectifierKind::Bridge, 12, 1.5, 2200e-6, 0.5)},
        SimulatedCase{"centre_tap_15V_2A", circuit(RectifierKind::CentreTap, 15, 0.4, 3300e-6, 2)},
        SimulatedCase{"centre_tap_ideal_diodes",
                      circuit(RectifierKind::CentreTap, 9, 2, 1000e-6, 0.3, 0)}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- Schade's operating points -------------------------------------------------------------

// Schade's charts are for a load resistor RL and ideal-threshold diodes (his Rs includes the
// diode's resistance): the constant-current load here stands in for it at Idc = Vdc / RL,
// found by a fixed number of substitutions. At omega C RL >= 10 the ripple is at most a
// quarter of Vdc and the two loads differ by well under the tolerance below.
RectifierOperation schadePoint(double omegaCRL, double RsOverRL, double* Idc) {
    const double RL = 100;
    RectifierCircuit c = circuit(RectifierKind::Bridge, 1 / std::numbers::sqrt2, RsOverRL * RL,
                                 omegaCRL / (kOmega * RL), 0.005, 0);
    RectifierOperation op;
    for (int k = 0; k < 60; ++k) {
        const auto solved = solveRectifier(c);
        EXPECT_TRUE(solved);
        if (!solved)
            return op;
        op = *solved;
        c.Idc = op.Vdc / RL;
    }
    *Idc = c.Idc;
    return op;
}

struct SchadeReading {
    double omegaCRL;
    double RsOverRL;
    double VdcOverVpeak; // full-wave chart
    double IrmsOverIdc;  // the winding of a bridge: per-diode RMS / average over sqrt 2
};

// O. H. Schade, "Analysis of rectifier operation", Proc. IRE 31 (1943) 341-361: the
// full-wave capacitor-input charts of Vdc / Vpeak against omega C RL with Rs / RL as the
// parameter, and of the diode's RMS over its average current against n omega C RL with
// Rs / (n RL) (n = 2 for full wave), reprinted in the valve-era handbooks (e.g. R. Lee,
// Electronic Transformers and Circuits, Figs. 50 to 52). No digitised table of them was at
// hand to cite, nor a printed copy to read: these rows are approximate values of the kind
// quoted from those curves, not checked against the charts themselves, hence the wide
// +-0.03 in Vdc / Vpeak and +-10 % in the current ratio. They catch a gross fault only; the
// strong check of the charts is their exact large-capacitance limit, in the next test.
TEST(SchadeCharts, FullWaveOperatingPoints) {
    const SchadeReading readings[] = {
        {10, 0.001, 0.90, 2.3}, {10, 0.01, 0.88, 2.1},  {10, 0.10, 0.75, 1.6},
        {30, 0.01, 0.92, 2.3},  {30, 0.10, 0.75, 1.6},  {100, 0.001, 0.97, 3.3},
        {100, 0.01, 0.93, 2.3}, {100, 0.10, 0.75, 1.6}, {100, 0.30, 0.57, 1.4},
    };
    for (const SchadeReading& r : readings) {
        SCOPED_TRACE(testing::Message() << "omega C RL " << r.omegaCRL << ", Rs/RL " << r.RsOverRL);
        double Idc = 0;
        const RectifierOperation op = schadePoint(r.omegaCRL, r.RsOverRL, &Idc);
        EXPECT_NEAR(op.Vdc, r.VdcOverVpeak, 0.03);
        EXPECT_NEAR(op.Irms / Idc, r.IrmsOverIdc, 0.10 * r.IrmsOverIdc);
    }
}

// Past omega C RL of about 100 the charts flatten onto the infinite capacitor's level:
// then v = Vdc throughout, the diodes conduct for 2 phi about the crest where
// Vdc = Vpeak cos phi, and the mean charging current (2 Vpeak / (pi Rs)) (sin phi -
// phi cos phi) equals Vdc / RL, so tan phi - phi = pi Rs / (2 RL). Exact, not a reading.
TEST(SchadeCharts, FlattenOntoTheInfiniteCapacitorLevel) {
    for (const double RsOverRL : {0.001, 0.01, 0.03, 0.1, 0.3}) {
        SCOPED_TRACE(testing::Message() << "Rs/RL " << RsOverRL);
        double low = 0;
        double high = std::numbers::pi / 2 - 1e-9;
        for (int k = 0; k < 100; ++k) {
            const double phi = (low + high) / 2;
            (std::tan(phi) - phi < std::numbers::pi * RsOverRL / 2 ? low : high) = phi;
        }
        double Idc = 0;
        const RectifierOperation op = schadePoint(3000, RsOverRL, &Idc);
        // The ripple of omega C RL = 3000 lowers the mean by pi / 3000 / 2 of Vpeak at most.
        EXPECT_NEAR(op.Vdc, std::cos(low), 0.0006);
        EXPECT_NEAR(op.conductionAngle, 2 * low * 180 / std::numbers::pi, 0.5);
    }
}

// ---- The two kinds -------------------------------------------------------------------------

// A centre tap is a bridge with one diode drop in the path: with twice Vf for the bridge,
// the capacitor, the charging current and its peak are the same; the half winding carries
// the current every other half cycle, so 1/sqrt 2 of the bridge's RMS, and its two halves
// the bridge's VA times sqrt 2.
TEST(RectifierKinds, CentreTapIsABridgeWithOneDiodeDrop) {
    const auto bridge = solveRectifier(circuit(RectifierKind::Bridge, 15, 0.4, 3300e-6, 2, 1.0));
    const auto centre = solveRectifier(circuit(RectifierKind::CentreTap, 15, 0.4, 3300e-6, 2, 2.0));
    ASSERT_TRUE(bridge);
    ASSERT_TRUE(centre);
    EXPECT_DOUBLE_EQ(centre->Vdc, bridge->Vdc);
    EXPECT_DOUBLE_EQ(centre->ripple, bridge->ripple);
    EXPECT_DOUBLE_EQ(centre->Ipeak, bridge->Ipeak);
    EXPECT_DOUBLE_EQ(centre->Icap, bridge->Icap);
    EXPECT_NEAR(centre->Irms, bridge->Irms / std::numbers::sqrt2, 1e-12);
    EXPECT_NEAR(centre->VA, bridge->VA * std::numbers::sqrt2, 1e-9);
    EXPECT_DOUBLE_EQ(centre->IdiodeAvg, 1.0);
    EXPECT_DOUBLE_EQ(bridge->IdiodeAvg, 1.0);
    // PIV at no load: the bridge's idle diode sees the capacitor and one drop, the centre
    // tap's the capacitor and the other half's peak.
    EXPECT_DOUBLE_EQ(bridge->PIV, 15 * std::numbers::sqrt2 - 1.0);
    EXPECT_DOUBLE_EQ(centre->PIV, 2 * 15 * std::numbers::sqrt2 - 2.0);
    EXPECT_DOUBLE_EQ(bridge->VdcNoLoad, 15 * std::numbers::sqrt2 - 2.0);
}

// ---- Errors --------------------------------------------------------------------------------

struct ProblemCase {
    const char* name;
    RectifierCircuit circuit;
    RectifierProblem problem;
};

class RectifierProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(RectifierProblems, SayWhyInsteadOfFigures) {
    const ProblemCase& p = GetParam();
    const auto solved = solveRectifier(p.circuit);
    ASSERT_FALSE(solved);
    EXPECT_EQ(solved.error(), p.problem);
}

RectifierCircuit with(double RectifierCircuit::*member, double value) {
    RectifierCircuit c = circuit(RectifierKind::Bridge, 25, 0.3, 4700e-6, 3);
    c.*member = value;
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, RectifierProblems,
    ::testing::Values(
        ProblemCase{"zero_emf", with(&RectifierCircuit::E, 0), RectifierProblem::InvalidInput},
        ProblemCase{"nan_emf", with(&RectifierCircuit::E, NAN), RectifierProblem::InvalidInput},
        ProblemCase{"negative_capacitance", with(&RectifierCircuit::C, -1e-3),
                    RectifierProblem::InvalidInput},
        ProblemCase{"no_load", with(&RectifierCircuit::Idc, 0), RectifierProblem::InvalidInput},
        ProblemCase{"infinite_load", with(&RectifierCircuit::Idc, INFINITY),
                    RectifierProblem::InvalidInput},
        ProblemCase{"zero_frequency", with(&RectifierCircuit::f, 0),
                    RectifierProblem::InvalidInput},
        ProblemCase{"negative_diode_drop", with(&RectifierCircuit::Vf, -0.1),
                    RectifierProblem::InvalidInput},
        ProblemCase{"nan_resistance", with(&RectifierCircuit::Rs, NAN),
                    RectifierProblem::InvalidInput},
        ProblemCase{"zero_resistance", with(&RectifierCircuit::Rs, 0),
                    RectifierProblem::NoSourceResistance},
        ProblemCase{"negative_resistance", with(&RectifierCircuit::Rs, -0.3),
                    RectifierProblem::NoSourceResistance},
        // 1.1 V rms peaks at 1.556 V, below the bridge's 1.6 V; a centre tap's 0.8 V it passes.
        ProblemCase{"peak_below_the_bridge_drops", with(&RectifierCircuit::E, 1.1),
                    RectifierProblem::NoConduction},
        // 3 A from 100 uF would fall 95 V a half cycle: more than the 35 V peak.
        ProblemCase{"far_too_little_capacitance", with(&RectifierCircuit::C, 100e-6),
                    RectifierProblem::CapacitorDischarges},
        // 3 A from 340 uF falls 28 V a radian, slower than the 35 V peak's sine climbs at
        // first, and still runs down to zero before the diodes catch it; 360 uF holds.
        ProblemCase{"ripple_reaches_the_dc_voltage", with(&RectifierCircuit::C, 340e-6),
                    RectifierProblem::CapacitorDischarges}),
    [](const auto& row) { return std::string(row.param.name); });

// Just inside both edges the model still gives figures: a peak a little above the drops
// with a light load, and a ripple that nearly reaches zero.
TEST(RectifierProblems, JustInsideTheEdgesSolves) {
    RectifierCircuit low = with(&RectifierCircuit::E, 1.2); // 1.697 V peak on 1.6 V
    low.Idc = 1e-3;
    EXPECT_TRUE(solveRectifier(low));
    low.kind = RectifierKind::CentreTap;
    low.E = 0.6; // 0.849 V peak on 0.8 V
    EXPECT_TRUE(solveRectifier(low));
    const auto deep = solveRectifier(with(&RectifierCircuit::C, 360e-6));
    ASSERT_TRUE(deep);
    EXPECT_GT(deep->Vmin, 0);
    EXPECT_LT(deep->Vmin, 1);
}

TEST(RectifierProblems, EveryReasonInBothLanguages) {
    std::set<std::string> reasons;
    for (const RectifierProblem problem :
         {RectifierProblem::InvalidInput, RectifierProblem::NoSourceResistance,
          RectifierProblem::NoConduction, RectifierProblem::CapacitorDischarges,
          RectifierProblem::NoPeriodicSolution, RectifierProblem::DcVoltageOutOfReach}) {
        for (const Language language : {Language::English, Language::Chinese}) {
            const std::string reason = rectifierProblemReason(problem, language);
            EXPECT_FALSE(reason.empty());
            reasons.insert(reason);
        }
    }
    EXPECT_EQ(reasons.size(), 12u);
}

// ---- The EMF for a DC voltage --------------------------------------------------------------

// A 35 V, 3 A rail from a bridge on 4700 uF, the winding 0.3 ohm: 29.37 V rms at no load,
// 5.95 A rms in the winding (1.98 x Idc), 174.7 VA against 105 W delivered; with no load
// the rail rises to 39.93 V, and at full load it swings 4.53 V peak to peak about 35 V.
TEST(EmfForDcVoltage, ThirtyFiveVoltThreeAmpBridgeRail) {
    const auto found = emfForDcVoltage(circuit(RectifierKind::Bridge, 0, 0.3, 4700e-6, 3), 35);
    ASSERT_TRUE(found);
    const RectifierOperation& op = found->operation;
    EXPECT_NEAR(found->E, 29.3688, 1e-4);
    EXPECT_NEAR(op.Vdc, 35, 1e-9);
    EXPECT_NEAR(op.Irms, 5.9485, 1e-4);
    EXPECT_NEAR(op.VA, 174.70, 0.01);
    EXPECT_NEAR(op.VdcNoLoad, 39.9338, 1e-4);
    EXPECT_NEAR(op.ripple, 4.5286, 1e-4);
    EXPECT_NEAR(op.Vmin, 32.6871, 1e-4);
    EXPECT_NEAR(op.Ipeak, 14.830, 1e-3);
    EXPECT_NEAR(op.Icap, 5.1366, 1e-4);
    EXPECT_NEAR(op.conductionAngle, 55.39, 0.01);
    const double ratio = op.Irms / 3;
    EXPECT_GT(ratio, 1.5);
    EXPECT_LT(ratio, 2.2);
    // The linear-discharge estimate Idc / (2 f C) = 6.38 V bounds the ripple: the capacitor
    // is recharged over a share of each half cycle rather than none of it.
    EXPECT_LT(op.ripple, 3 / (2 * kMainsFrequency * 4700e-6));
    // Solving at the EMF found gives the same operation.
    RectifierCircuit at = circuit(RectifierKind::Bridge, found->E, 0.3, 4700e-6, 3);
    const auto again = solveRectifier(at);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Vdc, op.Vdc);
}

// The figures are the same bits on every platform: no maths library's sine or exponential
// is used, only IEEE operations and the square root. The cross builds run this too.
TEST(EmfForDcVoltage, SameBitsOnEveryPlatform) {
    const auto found = emfForDcVoltage(circuit(RectifierKind::Bridge, 0, 0.3, 4700e-6, 3), 35);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->E, 0x1.d5e6c8b1c9518p+4);
    EXPECT_EQ(found->operation.Irms, 0x1.7cb4500a51bfep+2);
}

TEST(EmfForDcVoltage, CentreTapAndLightLoadRoundTrip) {
    for (const RectifierCircuit& c : {circuit(RectifierKind::CentreTap, 0, 0.6, 2200e-6, 1.5),
                                      circuit(RectifierKind::Bridge, 0, 8, 470e-6, 0.02)}) {
        const auto found = emfForDcVoltage(c, 24);
        ASSERT_TRUE(found);
        RectifierCircuit at = c;
        at.E = found->E;
        const auto solved = solveRectifier(at);
        ASSERT_TRUE(solved);
        EXPECT_NEAR(solved->Vdc, 24, 1e-9);
        EXPECT_GT(found->E * std::numbers::sqrt2, 24);
    }
}

TEST(EmfForDcVoltage, RefusesWhatItCannotSolve) {
    const RectifierCircuit c = circuit(RectifierKind::Bridge, 0, 0.3, 4700e-6, 3);
    for (const double Vdc : {0.0, -5.0, std::nan(""), HUGE_VAL}) {
        const auto found = emfForDcVoltage(c, Vdc);
        ASSERT_FALSE(found);
        EXPECT_EQ(found.error(), RectifierProblem::InvalidInput);
    }
    RectifierCircuit shorted = c;
    shorted.Rs = 0;
    const auto found = emfForDcVoltage(shorted, 35);
    ASSERT_FALSE(found);
    EXPECT_EQ(found.error(), RectifierProblem::NoSourceResistance);
}

} // namespace
} // namespace eidesign
