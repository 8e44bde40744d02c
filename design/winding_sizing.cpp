#include "design/winding_sizing.h"

#include "text/number_text.h"

#include <cmath>

namespace eidesign {
namespace {

// Strand rule: a pitch wider than the largest permitted wire (plus 0.07 mm of
// enamel and clearance) is split into parallel strands of equal area, and each
// strand gets the standard wire its own pitch admits. Writes the strand count.
StepOutcome chooseWire(int k, double p, const DesignInput& input, DesignValues& values,
                       WireLookupState& wires, FormFields& fields, std::optional<double> cap) {
    const auto i = static_cast<std::size_t>(k);
    double dmax = 0;
    if (const Expected<double, RunStop> read = readNumber(input, Field::txtd00, k))
        dmax = *read;
    else
        return read.error();
    const double clearance = dmax + 0.07;
    const double divisor = clearance * clearance;
    if (divisor == 0)
        return RunStop{StopReason::NoRoomForStrand, Field::txtd00, k, input.text(Field::txtd00)};
    // A ratio of exactly 1 gives two strands: 1 is added before truncating.
    const double n = std::floor(p * p / divisor + 1);
    const double strandPitch = std::sqrt(p * p / n);
    if (auto step = writeNumber(fields, kStrandFields[i], n, k); !step)
        return step;
    values.windings[i].n = n;
    values.windings[i].d = selectStandardWire(strandPitch, wires);
    if (cap && values.windings[i].d > *cap) {
        // The wire wound is the one the next lookup remembers, as if the pitch had chosen it.
        values.windings[i].d = *cap;
        wires.standardDiameter = *cap;
    }
    values.windings[i].nMethod = n;
    values.windings[i].dMethod = values.windings[i].d;
    return {};
}

// The wire chooseWire would take for pitch p beside a typed one, for the estimates to
// compare their current densities: the same steps on a copy of the lookup's memory, so
// that the run goes on exactly as without it, and nothing where they could not be taken.
void noteMethodWire(int k, double p, const DesignInput& input, DesignValues& values,
                    const WireLookupState& wires) {
    const Expected<double, RunStop> dmax = readNumber(input, Field::txtd00, k);
    if (!dmax || !std::isfinite(p) || !(p > 0))
        return;
    const double clearance = *dmax + 0.07;
    const double divisor = clearance * clearance;
    if (!(divisor > 0))
        return;
    const double n = std::floor(p * p / divisor + 1);
    const double strandPitch = std::sqrt(p * p / n);
    WireLookupState scratch = wires;
    WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    w.nMethod = n;
    w.dMethod = selectStandardWire(strandPitch, scratch);
}

// Mean length of a turn in cm: three times mltA and twice the stack height
// round the bobbin, less mltB, plus 3.5 times the build of the copper under
// and in this winding (its d^2 x turns spread over the traverse). 0.1: mm to cm.
double meanTurnLength(const DesignValues& values, double build) {
    const CoreData& core = values.core;
    return 0.1 * ((3 * core.mltA + 2 * values.H) - core.mltB + 3.5 * build / core.traverse);
}

// Resistance in ohm, raised by 0.005 ohm and cut to 0.001 ohm. L is in units
// of 10 m, so 10000 x L x 0.001 is the length in metres; 0.022 ohm mm^2/m is
// taken on n x d^2 and so stands for copper's 0.0173 ohm mm^2/m on the strands'
// cross-section n x pi d^2 / 4.
double resistance(double L, double strandsTimesDiameterSquared) {
    return 0.001 * std::floor(10000 * L * 0.022 / strandsTimesDiameterSquared + 5);
}

StepOutcome sizePrimary(const DesignInput& input, DesignValues& values, WireLookupState& wires,
                        FormFields& fields, std::optional<double> cap) {
    WindingValues& w = values.windings[kPrimary];
    const double N1 = w.N;
    double typed = 0;
    if (const Expected<double, RunStop> read = readNumber(input, Field::txtd10, kPrimary))
        typed = *read;
    else
        return read.error();
    if (typed == 0) {
        const double area = values.core.Awin / N1;
        if (area < 0)
            return RunStop{StopReason::NegativeWindowShare, std::nullopt, kPrimary, {}};
        if (auto step = chooseWire(kPrimary, std::sqrt(area), input, values, wires, fields, cap);
            !step)
            return step;
        if (auto step = writeNumber(fields, Field::txtd10, w.d, kPrimary); !step)
            return step;
    } else {
        noteMethodWire(kPrimary, std::sqrt(values.core.Awin / N1), input, values, wires);
        // A given wire is wound with the strands its field says, as a secondary's is.
        w.d = typed;
        if (const Expected<double, RunStop> read = readNumber(input, Field::txtNpp, kPrimary))
            w.n = *read;
        else
            return read.error();
        fields.setText(Field::txtd10, input.text(Field::txtd10));
    }
    const double d1 = w.d;
    const double n1 = w.n;
    // The primary's build takes its bare diameter and turns only.
    w.MLT = meanTurnLength(values, d1 * d1 * N1);
    w.L = w.MLT * N1 * 0.001;
    if (d1 == 0)
        return RunStop{StopReason::ZeroDiameter, Field::txtd10, kPrimary, {}};
    if (n1 == 0)
        return RunStop{StopReason::ZeroStrandCount, Field::txtNpp, kPrimary,
                       input.text(Field::txtNpp)};
    // Parallel strands carry the current side by side: n1 x d1^2, as for a secondary.
    w.R = resistance(w.L, n1 * (d1 * d1));
    w.I = values.I1estimate;
    values.J1 = currentDensity(values.I1estimate, d1, n1);
    w.sized = true;
    return writeNumber(fields, Field::txtJ1, values.J1, kPrimary);
}

StepOutcome sizeSecondary(int k, const DesignInput& input, DesignValues& values,
                          WireLookupState& wires, FormFields& fields, std::optional<double> cap) {
    const auto i = static_cast<std::size_t>(k);
    WindingValues& w = values.windings[i];
    double Uk = 0;
    double Ik = 0;
    if (const Expected<double, RunStop> read = readNumber(input, kVoltageFields[i], k))
        Uk = *read;
    else
        return read.error();
    if (const Expected<double, RunStop> read = readNumber(input, kCurrentFields[i], k))
        Ik = *read;
    else
        return read.error();
    double typed = 0;
    if (const Expected<double, RunStop> read = readNumber(input, kDiameterFields[i], k))
        typed = *read;
    else
        return read.error();

    // The second half of a centre tap is one winding with the first, wound bifilar: the
    // same wire and strands, so the same turns and resistance, whatever its own field says.
    const bool bifilar = values.bifilar[i];
    const bool chosen = typed == 0 && !bifilar;
    const double Awin = values.core.Awin;
    const double P2 = values.P2;
    // S1's share of the window is its power over the core's rated power;
    // every other secondary's share is its power over the total output.
    const double numerator =
        k == kFirstSecondary ? 0.98 * (P2 / values.Pmax) * Awin * Uk * Ik : 0.98 * Awin * Uk * Ik;
    const double denominator = P2 * w.N;
    if (!chosen && !bifilar && denominator != 0)
        noteMethodWire(k, std::sqrt(numerator / denominator), input, values, wires);
    if (bifilar) {
        const WindingValues& first = values.windings[i - 1];
        w.d = first.d;
        w.n = first.n;
        w.dMethod = first.dMethod;
        w.nMethod = first.nMethod;
        if (auto step = writeNumber(fields, kStrandFields[i], w.n, k); !step)
            return step;
    } else if (chosen) {
        if (denominator == 0) {
            const StopReason reason =
                P2 == 0 ? StopReason::ZeroOutputPower : StopReason::ZeroSecondaryTurns;
            return RunStop{reason, std::nullopt, k, {}};
        }
        const double area = numerator / denominator;
        if (area < 0)
            return RunStop{StopReason::NegativeWindowShare, std::nullopt, k, {}};
        if (auto step = chooseWire(k, std::sqrt(area), input, values, wires, fields, cap); !step)
            return step;
    } else {
        w.d = typed;
        if (const Expected<double, RunStop> read = readNumber(input, kStrandFields[i], k))
            w.n = *read;
        else
            return read.error();
    }

    w.D = outerDiameterOf(w.d, wires);
    // Every secondary wound before this one lies under it and counts twice
    // (both sides of the bobbin); this one counts once. The primary's build
    // does not enter a secondary's turn length.
    double below = 0;
    for (std::size_t j = kFirstSecondary; j < i; ++j) {
        const WindingValues& s = values.windings[j];
        below = below + s.D * s.D * s.N * s.n;
    }
    const double own = w.D * w.D * w.N * w.n;
    const double build = k == kFirstSecondary ? own : 2 * below + own;
    w.MLT = values.bifilar[i] ? values.windings[i - 1].MLT : meanTurnLength(values, build);
    w.L = w.MLT * w.N * 0.001;
    const double divisor = w.n * (w.d * w.d);
    if (divisor == 0) {
        if (w.n == 0)
            return RunStop{StopReason::ZeroStrandCount, kStrandFields[i], k,
                           input.text(kStrandFields[i])};
        return RunStop{StopReason::ZeroDiameter, kDiameterFields[i], k, {}};
    }
    w.R = resistance(w.L, divisor);
    w.I = Ik;
    w.U = Uk;
    w.sized = true;

    if (chosen || bifilar) {
        if (auto step = writeNumber(fields, kDiameterFields[i], w.d, k); !step)
            return step;
    } else {
        fields.setText(kDiameterFields[i], input.text(kDiameterFields[i]));
    }
    if (k == kFirstSecondary) {
        values.J2 = currentDensity(Ik, w.d, w.n);
        return writeNumber(fields, Field::txtJ2, values.J2, k);
    }
    return {};
}

} // namespace

double currentDensity(double I, double d, double n) {
    // pi taken as 3.1416; the current shares itself over all n strands.
    const double J = I * 4 / ((3.1416 * (d * d)) * n);
    return 0.01 * std::floor(100 * J + 5);
}

StepOutcome sizeWindings(const DesignInput& input, DesignValues& values, FormFields& fields,
                         const WireCaps& caps) {
    WireLookupState wires;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        // S1 is always sized; from S2 on, the first unused secondary ends the sizing.
        if (k > kFirstSecondary) {
            double Uk = 0;
            if (const Expected<double, RunStop> read =
                    readNumber(input, kVoltageFields[static_cast<std::size_t>(k)], k))
                Uk = *read;
            else
                return read.error();
            if (Uk == 0)
                break;
        }
        const std::optional<double> cap = caps[static_cast<std::size_t>(k)];
        StepOutcome step = k == kPrimary ? sizePrimary(input, values, wires, fields, cap)
                                         : sizeSecondary(k, input, values, wires, fields, cap);
        if (!step)
            return step;
    }
    return {};
}

} // namespace eidesign
