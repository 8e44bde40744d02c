// Google Benchmark of the core: one Calculate run over in-memory fields (the
// start-up texts, and all seven secondaries in use), number text both ways,
// and the table lookups. For machine instructions rather than time, which a
// busy machine does not disturb, see run_cost.sh beside this file.

#include "bench/designs.h"
#include "design/calculation.h"
#include "studies/calculate.h"
#include "tables/selection_tables.h"
#include "tables/wire_lookup.h"
#include "text/number_text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

namespace {

using namespace eidesign;

void startupDesign(benchmark::State& state) {
    for (auto _ : state) {
        InMemoryFields fields;
        benchmark::DoNotOptimize(calculate(fields));
    }
}
BENCHMARK(startupDesign);

void sevenSecondaries(benchmark::State& state) {
    for (auto _ : state) {
        InMemoryFields fields;
        bench::setSevenSecondaries(fields);
        benchmark::DoNotOptimize(calculate(fields));
    }
}
BENCHMARK(sevenSecondaries);

// Texts as the fields hold them: list values, typed decimals, an exponent.
constexpr std::array<std::string_view, 8> kTexts{"220", "0.1", "2.12",     "15",
                                                 "0",   "7.5", "1539.584", "1.5e3"};

void numberReading(benchmark::State& state) {
    for (auto _ : state) {
        for (std::string_view text : kTexts)
            benchmark::DoNotOptimize(parseNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kTexts.size()));
}
BENCHMARK(numberReading);

// Values as a run writes them, and one that needs the 15-digit rounding.
constexpr std::array<double, 8> kValues{0.9, 35, 11.5, 0.066, 5500, 1.27, 0.07, 0.1 + 0.2};

void numberWriting(benchmark::State& state) {
    for (auto _ : state) {
        for (double value : kValues)
            benchmark::DoNotOptimize(NumberText(value));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(numberWriting);

void coreSelection(benchmark::State& state) {
    constexpr std::array<std::pair<double, double>, 4> kDemands{
        {{15, 0.9}, {15, 15.5}, {10, 120}, {30, 480}}};
    for (auto _ : state) {
        for (const auto& [E5, P2] : kDemands)
            benchmark::DoNotOptimize(findSelectionRow(E5, P2));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kDemands.size()));
}
BENCHMARK(coreSelection);

void wireLookups(benchmark::State& state) {
    constexpr std::array<double, 4> kPitches{0.08, 0.33, 0.9, 2.3};
    for (auto _ : state) {
        WireLookupState wires;
        for (double p : kPitches)
            benchmark::DoNotOptimize(outerDiameterOf(selectStandardWire(p, wires), wires));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(kPitches.size()));
}
BENCHMARK(wireLookups);

} // namespace

BENCHMARK_MAIN();
