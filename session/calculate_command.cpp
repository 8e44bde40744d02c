#include "session/calculate_command.h"

#include "fields/write_tracker.h"

namespace eidesign {
std::vector<Field> CalculateResult::unreached() const {
    std::vector<Field> fields;
    if (completed())
        return fields;
    for (Field field : kDesignResult) {
        if (!filled.test(indexOf(field)))
            fields.push_back(field);
    }
    return fields;
}

CalculateResult calculateCommand(CarriedOver& carried, FormFields& fields, Language language,
                                 Showing showing, const ShopFactors& factors) {
    const bool everything = showing == Showing::Everything;
    CalculateResult result;
    if (everything)
        result.entered = readFieldTexts(fields);
    WriteTracker run(fields);
    result.calculation = carried.calculate(run, factors);
    if (everything) {
        result.verdict =
            verdictBox(result.calculation.assessment, result.calculation.carriedOver, language);
    } else {
        result.verdict.line =
            verdictBoxLine(result.calculation.assessment, result.calculation.carriedOver, language);
        result.verdict.tone =
            verdictTone(result.calculation.assessment, result.calculation.carriedOver);
    }
    // The verdict box is a field like the others: every front end shows its line there.
    run.setText(Field::txtRO, result.verdict.line);
    result.written = run.writtenFields();
    result.filled = run.filledFields();
    if (everything)
        result.shown = readFieldTexts(fields);
    return result;
}

} // namespace eidesign
