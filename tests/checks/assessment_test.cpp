#include "checks/verdict.h"
#include "studies/calculate.h"
#include "tests/recording_fields.h"
#include "wound/winding_fill.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace eidesign {
namespace {

// A design, its figures as shown and the checks' results (K1, K2, B, regulation, rise).
struct FigureCase {
    const char* name;
    Texts set;
    Texts second; ///< set before a second Calculate; none for a single run
    std::map<Field, std::string> expected;
    std::string verdict;
    std::vector<CheckResult> results;

    friend void PrintTo(const FigureCase& row, std::ostream* out) { *out << row.name; }
};

class FigureTest : public testing::TestWithParam<FigureCase> {};

TEST_P(FigureTest, FiguresAndVerdictAsWound) {
    const FigureCase& c = GetParam();
    RecordingFields fields(c.set);
    fields.answers = {"57"};
    Calculation calculation = calculate(fields);
    if (!c.second.empty()) {
        fields.set(c.second);
        calculation = calculate(fields);
    }
    ASSERT_TRUE(calculation.completed()) << describe(*calculation.outcome.stop, Language::English);
    ASSERT_TRUE(calculation.assessment);
    for (const auto& [field, text] : c.expected)
        EXPECT_EQ(fields[field], text) << controlName(field);
    EXPECT_EQ(verdictLine(*calculation.assessment, Language::English), c.verdict);
    std::vector<CheckResult> results;
    for (const Check& check : calculation.assessment->checks)
        results.push_back(check.result);
    EXPECT_EQ(results, c.results);
}

constexpr CheckResult kPass = CheckResult::Pass;
constexpr CheckResult kTight = CheckResult::Tight;
constexpr CheckResult kFail = CheckResult::Fail;

// By hand, the start-up design on EI-35 (traverse 7.4 mm, depth 5.5 mm):
//   P1: 5500 turns of 0.07 mm, D 0.085; t = Int(7.4 / 0.085) = 87; L = ceil(5500 / 87) = 64;
//       build 64 x 0.085 = 5.44 mm; K1 = 5.44 / 5.5 = 0.989 -> "0.99", tight.
//   S1: 243 turns of 0.3 mm, D 0.334; t = 22; L = ceil(243 / 22) = 12; build 4.008 mm;
//       K2 = 4.008 / 5.5 = 0.729 -> "0.73".
//   B: 5500 turns are what 220 V x 25.001 turns/V give, so the core runs at its 1.7 T.
INSTANTIATE_TEST_SUITE_P(
    Designs, FigureTest,
    testing::Values(
        FigureCase{"Startup",
                   {},
                   {},
                   {{Field::txtB, "1.70"},
                    {Field::txtJ1, "1.27"},
                    {Field::txtJ2, "1.46"},
                    {Field::TextK1, "0.99"},
                    {Field::TextK2, "0.73"}},
                   "flux density too high, B 1.70 T",
                   {kTight, kPass, kFail, kPass, kPass}},
        // 40 A over four strands of 2.0 mm: 40 x 4 / (3.1416 x 4 x 4) = 3.18 A/mm^2, + 0.05.
        FigureCase{"FiveVoltsFortyAmpsFourStrands",
                   {{Field::cboU2, "5"}, {Field::cboI2, "40"}},
                   {},
                   {{Field::TxtEI, "96"},
                    {Field::txtNaa, "4"},
                    {Field::txtd20, "2"},
                    {Field::txtB, "1.20"},
                    {Field::txtJ1, "3.35"},
                    {Field::txtJ2, "3.23"},
                    {Field::TextK1, "0.89"},
                    {Field::TextK2, "1.00"}},
                   "secondary does not fit, K2 1.00",
                   {kPass, kFail, kPass, kPass, kPass}},
        // Two strands of 1.45 mm in the primary halve its resistance, so the
        // correction no longer over-compensates S1.
        FigureCase{"TwelveVoltPrimaryInParallelStrands",
                   {{Field::cboU1, "12"},
                    {Field::cboU2, "230"},
                    {Field::cboI2, "0.5"},
                    {Field::cboE5, "10"}},
                   {},
                   {{Field::txtNpp, "2"},
                    {Field::txtd10, "1.45"},
                    {Field::txtJ1, "3.24"},
                    {Field::TextN2, "805"},
                    {Field::txtU21, "7.7%"},
                    {Field::TextK1, "1.11"},
                    {Field::TextK2, "0.89"}},
                   "primary does not fit, K1 1.11",
                   {kFail, kTight, kPass, kPass, kPass}},
        // The 668 turns of EI-85.8 carried over to EI-96: 220 x TPV x 1.2 / 668.
        FigureCase{"CarriedOverTurnsOnALargerCore",
                   {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}},
                   {{Field::cboU2, "30"}, {Field::cboU3, "12"}, {Field::cboI3, "2"}},
                   {{Field::TxtEI, "96"},
                    {Field::TextN1, "668"},
                    {Field::txtB, "0.74"},
                    {Field::TextK1, "0.75"},
                    {Field::TextK2, "1.08"},
                    {Field::txtU21, "10.9%"}},
                   "secondary does not fit, K2 1.08",
                   {kPass, kFail, kPass, kFail, kTight}},
        // D = 10.078 mm: no conductor fits across a 7.4 mm traverse.
        FigureCase{"GivenTenMillimetreWire",
                   {{Field::txtd20, "10"}},
                   {},
                   {{Field::txtJ2, "0.05"}, {Field::TextK1, "0.99"}, {Field::TextK2, ""}},
                   "secondary: wire wider than slot",
                   {kTight, kFail, kFail, kPass, kPass}},
        FigureCase{"PassesEveryCheck",
                   {{Field::cboU2, "100"}, {Field::cboI2, "2"}},
                   {},
                   {{Field::TextK1, "0.89"}, {Field::TextK2, "0.80"}, {Field::txtB, "1.20"}},
                   "passes every check",
                   {kPass, kPass, kPass, kPass, kPass}}),
    [](const testing::TestParamInfo<FigureCase>& row) { return std::string(row.param.name); });

