#include "session/design_session.h"

#include "checks/verdict.h"
#include "design/construction.h"
#include "design/core_selection.h"
#include "fields/windings.h"
#include "rectifier/dc_supply.h"

#include <iterator>
#include <utility>

namespace eidesign {
namespace {

// The front end's fields, with the core question answered from `standing` when it has an
// answer and else asked of the front end, whose answer is noted: a remedy applied later is
// calculated on the core that answer chose, without asking again.
class AnsweringFields final : public FormFields {
public:
    AnsweringFields(FormFields& inner, std::optional<std::string> standing)
        : m_inner(inner)
        , m_standing(std::move(standing))
        , m_answer(m_standing) {}
    std::string text(Field field) const override { return m_inner.text(field); }
    bool isEmpty(Field field) const override { return m_inner.isEmpty(field); }
    bool holds(Field field, std::string_view text) const override {
        return m_inner.holds(field, text);
    }
    void setText(Field field, std::string_view text) override { m_inner.setText(field, text); }
    std::optional<std::string> askUser(std::string_view message) override {
        if (m_standing)
            return m_standing;
        m_answer = m_inner.askUser(message);
        return m_answer;
    }
    void endApplication() override { m_inner.endApplication(); }
    const std::optional<std::string>& answer() const { return m_answer; }

private:
    FormFields& m_inner;
    std::optional<std::string> m_standing;
    std::optional<std::string> m_answer;
};

// The fields a user's edit of which changes the design: the form's inputs, the core tick
// and the core it gives, the DC requirements and the construction.
bool isEditable(Field field) {
    if (isInputField(field) || field == Field::chkCore || field == Field::TxtEI ||
        field == Field::txtH)
        return true;
    for (Field construction : kConstructionFields) {
        if (field == construction)
            return true;
    }
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        if (field == kDcFields[static_cast<std::size_t>(k)])
            return true;
    }
    return false;
}

std::string rowReason(bool zh) {
    return zh ? "直流要求只能给次级 S1 至 S7。" : "A DC requirement is for a secondary, S1 to S7.";
}

} // namespace

DesignSession::DesignSession(Showing showing)
    : m_showing(showing) {
    // Only a front end that sends its fields with each command compares them (takeEdits).
    if (showing == Showing::Everything)
        m_left = startupFieldTexts();
}

void DesignSession::reset() {
    forgetChanges();
    m_carried.reset();
    m_last.reset();
    m_answer.reset();
    m_stale = false;
    m_capacity.reset();
    if (m_showing == Showing::Everything)
        m_left = startupFieldTexts();
}

void DesignSession::took(const FormFields& fields, std::optional<std::string> answer) {
    m_answer = std::move(answer);
    m_stale = false;
    m_capacity.reset();
    if (m_showing == Showing::Everything)
        m_left = readFieldTexts(fields);
}

const CalculateResult& DesignSession::calculate(FormFields& fields, Language language) {
    m_showStatus = false;
    // The batch applies no remedy of a list later, so it needs no note of the answer, and
    // every field the run reads would pass one call more (its cost is held by a goal).
    if (m_showing == Showing::FieldsOnly) {
        // Made in place: the result holds two sets of field texts and the working values.
        struct InPlace {
            CarriedOver& carried;
            FormFields& fields;
            Language language;
            const ShopFactors& factors;
            operator CalculateResult() const {
                return calculateCommand(carried, fields, language, Showing::FieldsOnly, factors);
            }
        };
        m_last.emplace(InPlace{m_carried, fields, language, m_factors});
        took(fields, std::nullopt);
        return *m_last;
    }
    AnsweringFields answering(fields, std::nullopt);
    m_last = calculateCommand(m_carried, answering, language, m_showing, m_factors);
    took(fields, answering.answer());
    return *m_last;
}

const FixResult& DesignSession::fix(FormFields& fields, Language language, CancelFlag cancel) {
    return fixWith(fields, language, remedySearchHere(cancel));
}

