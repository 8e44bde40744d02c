#include "design/core_and_turns.h"

#include "tables/flux_density.h"
#include "text/number_text.h"

#include <cmath>

namespace eidesign {

double coreWeight(const CoreData& core, double H) {
    // One lamination is its outline less its two winding windows, in mm^2;
    // times the stack height gives mm^3, and silicon steel weighs 7.85 g/cm^3,
    // that is 7.85e-6 kg/mm^3. Cut down to whole grams, not rounded.
    const double laminationArea =
        core.height * core.width - 2 * (core.windowWidth * core.windowHeight);
    const double kilograms = ((laminationArea * H * 7.85) * 1e-6);
    return 0.001 * std::floor(1000 * kilograms);
}

double turnsPerVolt(double B, double tongue, double H) {
    // E = 4.44 f N B A: 50 Hz supply, 0.96 for the iron fill of the stack,
    // the centre limb tongue x H in mm^2, and 10^6 to turn mm^2 into m^2.
    return (1 / ((((4.44 * 50) * B) * 0.96) * tongue * H)) * 1e6;
}

double primaryTurns(double U1, double TPV, double W1) {
    if (W1 != 0)
        return W1; // the user's own count, exactly as typed, even if fractional
    return std::floor(U1 * TPV + 0.5);
}

double secondaryTurns(double Uk, double N1, double U1, double E5) {
    return std::floor(((Uk * N1) / U1) * (1 + 0.01 * E5) + 0.5);
}

double fluxDensityAsWound(double U1, double TPV, double B, double N1) {
    return ((U1 * TPV) * B) / N1;
}

double estimatePrimaryCurrent(double N1, const PerWinding& N, const PerWinding& I) {
    double I1 = 0;
    for (std::size_t k = kFirstSecondary; k <= kLastSecondary; ++k)
        I1 = I1 + (N[k] / N1) * I[k];
    return I1;
}

StepOutcome computeCoreAndTurns(const DesignInput& input, DesignValues& values,
                                FormFields& fields) {
    const double EI = values.EI;
    const double H = values.H;
    // A derived core came with its data; a size without a table row would give a zero
    // tongue and no winding area.
    if (!values.coreDerived) {
        if (!hasCoreData(EI))
            return RunStop{StopReason::NoCoreData, Field::TxtEI, 0, fields.text(Field::TxtEI)};
        values.core = lookupCoreData(EI);
    }

    values.Wcore = coreWeight(values.core, H);
    if (auto step = writeNumber(fields, Field::txtG11, values.Wcore); !step)
        return step;

    // The working flux density is a per-size constant with no derivation: a size off the
    // selection sizes takes the nearest one's.
    const std::optional<double> B = fluxDensityFor(values.constantsFrom.value_or(EI));
    if (!B)
        return RunStop{StopReason::NoCoreData, Field::TxtEI, 0, fields.text(Field::TxtEI)};
    values.B = *B;
    values.TPV = turnsPerVoltAt(turnsPerVolt(values.B, values.core.tongue, H), values.supply);

    double U1 = 0;
    double W1 = 0;
    if (Expected<PrimaryWinding, RunStop> read = readPrimaryWinding(input))
        values.primary = *read;
    else
        return read.error();
    U1 = values.primary.designVoltage();
    if (const Expected<double, RunStop> read = readNumber(input, Field::txtW1, kPrimary))
        W1 = *read;
    else
        return read.error();
    double N1 = primaryTurns(U1, values.TPV, W1);
    // Halves split their turns evenly, so the method's count is taken to the nearest even
    // number.
    if (values.primary.kind == PrimaryKind::Halves && W1 == 0)
        N1 = 2 * std::floor(U1 * values.TPV / 2 + 0.5);
    // Typed turns are the user's, and halves of them must be whole to be wound.
    if (values.primary.kind == PrimaryKind::Halves && std::fmod(N1, 2) != 0)
        return RunStop{StopReason::OddHalvesTurns, Field::txtW1, kPrimary,
                       input.text(Field::txtW1)};
    setPrimaryTurns(values.primary, N1);

    double E5 = 0;
    if (const Expected<double, RunStop> read = readNumber(input, Field::cboE5))
        E5 = *read;
    else
        return read.error();
    if (U1 == 0)
        return RunStop{StopReason::ZeroPrimaryVoltage, Field::cboU1, kPrimary,
                       input.text(Field::cboU1)};
    PerWinding U{};
    PerWinding I{};
    if (auto step = readSecondaryLoads(input, U, I); !step)
        return step;
    PerWinding N{};
    N[kPrimary] = N1;
    for (std::size_t k = kFirstSecondary; k <= kLastSecondary; ++k)
        N[k] = secondaryTurns(U[k], N1, U1, E5);
    for (std::size_t k = kPrimary; k <= kLastSecondary; ++k)
        values.windings[k].N = N[k];

    // W1 becomes N1: the next run takes these turns as the user's own. A
    // typed count goes back exactly as it was typed.
    if (auto step = writeNumber(fields, Field::TextN1, N1, kPrimary); !step)
        return step;
    if (W1 != 0)
        fields.setText(Field::txtW1, input.text(Field::txtW1));
    else if (auto step = writeNumber(fields, Field::txtW1, N1, kPrimary); !step)
        return step;

    // Typed or carried-over turns move the core off the flux density its turns
    // per volt assume; the shown figure is the one it will really run at. A
    // figure without a finite value (N1 = 0) stays empty and stops nothing here.
    values.U1 = U1;
    const double Bact = fluxDensityAsWound(U1, values.TPV, values.B, N1);
    if (std::isfinite(Bact)) {
        values.Bact = Bact;
        const std::string shown = formatFigure(Bact, 2);
        fields.setText(Field::txtB, shown);
        values.BactShown = parseNumber(shown);
    }

    if (N1 == 0)
        return RunStop{StopReason::ZeroPrimaryTurns, Field::TextN1, kPrimary, {}};
    values.I1estimate = estimatePrimaryCurrent(N1, N, I);
    return {};
}

} // namespace eidesign
