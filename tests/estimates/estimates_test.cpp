#include "estimates/estimates.h"
#include "tables/core_data.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace eidesign {
namespace {

TEST(SteelCurves, HoldTheirSourcePoints) {
    // EN 10106 M470-50A: 2.00 W/kg at 1.0 T, 4.70 W/kg at 1.5 T, times 1.3 for punching.
    EXPECT_NEAR(specificCoreLoss(1.0), 2.60, 1e-12);
    EXPECT_NEAR(specificCoreLoss(1.5), 6.11, 1e-12);
    // Minimum polarisation 1.64 T at 5000 A/m, so B = 1.64 + mu0 x 5000.
    EXPECT_NEAR(fieldStrength(1.64 + 1.25663706212e-6 * 5000), 5000, 1e-9);
    EXPECT_NEAR(fieldStrength(1.25), 270, 1e-9); // halfway between 220 at 1.2 T and 320 at 1.3 T
    EXPECT_EQ(fieldStrength(0), 0);
    // Past the last point only mu0 is left: 0.1 T more takes 79577 A/m more.
    EXPECT_NEAR(fieldStrength(2.1), 80000 + 0.1 / 1.25663706212e-6, 1e-6);
    // The RMS of H over a cycle of sinusoidal flux, worked in closed form on each segment
    // where H = a + b B and B = B^ sin t: (2 / pi) x the sum of a^2 (t1 - t0) +
    // 2 a b B^ (cos t0 - cos t1) + b^2 B^2 ((t1 - t0) / 2 - (sin 2t1 - sin 2t0) / 4), with
    // t = asin(B / B^) at the segment's ends. On the first, straight segment it is 70 / sqrt 2;
    // at 1.2 T the three segments give 137.178 A/m against a peak over sqrt 2 of 155.6; at
    // 1.55 T seven give 1003.96 A/m against 1885.
    EXPECT_NEAR(fieldStrengthRms(0.5), 70 / std::sqrt(2.0), 1e-9);
    // Far below the first grid point of the means the foot of the curve still holds.
    EXPECT_NEAR(fieldStrengthRms(0.0005), 140 * 0.0005 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(fieldStrengthRms(1.2), 137.178196, 5e-5 * 137.2);
    EXPECT_NEAR(fieldStrengthRms(1.55), 1003.957632, 5e-5 * 1004);
    // Below 1.0 T the curve is straight, H = 140 B, so the ampere-turns are in phase with
    // B and their RMS is (140 x lm + 2 joints x 0.01 mm / mu0) x B^ / sqrt 2: on 100 mm of
    // steel at 1.0 T, (14 + 15.9155) / sqrt 2 = 21.1537 A, 0.0211537 A on 1000 turns. The
    // joints take more than half of it at such a flux density.
    EXPECT_NEAR(magnetisingCurrent(1.0, 100, 1000),
                (140 * 0.1 + 2 * 0.01e-3 / 1.25663706212e-6) / std::sqrt(2.0) / 1000, 2e-6);
    // 450 x (1 W / 100 cm^2)^0.826.
    EXPECT_NEAR(temperatureRise(1, 100), 450 * std::pow(0.01, 0.826), 1e-12);
}

TEST(CoreGeometry, PathLengthAndSurfaceByHand) {
    // EI-48 has the standard proportions: window 8 x 24, outer limb and yoke 8,
    // so lm = 2 x (8 + (8 + 8) / 2) + 2 x (24 + 8) = 96 mm = 6 x tongue.
    EXPECT_DOUBLE_EQ(magneticPathLength(lookupCoreData(48)), 96);
    // EI-35: outer limb (35 - 9.6 - 15.4) / 2 = 5, yoke (29.5 - 19.5) / 2 = 5:
    // 2 x (7.7 + (4.8 + 5) / 2) + 2 x (19.5 + 5) = 74.2 mm.
    EXPECT_NEAR(magneticPathLength(lookupCoreData(35)), 74.2, 1e-12);
    // EI-35 x 11.5: block 2 x (35 x 29.5 + 35 x 11.5 + 29.5 x 11.5) = 3548.5 mm^2; each
    // coil end 2 x 5.5 x 19.5 + 2 x (9.6 + 11) x 5.5 = 441.1 mm^2; 4430.7 mm^2 in all.
    EXPECT_NEAR(coolingSurface(lookupCoreData(35), 11.5), 44.307, 1e-9);
}

// One worked design: its layers and its estimates, worked by hand in the comments.
struct WorkedDesign {
    const char* name;
    Texts fields;
    // Layers of P1 and S1: t, L, build.
    double t1, L1, build1, t2, L2, build2;
    double B0, coreLoss0, Im0, I0, noLoadLoss;
    double I1, coreLoss, copperLoss, rise, efficiency;
    double Unoload, Uwarm, warmDeviation;
    bool noLoadCurrentHigh, fluxHigh;
};

class WorkedEstimates : public ::testing::TestWithParam<WorkedDesign> {};

// The start-up design, EI-35 x 11.5, 0.066 kg, N1 5500, S1 243 turns of 0.3 mm at 0.1 A
// for 9 V; Bact = 1.70007 T.
//   Layers: P1 D 0.085, t = floor(7.4 / 0.085) = 87, L = ceil(5500 / 87) = 64,
//   build 64 x 0.085 = 5.44 mm; S1 D 0.334, t = 22, L = ceil(243 / 22) = 12, 4.008 mm.
//   As wound: R1 = 0.017241 x 342.906 m / (pi/4 x 0.07^2) = 1536.22 ohm; R2 = 0.017241 x
//   15.3735 m / (pi/4 x 0.3^2) = 3.74976 ohm. lm = 74.2 mm, surface 44.307 cm^2.
//   No load, R1 cold: E0 = 211.838 V, B0 = 1.63700 T, Pfe0 = 0.484808 W, Im = RMS of
//   (H(t) x 0.0742 + B(t) / mu0 x 2e-5) / 5500 = 0.0292764 A, I0 = 0.0293657 A; no-load
//   loss 1.80955 W.
//   Full load, warm: Iload = 0.00441818 A, rise 25.4701 K (R x 1.11975), E = 205.455 V,
//   B 1.58767 T, Pfe 0.454536 W, Pcu 0.914979 W, I1 0.0225278 A. S1: no load 9.35939 V;
//   warm 205.455 x 243 / 5500 - 0.1 x 3.74976 x 1.11975 = 8.65748 V, 3.806 % below 9 V;
//   efficiency 0.387314. I0 is 1.30 x I1; 1.1 x 1.70 T = 1.87 T, past 1.75 T.
//   (Worked independently, the RMS of H in closed form piece by piece, the roots by
//   bisection to 40 digits.)
const WorkedDesign kStartup{"startup", {},        87,         64,       5.44,      22,
                            12,        4.008,     1.63700,    0.484808, 0.0292764, 0.0293657,
                            1.80955,   0.0225278, 0.454536,   0.914979, 25.4701,   0.387314,
                            9.35939,   8.65748,   -0.0380576, true,     true};

// S1 24 V 5 A at 10 %: EI-85.8 x 45, 1.733 kg, N1 668, S1 78 turns of 1.4 mm;
// Bact = 1.20072 T.
//   Layers: P1 0.48 mm, D 0.521, t = floor(17.5 / 0.521) = 33, L = ceil(668 / 33) = 21,
//   10.941 mm; S1 D 1.468, t = 11, L = ceil(78 / 11) = 8, 11.744 mm.
//   As wound: R1 = 0.017241 x 125.238 m / (pi/4 x 0.48^2) = 11.9323 ohm; R2 = 0.017241 x
//   14.9121 m / (pi/4 x 1.4^2) = 0.167015 ohm. lm = 171.6 mm; surface 306.797 cm^2.
//   No load: E0 = 219.640 V, B0 1.19876 T, Pfe0 6.60209 W, Im 0.0552862 A (the joints add
//   to H(t) x lm at 1.2 T), I0 0.0629292 A; no-load loss 6.64935 W.
//   Full load, warm: Iload = 5 x 78 / 668 = 0.583832 A, rise 39.8591 K (R x 1.17630),
//   E = 211.400 V, B 1.15379 T, Pfe 6.09095 W, Pcu 10.2176 W, I1 0.614846 A. S1: no load
//   25.6466 V; warm 211.400 x 78 / 668 - 5 x 0.167015 x 1.17630 = 23.7021 V, 1.241 % below
//   24 V; efficiency 0.879034. I0 is 0.10 of I1.
const WorkedDesign kHundredTwentyWatts{
    "s1_24V_5A", {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}},
    33,          21,
    10.941,      11,
    8,           11.744,
    1.19876,     6.60209,
    0.0552862,   0.0629292,
    6.64935,     0.614846,
    6.09095,     10.2176,
    39.8591,     0.879034,
    25.6466,     23.7021,
    -0.0124122,  false,
    false};

TEST_P(WorkedEstimates, LayersAndEstimatesByHand) {
    const WorkedDesign& d = GetParam();
    RecordingFields fields(d.fields);
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    const Assessment& assessment = *calculation.assessment;
    const LayerBuild& p1 = *assessment.fill.windings[kPrimary];
    const LayerBuild& s1 = *assessment.fill.windings[kFirstSecondary];
    EXPECT_EQ(p1.perLayer, d.t1);
    EXPECT_EQ(p1.layers, d.L1);
    EXPECT_NEAR(p1.build, d.build1, 1e-9);
    EXPECT_EQ(s1.perLayer, d.t2);
    EXPECT_EQ(s1.layers, d.L2);
    EXPECT_NEAR(s1.build, d.build2, 1e-9);

    const Expected<Estimates, OutsideBasis> estimated = estimateDesign(calculation.outcome.values);
    ASSERT_TRUE(estimated);
    const Estimates& e = *estimated;
    // The hand working keeps five or six figures.
    const auto near = [](double actual, double expected) {
        return std::abs(actual - expected) <= 2e-5 * std::abs(expected);
    };
    EXPECT_PRED2(near, e.B0, d.B0);
    EXPECT_PRED2(near, e.coreLoss0, d.coreLoss0);
    EXPECT_PRED2(near, e.Im0, d.Im0);
    EXPECT_PRED2(near, e.I0, d.I0);
    EXPECT_PRED2(near, e.noLoadLoss, d.noLoadLoss);
    EXPECT_PRED2(near, e.I1, d.I1);
    EXPECT_PRED2(near, e.coreLoss, d.coreLoss);
    EXPECT_PRED2(near, e.copperLoss, d.copperLoss);
    EXPECT_PRED2(near, e.rise, d.rise);
    EXPECT_PRED2(near, e.efficiency, d.efficiency);
    EXPECT_PRED2(near, e.Unoload[kFirstSecondary], d.Unoload);
    EXPECT_PRED2(near, e.Uwarm[kFirstSecondary], d.Uwarm);
    EXPECT_PRED2(near, e.warmDeviation[kFirstSecondary], d.warmDeviation);
    EXPECT_NEAR(e.copperTemperature, kAmbient + e.rise, 1e-12);
    EXPECT_EQ(e.noLoadCurrentHigh, d.noLoadCurrentHigh);
    EXPECT_EQ(e.fluxHigh, d.fluxHigh);
    EXPECT_FALSE(e.riseHigh);
}

INSTANTIATE_TEST_SUITE_P(Designs, WorkedEstimates, ::testing::Values(kStartup, kHundredTwentyWatts),
                         [](const auto& design) { return std::string(design.param.name); });

TEST(Estimates, FlagARiseAboveTheBasisWithoutTouchingTheDesign) {
    // S1 at 12 V and 2 A in a typed 0.45 mm wire: 12.6 A/mm^2 heats the coil far past 50 K.
    const Texts thin = {{Field::cboU2, "12"}, {Field::cboI2, "2"}, {Field::txtd20, "0.45"}};
    RecordingFields estimated(thin);
    const Calculation calculation = calculate(estimated);
    ASSERT_TRUE(calculation.completed());
    const Expected<Estimates, OutsideBasis> e = estimateDesign(calculation.outcome.values);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->riseHigh);
    EXPECT_GT(e->rise, kRiseLimit);
    // The rise is the one that the losses at that rise give.
    EXPECT_NEAR(temperatureRise(e->coreLoss + e->copperLoss, e->surface), e->rise, 1e-9 * e->rise);
    // The method's run alone writes the same fields: the estimates only read.
    RecordingFields method(thin);
    ASSERT_TRUE(runCalculation(method).completed());
    for (Field field : kAllFields) {
        if (field != Field::TextK1 && field != Field::TextK2) {
            EXPECT_EQ(estimated[field], method[field]) << controlName(field);
        }
    }
}

