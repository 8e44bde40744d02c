#include "estimates/estimates.h"

#include "fields/windings.h"
#include "numerics/bracketed_root.h"
#include "numerics/fixed_sine.h"
#include "tables/core_loss.h"
#include "tables/magnetisation.h"
#include "text/number_text.h"
#include "wound/winding_fill.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace eidesign {
namespace {

// The step, relative to the root, at which a root search stops: far below the
// six significant digits the estimates are shown with, and a few steps of a
// search that converges superlinearly.
constexpr double kRootTolerance = 1e-14;
// A rise no transformer reaches without burning, K: the search for the warm
// state gives up there rather than report a figure of no use.
constexpr double kRunaway = 1 << 16;

// What the iron does at one EMF across the primary's turns.
struct OperatingPoint {
    double E = 0;        // V
    double B = 0;        // T
    double coreLoss = 0; // W
    double Ip = 0;       // in-phase primary current, A
    double Im = 0;       // magnetising current, A rms
};

struct Primary {
    double U1 = 0;
    double N1 = 0;
    double Bact = 0;
    double lm = 0;    // mm
    double Wcore = 0; // kg
    // The nominal supply Bact holds for, V.
    double U1nominal = 0;
    // Off the nominal point of a 50 Hz design: the two scales below apply.
    bool scaled = false;
    // The flux density at this frequency against the one at the wound-for frequency.
    double fluxScale = 1;
    // The core loss at this frequency against the one at 50 Hz.
    double lossScale = 1;
    // A shop profile's factor on the specific loss and its addition to each joint's gap, mm.
    double lossFactor = 1;
    double extraGap = 0;

    OperatingPoint at(double E, double Iload) const {
        OperatingPoint p;
        p.E = E;
        p.B = Bact * E / U1nominal;
        if (scaled)
            p.B = p.B * fluxScale;
        p.coreLoss = (specificCoreLoss(p.B) * lossFactor) * Wcore;
        if (scaled)
            p.coreLoss = p.coreLoss * lossScale;
        p.Ip = E > 0 ? Iload + p.coreLoss / E : Iload;
        p.Im = magnetisingCurrent(p.B, lm, N1, extraGap);
        return p;
    }

