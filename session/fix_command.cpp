#include "session/fix_command.h"

#include "fields/windings.h"

#include <utility>

namespace eidesign {
namespace {

// The form as it is, except that the core question is answered as the design before
// the fix had it answered: the fix changes turns, wires or gives the core, never the
// output power the question depends on, and must not ask again.
class AnsweredFields final : public FormFields {
public:
    AnsweredFields(FormFields& inner, std::optional<std::string> answer)
        : m_inner(inner)
        , m_answer(std::move(answer)) {}
    std::string text(Field field) const override { return m_inner.text(field); }
    void setText(Field field, std::string_view text) override { m_inner.setText(field, text); }
    std::optional<std::string> askUser(std::string_view) override { return m_answer; }
    void endApplication() override { m_inner.endApplication(); }

private:
    FormFields& m_inner;
    std::optional<std::string> m_answer;
};

} // namespace

void applyRemedy(CarriedOver& carried, FormFields& fields, const FieldTexts& provenOn,
                 const Remedy& remedy) {
    writeFieldTexts(fields, provenOn);
    for (const FieldChange& change : remedy.changes) {
        fields.setText(change.field, change.text);
        carried.chooseForRun(change.field);
        for (int k = kPrimary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (change.field == kDiameterFields[i])
                carried.chooseForRun(kStrandFields[i]);
        }
    }
}

std::vector<Remedy> remediesOf(const CalculateResult& result, const FieldTexts& shown,
                               CancelFlag cancel, RemedyScope scope) {
    const Calculation& calculation = result.calculation;
    if (!calculation.assessment)
        return {};
    return proveRemedies(shown, calculation.outcome.values, *calculation.assessment, cancel, scope);
}

RemedySearch remedySearchHere(CancelFlag cancel, RemedyScope scope) {
    return [cancel, scope](const CalculateResult& result,
                           const FieldTexts& shown) -> std::optional<std::vector<Remedy>> {
        std::vector<Remedy> proven = remediesOf(result, shown, cancel, scope);
        if (cancelled(cancel))
            return std::nullopt;
        return proven;
    };
}

FixResult fixCommand(CarriedOver& carried, FormFields& fields, Language language, Showing showing,
                     CancelFlag cancel) {
    return fixCommand(carried, fields, language, showing, remedySearchHere(cancel));
}

FixResult fixCommand(CarriedOver& carried, FormFields& fields, Language language, Showing showing,
                     const RemedySearch& search) {
    FixResult fix;
    fix.before = readFieldTexts(fields);
    fix.result = calculateCommand(carried, fields, language, showing);
    if (!fix.result.completed()) {
        fix.outcome = FixOutcome::NotCompleted;
        return fix;
    }
    if (!worstCheck(*fix.result.calculation.assessment)) {
        fix.outcome = FixOutcome::AlreadyPasses;
        return fix;
    }
    fix.fixedFrom = readFieldTexts(fields);
    std::optional<std::vector<Remedy>> proven = search(fix.result, fix.fixedFrom);
    if (!proven) {
        fix.outcome = FixOutcome::Cancelled;
        return fix;
    }
    fix.remedies = std::move(*proven);
    const Remedy* best = bestPassingRemedy(fix.remedies);
    if (!best) {
        fix.outcome = FixOutcome::NothingPasses;
        return fix;
    }
    fix.applied = *best;
    applyRemedy(carried, fields, fix.fixedFrom, *best);
    AnsweredFields answered(fields, questionAnswerFor(fix.result.calculation.outcome.values));
    fix.result = calculateCommand(carried, answered, language, showing);
    fix.outcome = FixOutcome::Applied;
    return fix;
}

std::string describe(const FixResult& fix, Language language) {
    const bool zh = language == Language::Chinese;
    switch (fix.outcome) {
    case FixOutcome::Applied:
        return (zh ? "已修正：" : "Fixed: ") +
               remedySummary(*fix.applied, fix.fixedFrom, language) + (zh ? "。" : ".");
    case FixOutcome::AlreadyPasses:
        return zh ? "设计已通过全部检查，无需修正。"
                  : "The design passes every check; nothing to fix.";
    case FixOutcome::NothingPasses:
        return zh ? "没有能通过全部检查的修正方案，未作任何改动。"
                  : "No remedy passes every check; nothing was changed.";
    case FixOutcome::NotCompleted:
        return zh ? "计算未完成，无法修正。"
                  : "The run did not complete, so there is nothing to fix.";
    case FixOutcome::Cancelled:
        return zh ? "修正已取消，未作任何改动。" : "Fix was cancelled; nothing was changed.";
    }
    return {};
}

} // namespace eidesign
