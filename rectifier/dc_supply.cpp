#include "rectifier/dc_supply.h"

#include "design/calculation.h"
#include "fields/windings.h"
#include "text/number_text.h"

#include <cmath>
#include <utility>

namespace eidesign {
namespace {

// Diodes in the conducting path.
double diodesInPath(RectifierKind kind) {
    return kind == RectifierKind::Bridge ? 2 : 1;
}

// The model's inputs on a design as wound: the open-circuit EMF of the turns, and the
// winding's warm resistance plus the primary's, referred through the turns ratio.
RectifierCircuit circuitOf(const DesignValues& values,
                           const Expected<Estimates, OutsideBasis>& estimates,
                           const DcSecondary& row) {
    const auto k = static_cast<std::size_t>(row.winding);
    const double N1 = values.windings[kPrimary].N;
    const double Nk = values.windings[k].Ncorrected;
    // Warm as the estimates find the copper; outside their basis, at the 50 K of the basis.
    const double temperature = estimates ? estimates->copperTemperature : kAmbient + kRiseLimit;
    const double warm = 1 + kCopperTemperatureCoefficient * (temperature - kResistanceTemperature);
    const double ratio = Nk / N1;
    RectifierCircuit circuit;
    circuit.kind = row.requirement.kind;
    circuit.E = values.U1 * Nk / N1;
    circuit.Rs = woundResistance(values, row.winding) * warm +
                 woundResistance(values, kPrimary) * warm * (ratio * ratio);
    circuit.C = row.requirement.C;
    circuit.Idc = row.requirement.Idc;
    return circuit;
}

void writeRow(FieldTexts& texts, const DcSecondary& row, const std::string& U,
              const std::string& I) {
    for (int k = row.winding; k <= lastRowTaken(row.requirement.kind, row.winding); ++k) {
        texts[indexOf(kVoltageFields[static_cast<std::size_t>(k)])] = U;
        texts[indexOf(kCurrentFields[static_cast<std::size_t>(k)])] = I;
    }
}

} // namespace

std::array<bool, 9> bifilarHalves(const std::vector<DcSecondary>& rows) {
    std::array<bool, 9> halves{};
    for (const DcSecondary& row : rows) {
        if (row.requirement.kind == RectifierKind::CentreTap)
            halves[static_cast<std::size_t>(row.winding + 1)] = true;
    }
    return halves;
}

Expected<std::vector<DcSecondary>, RunStop> readDcRequirements(const FormFields& fields) {
    std::vector<DcSecondary> rows;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const Field field = kDcFields[static_cast<std::size_t>(k)];
        const std::string text = fields.text(field);
        if (text.empty())
            continue;
        const std::optional<DcRequirement> requirement = parseDcRequirement(text);
        if (!requirement)
            return RunStop{StopReason::NotADcRequirement, field, k, text};
        // A centre tap's second half is the next row, which must be free for it.
        const bool taken =
            !rows.empty() && lastRowTaken(rows.back().requirement.kind, rows.back().winding) == k;
        if (taken)
            return RunStop{StopReason::DcRowTaken, field, k, text};
        if (requirement->kind == RectifierKind::CentreTap && k == kLastSecondary)
            return RunStop{StopReason::CentreTapWithoutHalf, field, k, text};
        DcSecondary row;
        row.winding = k;
        row.requirement = *requirement;
        rows.push_back(row);
    }
    return rows;
}

