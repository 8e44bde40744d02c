#include "design/supply.h"

#include "fields/windings.h"
#include "text/number_text.h"

#include <cmath>
#include <string>

namespace eidesign {

namespace {

// A tolerance field as a fraction, or a stop: a number on its own side of 0, at most
// kMostMainsTolerance away from it.
Expected<double, RunStop> readTolerance(const FormFields& fields, Field field, double sign,
                                        double startup) {
    // Every Calculate reads these: the start-up texts need no parse.
    if (fields.holds(field, startupText(field)))
        return startup;
    const std::string text = fields.text(field);
    const std::optional<double> percent = parseNumber(text);
    const double end = sign * kMostMainsTolerance;
    if (!percent || !(sign * *percent >= 0) || !(sign * *percent <= kMostMainsTolerance))
        return RunStop{StopReason::MainsToleranceOutOfRange, field, 0, text, end};
    return *percent / 100;
}

} // namespace

Expected<MainsSupply, RunStop> readMainsSupply(const FormFields& fields) {
    MainsSupply supply;
    if (fields.holds(Field::mainsHz, "60"))
        supply.frequency = 60;
    else if (fields.holds(Field::mainsHz, "50/60"))
        supply.both = true;
    else if (!fields.holds(Field::mainsHz, "50"))
        return RunStop{StopReason::NotAMainsFrequency, Field::mainsHz, 0,
                       fields.text(Field::mainsHz)};
    const Expected<double, RunStop> low = readTolerance(fields, Field::mainsLow, -1, supply.low);
    if (!low)
        return low.error();
    const Expected<double, RunStop> high = readTolerance(fields, Field::mainsHigh, 1, supply.high);
    if (!high)
        return high.error();
    supply.low = *low;
    supply.high = *high;
    return supply;
}

double turnsPerVoltAt(double TPV50, const MainsSupply& supply) {
    // At 50 Hz the method's figure stands as it is, to the last bit.
    if (supply.frequency == kMethodFrequency)
        return TPV50;
    return TPV50 * (kMethodFrequency / supply.frequency);
}

Expected<PrimaryWinding, RunStop> readPrimaryWinding(const DesignInput& input) {
    const std::string& text = input.text(Field::cboU1);
    if (isConnectedPrimary(text))
        return readPrimary(text);
    // One voltage reads as every other input does, with the same stops.
    const Expected<double, RunStop> U = readNumber(input, Field::cboU1, kPrimary);
    if (!U)
        return U.error();
    PrimaryWinding primary;
    primary.voltages[0] = *U;
    return primary;
}

Expected<double, RunStop> readPrimaryVoltage(const DesignInput& input) {
    const Expected<PrimaryWinding, RunStop> primary = readPrimaryWinding(input);
    if (!primary)
        return primary.error();
    return primary->designVoltage();
}

bool isConnectedPrimary(std::string_view text) {
    return text.find('/') != std::string_view::npos || text.find(',') != std::string_view::npos;
}

Expected<PrimaryWinding, RunStop> readPrimary(std::string_view text) {
    PrimaryWinding primary;
    const std::string whole(text);
    const auto notANumber = [&] {
        return RunStop{StopReason::NotANumber, Field::cboU1, kPrimary, whole};
    };
    if (!isConnectedPrimary(text)) {
        const std::optional<double> U = parseNumber(text);
        if (!U)
            return notANumber();
        primary.voltages[0] = *U;
        return primary;
    }
    const bool halves = text.find('/') != std::string_view::npos;
    const char separator = halves ? '/' : ',';
    std::size_t count = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        const std::string_view part = text.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        const std::optional<double> U = parseNumber(part);
        if (!U || count == kMostTaps)
            return count == kMostTaps && U
                       ? RunStop{StopReason::TapsNotRising, Field::cboU1, kPrimary, whole}
                       : notANumber();
        primary.voltages[count++] = *U;
        if (end == std::string_view::npos)
            break;
        begin = end + 1;
    }
    primary.count = count;
    if (halves) {
        primary.kind = PrimaryKind::Halves;
        // In parallel each half must give the low voltage: the high one is exactly twice it.
        if (count != 2 || !(primary.voltages[0] > 0) ||
            primary.voltages[1] != 2 * primary.voltages[0])
            return RunStop{StopReason::UnequalHalves, Field::cboU1, kPrimary, whole};
        return primary;
    }
    primary.kind = PrimaryKind::Taps;
    bool rising = count >= 2 && primary.voltages[0] > 0;
    for (std::size_t i = 1; i < count; ++i)
        rising = rising && primary.voltages[i] > primary.voltages[i - 1];
    // Taps trim a winding to its mains (220, 230, 240 V): past twice the lowest the turns
    // beyond it would outweigh the winding, which halves in series serve instead.
    rising = rising && primary.voltages[count - 1] <= kMostTapRatio * primary.voltages[0];
    // "0,1" or "220,5" is a decimal comma more likely than two taps: not a number, as before.
    if (!rising)
        return count == 2 ? notANumber()
                          : RunStop{StopReason::TapsNotRising, Field::cboU1, kPrimary, whole};
    return primary;
}

void setPrimaryTurns(PrimaryWinding& primary, double N1) {
    switch (primary.kind) {
    case PrimaryKind::Single:
        primary.turns[0] = N1;
        return;
    case PrimaryKind::Halves:
        primary.turns[0] = N1 / 2;
        primary.turns[1] = N1;
        return;
    case PrimaryKind::Taps:
        primary.turns[0] = N1;
        for (std::size_t i = 1; i < primary.count; ++i)
            primary.turns[i] = std::floor(N1 * (primary.voltages[i] / primary.voltages[0]) + 0.5);
        return;
    }
}

std::vector<std::string> describeConnections(const PrimaryWinding& primary, Language language) {
    const bool zh = language == Language::Chinese;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < primary.count; ++i) {
        std::string line = formatNumber(primary.voltages[i]) + " V";
        line.append(zh ? "：" : ": ");
        const std::string turns = formatNumber(primary.turns[i]);
        switch (primary.kind) {
        case PrimaryKind::Single:
            line.append(zh ? turns + " 匝" : turns + " turns");
            break;
        case PrimaryKind::Halves: {
            const std::string half = formatNumber(primary.turns[0]);
            if (i == 0)
                line.append(zh ? "两个半绕组（各 " + half + " 匝）并联：1 接 3，2 接 4"
                               : "the two halves (" + half +
                                     " turns each) in parallel: start 1 to start 3, finish 2 "
                                     "to finish 4");
            else
                line.append(zh ? "两个半绕组串联：2 接 3，电源接 1 和 4"
                               : "the two halves in series: finish 2 to start 3, the mains "
                                 "across 1 and 4");
            break;
        }
        case PrimaryKind::Taps:
            line.append(zh ? "抽头 " + std::to_string(i + 1) + "，" + turns + " 匝"
                           : "tap " + std::to_string(i + 1) + ", " + turns +
                                 " turns from the start");
            break;
        }
        lines.push_back(line);
    }
    return lines;
}

bool judgedAtCorners(const MainsSupply& supply, const PrimaryWinding& primary) {
    return supply != MainsSupply{} || primary.kind != PrimaryKind::Single;
}

} // namespace eidesign
