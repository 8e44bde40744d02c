#include "session/design_session.h"

#include "checks/verdict.h"
#include "studies/trial_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include <string>
#include <utility>
#include <vector>

namespace eidesign {
namespace {

// Fields that answer the core question with 48, as a user would pick EI-48.
InMemoryFields answered(std::vector<std::pair<Field, std::string>> texts) {
    InMemoryFields fields;
    for (const auto& [field, text] : texts)
        fields.setText(field, text);
    fields.setAskHandler([](std::string_view) { return std::optional<std::string>("48"); });
    return fields;
}

std::vector<Field> carriedFields(const CalculateResult& result) {
    std::vector<Field> fields;
    for (const CarriedValue& value : result.calculation.carriedOver)
        fields.push_back(value.field);
    return fields;
}

// One design worked on by the steps a user takes; every front end holds such a session.
class SessionSteps : public testing::Test {
protected:
    InMemoryFields fields =
        answered({{Field::cboU2, "24"}, {Field::cboI2, "5"}, {Field::cboE5, "10"}});
    DesignSession session;

    void edit(Field field, std::string_view text) {
        fields.setText(field, text);
        session.edited(field);
    }
};

TEST_F(SessionSteps, UndoOfAFixPutsBackTheMemoryOfTheRunBeforeIt) {
    session.calculate(fields, Language::English);
    const std::string wireBefore = fields.text(Field::txtd10);
    ASSERT_EQ(session.fix(fields, Language::English).outcome, FixOutcome::Applied);
    ASSERT_TRUE(session.undo(fields));
    EXPECT_EQ(fields.text(Field::txtd10), wireBefore);
    // The wires are the run's again, sized for 5 A: a run for 4.5 A names them.
    edit(Field::cboI2, "4.5");
    const CalculateResult& result = session.calculate(fields, Language::English);
    EXPECT_EQ(carriedFields(result),
              (std::vector<Field>{Field::txtW1, Field::txtd10, Field::txtd20, Field::txtNaa}));
    EXPECT_EQ(fields.text(Field::txtRO), "kept W1, d1, d2: Clear redoes");
}

// What Fix writes is the run's choice: a later change of the loads carries it over, named.
TEST(SessionFix, ItsWiresAreCarriedOverWhenTheLoadsChange) {
    InMemoryFields fields = answered(
        {{Field::cboU2, "18"}, {Field::cboI2, "2"}, {Field::cboU3, "18"}, {Field::cboI3, "2"}});
    DesignSession session;
    session.calculate(fields, Language::English);
    const FixResult& fix = session.fix(fields, Language::English);
    ASSERT_EQ(fix.outcome, FixOutcome::Applied);
    EXPECT_TRUE(fix.result.calculation.carriedOver.empty());
    fields.setText(Field::cboU2, "12");
    fields.setText(Field::cboI2, "5");
    session.edited(Field::cboI2);
    const std::vector<Field> carried = carriedFields(session.calculate(fields, Language::English));
    for (Field wire : {Field::txtd10, Field::txtd20, Field::txtd30})
        EXPECT_NE(std::find(carried.begin(), carried.end(), wire), carried.end())
            << controlName(wire);
}

// A core Fix gave a design that had none is the run's choice, not a tick the user made.
TEST(SessionFix, ItsCoreIsCarriedOverAndClearUnticksIt) {
    InMemoryFields fields =
        answered({{Field::cboU2, "12"}, {Field::cboI2, "5"}, {Field::cboE5, "15"}});
    DesignSession session;
    session.calculate(fields, Language::English);
    ASSERT_EQ(session.fix(fields, Language::English).outcome, FixOutcome::Applied);
    ASSERT_EQ(fields.text(Field::chkCore), "1");
    EXPECT_TRUE(session.holdsRunValue(Field::TxtEI, fields));
    fields.setText(Field::cboI2, "4");
    session.edited(Field::cboI2);
    const std::vector<Field> carried = carriedFields(session.calculate(fields, Language::English));
    ASSERT_FALSE(carried.empty());
    EXPECT_EQ(carried.front(), Field::chkCore);
    EXPECT_EQ(fields.text(Field::txtRO).rfind("kept core, W1", 0), 0u) << fields.text(Field::txtRO);
    session.clear(fields);
    EXPECT_EQ(fields.text(Field::chkCore), "0");
    EXPECT_EQ(fields.text(Field::TxtEI), "0");
    // A tick the user gives is the user's: Clear keeps it.
    fields.setText(Field::chkCore, "1");
    fields.setText(Field::TxtEI, "66");
    fields.setText(Field::txtH, "32");
    session.calculate(fields, Language::English);
    EXPECT_FALSE(session.holdsRunValue(Field::TxtEI, fields));
    session.clear(fields);
    EXPECT_EQ(fields.text(Field::chkCore), "1");
    EXPECT_EQ(fields.text(Field::TxtEI), "66");
}

// Too hot on a given EI-66 x 32 with any turns or wires (56.6 K); EI-76.2 x 33 passes.
InMemoryFields hotOnItsCore() {
    return answered({{Field::chkCore, "1"},
                     {Field::TxtEI, "66"},
                     {Field::txtH, "32"},
                     {Field::cboU2, "12"},
                     {Field::cboI2, "5"},
                     {Field::cboE5, "30"}});
}

// On a given core, other cores come only on request, after the core's own remedies and named
// apart; Fix never applies one, and one the user chooses is undone like any remedy.
TEST(SessionRemedies, OtherCoresOnlyWhenAskedAndNeverByFix) {
    InMemoryFields fields = hotOnItsCore();
    DesignSession session;
    session.calculate(fields, Language::English);
    const RemedyList* own = session.remedies();
    ASSERT_TRUE(own);
    const std::size_t ownCount = own->remedies.size();
    for (const Remedy& remedy : own->remedies)
        EXPECT_FALSE(remedy.otherCore);
    const FieldTexts before = readFieldTexts(fields);

    const RemedyList* all = session.otherCores();
    ASSERT_TRUE(all && all->otherCoresProven);
    ASSERT_GT(all->remedies.size(), ownCount);
    for (std::size_t i = ownCount; i < all->remedies.size(); ++i) {
        const Remedy& remedy = all->remedies[i];
        EXPECT_TRUE(remedy.otherCore);
        EXPECT_EQ(
            remedyLine(remedy, all->provenOn, Language::English).rfind("on another core: ", 0), 0u);
    }
    // The lightest passing table core for these loads, as the hot design's own check found.
    EXPECT_TRUE(all->remedies[ownCount].passes);
    EXPECT_EQ(remedySummary(all->remedies[ownCount], all->provenOn), "core EI-76.2 × 33 mm");

    EXPECT_EQ(session.fix(fields, Language::English).outcome, FixOutcome::NothingPasses);
    EXPECT_EQ(readFieldTexts(fields), before);

    session.otherCores();
    ASSERT_TRUE(session.applyRemedy(ownCount, fields, Language::English));
    EXPECT_EQ(fields.text(Field::TxtEI), "76.2");
    EXPECT_EQ(fields.text(Field::txtRO), "passes every check");
    ASSERT_TRUE(session.undo(fields));
    EXPECT_EQ(readFieldTexts(fields), before);

    // A design without a given core has no other cores to list apart.
    InMemoryFields selected = answered({{Field::cboU2, "24"}, {Field::cboI2, "5"}});
    DesignSession plain;
    plain.calculate(selected, Language::English);
    const RemedyList* list = plain.otherCores();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->otherCoresProven);
}

// The web page proves the other cores in its worker, from the texts the run started from, and
// hands the change sets back: proven again here they give the list otherCores makes here. The
// search is asked for only while the list takes it; one cancelled leaves the list to ask again.
TEST(SessionRemedies, OtherCoresFoundElsewhereAreTheOnesProvenHere) {
    InMemoryFields hereFields = hotOnItsCore();
    DesignSession here;
    here.calculate(hereFields, Language::English);
    const RemedyList* proven = here.otherCores();
    ASSERT_TRUE(proven && proven->otherCoresProven);

    InMemoryFields fields = hotOnItsCore();
    DesignSession session;
    session.calculate(fields, Language::English);
    ASSERT_TRUE(session.remedies());
    const auto worker = [](const CalculateResult& result,
                           const FieldTexts& shown) -> std::optional<std::vector<Remedy>> {
        // The worker's design is a run of its own on the texts this one started from.
        const TrialRun design = trialRun(result.entered, {}, std::nullopt);
        std::vector<RemedyFound> found;
        for (const Remedy& remedy : proveRemedies(shown, design.outcome.values, *design.assessment,
                                                  nullptr, RemedyScope::OtherCores))
            found.push_back({remedy.changes, remedy.steps, remedy.addresses, remedy.otherCore});
        return reproveRemedies(shown, result.calculation.outcome.values,
                               *result.calculation.assessment, found);
    };
    const auto cancelledSearch = [](const CalculateResult&, const FieldTexts&) {
        return std::optional<std::vector<Remedy>>();
    };
    const std::size_t ownCount = session.remedyList()->remedies.size();
    EXPECT_EQ(session.otherCoresWith(cancelledSearch)->remedies.size(), ownCount);
    ASSERT_TRUE(session.offersOtherCores());

    const RemedyList* adopted = session.otherCoresWith(worker);
    ASSERT_TRUE(adopted && adopted->otherCoresProven);
    EXPECT_FALSE(session.offersOtherCores());
    EXPECT_EQ(adopted->remedies, proven->remedies);
    ASSERT_GT(adopted->remedies.size(), ownCount);
    EXPECT_TRUE(adopted->remedies[ownCount].otherCore);

    // Once there, or after one is applied, nothing more is searched for.
    const auto noSearch = [](const CalculateResult&,
                             const FieldTexts&) -> std::optional<std::vector<Remedy>> {
        ADD_FAILURE() << "searched again";
        return std::nullopt;
    };
    EXPECT_EQ(session.otherCoresWith(noSearch)->remedies, proven->remedies);
    ASSERT_TRUE(session.applyRemedy(ownCount, fields, Language::English));
    EXPECT_FALSE(session.offersOtherCores());
    ASSERT_TRUE(session.undo(fields));
    EXPECT_EQ(session.otherCoresWith(noSearch)->remedies, proven->remedies);
}

// A file saved after a completed run opens as that run: checked, and worded in the language
// it is opened in; one whose figures were edited opens with no result. The core question of
// a 12 W design is answered with the file's own core, not asked.
TEST(SessionOpen, AFileOfACompletedRunIsThatRunInThisLanguage) {
    for (const char* core : {"48", "57"}) {
        InMemoryFields saved =
            answered({{Field::cboU2, "12"}, {Field::cboI2, "1"}, {Field::cboE5, "10"}});
        saved.setAskHandler([core](std::string_view) { return std::optional<std::string>(core); });
        DesignSession first;
        ASSERT_TRUE(first.calculate(saved, Language::Chinese).completed());
        const FieldTexts texts = readFieldTexts(saved);

        InMemoryFields fields;
        fields.setAskHandler([](std::string_view) -> std::optional<std::string> {
            ADD_FAILURE() << "asked on Open";
            return std::nullopt;
        });
        DesignSession session;
        session.open(fields, texts, Language::English);
        ASSERT_TRUE(session.resultsCurrent()) << core;
        EXPECT_EQ(session.answer(), std::optional<std::string>(core));
        EXPECT_EQ(fields.text(Field::txtRO),
                  verdictLine(*session.lastResult()->calculation.assessment, Language::English));
        EXPECT_NE(fields.text(Field::txtRO), texts[indexOf(Field::txtRO)]);
        EXPECT_FALSE(session.fieldChecks(Language::English).empty());
        FieldTexts rest = readFieldTexts(fields);
        rest[indexOf(Field::txtRO)] = texts[indexOf(Field::txtRO)];
        EXPECT_EQ(rest, texts);

        FieldTexts edited = texts;
        edited[indexOf(Field::TextK1)] = "0.10";
        DesignSession other;
        other.open(fields, edited, Language::English);
        EXPECT_FALSE(other.lastResult());
        EXPECT_EQ(readFieldTexts(fields), edited);
    }
}

// A DC-fed row's voltage and current are found anew by every run: not a change of the design.
TEST(SessionFix, OnADcFedDesignLeavesNothingCarriedOver) {
    InMemoryFields fields = answered({{Field::dcS1, "bridge:35V:3A:4700uF"}});
    DesignSession session;
    session.calculate(fields, Language::English);
    const FixResult& fix = session.fix(fields, Language::English);
    ASSERT_EQ(fix.outcome, FixOutcome::Applied);
    EXPECT_TRUE(fix.result.calculation.carriedOver.empty());
    EXPECT_EQ(fields.text(Field::txtRO), "passes every check");
    EXPECT_TRUE(carriedFields(session.calculate(fields, Language::English)).empty());
}

TEST_F(SessionSteps, RedoMakesTheFixAgainAndAnEditForgetsTheHistory) {
    session.calculate(fields, Language::English);
    session.fix(fields, Language::English);
    const FieldTexts fixed = fields.texts();
    ASSERT_TRUE(session.undo(fields));
    EXPECT_FALSE(session.canUndo());
    ASSERT_TRUE(session.redo(fields));
    EXPECT_EQ(fields.texts(), fixed);
    EXPECT_TRUE(session.resultsCurrent());
    EXPECT_EQ(session.status(Language::English).rfind("Fixed: ", 0), 0u);

    edit(Field::cboI2, "4");
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.undo(fields));
    EXPECT_EQ(fields.text(Field::cboI2), "4");
    EXPECT_TRUE(session.stale());
    EXPECT_EQ(session.remedyList(), nullptr);
    EXPECT_EQ(session.capacity(), nullptr);
}