std::optional<RunStop> sizeDcSecondaries(FormFields& fields, std::vector<DcSecondary>& rows) {
    FieldTexts texts = readFieldTexts(fields);
    // The core question, if it comes, is asked once and its answer kept for every run.
    std::optional<std::optional<std::string>> answer;
    const auto ask = [&](std::string_view message) {
        if (!answer)
            answer = fields.askUser(message);
        return *answer;
    };

    // A start from the rectifier guides' rule of thumb; the runs correct it.
    std::vector<std::pair<std::string, std::string>> shown(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DcRequirement& r = rows[i].requirement;
        const double E = (r.Vdc + diodesInPath(r.kind) * kDiodeForwardDrop) / std::sqrt(2.0);
        const double I = r.kind == RectifierKind::Bridge ? 1.8 * r.Idc : 1.27 * r.Idc;
        shown[i] = {formatFigure(E, 2), formatFigure(I, 3)};
    }
    const auto writeAll = [&](FieldTexts& into) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            writeRow(into, rows[i], shown[i].first, shown[i].second);
    };

    for (int run = 1; run <= kMostDcRuns; ++run) {
        for (DcSecondary& row : rows)
            row.runs = run;
        FieldTexts trialTexts = texts;
        writeAll(trialTexts);
        InMemoryFields trial(std::move(trialTexts));
        trial.setAskHandler(ask);
        const RunOutcome outcome = runCalculation(trial, bifilarHalves(rows));
        // A run that stops is left to the Calculate itself, which stops at the same place.
        if (!outcome.completed())
            break;
        // The sizing ends at the first unused secondary: a DC row after it gets no turns.
        for (const DcSecondary& row : rows) {
            if (!outcome.values.windings[static_cast<std::size_t>(row.winding)].sized)
                return RunStop{StopReason::DcRowNotDesigned,
                               kDcFields[static_cast<std::size_t>(row.winding)],
                               row.winding,
                               {}};
        }
        const Expected<Estimates, OutsideBasis> estimates = estimateDesign(outcome.values);
        bool settled = true;
        std::vector<std::pair<std::string, std::string>> next = shown;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DcRequirement& r = rows[i].requirement;
            const RectifierCircuit circuit = circuitOf(outcome.values, estimates, rows[i]);
            const Expected<RectifierOperation, RectifierProblem> got = solveRectifier(circuit);
            // Settled when the DC voltage is within its tolerance and the row was sized for
            // the RMS current it carries, to the same share.
            // The texts are this loop's own, read back without the C library, whose strtod
            // follows the locale the window's toolkit sets.
            const double I = *parseNumber(shown[i].second);
            if (got && std::fabs(got->Vdc - r.Vdc) <= kDcVoltageTolerance * r.Vdc &&
                std::fabs(got->Irms - I) <= kDcVoltageTolerance * I)
                continue;
            settled = false;
            // The DC voltage plus the diodes' drop grows in proportion to the EMF at a
            // given load, closely enough for a step; the next run measures again. Where
            // this EMF gives no operation at all, the model searches the EMF itself.
            double E = 0;
            double Irms = 0;
            const double drops = diodesInPath(r.kind) * circuit.Vf;
            if (got) {
                E = circuit.E * ((r.Vdc + drops) / (got->Vdc + drops));
                Irms = got->Irms;
            } else {
                const Expected<RectifierWinding, RectifierProblem> needed =
                    emfForDcVoltage(circuit, r.Vdc);
                if (!needed) {
                    const Field field = kDcFields[static_cast<std::size_t>(rows[i].winding)];
                    // The stop is put in words later, in either language: both go with it.
                    return RunStop{StopReason::DcRequirementUnmet, field, rows[i].winding,
                                   rectifierProblemReason(needed.error(), Language::English) +
                                       kReasonSeparator +
                                       rectifierProblemReason(needed.error(), Language::Chinese)};
                }
                E = needed->E;
                Irms = needed->operation.Irms;
            }
            // The turns follow the row's voltage in proportion.
            const double U = *parseNumber(shown[i].first) * (E / circuit.E);
            next[i] = {formatFigure(U, 2), formatFigure(Irms, 3)};
        }
        // Settled, or whole turns that cannot come nearer: the check shows what is left.
        if (settled || next == shown)
            break;
        shown = std::move(next);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int k = rows[i].winding; k <= lastRowTaken(rows[i].requirement.kind, rows[i].winding);
             ++k) {
            fields.setText(kVoltageFields[static_cast<std::size_t>(k)], shown[i].first);
            fields.setText(kCurrentFields[static_cast<std::size_t>(k)], shown[i].second);
        }
    }
    return std::nullopt;
}

void operateDcSecondaries(const DesignValues& values,
                          const Expected<Estimates, OutsideBasis>& estimates,
                          std::vector<DcSecondary>& rows) {
    for (DcSecondary& row : rows) {
        row.circuit = circuitOf(values, estimates, row);
        const Expected<RectifierOperation, RectifierProblem> got = solveRectifier(row.circuit);
        if (!got) {
            row.problem = got.error();
            continue;
        }
        row.operation = *got;
        row.deviation = (got->Vdc - row.requirement.Vdc) / row.requirement.Vdc;
    }
}

std::string describeDcRequirement(const DcRequirement& r, int winding, Language language) {
    const bool zh = language == Language::Chinese;
    const auto at = static_cast<std::size_t>(winding);
    const std::string name(kWindingNames[at]);
    const bool centreTap = r.kind == RectifierKind::CentreTap;
    // S7 has no row after it for a centre tap's second half; the run's refusal says so.
    const std::string next(winding < kLastSecondary ? kWindingNames[at + 1] : std::string_view());
    const std::string volts = formatNumber(r.Vdc);
    const std::string amps = formatNumber(r.Idc);
    const std::string microfarads = formatNumber(r.C * 1e6);
    if (zh)
        return name + (centreTap && !next.empty() ? " 与 " + next : std::string()) +
               (centreTap ? " 接全波中心抽头整流（两半相等，双线并绕）" : " 接桥式整流") +
               "和电容：直流 " + volts + " V " + amps + " A，" + microfarads +
               " µF。交流电压和电流由计算得出。";
    return name + (centreTap && !next.empty() ? " and " + next + " feed" : std::string(" feeds")) +
           (centreTap ? " a full-wave centre-tap rectifier (equal halves wound bifilar)"
                      : " a bridge rectifier") +
           " and capacitor: " + volts + " V DC at " + amps + " A on " + microfarads +
           " µF. Calculate finds its AC voltage and current.";
}

