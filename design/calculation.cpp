#include "design/calculation.h"

#include "design/core_and_turns.h"
#include "design/core_selection.h"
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
    const Expected<double, RunStop> U1 = readNumber(input, Field::cboU1);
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

StepOutcome run(FormFields& fields, DesignValues& values) {
    // No earlier design's figures may stand beside this run's values.
    for (Field figure : {Field::txtU21, Field::txtB, Field::TextK1, Field::TextK2})
        fields.setText(figure, "");
    const DesignInput input(fields);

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
    // A given stack stays as the user typed it.
    if (!values.givenCore) {
        if (auto step = writeNumber(fields, Field::txtH, values.H); !step)
            return step;
    }

    if (auto step = computeCoreAndTurns(input, values, fields); !step)
        return step;
    if (auto step = sizeWindings(input, values, fields); !step)
        return step;
    if (auto step = correctTurns(input, values, fields); !step)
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
