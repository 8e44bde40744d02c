#include "design/calculation.h"
#include "design/layer_build.h"
#include "tables/selection_tables.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace eidesign {
namespace {

const Texts kGiven66x32 = {{Field::chkCore, "1"},
                           {Field::TxtEI, "66"},
                           {Field::txtH, "32.0"},
                           {Field::cboU2, "12"},
                           {Field::cboI2, "3"}};

TEST(GivenCore, DesignsOnItWithoutAskingOrSelecting) {
    RecordingFields fields(kGiven66x32);
    const RunOutcome outcome = fields.calculate();
    ASSERT_TRUE(outcome.completed()) << describe(*outcome.stop, Language::English);
    EXPECT_TRUE(fields.asked.empty());
    EXPECT_TRUE(outcome.values.givenCore);
    EXPECT_EQ(outcome.values.EI, 66);
    EXPECT_EQ(outcome.values.H, 32);
    // The stack stays as typed; the rating is the output power itself.
    EXPECT_EQ(fields[Field::txtH], "32.0");
    EXPECT_EQ(outcome.values.Pmax, outcome.values.P2);
    EXPECT_EQ(fields[Field::txtG11], "0.729");
}

TEST(GivenCore, TakesTheQuestionRowsCoreAndPowersPast500W) {
    // 12.5 W at 10 % asks EI-48 or EI-57 when selected; 600 W has no table row at all.
    for (const char* current : {"1.3888", "66.7"}) {
        RecordingFields fields({{Field::chkCore, "1"},
                                {Field::TxtEI, "133.2"},
                                {Field::txtH, "85"},
                                {Field::cboE5, "10"},
                                {Field::cboU2, "9"},
                                {Field::cboI2, current}});
        const RunOutcome outcome = fields.calculate();
        EXPECT_TRUE(outcome.completed()) << current;
        EXPECT_TRUE(fields.asked.empty()) << current;
    }
}

// On a given core each wire the run chooses keeps its slot's fill, as shown, below the fill
// check's limit, so one turn more cannot take the slot from pass to fail; a second run on the
// texts the first left (its wires now typed) writes the same texts.
TEST(GivenCore, ChoosesWiresThatKeepTheSlotsBelowTheirLimits) {
    const Texts light[] = {{{Field::cboU2, "12"}, {Field::cboI2, "1.1"}}, kSevenSecondaries};
    const Texts heavy[] = {
        {{Field::cboU2, "24"}, {Field::cboI2, "2"}},
        {{Field::cboU2, "12"}, {Field::cboI2, "3.3"}},
        {{Field::cboU2, "15"}, {Field::cboI2, "1.5"}, {Field::cboU3, "15"}, {Field::cboI3, "1.5"}},
    };
    const auto core = [](const char* size, const char* stack) {
        return Texts{{Field::chkCore, "1"}, {Field::TxtEI, size}, {Field::txtH, stack}};
    };
    std::vector<Texts> designs;
    const auto add = [&designs](const Texts& on, const Texts& load) {
        designs.push_back(load);
        designs.back().insert(designs.back().end(), on.begin(), on.end());
    };
    for (const Texts& on : {core("96", "45"), core("66", "28")}) {
        for (const Texts& load : light)
            add(on, load);
        for (const Texts& load : heavy)
            add(on, load);
    }
    // EI-48 is rated 10 W or so: the heavy loads leave its primary no voltage to correct with.
    for (const Texts& load : light)
        add(core("48", "16"), load);
    for (const Texts& texts : designs) {
        RecordingFields fields(texts);
        const RunOutcome first = fields.calculate();
        const std::string name = fields[Field::TxtEI] + " " + fields[Field::txtP2] + " W";
        ASSERT_TRUE(first.completed()) << name;
        EXPECT_LT(std::stod(fields[Field::TextK1]), kPrimaryFillLimit) << name;
        EXPECT_LT(std::stod(fields[Field::TextK2]), kSecondaryFillLimit) << name;
        const FieldTexts shown = readFieldTexts(fields);
        ASSERT_TRUE(fields.calculate().completed()) << name;
        EXPECT_EQ(readFieldTexts(fields), shown) << name;
    }
    // By hand: EI-96 x 45 at 24 V 2 A, 66 turns of S1 across a 20 mm traverse, 12.45 mm deep.
    // Its share of the window admits 1.8 mm (1.872 mm insulated): 10 a layer, 7 layers,
    // 13.104 mm, K2 1.05. 1.7 mm (1.772): 11 a layer, 6 layers, 10.632 mm, 0.85, the limit
    // itself. 1.62 mm (1.67): 6 layers, 10.02 mm, 0.80.
    RecordingFields hand({{Field::chkCore, "1"},
                          {Field::TxtEI, "96"},
                          {Field::txtH, "45"},
                          {Field::cboU2, "24"},
                          {Field::cboI2, "2"}});
    ASSERT_TRUE(hand.calculate().completed());
    EXPECT_EQ(hand[Field::txtd20], "1.62");
    EXPECT_EQ(hand[Field::TextK2], "0.80");
}

struct BadCore {
    const char* name;
    const char* tick;
    const char* size;
    const char* stack;
    StopReason reason;
    Field field;
    const char* says;

