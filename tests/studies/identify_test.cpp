// Identifying a transformer from its measurements: designs the program worked out itself
// are "measured" (their turns, their wires' resistances from their own lengths, their
// open-circuit volts and no-load figures from the estimates) and identified back; and the
// measurement file's errors, each naming its key.

#include "design/layer_build.h"
#include "estimates/estimates.h"
#include "studies/calculate.h"
#include "studies/identify.h"
#include "tables/standard_wire.h"
#include "text/number_text.h"
#include "wound/wound_copper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace eidesign {
namespace {

struct KnownDesign {
    const char* name;
    const char* primary;
    std::vector<std::pair<const char*, const char*>> secondaries; // volts, amps
    const char* core;      // "66x32" for a given core, "" for the one selected
    const char* frequency; // "50" or "60"
    const char* bobbin;    // "two" or "single"
};

// The row of a standard wire in the table, or -1.
int wireRow(double d) {
    for (std::size_t i = 0; i < StandardWireTable.size(); ++i) {
        if (StandardWireTable[i].size == d)
            return static_cast<int>(i);
    }
    return -1;
}

class IdentifyKnownDesign : public testing::TestWithParam<KnownDesign> {};

TEST_P(IdentifyKnownDesign, GivesBackItsTurnsAndWires) {
    const KnownDesign& c = GetParam();
    InMemoryFields fields;
    fields.setText(Field::cboU1, c.primary);
    for (std::size_t s = 0; s < c.secondaries.size(); ++s) {
        fields.setText(kVoltageFields[kFirstSecondary + s], c.secondaries[s].first);
        fields.setText(kCurrentFields[kFirstSecondary + s], c.secondaries[s].second);
    }
    if (*c.core != 0) {
        const std::string core = c.core;
        fields.setText(Field::chkCore, "1");
        fields.setText(Field::TxtEI, core.substr(0, core.find('x')));
        fields.setText(Field::txtH, core.substr(core.find('x') + 1));
    }
    fields.setText(Field::mainsHz, c.frequency);
    fields.setText(Field::cboBobbin, c.bobbin);
    fields.setAskHandler([](std::string_view) { return std::string("48"); });
    const Calculation known = calculate(fields);
    ASSERT_TRUE(known.completed()) << describe(*known.outcome.stop, Language::English);
    ASSERT_TRUE(known.estimates && *known.estimates);
    const DesignValues& values = known.outcome.values;
    const Estimates& e = **known.estimates;

    // What a person would read on it: the program's own figures, unrounded.
    Measurements m;
    m.supply = values.U1;
    m.coreSize = fields.text(Field::TxtEI);
    m.coreStack = fields.text(Field::txtH);
    m.frequency = c.frequency;
    const double voltsPerTurn = e.Unoload[kFirstSecondary] / woundTurns(values, kFirstSecondary);
    m.testTurns = 10;
    m.testVolts = 10 * voltsPerTurn;
    m.windings.push_back({"P1", values.U1, woundResistance(values, kPrimary)});
    for (std::size_t s = 0; s < c.secondaries.size(); ++s) {
        const int k = kFirstSecondary + static_cast<int>(s);
        m.windings.push_back({"S" + std::to_string(s + 1), e.Unoload[static_cast<std::size_t>(k)],
                              woundResistance(values, k)});
    }
    m.noLoad.push_back({values.U1, e.I0, e.noLoadLoss});
    ASSERT_TRUE(checkMeasurements(m));

    const Expected<Identification, IdentifyFailure> found = identifyTransformer(m);
    ASSERT_TRUE(found) << describe(found.error().stop, Language::English);
    const Identification& id = *found;
    ASSERT_EQ(id.windings.size(), c.secondaries.size() + 1);
    for (const IdentifiedWinding& w : id.windings) {
        const WindingValues& v = values.windings[static_cast<std::size_t>(w.row)];
        SCOPED_TRACE(w.name);
        EXPECT_LE(std::fabs(w.turns - woundTurns(values, w.row)), 1);
        EXPECT_EQ(w.strands, v.n > 0 ? v.n : 1);
        EXPECT_LE(std::abs(wireRow(w.diameter) - wireRow(v.d)), 1)
            << w.diameter << " mm for " << v.d << " mm";
    }
    // The design it opens holds those turns and wires, and B is the known one's.
    EXPECT_TRUE(id.turnsHeld);
    EXPECT_EQ(id.design[indexOf(Field::txtW1)], formatNumber(id.windings[0].turns));
    EXPECT_EQ(id.design[indexOf(Field::chkCore)], "1");
    EXPECT_NEAR(id.B, *values.Bact, 0.01);
    ASSERT_EQ(id.mains.size(), 2U);
    EXPECT_EQ(id.mains[0].volts, 230);
    EXPECT_EQ(id.mains[1].volts, 240);
    ASSERT_TRUE(id.capacity);
}

INSTANTIATE_TEST_SUITE_P(
    Identify, IdentifyKnownDesign,
    testing::Values(KnownDesign{"given_66", "230", {{"16", "2"}}, "66x32", "50", "two"},
                    KnownDesign{"selected_220", "220", {{"12", "1"}}, "", "50", "two"},
                    KnownDesign{
                        "two_secondaries", "230", {{"24", "1.5"}, {"12", "0.5"}}, "", "50", "two"},
                    KnownDesign{"sixty_hertz", "120", {{"9", "3"}}, "", "60", "two"},
                    KnownDesign{"three_single_bobbin",
                                "240",
                                {{"6.3", "3"}, {"15", "0.2"}, {"30", "0.1"}},
                                "",
                                "50",
                                "single"},
                    KnownDesign{"large_76", "230", {{"35", "4"}}, "", "50", "two"},
                    // Past 2.12 mm a wire is wound as strands: two of 2 mm here.
                    KnownDesign{"stranded", "230", {{"6", "20"}}, "", "50", "two"}),
    [](const testing::TestParamInfo<KnownDesign>& param) { return std::string(param.param.name); });

// A part wound for 220 V that idles near saturation there is not safe on 240 V: the
// verdict follows B at +10 % of each mains against 1.75 T.
TEST(Identify, JudgesTheMainsByTheFluxAtTheirTop) {
    const Expected<Measurements, MeasurementProblem> m = readMeasurements(
        R"({"supply": 230, "core": {"size": "66x32"}, "testWinding": {"turns": 10, "volts": 2.33},
            "windings": [{"name": "P1", "openCircuitVolts": 230, "resistance": 28.1},
                         {"name": "S1", "openCircuitVolts": 16.1, "resistance": 0.41}],
            "noLoad": [{"volts": 230, "amps": 0.052, "watts": 4.1}]})");
    ASSERT_TRUE(m) << describe(m.error(), Language::English);
    const Expected<Identification, IdentifyFailure> id = identifyTransformer(*m);
    ASSERT_TRUE(id);
    EXPECT_NEAR(id->turnsPerVolt, 10 / 2.33, 1e-12);
    // 4.2918 turns per volt on 229.5 V (the supply less 0.052 A's drop in 28.1 ohm).
    EXPECT_EQ(id->windings[0].turns, 985);
    EXPECT_EQ(id->windings[1].turns, 69);
    ASSERT_EQ(id->mains.size(), 2U);
    const MainsVerdict& on230 = id->mains[0];
    const MainsVerdict& on240 = id->mains[1];
    EXPECT_TRUE(on230.safe);
    EXPECT_LE(on230.Bhigh, kFluxDensityAtHighSupplyLimit);
    EXPECT_FALSE(on240.safe);
    EXPECT_TRUE(on240.fluxHigh);
    EXPECT_NEAR(on240.Bhigh / on230.Bhigh, 240.0 / 230.0, 1e-3);
    ASSERT_EQ(id->noLoad.size(), 1U);
    EXPECT_TRUE(id->noLoad[0].watts);
}

