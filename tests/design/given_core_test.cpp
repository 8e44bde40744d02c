#include "design/calculation.h"
#include "tables/selection_tables.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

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