    // The EMF left across the turns when the primary carries Iload in phase
    // (besides its core-loss and magnetising currents) through R1: the root of
    // (E + Ip R1)^2 + (Im R1)^2 = U1^2, which rises with E. At E = U1 the in-phase
    // term alone is U1 + Ip R1 >= U1, so the root lies in [0, U1].
    // `guess` is where the search starts: the EMF of a nearby state, or NaN for none.
    std::optional<OperatingPoint> solve(double Iload, double R1, double guess = NAN) const {
        const auto excess = [&](double E) {
            const OperatingPoint p = at(E, Iload);
            const double inPhase = p.E + p.Ip * R1;
            const double quadrature = p.Im * R1;
            return inPhase * inPhase + quadrature * quadrature - U1 * U1;
        };
        const double atZero = excess(0);
        if (!(atZero < 0))
            return std::nullopt;
        const double E = findRoot(excess, {0, atZero}, {U1, excess(U1)}, guess, kRootTolerance);
        return at(E, Iload);
    }
};

// Simpson's rule over a quarter period (H is odd in B and B runs as a sine),
// in 256 steps of h = pi / 512. The sines of its nodes come from the
// recurrence sin((k + 1) h) = 2 cos h sin(k h) - sin((k - 1) h), started from
// sin h and cos h written out: plain IEEE arithmetic, so every platform takes
// the same nodes rather than its maths library's last bit, within 1e-12 of the
// true sines. With the curve's kinks the rule is within 1e-4 of the exact
// mean of H^2 (worked piece by piece in closed form), 5e-5 of its RMS.
constexpr int kQuadratureSteps = 256;
constexpr double kSinStep = 0.006135884649154475; // sin(pi / 512)
constexpr double kCosStep = 0.9999811752826011;   // cos(pi / 512)

std::array<double, kQuadratureSteps + 1> quarterSines() {
    std::array<double, kQuadratureSteps + 1> s{};
    sineNodes(s, kSinStep, kCosStep);
    return s;
}

// The means over one cycle of a sinusoidal flux of peak B that the
// magnetising current is made of: of H^2, and of H x sin(wt).
struct CycleMeans {
    double square = 0;  // (A/m)^2
    double inPhase = 0; // A/m
};

CycleMeans cycleMeansByQuadrature(double B) {
    static const std::array<double, kQuadratureSteps + 1> nodes = quarterSines();
    double square = 0;
    double inPhase = 0;
    for (int k = 0; k <= kQuadratureSteps; ++k) {
        const double weight = k == 0 || k == kQuadratureSteps ? 1 : k % 2 == 1 ? 4 : 2;
        const double s = nodes[static_cast<std::size_t>(k)];
        const double H = fieldStrength(B * s);
        square = square + weight * (H * H);
        inPhase = inPhase + weight * (H * s);
    }
    // (2 / pi) x (pi / 2 / steps) / 3: the mean over the quarter period.
    const double scale = 1.0 / (3 * kQuadratureSteps);
    return {square * scale, inPhase * scale};
}

// The means at every 1 mT up to the curve's last point, worked out once: a
// Calculate's estimates ask for them a hundred times. They are kept over B^2
// and B, which the straight foot of the curve holds constant, and interpolated
// linearly between grid points: exact below the first kink (1.0 T), within
// 3e-4 of the quadrature just past the sharpest one (1.5 T), far less elsewhere.
constexpr double kMeansStep = 0.001; // T
constexpr std::size_t kMeansPoints = 2001;

CycleMeans cycleMeans(double B) {
    static const std::array<CycleMeans, kMeansPoints> table = [] {
        std::array<CycleMeans, kMeansPoints> perB{};
        for (std::size_t i = 1; i < kMeansPoints; ++i) {
            const double at = static_cast<double>(i) * kMeansStep;
            const CycleMeans means = cycleMeansByQuadrature(at);
            perB[i] = {means.square / (at * at), means.inPhase / at};
        }
        perB[0] = perB[1];
        return perB;
    }();
    if (!(B > 0))
        return {};
    const double position = B / kMeansStep;
    if (!(position < static_cast<double>(kMeansPoints - 1)))
        return cycleMeansByQuadrature(B);
    const auto i = static_cast<std::size_t>(position);
    const double f = position - static_cast<double>(i);
    const CycleMeans& a = table[i];
    const CycleMeans& b = table[i + 1];
    return {(a.square + f * (b.square - a.square)) * (B * B),
            (a.inPhase + f * (b.inPhase - a.inPhase)) * B};
}

bool shownAbove(double value, int decimals, double limit) {
    const std::optional<double> shown = shownValue(value, decimals);
    return shown && *shown > limit;
}

bool allFinite(const Estimates& e) {
    for (double v :
         {e.B, e.Bhigh, e.pathLength, e.surface, e.B0, e.coreLoss0, e.I0, e.Im0, e.noLoadLoss,
          e.coreLoss, e.copperLoss, e.I1, e.output, e.efficiency, e.rise, e.copperTemperature}) {
        if (!std::isfinite(v))
            return false;
    }
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!std::isfinite(e.Unoload[i]) || !std::isfinite(e.Uwarm[i]) ||
            !std::isfinite(e.warmDeviation[i]) || !std::isfinite(e.Rwound[i]))
            return false;
    }
    return true;
}

} // namespace

double magneticPathLength(const CoreData& core) {
    const double outer = (core.width - core.tongue - 2 * core.windowWidth) / 2;
    const double yoke = (core.height - core.windowHeight) / 2;
    return 2 * (core.windowWidth + (core.tongue / 2 + outer) / 2) + 2 * (core.windowHeight + yoke);
}

double coolingSurface(const CoreData& core, double H) {
    const double block = 2 * (core.width * core.height + core.width * H + core.height * H);
    const double coilEnd =
        2 * core.depth * core.windowHeight + 2 * (core.tongue + 2 * core.depth) * core.depth;
    // mm^2 to cm^2.
    return (block + 2 * coilEnd) / 100;
}

double specificCoreLoss(double B) {
    // The exponent is the grade's own, worked out once.
    static const double a = std::log(kCoreSteel.P15 / kCoreSteel.P10) / std::log(1.5);
    return kPunchedEIBuildingFactor * (kCoreSteel.P15 * std::pow(B / 1.5, a));
}

double fieldStrength(double B) {
    if (!(B > 0))
        return 0;
    for (std::size_t i = 1; i < MagnetisationCurve.size(); ++i) {
        const MagnetisationPoint& below = MagnetisationCurve[i - 1];
        const MagnetisationPoint& above = MagnetisationCurve[i];
        if (B <= above.B)
            return below.H + (B - below.B) * ((above.H - below.H) / (above.B - below.B));
    }
    const MagnetisationPoint& last = MagnetisationCurve.back();
    return last.H + (B - last.B) / kMu0;
}

