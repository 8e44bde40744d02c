#include "calibration/fit.h"

#include "checks/checks.h"
#include "estimates/estimates.h"
#include "fields/windings.h"
#include "numerics/bracketed_root.h"
#include "studies/calculate.h"
#include "text/number_text.h"
#include "wound/winding_fill.h"
#include "wound/wound_copper.h"

#include <algorithm>
#include <cmath>

namespace eidesign {
namespace {

// The no-load watts and current are solved for in turn this many times: each pass moves
// the other factor by a few per cent of its last move, so six leave it settled far below
// the readings' accuracy.
constexpr int kNoLoadPasses = 6;
// The step, relative to the factor, at which a factor's root search stops.
constexpr double kFitTolerance = 1e-12;
// The brackets the factors are searched in: a core loss from a fiftieth to fifty times the
// grade's, a joint gap from none at all to 2 mm a joint, a rise from a twentieth to twenty
// times the surface rule's. A reading that asks for more is beyond what a factor explains,
// and the factor stays at the end; the table shows the residual.
constexpr double kCoreLossLow = 0.02;
constexpr double kCoreLossHigh = 50;
constexpr double kGapHigh = 2;
constexpr double kThermalLow = 0.05;
constexpr double kThermalHigh = 20;
// The mean turn and the build are closed forms, held to these: a coil wound at half or twice
// the mean turn the bobbin gives, or with a third to three times its flat build, is another
// winding than the design's (a miscounted layer, the wrong wire), not a shop's habit.
constexpr double kMeanTurnLow = 0.5;
constexpr double kMeanTurnHigh = 2;
constexpr double kBuildLow = 1.0 / 3;
constexpr double kBuildHigh = 3;

} // namespace

FactorRange factorRange(FactorKind kind) {
    switch (kind) {
    case FactorKind::CoreLoss:
        return {kCoreLossLow, kCoreLossHigh};
    case FactorKind::JointGap:
        return {-kJointGap, kGapHigh};
    case FactorKind::Build:
        return {kBuildLow, kBuildHigh};
    case FactorKind::MeanTurn:
        return {kMeanTurnLow, kMeanTurnHigh};
    case FactorKind::Thermal:
        return {kThermalLow, kThermalHigh};
    }
    return {};
}

namespace {

// A closed-form factor held to its range; its fit says where it stopped at an end.
FactorFit heldFit(double value, double uncertainty, double low, double high) {
    const double held = std::clamp(value, low, high);
    FactorFit fit{held, held == value ? uncertainty : 0, true};
    fit.atLimit = held != value;
    return fit;
}
// The no-load figures are taken at a load this small a share of the rated currents: the
// idle point does not depend on the load, and a full load the factors drive past the
// estimates' basis (a core loss fifty times the grade's) must not take the idle figures
// with it.
constexpr double kIdleLoadShare = 1e-3;
// A secondary's warm voltage is re-issued when the next unit's is off the rating by more
// than the warm check's tight limit either way; the re-issue aims at the rating and takes
// this many runs.
constexpr int kReissuePasses = 4;

bool zh(Language language) {
    return language == Language::Chinese;
}

std::string windingName(int k) {
    return std::string(kWindingNames[static_cast<std::size_t>(k)]);
}

// The root of an increasing fn in [low, high]; an end where the root lies beyond it; NaN
// where the estimates have no figure at the low end.
template <class F>
double increasingRoot(F&& fn, double low, double high) {
    const double atLow = fn(low);
    if (std::isnan(atLow))
        return NAN;
    if (!(atLow < 0))
        return low;
    const double atHigh = fn(high);
    if (!std::isnan(atHigh) && atHigh < 0)
        return high;
    return findRoot(fn, {low, atLow}, {high, atHigh}, NAN, kFitTolerance);
}

// The measured unit's design with the factors on it, at the measured supply.
struct Model {
    DesignValues values;
    const UnitMeasurements& measured;

