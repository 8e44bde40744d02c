#include "report/sections.h"

#include "design/core_selection.h"

#include "report/corners_section.h"

#include "calibration/shop_profile.h"
#include "checks/verdict.h"
#include "design/core_selection.h"
#include "design/regulation.h"
#include "design/winding_sizing.h"
#include "estimates/estimates.h"
#include "estimates/fuses.h"
#include "fields/windings.h"
#include "rectifier/dc_supply.h"
#include "report/construction_section.h"
#include "report/cross_section.h"
#include "report/html_text.h"
#include "report/parts_sections.h"
#include "report/wire_gauge.h"
#include "studies/capacity.h"
#include "studies/remedies.h"
#include "tables/core_loss.h"
#include "text/number_text.h"
#include "wound/window_utilisation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {
namespace {

constexpr std::string_view kNoValue = "—";
// The drawing goes to a rich-text engine at this many times its size, then is
// shown at its size again, so that it prints sharp at a printer's resolution.
constexpr double kDataUrlZoom = 4;
// px the drawing is shown wide at most in a rich-text engine's layout.
constexpr double kDataUrlWidth = 310;

// Figures without a field of their own, with a fixed number of decimals.
std::string fixed(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    return text.empty() ? std::string(kNoValue) : text;
}

// A computed figure: `digits` significant digits (four for a current, as the command line).
std::string significant(double value, int digits = 4) {
    std::string text = formatSignificant(value, digits);
    return text.empty() ? std::string(kNoValue) : text;
}

std::string withUnit(std::string value, std::string_view unit) {
    if (value == kNoValue || value.empty())
        return std::string(kNoValue);
    value += ' ';
    value.append(unit);
    return value;
}

double numberOr(std::string_view text, double fallback) {
    const std::optional<double> value = parseNumber(text);
    return value ? *value : fallback;
}

// Secondaries count as in use as the command line and the window read them:
// S1 always, S2 to S7 when their voltage is not 0.
bool inUse(const FieldTexts& shown, int k) {
    if (k <= kFirstSecondary)
        return true;
    return numberOr(shown[indexOf(kVoltageFields[static_cast<std::size_t>(k)])], 0) != 0;
}

// The class that gives a check's result the window's text colour: amber for
// tight, red for a failure.
const char* resultClass(CheckResult result) {
    return result == CheckResult::Tight ? "tight" : "warn";
}

} // namespace

// Which design this sheet is, so that two printed sheets are told apart.
void headingSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    page.heading(w.title, 1);
    if (report.document) {
        const DocumentInfo& info = *report.document;
        page.text("<p class=\"document\">");
        bool first = true;
        // A value that is one thing (a time, the program and its version) is
        // not broken over two lines; a name or a file may be.
        const auto item = [&](std::string_view label, const std::string& value,
                              bool whole = false) {
            if (value.empty())
                return;
            if (!first)
                page.text(" &nbsp;·&nbsp; ");
            first = false;
            page.escapedText(label);
            page.text("<b>");
            for (std::size_t from = 0;;) {
                const std::size_t space = whole ? value.find(' ', from) : std::string::npos;
                page.escapedText(std::string_view(value).substr(from, space - from));
                if (space == std::string::npos)
                    break;
                page.text("&nbsp;");
                from = space + 1;
            }
            page.text("</b>");
        };
        item(w.designName, info.name);
        item(w.designFile, info.file);
        // "2026-12-22T10:00:00Z" reads better as "2026-12-22 10:00".
        std::string when = info.calculated;
        if (when.size() == 20 && when[10] == 'T')
            when = when.substr(0, 10) + ' ' + when.substr(11, 5);
        item(w.calculatedOn, when, true);
        // The program's name says what the number is.
        item({}, info.version.empty() ? std::string() : "eidesign " + info.version, true);
        page.text("</p>\n");
    }
    page.text("<p class=\"note\">");
    page.escapedText(w.basis);
    page.text("</p>\n");
}

void inputsSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    const auto entered = [&](Field field) -> const std::string& {
        return report.entered[indexOf(field)];
    };
    page.heading(w.inputs);
    page.beginTable({}, true);
    page.row(w.primaryVoltage, withUnit(entered(Field::cboU1), "V"));
    page.row(w.permittedRegulation, withUnit(entered(Field::cboE5), "%"));
    page.row(w.primaryTurns, entered(Field::txtW1) + " (" + std::string(w.computedWhenZero) + ")");
    page.row(w.largestWire, withUnit(entered(Field::txtd00), "mm"));
    page.endTable();
    page.text("<p class=\"gap\"></p>\n");
    page.beginTable({}, true);
    page.headerRow({w.winding, w.voltage, w.current, w.diameterTyped, w.strands});
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A secondary left as the window starts it (0 V, 0 A) only fills the sheet.
        const auto untouched = [&](Field field) {
            return entered(field) == startupText(field);
        };
        if (k > kFirstSecondary && !dcFedRow(report, k) && untouched(kVoltageFields[i]) &&
            untouched(kCurrentFields[i]) && untouched(kDiameterFields[i]) &&
            untouched(kStrandFields[i]))
            continue;
        if (k == kPrimary) {
            page.row(kWindingNames[i], entered(kVoltageFields[i]), kNoValue,
                     entered(kDiameterFields[i]), kNoValue);
        } else if (const std::optional<std::string> asked =
                       dcRequirementCells(report, k, page.language())) {
            // A DC-fed row was asked for its DC; its AC texts were found, not entered.
            page.text("<tr><th>");
            page.escapedText(kWindingNames[i]);
            page.text("</th><td colspan=\"2\">");
            page.escapedText(*asked);
            page.text("</td><td class=\"num\">");
            page.escapedText(entered(kDiameterFields[i]));
            page.text("</td><td class=\"num\">");
            page.escapedText(entered(kStrandFields[i]));
            page.text("</td></tr>\n");
        } else {
            page.row(kWindingNames[i], entered(kVoltageFields[i]), entered(kCurrentFields[i]),
                     entered(kDiameterFields[i]), entered(kStrandFields[i]));
        }
    }
    page.endTable();
}

void coreSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    const DesignValues& v = report.values;
    const auto shown = [&](Field field) -> const std::string& {
        return report.shown[indexOf(field)];
    };
    page.heading(w.core);
    page.beginTable({}, true);
    page.row(w.coreSize, "EI-" + shown(Field::TxtEI) +
                             (v.givenCore ? std::string(w.readable.givenCore) : std::string()));
    page.row(w.stack, withUnit(shown(Field::txtH), "mm"));
    page.row(w.coreWeight, withUnit(shown(Field::txtG11), "kg"));
    page.row(w.fluxDensity, withUnit(fixed(v.B, 2), "T"));
    page.row(w.turnsPerVolt, withUnit(fixed(v.TPV, 3), w.turnsPerVoltUnit));
    page.row(w.window,
             formatNumber(v.core.windowWidth) + " × " + formatNumber(v.core.windowHeight) + " mm");
    page.row(w.bobbin, bobbinDescription(v, page.language()));
    page.row(w.copperLoss, withUnit(fixed(v.Pcu, 2), "W"));
    page.row(w.primaryCurrent, withUnit(significant(v.I1), "A"));
    page.endTable();
    if (const std::string note = givenCoreNote(v, page.language()); !note.empty())
        page.note(note);
}

void windingsSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    const bool english = page.language() == Language::English;
    const DesignValues& v = report.values;
    const auto shown = [&](Field field) -> const std::string& {
        return report.shown[indexOf(field)];
    };
    // The voltage the primary was designed for: a primary of halves or taps has no one number
    // in its field.
    const double U1 = v.U1 > 0 ? v.U1 : numberOr(shown(Field::cboU1), 0);
    const double N1 = v.windings[kPrimary].N;

    page.heading(w.windings);
    page.beginTable("windings", true);
    std::vector<std::string_view> header{w.winding, w.turns, w.strands, w.bare};
    if (english)
        header.push_back("AWG");
    for (std::string_view cell : {w.insulated, w.perLayer, w.layers, w.build, w.wireLength,
                                  w.copperMass, w.resistance, w.density, w.regulation})
        header.push_back(cell);
    const bool ends = report.assessment.has_value();
    if (ends)
        header.push_back(windingEndsHeading(page.language()));
    page.headerRow(header);
    double mass = 0;
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (!inUse(report.shown, k))
            continue;
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& wv = v.windings[i];
        const bool primary = k == kPrimary;
        const std::optional<LayerBuild>* layers =
            report.assessment ? &report.assessment->fill.windings[i] : nullptr;
        std::vector<std::string> cells{std::string(kWindingNames[i]), shown(kTurnsFields[i])};
        std::string regulation(kNoValue);
        if (!primary) {
            const double Uk = numberOr(shown(kVoltageFields[i]), 0);
            const std::string figure =
                Uk == 0 ? std::string()
                        : formatRegulation(actualRegulation(U1, N1, Uk, wv.Ncorrected));
            if (!figure.empty())
                regulation = figure;
        }
        const std::size_t columns = header.size() - (ends ? 1 : 0);
        if (!wv.sized) {
            cells.resize(columns - 1, std::string(kNoValue));
            cells.push_back(regulation);
            if (ends)
                cells.emplace_back(kNoValue);
            page.row(cells);
            continue;
        }
        cells.push_back(formatNumber(copperStrands(wv)));
        cells.push_back(shown(kDiameterFields[i]));
        if (english) {
            const std::optional<int> gauge = nearestAwg(wv.d);
            cells.push_back(gauge ? std::to_string(*gauge) : std::string(kNoValue));
        }
        if (layers && *layers) {
            const LayerBuild& b = **layers;
            cells.push_back(fixed(b.D, 3));
            if (b.perLayer == 0) {
                cells.push_back("0");
                cells.push_back(std::string(kNoValue));
                cells.push_back(std::string(kNoValue));
            } else {
                cells.push_back(formatNumber(b.perLayer));
                cells.push_back(formatNumber(b.layers));
                cells.push_back(fixed(b.build, 2));
            }
        } else {
            cells.insert(cells.end(), 4, std::string(kNoValue));
        }
        mass = mass + copperMass(v, k);
        cells.push_back(fixed(wireLength(v, k), 1));
        cells.push_back(fixed(copperMass(v, k), 1));
        // Three decimals as the method rounds R, fewer where they would only widen the column.
        cells.push_back(fixed(wv.R, wv.R >= 100 ? 1 : 3));
        // The density in the copper of all strands, rounded as the window shows J1 and J2.
        cells.push_back(formatNumber(currentDensity(wv.I, wv.d, copperStrands(wv))));
        cells.push_back(regulation);
        if (ends) {
            const std::string cell = windingEndsCell(report, k, page.language());
            cells.push_back(cell.empty() ? std::string(kNoValue) : cell);
        }
        page.row(cells);
    }
    std::vector<std::string> totals(header.size(), std::string());
    totals[0] = std::string(w.total);
    totals[header.size() - (ends ? 5 : 4)] = fixed(mass, 1);
    page.row(totals);
    page.endTable();
    page.note(std::string(w.windingNotes) + " " + std::string(w.regulationBasis) + "." +
              (ends ? windingEndsNote(page.language()) : std::string()));
}

void crossSectionFigure(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    if (!report.assessment)
        return;
    page.heading(w.crossSection);
    const CrossSection drawing = drawCrossSection(
        report.values, *report.assessment, page.language(), page.richText() ? kDataUrlZoom : 1);
    if (!page.richText()) {
        page.text("<div class=\"figure\">\n");
        page.text(drawing.svg);
        page.text("</div>\n");
    } else {
        // A rich-text engine lays the sheet out at 96 px to the inch, where half of
        // the A4 width left inside its margins is about 320 px: the img shows the
        // drawing that wide, from data that holds it kDataUrlZoom times as large.
        const double shownWidth = std::min(drawing.width, kDataUrlWidth);
        const double shownHeight = drawing.height * (shownWidth / drawing.width);
        page.text("<p class=\"figure\"><img width=\"" + fixed(shownWidth, 0) + "\" height=\"" +
                  fixed(shownHeight, 0) + "\" src=\"data:image/svg+xml;base64," +
                  base64(drawing.svg) + "\"></p>\n");
    }
    const std::string_view single = singleSectionDrawingNote(report.values, page.language());
    page.note(single.empty() ? w.crossSectionNote : single);
    capacitySection(page, report);
}

