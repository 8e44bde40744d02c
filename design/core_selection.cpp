#include "design/core_selection.h"

#include "design/core_and_turns.h"
#include "design/design_values.h"
#include "fields/design_input.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"

#include <algorithm>

namespace eidesign {

std::array<CoreOption, 2> questionOptions() {
    std::array<CoreOption, 2> options;
    const QuestionChoice* choices[] = {&kQuestionChoice48, &kQuestionChoice57};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QuestionChoice& choice = *choices[i];
        options[i] = {choice.EI, choice.H, coreWeight(lookupCoreData(choice.EI), choice.H)};
    }
    return options;
}

Expected<bool, RunStop> readGivenCore(const FormFields& fields) {
    if (fields.holds(Field::chkCore, "0"))
        return false;
    if (fields.holds(Field::chkCore, "1"))
        return true;
    return RunStop{StopReason::NotATick, Field::chkCore, 0, fields.text(Field::chkCore)};
}

Expected<CoreChoice, RunStop> takeGivenCore(double P2, const FormFields& fields) {
    const std::string sizeText = fields.text(Field::TxtEI);
    const std::optional<double> EI = parseNumber(sizeText);
    if (!EI ||
        std::find(kGivenCoreSizes.begin(), kGivenCoreSizes.end(), *EI) == kGivenCoreSizes.end())
        return RunStop{StopReason::NotAGivenCoreSize, Field::TxtEI, 0, sizeText};
    const std::string stackText = fields.text(Field::txtH);
    const std::optional<double> H = parseNumber(stackText);
    if (!H || !(*H > 0))
        return RunStop{StopReason::StackNotPositive, Field::txtH, 0, stackText};
    // A stack far longer than the tongue is wide leaves a long, thin centre limb
    // that no bobbin of the tables fits; 3 x the tongue is past every stack the
    // tables give (EI 48 x 40, the longest, is 2.5 x its 16 mm tongue).
    const double limit = 3 * lookupCoreData(*EI).tongue;
    if (*H > limit)
        return RunStop{StopReason::StackTooHigh, Field::txtH, 0, stackText, limit};
    return CoreChoice{*EI, *H, P2, std::nullopt};
}

Expected<CoreChoice, RunStop> selectCore(double E5, double P2, FormFields& fields) {
    const std::optional<SelectionMatch> match = findSelectionRow(E5, P2);
    if (!match) {
        // Above 500 W there is no rated core. Ending the application here
        // would throw away everything typed without a word, so the run stops
        // and says why instead.
        return RunStop{StopReason::PowerAbove500, Field::txtP2, 0, {}, P2};
    }
    const SelectionRow& row = *match->row;
    CoreChoice choice{row.EI, row.H, row.Pmax, row.Bshown};
    if (row.asksUser) {
        const std::optional<std::string> answer = fields.askUser(kCoreQuestion);
        if (!answer)
            return RunStop{StopReason::QuestionUnanswered, std::nullopt, 0, {}};
        const std::optional<double> value = parseNumber(*answer);
        if (!value)
            return RunStop{StopReason::AnswerNotANumber, std::nullopt, 0, *answer};
        const QuestionChoice& picked = *value == 48 ? kQuestionChoice48 : kQuestionChoice57;
        choice = CoreChoice{picked.EI, picked.H, kQuestionRowPmax, std::nullopt};
    }
    fields.setText(Field::TxtEI, NumberText(choice.EI).view());
    fields.setText(Field::txtH, NumberText(choice.H).view());
    // The row's own flux density stays a working value: txtB shows the flux
    // density the core runs at with the turns actually used, which comes later.
    return choice;
}

} // namespace eidesign