TEST_F(SessionSteps, ARemedyOfTheListIsAppliedAndTakenBack) {
    session.calculate(fields, Language::English);
    const FieldTexts before = fields.texts();
    const RemedyList* list = session.remedies();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->remedies.size(), 1u);
    ASSERT_NE(session.applyRemedy(1, fields, Language::English), nullptr);
    EXPECT_EQ(session.remedyList()->applied, 1u);
    // A "0" clears a wire for the run to choose again; every other change is kept as given.
    for (const FieldChange& change : session.remedyList()->remedies[1].changes) {
        if (change.text != "0") {
            EXPECT_EQ(fields.text(change.field), change.text) << controlName(change.field);
        }
    }
    EXPECT_EQ(session.applyRemedy(99, fields, Language::English), nullptr);
    ASSERT_TRUE(session.undo(fields));
    EXPECT_EQ(fields.texts(), before);
}

// A search on a thread of the front end's own stops when asked, and leaves no half answer.
TEST_F(SessionSteps, ACancelledSearchChangesNothing) {
    std::atomic<bool> cancel{true};
    const FixResult& fix = session.fix(fields, Language::English, &cancel);
    EXPECT_EQ(fix.outcome, FixOutcome::Cancelled);
    EXPECT_FALSE(session.canUndo());
    EXPECT_EQ(session.remedies(&cancel), nullptr);
    EXPECT_EQ(session.capacity(&cancel), nullptr);
    EXPECT_EQ(session.knownCapacity(), nullptr);
    EXPECT_EQ(session.status(Language::English), "Fix was cancelled; nothing was changed.");
    // Not cancelled, the same searches give their answers.
    cancel = false;
    EXPECT_NE(session.remedies(&cancel), nullptr);
    EXPECT_NE(session.capacity(&cancel), nullptr);
}