std::string outsideBasisReason(OutsideBasis reason, Language language) {
    const bool zh = language == Language::Chinese;
    switch (reason) {
    case OutsideBasis::NoOperatingPoint:
        return zh ? "找不到稳定的工作点（初级电阻压降几乎占去全部电源电压，或绕组过热失控）"
                  : "there is no settled operating point (the primary's resistive drop takes "
                    "nearly the whole supply, or the windings heat without limit)";
    case OutsideBasis::FluxAboveCurve:
        return zh ? "磁通密度超出磁化曲线的范围（2.00 T 以上）"
                  : "the flux density is above the range of the magnetisation curve (over "
                    "2.00 T)";
    case OutsideBasis::AbsurdOperatingPoint:
        return zh ? "满载时次级电压或输出功率为负：绕组承担不了这个负载"
                  : "a secondary's voltage or the output comes out negative at full load: the "
                    "windings cannot carry the load";
    case OutsideBasis::EfficiencyOutOfRange:
        return zh ? "效率不在 0 到 100 % 之间" : "the efficiency is not between 0 and 100 %";
    case OutsideBasis::RiseAboveBasis:
        return zh ? "温升超过 200 K" : "the temperature rise is above 200 K";
    }
    return {};
}

std::string outsideBasisSentence(OutsideBasis reason, Language language) {
    const bool zh = language == Language::Chinese;
    return (zh ? "超出这些估算的依据：" : "Outside the basis of these estimates: ") +
           outsideBasisReason(reason, language) + (zh ? "。" : ".");
}

double fieldStrengthRms(double B) {
    return std::sqrt(cycleMeans(B).square);
}

double magnetisingCurrent(double B, double lm, double N1, double extraGap) {
    // The ampere-turns round the path at each instant: H(B) along the steel and
    // B / mu0 across the joints, both in phase with the flux; their RMS is
    // sqrt(lm^2 <H^2> + 2 lm g / mu0 B <H sin> + (g B / mu0)^2 / 2).
    const CycleMeans means = cycleMeans(B);
    const double steel = 0.001 * lm; // m
    // A shop profile's gap adds to the allowance; a joint has no gap below none.
    const double joint = kJointGap + extraGap;
    const double gap = 0.001 * (kJointsInPath * (joint > 0 ? joint : 0)); // m
    const double gapField = B / kMu0;                                     // A/m at the peak
    const double square = steel * steel * means.square +
                          2 * steel * (gap * gapField) * means.inPhase +
                          (gap * gapField) * (gap * gapField) / 2;
    return std::sqrt(square) / N1;
}

double temperatureRise(double loss, double surface) {
    return 450 * std::pow(loss / surface, 0.826);
}

double coreLossFrequencyFactor(double f) {
    const double ratio = f / kMethodFrequency;
    return kHysteresisLossShare * ratio + (1 - kHysteresisLossShare) * (ratio * ratio);
}

Expected<Estimates, OutsideBasis> estimateDesign(const DesignValues& values) {
    return estimateDesign(values, SupplyPoint{0, values.supply.frequency});
}