    friend void PrintTo(const BadCore& row, std::ostream* out) { *out << row.name; }
};

class BadGivenCore : public testing::TestWithParam<BadCore> {};

TEST_P(BadGivenCore, StopsAtItsFieldWithAReasonAndLosesNothing) {
    const BadCore& c = GetParam();
    RecordingFields fields({{Field::chkCore, c.tick},
                            {Field::TxtEI, c.size},
                            {Field::txtH, c.stack},
                            {Field::cboU2, "12"},
                            {Field::cboI2, "3"}});
    const RunOutcome outcome = fields.calculate();
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.stop->reason, c.reason);
    EXPECT_EQ(outcome.stop->field, c.field);
    EXPECT_NE(describe(*outcome.stop, Language::English).find(c.says), std::string::npos)
        << describe(*outcome.stop, Language::English);
    EXPECT_EQ(fields[Field::TxtEI], c.size);
    EXPECT_EQ(fields[Field::txtH], c.stack);
    EXPECT_EQ(fields[Field::chkCore], c.tick);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, BadGivenCore,
    testing::Values(
        BadCore{"NotATick", "yes", "66", "32", StopReason::NotATick, Field::chkCore, "0 or 1"},
        BadCore{"SizeWithoutStacks", "1", "54", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "not one of 28"},
        BadCore{"SizeNotANumber", "1", "EI66", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "\"EI66\""},
        BadCore{"StackZero", "1", "66", "0", StopReason::StackNotPositive, Field::txtH, "positive"},
        BadCore{"StackNegative", "1", "66", "-5", StopReason::StackNotPositive, Field::txtH,
                "positive"},
        BadCore{"StackEmpty", "1", "66", "", StopReason::StackNotPositive, Field::txtH, "positive"},
        // 3 x the 22 mm tongue is 66 mm: 66 itself is taken, 66.1 is not.
        BadCore{"StackAboveThreeTongues", "1", "66", "66.1", StopReason::StackTooHigh, Field::txtH,
                "(66 mm)"}),
    [](const testing::TestParamInfo<BadCore>& row) { return std::string(row.param.name); });

TEST(GivenCore, StackOfThreeTonguesIsTaken) {
    RecordingFields fields(kGiven66x32);
    fields.set({{Field::txtH, "66"}});
    EXPECT_TRUE(fields.calculate().completed());
}

TEST(GivenCore, ClearKeepsTheCoreItIsGiven) {
    RecordingFields given(kGiven66x32);
    ASSERT_TRUE(given.calculate().completed());
    clearFields(given);
    EXPECT_EQ(given[Field::TxtEI], "66");
    EXPECT_EQ(given[Field::txtH], "32.0");
    EXPECT_EQ(given[Field::txtW1], "0");
    RecordingFields selected({{Field::cboU2, "12"}, {Field::cboI2, "3"}});
    ASSERT_TRUE(selected.calculate().completed());
    clearFields(selected);
    EXPECT_EQ(selected[Field::TxtEI], "0");
}

TEST(TableStacks, EverySizeAGivenCoreMayHaveHasStacksInRisingOrder) {
    for (double EI : kGivenCoreSizes) {
        const TableStacks stacks = tableStacks(EI);
        const auto heights = stacks.heights();
        ASSERT_FALSE(heights.empty()) << EI;
        EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end())) << EI;
        EXPECT_EQ(std::adjacent_find(heights.begin(), heights.end()), heights.end()) << EI;
    }
    // The question row's cores count: EI-48 x 30.5 is in no other row.
    const TableStacks stacks48 = tableStacks(48);
    const auto heights48 = stacks48.heights();
    EXPECT_NE(std::find(heights48.begin(), heights48.end(), 30.5), heights48.end());
    EXPECT_TRUE(tableStacks(54).heights().empty());
    EXPECT_EQ(tableStacks(133.2).heights().size(), 7U);
}

} // namespace
} // namespace eidesign
