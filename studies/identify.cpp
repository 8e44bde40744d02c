#include "studies/identify.h"

#include "design/layer_build.h"
#include "fields/windings.h"
#include "studies/trial_run.h"
#include "tables/standard_wire.h"
#include "text/number_text.h"
#include "wound/wound_copper.h"

#include <cmath>
#include <numbers>

namespace eidesign {
namespace {

// The thickest single wire an identified winding is given before it is split into
// strands: the start-up largest wire of the form (txtD00).
constexpr double kThickestStrand = 2.12;
// The most strands of kThickestStrand a winding's resistance is taken to give, 353 mm^2 of
// copper: a transformer below 500 W carries no winding near it, and a resistance that asks
// for more is a misreading (shorted leads, the meter on the wrong range).
constexpr double kMostIdentifiedStrands = 100;
// The two mains an old 220 V part meets today (IEC 60038: 230 V, and 240 V where it was
// the older standard).
constexpr double kMainsToJudge[] = {230, 240};

// The standard bare diameter nearest d, the thicker of two as near.
double nearestStandardWire(double d) {
    double best = StandardWireTable.front().size;
    for (const StandardWireRow& row : StandardWireTable) {
        if (std::fabs(row.size - d) <= std::fabs(best - d))
            best = row.size;
    }
    return best;
}

// The volts the primary's turns carry at no load, by the estimates' own operating point:
// (E + Ip R1)^2 + (Im R1)^2 = U^2, Ip = Pfe / E the core-loss current, Pfe the no-load watts
// less the no-load current's copper loss I0^2 R1, and Im the rest of I0. Ip depends on E,
// so E is taken from the supply through a fixed number of passes (each changes E by less
// than Ip R1 / U of the one before, a few parts in a thousand). The supply itself where
// there is no reading at it.
double primaryEmf(const Measurements& m, double R1, bool& fromNoLoad) {
    const double U = m.windings.front().openCircuitVolts;
    fromNoLoad = false;
    for (const NoLoadMeasurement& reading : m.noLoad) {
        // A reading within 1 % of the primary's own volts is one at this supply.
        if (std::fabs(reading.volts - U) > 0.01 * U)
            continue;
        const double I0 = reading.amps.value_or(0);
        const double Pfe = reading.watts ? std::max(0.0, *reading.watts - I0 * I0 * R1) : 0;
        double E = U;
        for (int pass = 0; pass < 8; ++pass) {
            const double Ip = Pfe / E;
            const double Im = I0 > Ip ? std::sqrt(I0 * I0 - Ip * Ip) : 0;
            const double across = U * U - (Im * R1) * (Im * R1);
            const double next = across > 0 ? std::sqrt(across) - Ip * R1 : 0;
            if (!(next > 0))
                return U;
            E = next;
        }
        fromNoLoad = true;
        return E;
    }
    return U;
}

// The design's field texts for the wires, loads and voltages found so far.
struct Trial {
    PerWinding d{};
    PerWinding n{};
    PerWinding load{};
    PerWinding volts{};
};

FieldTexts designTexts(const Measurements& m, const std::vector<IdentifiedWinding>& windings,
                       const Trial& trial) {
    FieldTexts texts = startupFieldTexts();
    const auto set = [&texts](Field field, std::string text) {
        texts[indexOf(field)] = std::move(text);
    };
    set(Field::cboU1, formatNumber(m.supply));
    set(Field::chkCore, "1");
    set(Field::TxtEI, m.coreSize);
    set(Field::txtH, m.coreStack);
    set(Field::mainsHz, m.frequency);
    for (const IdentifiedWinding& w : windings) {
        const auto i = static_cast<std::size_t>(w.row);
        set(kDiameterFields[i], formatNumber(trial.d[i]));
        set(kStrandFields[i], formatNumber(trial.n[i]));
        if (w.row == kPrimary) {
            set(Field::txtW1, formatNumber(w.turns));
        } else {
            set(kVoltageFields[i], formatFixed(trial.volts[i], 2));
            set(kCurrentFields[i], formatFixed(trial.load[i], 2));
        }
    }
    return texts;
}

// The wire whose resistance at 20 degrees C over `metres` of one strand is R20: n strands
// of the nearest standard wire, as few as keep each at most kThickestStrand; false where it
// would take more than kMostIdentifiedStrands or be thinner than half the thinnest standard
// wire, a reading no winding gives.
bool wireFor(double R20, double metres, IdentifiedWinding& w) {
    // R = rho x l / (n x pi / 4 x d^2), so n x d^2 = 4 rho l / (pi R).
    const double section = kCopperResistivity * metres / R20;
    const double d = std::sqrt(4 * section / std::numbers::pi);
    // The fewest n with d / sqrt(n) <= kThickestStrand, worked out rather than counted up to:
    // a resistance read far too low would count for ever.
    const double ratio = d / kThickestStrand;
    // Thinner than half the thinnest standard wire is no wire either.
    if (!std::isfinite(ratio) || ratio * ratio > kMostIdentifiedStrands ||
        d < StandardWireTable.front().size / 2) {
        w.exactDiameter = d;
        return false;
    }
    double n = std::max(1.0, std::ceil(ratio * ratio));
    // ceil of a rounded square may land one over or under: step to the exact rule.
    while (n > 1 && d / std::sqrt(n - 1) <= kThickestStrand)
        n = n - 1;
    while (d / std::sqrt(n) > kThickestStrand)
        n = n + 1;
    w.exactDiameter = d;
    w.strands = n;
    w.diameter = nearestStandardWire(d / std::sqrt(n));
    return true;
}

MainsVerdict verdictOn(double volts, const DesignValues& values, double supply) {
    MainsVerdict verdict;
    verdict.volts = volts;
    const Expected<Estimates, OutsideBasis> estimates =
        estimateDesign(values, SupplyPoint{volts / supply - 1, values.supply.frequency});
    if (!estimates) {
        verdict.outside = estimates.error();
        return verdict;
    }
    const Estimates& e = *estimates;
    verdict.B = e.B;
    verdict.Bhigh = e.Bhigh;
    verdict.I0 = e.I0;
    verdict.I1 = e.I1;
    verdict.rise = e.rise;
    verdict.fluxHigh = e.fluxHigh;
    verdict.noLoadCurrentHigh = e.noLoadCurrentHigh;
    verdict.riseHigh = e.riseHigh;
    verdict.safe = !e.fluxHigh && !e.noLoadCurrentHigh && !e.riseHigh;
    return verdict;
}

} // namespace

Expected<Identification, IdentifyFailure> identifyTransformer(const Measurements& m,
                                                              CancelFlag cancel) {
    Identification result;
    result.turnsPerVolt = m.testTurns / m.testVolts;
    // Copper's resistance goes with 1 + alpha (T - 20); the readings are taken back to 20 C.
    const double toTwenty = 1 / (1 + kCopperTemperatureCoefficient * (m.temperature - 20));
    for (std::size_t k = 0; k < m.windings.size(); ++k) {
        IdentifiedWinding w;
        w.name = m.windings[k].name;
        w.row = kPrimary + static_cast<int>(k);
        w.resistance20 = m.windings[k].resistance * toTwenty;
        result.windings.push_back(w);
    }
    result.primaryEmf = primaryEmf(m, result.windings.front().resistance20, result.emfFromNoLoad);
    for (IdentifiedWinding& w : result.windings) {
        const double volts = w.row == kPrimary
                                 ? result.primaryEmf
                                 : m.windings[static_cast<std::size_t>(w.row - 1)].openCircuitVolts;
        w.exactTurns = result.turnsPerVolt * volts;
        w.turns = std::max(1.0, std::floor(w.exactTurns + 0.5));
    }

    // Start from the mean turn of a coil with no build (the thinnest wire) and the
    // open-circuit volts; each run gives the mean turns of the wires found so far.
    Trial trial;
    for (const IdentifiedWinding& w : result.windings) {
        const auto i = static_cast<std::size_t>(w.row);
        trial.d[i] = StandardWireTable.front().size;
        trial.n[i] = 1;
        trial.volts[i] = m.windings[i - 1].openCircuitVolts;
        trial.load[i] = 0.01;
    }
    std::optional<TrialRun> run;
    result.turnsHeld = false;
    for (int pass = 0; pass < kIdentifyMostRuns; ++pass) {
        run = trialRun(designTexts(m, result.windings, trial), {}, std::nullopt);
        if (!run->outcome.completed())
            return IdentifyFailure{*run->outcome.stop};
        const DesignValues& values = run->outcome.values;
        bool turnsShown = true;
        for (const IdentifiedWinding& w : result.windings) {
            const auto i = static_cast<std::size_t>(w.row);
            if (w.row != kPrimary && values.windings[i].Ncorrected != w.turns)
                turnsShown = false;
        }
        Trial next = trial;
        for (IdentifiedWinding& w : result.windings) {
            const auto i = static_cast<std::size_t>(w.row);
            const WindingValues& v = values.windings[i];
            w.meanTurn = v.MLT;
            if (!wireFor(w.resistance20, v.MLT * 0.01 * w.turns, w))
                return IdentifyFailure{
                    RunStop{StopReason::ReadingGivesNoWire, kDiameterFields[i], w.row,
                            formatNumber(w.resistance20),
                            std::isfinite(w.exactDiameter) ? w.exactDiameter : 0}};
            next.d[i] = w.diameter;
            next.n[i] = w.strands;
            if (w.row == kPrimary)
                continue;
            const double area = w.strands * (std::numbers::pi / 4) * (w.diameter * w.diameter);
            next.load[i] =
                std::max(0.01, shownValue(kIdentifyCurrentDensity * area, 2).value_or(0));
            // The correction's own rule (turns_correction.cpp) solved for the voltage:
            // N = (U + I R) N1 / (U1 - I1 R1).
            const WindingValues& p = values.windings[kPrimary];
            const double volts = w.turns * (values.U1 - values.I1 * p.R) / p.N - next.load[i] * v.R;
            next.volts[i] = std::max(0.01, shownValue(volts, 2).value_or(0));
        }
        const bool settled = next.d == trial.d && next.n == trial.n && next.load == trial.load &&
                             next.volts == trial.volts;
        trial = next;
        if (settled && turnsShown) {
            result.turnsHeld = true;
            break;
        }
    }
    // The last run holds the texts that settled, or the last tried; the design is its texts.
    run = trialRun(designTexts(m, result.windings, trial), {}, std::nullopt);
    if (!run->outcome.completed())
        return IdentifyFailure{*run->outcome.stop};
    const DesignValues& values = run->outcome.values;
    result.turnsHeld = true;
    for (IdentifiedWinding& w : result.windings) {
        const auto i = static_cast<std::size_t>(w.row);
        w.resistanceAsWound = woundResistance(values, w.row);
        w.load = trial.load[i];
        w.fullLoadVolts = trial.volts[i];
        if (woundTurns(values, w.row) != w.turns)
            result.turnsHeld = false;
    }
    result.design = run->shown;
    result.P2 = values.P2;
    result.B = values.Bact.value_or(0);
    result.Bhigh = (1 + values.supply.high) * result.B;
    for (double volts : kMainsToJudge)
        result.mains.push_back(verdictOn(volts, values, m.supply));
    for (const NoLoadMeasurement& reading : m.noLoad) {
        NoLoadComparison comparison{reading, std::nullopt, std::nullopt};
        const Expected<Estimates, OutsideBasis> estimates = estimateDesign(
            values, SupplyPoint{reading.volts / m.supply - 1, values.supply.frequency});
        if (estimates) {
            comparison.amps = estimates->I0;
            comparison.watts = estimates->noLoadLoss;
        }
        result.noLoad.push_back(comparison);
    }
    Capacity capacity = designCapacity(run->shown, values, cancel);
    if (!cancelled(cancel))
        result.capacity = capacity;
    return result;
}

} // namespace eidesign
