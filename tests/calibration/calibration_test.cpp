#include "calibration/fit.h"
#include "calibration/shop_profile.h"

#include "estimates/estimates.h"
#include "studies/calculate.h"
#include "wound/winding_fill.h"
#include "wound/wound_copper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace eidesign {
namespace {

FieldTexts designTexts(std::vector<std::pair<Field, std::string>> texts) {
    InMemoryFields fields;
    for (const auto& [field, text] : texts)
        fields.setText(field, text);
    return fields.texts();
}

Calculation run(const FieldTexts& texts, const ShopFactors& factors = {}) {
    InMemoryFields fields(texts);
    return calculate(fields, factors);
}

// What a unit wound to the design would measure if the program's own estimates with these
// factors were the truth: the no-load test and the voltages at the supply, every secondary
// at its rated current, the resistances at 20 degrees C, both slots' builds and the rise.
UnitMeasurements measurementsOf(const DesignValues& design, const ShopFactors& truth) {
    DesignValues v = design;
    v.factors = truth;
    const Expected<Estimates, OutsideBasis> e = estimateDesign(v);
    EXPECT_TRUE(e);
    UnitMeasurements m;
    m.supply = v.U1;
    m.noLoad =
        NoLoadReading{v.U1, Reading{e->I0, kAmpsAccuracy}, Reading{e->noLoadLoss, kWattsAccuracy}};
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!v.windings[i].sized)
            continue;
        m.resistances.push_back({k, Reading{woundResistance(v, k), kOhmsAccuracy}, 20});
        if (k >= kFirstSecondary)
            m.secondaries.push_back({k, 0, Reading{e->Unoload[i], kVoltsAccuracy},
                                     Reading{e->Uwarm[i], kVoltsAccuracy}});
    }
    const SlotFill fill = slotFill(v);
    m.primarySlot = Reading{*fill.K1 * v.core.depth, kBuildAccuracy};
    m.secondarySlot = Reading{*fill.K2 * v.core.depth, kBuildAccuracy};
    m.rise = Reading{e->rise, kRiseAccuracy};
    return m;
}

// Measurements made from known factors by the program's own estimates fit back to those
// factors: to 1e-6 of each factor (1e-6 mm of the gap), far inside any reading's accuracy;
// the residuals vanish and each factor's uncertainty is of the size its readings allow.
TEST(Calibration, FitsKnownFactorsBack) {
    const std::vector<std::pair<Field, std::string>> designs[] = {
        {{Field::cboU1, "230"}, {Field::cboU2, "12"}, {Field::cboI2, "3"}},
        {{Field::cboU1, "230"},
         {Field::cboU2, "24"},
         {Field::cboI2, "1"},
         {Field::cboU3, "9"},
         {Field::cboI3, "0.5"}},
        {{Field::cboU1, "120"}, {Field::cboU2, "18"}, {Field::cboI2, "2"}},
    };
    struct Truth {
        double coreLoss, jointGap, build, meanTurn, thermal;
    };
    const Truth truths[] = {
        {0.6, 0.004, 1.08, 1.04, 0.85},
        {1.3, 0.02, 0.95, 0.97, 1.2},
        {0.8, -0.005, 1.15, 1.1, 0.7},
    };
    for (const auto& texts : designs) {
        const FieldTexts design = designTexts(texts);
        const Calculation unit = run(design);
        ASSERT_TRUE(unit.completed());
        for (const Truth& t : truths) {
            SCOPED_TRACE(texts[1].second + " V, core loss " + std::to_string(t.coreLoss));
            ShopFactors truth;
            truth.coreLoss = t.coreLoss;
            truth.jointGap = t.jointGap;
            truth.build = t.build;
            truth.meanTurn = t.meanTurn;
            truth.thermal = t.thermal;
            const UnitMeasurements m = measurementsOf(unit.outcome.values, truth);
            const Expected<Calibration, std::string> fit =
                calibrate(design, std::nullopt, m, Language::English);
            ASSERT_TRUE(fit) << fit.error();
            EXPECT_NEAR(fit->factors.coreLoss, t.coreLoss, 1e-6 * t.coreLoss);
            EXPECT_NEAR(fit->factors.jointGap, t.jointGap, 1e-6);
            EXPECT_NEAR(fit->factors.build, t.build, 1e-6 * t.build);
            EXPECT_NEAR(fit->factors.meanTurn, t.meanTurn, 1e-6 * t.meanTurn);
            EXPECT_NEAR(fit->factors.thermal, t.thermal, 1e-6 * t.thermal);
            for (const FitRow& row : fit->rows)
                EXPECT_NEAR(row.fitted, row.measured, 1e-5 * row.measured) << row.quantity;
            for (const FactorFit& f : fit->fits) {
                EXPECT_TRUE(f.fitted);
                EXPECT_FALSE(f.atLimit);
                EXPECT_GT(f.uncertainty, 0);
            }
            // The core-loss factor's uncertainty is at least the watts' 3 %: the no-load
            // copper loss is part of the watts, so the core loss is known less closely than
            // they are, but never by twice as much on these designs.
            const FactorFit& c = fit->fits[static_cast<std::size_t>(FactorKind::CoreLoss)];
            EXPECT_GT(c.uncertainty / c.value, kWattsAccuracy);
            EXPECT_LT(c.uncertainty / c.value, 2 * kWattsAccuracy);
        }
    }
}

