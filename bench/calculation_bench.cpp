// Cost of one Calculate run over in-memory fields, from the start-up texts
// and with all seven secondaries in use.

#include "design/calculation.h"
#include "design/number_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace eidesign;

void setSevenSecondaries(InMemoryFields& fields) {
    const char* volts[] = {"12", "5", "6", "7.5", "8", "10"};
    const char* amps[] = {"0.5", "0.2", "0.3", "0.4", "0.1", "0.2"};
    for (std::size_t k = 3; k <= 8; ++k) {
        fields.setText(kVoltageFields[k], volts[k - 3]);
        fields.setText(kCurrentFields[k], amps[k - 3]);
    }
}

void startupDesign(benchmark::State& state) {
    InMemoryFields fields;
    for (auto _ : state) {
        fields.reset();
        benchmark::DoNotOptimize(runCalculation(fields));
    }
}
BENCHMARK(startupDesign);

void sevenSecondaries(benchmark::State& state) {
    InMemoryFields fields;
    for (auto _ : state) {
        fields.reset();
        setSevenSecondaries(fields);
        benchmark::DoNotOptimize(runCalculation(fields));
    }
}
BENCHMARK(sevenSecondaries);

void numberText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumber(*parseNumber("1539.584")));
    }
}
BENCHMARK(numberText);

} // namespace

BENCHMARK_MAIN();