struct BadFile {
    const char* name;
    const char* json;
    MeasurementProblem::Kind kind;
    const char* key;
};

class MeasurementFile : public testing::TestWithParam<BadFile> {};

TEST_P(MeasurementFile, IsRefusedNamingTheKey) {
    const BadFile& c = GetParam();
    const Expected<Measurements, MeasurementProblem> read = readMeasurements(c.json);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, c.kind);
    EXPECT_EQ(read.error().key, c.key);
    const std::string sentence = describe(read.error(), Language::English);
    EXPECT_NE(sentence.find(c.key), std::string::npos) << sentence;
}

// The windings every case below shares, with one figure or key changed where it matters.
#define EIDESIGN_P1 R"({"name": "P1", "openCircuitVolts": 230, "resistance": 28.1})"
#define EIDESIGN_S1 R"({"name": "S1", "openCircuitVolts": 16.1, "resistance": 0.41})"
#define EIDESIGN_HEAD                                                                              \
    R"("supply": 230, "core": {"size": "66x32"}, "testWinding": {"turns": 10, "volts": 2.33})"

INSTANTIATE_TEST_SUITE_P(
    Identify, MeasurementFile,
    testing::Values(
        BadFile{"not_json", "{\"supply\": 230,", MeasurementProblem::Kind::NotJson, ""},
        BadFile{"no_object", "[1, 2]", MeasurementProblem::Kind::NotJson, ""},
        BadFile{"no_supply",
                R"({"core": {"size": "66x32"}, "testWinding": {"turns": 10, "volts": 2.33},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::Missing, "supply"},
        BadFile{"supply_text",
                R"({"supply": "230", "core": {"size": "66x32"},
                    "testWinding": {"turns": 10, "volts": 2.33},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::NotNumber, "supply"},
        BadFile{"zero_test_volts",
                R"({"supply": 230, "core": {"size": "66x32"},
                    "testWinding": {"turns": 10, "volts": 0},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::NotPositive, "testWinding.volts"},
        BadFile{"negative_resistance",
                "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1
                R"(, {"name": "S1", "openCircuitVolts": 16.1, "resistance": -0.41}]})",
                MeasurementProblem::Kind::NotPositive, "windings[1].resistance"},
        BadFile{"no_open_circuit",
                "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1
                R"(, {"name": "S1", "resistance": 0.41}]})",
                MeasurementProblem::Kind::Missing, "windings[1].openCircuitVolts"},
        BadFile{"primary_alone", "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1 "]}",
                MeasurementProblem::Kind::Count, "windings"},
        BadFile{"core_shape",
                R"({"supply": 230, "core": {"size": "66"},
                    "testWinding": {"turns": 10, "volts": 2.33},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::BadCore, "core.size"},
        BadFile{"misspelt_key",
                "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1
                R"(, {"name": "S1", "openCircuitVolts": 16.1, "resistence": 0.41}]})",
                MeasurementProblem::Kind::UnknownKey, "windings[1].resistence"},
        BadFile{"no_load_zero_watts",
                "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1
                R"(], "noLoad": [{"volts": 230, "watts": 0}]})",
                MeasurementProblem::Kind::NotPositive, "noLoad[0].watts"},
        BadFile{"frequency",
                "{" EIDESIGN_HEAD R"(, "frequency": 55, "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1
                "]}",
                MeasurementProblem::Kind::BadFrequency, "frequency"},
        // Misreadings that would take the design past anything wound: each by its key.
        BadFile{"supply_past_mains",
                R"({"supply": 1e308, "core": {"size": "66x32"},
                    "testWinding": {"turns": 10, "volts": 2.33},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::OutOfRange, "supply"},
        BadFile{"test_volts_of_nothing",
                R"({"supply": 230, "core": {"size": "66x32"},
                    "testWinding": {"turns": 10, "volts": 1e-300},
                    "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::OutOfRange, "testWinding.volts"},
        BadFile{"primary_not_on_the_supply",
                "{" EIDESIGN_HEAD R"(, "windings": [)"
                R"({"name": "P1", "openCircuitVolts": 120, "resistance": 28.1},)" EIDESIGN_S1 "]}",
                MeasurementProblem::Kind::OutOfRange, "windings[0].openCircuitVolts"},
        BadFile{"resistance_of_an_open_lead",
                "{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1
                R"(, {"name": "S1", "openCircuitVolts": 16.1, "resistance": 1e300}]})",
                MeasurementProblem::Kind::OutOfRange, "windings[1].resistance"}),
    [](const testing::TestParamInfo<BadFile>& param) { return std::string(param.param.name); });

