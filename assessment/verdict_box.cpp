#include "assessment/verdict_box.h"

#include "assessment/verdict.h"
#include "fields/windings.h"
#include "text/number_text.h"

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

namespace {

// The DC-fed row furthest below its DC voltage, when it is worse than every other check.
const DcSecondary* worstDcRow(const Calculation& calculation) {
    if (calculation.dc.empty())
        return nullptr;
    const Check* worst = worstCheck(*calculation.assessment);
    const DcSecondary* row = nullptr;
    for (const DcSecondary& dc : calculation.dc) {
        const int worse = row ? severity(row->result) : worst ? severity(worst->result) : 0;
        if (severity(dc.result) > worse)
            row = &dc;
    }
    return row;
}

} // namespace

std::string verdictBoxLine(const Calculation& calculation, Language language) {
    if (!calculation.assessment)
        return {};
    if (!calculation.carriedOver.empty())
        return carriedOverLine(calculation.carriedOver, language);
    if (const DcSecondary* row = worstDcRow(calculation)) {
        const bool zh = language == Language::Chinese;
        const std::string name(kWindingNames[static_cast<std::size_t>(row->winding)]);
        const std::string got =
            row->problem ? std::string("—") : formatFigure(row->operation.Vdc, 2) + " V";
        return zh ? name + " 满载直流 " + got + "，要求 " + formatFigure(row->requirement.Vdc, 2) +
                        " V"
                  : name + " DC " + got + " for " + formatFigure(row->requirement.Vdc, 2) + " V";
    }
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
    for (const DcSecondary& row : calculation.dc) {
        if (severity(row.result) > severity(tone))
            tone = row.result;
    }
    return tone;
}

VerdictBox verdictBox(const Calculation& calculation, Language language) {
    VerdictBox box;
    if (!calculation.assessment)
        return box;
    const Assessment& assessment = *calculation.assessment;
    box.details = verdictDetails(assessment, language);
    for (const DcSecondary& row : calculation.dc)
        box.details += '\n' + describeDcCheck(row, language);
    if (!calculation.carriedOver.empty())
        box.details = carriedOverDetails(calculation.carriedOver, language) + "\n\n" + box.details;
    box.line = verdictBoxLine(calculation, language);
    box.tone = verdictTone(calculation);
    return box;
}

} // namespace eidesign
