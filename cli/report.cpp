#include "cli/report.h"

#include "calibration/shop_profile.h"
#include "checks/verdict.h"
#include "design/core_selection.h"
#include "estimates/estimates.h"
#include "estimates/fuses.h"
#include "fields/windings.h"
#include "report/words.h"
#include "studies/capacity.h"
#include "studies/corners.h"
#include "studies/remedies.h"
#include "text/number_text.h"

#include <array>
#include <string_view>
#include <vector>

namespace eidesign::cli {
namespace {

constexpr std::string_view kNotWritten = "-";
// The computed primary current has no field of its own and would otherwise show fifteen digits.
constexpr int kCurrentDigits = 4;

// The terminal's wide characters: CJK ideographs, kana, hangul and the
// full-width forms take two columns.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Display width in terminal columns: the Chinese labels and field texts in any
// UTF-8. A byte that starts no valid sequence counts as one column.
std::size_t width(std::string_view text) {
    std::size_t columns = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = static_cast<char32_t>(lead) & (0x7FU >> (length == 1 ? 0 : length));
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        columns += taken == length && isWide(c) ? 2U : 1U;
        i += taken;
    }
    return columns;
}

void pad(std::string& out, std::size_t count) {
    out.append(count, ' ');
}

using Row = std::array<std::string, 7>;

std::string figure(double value, int decimals, std::string_view unit) {
    std::string text = formatFigure(value, decimals);
    text += ' ';
    text.append(unit);
    return text;
}

void appendEstimates(std::string& out, const Words& words, const DesignValues& values,
                     const Estimates& e, Language language) {
    const ReadableWords& labels = words.readable;
    const bool zh = language == Language::Chinese;
    const std::string_view comma = zh ? "，" : ", ";
    // Chinese text takes full-width brackets, with no space before them.
    const std::string open = zh ? "（" : " (";
    const std::string close = zh ? "）" : ")";
    // "1.32 T at +10 % supply", but "电压 +10 % 时 1.32 T".
    const auto labelled = [zh](std::string text, std::string_view label) {
        return zh ? std::string(label) + ' ' + text : text + ' ' + std::string(label);
    };
    const auto line = [&](std::string_view label, std::string text, bool flag,
                          std::string_view why) {
        out.append("  ");
        out.append(label);
        pad(out, 14 - width(label));
        out.append(text);
        if (flag) {
            out.append(zh ? "：" : ": ");
            out.append(why);
        }
        out += '\n';
    };
    out += '\n';
    out.append(labels.estimates);
    out.append(zh ? "：\n" : ":\n");
    if (values.factors.chosen())
        out.append("  " + profileSentence(values.factors, language) + "\n");
    line(
        labels.fluxDensity,
        figure(e.B, 2, "T") + std::string(comma) +
            labelled(figure(e.Bhigh, 2, "T"), atHighMains(labels.atHighSupply, values.supply.high)),
        e.fluxHigh, words.fluxFlag);
    line(labels.noLoad,
         formatSignificant(e.I0, 3) + " A" + std::string(comma) + figure(e.noLoadLoss, 2, "W") +
             open + std::string(labels.coreLoss) + ' ' + figure(e.coreLoss0, 2, "W") + close,
         e.noLoadCurrentHigh, labels.noLoadFlag);
    line(labels.fullLoad,
         std::string(labels.copper) + ' ' + figure(e.copperLoss, 2, "W") + (zh ? "" : " ") +
             std::string(labels.copperWarm) + ' ' + figure(100 * e.efficiency, 1, "%") +
             std::string(comma) + std::string(labels.rise) + ' ' + figure(e.rise, 1, "K") + open +
             std::string(labels.copperAt) + ' ' + figure(e.copperTemperature, 0, "°C") + close,
         e.riseHigh, labels.riseFlag);
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!values.windings[i].sized)
            continue;
        // Amber below -3 %, red below -6 % of the rating on the sheet; named here.
        const bool low = warmDeviationResult(e.warmDeviation[i]) != CheckResult::Pass;
        line(kWindingNames[i],
             labelled(figure(e.Unoload[i], 2, "V"), labels.atNoLoad) + std::string(comma) +
                 labelled(figure(e.Uwarm[i], 2, "V"), labels.warm) + open +
                 figure(100 * e.warmDeviation[i], 1, "%") + close,
             low, words.warmLowFlag);
    }
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (!e.densityHigh[static_cast<std::size_t>(k)])
            continue;
        out.append("  ");
        out.append(currentDensitySentence(e, values, k, language));
        out += '\n';
    }
    line(zh ? "保险丝" : "Fuses",
         fusesLine(suggestFuses(values, e), language, true, values.supply.high), false, {});
}