// A core past every EI size stops the run of the design, which says why.
TEST(Identify, ACoreTheRunRefusesIsItsReason) {
    Expected<Measurements, MeasurementProblem> m =
        readMeasurements("{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}");
    ASSERT_TRUE(m);
    m->coreSize = "200";
    const Expected<Identification, IdentifyFailure> id = identifyTransformer(*m);
    ASSERT_FALSE(id);
    EXPECT_EQ(id.error().stop.field, Field::TxtEI);
}

// A resistance within the reading's range that still gives no standard wire on this winding
// (a shorted primary reads 1 milliohm) stops at that winding's wire, with the diameter, and
// does not count strands for ever.
TEST(Identify, AResistanceThatGivesNoWireStopsAtItsWinding) {
    Expected<Measurements, MeasurementProblem> m =
        readMeasurements("{" EIDESIGN_HEAD R"(, "windings": [)" EIDESIGN_P1 "," EIDESIGN_S1 "]}");
    ASSERT_TRUE(m);
    m->windings[0].resistance = 0.001;
    const Expected<Identification, IdentifyFailure> id = identifyTransformer(*m);
    ASSERT_FALSE(id);
    EXPECT_EQ(id.error().stop.reason, StopReason::ReadingGivesNoWire);
    EXPECT_EQ(id.error().stop.winding, kPrimary);
    EXPECT_GT(id.error().stop.value, 2.12 * 10);
}

} // namespace
} // namespace eidesign