    SupplyPoint at(double volts) const {
        return {volts == values.U1 ? 0 : volts / values.U1 - 1, values.supply.frequency};
    }

    std::optional<Estimates> idle(const ShopFactors& factors, double volts) const {
        DesignValues v = values;
        v.factors = factors;
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            WindingValues& w = v.windings[static_cast<std::size_t>(k)];
            w.I = w.I * kIdleLoadShare;
        }
        Expected<Estimates, OutsideBasis> e = estimateDesign(v, at(volts));
        if (!e)
            return std::nullopt;
        return *e;
    }

    // At the loaded test: each secondary the measurements list at its load (its rated
    // current where none is stated), the others open; every secondary at its rated current
    // where none is listed.
    std::optional<Estimates> loaded(const ShopFactors& factors) const {
        DesignValues v = values;
        v.factors = factors;
        if (!measured.secondaries.empty()) {
            for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
                WindingValues& w = v.windings[static_cast<std::size_t>(k)];
                double amps = 0;
                for (const SecondaryReading& s : measured.secondaries) {
                    if (s.winding == k)
                        amps = s.loadAmps > 0 ? s.loadAmps : w.I;
                }
                w.I = amps;
            }
        }
        Expected<Estimates, OutsideBasis> e = estimateDesign(v, at(measured.supply));
        if (!e)
            return std::nullopt;
        return *e;
    }
};

struct NoLoadFactors {
    double coreLoss = 1;
    double jointGap = 0;
    bool failed = false;
};

NoLoadFactors fitNoLoad(const Model& model, ShopFactors factors, const NoLoadReading& test,
                        std::optional<double> watts, std::optional<double> amps) {
    NoLoadFactors fit;
    const int passes = watts && amps ? kNoLoadPasses : 1;
    for (int pass = 0; pass < passes && !fit.failed; ++pass) {
        if (watts) {
            fit.coreLoss = increasingRoot(
                [&](double c) {
                    ShopFactors f = factors;
                    f.coreLoss = c;
                    f.jointGap = fit.jointGap;
                    const std::optional<Estimates> e = model.idle(f, test.volts);
                    return e ? e->noLoadLoss - *watts : NAN;
                },
                kCoreLossLow, kCoreLossHigh);
            fit.failed = std::isnan(fit.coreLoss);
        }
        if (amps && !fit.failed) {
            fit.jointGap = increasingRoot(
                [&](double g) {
                    ShopFactors f = factors;
                    f.coreLoss = fit.coreLoss;
                    f.jointGap = g;
                    const std::optional<Estimates> e = model.idle(f, test.volts);
                    return e ? e->I0 - *amps : NAN;
                },
                -kJointGap, kGapHigh);
            fit.failed = std::isnan(fit.jointGap);
        }
    }
    return fit;
}

double fitThermal(const Model& model, ShopFactors factors, double rise) {
    return increasingRoot(
        [&](double t) {
            factors.thermal = t;
            const std::optional<Estimates> e = model.loaded(factors);
            return e ? e->rise - rise : NAN;
        },
        kThermalLow, kThermalHigh);
}

std::string outsideSentence(Language language) {
    return zh(language) ? "在测量条件下这些估算超出其依据：无法拟合"
                        : "the estimates are outside their basis at the measured conditions: "
                          "nothing can be fitted";
}

std::string resistanceLabel(int k, Language language) {
    return zh(language) ? windingName(k) + " 电阻（20 °C）"
                        : windingName(k) + " resistance at 20 °C";
}

