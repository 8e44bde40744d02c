// What a Calculate carries over from an earlier one: a value a run wrote into
// an input field counts as carried over when a later run takes it as given
// although a design input has changed since the run that worked it out.

#include "checks/verdict.h"
#include "fields/form_fields.h"
#include "report/design_report.h"
#include "session/carried_over.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace eidesign {
namespace {

using Edits = std::vector<std::pair<Field, std::string>>;

std::vector<Field> fieldsOf(const Calculation& calculation) {
    std::vector<Field> fields;
    for (const CarriedValue& value : calculation.carriedOver)
        fields.push_back(value.field);
    return fields;
}

// 24 V 5 A at 10 %, calculated once: the design every case starts from.
class CarriedOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit({{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}});
        const Calculation first = carried.calculate(fields);
        ASSERT_TRUE(first.completed());
        ASSERT_TRUE(first.carriedOver.empty());
    }
    void edit(const Edits& edits) {
        for (const auto& [field, text] : edits)
            fields.setText(field, text);
    }

    InMemoryFields fields;
    CarriedOver carried;
};

const std::vector<Field> kFirstDesignsWires{Field::txtW1, Field::txtd10, Field::txtd20,
                                            Field::txtNaa};

struct EditCase {
    const char* name;
    Edits edits;
    std::vector<Field> carriedOver;
};

class CarriedOverAfterEdit : public CarriedOverTest,
                             public ::testing::WithParamInterface<EditCase> {};

TEST_P(CarriedOverAfterEdit, NamesWhatTheSecondRunTookOver) {
    edit(GetParam().edits);
    const Calculation second = carried.calculate(fields);
    ASSERT_TRUE(second.completed());
    EXPECT_EQ(fieldsOf(second), GetParam().carriedOver);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CarriedOverAfterEdit,
    ::testing::Values(
        EditCase{"NothingChanged", {}, {}},
        EditCase{"SameNumberOtherText", {{Field::cboU2, "24.0"}}, {}},
        // The example of a user who changed the loads: S2 is new and gets a wire of its own.
        EditCase{"LoadsChanged",
                 {{Field::cboU2, "30"}, {Field::cboU3, "12"}, {Field::cboI3, "2"}},
                 kFirstDesignsWires},
        EditCase{"SupplyChanged", {{Field::cboU1, "230"}}, kFirstDesignsWires},
        EditCase{"LargestWireChanged", {{Field::txtd00, "1"}}, kFirstDesignsWires},
        // A value the user typed is the user's own, and "0" is worked out afresh.
        EditCase{"TypedTurnsAndZeroWire",
                 {{Field::cboE5, "15"}, {Field::txtW1, "700"}, {Field::txtd20, "0"}},
                 {Field::txtd10}},
        // The wires were sized for the run's turns: new turns make them another design's.
        EditCase{"TypedTurnsOnly",
                 {{Field::txtW1, "600"}},
                 {Field::txtd10, Field::txtd20, Field::txtNaa}},
        // So is a core given after the run, even the one it selected.
        EditCase{"CoreGiven", {{Field::chkCore, "1"}}, kFirstDesignsWires},
        // A size typed into the box of a selected core is not read, and changes nothing.
        EditCase{"SizeTypedWithoutGivenCore", {{Field::TxtEI, "96"}}, {}},
        // Nor are a core's dimensions.
        EditCase{"DimensionsTypedWithoutGivenCore", {{Field::coreWindowW, "12"}}, {}}),
    [](const ::testing::TestParamInfo<EditCase>& row) { return std::string(row.param.name); });

