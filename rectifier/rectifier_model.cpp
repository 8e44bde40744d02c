#include "rectifier/rectifier_model.h"

#include "numerics/bracketed_root.h"
#include "numerics/fixed_exp.h"
#include "numerics/fixed_sine.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>

namespace eidesign {

namespace {

// Angles are electrical radians, th = omega t, over one half cycle [0, pi].

// Sines at nodes k h, h = pi / 64, from the recurrence
// sin((k + 1) h) = 2 cos h sin(k h) - sin((k - 1) h) started from sin h and
// cos h written out (numerics/fixed_sine.h), over the
// quarter period and mirrored about pi / 2. Between nodes the angle sum with
// a short series for the offset (|x| <= h / 2, whose next terms are below
// 1e-19) gives sin and cos to within 1e-15 of the true values, with nothing
// from a maths library.
constexpr int kQuarterNodes = 32;
constexpr int kHalfNodes = 2 * kQuarterNodes;
constexpr double kNodeStep = 0.04908738521234052; // pi / 64
constexpr double kSinStep = 0.049067674327418015; // sin(pi / 64)
constexpr double kCosStep = 0.9987954562051724;   // cos(pi / 64)

std::array<double, kHalfNodes + 1> halfCycleSines() {
    std::array<double, kHalfNodes + 1> s{};
    sineNodes(std::span(s).first(kQuarterNodes + 1), kSinStep, kCosStep);
    for (std::size_t k = 0; k < kQuarterNodes; ++k)
        s[kHalfNodes - k] = s[k];
    return s;
}

struct SinCos {
    double sin = 0;
    double cos = 0;
};

// sin and cos of th in [0, pi] (a little outside only widens the offset).
SinCos sinCos(double th) {
    static const std::array<double, kHalfNodes + 1> s = halfCycleSines();
    double node = std::floor(th / kNodeStep + 0.5);
    if (node < 0)
        node = 0;
    if (node > kHalfNodes)
        node = kHalfNodes;
    const int k = static_cast<int>(node);
    const double x = th - node * kNodeStep;
    const double x2 = x * x;
    const double sinX = x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42)));
    const double cosX = 1 - x2 / 2 * (1 - x2 / 12 * (1 - x2 / 30 * (1 - x2 / 56)));
    const double sinNode = s[static_cast<std::size_t>(k)];
    // cos(k h) = sin(pi / 2 - k h), and -sin(k h - pi / 2) past the quarter.
    const double cosNode = k <= kQuarterNodes ? s[static_cast<std::size_t>(kQuarterNodes - k)]
                                              : -s[static_cast<std::size_t>(k - kQuarterNodes)];
    return {sinNode * cosX + cosNode * sinX, cosNode * cosX - sinNode * sinX};
}

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = std::numbers::pi / 2;
// Angles are found to brackets of 1e-13 of themselves. The load's charge
// balance comes out of a difference of source voltages, Vp (sin th2 -
// sin th1), against the capacitor's droop, about b pi; an angle off by
// delta moves it by Vp delta, so a light load on a high voltage (a droop of
// microvolts on hundreds of volts) needs the angles this close. Checked on a
// sweep of 200 000 circuits from 1 to 500 V, 0.1 mohm to 1 kohm, 1 uF to 1 F
// and 0.1 mA to 50 A.
constexpr double kAngleTolerance = 1e-13;
// The EMF for a DC voltage to 1e-12 of itself.
constexpr double kEmfTolerance = 1e-12;
// The charge the closed form delivers in a half cycle must match the load's
// to this share, or the solution is not trusted: an error this size moves no
// figure by more than 1e-5, a hundred times inside the model's 0.1 %.
constexpr double kChargeBalanceTolerance = 1e-5;