// The re-issue: the measured unit's core, stack and primary turns fixed, each secondary whose
// next unit would be off its rating asks for the voltage that brings it there.
void reissue(Calibration& calibration, const FieldTexts& design, const FieldTexts& left,
             const std::optional<std::string>& answer, const Model& model,
             const std::array<double, 9>& carried) {
    // The next unit is wound on the same core with the same primary turns and wires: only
    // the secondaries' turns change, through the voltages they are asked for.
    FieldTexts texts = design;
    texts[indexOf(Field::chkCore)] = "1";
    for (Field field : {Field::TxtEI, Field::txtH, Field::txtW1})
        texts[indexOf(field)] = left[indexOf(field)];
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& w = model.values.windings[i];
        if (!w.sized || !(w.d > 0))
            continue;
        texts[indexOf(kDiameterFields[i])] = formatNumber(w.d);
        texts[indexOf(kStrandFields[i])] = formatNumber(w.n > 0 ? w.n : 1);
    }
    const auto run = [&](const FieldTexts& t) {
        InMemoryFields fields(t);
        fields.setAskHandler([&answer](std::string_view) { return answer; });
        return calculate(fields, calibration.factors);
    };
    const auto deviation = [&](const Calculation& c, int k) {
        const auto i = static_cast<std::size_t>(k);
        const double U = model.values.windings[i].U;
        return ((*c.estimates)->Uwarm[i] * carried[i] - U) / U;
    };
    // The unit as wound, with the profile: what the next one would give unchanged.
    Calculation first = run(design);
    if (!first.completed() || !first.estimates || !*first.estimates)
        return;
    std::vector<int> off;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (carried[i] == 0 || !(model.values.windings[i].U > 0))
            continue;
        const double d = deviation(first, k);
        const Field field = kVoltageFields[i];
        if ((d < kWarmDeviationTight || d > -kWarmDeviationTight) &&
            parseNumber(texts[indexOf(field)])) {
            off.push_back(k);
            ReissueChange change;
            change.winding = k;
            change.turnsBefore = first.outcome.values.windings[i].Ncorrected;
            change.voltsBefore = texts[indexOf(field)];
            change.deviationBefore = d;
            calibration.changes.push_back(change);
        }
    }
    if (off.empty())
        return;
    Calculation last = run(texts);
    if (!last.completed() || !last.estimates || !*last.estimates) {
        calibration.changes.clear();
        return;
    }
    FieldTexts next = texts;
    for (int pass = 0; pass < kReissuePasses; ++pass) {
        for (int k : off) {
            const auto i = static_cast<std::size_t>(k);
            const Field field = kVoltageFields[i];
            const double asked = *parseNumber(next[indexOf(field)]);
            const double U = model.values.windings[i].U;
            const double expected = (*last.estimates)->Uwarm[i] * carried[i];
            // The field's text to two decimals, as a user types a voltage.
            next[indexOf(field)] = formatNumber(std::round(asked * (U / expected) * 100) / 100);
        }
        Calculation again = run(next);
        if (!again.completed() || !again.estimates || !*again.estimates)
            break;
        last = std::move(again);
        texts = next;
    }
    calibration.reissued = texts;
    for (ReissueChange& change : calibration.changes) {
        const auto i = static_cast<std::size_t>(change.winding);
        change.voltsAfter = texts[indexOf(kVoltageFields[i])];
        change.turnsAfter = last.outcome.values.windings[i].Ncorrected;
        change.deviationAfter = deviation(last, change.winding);
        change.passes = warmDeviationResult(change.deviationAfter) == CheckResult::Pass;
    }
}

// The table's labels take this many terminal columns: the longest, "S1 负载电压（热态） (V)",
// and one to spare.
constexpr std::size_t kLabelColumns = 28;

// Columns a text takes in a terminal: CJK characters and full-width forms two, any other one.
std::size_t terminalWidth(std::string_view text) {
    std::size_t columns = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Three-byte sequences from U+2E80 on (E2 BA 80) are the wide ones the labels use.
        const bool wide =
            length == 3 &&
            (lead > 0xE2 ||
             (static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]) >= 0xBA));
        columns += wide ? 2 : 1;
        i += length;
    }
    return columns;
}