// The slot fills by layer build and every check, with the verdict first.
void checksSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    const DesignValues& v = report.values;
    page.heading(w.checks);
    if (report.assessment) {
        const Assessment& assessment = *report.assessment;
        const Language language = page.language();
        const Check* worst = worstCheck(assessment);
        // The verdict as a sentence: the window shows it lower-case after its label.
        std::string verdict = verdictLine(assessment, language);
        if (!verdict.empty() && verdict[0] >= 'a' && verdict[0] <= 'z')
            verdict[0] = static_cast<char>(verdict[0] - 'a' + 'A');
        page.text(worst ? std::string("<p><span class=\"") + resultClass(worst->result) + "\">"
                        : std::string("<p><b>"));
        page.escapedText(verdict);
        page.text(worst ? "</span><br>\n" : "</b><br>\n");
        if (!report.carriedOver.empty()) {
            page.text("<span class=\"warn\">");
            page.escapedText(carriedOverDetails(report.carriedOver, language));
            page.text("</span><br>\n");
        }
        for (const Check& check : assessment.checks) {
            const bool flagged = check.result != CheckResult::Pass;
            if (flagged)
                page.text(std::string("<span class=\"") + resultClass(check.result) + "\">");
            page.escapedText(describeCheck(check, language));
            if (flagged)
                page.text("</span>");
            page.text("<br>\n");
        }
        page.text("</p>\n");
    }
    const double area = copperArea(v);
    const double Ku = windowUtilisation(v);
    page.text("<p class=\"note\">");
    page.escapedText(w.utilisationDefinition);
    page.text("<br>\nKu = ");
    page.escapedText(fixed(area, 2) + " mm² ÷ (" + formatNumber(v.core.windowWidth) + " × " +
                     formatNumber(v.core.windowHeight) + " mm²) = ");
    page.text("<b>");
    page.escapedText(fixed(Ku, 2));
    page.text("</b>. ");
    page.escapedText(w.utilisationGuide);
    if (Ku > kUsualWindowUtilisation) {
        page.text(" <span class=\"warn\">");
        page.escapedText(w.utilisationHigh);
        page.text("</span>");
    }
    page.text("</p>\n");
}

void estimatesSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    if (!report.assessment)
        return;
    const bool zh = page.language() == Language::Chinese;
    page.heading(w.estimates);
    const Expected<Estimates, OutsideBasis> estimated =
        report.estimates ? *report.estimates : estimateDesign(report.values);
    if (!estimated) {
        page.note(outsideBasisSentence(estimated.error(), page.language()));
        bomSection(page, report);
        safetyPrecheckSection(page, report);
        return;
    }
    const Estimates& e = *estimated;
    const DesignValues& v = report.values;
    if (v.factors.chosen())
        page.note(profileSentence(v.factors, page.language()) + " " +
                  profileFactorsSentence(v.factors, page.language()));
    const double a = std::log(kCoreSteel.P15 / kCoreSteel.P10) / std::log(1.5);

    // A figure beyond the design basis has its flag in a third column, which
    // only a design with such a figure has.
    const bool anyFlag = e.fluxHigh || e.noLoadCurrentHigh || e.riseHigh || e.coreLossExtrapolated;
    const auto estimate = [&](std::string_view name, std::string figure, bool flag = false,
                              std::string_view why = {}) {
        std::vector<std::string> cells{std::string(name), std::move(figure)};
        if (anyFlag)
            cells.push_back(flag ? std::string(why) : std::string());
        page.row(cells, {false, false, flag});
    };
    page.beginColumns();
    page.beginTable("estimates", true);
    estimate(atHighMains(w.fluxAtSupply, v.supply.high),
             fixed(e.B, 2) + " / " + fixed(e.Bhigh, 2) + " T", e.fluxHigh, w.fluxFlag);
    estimate(w.coreLoss, withUnit(fixed(e.coreLoss0, 2), "W"), e.coreLossExtrapolated,
             w.extrapolatedFlag);
    estimate(w.noLoadCurrent, withUnit(significant(e.I0, 3), "A"), e.noLoadCurrentHigh,
             w.noLoadFlag);
    estimate(w.magnetising, withUnit(significant(e.Im0, 3), "A"));
    estimate(w.noLoadLoss, withUnit(fixed(e.noLoadLoss, 2), "W"));
    estimate(w.fullLoadCopper, withUnit(fixed(e.copperLoss, 2), "W"));
    estimate(w.efficiency, fixed(100 * e.efficiency, 1) + " %");
    estimate(w.rise, fixed(e.rise, 1) + " K", e.riseHigh, w.riseFlag);
    page.endTable();
    // The safety pre-check under the estimates, what to buy under the secondaries: the two
    // columns come out about as long, and a typical sheet stays one page.
    safetyPrecheckSection(page, report);
    page.nextColumn();
    page.beginTable("estimates", true);
    page.headerRow({w.winding, w.noLoad, w.warm, w.deviation});
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!v.windings[i].sized || !inUse(report.shown, k))
            continue;
        page.text("<tr><th>");
        page.escapedText(kWindingNames[i]);
        page.text("</th><td class=\"num\">");
        page.escapedText(withUnit(fixed(e.Unoload[i], 2), "V"));
        page.text("</td><td class=\"num\">");
        page.escapedText(withUnit(fixed(e.Uwarm[i], 2), "V"));
        // A DC-fed row's AC voltage is not a rating but what its DC requirement asks: the
        // DC section judges it.
        if (dcFedRow(report, k)) {
            page.text("</td><td>");
            page.escapedText(zh ? "不判定：此行以直流要求为准"
                                : "not judged: the DC requirement governs this row");
            page.text("</td></tr>\n");
            continue;
        }
        // Amber below -3 %, red below -6 %: the secondary falls short of its rating when warm.
        const CheckResult result = warmDeviationResult(e.warmDeviation[i]);
        page.text("</td><td class=\"num\">");
        page.text(result == CheckResult::Fail    ? "<span class=\"warn\">"
                  : result == CheckResult::Tight ? "<span class=\"tight\">"
                                                 : "<span>");
        page.escapedText(fixed(100 * e.warmDeviation[i], 1) + " %");
        page.text("</span></td></tr>\n");
    }
    page.endTable();
    bomSection(page, report);
    page.endColumns();
    // Where the heat comes from, for a wire far thinner than the method's own.
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (!e.densityHigh[static_cast<std::size_t>(k)])
            continue;
        page.text("<p><span class=\"warn\">");
        page.escapedText(currentDensitySentence(e, v, k, page.language()));
        page.text("</span></p>\n");
    }

    // Every figure above with where it comes from.
    const std::string grade(kCoreSteel.grade);
    const std::string P15 = formatNumber(kCoreSteel.P15);
    const std::string P10 = formatNumber(kCoreSteel.P10);
    const std::string factor = formatNumber(kPunchedEIBuildingFactor);
    const std::string lm = fixed(e.pathLength, 1);
    const std::string surface = fixed(e.surface, 1);
    const std::string ambient = formatNumber(kAmbient);
    const std::string Tcu = fixed(e.copperTemperature, 0);
    std::string basis;
    if (zh) {
        basis =
            "铁损：0.50 mm 无取向电工钢 " + grade + "，EN 10106 最大比总损耗 1.0 T " + P10 +
            " W/kg、1.5 T " + P15 + " W/kg（50 Hz），P = " + P15 + " × (B/1.5)^" + fixed(a, 3) +
            " W/kg × " + factor + "（冲制 EI 叠片）× 叠片重量 " + formatNumber(v.Wcore) +
            " kg。励磁电流：同钢种磁化曲线（2500/5000/10000 A/m 处取 EN 10106 最小极化强度），" +
            "磁路长 lm = " + lm + " mm，取正弦磁通下 H(t) 的有效值，加 " +
            formatNumber(kJointsInPath) + " 处接缝各 " + formatNumber(kJointGap) +
            " mm 等效气隙（估计）；初级压降按相量计入，" + "空载磁密 " + fixed(e.B0, 2) +
            " T。空载损耗 = 铁损 + I0² × R1。温升 = 450 × (损耗 W ÷ " +
            "散热面积 cm²)^0.826 K，面积为铁心外表面加两端线包，" + surface +
            " cm²。电阻按实绕匝数与根数、铜 0.017241 Ω·mm²/m 计，铜温 = 环境 " + ambient +
            " °C + 温升 = " + Tcu + " °C（0.00393 /K）；匝数修正按 20 °C，热态电压因此偏低。";
    } else {
        basis = "Core loss: 0.50 mm non-oriented " + grade +
                ", EN 10106 maximum specific total loss " + P10 + " W/kg at 1.0 T and " + P15 +
                " W/kg at 1.5 T (50 Hz); P = " + P15 + " × (B/1.5)^" + fixed(a, 3) + " W/kg × " +
                factor + " (punched EI laminations) × the stack weight " + formatNumber(v.Wcore) +
                " kg. Magnetising current: the same steel's magnetisation curve (EN 10106 minimum "
                "polarisation at 2500, 5000 and 10000 A/m), path length lm = " +
                lm + " mm, the RMS of H(t) under a sinusoidal flux, plus " +
                formatNumber(kJointsInPath) + " joints of " + formatNumber(kJointGap) +
                " mm air gap each (an allowance); the primary's drop is a phasor, leaving " +
                fixed(e.B0, 2) +
                " T at no load. No-load loss = core loss + I0² × R1. Rise = 450 × (loss in W ÷ "
                "surface in cm²)^0.826 K over the core's outer surface and both coil ends, " +
                surface +
                " cm². Resistances as wound (turns, strands, copper's 0.017241 Ω·mm²/m) "
                "at the ambient " +
                ambient + " °C + rise = " + Tcu +
                " °C (0.00393 /K); the turns are corrected at 20 °C, so warm voltages come out "
                "low.";
    }
    page.text("<p class=\"note\"><b>");
    page.escapedText(w.assumptions);
    page.text(zh ? "：</b>" : ":</b> ");
    page.escapedText(atHighMains(w.estimatesNote, v.supply.high) + " " + basis);
    // The fuses to fit closing the same paragraph, in as few words as the sheet has room for:
    // time-lag, rated 1.25 x the full-load current (the readable design gives the currents).
    page.text(zh ? " <b>保险丝</b>（延时，1.25 × 满载）："
                 : " <b>Fuses</b> (T, 1.25 × full load): ");
    page.escapedText(fusesLine(suggestFuses(v, e), page.language(), false, v.supply.high) +
                     (zh ? "。" : "."));
    cornersSentences(page, report);
    page.text("</p>\n");
}

void capacitySection(Page& page, const DesignReport& report) {
    if (!report.assessment)
        return;
    // One line under the drawing, in the room its column leaves beside the checks, so that
    // a typical sheet stays on one page. The remedies are listed where they can be applied:
    // the window's and the page's Fix list, the readable design and --json.
    const Capacity capacity = designCapacity(report.shown, report.values);
    page.text("<p>");
    page.escapedText(capacitySentence(capacity, page.language()));
    // A DC-fed row's DC current grows with the loads: what it gives there.
    for (const std::string& line : capacityDcLines(capacity, page.language())) {
        page.text(" ");
        page.escapedText(line);
    }
    page.text("</p>\n");
}

} // namespace eidesign
