// The verdict box that the window and the web page both show after a
// Calculate: its line, and the tone that colours it. Values carried over from
// a design with other inputs take the line and make the tone at least amber,
// but never hide a check that fails.

#include "checks/verdict_box.h"
#include "fields/form_fields.h"
#include "session/carried_over.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace eidesign {
namespace {

using Edits = std::vector<std::pair<Field, std::string>>;

struct VerdictCase {
    const char* name;
    Edits first;
    Edits second; ///< edits before a second Calculate; none for a single run
    std::string line;
    CheckResult tone;

    friend void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.name; }
};

class VerdictBoxTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictBoxTest, LineAndTone) {
    const VerdictCase& c = GetParam();
    InMemoryFields fields;
    CarriedOver carried;
    for (const auto& [field, text] : c.first)
        fields.setText(field, text);
    Calculation calculation = carried.calculate(fields);
    if (!c.second.empty()) {
        for (const auto& [field, text] : c.second)
            fields.setText(field, text);
        calculation = carried.calculate(fields);
    }
    const VerdictBox box =
        verdictBox(calculation.assessment, calculation.carriedOver, Language::English);
    EXPECT_EQ(box.line, c.line);
    EXPECT_EQ(box.tone, c.tone);
    // The tooltip gives every check, after the carried values when there are any.
    if (calculation.assessment)
        EXPECT_NE(box.details.find("K1"), std::string::npos) << box.details;
    else
        EXPECT_EQ(box.details, "");
}

INSTANTIATE_TEST_SUITE_P(
    Runs, VerdictBoxTest,
    testing::Values(
        VerdictCase{"PassingDesign",
                    {{Field::cboU2, "100"}, {Field::cboI2, "2"}},
                    {},
                    "passes every check",
                    CheckResult::Pass},
        VerdictCase{"FailingCheck",
                    {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}},
                    {},
                    "secondary does not fit, K2 1.04",
                    CheckResult::Fail},
        VerdictCase{"CarriedOverWithoutAFailIsAmber",
                    {{Field::cboU2, "100"}, {Field::cboI2, "2"}},
                    {{Field::cboI2, "1.9"}},
                    "kept W1, d1, d2: Clear redoes",
                    CheckResult::Tight},
        VerdictCase{"CarriedOverKeepsAFailRed",
                    {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}},
                    {{Field::cboU2, "30"}, {Field::cboU3, "12"}, {Field::cboI3, "2"}},
                    "kept W1, d1, d2: Clear redoes",
                    CheckResult::Fail},
        VerdictCase{
            "StoppedRunLeavesTheBoxEmpty", {{Field::cboU2, "abc"}}, {}, "", CheckResult::Pass}),
    [](const testing::TestParamInfo<VerdictCase>& row) { return std::string(row.param.name); });

TEST(CheckedField, EachCheckShowsOnItsFigure) {
    EXPECT_EQ(checkedField(CheckKind::PrimaryFill), Field::TextK1);
    EXPECT_EQ(checkedField(CheckKind::SecondaryFill), Field::TextK2);
    EXPECT_EQ(checkedField(CheckKind::FluxDensity), Field::txtB);
    EXPECT_EQ(checkedField(CheckKind::Regulation), Field::txtU21);
    // A DC voltage has no box of its own: its row's tooltip and the verdict show it.
    EXPECT_EQ(checkedField(CheckKind::DcVoltage), std::nullopt);
}

} // namespace
} // namespace eidesign