std::string sourceLine(const DesignValues& values, const UnitMeasurements& m) {
    std::string s = "EI-" + formatNumber(values.EI) + " × " + formatNumber(values.H) + ", " +
                    formatNumber(values.U1) + " V";
    if (m.noLoad) {
        s += "; no load at " + formatNumber(m.noLoad->volts) + " V:";
        if (m.noLoad->watts)
            s += " " + formatNumber(m.noLoad->watts->value) + " W";
        if (m.noLoad->amps)
            s += " " + formatNumber(m.noLoad->amps->value) + " A";
    }
    for (const SecondaryReading& r : m.secondaries) {
        if (r.loadedVolts)
            s += "; " + windingName(r.winding) + " " + formatNumber(r.loadedVolts->value) +
                 " V loaded";
    }
    if (!m.resistances.empty())
        s += "; " + std::to_string(m.resistances.size()) + " resistances";
    if (m.primarySlot || m.secondarySlot)
        s += "; slot builds";
    if (m.rise)
        s += "; rise " + formatNumber(m.rise->value) + " K";
    return s;
}

} // namespace

std::string factorName(FactorKind kind, Language language) {
    const bool z = zh(language);
    switch (kind) {
    case FactorKind::CoreLoss:
        return z ? "铁损系数" : "core-loss factor";
    case FactorKind::JointGap:
        return z ? "接缝气隙" : "joint gap";
    case FactorKind::Build:
        return z ? "绕组鼓胀系数" : "build factor";
    case FactorKind::MeanTurn:
        return z ? "平均匝长系数" : "mean-turn factor";
    case FactorKind::Thermal:
        return z ? "温升系数" : "thermal coefficient";
    }
    return {};
}