// The circuit in the units of one half cycle: volts and electrical radians.
struct HalfCycle {
    double Vp = 0; // peak EMF sqrt(2) E, V
    double Vd = 0; // diode drops in the conducting path, n Vf, V
    double Rs = 0; // ohm
    double a = 0;  // 1 / (omega Rs C): how fast the capacitor follows the source, per radian
    double b = 0;  // Idc / (omega C): the capacitor's fall per radian with no charging, V
    // Rs i = S(th) - S(th1) exp(-a (th - th1)) during conduction from th1, with
    // S(th) = A sin th + B cos th + D (the forced response of the linear circuit).
    double A = 0;
    double B = 0;
    double D = 0;

    // Source less the diode drops, the most the capacitor can be charged to at th, V.
    double available(double sinTh) const { return Vp * sinTh - Vd; }
    double forced(SinCos t) const { return A * t.sin + B * t.cos + D; }
};

// A conduction interval started at th1 (when the capacitor meets the source).
struct Conduction {
    double th1 = 0;
    SinCos t1{};
    double S1 = 0;
    bool throughHalfCycle = false; // the closed form still charges at pi: v has gone below -n Vf
    double th2 = 0;                // where the current falls back to zero
    double vEnd = 0;               // v at pi, the start of the next half cycle
};

class RectifierSolver {
public:
    explicit RectifierSolver(const HalfCycle& c)
        : m_c(c) {}

    // Rs i at th during the conduction that started as `k` says.
    double drop(const Conduction& k, double th) const {
        return m_c.forced(sinCos(th)) - k.S1 * expNeg(m_c.a * (th - k.th1));
    }
    // Rs di/dth at th.
    double dropSlope(const Conduction& k, double th) const {
        const SinCos t = sinCos(th);
        return (m_c.A * t.cos - m_c.B * t.sin) + m_c.a * (k.S1 * expNeg(m_c.a * (th - k.th1)));
    }

    // The conduction that starts at th1 in [0, pi / 2] and its end. The current
    // rises from zero at th1 while the source climbs faster than the capacitor
    // falls, past th_c = pi / 2 + asin(b / Vp), and has one zero after it: on
    // [pi / 2 + b / Vp, pi], which starts before th_c (asin x >= x) and after th1.
    Conduction conductionFrom(double th1) {
        Conduction k;
        k.th1 = th1;
        k.t1 = sinCos(th1);
        k.S1 = m_c.forced(k.t1);
        const auto fall = [&](double th) {
            return -drop(k, th);
        };
        const double low = kHalfPi + m_c.b / m_c.Vp;
        const Sample start{low, fall(low)};
        const Sample end{kPi, fall(kPi)};
        if (!(end.f > 0)) {
            // Still charging at pi: the capacitor has followed the source down
            // below -n Vf. v(pi) of the closed form keeps the outer root's
            // function continuous; such a state is refused afterwards.
            k.throughHalfCycle = true;
            k.th2 = kPi;
            k.vEnd = m_c.available(0) + end.f;
            return k;
        }
        k.th2 = start.f < 0 ? rootInBracket(fall, start, end, m_lastEnd, kAngleTolerance) : low;
        m_lastEnd = k.th2;
        // From th2 the capacitor falls in a straight line to pi.
        k.vEnd = m_c.available(sinCos(k.th2).sin) - m_c.b * (kPi - k.th2);
        return k;
    }

    // v at pi less v at 0 (= v(th1) + b th1), negated: rises with th1.
    double shortfall(double th1) {
        const Conduction k = conductionFrom(th1);
        return m_c.available(k.t1.sin) + m_c.b * th1 - k.vEnd;
    }

private:
    HalfCycle m_c;
    double m_lastEnd = NAN; // the last end found: the next search's first step
};

bool positive(double x) {
    return std::isfinite(x) && x > 0;
}