Expected<Estimates, OutsideBasis> estimateDesign(const DesignValues& values, SupplyPoint at) {
    const WindingValues& primary = values.windings[kPrimary];
    if (!values.Bact || !primary.sized)
        return OutsideBasis::NoOperatingPoint;
    Estimates e;
    Primary iron{values.U1,    primary.N, *values.Bact, magneticPathLength(values.core),
                 values.Wcore, values.U1};
    e.B = *values.Bact;
    // Off the nominal point the flux goes with the supply over the frequency, and the
    // steel's loss at a flux density with its frequency (coreLossFrequencyFactor).
    if (at.line != 0) {
        iron.U1 = values.U1 * (1 + at.line);
        e.B = e.B * (1 + at.line);
    }
    if (at.frequency != values.supply.frequency) {
        iron.fluxScale = values.supply.frequency / at.frequency;
        e.B = e.B * iron.fluxScale;
    }
    if (at.frequency != kMethodFrequency)
        iron.lossScale = coreLossFrequencyFactor(at.frequency);
    iron.scaled = iron.fluxScale != 1 || iron.lossScale != 1;
    iron.lossFactor = values.factors.coreLoss;
    iron.extraGap = values.factors.jointGap;
    e.Bhigh = (1 + values.supply.high) * e.B;
    e.pathLength = iron.lm;
    e.surface = coolingSurface(values.core, values.H);
    // Beyond the curve's last point the steel is taken as saturated air: no basis.
    if (!(e.B <= MagnetisationCurve.back().B))
        return OutsideBasis::FluxAboveCurve;

    // The copper as wound, at 20 degrees C: the turns on the bobbin, every strand,
    // copper's own resistivity.
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (values.windings[static_cast<std::size_t>(k)].sized)
            e.Rwound[static_cast<std::size_t>(k)] = woundResistance(values, k);
    }
    const double R1 = e.Rwound[kPrimary];

    // The secondaries' ampere-turns at full load, referred to the primary.
    double Iload = 0;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
        if (w.sized)
            Iload = Iload + w.I * (w.Ncorrected / primary.N);
    }

    // No load, the copper at the temperature its resistances hold for.
    const std::optional<OperatingPoint> idle = iron.solve(0, R1);
    if (!idle)
        return OutsideBasis::NoOperatingPoint;
    e.B0 = idle->B;
    e.coreLoss0 = idle->coreLoss;
    e.Im0 = idle->Im;
    e.I0 = std::sqrt(idle->Ip * idle->Ip + idle->Im * idle->Im);
    e.noLoadLoss = idle->coreLoss + e.I0 * e.I0 * R1;

    // Full load, warm: the copper's temperature and the losses settle together,
    // where the rise that the losses at a copper temperature give is that
    // temperature's own. A fixed number of passes of loss -> rise -> loss does not
    // settle on a hot design (each pass there cuts the change by as little as
    // 0.4, or swings), so the crossing is searched for within a bracket instead.
    struct Warm {
        OperatingPoint load;
        double factor = 1; // resistance over its 20 degrees C value
        double I1 = 0;
        double copperLoss = 0;
        double rise = 0; // what the losses at the assumed rise give, K
    };
    // Each state starts its search for E from the last one's: the rise moves E little.
    double lastE = NAN;
    const auto fullLoadAt = [&](double rise) -> std::optional<Warm> {
        Warm state;
        state.factor =
            1 + kCopperTemperatureCoefficient * ((kAmbient + rise) - kResistanceTemperature);
        const std::optional<OperatingPoint> point = iron.solve(Iload, R1 * state.factor, lastE);
        if (!point)
            return std::nullopt;
        lastE = point->E;
        state.load = *point;
        state.I1 = std::sqrt(point->Ip * point->Ip + point->Im * point->Im);
        double copper = state.I1 * state.I1 * (R1 * state.factor);
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const WindingValues& w = values.windings[i];
            if (w.sized)
                copper = copper + w.I * w.I * (e.Rwound[i] * state.factor);
        }
        state.copperLoss = copper;
        state.rise = temperatureRise(point->coreLoss + copper, e.surface) * values.factors.thermal;
        return state;
    };
    // The warm state is where T - rise(T) crosses zero. It is below zero at
    // T = 0, and the losses grow with the rise more slowly than the rise itself,
    // so it crosses once. The first guess is the rise the cold losses give; a
    // secant through the last two guesses then overshoots the crossing (the
    // rise is concave in T) and so brackets it, and secant steps kept inside the
    // bracket find it. A design whose primary fails first, or that is not settled
    // below kRunaway, has no settled operating point.
    const std::optional<Warm> cold = fullLoadAt(0);
    if (!cold)
        return OutsideBasis::NoOperatingPoint;
    std::optional<Warm> settled;
    if (!(cold->rise > 0)) {
        settled = cold;
    } else {
        double cool = 0;
        double coolExcess = -cold->rise; // T - rise(T) at T = cool
        double hot = cold->rise;
        std::optional<Warm> hotState;
        for (;;) {
            if (!(hot < kRunaway))
                return OutsideBasis::NoOperatingPoint;
            hotState = fullLoadAt(hot);
            if (!hotState)
                return OutsideBasis::NoOperatingPoint;
            const double hotExcess = hot - hotState->rise;
            if (!(hotExcess < 0))
                break;
            // Along the secant of T - rise(T), or twice as hot where it does not climb.
            double next = 2 * hot;
            if (hotExcess > coolExcess)
                next = hot - hotExcess * ((hot - cool) / (hotExcess - coolExcess));
            if (!(next > hot))
                next = 2 * hot;
            cool = hot;
            coolExcess = hotExcess;
            hot = next;
        }
        const auto excessAt = [&](double T) {
            const std::optional<Warm> state = fullLoadAt(T);
            // A primary that fails counts as too hot, without a value.
            return state ? T - state->rise : NAN;
        };
        const double T = findRoot(excessAt, {cool, coolExcess}, {hot, hot - hotState->rise}, NAN,
                                  kRootTolerance);
        settled = fullLoadAt(T);
    }
    if (!settled)
        return OutsideBasis::NoOperatingPoint;
    const OperatingPoint& load = settled->load;
    const double warm = settled->factor;
    e.I1 = settled->I1;
    e.copperLoss = settled->copperLoss;
    e.coreLoss = load.coreLoss;
    e.rise = settled->rise;
    e.copperTemperature = kAmbient + e.rise;

    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& w = values.windings[i];
        if (!w.sized)
            continue;
        e.Unoload[i] = idle->E * w.Ncorrected / primary.N;
        e.Uwarm[i] = load.E * w.Ncorrected / primary.N - w.I * (e.Rwound[i] * warm);
        e.output = e.output + e.Uwarm[i] * w.I;
        // Against the voltage the secondary was asked for; its turns are the method's.
        if (w.U > 0)
            e.warmDeviation[i] = (e.Uwarm[i] - w.U) / w.U;
    }
    e.efficiency = e.output / (e.output + e.coreLoss + e.copperLoss);

    if (!allFinite(e))
        return OutsideBasis::NoOperatingPoint;
    // A negative voltage or output is a load the secondary cannot carry: no
    // figure of such a point means anything.
    bool absurd = !(e.output > 0) || !(load.E > 0);
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (values.windings[i].sized && !(e.Uwarm[i] > 0))
            absurd = true;
    }
    if (absurd)
        return OutsideBasis::AbsurdOperatingPoint;
    if (!(e.efficiency > 0 && e.efficiency < 1))
        return OutsideBasis::EfficiencyOutOfRange;
    if (e.rise > kRiseBasisLimit)
        return OutsideBasis::RiseAboveBasis;
    // Read once as shown: the flag and the rise check judge the digits a user reads.
    e.riseShown = shownValue(e.rise, 1).value_or(e.rise);
    e.riseHigh = e.riseShown > kRiseLimit;
    e.fluxHigh = shownAbove(e.Bhigh, 2, kFluxDensityAtHighSupplyLimit);
    e.noLoadCurrentHigh = e.I0 > kNoLoadCurrentShare * e.I1;
    // Where the heat comes from: each winding's current density against the one the wire
    // the method takes itself would carry, the primary at its full-load current.
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& w = values.windings[i];
        if (!w.sized || !(w.d > 0))
            continue;
        const double I = k == kPrimary ? e.I1 : w.I;
        const double strands = w.n > 0 ? w.n : 1;
        e.J[i] = I / (strands * ((std::numbers::pi / 4) * (w.d * w.d)));
        if (!(w.dMethod > 0 && w.nMethod > 0))
            continue;
        e.Jmethod[i] = I / (w.nMethod * ((std::numbers::pi / 4) * (w.dMethod * w.dMethod)));
        e.densityHigh[i] = e.J[i] > kCurrentDensityShare * e.Jmethod[i];
    }
    e.coreLossExtrapolated = e.B0 > kCoreLossCurveTop || load.B > kCoreLossCurveTop;
    return e;
}

std::string currentDensitySentence(const Estimates& e, const DesignValues& values, int k,
                                   Language language) {
    const auto i = static_cast<std::size_t>(k);
    const std::string name(kWindingNames[i]);
    const std::string J = formatFigure(e.J[i], 2);
    const std::string Jm = formatFigure(e.Jmethod[i], 2);
    const std::string times = formatFigure(e.J[i] / e.Jmethod[i], 2);
    const std::string d = formatNumber(values.windings[i].dMethod);
    const double n = values.windings[i].nMethod;
    const std::string wire = n > 1 ? d + " mm × " + formatNumber(n) : d + " mm";
    if (language == Language::Chinese)
        return name + " 电流密度 " + J + " A/mm²，是本方法所选 " + wire + " 线的 " + Jm +
               " A/mm² 的 " + times + " 倍：线圈因此发热。";
    return name + " carries " + J + " A/mm², " + times + " × the " + Jm + " A/mm² of the " + wire +
           " wire the method takes: it heats the coil.";
}

} // namespace eidesign