// Where the heat comes from: a typed wire far thinner than the one the method takes on the
// same core is flagged with both current densities; the method's own wire never is.
TEST(Estimates, FlagACurrentDensityFarAboveTheMethodsWire) {
    RecordingFields thin({{Field::cboU2, "12"}, {Field::cboI2, "2"}, {Field::txtd20, "0.45"}});
    const Calculation typed = calculate(thin);
    ASSERT_TRUE(typed.completed());
    const DesignValues& values = typed.outcome.values;
    const Expected<Estimates, OutsideBasis> e = estimateDesign(values);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->densityHigh[kFirstSecondary]);
    // 2 A in 0.45 mm: 2 / (pi / 4 x 0.45^2) = 12.58 A/mm^2.
    EXPECT_NEAR(e->J[kFirstSecondary], 12.575, 0.01);
    const WindingValues& s1 = values.windings[kFirstSecondary];
    EXPECT_GT(s1.dMethod, 0.45 * std::sqrt(kCurrentDensityShare));
    EXPECT_NE(currentDensitySentence(*e, values, kFirstSecondary, Language::English)
                  .find("S1 carries 12.58 A/mm²"),
              std::string::npos);

    RecordingFields chosen({{Field::cboU2, "12"}, {Field::cboI2, "2"}});
    const Calculation own = calculate(chosen);
    ASSERT_TRUE(own.completed());
    const Expected<Estimates, OutsideBasis> f = estimateDesign(own.outcome.values);
    ASSERT_TRUE(f);
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        EXPECT_FALSE(f->densityHigh[i]) << k;
        EXPECT_EQ(f->J[i], f->Jmethod[i]) << k;
    }
}

