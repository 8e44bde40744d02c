#include "design/calculation.h"
#include "design/core_selection.h"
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
        BadCore{"SizeBelowEighteen", "1", "17.9", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "from 18 to 180"},
        BadCore{"SizeAbove180", "1", "181", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "from 18 to 180"},
        BadCore{"SizeNegative", "1", "-66", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "\"-66\""},
        BadCore{"SizeNotANumber", "1", "EI66", "20", StopReason::NotAGivenCoreSize, Field::TxtEI,
                "\"EI66\""},
        BadCore{"StackZero", "1", "66", "0", StopReason::StackNotPositive, Field::txtH, "positive"},
        BadCore{"StackNegative", "1", "66", "-5", StopReason::StackNotPositive, Field::txtH,
                "positive"},
        BadCore{"StackEmpty", "1", "66", "", StopReason::StackNotPositive, Field::txtH, "positive"},
        // 3 x the 22 mm tongue is 66 mm: 66 itself is taken, 66.1 is not.
        BadCore{"StackAboveThreeTongues", "1", "66", "66.1", StopReason::StackTooHigh, Field::txtH,
                "(66 mm)"},
        // A quarter of the 22 mm tongue is 5.5 mm; a stack of 1e-300 mm once designed to a
        // 300-digit flux density and 0 kg.
        BadCore{"StackBelowAQuarterTongue", "1", "66", "5.4", StopReason::StackTooLow, Field::txtH,
                "(5.5 mm)"},
        BadCore{"StackVanishing", "1", "66", "1e-300", StopReason::StackTooLow, Field::txtH,
                "quarter of the tongue"},
        // A size off the tables has its limits from its own tongue: EI-102's is 34 mm.
        BadCore{"DerivedStackAboveThreeTongues", "1", "102", "102.5", StopReason::StackTooHigh,
                Field::txtH, "(102 mm)"},
        BadCore{"DerivedStackTooLow", "1", "102", "8", StopReason::StackTooLow, Field::txtH,
                "(8.5 mm)"}),
    [](const testing::TestParamInfo<BadCore>& row) { return std::string(row.param.name); });

// A core by its dimensions: each out-of-range dimension stops at its own field with its
// range, before anything is written.
struct BadDimensions {
    const char* name;
    Texts dimensions;
    StopReason reason;
    Field field;
    const char* says;

    friend void PrintTo(const BadDimensions& row, std::ostream* out) { *out << row.name; }
};

class BadCoreDimensions : public testing::TestWithParam<BadDimensions> {};

Texts fullSet(const char* a, const char* w, const char* h, const char* stack) {
    return {{Field::coreTongue, a},
            {Field::coreWindowW, w},
            {Field::coreWindowH, h},
            {Field::txtH, stack}};
}

TEST_P(BadCoreDimensions, StopsAtTheDimensionWithItsRange) {
    const BadDimensions& c = GetParam();
    Texts texts{{Field::chkCore, "1"}, {Field::cboU2, "12"}, {Field::cboI2, "1"}};
    texts.insert(texts.end(), c.dimensions.begin(), c.dimensions.end());
    RecordingFields fields(texts);
    const FieldTexts before = readFieldTexts(fields);
    const RunOutcome outcome = fields.calculate();
    ASSERT_FALSE(outcome.completed());
    EXPECT_EQ(outcome.stop->reason, c.reason);
    EXPECT_EQ(outcome.stop->field, c.field);
    EXPECT_NE(describe(*outcome.stop, Language::English).find(c.says), std::string::npos)
        << describe(*outcome.stop, Language::English);
    for (Field field :
         {Field::TxtEI, Field::txtH, Field::txtG11, Field::coreTongue, Field::coreWindowW,
          Field::coreWindowH, Field::coreWidth, Field::coreHeight})
        EXPECT_EQ(fields[field], before[indexOf(field)]) << controlName(field);
}

Texts with(Texts texts, Field field, const char* text) {
    texts.push_back({field, text});
    return texts;
}