// The design at the ends of its supply, a line a corner; a primary of halves or taps first,
// a line a connection.
void appendCorners(std::string& out, const DesignValues& values, Language language) {
    const bool zh = language == Language::Chinese;
    if (values.primary.kind != PrimaryKind::Single) {
        out += '\n';
        const bool halves = values.primary.kind == PrimaryKind::Halves;
        out.append(halves ? (zh ? "初级的接法（1 为起头，2 为收尾；第二个半绕组 3 到 4）：\n"
                                : "Primary connections (1 is the start, 2 the finish; the second "
                                  "half 3 to 4):\n")
                          : (zh ? "初级的抽头（匝数从起头数起）：\n"
                                : "Primary taps (turns counted from the start):\n"));
        for (const std::string& line : describeConnections(values.primary, language)) {
            out.append("  ");
            out.append(line);
            out += '\n';
        }
    }
    out += '\n';
    out.append(cornersHeading(values.supply, language));
    out.append(zh ? "：\n" : ":\n");
    for (const SupplyCorner& corner : studyCorners(values)) {
        out.append("  ");
        const std::string name = cornerName(corner);
        out.append(name);
        // A tap's corners are named with its voltage: the column widens to take them.
        const std::size_t column = values.primary.kind == PrimaryKind::Taps ? 20 : 14;
        pad(out, width(name) < column ? column - width(name) : 1);
        if (corner.estimates) {
            out.append("B " + formatFixed(corner.estimates->B, 2) + " T" + (zh ? "，" : ", "));
            out.append((zh ? "温升 " : "rise ") + formatFixed(corner.estimates->rise, 1) + " K" +
                       (zh ? "，" : ", "));
            out.append(cornerSecondaries(corner, values));
            out.append(zh ? "：" : ": ");
        }
        out.append(cornerResult(corner, language));
        out += '\n';
    }
}

void appendOutsideBasis(std::string& out, const Words& words, OutsideBasis reason,
                        Language language) {
    const bool zh = language == Language::Chinese;
    out += '\n';
    out.append(words.readable.estimates);
    out.append(zh ? "：\n  " : ":\n  ");
    out.append(outsideBasisSentence(reason, language));
    out += '\n';
}

// What the core carries, and the remedies proven for a design that does not pass.
void appendCapacityAndRemedies(std::string& out, const Words& words, const FieldTexts& shown,
                               const DesignValues& values, const Assessment& assessment,
                               Language language, bool otherCores) {
    out += '\n';
    const Capacity capacity = designCapacity(shown, values);
    out.append(capacitySentence(capacity, language));
    out += '\n';
    for (const std::string& line : capacityDcLines(capacity, language)) {
        out.append(line);
        out += '\n';
    }
    if (!worstCheck(assessment))
        return;
    const std::vector<Remedy> remedies = listedRemedies(shown, values, assessment, otherCores);
    out.append(words.remedies);
    if (remedies.empty()) {
        out.append(language == Language::Chinese ? "：" : ": ");
        out.append(words.noRemedy);
        out += '\n';
        return;
    }
    out.append(language == Language::Chinese ? "：\n" : ":\n");
    for (const Remedy& remedy : remedies) {
        out.append("  ");
        out.append(remedyLine(remedy, shown, language));
        out += '\n';
    }
}

} // namespace