TEST(LayerBuild, ConductorsLayersAndBuild) {
    // 2.0 mm bare has 2.07 mm over the enamel, 2.6 mm is above the table: d + 0.078.
    const LayerBuild inTable = layerBuild(0.3, 243, 1, 7.4);
    EXPECT_EQ(inTable.D, 0.334);
    EXPECT_EQ(inTable.perLayer, 22);
    EXPECT_EQ(inTable.layers, 12);
    EXPECT_EQ(insulatedDiameter(2.6), 2.6 + 0.078);
    // Every strand is a conductor: 10 turns of 3 strands, 7 to a layer, make 5 layers.
    EXPECT_EQ(layerBuild(0.3, 10, 3, 0.334 * 7).layers, 5);
    const LayerBuild tooWide = layerBuild(10, 5, 1, 7.4);
    EXPECT_EQ(tooWide.perLayer, 0);
    EXPECT_EQ(tooWide.build, 0);
}

TEST(Verdict, TooltipListsEveryCheckAndNoUnprovenRemedy) {
    RecordingFields fields({{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}});
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.assessment);
    const std::string details = verdictDetails(*calculation.assessment, Language::English);
    EXPECT_NE(details.find("Secondary slot fill K2 1.04 (below 0.85): fail"), std::string::npos)
        << details;
    EXPECT_NE(details.find("(at most 10%): pass"), std::string::npos) << details;
    // A remedy is offered only where a full run has proven it (remedies.h).
    EXPECT_EQ(details.find("thinner"), std::string::npos) << details;
    EXPECT_EQ(details.find("larger core"), std::string::npos) << details;
    const std::string chinese = verdictDetails(*calculation.assessment, Language::Chinese);
    EXPECT_NE(chinese.find("次级槽满率 K2=1.04（要求小于 0.85）：不通过"), std::string::npos)
        << chinese;
}

// The estimated warm rise is a check: a green light means the coil stays within the basis.
struct RiseCase {
    const char* name;
    Texts set;
    CheckResult result;
    std::string verdict; ///< the verdict line
    std::string words;   ///< a part of the check in words
};

class RiseCheck : public testing::TestWithParam<RiseCase> {};

TEST_P(RiseCheck, JudgesTheEstimatedRise) {
    const RiseCase& c = GetParam();
    RecordingFields fields(c.set);
    fields.answers = {"57"};
    const Calculation calculation = calculate(fields);
    ASSERT_TRUE(calculation.assessment);
    const Check* rise = nullptr;
    for (const Check& check : calculation.assessment->checks) {
        if (check.kind == CheckKind::Rise)
            rise = &check;
    }
    ASSERT_NE(rise, nullptr);
    EXPECT_EQ(rise->result, c.result);
    EXPECT_EQ(rise->limit, kRiseLimit);
    EXPECT_EQ(checkName(*rise), "rise");
    EXPECT_EQ(verdictLine(*calculation.assessment, Language::English), c.verdict);
    const std::string words = describeCheck(*rise, Language::English);
    EXPECT_NE(words.find(c.words), std::string::npos) << words;
    EXPECT_FALSE(describeCheck(*rise, Language::Chinese).empty());
}

// EI-66 x 32 carrying 12 V 5 A on thin wires passes every fill, flux and regulation check
// and still runs far past the 50 K of the basis.
INSTANTIATE_TEST_SUITE_P(
    Designs, RiseCheck,
    testing::Values(RiseCase{"HotOnThinWires",
                             {{Field::chkCore, "1"},
                              {Field::TxtEI, "66"},
                              {Field::txtH, "32"},
                              {Field::cboU2, "12"},
                              {Field::cboI2, "5"},
                              {Field::cboE5, "30"},
                              {Field::txtd10, "0.25"},
                              {Field::txtd20, "0.8"}},
                             kFail,
                             "runs hot, rise 75.2 K above 50 K",
                             "75.2 K (at most 50 K): fail"},
                    RiseCase{"WarmIsTight",
                             {{Field::chkCore, "1"},
                              {Field::TxtEI, "66"},
                              {Field::txtH, "32"},
                              {Field::cboU2, "12"},
                              {Field::cboI2, "4.4"},
                              {Field::cboE5, "30"}},
                             kTight,
                             "runs warm, rise 48.6 K near 50 K",
                             "48.6 K (at most 50 K, tight above 45 K): tight"},
                    RiseCase{"CoolPasses",
                             {{Field::cboU2, "100"}, {Field::cboI2, "2"}},
                             kPass,
                             "passes every check",
                             ": pass"},
                    // Past the magnetisation curve there is no estimate: the rise fails with the
                    // reason, and the verdict names the flux density that took it there.
                    RiseCase{"OutsideTheBasisFails",
                             {{Field::txtW1, "500"}},
                             kFail,
                             "flux density too high, B 18.70 T",
                             "none (the flux density is above the range"}),
    [](const testing::TestParamInfo<RiseCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace eidesign