const FixResult& DesignSession::fixWith(FormFields& fields, Language language,
                                        const RemedySearch& search) {
    Snapshot before = snapshot(fields);
    AnsweringFields answering(fields, std::nullopt);
    FixResult fixed = fixCommand(m_carried, answering, language, m_showing, search);
    m_last = fixed.result;
    took(fields, answering.answer());
    if (fixed.outcome == FixOutcome::Applied || fixed.outcome == FixOutcome::NothingPasses) {
        RemedyList list{fixed.fixedFrom, fixed.remedies, m_answer, std::nullopt};
        for (std::size_t i = 0; fixed.applied && i < list.remedies.size(); ++i) {
            if (list.remedies[i].changes == fixed.applied->changes) {
                list.applied = i;
                break;
            }
        }
        m_remedies = std::move(list);
    }
    const bool applied = fixed.outcome == FixOutcome::Applied;
    m_fix = std::move(fixed);
    m_showStatus = m_fix->outcome != FixOutcome::NotCompleted;
    if (applied)
        pushChange(std::move(before), fields);
    return *m_fix;
}

const CalculateResult* DesignSession::applyRemedy(std::size_t index, FormFields& fields,
                                                  Language language) {
    if (!m_remedies || index >= m_remedies->remedies.size())
        return nullptr;
    Snapshot before = snapshot(fields);
    RemedyList list = *m_remedies;
    // The remedy was proven on these texts with its changes, and on the core the question
    // was answered with there.
    eidesign::applyRemedy(m_carried, fields, list.provenOn, list.remedies[index]);
    AnsweringFields answered(fields, list.answer);
    CalculateResult result = calculateCommand(m_carried, answered, language, m_showing, m_factors);
    m_last = std::move(result);
    took(fields, list.answer);
    list.applied = index;
    m_remedies = std::move(list);
    m_showStatus = true;
    pushChange(std::move(before), fields);
    return &*m_last;
}

DesignSession::Snapshot DesignSession::snapshot(const FormFields& fields) const {
    return {readFieldTexts(fields), m_carried, m_last, m_answer, m_remedies, m_stale,
            m_showStatus,           m_fix};
}

void DesignSession::restore(const Snapshot& snapshot, FormFields& fields) {
    writeFieldTexts(fields, snapshot.texts);
    m_carried = snapshot.carried;
    m_last = snapshot.last;
    m_answer = snapshot.answer;
    m_remedies = snapshot.remedies;
    m_stale = snapshot.stale;
    m_showStatus = snapshot.showStatus;
    m_fix = snapshot.fix;
    m_capacity.reset();
    m_left = snapshot.texts;
}

void DesignSession::pushChange(Snapshot before, const FormFields& fields) {
    m_history.resize(m_done);
    m_history.emplace_back(std::move(before), snapshot(fields));
    m_done = m_history.size();
}

bool DesignSession::undo(FormFields& fields) {
    if (!canUndo())
        return false;
    --m_done;
    restore(m_history[m_done].first, fields);
    return true;
}

bool DesignSession::redo(FormFields& fields) {
    if (!canRedo())
        return false;
    restore(m_history[m_done].second, fields);
    ++m_done;
    return true;
}

void DesignSession::forgetChanges() {
    m_remedies.reset();
    m_fix.reset();
    m_showStatus = false;
    m_history.clear();
    m_done = 0;
}

void DesignSession::clear(FormFields& fields) {
    forgetChanges();
    m_carried.clear(fields);
    // The diameters and the primary turns are back at "0": the results shown are no
    // longer those of the inputs.
    if (m_last)
        m_stale = true;
    m_capacity.reset();
    if (m_showing == Showing::Everything)
        m_left = readFieldTexts(fields);
}

void DesignSession::open(FormFields& fields, const FieldTexts& texts, Language language) {
    reset();
    writeFieldTexts(fields, texts);
    m_left = texts;
    // A file saved after a completed run holds that run's figures. A Calculate on a copy of
    // them that writes back every text as it was, the verdict's words aside (the file may
    // be in the other language), is that run again: it is taken as the session's last
    // result, so the checks have their colours, the verdict is in this language and the
    // design prints. Anything else (a file edited by hand, from another version, or saved
    // after an edit) opens as before, with no result until the next Calculate. The core
    // question is answered with the core the file holds; nothing is asked.
    if (m_showing != Showing::Everything)
        return;
    InMemoryFields copy(texts);
    std::optional<std::string> asked;
    copy.setAskHandler([&texts, &asked](std::string_view) {
        asked = texts[indexOf(Field::TxtEI)];
        return asked;
    });
    CarriedOver memory;
    CalculateResult again = calculateCommand(memory, copy, language, m_showing, m_factors);
    if (!again.completed())
        return;
    FieldTexts after = readFieldTexts(copy);
    after[indexOf(Field::txtRO)] = texts[indexOf(Field::txtRO)];
    if (after != texts)
        return;
    fields.setText(Field::txtRO, copy.text(Field::txtRO));
    m_carried = std::move(memory);
    m_last = std::move(again);
    took(fields, asked);
}