std::vector<std::string> describeDcSide(const DcSecondary& row, Language language) {
    const bool zh = language == Language::Chinese;
    const std::string name(kWindingNames[static_cast<std::size_t>(row.winding)]);
    const DcRequirement& r = row.requirement;
    const auto f = [](double value, int decimals) {
        return formatFigure(value, decimals);
    };
    std::vector<std::string> lines;
    const std::string kind =
        r.kind == RectifierKind::Bridge
            ? (zh ? "桥式整流" : "bridge")
            : (zh ? "全波中心抽头（" + name + " 与下一行，双线并绕）"
                  : "full-wave centre tap (" + name + " and the next row, wound bifilar)");
    lines.push_back(zh ? name + " " + kind + "，电容输入：要求 " + formatNumber(r.Vdc) + " V " +
                             formatNumber(r.Idc) + " A，" + formatNumber(r.C * 1e6) + " µF；" +
                             std::to_string(row.runs) + " 次完整计算"
                       : name + " " + kind + ", capacitor input: " + formatNumber(r.Vdc) +
                             " V at " + formatNumber(r.Idc) + " A on " + formatNumber(r.C * 1e6) +
                             " µF; " + std::to_string(row.runs) +
                             (row.runs == 1 ? " full run" : " full runs"));
    lines.push_back(zh ? "  模型：空载电动势 E " + f(row.circuit.E, 2) + " V，源电阻 Rs " +
                             f(row.circuit.Rs, 3) + " Ω（热态），每个二极管 " +
                             formatNumber(row.circuit.Vf) + " V"
                       : "  Model: open-circuit EMF E " + f(row.circuit.E, 2) +
                             " V, source resistance Rs " + f(row.circuit.Rs, 3) + " Ω warm, " +
                             formatNumber(row.circuit.Vf) + " V a diode");
    if (row.problem) {
        lines.push_back("  " + rectifierProblemReason(*row.problem, language));
        return lines;
    }
    const RectifierOperation& op = row.operation;
    lines.push_back(zh ? "  直流 " + f(op.Vdc, 2) + " V（空载 " + f(op.VdcNoLoad, 2) +
                             " V），纹波 " + f(op.ripple, 2) + " V 峰峰值"
                       : "  DC " + f(op.Vdc, 2) + " V (" + f(op.VdcNoLoad, 2) +
                             " V at no load), ripple " + f(op.ripple, 2) + " V peak to peak");
    lines.push_back(zh ? "  绕组 " + f(op.Irms, 3) + " A 有效值，" + f(op.VA, 1) +
                             " VA；二极管峰值 " + f(op.Ipeak, 2) + " A，平均 " +
                             f(op.IdiodeAvg, 3) + " A，反向 " + f(op.PIV, 1) + " V；电容纹波电流 " +
                             f(op.Icap, 2) + " A"
                       : "  Winding " + f(op.Irms, 3) + " A rms, " + f(op.VA, 1) + " VA; diodes " +
                             f(op.Ipeak, 2) + " A peak, " + f(op.IdiodeAvg, 3) + " A average, " +
                             f(op.PIV, 1) + " V reverse; capacitor " + f(op.Icap, 2) + " A ripple");
    return lines;
}

std::vector<DcSample> dcCycle(const DcSecondary& row, int points) {
    std::vector<DcSample> samples;
    if (row.problem || points < 2)
        return samples;
    const RectifierCircuit& c = row.circuit;
    // Steps of one 1/256 of a degree, the sine by rotation from literal sin and cos of the
    // step so that the drawing is the same on every platform; eight cycles settle it.
    constexpr int kStepsPerCycle = 360 * 256;
    constexpr double kSinStep = 6.817692385321305e-05; // sin(2 pi / 92160)
    constexpr double kCosStep = 0.9999999976759535;    // cos(2 pi / 92160)
    const double dt = 1 / (c.f * kStepsPerCycle);
    const double peak = std::sqrt(2.0) * c.E;
    const double drops = diodesInPath(c.kind) * c.Vf;
    double sine = 0;
    double cosine = 1;
    double v = row.operation.Vmin;
    const int every = kStepsPerCycle / (points - 1);
    for (int cycle = 0; cycle < 8; ++cycle) {
        for (int step = 0; step < kStepsPerCycle; ++step) {
            const double e = peak * sine;
            const double drive = std::fabs(e) - drops - v;
            const double i = drive > 0 ? drive / c.Rs : 0;
            if (cycle == 7 && step % every == 0 && samples.size() + 1 < std::size_t(points))
                samples.push_back({step * dt, e >= 0 ? i : -i, v});
            v = v + (i - c.Idc) * dt / c.C;
            const double nextSine = sine * kCosStep + cosine * kSinStep;
            cosine = cosine * kCosStep - sine * kSinStep;
            sine = nextSine;
        }
        // The rotation's rounding is put right once a cycle.
        sine = 0;
        cosine = 1;
    }
    // The cycle closes where it began.
    samples.push_back({1 / c.f, samples.front().i, v});
    return samples;
}

} // namespace eidesign
