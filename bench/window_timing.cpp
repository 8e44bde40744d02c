#include "bench/window_timing.h"

#include "design/calculation.h"
#include "studies/calculate.h"
#include "ui/design_window.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace eidesign::ui {
namespace {

double nowMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Field 22 of /proc/self/stat: the start time in clock ticks since boot,
// which CLOCK_BOOTTIME counts too. Ticks are 10 ms on Linux.
std::optional<double> msSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // The command name in field 2 may hold blanks; count from its closing parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream rest(line.substr(close + 2));
    std::string value;
    for (int field = 3; field <= 22; ++field)
        rest >> value;
    unsigned long long ticks = 0;
    if (std::from_chars(value.data(), value.data() + value.size(), ticks).ec != std::errc())
        return std::nullopt;
    const double msPerTick = 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    return nowMs(CLOCK_BOOTTIME) - static_cast<double>(ticks) * msPerTick;
}

// The third worked example: the start-up texts with S2 to S7 in use.
constexpr std::pair<Field, std::string_view> kSevenSecondaries[] = {
    {Field::cboU3, "12"}, {Field::cboI3, "0.5"},  {Field::cboU4, "5"},   {Field::cboI4, "0.2"},
    {Field::cboU5, "6"},  {Field::cboI5, "0.3"},  {Field::cboU6, "7.5"}, {Field::cboI6, "0.4"},
    {Field::cboU7, "8"},  {Field::cboI11, "0.1"}, {Field::cboU8, "10"},  {Field::cboI12, "0.2"},
};

struct Summary {
    double median;
    double p95;
    double worst;
};

Summary summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[samples.size() * 95 / 100], samples.back()};
}

} // namespace

std::optional<double> millisecondsSinceLaunch(std::string_view launch) {
    if (launch == "1")
        return msSinceProcessStart();
    long long ns = 0;
    if (std::from_chars(launch.data(), launch.data() + launch.size(), ns).ec != std::errc())
        return std::nullopt;
    return nowMs(CLOCK_REALTIME) - static_cast<double>(ns) / 1e6;
}

int benchCalculate(DesignWindow& window, int runs) {
    using Clock = std::chrono::steady_clock;
    FormFields& fields = window.fields();
    std::vector<double> calculateMs;
    std::vector<double> withPaintMs;
    std::vector<double> withRepaintMs;
    for (int i = 0; i < runs; ++i) {
        for (Field field : kAllFields)
            fields.setText(field, startupText(field));
        for (const auto& [field, text] : kSevenSecondaries)
            fields.setText(field, text);
        window.repaint();
        QCoreApplication::processEvents();

        const auto start = Clock::now();
        const RunOutcome outcome = calculate(fields).outcome;
        const auto calculated = Clock::now();
        // Paints what the run changed, as the event loop would after the click.
        QCoreApplication::processEvents();
        const auto painted = Clock::now();
        window.repaint();
        const auto repainted = Clock::now();
        if (!outcome.completed() || fields.text(Field::TextN8) != "82") {
            std::fprintf(stderr, "the seven-secondary design did not come out (TextN8 \"%s\")\n",
                         fields.text(Field::TextN8).c_str());
            return 1;
        }
        calculateMs.push_back(
            std::chrono::duration<double, std::milli>(calculated - start).count());
        withPaintMs.push_back(std::chrono::duration<double, std::milli>(painted - start).count());
        withRepaintMs.push_back(
            std::chrono::duration<double, std::milli>(repainted - painted + calculated - start)
                .count());
    }
    const Summary calc = summarize(calculateMs);
    const Summary paint = summarize(withPaintMs);
    const Summary repaint = summarize(withRepaintMs);
    std::printf("calculate, 7 secondaries, %d runs: median %.3f ms, 95%% %.3f ms, worst %.3f ms\n",
                runs, calc.median, calc.p95, calc.worst);
    std::printf(
        "calculate + painting the changed fields: median %.3f ms, 95%% %.3f ms, worst %.3f ms\n",
        paint.median, paint.p95, paint.worst);
    std::printf(
        "calculate + repainting the whole window: median %.3f ms, 95%% %.3f ms, worst %.3f ms\n",
        repaint.median, repaint.p95, repaint.worst);
    return 0;
}

} // namespace eidesign::ui
