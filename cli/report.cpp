#include "cli/report.h"

#include "design/number_text.h"
#include "design/windings.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace eidesign::cli {
namespace {

constexpr std::string_view kNotWritten = "-";

// Display width in characters: field texts may hold any UTF-8.
std::size_t width(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

void pad(std::string& out, std::size_t count) {
    out.append(count, ' ');
}

// Four significant digits: the computed primary current has no field of its
// own and would otherwise show fifteen.
std::string roundedForDisplay(double value) {
    if (value == 0 || !std::isfinite(value))
        return formatNumber(value);
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(std::fabs(value))));
    return formatNumber(std::round(value * scale) / scale);
}

using Row = std::array<std::string, 7>;

} // namespace

std::string formatReport(const InMemoryFields& fields, const RecordingFields& run,
                         const RunOutcome& outcome) {
    const auto shown = [&](Field field) {
        return run.written(field) ? fields.view(field) : std::string(kNotWritten);
    };

    std::string out;
    const auto line = [&out](std::string_view label, const std::string& value,
                             std::string_view unit) {
        out.append(label);
        pad(out, 14 - label.size());
        out.append(value);
        if (value != kNotWritten && !unit.empty()) {
            out += ' ';
            out.append(unit);
        }
        out += '\n';
    };
    line("Output power", shown(Field::txtP2), "W");
    if (run.written(Field::TxtEI))
        line("Core", "EI-" + fields.view(Field::TxtEI) + " x " + shown(Field::txtH), "mm");
    else
        line("Core", std::string(kNotWritten), {});
    if (run.written(Field::txtB))
        line("Flux density", fields.view(Field::txtB), "T");
    line("Core weight", shown(Field::txtG11), "kg");
    // Every run empties the actual regulation; only a completed run fills it.
    if (!fields.view(Field::txtU21).empty())
        line("Regulation", fields.view(Field::txtU21), "(S1, full load)");
    out += '\n';

    std::vector<Row> rows;
    rows.push_back(
        {"Winding", "Voltage (V)", "Current (A)", "Turns", "Strands", "Wire (mm)", "J (A/mm²)"});
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string& voltage = fields.view(kVoltageFields[i]);
        // S2 to S7 are in use when their voltage is not 0, as the window reads them.
        if (k > kFirstSecondary && parseNumber(voltage) == 0.0)
            continue;
        const bool sized = outcome.values.windings[i].sized;
        Row row;
        row[0] = kWindingNames[i];
        row[1] = voltage;
        if (k == kPrimary)
            row[2] = outcome.completed() ? roundedForDisplay(outcome.values.I1)
                                         : std::string(kNotWritten);
        else
            row[2] = fields.view(kCurrentFields[i]);
        row[3] = shown(kTurnsFields[i]);
        // A typed secondary diameter is wound with the strand count beside it.
        row[4] = run.written(kStrandFields[i]) || (sized && k != kPrimary)
                     ? fields.view(kStrandFields[i])
                     : std::string(kNotWritten);
        row[5] = shown(kDiameterFields[i]);
        if (k == kPrimary)
            row[6] = shown(Field::txtJ1);
        else if (k == kFirstSecondary)
            row[6] = shown(Field::txtJ2);
        rows.push_back(std::move(row));
    }

    std::array<std::size_t, 7> widths{};
    for (const Row& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], width(row[c]));
    }
    for (const Row& row : rows) {
        std::string text;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::size_t gap = widths[c] - width(row[c]);
            if (c == 0) {
                text.append(row[c]);
                pad(text, gap);
            } else {
                pad(text, 2 + gap);
                text.append(row[c]);
            }
        }
        text.erase(text.find_last_not_of(' ') + 1);
        out.append(text);
        out += '\n';
    }
    return out;
}

} // namespace eidesign::cli
