#include "assessment/verdict_box.h"

#include "assessment/verdict.h"

namespace eidesign {

Field checkedField(CheckKind kind) {
    switch (kind) {
    case CheckKind::PrimaryFill:
        return Field::TextK1;
    case CheckKind::SecondaryFill:
        return Field::TextK2;
    case CheckKind::FluxDensity:
        return Field::txtB;
    case CheckKind::Regulation:
        return Field::txtU21;
    }
    return Field::txtRO;
}

std::string verdictBoxLine(const Calculation& calculation, Language language) {
    if (!calculation.assessment)
        return {};
    if (!calculation.carriedOver.empty())
        return carriedOverLine(calculation.carriedOver, language);
    return verdictLine(*calculation.assessment, language);
}

CheckResult verdictTone(const Calculation& calculation) {
    if (!calculation.assessment)
        return CheckResult::Pass;
    // Carried values are amber until Clear: the checks judge a design the user did not ask for.
    CheckResult tone = calculation.carriedOver.empty() ? CheckResult::Pass : CheckResult::Tight;
    if (const Check* worst = worstCheck(*calculation.assessment)) {
        if (worst->result == CheckResult::Fail || tone == CheckResult::Pass)
            tone = worst->result;
    }
    return tone;
}

VerdictBox verdictBox(const Calculation& calculation, Language language) {
    VerdictBox box;
    if (!calculation.assessment)
        return box;
    const Assessment& assessment = *calculation.assessment;
    box.details = verdictDetails(assessment, language);
    if (!calculation.carriedOver.empty())
        box.details = carriedOverDetails(calculation.carriedOver, language) + "\n\n" + box.details;
    box.line = verdictBoxLine(calculation, language);
    box.tone = verdictTone(calculation);
    return box;
}

} // namespace eidesign
