#include "checks/checks.h"

#include "design/winding_sizing.h"
#include "tables/core_data.h"
#include "tables/wire_lookup.h"
#include "text/number_text.h"

#include <algorithm>
#include <cmath>

namespace eidesign {
namespace {

// "From a shown 0.90 ... up to 1.00": the limit itself is already tight.
CheckResult judgeFill(double shown, double limit) {
    if (shown >= kSlotFull)
        return CheckResult::Fail;
    if (shown >= limit)
        return CheckResult::Tight;
    return CheckResult::Pass;
}

// A figure and the value its text reads as: the checks judge what the user sees.
void setShown(Check& check, double value, int decimals) {
    check.text = formatFigure(value, decimals);
    check.value = parseNumber(check.text);
}

Check fillCheck(CheckKind kind, const std::optional<double>& K, double limit) {
    Check check{kind, std::nullopt, limit, CheckResult::Fail, {}};
    if (K)
        setShown(check, *K, 2);
    if (check.value)
        check.result = judgeFill(*check.value, limit);
    return check;
}

// How far a check is past its limit, to rank the failing ones.
double excess(const Check& check) {
    // A rise without an estimate follows from another figure out of range, which says more.
    if (!check.value)
        return check.kind == CheckKind::Rise ? 0 : INFINITY;
    const double atCorner =
        check.cornerValue ? *check.cornerValue / kFluxDensityAtHighSupplyLimit : 0;
    return std::max(*check.value / check.limit, atCorner);
}

} // namespace

int severity(CheckResult result) {
    return result == CheckResult::Fail ? 2 : result == CheckResult::Tight ? 1 : 0;
}

Assessment assessDesign(const DesignValues& values) {
    Assessment assessment;
    // The four of the build, the rise, and a DC-fed row or two without a second allocation.
    assessment.checks.reserve(7);
    assessment.fill = slotFill(values);
    const SlotFill& fill = assessment.fill;
    if (fill.single) {
        // One window, one fill: the primary's check names it.
        if (fill.windings[kPrimary] || fill.windings[kFirstSecondary]) {
            Check check = fillCheck(CheckKind::PrimaryFill, fill.K1, kSingleFillLimit);
            check.window = true;
            assessment.checks.push_back(check);
        }
    } else if (fill.windings[kPrimary]) {
        assessment.checks.push_back(fillCheck(CheckKind::PrimaryFill, fill.K1, kPrimaryFillLimit));
    }
    if (!fill.single && fill.windings[kFirstSecondary])
        assessment.checks.push_back(
            fillCheck(CheckKind::SecondaryFill, fill.K2, kSecondaryFillLimit));
    if (values.BactShown) {
        Check check{
            CheckKind::FluxDensity, values.BactShown, kFluxDensityLimit, CheckResult::Pass, {}};
        if (*check.value > kFluxDensityLimit)
            check.result = CheckResult::Fail;
        assessment.checks.push_back(check);
    }
    if (values.regulation) {
        Check check{CheckKind::Regulation, values.regulation, values.E5, CheckResult::Pass, {}};
        if (*values.regulation > values.E5)
            check.result = CheckResult::Fail;
        assessment.checks.push_back(check);
    }
    return assessment;
}

const Check* worstCheck(const Assessment& assessment) {
    const Check* worst = nullptr;
    for (const Check& check : assessment.checks) {
        if (check.result == CheckResult::Pass)
            continue;
        // A DC voltage is the design's own figure on a row's load, not a limit of the
        // build: at the same severity the build's check is named, and the first DC row.
        const bool ranked =
            check.kind != CheckKind::DcVoltage && worst && worst->kind != CheckKind::DcVoltage;
        if (!worst || severity(check.result) > severity(worst->result) ||
            (ranked && severity(check.result) == severity(worst->result) &&
             excess(check) > excess(*worst)))
            worst = &check;
    }
    return worst;
}

Check dcCheck(const DcSecondary& row) {
    Check check{CheckKind::DcVoltage, std::nullopt, row.requirement.Vdc, CheckResult::Fail, {}};
    check.winding = row.winding;
    check.problem = row.problem;
    if (row.problem)
        return check;
    setShown(check, row.figure, 2);
    check.minimum = row.requirement.minimum;
    check.mainsLow = row.mainsLow;
    check.deviation = row.deviation;
    check.ripple = row.operation.Vdc > 0 ? row.operation.ripple / row.operation.Vdc : INFINITY;
    if (check.minimum) {
        // A trough below the least the load takes is tight for a hair, then fails; far above
        // it the regulator behind the rail burns what it drops.
        check.result = row.deviation < -kDcDeviationTight                      ? CheckResult::Fail
                       : row.deviation < 0 || row.deviation > kDcDeviationFail ? CheckResult::Tight
                                                                               : CheckResult::Pass;
        return check;
    }
    const double off = std::fabs(row.deviation);
    check.result = off > kDcDeviationFail    ? CheckResult::Fail
                   : off > kDcDeviationTight ? CheckResult::Tight
                                             : CheckResult::Pass;
    return check;
}

Check riseCheck(const Expected<Estimates, OutsideBasis>& estimates) {
    return riseCheck(estimates, kRiseLimit);
}

Check riseCheck(const Expected<Estimates, OutsideBasis>& estimates, double limit) {
    Check check{CheckKind::Rise, std::nullopt, limit, CheckResult::Fail, {}};
    if (!estimates) {
        check.outside = estimates.error();
        return check;
    }
    // Tight within the same 5 K of the limit as of the 50 K basis.
    const double tight = limit - (kRiseLimit - kRiseTight);
    check.value = estimates->riseShown;
    check.result = *check.value > limit   ? CheckResult::Fail
                   : *check.value > tight ? CheckResult::Tight
                                          : CheckResult::Pass;
    return check;
}

Assessment assessDesign(const DesignValues& values,
                        const Expected<Estimates, OutsideBasis>& estimates,
                        const std::vector<DcSecondary>& dc, const CornerFigures* corners) {
    Assessment assessment = assessDesign(values);
    if (corners) {
        for (Check& check : assessment.checks) {
            if (check.kind != CheckKind::FluxDensity || !corners->B)
                continue;
            // Past the knee at the high end of the mains the magnetising current runs away,
            // whatever the figure at nominal mains.
            check.corner = corners->highest;
            check.cornerValue = corners->B;
            if (*corners->B > kFluxDensityAtHighSupplyLimit)
                check.result = CheckResult::Fail;
        }
    }
    assessment.checks.push_back(riseCheck(estimates, riseLimit(values.construction)));
    if (corners)
        assessment.checks.back().corner = corners->hottest;
    for (const DcSecondary& row : dc)
        assessment.checks.push_back(dcCheck(row));
    return assessment;
}

CheckResult warmDeviationResult(double deviation) {
    if (deviation < kWarmDeviationFail)
        return CheckResult::Fail;
    if (deviation < kWarmDeviationTight)
        return CheckResult::Tight;
    return CheckResult::Pass;
}

} // namespace eidesign
