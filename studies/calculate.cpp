#include "studies/calculate.h"

#include "text/number_text.h"

namespace eidesign {
namespace {

// The estimates the rise of a design judged at its corners is judged on, the hottest of
// nominal mains and its corners (a corner outside the estimates' basis before any, the first
// of equals), and where its rise and its highest flux density are.
Expected<Estimates, OutsideBasis> hottestCorner(const Expected<Estimates, OutsideBasis>& nominal,
                                                const std::vector<SupplyCorner>& corners,
                                                CornerFigures& figures) {
    const Expected<Estimates, OutsideBasis>* hottest = &nominal;
    for (const SupplyCorner& corner : corners) {
        const bool hotter = !corner.estimates
                                ? bool(*hottest)
                                : *hottest && corner.estimates->rise > (*hottest)->rise;
        if (hotter) {
            hottest = &corner.estimates;
            figures.hottest = cornerName(corner);
        }
        if (!corner.estimates)
            continue;
        // Judged as shown, two decimals, as the corner's own flag is.
        const std::optional<double> B = shownValue(corner.estimates->B, 2);
        if (B && (!figures.B || *B > *figures.B)) {
            figures.B = B;
            figures.highest = cornerName(corner);
        }
    }
    return *hottest;
}

} // namespace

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
                            std::nullopt,
                            std::nullopt,
                            {}};
    if (calculation.completed()) {
        // The method's run is done: from here on the design is judged as wound, with the
        // shop profile's factors where one is chosen.
        calculation.outcome.values.factors = factors;
        // Worked out once: the rise check and every DC-fed row take the copper as warm.
        const DesignValues& values = calculation.outcome.values;
        calculation.estimates = estimateDesign(values);
        operateDcSecondaries(values, *calculation.estimates, calculation.dc);
        if (judgedAtCorners(values.supply, values.primary)) {
            calculation.corners = studyCorners(values);
            CornerFigures figures;
            calculation.hottest =
                hottestCorner(*calculation.estimates, calculation.corners, figures);
            calculation.assessment =
                assessDesign(values, *calculation.hottest, calculation.dc, &figures);
        } else {
            calculation.assessment = assessDesign(values, *calculation.estimates, calculation.dc);
        }
        writeSlotFills(*calculation.assessment, fields);
    }
    return calculation;
}

} // namespace eidesign