Expected<Calibration, std::string> calibrate(const FieldTexts& design,
                                             const std::optional<std::string>& answer,
                                             const UnitMeasurements& measured, Language language) {
    InMemoryFields fields(design);
    fields.setAskHandler([&answer](std::string_view) { return answer; });
    const Calculation unit = calculate(fields);
    if (!unit.completed())
        return zh(language) ? std::string("设计未算完：无从与样机比较")
                            : std::string("the design does not complete: there is nothing to "
                                          "compare the unit with");
    const Model model{unit.outcome.values, measured};
    const DesignValues& values = model.values;
    const ShopFactors neutral;
    Calibration c;
    ShopFactors& f = c.factors;

    // Every reading must name a winding the design has.
    for (const ResistanceReading& r : measured.resistances) {
        if (!values.windings[static_cast<std::size_t>(r.winding)].sized)
            return (zh(language) ? "设计中没有绕组 " : "the design has no winding ") +
                   windingName(r.winding);
    }
    for (const SecondaryReading& s : measured.secondaries) {
        if (!values.windings[static_cast<std::size_t>(s.winding)].sized)
            return (zh(language) ? "设计中没有绕组 " : "the design has no winding ") +
                   windingName(s.winding);
    }

    // The mean turn from the resistances, each at 20 degrees C.
    if (!measured.resistances.empty()) {
        std::vector<double> ratios;
        double accuracy = 0;
        for (const ResistanceReading& r : measured.resistances) {
            const double at20 = r.ohms.value / (1 + kCopperTemperatureCoefficient *
                                                        (r.celsius - kResistanceTemperature));
            const double ratio = at20 / woundResistance(values, r.winding);
            ratios.push_back(ratio);
            accuracy = accuracy + (r.ohms.accuracy * ratio) * (r.ohms.accuracy * ratio);
        }
        const auto n = static_cast<double>(ratios.size());
        double sum = 0;
        for (double r : ratios)
            sum = sum + r;
        const double mean = sum / n;
        double spread = 0;
        if (ratios.size() > 1) {
            for (double r : ratios)
                spread = spread + (r - mean) * (r - mean);
            spread = spread / (n - 1) / n;
        }
        const FactorFit fit =
            heldFit(mean, std::sqrt(accuracy / (n * n) + spread), kMeanTurnLow, kMeanTurnHigh);
        f.meanTurn = fit.value;
        c.fits[static_cast<std::size_t>(FactorKind::MeanTurn)] = fit;
    }

    // The bulge from the slots' builds: least squares through zero.
    {
        const SlotFill fill = slotFill(values);
        double across = 0;
        double square = 0;
        double spread = 0;
        const auto take = [&](const std::optional<Reading>& m, const std::optional<double>& K) {
            if (!m || !K)
                return;
            const double p = *K * values.core.depth;
            across = across + m->value * p;
            square = square + p * p;
            spread = spread + (p * m->value * m->accuracy) * (p * m->value * m->accuracy);
        };
        take(measured.primarySlot, fill.K1);
        take(measured.secondarySlot, fill.K2);
        if (square > 0) {
            const FactorFit fit =
                heldFit(across / square, std::sqrt(spread) / square, kBuildLow, kBuildHigh);
            f.build = fit.value;
            c.fits[static_cast<std::size_t>(FactorKind::Build)] = fit;
        }
    }

    // The core loss and the joint gap from the no-load test, and each reading's share of
    // their uncertainty: the fit again with the reading off by its accuracy.
    if (measured.noLoad) {
        const NoLoadReading& test = *measured.noLoad;
        std::optional<double> watts;
        std::optional<double> amps;
        if (test.watts)
            watts = test.watts->value;
        if (test.amps)
            amps = test.amps->value;
        const NoLoadFactors fit = fitNoLoad(model, f, test, watts, amps);
        if (fit.failed)
            return outsideSentence(language);
        double uc = 0;
        double ug = 0;
        if (watts) {
            // Off upwards, or downwards where the estimates have no figure above.
            NoLoadFactors off =
                fitNoLoad(model, f, test, *watts * (1 + test.watts->accuracy), amps);
            if (off.failed)
                off = fitNoLoad(model, f, test, *watts * (1 - test.watts->accuracy), amps);
            if (!off.failed) {
                uc = uc + (off.coreLoss - fit.coreLoss) * (off.coreLoss - fit.coreLoss);
                ug = ug + (off.jointGap - fit.jointGap) * (off.jointGap - fit.jointGap);
            }
        }
        if (amps) {
            NoLoadFactors off = fitNoLoad(model, f, test, watts, *amps * (1 + test.amps->accuracy));
            if (off.failed)
                off = fitNoLoad(model, f, test, watts, *amps * (1 - test.amps->accuracy));
            if (!off.failed) {
                uc = uc + (off.coreLoss - fit.coreLoss) * (off.coreLoss - fit.coreLoss);
                ug = ug + (off.jointGap - fit.jointGap) * (off.jointGap - fit.jointGap);
            }
        }
        f.coreLoss = fit.coreLoss;
        f.jointGap = fit.jointGap;
        if (watts)
            c.fits[static_cast<std::size_t>(FactorKind::CoreLoss)] = {
                f.coreLoss, std::sqrt(uc), true,
                f.coreLoss == kCoreLossLow || f.coreLoss == kCoreLossHigh};
        if (amps)
            c.fits[static_cast<std::size_t>(FactorKind::JointGap)] = {
                f.jointGap, std::sqrt(ug), true,
                f.jointGap == -kJointGap || f.jointGap == kGapHigh};
    }
    if (!c.fits[static_cast<std::size_t>(FactorKind::JointGap)].fitted)
        c.fits[static_cast<std::size_t>(FactorKind::JointGap)].value = 0;

    // The thermal coefficient from the rise, with every other factor in place.
    if (measured.rise) {
        const double t = fitThermal(model, f, measured.rise->value);
        if (std::isnan(t))
            return outsideSentence(language);
        double off = fitThermal(model, f, measured.rise->value * (1 + measured.rise->accuracy));
        if (std::isnan(off))
            off = fitThermal(model, f, measured.rise->value * (1 - measured.rise->accuracy));
        if (std::isnan(off))
            off = t;
        f.thermal = t;
        c.fits[static_cast<std::size_t>(FactorKind::Thermal)] = {
            t, std::fabs(off - t), true, t == kThermalLow || t == kThermalHigh};
    }

    // The table: each measurement beside the estimates without and with the factors.
    const bool z = zh(language);
    if (measured.noLoad) {
        const NoLoadReading& test = *measured.noLoad;
        const std::optional<Estimates> before = model.idle(neutral, test.volts);
        const std::optional<Estimates> after = model.idle(f, test.volts);
        if (!before || !after)
            return outsideSentence(language);
        if (test.watts)
            c.rows.push_back({z ? "空载损耗" : "No-load watts", "W", test.watts->value,
                              before->noLoadLoss, after->noLoadLoss, 2});
        if (test.amps)
            c.rows.push_back(
                {z ? "空载电流" : "No-load amps", "A", test.amps->value, before->I0, after->I0, 4});
    }
    std::array<double, 9> carried{};
    {
        const std::optional<Estimates> idleBefore = model.idle(neutral, measured.supply);
        const std::optional<Estimates> idleAfter = model.idle(f, measured.supply);
        const std::optional<Estimates> loadBefore = model.loaded(neutral);
        const std::optional<Estimates> loadAfter = model.loaded(f);
        for (const SecondaryReading& s : measured.secondaries) {
            const auto i = static_cast<std::size_t>(s.winding);
            if (s.openCircuitVolts) {
                if (!idleBefore || !idleAfter)
                    return outsideSentence(language);
                c.rows.push_back(
                    {windingName(s.winding) + (z ? " 开路电压" : " open-circuit volts"), "V",
                     s.openCircuitVolts->value, idleBefore->Unoload[i], idleAfter->Unoload[i], 2});
            }
            if (s.loadedVolts) {
                if (!loadBefore || !loadAfter)
                    return outsideSentence(language);
                c.rows.push_back(
                    {windingName(s.winding) + (z ? " 负载电压（热态）" : " loaded volts, warm"),
                     "V", s.loadedVolts->value, loadBefore->Uwarm[i], loadAfter->Uwarm[i], 2});
                carried[i] = s.loadedVolts->value / loadAfter->Uwarm[i];
            }
        }
        if (measured.rise) {
            if (!loadBefore || !loadAfter)
                return outsideSentence(language);
            c.rows.push_back({z ? "温升" : "Rise", "K", measured.rise->value, loadBefore->rise,
                              loadAfter->rise, 1});
        }
    }
    for (const ResistanceReading& r : measured.resistances) {
        const double at20 = r.ohms.value / (1 + kCopperTemperatureCoefficient *
                                                    (r.celsius - kResistanceTemperature));
        DesignValues fitted = values;
        fitted.factors = f;
        c.rows.push_back({resistanceLabel(r.winding, language), "Ω", at20,
                          woundResistance(values, r.winding), woundResistance(fitted, r.winding),
                          3});
    }
    {
        DesignValues fitted = values;
        fitted.factors = f;
        const SlotFill before = slotFill(values);
        const SlotFill after = slotFill(fitted);
        const double depth = values.core.depth;
        if (measured.primarySlot && before.K1 && after.K1)
            c.rows.push_back({z ? "初级槽绕组厚度" : "Primary slot build", "mm",
                              measured.primarySlot->value, *before.K1 * depth, *after.K1 * depth,
                              2});
        if (measured.secondarySlot && before.K2 && after.K2)
            c.rows.push_back({z ? "次级槽绕组厚度" : "Secondary slot build", "mm",
                              measured.secondarySlot->value, *before.K2 * depth, *after.K2 * depth,
                              2});
    }
    c.source = sourceLine(values, measured);
    reissue(c, design, readFieldTexts(fields), answer, model, carried);
    return c;
}