struct OutsideCase {
    const char* name;
    Texts fields;
    OutsideBasis reason;
};

class OutsideTheBasis : public ::testing::TestWithParam<OutsideCase> {};

// Where the model leaves its basis no figure is given at all, only why.
TEST_P(OutsideTheBasis, GivesTheReasonInsteadOfFigures) {
    const OutsideCase& c = GetParam();
    RecordingFields fields(c.fields);
    fields.answers = {"48"};
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    const Expected<Estimates, OutsideBasis> estimated = estimateDesign(calculation.outcome.values);
    ASSERT_FALSE(estimated);
    EXPECT_EQ(estimated.error(), c.reason);
    EXPECT_FALSE(outsideBasisReason(c.reason, Language::English).empty());
    EXPECT_FALSE(outsideBasisReason(c.reason, Language::Chinese).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, OutsideTheBasis,
    ::testing::Values(
        // 100 typed primary turns put the start-up core at 8 T.
        OutsideCase{"flux_above_the_curve", {{Field::txtW1, "100"}}, OutsideBasis::FluxAboveCurve},
        // 36 V into five secondaries on EI-35 with 309 typed turns: the 3 A secondary's own
        // drop takes more than its EMF, and its voltage at full load comes out negative.
        OutsideCase{"negative_voltage_at_full_load",
                    {{Field::cboU1, "36"},
                     {Field::cboE5, "5"},
                     {Field::cboU2, "3.3"},
                     {Field::cboI2, "2.077"},
                     {Field::cboU3, "110"},
                     {Field::cboI3, "0.5"},
                     {Field::cboU4, "3.3"},
                     {Field::cboI4, "3"},
                     {Field::cboU5, "48"},
                     {Field::cboI5, "0.1"},
                     {Field::cboU6, "24"},
                     {Field::cboI6, "0.05"},
                     {Field::txtW1, "309"}},
                    OutsideBasis::AbsurdOperatingPoint},
        // 48 V 1 A in a typed 0.16 mm wire, 50 A/mm^2: past 200 K, where no insulation lasts.
        OutsideCase{"rise_above_200_K",
                    {{Field::cboU2, "48"}, {Field::cboI2, "1"}, {Field::txtd20, "0.16"}},
                    OutsideBasis::RiseAboveBasis},
        // 20 A through a typed 0.3 mm wire heats without a settled point.
        OutsideCase{"no_settled_point",
                    {{Field::cboU2, "5"}, {Field::cboI2, "20"}, {Field::txtd20, "0.3"}},
                    OutsideBasis::NoOperatingPoint}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace eidesign