// The web page's searches run in a worker, which hands back what it found: the change sets
// of a Fix's remedies, proven again here, and the capacity's two factors. The session ends
// as it would after searching itself.
TEST_F(SessionSteps, WhatASearchElsewhereFoundIsTakenAsFoundHere) {
    DesignSession here = session;
    InMemoryFields hereFields = fields;
    const FixResult& own = here.fix(hereFields, Language::English);
    ASSERT_EQ(own.outcome, FixOutcome::Applied);
    std::vector<RemedyFound> found;
    for (const Remedy& remedy : own.remedies)
        found.push_back({remedy.changes, remedy.steps, remedy.addresses});
    const FixResult& fixed =
        session.fixWith(fields, Language::English,
                        [&found](const CalculateResult& result,
                                 const FieldTexts& shown) -> std::optional<std::vector<Remedy>> {
                            return reproveRemedies(shown, result.calculation.outcome.values,
                                                   *result.calculation.assessment, found);
                        });
    EXPECT_EQ(fixed.outcome, FixOutcome::Applied);
    EXPECT_EQ(fixed.remedies, own.remedies);
    EXPECT_EQ(fields.texts(), hereFields.texts());
    EXPECT_EQ(session.status(Language::English), here.status(Language::English));
    ASSERT_TRUE(session.remedyList() && here.remedyList());
    EXPECT_EQ(session.remedyList()->applied, here.remedyList()->applied);
    EXPECT_TRUE(session.canUndo());

    const Capacity* capacity = here.capacity();
    ASSERT_NE(capacity, nullptr);
    const int asWound = capacityHundredths(capacity->asWound);
    const int rewound = capacityHundredths(capacity->rewound);
    // Factors that are not where this design's search ends are not its capacity.
    EXPECT_EQ(session.adoptCapacity(asWound + 1, rewound), nullptr);
    EXPECT_EQ(session.knownCapacity(), nullptr);
    const Capacity* adopted = session.adoptCapacity(asWound, rewound);
    ASSERT_NE(adopted, nullptr);
    EXPECT_EQ(session.knownCapacity(), adopted);
    EXPECT_EQ(capacitySentence(*adopted, Language::English),
              capacitySentence(*capacity, Language::English));
    EXPECT_EQ(adopted->asWound.P2, capacity->asWound.P2);
    // Results older than the inputs have no capacity to adopt.
    edit(Field::cboU2, "25");
    EXPECT_EQ(session.adoptCapacity(asWound, rewound), nullptr);
}

