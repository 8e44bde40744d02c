#include "assessment/estimates.h"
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
    double Unoload, Uwarm;
    bool noLoadCurrentHigh, fluxHigh;
};

class WorkedEstimates : public ::testing::TestWithParam<WorkedDesign> {};

// The start-up design, EI-35 x 11.5, 0.066 kg, N1 5500, R1 1539.584 ohm, S1 243
// turns of 0.3 mm at 0.1 A, 4.01 ohm; Bact = 1.70007 T.
//   Layers: P1 D 0.085, t = floor(7.4 / 0.085) = 87, L = ceil(5500 / 87) = 64,
//   build 64 x 0.085 = 5.44 mm; S1 D 0.334, t = 22, L = ceil(243 / 22) = 12, 4.008 mm.
//   Loss curve: a = ln(4.7 / 2) / ln 1.5 = 2.10725; lm = 74.2 mm; surface 44.307 cm^2.
//   No load, R1 cold: E0 = 208.18 V solves (E + Ife R1)^2 + (Im R1)^2 = 220^2 with
//   B0 = 1.70007 x E0 / 220 = 1.60875 T: H = 5000 - (1.64628 - 1.60875) / 0.10315 x 2500
//   = 4090.3 A/m, Im = 4090.3 x 0.0742 / (sqrt 2 x 5500) = 0.039020 A; p = 6.11 x
//   (1.60875 / 1.5)^2.10725 = 7.0811 W/kg, Pfe = 0.46735 W, Ife = Pfe / E0 = 0.002245 A;
//   I0 = 0.039084 A; no-load loss 0.46735 + 0.039084^2 x 1539.584 = 2.8192 W.
//   Full load, settled at 60.01 degrees C (R x 1.15723): Iload = 0.1 x 243 / 5500; E =
//   202.31 V, B 1.56334 T, Pfe 0.43998 W, Ip 0.006593 A, Im 0.028518 A, I1 0.029270 A;
//   Pcu = 0.029270^2 x 1781.64 + 0.1^2 x 4.6405 = 1.57285 W; rise = 450 x (2.01283 /
//   44.307)^0.826 = 35.008 K. S1: no load 208.18 x 243 / 5500 = 9.1979 V; warm 202.31 x
//   243 / 5500 - 0.1 x 4.6405 = 8.4742 V; efficiency 0.84742 / (0.84742 + 2.01283) =
//   0.29627. I0 is 8.9 times the 0.97 / 220 A of full load; 1.1 x 1.70 T = 1.87 T.
const WorkedDesign kStartup{"startup", {},       87,      64,      5.44,     22,
                            12,        4.008,    1.60875, 0.46735, 0.039020, 0.039084,
                            2.81916,   0.029270, 0.43998, 1.57285, 35.0083,  0.29627,
                            9.1979,    8.4742,   true,    true};

// S1 24 V 5 A at 10 %: EI-85.8 x 45, 1.733 kg, N1 668, R1 11.963 ohm, S1 78 turns of
// 1.4 mm, 0.176 ohm; Bact = 1.20072 T.
//   Layers: P1 0.48 mm, D 0.521, t = floor(17.5 / 0.521) = 33, L = ceil(668 / 33) = 21,
//   10.941 mm; S1 D 1.468, t = 11, L = ceil(78 / 11) = 8, 11.744 mm.
//   lm = 2 x (14.3 + (14.3 + 14.3) / 2) + 2 x (42.9 + 14.3) = 171.6 mm; surface 306.797 cm^2.
//   No load: E0 = 219.640 V, B0 1.19876 T, H = 140 + (1.19876 - 1) / 0.2 x 80 = 219.50 A/m,
//   Im = 219.50 x 0.1716 / (sqrt 2 x 668) = 0.039872 A;
//   Pfe = 6.11 x (1.19876 / 1.5)^2.10725 x 1.733 = 6.6021 W, Ife 0.030059 A, I0 0.049933 A,
//   no-load loss 6.6021 + 0.049933^2 x 11.963 = 6.6319 W.
//   Full load, settled at 65.42 degrees C (R x 1.17848): Iload = 5 x 78 / 668 = 0.58383 A;
//   E = 211.362 V, B 1.15358 T, Pfe 6.0887 W, I1 0.613731 A; Pcu = 0.613731^2 x 14.0982 +
//   25 x 0.207413 = 10.4956 W; rise = 450 x (16.5843 / 306.797)^0.826 = 40.415 K.
//   S1: no load 219.640 x 78 / 668 = 25.6466 V; warm 211.362 x 78 / 668 - 5 x 0.207413 =
//   23.643 V; efficiency 118.215 / (118.215 + 16.584) = 0.87697. I0 is 0.085 of full load.
const WorkedDesign kHundredTwentyWatts{
    "s1_24V_5A", {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}},
    33,          21,
    10.941,      11,
    8,           11.744,
    1.19876,     6.60206,
    0.039872,    0.049933,
    6.63189,     0.613731,
    6.08868,     10.49561,
    40.4150,     0.87697,
    25.6466,     23.643,
    false,       false};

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

    const std::optional<Estimates> estimated = estimateDesign(calculation.outcome.values);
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
    const std::optional<Estimates> e = estimateDesign(calculation.outcome.values);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->riseHigh);
    EXPECT_GT(e->rise, kRiseLimit);
    // The method's run alone writes the same fields: the estimates only read.
    RecordingFields method(thin);
    ASSERT_TRUE(runCalculation(method).completed());
    for (Field field : kAllFields) {
        if (field != Field::TextK1 && field != Field::TextK2) {
            EXPECT_EQ(estimated[field], method[field]) << controlName(field);
        }
    }
}

TEST(Estimates, AHotDesignSettlesWhereItsLossesGiveItsRise) {
    // 36 V into five secondaries on EI-35 with 309 typed turns: about 260 K. Each
    // round of losses -> rise -> losses there cuts the change only to about 0.4 of
    // itself, so a fixed few rounds stop short (eight gave 259.54 K); the rise must
    // be the one that the losses at that rise give.
    const Texts hot = {{Field::cboU1, "36"},    {Field::cboE5, "5"},   {Field::cboU2, "3.3"},
                       {Field::cboI2, "2.077"}, {Field::cboU3, "110"}, {Field::cboI3, "0.5"},
                       {Field::cboU4, "3.3"},   {Field::cboI4, "3"},   {Field::cboU5, "48"},
                       {Field::cboI5, "0.1"},   {Field::cboU6, "24"},  {Field::cboI6, "0.05"},
                       {Field::txtW1, "309"}};
    RecordingFields fields(hot);
    fields.answers = {"48"};
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    const std::optional<Estimates> estimated = estimateDesign(calculation.outcome.values);
    ASSERT_TRUE(estimated);
    const Estimates& e = *estimated;
    EXPECT_NEAR(e.rise, 259.763, 5e-4);
    EXPECT_NEAR(temperatureRise(e.coreLoss + e.copperLoss, e.surface), e.rise, 1e-9 * e.rise);
    EXPECT_TRUE(e.riseHigh);
}

} // namespace
} // namespace eidesign