// A neutral profile, chosen by name, leaves every estimate, fill and check as no profile
// does, to the bit.
TEST(Calibration, NeutralProfileChangesNothing) {
    const FieldTexts design =
        designTexts({{Field::cboU1, "230"}, {Field::cboU2, "12"}, {Field::cboI2, "3"}});
    ShopFactors neutral;
    neutral.profile = "neutral";
    const Calculation plain = run(design);
    const Calculation named = run(design, neutral);
    ASSERT_TRUE(plain.estimates && *plain.estimates && named.estimates && *named.estimates);
    const Estimates& a = **plain.estimates;
    const Estimates& b = **named.estimates;
    for (auto [x, y] : {std::pair{a.I0, b.I0},
                        {a.noLoadLoss, b.noLoadLoss},
                        {a.copperLoss, b.copperLoss},
                        {a.rise, b.rise},
                        {a.Uwarm[2], b.Uwarm[2]},
                        {a.Rwound[1], b.Rwound[1]}})
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0);
    ASSERT_EQ(plain.assessment->checks.size(), named.assessment->checks.size());
    for (std::size_t i = 0; i < plain.assessment->checks.size(); ++i)
        EXPECT_EQ(plain.assessment->checks[i].text, named.assessment->checks[i].text);
    EXPECT_EQ(*plain.assessment->fill.K1, *named.assessment->fill.K1);
}

// A secondary that measured low warm is re-issued with more turns, on the same core, primary
// turns and wires, until the run with the profile brings the next unit to its rating.
TEST(Calibration, ReissuesALowSecondary) {
    const FieldTexts design =
        designTexts({{Field::cboU1, "230"}, {Field::cboU2, "12"}, {Field::cboI2, "3"}});
    const Calculation unit = run(design);
    ASSERT_TRUE(unit.completed());
    UnitMeasurements m = measurementsOf(unit.outcome.values, ShopFactors{});
    m.secondaries[0].loadedVolts->value = 0.95 * m.secondaries[0].loadedVolts->value;
    const Expected<Calibration, std::string> fit =
        calibrate(design, std::nullopt, m, Language::English);
    ASSERT_TRUE(fit) << fit.error();
    ASSERT_EQ(fit->changes.size(), 1u);
    const ReissueChange& change = fit->changes[0];
    EXPECT_EQ(change.winding, 2);
    EXPECT_LT(change.deviationBefore, kWarmDeviationTight);
    EXPECT_GT(change.turnsAfter, change.turnsBefore);
    EXPECT_NEAR(change.deviationAfter, 0, 0.01);
    EXPECT_TRUE(change.passes);
    EXPECT_EQ(fit->reissued[indexOf(Field::chkCore)], "1");
    EXPECT_EQ(fit->reissued[indexOf(Field::cboU2)], change.voltsAfter);
}

