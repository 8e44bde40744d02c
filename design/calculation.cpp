#include "design/calculation.h"

#include "design/core_and_turns.h"
#include "design/core_selection.h"
#include "design/layer_build.h"
#include "design/regulation.h"
#include "design/turns_correction.h"
#include "design/winding_sizing.h"
#include "fields/design_input.h"
#include "text/number_text.h"

#include <cmath>

namespace eidesign {

namespace {

// P2 = U2 x I2 + ... + U8 x I8, added from S1 to S7. Every voltage and current
// is read here, in that order, so a text without a value stops the run before
// anything is written.
StepOutcome outputPower(const DesignInput& input, DesignValues& values) {
    PerWinding& U = values.loadU;
    PerWinding& I = values.loadI;
    if (auto step = readSecondaryLoads(input, U, I); !step)
        return step;
    double P2 = 0;
    for (std::size_t i = kFirstSecondary; i <= kLastSecondary; ++i)
        P2 = P2 + U[i] * I[i];
    values.P2 = P2;
    return {};
}

// S1's actual regulation beside the permitted one, once the turns are final.
// Left empty when S1 is unused (U2 = 0) or the figure has no finite value.
void writeActualRegulation(const DesignInput& input, DesignValues& values, FormFields& fields) {
    const Expected<double, RunStop> U1 = readPrimaryVoltage(input);
    const Expected<double, RunStop> U2 = readNumber(input, Field::cboU2);
    if (!U1 || !U2 || *U2 == 0)
        return;
    const double percent = actualRegulation(*U1, values.windings[kPrimary].N, *U2,
                                            values.windings[kFirstSecondary].Ncorrected);
    const std::string text = formatRegulation(percent);
    if (text.empty())
        return;
    fields.setText(Field::txtU21, text);
    // The checks judge the figure as the user reads it, one decimal.
    values.regulation = parseNumber(std::string_view(text).substr(0, text.size() - 1));
}

// Whether the run chose winding k's wire: its diameter field reads 0.
bool wireChosen(const DesignInput& input, int k) {
    const std::optional<double> typed = input.number(kDiameterFields[static_cast<std::size_t>(k)]);
    return typed && *typed == 0;
}

// A chosen wire of a slot whose fill, as shown, is at its check's limit or over, and that
// can be one insulated size thinner: the primary, or the secondary with the widest build
// (the first of equals); on a single-section bobbin, the widest of all the windings in its
// one window. The builds are the construction's, tape and wraps included. Nothing when
// every fill is within its limit.
std::optional<int> windingToThin(const DesignInput& input, const DesignValues& values) {
    const SlotBuilds fill = slotBuilds(values);
    const auto buildOf = [&](int k) {
        const std::optional<LayerBuild>& layers = fill.windings[static_cast<std::size_t>(k)];
        // A conductor wider than the traverse does not fit at any depth.
        return !layers || layers->perLayer == 0 ? INFINITY : layers->build;
    };
    const auto thinnable = [&](int k) {
        const WindingValues& w = values.windings[static_cast<std::size_t>(k)];
        // A centre tap's second half takes the first half's wire, which is thinned for both.
        return w.sized && wireChosen(input, k) && !values.bifilar[static_cast<std::size_t>(k)] &&
               nextThinnerBuild(w.d).has_value();
    };
    const auto over = [](const std::optional<double>& K, double limit) {
        return !K || !(shownFill(*K) < limit);
    };
    const auto widestOf = [&](int first) {
        std::optional<int> widest;
        double widestBuild = -1;
        for (int k = first; k <= kLastSecondary; ++k) {
            if (!values.windings[static_cast<std::size_t>(k)].sized)
                continue;
            const double build = buildOf(k);
            if (thinnable(k) && build > widestBuild) {
                widest = k;
                widestBuild = build;
            }
        }
        return widest;
    };
    if (fill.single)
        return over(fill.K1, kSingleFillLimit) ? widestOf(kPrimary) : std::nullopt;
    if (values.windings[kPrimary].sized && thinnable(kPrimary) && over(fill.K1, kPrimaryFillLimit))
        return kPrimary;
    if (!over(fill.K2, kSecondaryFillLimit))
        return std::nullopt;
    return widestOf(kFirstSecondary);
}

// The wires, then the secondaries' turns. On a given core the window cannot grow with the
// wires: a wire chosen by its share of the window may fill its slot to the brim, where one
// turn more fails it. So there each wire the run chooses is the thickest that keeps its
// slot's fill, as shown, below the fill check's limit: the wires and turns are worked out
// again with the widest chosen wire of a slot at its limit one insulated size thinner,
// until both slots are within their limits or no chosen wire can be thinner. A thinner wire
// that stops the run (its resistance leaves the correction nothing to work with) is not
// taken: the run ends with the wires of the last step that completed. A typed wire stays
// as typed. Each step makes one wire thinner, so the steps end, alike everywhere.
StepOutcome sizeAndCorrect(const DesignInput& input, DesignValues& values, FormFields& fields) {
    const auto size = [&](const WireCaps& caps) -> StepOutcome {
        if (auto step = sizeWindings(input, values, fields, caps); !step)
            return step;
        return correctTurns(input, values, fields);
    };
    if (!values.givenCore)
        return size({});
    // Each step starts again from the values before the sizing.
    const DesignValues before = values;
    WireCaps caps{};
    if (auto step = size(caps); !step)
        return step;
    for (;;) {
        const std::optional<int> thin = windingToThin(input, values);
        if (!thin)
            return {};
        const WireCaps completed = caps;
        const auto i = static_cast<std::size_t>(*thin);
        caps[i] = nextThinnerBuild(values.windings[i].d);
        // A cap that thins nothing would only repeat the step.
        if (caps[i] == completed[i])
            return {};
        values = before;
        if (!size(caps)) {
            values = before;
            return size(completed);
        }
    }
}

StepOutcome run(FormFields& fields, DesignValues& values) {
    // A supply the design cannot be judged on stops the run before it writes anything.
    if (Expected<MainsSupply, RunStop> supply = readMainsSupply(fields))
        values.supply = *supply;
    else
        return supply.error();
    // No earlier design's figures may stand beside this run's values.
    for (Field figure : {Field::txtU21, Field::txtB, Field::TextK1, Field::TextK2})
        fields.setText(figure, "");
    const DesignInput input(fields);
    if (const Expected<Construction, RunStop> construction = readConstruction(fields))
        values.construction = *construction;
    else
        return construction.error();

    if (auto step = outputPower(input, values); !step)
        return step;
    if (auto step = writeNumber(fields, Field::txtP2, values.P2); !step)
        return step;

    double E5 = 0;
    if (const Expected<double, RunStop> read = readNumber(input, Field::cboE5))
        E5 = *read;
    else
        return read.error();
    values.E5 = E5;
    const Expected<bool, RunStop> given = readGivenCore(fields);
    if (!given)
        return given.error();
    values.givenCore = *given;
    const Expected<CoreChoice, RunStop> selection =
        values.givenCore ? takeGivenCore(values.P2, fields) : selectCore(E5, values.P2, fields);
    if (!selection)
        return selection.error();
    const CoreChoice& choice = *selection;
    values.H = choice.H;
    values.Pmax = choice.Pmax;
    values.Bshown = choice.Bshown;

    // The size shown is the size used. Both ways it is the text of TxtEI: a
    // given core's as read, a selected one's as written, in the shortest form
    // that reads back as the same double, so it is not read again.
    values.EI = choice.EI;
    values.constantsFrom = choice.constantsFrom;
    values.coreFullSet = choice.fullSet;
    if (choice.derived) {
        values.core = *choice.derived;
        values.coreDerived = true;
    }
    // A core by its dimensions shows its size number, its overall width.
    if (choice.fullSet) {
        if (auto step = writeNumber(fields, Field::TxtEI, values.EI); !step)
            return step;
    }
    // A given stack stays as the user typed it.
    if (!values.givenCore) {
        if (auto step = writeNumber(fields, Field::txtH, values.H); !step)
            return step;
    }

    if (auto step = computeCoreAndTurns(input, values, fields); !step)
        return step;
    if (auto step = sizeAndCorrect(input, values, fields); !step)
        return step;
    writeActualRegulation(input, values, fields);
    return {};
}

} // namespace

RunOutcome runCalculation(FormFields& fields) {
    return runCalculation(fields, {});
}

RunOutcome runCalculation(FormFields& fields, const std::array<bool, 9>& bifilar) {
    RunOutcome outcome;
    outcome.values.bifilar = bifilar;
    if (StepOutcome done = run(fields, outcome.values); !done)
        outcome.stop = std::move(done).error();
    return outcome;
}

void clearFields(FormFields& fields) {
    // The order in which the window has always reset them (txtd90 before txtd80).
    // A given core is an input, not a result: Clear keeps it.
    const Expected<bool, RunStop> given = readGivenCore(fields);
    const bool givenCore = given && *given;
    static constexpr Field kCleared[] = {
        Field::txtd10, Field::txtd20, Field::txtd30, Field::txtd40, Field::txtd50, Field::txtd60,
        Field::txtd90, Field::txtd80, Field::txtJ2,  Field::TxtEI,  Field::txtH,   Field::txtW1,
    };
    for (Field field : kCleared) {
        if (givenCore && (field == Field::TxtEI || field == Field::txtH))
            continue;
        fields.setText(field, "0");
    }
}

} // namespace eidesign