Expected<RectifierOperation, RectifierProblem> solveChecked(const RectifierCircuit& circuit) {
    const int n = circuit.kind == RectifierKind::Bridge ? 2 : 1;
    const double omega = 2 * kPi * circuit.f;
    HalfCycle c;
    c.Vp = std::numbers::sqrt2 * circuit.E;
    c.Vd = n * circuit.Vf;
    c.Rs = circuit.Rs;
    c.a = 1 / (omega * circuit.Rs * circuit.C);
    c.b = circuit.Idc / (omega * circuit.C);
    const double a2 = 1 + c.a * c.a;
    c.A = c.Vp / a2;
    c.B = c.a * c.Vp / a2;
    c.D = circuit.Idc * circuit.Rs;
    if (!(c.Vp > c.Vd))
        return RectifierProblem::NoConduction;
    // A fall per radian steeper than the sine ever climbs: the diodes would
    // never stop conducting, and the capacitor runs down within the half cycle.
    if (!(c.b < c.Vp))
        return RectifierProblem::CapacitorDischarges;

    RectifierSolver solver(c);
    const auto shortfall = [&](double th1) {
        return solver.shortfall(th1);
    };
    // Switching on at the zero crossing still leaves v(pi) below v(0): even a
    // capacitor starting below zero cannot be recharged, so it runs down.
    const Sample early{0, shortfall(0)};
    if (!(early.f < 0))
        return RectifierProblem::CapacitorDischarges;
    // Switching on at the crest always leaves v(pi) below v(0) by at least b pi / 2.
    const Sample late{kHalfPi, shortfall(kHalfPi)};
    if (!(late.f > 0))
        return RectifierProblem::NoPeriodicSolution;
    const double th1 = rootInBracket(shortfall, early, late, NAN, kAngleTolerance);
    const Conduction k = solver.conductionFrom(th1);
    const double v1 = c.available(k.t1.sin);
    if (k.throughHalfCycle || !(v1 > 0))
        return RectifierProblem::CapacitorDischarges;
    const double th2 = k.th2;
    const SinCos t2 = sinCos(th2);

    // The current's crest: i is unimodal on [th1, th2] (its slope falls throughout).
    const auto negativeSlope = [&](double th) {
        return -solver.dropSlope(k, th);
    };
    const Sample rising{th1, negativeSlope(th1)};
    const Sample falling{th2, negativeSlope(th2)};
    if (!(rising.f < 0 && falling.f > 0))
        return RectifierProblem::NoPeriodicSolution;
    const double thPeak = rootInBracket(negativeSlope, rising, falling, NAN, kAngleTolerance);
    const double dropPeak = solver.drop(k, thPeak);
    if (!(dropPeak > c.D))
        return RectifierProblem::NoPeriodicSolution;
    // v is lowest where the rising current meets the load and highest where the
    // falling one does; there v = Vp sin th - n Vf - Rs Idc.
    const auto aboveLoad = [&](double th) {
        return solver.drop(k, th) - c.D;
    };
    const auto belowLoad = [&](double th) {
        return c.D - solver.drop(k, th);
    };
    const double thLow =
        rootInBracket(aboveLoad, {th1, -c.D}, {thPeak, dropPeak - c.D}, NAN, kAngleTolerance);
    const double thHigh =
        rootInBracket(belowLoad, {thPeak, c.D - dropPeak}, {th2, c.D}, NAN, kAngleTolerance);
    const double vLow = c.available(sinCos(thLow).sin) - c.D;
    const double vHigh = c.available(sinCos(thHigh).sin) - c.D;
    if (!(vLow > 0))
        return RectifierProblem::CapacitorDischarges;

    // Exact integrals over [th1, th2] of Rs i = P - S1 E, P = A sin + B cos + D,
    // E = exp(-a (th - th1)): of Rs i and of (Rs i)^2.
    const double a = c.a;
    const double A = c.A;
    const double B = c.B;
    const double D = c.D;
    const double S1 = k.S1;
    const double width = th2 - th1;
    const double decay = expNeg(a * width);
    const double s1 = k.t1.sin;
    const double c1 = k.t1.cos;
    const double s2 = t2.sin;
    const double c2 = t2.cos;
    const double intSin = c1 - c2;                                // of sin th
    const double intCos = s2 - s1;                                // of cos th
    const double intE = oneMinusExpNeg(a * width) / a;            // of E
    const double intE2 = oneMinusExpNeg(2 * a * width) / (2 * a); // of E^2
    const double intSinE = ((a * s1 + c1) - decay * (a * s2 + c2)) / a2;
    const double intCosE = (decay * (s2 - a * c2) - (s1 - a * c1)) / a2;
    // sin 2th and cos 2th at both ends, for the integral of (A sin + B cos)^2.
    const double sin2 = 2 * s2 * c2 - 2 * s1 * c1;
    const double cos2 = (1 - 2 * s2 * s2) - (1 - 2 * s1 * s1);
    const double intP = A * intSin + B * intCos + D * width;
    const double intP2 = (A * A + B * B) / 2 * width - (A * A - B * B) / 4 * sin2 -
                         A * B / 2 * cos2 + 2 * D * (A * intSin + B * intCos) + D * D * width;
    const double intPE = A * intSinE + B * intCosE + D * intE;
    const double charge = (intP - S1 * intE) / c.Rs;                                  // A rad
    const double square = (intP2 - 2 * S1 * intPE + S1 * S1 * intE2) / (c.Rs * c.Rs); // A^2 rad
    if (!(std::fabs(charge - circuit.Idc * kPi) <= kChargeBalanceTolerance * circuit.Idc * kPi))
        return RectifierProblem::NoPeriodicSolution;

    // The mean of v: v = Vp sin th - n Vf - Rs i while conducting, and a straight
    // fall from v(th2) to v(th1) over the rest of the half cycle.
    const double v2 = c.available(s2);
    const double charging = c.Vp * intSin - c.Vd * width - c.Rs * charge;
    const double falling2 = (kPi - width) * (v2 + v1) / 2;

    RectifierOperation op;
    op.Vdc = (charging + falling2) / kPi;
    op.VdcNoLoad = c.Vp - c.Vd;
    op.Vmin = vLow;
    op.ripple = vHigh > vLow ? vHigh - vLow : 0;
    // The rectified current's mean square over a half cycle; a bridge's winding
    // carries it every half cycle (alternating), each half of a centre tap every
    // other one.
    const double meanSquare = square / kPi;
    op.Irms = std::sqrt(circuit.kind == RectifierKind::Bridge ? meanSquare : meanSquare / 2);
    op.Ipeak = dropPeak / c.Rs;
    op.IdiodeAvg = circuit.Idc / 2;
    op.PIV = circuit.kind == RectifierKind::Bridge ? c.Vp - circuit.Vf : 2 * c.Vp - circuit.Vf;
    // The capacitor takes i - Idc, whose mean is zero: its mean square is <i^2> - Idc^2.
    const double capacitorSquare = meanSquare - circuit.Idc * circuit.Idc;
    op.Icap = capacitorSquare > 0 ? std::sqrt(capacitorSquare) : 0;
    op.VA = (circuit.kind == RectifierKind::Bridge ? 1 : 2) * (circuit.E * op.Irms);
    op.conductionAngle = width * (180 / kPi);
    for (const double figure : {op.Vdc, op.VdcNoLoad, op.Vmin, op.ripple, op.Irms, op.Ipeak,
                                op.IdiodeAvg, op.PIV, op.Icap, op.VA, op.conductionAngle}) {
        if (!std::isfinite(figure) || figure < 0)
            return RectifierProblem::NoPeriodicSolution;
    }
    return op;
}

