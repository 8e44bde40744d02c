// eidesign-run-cost DESIGN N: N Calculates of one design, each on a fresh
// in-memory form holding that design's texts, and nothing else. Under
// callgrind, (instructions of 2N - instructions of N) / N is the cost of one
// Calculate with its field access, free of the process start-up;
// bench/run_cost.sh does exactly that.
// eidesign-run-cost DESIGN N estimates: one Calculate, then the estimates of
// the design it left N times, which the sheet, the readable design and --json
// work out when they show them.

#include "assessment/calculate.h"
#include "assessment/estimates.h"
#include "bench/designs.h"
#include "design/calculation.h"

#include <charconv>
#include <cstdio>
#include <string_view>

using namespace eidesign;

int main(int argc, char** argv) {
    const std::string_view design = argc == 3 || argc == 4 ? argv[1] : "";
    const std::string_view what = argc == 4 ? argv[3] : "calculate";
    long count = -1;
    if (argc == 3 || argc == 4) {
        const std::string_view n = argv[2];
        const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), count);
        if (error != std::errc() || end != n.data() + n.size())
            count = -1;
    }
    if ((design != "startup" && design != "seven") || count < 0 ||
        (what != "calculate" && what != "estimates")) {
        std::fputs("usage: eidesign-run-cost startup|seven N [calculate|estimates]\n", stderr);
        return 64;
    }
    const bool seven = design == "seven";
    if (what == "estimates") {
        InMemoryFields fields;
        if (seven)
            bench::setSevenSecondaries(fields);
        const Calculation calculation = calculate(fields);
        if (!calculation.completed())
            return 1;
        long estimated = 0;
        for (long i = 0; i < count; ++i) {
            if (estimateDesign(calculation.outcome.values))
                ++estimated;
        }
        std::printf("%ld of %ld estimates made\n", estimated, count);
        return estimated == count ? 0 : 1;
    }
    long completed = 0;
    for (long i = 0; i < count; ++i) {
        InMemoryFields fields;
        if (seven)
            bench::setSevenSecondaries(fields);
        if (calculate(fields).completed())
            ++completed;
    }
    // Every run of either design completes; saying so also keeps the runs from
    // being optimised away.
    std::printf("%ld of %ld runs completed\n", completed, count);
    return completed == count ? 0 : 1;
}