std::string formatReport(const InMemoryFields& fields, const CalculateResult& result,
                         Language language, bool otherCores) {
    const RunOutcome& outcome = result.calculation.outcome;
    const Assessment* assessment =
        result.calculation.assessment ? &*result.calculation.assessment : nullptr;
    const auto written = [&](Field field) {
        return result.written.test(indexOf(field));
    };
    const auto filled = [&](Field field) {
        return result.filled.test(indexOf(field));
    };
    // The window's captions, shorter than the sheet's, where the two differ.
    const Words& words = wordsFor(language);
    const ReadableWords& labels = words.readable;
    const auto shown = [&](Field field) {
        return written(field) ? fields.view(field) : std::string(kNotWritten);
    };

    std::string out;
    const auto line = [&out](std::string_view label, const std::string& value,
                             std::string_view unit) {
        out.append(label);
        pad(out, 14 - width(label));
        out.append(value);
        if (value != kNotWritten && !unit.empty()) {
            out += ' ';
            out.append(unit);
        }
        out += '\n';
    };
    line(labels.outputPower, shown(Field::txtP2), "W");
    if (const Expected<bool, RunStop> given = readGivenCore(fields); given && *given)
        line(labels.core,
             "EI-" + fields.view(Field::TxtEI) + std::string(labels.times) +
                 fields.view(Field::txtH) + " mm" + std::string(labels.givenCore),
             {});
    else if (written(Field::TxtEI))
        line(labels.core,
             "EI-" + fields.view(Field::TxtEI) + std::string(labels.times) + shown(Field::txtH),
             "mm");
    else
        line(labels.core, std::string(kNotWritten), {});
    if (const std::string note = givenCoreNote(outcome.values, language); !note.empty()) {
        out.append(note);
        out += '\n';
    }
    if (written(Field::txtB))
        line(labels.fluxDensity, fields.view(Field::txtB), "T");
    line(words.coreWeight, shown(Field::txtG11), "kg");
    // Every run empties the actual regulation; only a completed run fills it.
    if (filled(Field::txtU21))
        line(labels.regulation, fields.view(Field::txtU21), labels.regulationBasis);
    if (filled(Field::TextK1) || filled(Field::TextK2)) {
        const auto figure = [&](Field field) {
            return filled(field) ? fields.view(field) : std::string(kNotWritten);
        };
        line(labels.slotFill, "K1 " + figure(Field::TextK1) + ", K2 " + figure(Field::TextK2), {});
    }
    out += '\n';

    std::vector<Row> rows;
    rows.push_back(Row{std::string(words.winding), std::string(labels.voltage),
                       std::string(labels.current), std::string(words.turns),
                       std::string(labels.strands), std::string(labels.wire),
                       std::string(labels.density)});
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
            row[2] = outcome.completed() ? formatSignificant(outcome.values.I1, kCurrentDigits)
                                         : std::string(kNotWritten);
        else
            row[2] = fields.view(kCurrentFields[i]);
        row[3] = shown(kTurnsFields[i]);
        // A typed secondary diameter is wound with the strand count beside it.
        row[4] = written(kStrandFields[i]) || sized ? fields.view(kStrandFields[i])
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
    if (assessment) {
        out += '\n';
        out.append(words.checks);
        out.append(language == Language::Chinese ? "：" : ": ");
        out.append(verdictLine(*assessment, language));
        out += '\n';
        const std::string details = verdictDetails(*assessment, language);
        std::size_t begin = 0;
        while (begin < details.size()) {
            std::size_t end = details.find('\n', begin);
            if (end == std::string::npos)
                end = details.size();
            out.append("  ");
            out.append(details, begin, end - begin);
            out += '\n';
            begin = end + 1;
        }
    }
    // The run's own estimates, which its rise check was judged on.
    if (assessment && result.calculation.estimates) {
        const Expected<Estimates, OutsideBasis>& estimates = *result.calculation.estimates;
        if (estimates)
            appendEstimates(out, words, outcome.values, *estimates, language);
        else
            appendOutsideBasis(out, words, estimates.error(), language);
        appendCorners(out, outcome.values, language);
        if (!result.calculation.dc.empty()) {
            out += '\n';
            for (const DcSecondary& row : result.calculation.dc) {
                for (const std::string& text : describeDcSide(row, language)) {
                    out.append(text);
                    out += '\n';
                }
            }
        }
        appendCapacityAndRemedies(out, words, fields.texts(), outcome.values, *assessment, language,
                                  otherCores);
    }
    return out;
}

} // namespace eidesign::cli