// Checks every input but the EMF.
std::optional<RectifierProblem> circuitProblem(const RectifierCircuit& circuit) {
    if (circuit.kind != RectifierKind::Bridge && circuit.kind != RectifierKind::CentreTap)
        return RectifierProblem::InvalidInput;
    if (!positive(circuit.C) || !positive(circuit.Idc) || !positive(circuit.f) ||
        !std::isfinite(circuit.Vf) || circuit.Vf < 0 || std::isnan(circuit.Rs) ||
        std::isinf(circuit.Rs))
        return RectifierProblem::InvalidInput;
    if (!(circuit.Rs > 0))
        return RectifierProblem::NoSourceResistance;
    return std::nullopt;
}

} // namespace

std::string rectifierProblemReason(RectifierProblem problem, Language language) {
    const bool zh = language == Language::Chinese;
    switch (problem) {
    case RectifierProblem::InvalidInput:
        return zh ? "电压、电容、负载电流或频率不是正数，或二极管压降为负"
                  : "a voltage, the capacitance, the load current or the frequency is not a "
                    "positive number, or the diode drop is negative";
    case RectifierProblem::NoSourceResistance:
        return zh ? "没有绕组内阻：没有什么能限制电容的充电电流"
                  : "there is no source resistance: nothing limits the capacitor's charging "
                    "current";
    case RectifierProblem::NoConduction:
        return zh ? "绕组电压的峰值不超过二极管压降，整流器不导通"
                  : "the winding's peak voltage does not exceed the diode drops: the rectifier "
                    "never conducts";
    case RectifierProblem::CapacitorDischarges:
        return zh ? "电容在半个周期内放电到零：电容太小或负载太重，纹波达到直流电压"
                  : "the capacitor discharges to zero within a half cycle: too little "
                    "capacitance for the load, the ripple reaches the DC voltage";
    case RectifierProblem::NoPeriodicSolution:
        return zh ? "在迭代限度内找不到稳定的周期解"
                  : "no settled periodic solution was found within the iteration limits";
    case RectifierProblem::DcVoltageOutOfReach:
        return zh ? "在搜索范围内没有哪个绕组电压能给出所要求的直流电压"
                  : "no winding voltage within the search gives the DC voltage asked for";
    }
    return {};
}

