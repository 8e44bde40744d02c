#include "checks/verdict.h"
#include "fields/windings.h"
#include "session/fix_command.h"
#include "studies/capacity.h"
#include "studies/remedies.h"
#include "tests/recording_fields.h"
#include "text/number_text.h"
#include "wound/winding_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eidesign {
namespace {

// A fresh run of the texts with the changes over them, as a user applying them would make.
struct Fresh {
    Calculation calculation;
    std::optional<Expected<Estimates, OutsideBasis>> estimates;
};

Fresh freshRun(const FieldTexts& texts, const std::vector<FieldChange>& changes = {}) {
    InMemoryFields fields(texts);
    for (const FieldChange& change : changes)
        fields.setText(change.field, change.text);
    fields.setAskHandler([](std::string_view) { return std::optional<std::string>("48"); });
    Fresh fresh{calculate(fields), std::nullopt};
    if (fresh.calculation.assessment)
        fresh.estimates = estimateDesign(fresh.calculation.outcome.values);
    return fresh;
}

// The design as a run leaves it in the form, and its judgement.
struct Designed {
    FieldTexts shown;
    Calculation calculation;
};

Designed design(const Texts& set) {
    RecordingFields fields(set);
    fields.answers = {"48"};
    Designed designed{{}, calculate(fields)};
    for (Field field : kAllFields)
        designed.shown[indexOf(field)] = fields[field];
    return designed;
}

const Texts k24V5A = {{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}};
const Texts kGiven66x32 = {{Field::chkCore, "1"},
                           {Field::TxtEI, "66"},
                           {Field::txtH, "32"},
                           {Field::cboU2, "12"},
                           {Field::cboI2, "3"}};
// A typed 1.8 mm S1 overfills the secondary slot of a given EI-96 x 45 (K2 1.05).
const Texts kOverfull96x45 = {{Field::chkCore, "1"}, {Field::TxtEI, "96"}, {Field::txtH, "45"},
                              {Field::cboU2, "24"},  {Field::cboI2, "2"},  {Field::txtd20, "1.8"}};

const Check* findCheck(const std::vector<Check>& checks, CheckKind kind) {
    for (const Check& check : checks) {
        if (check.kind == kind)
            return &check;
    }
    return nullptr;
}

class RemediesOf : public testing::TestWithParam<Texts> {};

// Every remedy offered is what a fresh run on its changes gives, improves the check it
// addresses and stays within 50 K; the list is best first.
TEST_P(RemediesOf, AreProvenByAFreshRunAndBestFirst) {
    const Designed base = design(GetParam());
    ASSERT_TRUE(base.calculation.assessment);
    const Assessment& before = *base.calculation.assessment;
    const std::vector<Remedy> remedies =
        proveRemedies(base.shown, base.calculation.outcome.values, before);
    ASSERT_FALSE(remedies.empty());
    EXPECT_LE(remedies.size(), kMostRemedies);
    for (const Remedy& remedy : remedies) {
        const Fresh fresh = freshRun(base.shown, remedy.changes);
        ASSERT_TRUE(fresh.calculation.assessment);
        const std::vector<Check>& checks = fresh.calculation.assessment->checks;
        ASSERT_EQ(checks.size(), remedy.checks.size());
        for (std::size_t i = 0; i < checks.size(); ++i) {
            EXPECT_EQ(checks[i].kind, remedy.checks[i].kind);
            EXPECT_EQ(checks[i].value, remedy.checks[i].value);
            EXPECT_EQ(checks[i].result, remedy.checks[i].result);
        }
        ASSERT_TRUE(*fresh.estimates);
        EXPECT_EQ((**fresh.estimates).rise, remedy.rise);
        EXPECT_LE(remedy.rise, kRiseLimit);
        const Check* was = findCheck(before.checks, remedy.addresses);
        const Check* now = findCheck(checks, remedy.addresses);
        ASSERT_TRUE(was && now && now->value);
        EXPECT_TRUE(!was->value || *now->value < *was->value || now->result == CheckResult::Pass);
        // A new primary turns count never keeps a wire sized for the old one.
        for (const FieldChange& change : remedy.changes) {
            if (change.field != Field::txtW1)
                continue;
            for (int k = kPrimary; k <= kLastSecondary; ++k) {
                const Field d = kDiameterFields[static_cast<std::size_t>(k)];
                bool set = false;
                for (const FieldChange& other : remedy.changes)
                    set = set || other.field == d;
                EXPECT_TRUE(set || base.shown[indexOf(d)] == "0")
                    << controlName(d) << " in " << remedySummary(remedy, base.shown) << " ("
                    << remedy.steps << " steps)";
            }
        }
    }
    for (std::size_t i = 1; i < remedies.size(); ++i) {
        const Remedy& a = remedies[i - 1];
        const Remedy& b = remedies[i];
        EXPECT_TRUE(a.passes >= b.passes);
        if (a.passes == b.passes) {
            EXPECT_TRUE(a.weight < b.weight || (a.weight == b.weight && a.steps <= b.steps));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, RemediesOf,
                         testing::Values(k24V5A, kOverfull96x45, kSevenSecondaries,
                                         Texts{{Field::cboU2, "9"}, {Field::cboI2, "0.5"}}));

// The web page searches in a worker, another instance of the core that has only the texts:
// it runs the texts the design's run started from again (a DC-fed row is sized anew from
// the turns and wires a run found, so the texts it left would give another design), makes
// the search there and hands back the change sets and the two capacity factors, which the
// page's session proves again. Its records must be the ones a search of its own makes.
struct Elsewhere {
    const char* name;
    Texts set;
};

class FoundElsewhere : public testing::TestWithParam<Elsewhere> {};

TEST_P(FoundElsewhere, IsProvenAgainAsASearchHereProvesIt) {
    RecordingFields fields(GetParam().set);
    fields.answers = {"48"};
    const FieldTexts entered = readFieldTexts(fields);
    const Calculation here = calculate(fields);
    const FieldTexts shown = readFieldTexts(fields);
    ASSERT_TRUE(here.assessment);
    const std::optional<std::string> answer =
        fields.asked.empty() ? std::nullopt : std::optional<std::string>("48");
    const TrialRun there = trialRun(entered, {}, answer);
    ASSERT_TRUE(there.assessment);

    std::vector<RemedyFound> found;
    for (const Remedy& remedy : proveRemedies(shown, there.outcome.values, *there.assessment))
        found.push_back({remedy.changes, remedy.steps, remedy.addresses});
    const DesignValues& values = here.outcome.values;
    const std::vector<Remedy> proven = proveRemedies(shown, values, *here.assessment);
    ASSERT_FALSE(proven.empty());
    EXPECT_EQ(reproveRemedies(shown, values, *here.assessment, found), proven);
    // A change set that proves nothing here (a supply that is no number stops its run) is
    // left out.
    found.insert(found.begin(), RemedyFound{{{Field::cboU1, "x"}}, 1, CheckKind::PrimaryFill});
    EXPECT_EQ(reproveRemedies(shown, values, *here.assessment, found), proven);

    const Capacity searched = designCapacity(shown, there.outcome.values);
    const Capacity capacity = designCapacity(shown, values);
    const int asWound = capacityHundredths(searched.asWound);
    const int rewound = capacityHundredths(searched.rewound);
    const std::optional<Capacity> rebuilt = capacityAt(shown, values, asWound, rewound);
    ASSERT_TRUE(rebuilt);
    for (const auto& [got, want] : {std::pair(rebuilt->asWound, capacity.asWound),
                                    std::pair(rebuilt->rewound, capacity.rewound)}) {
        EXPECT_EQ(got.factor, want.factor);
        EXPECT_EQ(got.P2, want.P2);
        EXPECT_EQ(got.limitedBy, want.limitedBy);
        ASSERT_EQ(got.dc.size(), want.dc.size());
        for (std::size_t i = 0; i < got.dc.size(); ++i) {
            EXPECT_EQ(got.dc[i].requirement.Idc, want.dc[i].requirement.Idc);
            EXPECT_EQ(got.dc[i].operation.Vdc, want.dc[i].operation.Vdc);
        }
    }
    EXPECT_EQ(capacityDcLines(*rebuilt, Language::English),
              capacityDcLines(capacity, Language::English));
    // A factor where the search would not end is no capacity of this design.
    EXPECT_FALSE(capacityAt(shown, values, asWound + 1, rewound));
    EXPECT_FALSE(capacityAt(shown, values, asWound, rewound - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Designs, FoundElsewhere,
    testing::Values(
        Elsewhere{"24V5A", k24V5A}, Elsewhere{"givenOverfull", kOverfull96x45},
        Elsewhere{"dcFed", {{Field::dcS1, "bridge:35V:4A:4700uF"}, {Field::cboE5, "10"}}},
        Elsewhere{"asked", {{Field::cboU2, "12"}, {Field::cboI2, "1"}, {Field::cboE5, "5"}}}),
    [](const testing::TestParamInfo<Elsewhere>& param) { return param.param.name; });

TEST(Remedies, AThinnerWireNeverKeepsTheInsulatedDiameter) {
    // S1's 1.4 mm in the 24 V 5 A design has the same insulated diameter as 1.35 mm.
    const Designed base = design(k24V5A);
    ASSERT_EQ(base.shown[indexOf(Field::txtd20)], "1.4");
    const std::vector<Remedy> remedies =
        proveRemedies(base.shown, base.calculation.outcome.values, *base.calculation.assessment);
    for (const Remedy& remedy : remedies) {
        for (const FieldChange& change : remedy.changes) {
            for (int k = kPrimary; k <= kLastSecondary; ++k) {
                const auto i = static_cast<std::size_t>(k);
                if (change.field != kDiameterFields[i] || change.text == "0")
                    continue;
                const double old = base.calculation.outcome.values.windings[i].d;
                const double now = std::stod(change.text);
                if (now < old) {
                    EXPECT_LT(insulatedDiameter(now), insulatedDiameter(old)) << change.text;
                }
            }
        }
    }
}

TEST(Remedies, NoneForADesignThatPasses) {
    Texts passing = kGiven66x32;
    passing.push_back({Field::txtd10, "0.27"});
    passing.push_back({Field::txtd20, "1.1"});
    const Designed base = design(passing);
    ASSERT_FALSE(worstCheck(*base.calculation.assessment));
    EXPECT_TRUE(
        proveRemedies(base.shown, base.calculation.outcome.values, *base.calculation.assessment)
            .empty());
}

TEST(Fix, AppliesTheBestPassingRemedyAndKeepsWhatWasBefore) {
    RecordingFields fields(k24V5A);
    const FieldTexts before = readFieldTexts(fields);
    CarriedOver carried;
    const FixResult fix = fixCommand(carried, fields, Language::English);
    ASSERT_EQ(fix.outcome, FixOutcome::Applied);
    EXPECT_EQ(fix.before, before);
    ASSERT_TRUE(fix.applied);
    EXPECT_TRUE(fix.applied->passes);
    EXPECT_EQ(fix.applied->changes, fix.remedies.front().changes);
    ASSERT_TRUE(fix.result.calculation.assessment);
    EXPECT_FALSE(worstCheck(*fix.result.calculation.assessment));
    EXPECT_EQ(fields[Field::txtRO], "passes every check");
    for (const FieldChange& change : fix.applied->changes)
        EXPECT_EQ(fields[change.field], change.text);
    EXPECT_NE(describe(fix, Language::English).find("Fixed: "), std::string::npos);
    // A fix asks the core question no more than the design it started from.
    EXPECT_TRUE(fields.asked.empty());

    // A given core is the user's: no remedy moves it, whatever else it changes.
    RecordingFields given(kOverfull96x45);
    CarriedOver fresh;
    const FixResult kept = fixCommand(fresh, given, Language::English);
    ASSERT_NE(kept.outcome, FixOutcome::NotCompleted);
    EXPECT_FALSE(kept.remedies.empty());
    for (const Remedy& remedy : kept.remedies) {
        for (const FieldChange& change : remedy.changes)
            EXPECT_TRUE(change.field != Field::TxtEI && change.field != Field::txtH &&
                        change.field != Field::chkCore)
                << controlName(change.field);
    }
    EXPECT_EQ(given[Field::TxtEI], "96");
    EXPECT_EQ(given[Field::txtH], "45");
    // Right after the Fix nothing it set counts as carried over.
    EXPECT_TRUE(kept.result.calculation.carriedOver.empty());
}

// The lightest design that passes, not the first: a larger core with thinner wires on it
// beats a still larger core that passes with the wires it is given.
TEST(Fix, FindsTheLightestCoreThatPasses) {
    RecordingFields fields({{Field::cboU2, "12"}, {Field::cboI2, "5"}, {Field::cboE5, "15"}});
    fields.answers = {"48"};
    CarriedOver carried;
    const FixResult fix = fixCommand(carried, fields, Language::English);
    ASSERT_EQ(fix.outcome, FixOutcome::Applied);
    EXPECT_LE(fix.result.calculation.outcome.values.Wcore, 1.002);
    EXPECT_EQ(fields[Field::txtRO], "passes every check");
}

TEST(Fix, AppliesNothingWhenNoRemedyPassesOrNothingIsWrong) {
    // Seven secondaries on a given EI-48 x 16: S1's regulation, 39 %, is past any change of
    // turns or wires on that core.
    Texts onEI48 = kSevenSecondaries;
    onEI48.insert(onEI48.end(), {{Field::chkCore, "1"}, {Field::TxtEI, "48"}, {Field::txtH, "16"}});
    RecordingFields failing(onEI48);
    CarriedOver carried;
    const FixResult none = fixCommand(carried, failing, Language::English);
    ASSERT_EQ(none.outcome, FixOutcome::NothingPasses);
    EXPECT_FALSE(none.applied);
    EXPECT_EQ(readFieldTexts(failing), none.fixedFrom);
    EXPECT_NE(describe(none, Language::English).find("nothing was changed"), std::string::npos);
    RecordingFields stopped({{Field::cboU2, "x"}});
    EXPECT_EQ(fixCommand(carried, stopped, Language::English).outcome, FixOutcome::NotCompleted);
    Texts passing = kGiven66x32;
    passing.push_back({Field::txtd10, "0.27"});
    passing.push_back({Field::txtd20, "1.1"});
    RecordingFields good(passing);
    EXPECT_EQ(fixCommand(carried, good, Language::English).outcome, FixOutcome::AlreadyPasses);
}

// Capacity, checked by hand: fresh runs on the core as given, with every secondary current
// times the factor (the wires kept as wound, or chosen anew when rewound), pass at the
// factor and fail one hundredth above.
struct CapacityCase {
    const char* name;
    Texts set;
    bool rewound;
    double factor;
    CapacityLimit limit;
};

TEST(Capacity, IsTheLastHundredthThatHoldsAndNamesWhatFailsAbove) {
    const CapacityCase cases[] = {
        // EI-96 x 45 at 24 V 2 A wound with a typed 1.74 mm S1: the corrected turns grow
        // with the load until S1's slot, at its 0.85 from the start, takes a layer more.
        {"slot",
         {{Field::chkCore, "1"},
          {Field::TxtEI, "96"},
          {Field::txtH, "45"},
          {Field::cboU2, "24"},
          {Field::cboI2, "2"},
          {Field::txtd20, "1.74"}},
         false,
         1.17,
         CapacityLimit::K2},
        // EI-66 x 32 at 12 V 3 A rewound: 4.59 A keeps the copper within 50 K, 4.62 A,
        // whose corrected turns take S1 to a thinner wire for its slot, does not.
        {"rise", kGiven66x32, true, 1.53, CapacityLimit::Rise},
    };
    for (const CapacityCase& c : cases) {
        const Designed base = design(c.set);
        ASSERT_TRUE(base.calculation.assessment) << c.name;
        const Capacity both = designCapacity(base.shown, base.calculation.outcome.values);
        const CapacityFigure& capacity = c.rewound ? both.rewound : both.asWound;
        EXPECT_EQ(capacity.factor, c.factor) << c.name;
        EXPECT_EQ(capacity.limitedBy, c.limit) << c.name;
        EXPECT_DOUBLE_EQ(capacity.P2, base.calculation.outcome.values.P2 * c.factor) << c.name;

        const double I = std::stod(base.shown[indexOf(Field::cboI2)]);
        const auto at = [&](double factor) {
            std::vector<FieldChange> changes{{Field::cboI2, formatNumber(I * factor)}};
            for (int k = kPrimary; c.rewound && k <= kLastSecondary; ++k)
                changes.push_back({kDiameterFields[static_cast<std::size_t>(k)], "0"});
            return freshRun(base.shown, changes);
        };
        const Fresh holds = at(c.factor);
        ASSERT_TRUE(holds.calculation.assessment) << c.name;
        for (const Check& check : holds.calculation.assessment->checks)
            EXPECT_NE(check.result, CheckResult::Fail) << c.name << " " << checkName(check.kind);
        EXPECT_LE((**holds.estimates).rise, kRiseLimit) << c.name;

        const Fresh fails = at(c.factor + 0.01);
        ASSERT_TRUE(fails.calculation.assessment) << c.name;
        if (c.limit == CapacityLimit::K2) {
            EXPECT_EQ(
                findCheck(fails.calculation.assessment->checks, CheckKind::SecondaryFill)->result,
                CheckResult::Fail)
                << c.name;
        } else {
            EXPECT_GT((**fails.estimates).rise, kRiseLimit) << c.name;
        }
    }
    const std::string sentence = capacitySentence(
        {{1.1, 66, CapacityLimit::Rise}, {1.24, 149, CapacityLimit::K2}}, Language::English);
    EXPECT_EQ(sentence, "As wound it carries 1.10 × these loads, 66 W, the temperature rise "
                        "limiting; rewound on this core, 1.24 ×, 149 W, the secondary slot "
                        "limiting.");
    EXPECT_EQ(capacitySentence({{1.64, 59, CapacityLimit::Rise}, {1.64, 59, CapacityLimit::Rise}},
                               Language::English),
              "As wound or rewound on this core it carries 1.64 × these loads, 59 W; the "
              "temperature rise limits it.");
}

TEST(Capacity, IsNoneWhenTheCoreFailsAtAnyLoad) {
    // EI-35 runs at 1.7 T, over the 1.60 T check whatever it carries.
    const Designed base = design({{Field::chkCore, "1"},
                                  {Field::TxtEI, "35"},
                                  {Field::txtH, "13.5"},
                                  {Field::cboU2, "12"},
                                  {Field::cboI2, "0.1"}});
    ASSERT_TRUE(base.calculation.assessment);
    const Capacity capacity = designCapacity(base.shown, base.calculation.outcome.values);
    EXPECT_EQ(capacity.asWound.factor, 0);
    EXPECT_EQ(capacity.rewound.factor, 0);
    EXPECT_EQ(capacity.rewound.limitedBy, CapacityLimit::B);
    EXPECT_NE(capacitySentence(capacity, Language::English).find("not carry even 1 %"),
              std::string::npos);
}

// A DC-fed row's DC current grows with the loads, and what it gives there is reported.
TEST(Capacity, ReportsTheDcSideAtTheFactor) {
    const Designed base = design({{Field::dcS1, "bridge:35V:3A:4700uF"}});
    ASSERT_TRUE(base.calculation.assessment);
    const Capacity capacity = designCapacity(base.shown, base.calculation.outcome.values);
    ASSERT_GT(capacity.asWound.factor, 0);
    ASSERT_EQ(capacity.asWound.dc.size(), 1u);
    const DcSecondary& row = capacity.asWound.dc.front();
    EXPECT_DOUBLE_EQ(row.requirement.Idc, 3 * capacity.asWound.factor);
    EXPECT_NE(dcCheck(row).result, CheckResult::Fail);
    const std::vector<std::string> lines = capacityDcLines(capacity, Language::English);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(
        lines.front().rfind("At " + formatFigure(capacity.asWound.factor, 2) + " ×, S1 gives ", 0),
        0u)
        << lines.front();
}

// The transformer in front of the user: a design that passes carries its own loads as
// wound, whatever a rewind would choose.
TEST(Capacity, AsWoundADesignThatPassesCarriesItsLoads) {
    for (const Texts& set :
         {Texts{{Field::cboU2, "100"}, {Field::cboI2, "2"}}, Texts{{Field::chkCore, "1"},
                                                                   {Field::TxtEI, "85.8"},
                                                                   {Field::txtH, "30"},
                                                                   {Field::cboU2, "12"},
                                                                   {Field::cboI2, "5"},
                                                                   {Field::cboE5, "10"},
                                                                   {Field::txtd10, "0.37"},
                                                                   {Field::txtd20, "1.5"}}}) {
        const Designed base = design(set);
        ASSERT_TRUE(base.calculation.assessment);
        ASSERT_EQ(worstCheck(*base.calculation.assessment), nullptr)
            << verdictLine(*base.calculation.assessment, Language::English);
        const Capacity capacity = designCapacity(base.shown, base.calculation.outcome.values);
        EXPECT_GE(capacity.asWound.factor, 1.0);
    }
}

} // namespace
} // namespace eidesign
