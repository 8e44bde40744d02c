#include "assessment/calculate.h"

namespace eidesign {

void writeSlotFills(const Assessment& assessment, FormFields& fields) {
    // The checks hold each fill's text as shown, so the box and its verdict agree.
    for (const Check& check : assessment.checks) {
        if (check.text.empty())
            continue;
        if (check.kind == CheckKind::PrimaryFill)
            fields.setText(Field::TextK1, check.text);
        else if (check.kind == CheckKind::SecondaryFill)
            fields.setText(Field::TextK2, check.text);
    }
}

Calculation calculate(FormFields& fields) {
    Calculation calculation;
    // A DC-fed row's AC voltage and current come from full runs before this one.
    if (hasDcRequirement(fields)) {
        Expected<std::vector<DcSecondary>, RunStop> rows = readDcRequirements(fields);
        if (!rows) {
            calculation.outcome.stop = std::move(rows).error();
            return calculation;
        }
        if (std::optional<RunStop> stop = sizeDcSecondaries(fields, *rows)) {
            calculation.outcome.stop = std::move(stop);
            return calculation;
        }
        calculation.dc = std::move(*rows);
    }
    calculation.outcome = runCalculation(fields);
    if (calculation.completed()) {
        calculation.assessment = assessDesign(calculation.outcome.values);
        writeSlotFills(*calculation.assessment, fields);
        judgeDcSecondaries(calculation.outcome.values, calculation.dc);
    }
    return calculation;
}

} // namespace eidesign