TEST_F(SessionSteps, EditsSeenInTheFieldsAreEdits) {
    session.calculate(fields, Language::English);
    session.fix(fields, Language::English);
    // A front end that only sends its fields: nothing typed, nothing forgotten.
    session.takeEdits(fields);
    EXPECT_TRUE(session.canUndo());
    fields.setText(Field::cboU2, "25");
    session.takeEdits(fields);
    EXPECT_FALSE(session.canUndo());
    EXPECT_TRUE(session.stale());
}

// Which boxes the user types into, by the core tick and the DC requirements.
struct InputCase {
    const char* name;
    std::vector<std::pair<Field, std::string>> texts;
    Field field;
    bool input;
};

class InputNow : public testing::TestWithParam<InputCase> {};

TEST_P(InputNow, FollowsTheTickAndTheDcRows) {
    const InputCase& c = GetParam();
    InMemoryFields fields;
    for (const auto& [field, text] : c.texts)
        fields.setText(field, text);
    EXPECT_EQ(DesignSession::isInputNow(c.field, fields), c.input);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, InputNow,
    testing::Values(
        InputCase{"SizeIsAResultWithoutAGivenCore", {}, Field::TxtEI, false},
        InputCase{"SizeIsTypedWithAGivenCore", {{Field::chkCore, "1"}}, Field::TxtEI, true},
        InputCase{"AJunkTickGivesNoCore", {{Field::chkCore, "yes"}}, Field::txtH, false},
        InputCase{"AVoltageIsTyped", {}, Field::cboU2, true},
        InputCase{"ADcFedRowsVoltageIsFound",
                  {{Field::dcS1, "bridge:35V:3A:4700uF"}},
                  Field::cboU2,
                  false},
        InputCase{"ACentreTapsSecondHalfIsFound",
                  {{Field::dcS1, "ct:12V:1A:2200uF"}},
                  Field::cboI3,
                  false},
        InputCase{"ABridgeLeavesTheNextRowTyped",
                  {{Field::dcS1, "bridge:12V:1A:2200uF"}},
                  Field::cboU3,
                  true},
        InputCase{"AResultIsNoInput", {}, Field::txtP2, false}),
    [](const testing::TestParamInfo<InputCase>& row) { return std::string(row.param.name); });

