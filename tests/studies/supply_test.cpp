// The mains as inputs: what the supply fields take and refuse, 60 Hz turns, and the corners.

#include "checks/verdict.h"
#include "design/supply.h"
#include "estimates/estimates.h"
#include "studies/calculate.h"
#include "studies/corners.h"
#include "studies/remedies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace eidesign {
namespace {

struct SupplyCase {
    const char* name;
    const char* hz;
    const char* low;
    const char* high;
    std::optional<Field> stopsAt; ///< empty: taken
};

class SupplyFields : public testing::TestWithParam<SupplyCase> {};

TEST_P(SupplyFields, AreTakenOrRefusedAtTheirField) {
    const SupplyCase& c = GetParam();
    InMemoryFields fields;
    fields.setText(Field::mainsHz, c.hz);
    fields.setText(Field::mainsLow, c.low);
    fields.setText(Field::mainsHigh, c.high);
    const Expected<MainsSupply, RunStop> supply = readMainsSupply(fields);
    if (!c.stopsAt) {
        EXPECT_TRUE(supply) << describe(supply.error(), Language::English);
        return;
    }
    ASSERT_FALSE(supply);
    EXPECT_EQ(supply.error().field, c.stopsAt);
    // A Calculate stops there too, before it writes anything.
    const std::string P2 = fields.text(Field::txtP2);
    const Calculation calculation = calculate(fields);
    ASSERT_FALSE(calculation.completed());
    EXPECT_EQ(calculation.outcome.stop->field, c.stopsAt);
    EXPECT_EQ(fields.text(Field::txtP2), P2);
}

INSTANTIATE_TEST_SUITE_P(
    Supply, SupplyFields,
    testing::Values(SupplyCase{"Defaults", "50", "-10", "10", std::nullopt},
                    SupplyCase{"SixtyAndEuropeanBand", "60", "-10", "6", std::nullopt},
                    SupplyCase{"BothAndNoTolerance", "50/60", "0", "0", std::nullopt},
                    SupplyCase{"WidestBand", "50", "-30", "30", std::nullopt},
                    SupplyCase{"OtherFrequency", "55", "-10", "10", Field::mainsHz},
                    SupplyCase{"EmptyFrequency", "", "-10", "10", Field::mainsHz},
                    SupplyCase{"LowAboveNominal", "50", "5", "10", Field::mainsLow},
                    SupplyCase{"LowPastRange", "50", "-31", "10", Field::mainsLow},
                    SupplyCase{"HighBelowNominal", "50", "-10", "-1", Field::mainsHigh},
                    SupplyCase{"HighNotANumber", "50", "-10", "ten", Field::mainsHigh}),
    [](const testing::TestParamInfo<SupplyCase>& row) { return std::string(row.param.name); });

Calculation designed(const char* hz, const char* high = "10") {
    InMemoryFields fields;
    fields.setText(Field::cboU2, "12");
    fields.setText(Field::cboI2, "2");
    fields.setText(Field::mainsHz, hz);
    fields.setText(Field::mainsHigh, high);
    Calculation calculation = calculate(fields);
    EXPECT_TRUE(calculation.completed());
    return calculation;
}

// E = 4.44 f N B A: at 60 Hz the same flux density takes 50/60 of the turns per volt.
TEST(Supply, SixtyHertzAloneTakesFiveSixthsOfTheTurnsPerVolt) {
    const Calculation fifty = designed("50");
    const Calculation sixty = designed("60");
    EXPECT_DOUBLE_EQ(sixty.outcome.values.TPV, fifty.outcome.values.TPV * 50 / 60);
    // 50/60 is wound for 50 Hz: the same turns as 50 Hz alone, to the bit.
    EXPECT_EQ(designed("50/60").outcome.values.TPV, fifty.outcome.values.TPV);
}

// At 60 Hz the two-term loss rule gives 0.6 x 1.2 + 0.4 x 1.44 = 1.296 x the 50 Hz loss.
TEST(Supply, CoreLossAtSixtyHertzIsTheTwoTermRule) {
    EXPECT_DOUBLE_EQ(coreLossFrequencyFactor(50), 1);
    EXPECT_DOUBLE_EQ(coreLossFrequencyFactor(60), 1.296);
}

TEST(Supply, CornersRunTheDesignAsWoundAtEachEndAndFrequency) {
    const Calculation calculation = designed("50/60");
    const DesignValues& values = calculation.outcome.values;
    const std::vector<SupplyCorner> corners = studyCorners(values);
    ASSERT_EQ(corners.size(), 4U);
    const std::array<const char*, 4> names{"-10 % 50 Hz", "+10 % 50 Hz", "-10 % 60 Hz",
                                           "+10 % 60 Hz"};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(cornerName(corners[i]), names[i]);
        ASSERT_TRUE(corners[i].estimates);
    }
    const double B = *values.Bact;
    // The flux goes with the mains over the frequency; the turns stay as wound.
    EXPECT_DOUBLE_EQ(corners[1].estimates->B, B * 1.1);
    EXPECT_DOUBLE_EQ(corners[3].estimates->B, B * 1.1 * 50 / 60);
    // Low line on full load gives the least, high line with no load the most.
    const auto S1 = static_cast<std::size_t>(kFirstSecondary);
    EXPECT_LT(corners[0].estimates->Uwarm[S1], calculation.estimates->value().Uwarm[S1]);
    EXPECT_GT(corners[1].estimates->Unoload[S1], calculation.estimates->value().Unoload[S1]);
    // 12 V 2 A at 220 V runs at 1.55 T: at +10 % it is 1.71 T and the rise passes 50 K.
    EXPECT_TRUE(corners[0].passes());
    EXPECT_TRUE(corners[1].riseHigh);
    EXPECT_FALSE(cornersPass(corners));
    // With the European +6 % it stays within.
    EXPECT_TRUE(cornersPass(studyCorners(designed("50/60", "6").outcome.values)));
}

