#include "fields/windings.h"
#include "rectifier/dc_supply.h"
#include "studies/calculate.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace eidesign {
namespace {

TEST(DcRequirement, ReadsKindVoltsAmpsAndMicrofaradsWithOrWithoutUnits) {
    const std::optional<DcRequirement> bridge = parseDcRequirement("bridge:35V:3A:4700uF");
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->kind, RectifierKind::Bridge);
    EXPECT_EQ(bridge->Vdc, 35);
    EXPECT_EQ(bridge->Idc, 3);
    EXPECT_EQ(bridge->C, 4700 * 1e-6);
    const std::optional<DcRequirement> ct = parseDcRequirement("ct:12.5:0.5:2200µF");
    ASSERT_TRUE(ct);
    EXPECT_EQ(ct->kind, RectifierKind::CentreTap);
    EXPECT_EQ(ct->Vdc, 12.5);
    EXPECT_EQ(dcRequirementText(*bridge), "bridge:35V:3A:4700uF");
    for (const char* bad : {"", "bridge", "half:12V:1A:1000uF", "bridge:12V:1A", "bridge:0V:1A:1uF",
                            "bridge:12V:-1A:1uF", "bridge:12V:1A:1000uF:x", "bridge:12mV:1A:1uF",
                            "Bridge:12V:1A:1uF"})
        EXPECT_FALSE(parseDcRequirement(bad)) << bad;
}

// The 35 V 3 A bridge rail on 4700 uF of the README, on the start-up design's supply.
TEST(DcSecondary, SizesTheRowForItsDcVoltageAndShowsTheModelsInputs) {
    RecordingFields fields({{Field::dcS1, "bridge:35V:3A:4700uF"}});
    fields.answers = {"48"};
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed()) << describe(*calculation.outcome.stop, Language::English);
    ASSERT_EQ(calculation.dc.size(), 1U);
    const DcSecondary& row = calculation.dc.front();
    EXPECT_EQ(row.winding, kFirstSecondary);
    EXPECT_GE(row.runs, 1);
    EXPECT_LE(row.runs, kMostDcRuns);
    ASSERT_FALSE(row.problem);
    EXPECT_LE(std::fabs(row.operation.Vdc - 35), kDcVoltageTolerance * 35);
    EXPECT_EQ(dcCheck(row).result, CheckResult::Pass);

    // The row's AC figures are written: the RMS current, well above the DC current, as
    // the rectifier guides say of a capacitor-input bridge (1.6 to 1.8 x, more with a stiff
    // winding).
    const double U = std::stod(fields[Field::cboU2]);
    const double I = std::stod(fields[Field::cboI2]);
    EXPECT_NEAR(I, row.operation.Irms, kDcVoltageTolerance * I);
    EXPECT_GT(I / 3, 1.5);
    EXPECT_LT(I / 3, 2.2);
    EXPECT_GT(U, 35 / std::sqrt(2.0));
    // VA of the winding against DC watts: 1.4 to 1.8 x in the guides.
    EXPECT_GT(row.operation.VA / (35 * 3), 1.4);
    EXPECT_LT(row.operation.VA / (35 * 3), 1.9);
    EXPECT_GT(row.operation.VdcNoLoad, 35);
    EXPECT_GT(row.operation.ripple, 0);

    // Its inputs are the design as wound: EMF from the turns, Rs warm and referred.
    const DesignValues& v = calculation.outcome.values;
    const double N1 = v.windings[kPrimary].N;
    const double N2 = v.windings[kFirstSecondary].Ncorrected;
    EXPECT_DOUBLE_EQ(row.circuit.E, v.U1 * N2 / N1);
    const Expected<Estimates, OutsideBasis> e = estimateDesign(v);
    ASSERT_TRUE(e);
    const double warm = 1 + kCopperTemperatureCoefficient * (e->copperTemperature - 20);
    EXPECT_DOUBLE_EQ(row.circuit.Rs,
                     woundResistance(v, kFirstSecondary) * warm +
                         woundResistance(v, kPrimary) * warm * ((N2 / N1) * (N2 / N1)));
    const Expected<RectifierOperation, RectifierProblem> again = solveRectifier(row.circuit);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Vdc, row.operation.Vdc);
    EXPECT_EQ(dcCycle(row, 241).size(), 241U);
}

TEST(DcSecondary, CentreTapTakesTwoEqualRows) {
    RecordingFields fields({{Field::dcS1, "ct:12V:1A:2200uF"}});
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.completed());
    EXPECT_EQ(fields[Field::cboU2], fields[Field::cboU3]);
    EXPECT_EQ(fields[Field::cboI2], fields[Field::cboI3]);
    // Wound bifilar, the second half lies where the first does: the same turns.
    EXPECT_EQ(fields[Field::TextN2], fields[Field::TexTN3]);
    const DesignValues& v = calculation.outcome.values;
    EXPECT_EQ(v.windings[3].MLT, v.windings[2].MLT);
    // Each half carries the pulses of every other half cycle.
    EXPECT_LT(std::stod(fields[Field::cboI2]), 1.8);
}

struct DcStop {
    const char* name;
    Texts set;
    StopReason reason;
};

TEST(DcSecondary, StopsWithAReasonWhereARequirementCannotBe) {
    const DcStop cases[] = {
        {"malformed", {{Field::dcS2, "bridge:12V"}}, StopReason::NotADcRequirement},
        {"half wave", {{Field::dcS1, "half:12V:1A:1000uF"}}, StopReason::NotADcRequirement},
        {"other half",
         {{Field::dcS1, "ct:12V:1A:2200uF"}, {Field::dcS2, "bridge:5V:1A:1000uF"}},
         StopReason::DcRowTaken},
        {"ct on S7", {{Field::dcS7, "ct:12V:1A:2200uF"}}, StopReason::CentreTapWithoutHalf},
        {"too little capacitance",
         {{Field::dcS1, "bridge:5V:3A:470uF"}},
         StopReason::DcRequirementUnmet},
        {"after an unused row",
         {{Field::dcS3, "bridge:12V:1A:2200uF"}},
         StopReason::DcRowNotDesigned},
    };
    for (const DcStop& c : cases) {
        RecordingFields fields(c.set);
        const FieldTexts before = readFieldTexts(fields);
        const Calculation calculation = calculate(fields);
        ASSERT_FALSE(calculation.completed()) << c.name;
        EXPECT_EQ(calculation.outcome.stop->reason, c.reason) << c.name;
        EXPECT_FALSE(describe(*calculation.outcome.stop, Language::English).empty());
        EXPECT_EQ(readFieldTexts(fields), before) << c.name << ": nothing is lost";
    }
}

} // namespace
} // namespace eidesign
