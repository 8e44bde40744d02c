#include "studies/trial_run.h"

#include "studies/calculate.h"

namespace eidesign {

bool TrialRun::passes() const {
    if (!assessment)
        return false;
    for (const Check& check : assessment->checks) {
        if (check.result != CheckResult::Pass)
            return false;
    }
    return true;
}

std::optional<double> TrialRun::rise() const {
    const std::optional<Expected<Estimates, OutsideBasis>>& judged = hottest ? hottest : estimates;
    if (!judged || !*judged)
        return std::nullopt;
    return (**judged).rise;
}

std::optional<std::string> questionAnswerFor(const DesignValues& values) {
    // The question offers EI-48 x 30.5 for the answer 48 and EI-57 x 19 for any other.
    return std::string(values.EI == 48 ? "48" : "57");
}

void applyChanges(FieldTexts& texts, const std::vector<FieldChange>& changes) {
    for (const FieldChange& change : changes)
        texts[indexOf(change.field)] = change.text;
}

TrialRun trialRun(const FieldTexts& texts, const std::vector<FieldChange>& changes,
                  const std::optional<std::string>& answer, const ShopFactors& factors) {
    FieldTexts start = texts;
    applyChanges(start, changes);
    InMemoryFields fields(std::move(start));
    fields.setAskHandler([&answer](std::string_view) { return answer; });
    Calculation calculation = calculate(fields, factors);
    TrialRun trial{std::move(calculation.outcome),   std::move(calculation.assessment),
                   std::move(calculation.estimates), fields.texts(),
                   std::move(calculation.dc),        std::move(calculation.hottest)};
    return trial;
}

} // namespace eidesign