Expected<RectifierOperation, RectifierProblem> solveRectifier(const RectifierCircuit& circuit) {
    if (const auto problem = circuitProblem(circuit))
        return *problem;
    if (!positive(circuit.E))
        return RectifierProblem::InvalidInput;
    return solveChecked(circuit);
}

Expected<RectifierWinding, RectifierProblem> emfForDcVoltage(const RectifierCircuit& circuit,
                                                             double Vdc) {
    if (const auto problem = circuitProblem(circuit))
        return *problem;
    if (!positive(Vdc))
        return RectifierProblem::InvalidInput;
    RectifierCircuit trial = circuit;
    // The DC voltage rises with the EMF. A state that cannot be had (the
    // capacitor running down, no conduction) counts as falling short: it is
    // what too low an EMF gives.
    const auto excess = [&](double E) {
        trial.E = E;
        const auto operation = solveChecked(trial);
        return operation ? operation->Vdc - Vdc : -Vdc;
    };
    // Where the no-load voltage is Vdc, the loaded one is below it.
    const int n = circuit.kind == RectifierKind::Bridge ? 2 : 1;
    Sample low{(Vdc + n * circuit.Vf) / std::numbers::sqrt2, 0};
    low.f = excess(low.x);
    // Steps of 1.25 up to 60 of them, a factor of 6.5e5 above the start: the
    // loaded voltage grows in proportion to the EMF, so it is met in a few.
    constexpr int kMaxWidenings = 60;
    constexpr double kWidening = 1.25;
    Sample high{low.x * kWidening, 0};
    high.f = excess(high.x);
    for (int step = 0; !(high.f >= 0); ++step) {
        if (step == kMaxWidenings)
            return RectifierProblem::DcVoltageOutOfReach;
        low = high;
        high.x = high.x * kWidening;
        high.f = excess(high.x);
    }
    RectifierWinding winding;
    winding.E = low.f < 0 ? rootInBracket(excess, low, high, NAN, kEmfTolerance) : low.x;
    trial.E = winding.E;
    const auto operation = solveChecked(trial);
    if (!operation)
        return operation.error();
    winding.operation = *operation;
    return winding;
}

} // namespace eidesign
