#include "assessment/estimates.h"

#include "assessment/bracketed_root.h"
#include "assessment/winding_fill.h"
#include "tables/core_loss.h"
#include "tables/magnetisation.h"
#include "text/number_text.h"

#include <cmath>
#include <numbers>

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

    OperatingPoint at(double E, double Iload) const {
        OperatingPoint p;
        p.E = E;
        p.B = Bact * E / U1;
        p.coreLoss = specificCoreLoss(p.B) * Wcore;
        p.Ip = E > 0 ? Iload + p.coreLoss / E : Iload;
        p.Im = fieldStrength(p.B) * (0.001 * lm) / (std::sqrt(2.0) * N1);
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

bool shownAbove(double value, int decimals, double limit) {
    const std::optional<double> shown = parseNumber(formatFigure(value, decimals));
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
        if (!std::isfinite(e.Unoload[i]) || !std::isfinite(e.Uwarm[i]))
            return false;
    }
    return true;
}

} // namespace

double wireLength(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    // The cut length follows the turns on the bobbin: a secondary is wound with
    // its corrected turns, not the ones its resistance was first worked out for.
    // L's own product (MLT x turns x 0.001, units of 10 m) keeps the primary's
    // length that of its L to the bit.
    return 10 * (w.MLT * woundTurns(values, k) * 0.001) * (w.n > 0 ? w.n : 1);
}

double copperMass(const DesignValues& values, int k) {
    const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
    // m x 1000 mm/m x mm^2 x g/cm^3 / 1000 mm^3/cm^3.
    return wireLength(values, k) * ((std::numbers::pi / 4) * (w.d * w.d)) * kCopperDensity;
}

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

double temperatureRise(double loss, double surface) {
    return 450 * std::pow(loss / surface, 0.826);
}

std::optional<Estimates> estimateDesign(const DesignValues& values) {
    const WindingValues& primary = values.windings[kPrimary];
    if (!values.Bact || !primary.sized)
        return std::nullopt;
    Estimates e;
    const Primary iron{values.U1, primary.N, *values.Bact, magneticPathLength(values.core),
                       values.Wcore};
    e.B = *values.Bact;
    e.Bhigh = kHighSupply * e.B;
    e.pathLength = iron.lm;
    e.surface = coolingSurface(values.core, values.H);

    // The secondaries' ampere-turns at full load, referred to the primary.
    double Iload = 0;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
        if (w.sized)
            Iload = Iload + w.I * (w.Ncorrected / primary.N);
    }

    // No load, the copper at the temperature its resistances hold for.
    const std::optional<OperatingPoint> idle = iron.solve(0, primary.R);
    if (!idle)
        return std::nullopt;
    e.B0 = idle->B;
    e.coreLoss0 = idle->coreLoss;
    e.Im0 = idle->Im;
    e.I0 = std::sqrt(idle->Ip * idle->Ip + idle->Im * idle->Im);
    e.noLoadLoss = idle->coreLoss + e.I0 * e.I0 * primary.R;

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
        const std::optional<OperatingPoint> point =
            iron.solve(Iload, primary.R * state.factor, lastE);
        if (!point)
            return std::nullopt;
        lastE = point->E;
        state.load = *point;
        state.I1 = std::sqrt(point->Ip * point->Ip + point->Im * point->Im);
        double copper = state.I1 * state.I1 * (primary.R * state.factor);
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
            if (w.sized)
                copper = copper + w.I * w.I * (w.R * state.factor);
        }
        state.copperLoss = copper;
        state.rise = temperatureRise(point->coreLoss + copper, e.surface);
        return state;
    };
    // The warm state is where T - rise(T) crosses zero. It is below zero at
    // T = 0, and the losses grow with the rise more slowly than the rise itself,
    // so it crosses once. The first guess is the rise the cold losses give; a
    // secant through the last two guesses then overshoots the crossing (the
    // rise is concave in T) and so brackets it, and secant steps kept inside the
    // bracket find it. A design whose primary fails first, or that is not settled below
    // kRunaway, runs away.
    const std::optional<Warm> cold = fullLoadAt(0);
    if (!cold)
        return std::nullopt;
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
                return std::nullopt;
            hotState = fullLoadAt(hot);
            if (!hotState)
                return std::nullopt;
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
        return std::nullopt;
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
        e.Uwarm[i] = load.E * w.Ncorrected / primary.N - w.I * (w.R * warm);
        e.output = e.output + e.Uwarm[i] * w.I;
    }
    e.efficiency = e.output / (e.output + e.coreLoss + e.copperLoss);

    if (!allFinite(e))
        return std::nullopt;
    e.riseHigh = shownAbove(e.rise, 1, kRiseLimit);
    e.fluxHigh = shownAbove(e.Bhigh, 2, kFluxDensityAtHighSupplyLimit);
    e.noLoadCurrentHigh = e.I0 > kNoLoadCurrentShare * values.I1;
    return e;
}

} // namespace eidesign