std::string calibrationText(const Calibration& c, Language language) {
    const bool z = zh(language);
    std::string out = z ? "由样机拟合的系数（± 一个标准不确定度）：\n"
                        : "Factors fitted to the wound unit (± one standard uncertainty):\n";
    for (std::size_t i = 0; i < kFactorCount; ++i) {
        const auto kind = static_cast<FactorKind>(i);
        const FactorFit& fit = c.fits[i];
        const bool gap = kind == FactorKind::JointGap;
        std::string line = "  " + factorName(kind, language) + (z ? "：" : ": ");
        if (!fit.fitted) {
            line += formatFixed(fit.value, gap ? 4 : 3) + (gap ? " mm" : "") +
                    (z ? "（未测量，保持中性）" : " (not measured: neutral)");
        } else {
            line += (gap && fit.value > 0 ? "+" : "") + formatFixed(fit.value, gap ? 4 : 3) +
                    " ± " + formatFixed(fit.uncertainty, gap ? 4 : 3) + (gap ? " mm" : "");
            if (fit.atLimit)
                line += z ? "（已到范围端点：读数超出此系数所能解释，残差见下表）"
                          : " (at the end of its range: the reading asks for more than this "
                            "factor explains; the residual below shows the rest)";
        }
        out += line + "\n";
    }
    // The labels padded to one column in the terminal (a Chinese character two wide), each
    // figure right-aligned in ten.
    const auto label = [&out](const std::string& text) {
        out.append(text);
        const std::size_t columns = terminalWidth(text);
        out.append(columns < kLabelColumns ? kLabelColumns - columns : 1, ' ');
    };
    const auto column = [&out](const std::string& text) {
        const std::size_t columns = terminalWidth(text);
        out.append(columns < 10 ? 10 - columns : 1, ' ');
        out.append(text);
    };
    out.append("\n");
    label(z ? "测量值" : "Measurement");
    for (const char* heading :
         z ? std::array<const char*, 4>{"实测", "未拟合", "拟合后", "残差"}
           : std::array<const char*, 4>{"measured", "unfitted", "fitted", "residual"})
        column(heading);
    out.append("\n");
    for (const FitRow& row : c.rows) {
        const double residual = (row.measured - row.fitted) / row.measured * 100;
        label(row.quantity + " (" + row.unit + ")");
        column(formatFixed(row.measured, row.decimals));
        column(formatFixed(row.unfitted, row.decimals));
        column(formatFixed(row.fitted, row.decimals));
        // A residual that rounds to zero is "+0.0 %", never "-0.0 %".
        const std::string digits = formatFigure(residual, 1);
        std::string share = digits.front() == '-' ? "" : "+";
        share.append(digits);
        share.append(" %");
        column(share);
        out.append("\n");
    }
    out += z ? "\n下一台的改动：\n" : "\nRe-issue for the next unit:\n";
    if (c.changes.empty()) {
        out += z ? "  无需改动：每个实测次级的热态满载电压都在检查范围内。\n"
                 : "  No change called for: every measured secondary's warm full-load voltage "
                   "is within the checks.\n";
    }
    for (const ReissueChange& ch : c.changes) {
        const std::string name = windingName(ch.winding);
        const std::string before = formatFigure(ch.deviationBefore * 100, 1);
        const std::string after = formatFigure(ch.deviationAfter * 100, 1);
        const std::string sb = before.front() == '-' ? "" : "+";
        const std::string sa = after.front() == '-' ? "" : "+";
        if (z) {
            out += "  " + name + "：" + formatNumber(ch.turnsBefore) + " → " +
                   formatNumber(ch.turnsAfter) + " 匝（电压栏 " + ch.voltsBefore + " → " +
                   ch.voltsAfter + " V）：额定负载热态电压 " + sb + before + " % → " + sa + after +
                   " %，" + (ch.passes ? "通过热态电压检查" : "仍未通过热态电压检查") +
                   "（已用该配置完整运行验证）。\n";
        } else {
            out += "  " + name + ": " + formatNumber(ch.turnsBefore) + " → " +
                   formatNumber(ch.turnsAfter) + " turns (ask for " + ch.voltsAfter +
                   " V instead of " + ch.voltsBefore + " V): warm at rated load " + sb + before +
                   " % → " + sa + after + " %, " +
                   (ch.passes ? "passes the warm-voltage check" : "still short of the check") +
                   " (proven by a full run with the profile).\n";
        }
    }
    return out;
}

} // namespace eidesign
