#include "checks/verdict_box.h"

#include "checks/verdict.h"

namespace eidesign {

std::optional<Field> checkedField(CheckKind kind) {
    switch (kind) {
    case CheckKind::PrimaryFill:
        return Field::TextK1;
    case CheckKind::SecondaryFill:
        return Field::TextK2;
    case CheckKind::FluxDensity:
        return Field::txtB;
    case CheckKind::Regulation:
        return Field::txtU21;
    case CheckKind::Rise:
    case CheckKind::DcVoltage:
        break;
    }
    return std::nullopt;
}

std::string verdictBoxLine(const std::optional<Assessment>& assessment,
                           const std::vector<CarriedValue>& carried, Language language) {
    if (!assessment)
        return {};
    if (!carried.empty())
        return carriedOverLine(carried, language);
    return verdictLine(*assessment, language);
}

CheckResult verdictTone(const std::optional<Assessment>& assessment,
                        const std::vector<CarriedValue>& carried) {
    if (!assessment)
        return CheckResult::Pass;
    // Carried values are amber until Clear: the checks judge a design the user did not ask for.
    CheckResult tone = carried.empty() ? CheckResult::Pass : CheckResult::Tight;
    if (const Check* worst = worstCheck(*assessment)) {
        if (worst->result == CheckResult::Fail || tone == CheckResult::Pass)
            tone = worst->result;
    }
    return tone;
}

VerdictBox verdictBox(const std::optional<Assessment>& assessment,
                      const std::vector<CarriedValue>& carried, Language language) {
    VerdictBox box;
    if (!assessment)
        return box;
    box.details = verdictDetails(*assessment, language);
    if (!carried.empty())
        box.details = carriedOverDetails(carried, language) + "\n\n" + box.details;
    box.line = verdictBoxLine(assessment, carried, language);
    box.tone = verdictTone(assessment, carried);
    return box;
}

} // namespace eidesign