// The turns and wires of a core given by its dimensions were worked out on that core: a
// window typed wider after the run makes them another design's, as another size does.
TEST(CarriedOver, DimensionsOfAGivenCoreCarryTheWiresOver) {
    InMemoryFields fields;
    for (const auto& [field, text] : Edits{{Field::cboU2, "12"},
                                           {Field::cboI2, "2"},
                                           {Field::chkCore, "1"},
                                           {Field::coreTongue, "20"},
                                           {Field::coreWindowW, "10"},
                                           {Field::coreWindowH, "30"},
                                           {Field::txtH, "30"}})
        fields.setText(field, text);
    CarriedOver carried;
    ASSERT_TRUE(carried.calculate(fields).completed());
    EXPECT_TRUE(carried.calculate(fields).carriedOver.empty());
    fields.setText(Field::coreWindowW, "12");
    const Calculation wider = carried.calculate(fields);
    ASSERT_TRUE(wider.completed());
    EXPECT_EQ(fieldsOf(wider), kFirstDesignsWires);
}

TEST_F(CarriedOverTest, StaysCarriedUntilClear) {
    EXPECT_TRUE(carried.holdsRunValue(Field::txtW1, fields));
    edit({{Field::cboU2, "30"}});
    ASSERT_EQ(fieldsOf(carried.calculate(fields)), kFirstDesignsWires);
    // Written back as read, the values still belong to the first design.
    const Calculation third = carried.calculate(fields);
    EXPECT_EQ(fieldsOf(third), kFirstDesignsWires);
    EXPECT_EQ(third.carriedOver.front().text, "668");

    carried.clear(fields);
    EXPECT_FALSE(carried.holdsRunValue(Field::txtNaa, fields));
    const Calculation fresh = carried.calculate(fields);
    EXPECT_TRUE(fresh.carriedOver.empty());
    EXPECT_NE(fields.text(Field::txtW1), "668");
    EXPECT_TRUE(carried.holdsRunValue(Field::txtW1, fields));
}

TEST_F(CarriedOverTest, AnEditedValueIsTheUsersOwn) {
    fields.setText(Field::txtd10, "0.5");
    EXPECT_FALSE(carried.holdsRunValue(Field::txtd10, fields));
    EXPECT_TRUE(carried.holdsRunValue(Field::txtd20, fields));
    // txtNpp is written but never read: nothing of it is carried.
    EXPECT_FALSE(carried.holdsRunValue(Field::txtNpp, fields));
    edit({{Field::cboU2, "30"}});
    EXPECT_EQ(fieldsOf(carried.calculate(fields)),
              (std::vector<Field>{Field::txtW1, Field::txtd20, Field::txtNaa}));
    EXPECT_FALSE(carried.holdsRunValue(Field::txtd10, fields));
}

TEST_F(CarriedOverTest, VerdictAndReportNameTheValuesAndClear) {
    edit({{Field::cboU2, "30"}, {Field::cboU3, "12"}, {Field::cboI3, "2"}});
    DesignReport report;
    report.entered = readFieldTexts(fields);
    const Calculation second = carried.calculate(fields);
    report.shown = readFieldTexts(fields);
    report.values = second.outcome.values;
    report.assessment = second.assessment;
    report.carriedOver = second.carriedOver;

    EXPECT_EQ(carriedOverLine(second.carriedOver, Language::English),
              "kept W1, d1, d2: Clear redoes");
    EXPECT_EQ(carriedOverLine(second.carriedOver, Language::Chinese),
              "沿用旧值 W1、d1、d2：按清零重算");
    const std::string details = carriedOverDetails(second.carriedOver, Language::English);
    for (const char* part : {"P1 turns 668", "P1 wire 0.48 mm", "S1 wire 1.4 mm", "S1 strands 1",
                             "Clear, then Calculate, recalculates them"})
        EXPECT_NE(details.find(part), std::string::npos) << part << " in " << details;
    const std::string html = designReportHtml(report, Language::English);
    EXPECT_NE(html.find(details), std::string::npos);
    EXPECT_NE(designReportHtml(report, Language::Chinese).find("P1 匝数 668"), std::string::npos);
}

} // namespace
} // namespace eidesign