// A requirement typed into a row's form, part by part, as every front end hands it over.
struct DcEntryCase {
    const char* name;
    int winding;
    const char* kind;
    const char* volts;
    const char* amps;
    const char* microfarads;
    std::vector<std::pair<Field, std::string>> others;
    const char* text; ///< the field's text when taken, else empty
    std::optional<DcBox> part;
};

class DcEntry : public testing::TestWithParam<DcEntryCase> {};

TEST_P(DcEntry, GivesTheTextOrThePartAtFault) {
    const DcEntryCase& c = GetParam();
    InMemoryFields fields;
    for (const auto& [field, text] : c.others)
        fields.setText(field, text);
    for (Language language : {Language::English, Language::Chinese}) {
        const Expected<std::string, DcRefusal> got = DesignSession::dcEntry(
            fields, c.winding, c.kind, c.volts, c.amps, c.microfarads, language);
        if (*c.text) {
            ASSERT_TRUE(got) << got.error().reason;
            EXPECT_EQ(*got, c.text);
        } else {
            ASSERT_FALSE(got) << *got;
            EXPECT_EQ(got.error().part, c.part);
            EXPECT_FALSE(got.error().reason.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, DcEntry,
    testing::Values(
        DcEntryCase{"PlainNumbers", 2, "bridge", "35", "3", "4700", {}, "bridge:35V:3A:4700uF", {}},
        DcEntryCase{
            "WithUnits", 2, "bridge", "35V", "3A", "4700uF", {}, "bridge:35V:3A:4700uF", {}},
        DcEntryCase{"SpacesAndTheGreekMu",
                    2,
                    "bridge",
                    "35 V",
                    "3 A",
                    "4700 \u03bcF",
                    {},
                    "bridge:35V:3A:4700uF",
                    {}},
        DcEntryCase{"TheMicroSign", 2, "ct", "12", "1", "2200 \u00b5F", {}, "ct:12V:1A:2200uF", {}},
        DcEntryCase{"ADecimalComma", 2, "bridge", "35,5", "3", "4700", {}, "", DcBox::Volts},
        DcEntryCase{"NoCurrent", 2, "bridge", "35", "0", "4700", {}, "", DcBox::Amps},
        DcEntryCase{"AColonInAPart", 2, "bridge", "35", "3", "47:00", {}, "", DcBox::Microfarads},
        DcEntryCase{"HalfWave", 2, "half", "35", "3", "4700", {}, "", DcBox::Kind},
        DcEntryCase{"JunkInAnotherRowIsNotThisRowsFault",
                    2,
                    "bridge",
                    "35",
                    "3",
                    "4700",
                    {{Field::dcS3, "junk"}},
                    "bridge:35V:3A:4700uF",
                    {}},
        DcEntryCase{"ACentreTapOnS7", 8, "ct", "12", "1", "2200", {}, "", std::nullopt},
        DcEntryCase{"ACentreTapOverAFedRow",
                    2,
                    "ct",
                    "12",
                    "1",
                    "2200",
                    {{Field::dcS2, "bridge:5V:1A:1000uF"}},
                    "",
                    std::nullopt},
        DcEntryCase{"ARowTakenByTheCentreTapAbove",
                    3,
                    "bridge",
                    "5",
                    "1",
                    "1000",
                    {{Field::dcS1, "ct:12V:1A:2200uF"}},
                    "",
                    std::nullopt},
        DcEntryCase{"NoSuchRow", 9, "bridge", "35", "3", "4700", {}, "", std::nullopt}),
    [](const testing::TestParamInfo<DcEntryCase>& row) { return std::string(row.param.name); });

TEST(DcRows, ShowTheRequirementTheRowsItFillsAndItsDcSide) {
    InMemoryFields fields = answered({{Field::dcS1, "ct:12V:1A:2200uF"}, {Field::dcS3, "junk"}});
    DesignSession session;
    const std::vector<DcRowView> before = session.dcRows(fields, Language::English);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0].filled,
              (std::vector<Field>{Field::cboU2, Field::cboI2, Field::cboU3, Field::cboI3}));
    EXPECT_NE(before[0].tip.find("centre-tap"), std::string::npos) << before[0].tip;
    EXPECT_TRUE(before[0].lines.empty());
    EXPECT_NE(before[1].tip.find("junk"), std::string::npos) << before[1].tip;

    fields.setText(Field::dcS3, "");
    session.calculate(fields, Language::English);
    const std::vector<DcRowView> after = session.dcRows(fields, Language::English);
    ASSERT_EQ(after.size(), 1u);
    ASSERT_FALSE(after[0].lines.empty());
    EXPECT_EQ(after[0].lines.back().rfind("S1 DC at full load", 0), 0u) << after[0].lines.back();
}

} // namespace
} // namespace eidesign