// The nominal point at the design's own frequency is the estimate every Calculate makes.
TEST(Supply, NominalPointIsTheCalculatesOwnEstimate) {
    const Calculation calculation = designed("50");
    const Expected<Estimates, OutsideBasis> at =
        estimateDesign(calculation.outcome.values, SupplyPoint{0, 50});
    ASSERT_TRUE(at);
    EXPECT_EQ(at->rise, calculation.estimates->value().rise);
    EXPECT_EQ(at->Bhigh, calculation.estimates->value().B * 1.1);
}

struct PrimaryCase {
    const char* name;
    const char* text;
    std::optional<StopReason> stop; ///< empty: taken
    PrimaryKind kind = PrimaryKind::Single;
    double designVoltage = 0;
};

class PrimaryTexts : public testing::TestWithParam<PrimaryCase> {};

TEST_P(PrimaryTexts, ReadAsOneWindingHalvesOrTaps) {
    const PrimaryCase& c = GetParam();
    const Expected<PrimaryWinding, RunStop> primary = readPrimary(c.text);
    if (c.stop) {
        ASSERT_FALSE(primary);
        EXPECT_EQ(primary.error().reason, *c.stop);
        EXPECT_EQ(primary.error().field, Field::cboU1);
        return;
    }
    ASSERT_TRUE(primary) << describe(primary.error(), Language::English);
    EXPECT_EQ(primary->kind, c.kind);
    EXPECT_EQ(primary->designVoltage(), c.designVoltage);
}

INSTANTIATE_TEST_SUITE_P(
    Supply, PrimaryTexts,
    testing::Values(
        PrimaryCase{"OneVoltage", "230", std::nullopt, PrimaryKind::Single, 230},
        PrimaryCase{"HalvesDesignedInSeries", "115/230", std::nullopt, PrimaryKind::Halves, 230},
        PrimaryCase{"TapsDesignedAtTheLowest", "220,230,240", std::nullopt, PrimaryKind::Taps, 220},
        PrimaryCase{"UnequalHalves", "110/230", StopReason::UnequalHalves},
        PrimaryCase{"ThreeHalves", "115/230/460", StopReason::UnequalHalves},
        PrimaryCase{"TapsFalling", "240,230,220", StopReason::TapsNotRising},
        PrimaryCase{"SixTaps", "200,210,220,230,240,250", StopReason::TapsNotRising},
        PrimaryCase{"TapsPastTwiceTheLowest", "110,230,1e15", StopReason::TapsNotRising},
        PrimaryCase{"DecimalComma", "220,5", StopReason::NotANumber},
        PrimaryCase{"TapNotANumber", "220,x", StopReason::NotANumber}),
    [](const testing::TestParamInfo<PrimaryCase>& row) { return std::string(row.param.name); });

Calculation onPrimary(const char* primary) {
    InMemoryFields fields;
    fields.setText(Field::cboU1, primary);
    fields.setText(Field::cboU2, "12");
    fields.setText(Field::cboI2, "2");
    Calculation calculation = calculate(fields);
    EXPECT_TRUE(calculation.completed());
    return calculation;
}