INSTANTIATE_TEST_SUITE_P(
    Stops, BadCoreDimensions,
    testing::Values(
        BadDimensions{"TongueBelowSix", fullSet("5.9", "3", "9", "5"),
                      StopReason::CoreDimensionOutOfRange, Field::coreTongue, "6 to 60 mm"},
        BadDimensions{"TongueAboveSixty", fullSet("61", "30", "90", "60"),
                      StopReason::CoreDimensionOutOfRange, Field::coreTongue, "6 to 60 mm"},
        BadDimensions{"TongueNotANumber", fullSet("20mm", "10", "30", "30"),
                      StopReason::CoreDimensionOutOfRange, Field::coreTongue, "\"20mm\""},
        BadDimensions{"WindowNarrowerThanAFifthTongue", fullSet("20", "3.9", "30", "30"),
                      StopReason::CoreDimensionOutOfRange, Field::coreWindowW, "4 to 40 mm"},
        BadDimensions{"WindowWiderThanTwoTongues", fullSet("20", "40.1", "30", "30"),
                      StopReason::CoreDimensionOutOfRange, Field::coreWindowW, "4 to 40 mm"},
        BadDimensions{"WindowLowerThanHalfATongue", fullSet("20", "10", "9.9", "30"),
                      StopReason::CoreDimensionOutOfRange, Field::coreWindowH, "10 to 100 mm"},
        BadDimensions{"WindowHigherThanFiveTongues", fullSet("20", "10", "-30", "30"),
                      StopReason::CoreDimensionOutOfRange, Field::coreWindowH, "10 to 100 mm"},
        // Tongue and windows take 40 mm of the width: outer limbs of 5 to 20 mm make 50 to 80.
        BadDimensions{"OuterLimbsTooThin",
                      with(fullSet("20", "10", "30", "30"), Field::coreWidth, "49"),
                      StopReason::CoreDimensionOutOfRange, Field::coreWidth, "5 to 20 mm"},
        BadDimensions{"YokeTooDeep", with(fullSet("20", "10", "30", "30"), Field::coreHeight, "71"),
                      StopReason::CoreDimensionOutOfRange, Field::coreHeight, "5 to 20 mm"},
        // An 8 mm tongue's bobbin walls take 1.64 mm of the width and 4.86 mm of the height.
        BadDimensions{"NoDepthForTheBobbin", fullSet("8", "1.6", "12", "8"),
                      StopReason::NoRoomForBobbin, Field::coreWindowW, "1.64 mm"},
        BadDimensions{"NoTraverseForTheBobbin", fullSet("8", "4", "4", "8"),
                      StopReason::NoRoomForBobbin, Field::coreWindowH, "4.86 mm"},
        BadDimensions{"StackBelowAQuarterTongue", fullSet("20", "10", "30", "4.9"),
                      StopReason::StackTooLow, Field::txtH, "(5 mm)"},
        BadDimensions{"StackAboveThreeTongues", fullSet("20", "10", "30", "60.1"),
                      StopReason::StackTooHigh, Field::txtH, "(60 mm)"}),
    [](const testing::TestParamInfo<BadDimensions>& row) { return std::string(row.param.name); });

// Any EI size designs: 54 and 60 on the tables' own rows, 102 derived, and a full set of
// scrapless dimensions exactly as its size number; each off the selection sizes takes the
// nearest one's flux density and says so.
TEST(GivenCore, AnySizeDesignsOnItsRowsOrItsDerivation) {
    const auto run = [](const Texts& core) {
        Texts texts{{Field::chkCore, "1"}, {Field::cboU2, "24"}, {Field::cboI2, "2"}};
        texts.insert(texts.end(), core.begin(), core.end());
        RecordingFields fields(texts);
        RunOutcome outcome = fields.calculate();
        EXPECT_TRUE(outcome.completed())
            << (outcome.stop ? describe(*outcome.stop, Language::English) : "");
        return std::pair{outcome.values, readFieldTexts(fields)};
    };
    const auto [v60, f60] = run({{Field::TxtEI, "60"}, {Field::txtH, "30"}});
    EXPECT_FALSE(v60.coreDerived);
    EXPECT_EQ(v60.core.traverse, 11.7);
    EXPECT_EQ(v60.constantsFrom, 57);
    EXPECT_EQ(v60.B, 1.55);
    EXPECT_NE(givenCoreNote(v60, Language::English).find("core tables' own"), std::string::npos);

    const auto [v102, f102] = run({{Field::TxtEI, "102"}, {Field::txtH, "40"}});
    EXPECT_TRUE(v102.coreDerived);
    EXPECT_EQ(v102.core.tongue, 34);
    EXPECT_EQ(v102.constantsFrom, 105);
    EXPECT_EQ(v102.B, 1.2);
    EXPECT_NE(givenCoreNote(v102, Language::English).find("EI-105 (1.20 T)"), std::string::npos);

    const auto [full, ff] = run(fullSet("34", "17", "51", "40"));
    EXPECT_TRUE(full.coreFullSet);
    EXPECT_EQ(ff[indexOf(Field::TxtEI)], "102");
    for (Field field : {Field::txtG11, Field::TextN1, Field::txtd10, Field::txtd20, Field::TextK1,
                        Field::TextK2, Field::txtU21})
        EXPECT_EQ(ff[indexOf(field)], f102[indexOf(field)]) << controlName(field);

    // A table size keeps its record as it was: no note.
    const auto [v66, f66] = run({{Field::TxtEI, "66"}, {Field::txtH, "32"}});
    EXPECT_FALSE(v66.constantsFrom);
    EXPECT_TRUE(givenCoreNote(v66, Language::English).empty());
}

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