void DesignSession::edited(Field field) {
    if (!isEditable(field))
        return;
    forgetChanges();
    m_capacity.reset();
    if (m_last)
        m_stale = true;
}

void DesignSession::takeEdits(const FormFields& fields) {
    for (Field field : kAllFields) {
        std::string& left = m_left[indexOf(field)];
        if (fields.holds(field, left))
            continue;
        left = fields.text(field);
        edited(field);
    }
}

bool DesignSession::resultsCurrent() const {
    return m_last && m_last->completed() && !m_stale;
}

const RemedyList* DesignSession::remedies(CancelFlag cancel) {
    if (!m_remedies && resultsCurrent() && m_last->calculation.assessment &&
        worstCheck(*m_last->calculation.assessment)) {
        std::vector<Remedy> proven = remediesOf(*m_last, m_last->shown, cancel);
        // A cancelled search is no list: the next asking searches again.
        if (cancelled(cancel))
            return nullptr;
        m_remedies = RemedyList{m_last->shown, std::move(proven), m_answer, std::nullopt};
    }
    return remedyList();
}

const RemedyList* DesignSession::otherCores(CancelFlag cancel) {
    if (!remedies(cancel))
        return nullptr;
    return otherCoresWith(remedySearchHere(cancel, RemedyScope::OtherCores));
}

const RemedyList* DesignSession::otherCoresWith(const RemedySearch& search) {
    if (!offersOtherCores())
        return remedyList();
    RemedyList& list = *m_remedies;
    std::optional<std::vector<Remedy>> found = search(*m_last, list.provenOn);
    if (!found)
        return &list;
    list.remedies.insert(list.remedies.end(), std::make_move_iterator(found->begin()),
                         std::make_move_iterator(found->end()));
    list.otherCoresProven = true;
    return &list;
}

bool DesignSession::offersOtherCores() const {
    if (!m_remedies || m_remedies->otherCoresProven || !resultsCurrent())
        return false;
    const Calculation& calculation = m_last->calculation;
    // Only for the design the list was proven on, shown now: after a Fix it is another.
    return calculation.outcome.values.givenCore && calculation.assessment &&
           m_remedies->provenOn == m_last->shown;
}

std::string DesignSession::status(Language language) const {
    if (!m_showStatus)
        return {};
    if (m_remedies && m_remedies->applied) {
        // The sentence of a Fix that had applied this remedy.
        FixResult applied;
        applied.outcome = FixOutcome::Applied;
        applied.applied = m_remedies->remedies[*m_remedies->applied];
        applied.fixedFrom = m_remedies->provenOn;
        return describe(applied, language);
    }
    return m_fix ? describe(*m_fix, language) : std::string();
}

const Capacity* DesignSession::capacity(CancelFlag cancel) {
    if (!resultsCurrent())
        return nullptr;
    if (!m_capacity) {
        Capacity found = designCapacity(m_last->shown, m_last->calculation.outcome.values, cancel);
        if (cancelled(cancel))
            return nullptr;
        m_capacity = found;
    }
    return &*m_capacity;
}

const Capacity* DesignSession::adoptCapacity(int asWoundHundredths, int rewoundHundredths) {
    if (!resultsCurrent())
        return nullptr;
    if (!m_capacity) {
        std::optional<Capacity> found =
            capacityAt(m_last->shown, m_last->calculation.outcome.values, asWoundHundredths,
                       rewoundHundredths);
        if (!found)
            return nullptr;
        m_capacity = std::move(found);
    }
    return &*m_capacity;
}

bool DesignSession::holdsRunValue(Field field, const FormFields& fields) const {
    return m_carried.holdsRunValue(field, fields);
}