// Halves split the series turns evenly; taps take the design's turns per volt to each
// voltage, wound on in the same wire, and the slot holds them all.
TEST(Supply, HalvesAndTapsTakeTheirTurns) {
    const Calculation halves = onPrimary("115/230");
    const PrimaryWinding& h = halves.outcome.values.primary;
    EXPECT_EQ(h.turns[1], halves.outcome.values.windings[kPrimary].N);
    EXPECT_EQ(2 * h.turns[0], h.turns[1]);
    EXPECT_EQ(std::fmod(h.turns[1], 2), 0);

    const Calculation taps = onPrimary("220,230,240");
    const PrimaryWinding& t = taps.outcome.values.primary;
    const Calculation single = onPrimary("220");
    EXPECT_EQ(t.turns[0], single.outcome.values.windings[kPrimary].N);
    EXPECT_EQ(t.turns[2], std::floor(t.turns[0] * (240.0 / 220) + 0.5));
    // The winding to 240 V fills the slot more than the 220 V one alone.
    EXPECT_GT(*taps.assessment->fill.K1, *single.assessment->fill.K1);
    // Each tap is run at its own corners: three taps, two ends of the mains.
    EXPECT_EQ(studyCorners(taps.outcome.values).size(), 6U);
}

// A design set to halves and 50/60 Hz is judged at its corners: the rise at the hottest, the
// flux density at the highest. Its best remedy, as Fix applies it, passes at every corner and
// keeps the halves' turns even; the default supply keeps the nominal basis.
TEST(Supply, CornersAreJudgedAndFixWorksToThem) {
    InMemoryFields fields;
    fields.setText(Field::cboU1, "115/230");
    fields.setText(Field::mainsHz, "50/60");
    fields.setText(Field::cboU2, "12");
    fields.setText(Field::cboI2, "2");
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    const std::vector<Check>& checks = calculation.assessment->checks;
    const auto rise = std::find_if(checks.begin(), checks.end(),
                                   [](const Check& c) { return c.kind == CheckKind::Rise; });
    ASSERT_NE(rise, checks.end());
    EXPECT_EQ(rise->corner, "+10 % 50 Hz");
    EXPECT_EQ(rise->result, CheckResult::Fail);
    EXPECT_EQ(verdictLine(*calculation.assessment, Language::English),
              "runs hot, rise 50.4 K at +10 % 50 Hz above 50 K");

    const std::vector<Remedy> remedies =
        proveRemedies(fields.texts(), calculation.outcome.values, *calculation.assessment);
    const Remedy* best = bestPassingRemedy(remedies);
    ASSERT_NE(best, nullptr);
    const TrialRun fixed = trialRun(fields.texts(), best->changes, std::nullopt);
    ASSERT_TRUE(fixed.passes());
    EXPECT_TRUE(cornersPass(studyCorners(fixed.outcome.values)));
    EXPECT_EQ(std::fmod(fixed.outcome.values.windings[kPrimary].N, 2), 0);
    // No heavier than the lightest core the search found passing with the method's turns.
    EXPECT_LT(fixed.outcome.values.Wcore, 0.5);

    // Typed turns that halves cannot share stop at the turns.
    fields.setText(Field::txtW1, "1515");
    const Calculation odd = calculate(fields);
    ASSERT_FALSE(odd.completed());
    EXPECT_EQ(odd.outcome.stop->reason, StopReason::OddHalvesTurns);
    EXPECT_EQ(odd.outcome.stop->field, Field::txtW1);

    const Calculation plain = onPrimary("230");
    for (const Check& check : plain.assessment->checks) {
        EXPECT_TRUE(check.corner.empty());
        EXPECT_FALSE(check.cornerValue);
    }
}

// A DC row holds at the design's own mains: its minimum at the low end the user gave, its
// ripple at the lowest frequency, its parts at the high end.
TEST(Supply, DcRowsTakeTheDesignsMains) {
    InMemoryFields fields;
    fields.setText(Field::dcS1, "bridge:min15V:1A:2200uF");
    fields.setText(Field::mainsHz, "60");
    fields.setText(Field::mainsLow, "-6");
    fields.setText(Field::mainsHigh, "6");
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    ASSERT_EQ(calculation.dc.size(), 1U);
    const DcSecondary& row = calculation.dc[0];
    EXPECT_EQ(row.circuit.f, 60);
    EXPECT_EQ(row.mainsLow, -0.06);
    ASSERT_TRUE(row.lineEnds.low);
    EXPECT_GE(row.lineEnds.low->Vmin, 15);
    EXPECT_EQ(row.figure, row.lineEnds.low->Vmin);
    const Check check = dcCheck(row);
    EXPECT_NE(describeCheck(check, Language::English).find("trough at -6 % mains"),
              std::string::npos);
}

} // namespace
} // namespace eidesign
