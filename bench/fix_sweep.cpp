// Fix over many varied designs: how long one takes (the worst, and the worst
// with seven secondaries), that the design it leaves passes every check, and
// that its core is never heavier than the lightest table core that passes
// with the wires and turns the method chooses for it.
//
//   eidesign-fix-sweep [DESIGNS] [SEED]     (default 300 designs, seed 1)
//
// Prints one summary; exits 1 if a Fix left a heavier core than that, or a
// design that does not pass after an applied Fix. The times are wall clock
// on this machine, for the README: no test depends on them.

#include "design/core_and_turns.h"
#include "fields/windings.h"
#include "session/design_session.h"
#include "tables/core_data.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace eidesign;

struct Design {
    std::vector<std::pair<Field, std::string>> texts;
    int secondaries = 0;
};

// A design someone might ask for: 1 to 7 secondaries of common voltages and currents
// below 500 W in all, on a 220 or 230 V supply, at a regulation class of the form's list.
Design randomDesign(std::mt19937& random) {
    static constexpr const char* kVolts[] = {"5",  "6",  "9",  "12", "15",
                                             "18", "24", "30", "36", "48"};
    static constexpr double kAmps[] = {0.1, 0.2, 0.3, 0.5, 0.8, 1, 1.5, 2, 3, 4, 5};
    static constexpr const char* kRegulation[] = {"5", "8", "10", "15", "20"};
    Design design;
    const auto pick = [&random](auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
    };
    design.texts.push_back({Field::cboU1, random() % 2 ? "230" : "220"});
    design.texts.push_back({Field::cboE5, pick(kRegulation)});
    design.secondaries = std::uniform_int_distribution<int>(1, 7)(random);
    double power = 0;
    for (int k = kFirstSecondary; k < kFirstSecondary + design.secondaries; ++k) {
        const char* U = pick(kVolts);
        double I = pick(kAmps);
        // Keep the whole design below 500 W, as the method's basis is.
        while (power + std::atof(U) * I > 450 && I > 0.1)
            I = I / 2;
        power += std::atof(U) * I;
        const auto i = static_cast<std::size_t>(k);
        design.texts.push_back({kVoltageFields[i], U});
        design.texts.push_back({kCurrentFields[i], formatNumber(I)});
    }
    return design;
}

InMemoryFields fieldsOf(const Design& design) {
    InMemoryFields fields;
    for (const auto& [field, text] : design.texts)
        fields.setText(field, text);
    fields.setAskHandler([](std::string_view) { return std::optional<std::string>("48"); });
    return fields;
}

bool passes(const CalculateResult& result) {
    return result.completed() && result.calculation.assessment &&
           !worstCheck(*result.calculation.assessment);
}

// The lightest table core that passes as given, with the method's own turns and wires.
double lightestPassingCore(const Design& design) {
    double lightest = INFINITY;
    for (double EI : kGivenCoreSizes) {
        for (double H : tableStacks(EI).heights()) {
            const double weight = coreWeight(lookupCoreData(EI), H);
            if (!(weight < lightest))
                continue;
            InMemoryFields fields = fieldsOf(design);
            fields.setText(Field::chkCore, "1");
            fields.setText(Field::TxtEI, formatNumber(EI));
            fields.setText(Field::txtH, formatNumber(H));
            DesignSession session(Showing::FieldsOnly);
            if (passes(session.calculate(fields, Language::English)))
                lightest = weight;
        }
    }
    return lightest;
}

} // namespace

int main(int argc, char** argv) {
    const int designs = argc > 1 ? std::atoi(argv[1]) : 300;
    std::mt19937 random(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1U);
    int applied = 0;
    int heavier = 0;
    int failing = 0;
    double worst = 0;
    double worstSeven = 0;
    for (int n = 0; n < designs; ++n) {
        const Design design = randomDesign(random);
        InMemoryFields fields = fieldsOf(design);
        DesignSession session;
        const auto start = std::chrono::steady_clock::now();
        const FixResult& fix = session.fix(fields, Language::English);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        if (design.secondaries == 7)
            worstSeven = std::max(worstSeven, seconds);
        if (fix.outcome != FixOutcome::Applied)
            continue;
        ++applied;
        if (!passes(fix.result)) {
            ++failing;
            std::printf("design %d: the Fix left a design that does not pass\n", n);
        }
        const double core = fix.result.calculation.outcome.values.Wcore;
        const double lightest = lightestPassingCore(design);
        if (core > lightest) {
            ++heavier;
            std::printf("design %d: Fix's core %.3f kg, a table core of %.3f kg passes\n", n, core,
                        lightest);
        }
    }
    std::printf("%d designs, %d fixed; %d on a heavier core than the lightest passing table "
                "core, %d not passing after the Fix; the slowest Fix %.1f ms, with seven "
                "secondaries %.1f ms\n",
                designs, applied, heavier, failing, 1000 * worst, 1000 * worstSeven);
    return heavier == 0 && failing == 0 ? 0 : 1;
}