bool DesignSession::isInputNow(Field field, const FormFields& fields) {
    if (field == Field::TxtEI || field == Field::txtH) {
        // The one reader of the tick: a text that is neither "0" nor "1" gives no core.
        const Expected<bool, RunStop> given = readGivenCore(fields);
        return given && *given;
    }
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (field == kVoltageFields[i] || field == kCurrentFields[i])
            return dcRowOf(fields, k) == 0;
    }
    return isEditable(field);
}

std::vector<FieldCheck> DesignSession::fieldChecks(Language language) const {
    std::vector<FieldCheck> checks;
    if (!m_last || !m_last->calculation.assessment)
        return checks;
    for (const Check& check : m_last->calculation.assessment->checks) {
        if (const std::optional<Field> field = checkedField(check.kind))
            checks.push_back({*field, check.result, describeCheck(check, language)});
    }
    return checks;
}

int DesignSession::dcRowOf(const FormFields& fields, int winding) {
    return feedingRow(fields, winding);
}

std::vector<DcRowView> DesignSession::dcRows(const FormFields& fields, Language language) const {
    std::vector<DcRowView> rows;
    const Expected<std::vector<DcSecondary>, RunStop> read = readDcRequirements(fields);
    const bool judged = m_last && m_last->completed();
    const Expected<MainsSupply, RunStop> supply = readMainsSupply(fields);
    const double mainsLow = supply ? supply->low : kMainsLow;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto at = static_cast<std::size_t>(k);
        DcRowView row;
        row.winding = k;
        row.field = kDcFields[at];
        row.text = fields.text(row.field);
        if (row.text.empty())
            continue;
        row.requirement = parseDcRequirement(row.text);
        const int last =
            row.requirement && k < kLastSecondary ? lastRowTaken(row.requirement->kind, k) : k;
        for (int j = k; j <= last; ++j) {
            row.filled.push_back(kVoltageFields[static_cast<std::size_t>(j)]);
            row.filled.push_back(kCurrentFields[static_cast<std::size_t>(j)]);
        }
        if (row.requirement)
            row.tip = describeDcRequirement(*row.requirement, k, language, mainsLow);
        // The core's reason where it refuses the row: no requirement, or a row it cannot take.
        if (!read && read.error().field == row.field) {
            if (!row.tip.empty())
                row.tip += '\n';
            row.tip += describe(read.error(), language);
        } else if (!row.requirement) {
            row.tip =
                describe(RunStop{StopReason::NotADcRequirement, row.field, k, row.text}, language);
        }
        if (row.requirement && judged) {
            const std::string text = dcRequirementText(*row.requirement);
            for (const DcSecondary& dc : m_last->calculation.dc) {
                if (dc.winding != k || dcRequirementText(dc.requirement) != text)
                    continue;
                row.lines = describeDcSide(dc, language);
                row.lines.push_back(describeDcCheck(dc, language));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Expected<std::string, DcRefusal>
DesignSession::dcEntry(const FormFields& fields, int winding, std::string_view kind,
                       std::string_view volts, std::string_view amps, std::string_view microfarads,
                       Language language) {
    if (winding < kFirstSecondary || winding > kLastSecondary)
        return DcRefusal{std::nullopt, rowReason(language == Language::Chinese)};
    const Expected<DcRequirement, DcBox> requirement =
        dcRequirementOfParts(kind, volts, amps, microfarads);
    if (!requirement)
        return DcRefusal{requirement.error(), dcBoxReason(requirement.error(), language)};
    const std::string text = dcRequirementText(*requirement);
    const Field field = kDcFields[static_cast<std::size_t>(winding)];
    // The second half of the centre tap above is that requirement's, not a row of its own.
    if (feedingRow(fields, winding) == winding - 1)
        return DcRefusal{std::nullopt,
                         describe({StopReason::DcRowTaken, field, winding, text}, language)};
    if (requirement->kind == RectifierKind::CentreTap) {
        if (winding == kLastSecondary)
            return DcRefusal{
                std::nullopt,
                describe({StopReason::CentreTapWithoutHalf, field, winding, text}, language)};
        // The second half is the next row, which must be free for it.
        const int next = winding + 1;
        const Field taken = kDcFields[static_cast<std::size_t>(next)];
        if (!fields.isEmpty(taken))
            return DcRefusal{
                std::nullopt,
                describe({StopReason::DcRowTaken, taken, next, fields.text(taken)}, language)};
    }
    return text;
}

} // namespace eidesign
