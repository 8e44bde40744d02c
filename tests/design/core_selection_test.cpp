#include "design/core_selection.h"
#include "tables/selection_tables.h"
#include "tests/recording_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace eidesign {
namespace {

RecordingFields answering(std::optional<std::string> answer) {
    RecordingFields fields;
    if (answer)
        fields.answers.push_back(*answer);
    return fields;
}

struct SelectionCase {
    const char* name;
    double E5;
    double P2;
    double EI;
    double H;
    double Pmax;
    std::optional<double> Bshown;

    // Named in test listings by its row name rather than its bytes.
    friend void PrintTo(const SelectionCase& row, std::ostream* out) { *out << row.name; }
};

class SelectCoreTest : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectCoreTest, ChoosesRowAlongTheChain) {
    const SelectionCase& c = GetParam();
    RecordingFields fields;
    const auto result = selectCore(c.E5, c.P2, fields);
    ASSERT_TRUE(result.hasValue());
    const CoreChoice& choice = *result;
    EXPECT_EQ(choice.EI, c.EI);
    EXPECT_EQ(choice.H, c.H);
    EXPECT_EQ(choice.Pmax, c.Pmax);
    EXPECT_EQ(choice.Bshown, c.Bshown);
    EXPECT_TRUE(fields.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SelectCoreTest,
    testing::Values(SelectionCase{"BoundTakesTheRow", 15, 0.7, 28, 11.5, 0.7, {}},
                    SelectionCase{"StartupDesign", 15, 0.9, 35, 11.5, 1.15, {}},
                    SelectionCase{"RatedAboveBound", 15, 1.25, 35, 13.5, 1.9, {}},
                    SelectionCase{"HairAboveBoundTakesNextRow", 15, 7 * 0.1, 35, 11.5, 1.15, {}},
                    SelectionCase{"ThirtyPercentLastRow", 30, 15, 41, 26.5, 19, {}},
                    SelectionCase{"ThirtyPercentAtLastBound", 30, 19, 41, 26.5, 19, {}},
                    SelectionCase{"ThirtyFallsTwoTables", 30, 19.5, 48, 23.5, 20, {}},
                    SelectionCase{"TwentyFiveFallsToFifteen", 25, 30, 48, 40, 30.5, {}},
                    SelectionCase{"FifteenFallsToTenWithoutQuestion", 15, 40, 66, 32, 48, {}},
                    SelectionCase{"TwentyAtTwelveWatts", 20, 12, 41, 24.5, 13.2, {}},
                    SelectionCase{"BetweenClassesTakesTheLooser", 12, 0.9, 35, 11.5, 1.15, {}},
                    SelectionCase{"ZeroPowerTakesFirstRow", 15, 0, 28, 11.5, 0.7, {}},
                    SelectionCase{"NegativeRegulationIsTenPercent", -5, 0.29, 28, 11.5, 0.29, {}},
                    SelectionCase{"ShownFluxDensity", 10, 60, 76.2, 24, 60, 1.55},
                    SelectionCase{"LastRow", 10, 500, 133.2, 85, 500, 1.15}),
    [](const testing::TestParamInfo<SelectionCase>& row) { return std::string(row.param.name); });

TEST(SelectCore, WritesSizeAndHeightInOrder) {
    // The row's own flux density is kept as a working value, not shown.
    RecordingFields fields;
    const auto choice = selectCore(10, 60, fields);
    EXPECT_EQ(fields.writes, (std::vector<Field>{Field::TxtEI, Field::txtH}));
    EXPECT_EQ(fields.text(Field::TxtEI), "76.2");
    EXPECT_EQ(fields.text(Field::txtH), "24");
    ASSERT_TRUE(choice.hasValue());
    EXPECT_EQ(choice->Bshown, 1.55);

    RecordingFields plain;
    (void)selectCore(15, 0.9, plain);
    EXPECT_EQ(plain.writes, (std::vector<Field>{Field::TxtEI, Field::txtH}));
}

struct QuestionCase {
    const char* name;
    double E5;
    std::optional<std::string> answer;
    double EI;
    double H;