// A profile written and read back gives the same factors and name.
TEST(Calibration, ProfileRoundTrip) {
    Calibration c;
    c.fits[0] = {0.61, 0.02, true, false};
    c.fits[1] = {-0.003, 0.001, true, false};
    c.source = "EI-57 × 30";
    const ShopProfile written = profileOf(c, "Bench “1”");
    const Expected<ShopProfile, std::string> read =
        readShopProfile(shopProfileJson(written), Language::English);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->name, "Bench “1”");
    EXPECT_EQ(read->factors().coreLoss, 0.61);
    EXPECT_EQ(read->factors().jointGap, -0.003);
    EXPECT_EQ(read->factors().thermal, 1);
    EXPECT_EQ(read->source, "EI-57 × 30");
    EXPECT_EQ(profileSentence(read->factors(), Language::English),
              "Estimates calibrated with the shop profile “Bench “1””.");
}

// What the readers refuse, each naming its key.
TEST(Calibration, RefusesBadFiles) {
    const std::pair<std::string, std::string> measurements[] = {
        {"[]", "\"(top)\": must be an object"},
        {"{\"supply\": 230}", "\"(top)\": holds no measurement to fit"},
        {"{\"supply\": 0, \"rise\": 40}", "\"supply\": must be a positive number"},
        {"{\"supply\": 230, \"noLoad\": {}}", "\"noLoad\": needs amps or watts"},
        {"{\"supply\": 230, \"noLoad\": {\"watts\": {\"value\": 2, \"accuracy\": 2}}}",
         "\"noLoad.watts.accuracy\": must be a fraction below 1 (0.02 for 2 %)"},
        {"{\"supply\": 230, \"secondaries\": [{\"name\": \"P1\"}]}",
         "\"secondaries[0].name\": must be a secondary's name, S1 to S7"},
        {"{\"supply\": 230, \"resistances\": [{\"name\": \"P1\"}]}",
         "\"resistances[0].ohms\": is missing"},
        {"{\"supply\": 230, \"resistances\": [{\"name\": \"P1\", \"ohms\": 1, \"celsius\": 900}]}",
         "\"resistances[0].celsius\": must be a temperature from -50 to 200"},
        // Misreadings past what a mains unit reads, which no factor should be fitted to.
        {"{\"supply\": 1e308, \"rise\": 40}", "\"supply\": must be from 1 to 1000"},
        {"{\"supply\": 230, \"resistances\": [{\"name\": \"P1\", \"ohms\": 1e300}]}",
         "\"resistances[0].ohms\": must be from 0.001 to 100000"},
        {"{\"supply\": 230, \"slotBuilds\": {\"primary\": 1e-300}}",
         "\"slotBuilds.primary\": must be from 0.01 to 100"},
    };
    for (const auto& [text, why] : measurements) {
        const Expected<UnitMeasurements, std::string> read =
            readMeasurements(text, Language::English);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.error(), why);
    }
    const std::pair<std::string, std::string> profiles[] = {
        {"{\"name\": \"\", \"factors\": {}}", "\"name\": must be a text that is not empty"},
        {"{\"name\": \"a\"}", "\"factors\": is missing"},
        {"{\"name\": \"a\", \"factors\": {\"jointGap\": -1}}",
         "\"factors.jointGap\": must be a number of mm from -0.01 to 2"},
        // A factor past the range the fit holds it to would leave every estimate behind.
        {"{\"name\": \"a\", \"factors\": {\"build\": 1e300}}",
         "\"factors.build\": must be a factor from 0.3333 to 3"},
        {"{\"name\": \"a\", \"factors\": {\"build\": {\"value\": 1, \"uncertainty\": -1}}}",
         "\"factors.build.uncertainty\": must be a number, 0 or more"},
    };
    for (const auto& [text, why] : profiles) {
        const Expected<ShopProfile, std::string> read = readShopProfile(text, Language::English);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.error(), why);
    }
}

} // namespace
} // namespace eidesign
