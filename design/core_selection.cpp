#include "design/core_selection.h"

#include "design/core_and_turns.h"
#include "design/design_values.h"
#include "fields/design_input.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"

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
