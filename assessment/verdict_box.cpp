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

VerdictBox verdictBox(const Calculation& calculation, Language language) {
    VerdictBox box;
    if (!calculation.assessment)
        return box;
    const Assessment& assessment = *calculation.assessment;
    box.details = verdictDetails(calculation.outcome.values, assessment, language);
    if (!calculation.carriedOver.empty()) {
        box.line = carriedOverLine(calculation.carriedOver, language);
        box.details = carriedOverDetails(calculation.carriedOver, language) + "\n\n" + box.details;
        box.tone = CheckResult::Tight;
    } else {
        box.line = verdictLine(assessment, language);
    }
    if (const Check* worst = worstCheck(assessment)) {
        if (worst->result == CheckResult::Fail || box.tone == CheckResult::Pass)
            box.tone = worst->result;
    }
    return box;
}

} // namespace eidesign
