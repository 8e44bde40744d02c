#include "studies/calculate.h"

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

Calculation calculate(FormFields& fields, const ShopFactors& factors) {
    // A DC-fed row's AC voltage and current come from full runs before this one.
    std::vector<DcSecondary> dc;
    std::optional<RunStop> stop;
    if (hasDcRequirement(fields)) {
        Expected<std::vector<DcSecondary>, RunStop> rows = readDcRequirements(fields);
        if (!rows)
            stop = std::move(rows).error();
        else if (!(stop = sizeDcSecondaries(fields, *rows)))
            dc = std::move(*rows);
    }
    // Made in place, one object returned: the working values are a kilobyte, and every
    // Calculate comes here.
    Calculation calculation{stop         ? RunOutcome{std::move(stop), {}}
                            : dc.empty() ? runCalculation(fields)
                                         : runCalculation(fields, bifilarHalves(dc)),
                            std::nullopt,
                            {},
                            std::move(dc),
                            std::nullopt};
    if (calculation.completed()) {
        // The method's run is done: from here on the design is judged as wound, with the
        // shop profile's factors where one is chosen.
        calculation.outcome.values.factors = factors;
        // Worked out once: the rise check and every DC-fed row take the copper as warm.
        const DesignValues& values = calculation.outcome.values;
        calculation.estimates = estimateDesign(values);
        operateDcSecondaries(values, *calculation.estimates, calculation.dc);
        // A 50/60 Hz design's rise is judged at the hotter of its frequencies.
        std::optional<Expected<Estimates, OutsideBasis>> other;
        if (values.supply.both)
            other = estimateDesign(values, SupplyPoint{0, values.supply.frequencies()[1]});
        const bool otherHotter =
            other && (!*other ||
                      (*calculation.estimates && (*other)->rise > (*calculation.estimates)->rise));
        calculation.assessment =
            assessDesign(values, otherHotter ? *other : *calculation.estimates, calculation.dc);
        writeSlotFills(*calculation.assessment, fields);
    }
    return calculation;
}

} // namespace eidesign