    // Named in test listings by its row name rather than its bytes.
    friend void PrintTo(const QuestionCase& row, std::ostream* out) { *out << row.name; }
};

class QuestionTest : public testing::TestWithParam<QuestionCase> {};

TEST_P(QuestionTest, AnswerPicksTheCore) {
    const QuestionCase& c = GetParam();
    RecordingFields fields = answering(c.answer);
    const auto result = selectCore(c.E5, 12, fields);
    ASSERT_EQ(fields.asked, std::vector<std::string>{std::string(kCoreQuestion)});
    ASSERT_TRUE(result.hasValue());
    const CoreChoice& choice = *result;
    EXPECT_EQ(choice.EI, c.EI);
    EXPECT_EQ(choice.H, c.H);
    EXPECT_EQ(choice.Pmax, 13);
    EXPECT_EQ(choice.Bshown, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, QuestionTest,
    testing::Values(QuestionCase{"FortyEight", 10, "48", 48, 30.5},
                    QuestionCase{"FortyEightWithBlanks", 10, " 48.0 ", 48, 30.5},
                    QuestionCase{"FiftySeven", 10, "57", 57, 19},
                    QuestionCase{"AnyOtherNumber", 10, "50", 57, 19},
                    QuestionCase{"AboveThirtyPercentAsksToo", 35, "48", 48, 30.5}),
    [](const testing::TestParamInfo<QuestionCase>& row) { return std::string(row.param.name); });

TEST(SelectCore, UnusableAnswerStopsWithoutWriting) {
    RecordingFields letters = answering("abc");
    const auto notNumber = selectCore(10, 12, letters);
    ASSERT_TRUE(!notNumber.hasValue());
    EXPECT_EQ(notNumber.error().reason, StopReason::AnswerNotANumber);
    EXPECT_EQ(notNumber.error().text, "abc");
    EXPECT_TRUE(letters.writes.empty());

    RecordingFields cancelled = answering(std::nullopt);
    const auto none = selectCore(10, 12, cancelled);
    ASSERT_TRUE(!none.hasValue());
    EXPECT_EQ(none.error().reason, StopReason::QuestionUnanswered);
    EXPECT_TRUE(cancelled.writes.empty());
}

TEST(SelectCore, AboveFiveHundredWattsStopsAndKeepsTheApplication) {
    RecordingFields fields;
    const auto result = selectCore(15, 500.5, fields);
    ASSERT_TRUE(!result.hasValue());
    EXPECT_EQ(result.error().reason, StopReason::PowerAbove500);
    EXPECT_EQ(result.error().value, 500.5);
    EXPECT_TRUE(fields.writes.empty());
    EXPECT_FALSE(fields.ended);
    EXPECT_EQ(describe(result.error(), Language::English),
              "The output power of 500.5 W is above the 500 W that this design basis covers; no "
              "core can be chosen.");
}

TEST(SelectionTables, BoundsRiseStrictly) {
    for (RegulationClass c :
         {RegulationClass::Percent10, RegulationClass::Percent15, RegulationClass::Percent20,
          RegulationClass::Percent25, RegulationClass::Percent30}) {
        const auto rows = selectionTable(c);
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].bound, rows[i].bound) << static_cast<int>(c) << " row " << i;
    }
}

// The lookup bisects; it must land where a scan from the top of each table
// along the chain lands, at every bound, a hair either side of it, and for
// powers that compare with nothing (NaN).
TEST(SelectionTables, LookupLandsWhereAScanFromTheTopLands) {
    auto scan = [](double E5, double P2) -> std::optional<SelectionMatch> {
        for (std::optional<RegulationClass> c = regulationClassFor(E5); c; c = continuationOf(*c)) {
            const auto rows = selectionTable(*c);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (P2 <= rows[i].bound)
                    return SelectionMatch{*c, static_cast<int>(i) + 1, &rows[i]};
            }
        }
        return std::nullopt;
    };
    std::vector<double> powers = {-1,
                                  0,
                                  1e9,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    for (double E5 : {10.0, 15.0, 20.0, 25.0, 30.0}) {
        for (const SelectionRow& row : selectionTable(regulationClassFor(E5))) {
            powers.push_back(row.bound);
            powers.push_back(std::nextafter(row.bound, 0.0));
            powers.push_back(std::nextafter(row.bound, 1e9));
        }
    }
    for (double E5 : {10.0, 15.0, 20.0, 25.0, 30.0}) {
        for (double P2 : powers) {
            const std::optional<SelectionMatch> expected = scan(E5, P2);
            const std::optional<SelectionMatch> found = findSelectionRow(E5, P2);
            ASSERT_EQ(found.has_value(), expected.has_value()) << "E5 " << E5 << " P2 " << P2;
            if (expected) {
                EXPECT_EQ(found->table, expected->table) << "E5 " << E5 << " P2 " << P2;
                EXPECT_EQ(found->rowNumber, expected->rowNumber) << "E5 " << E5 << " P2 " << P2;
                EXPECT_EQ(found->row, expected->row) << "E5 " << E5 << " P2 " << P2;
            }
        }
    }
}

} // namespace
} // namespace eidesign
