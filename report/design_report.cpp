#include "report/design_report.h"

#include "assessment/estimates.h"
#include "assessment/verdict.h"
#include "assessment/window_utilisation.h"
#include "design/regulation.h"
#include "design/winding_sizing.h"
#include "fields/windings.h"
#include "files/design_file.h"
#include "report/cross_section.h"
#include "report/html_text.h"
#include "report/wire_gauge.h"
#include "tables/core_loss.h"
#include "text/number_text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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

// Both languages' texts of the page, side by side so that neither can lack one.
struct Words {
    std::string_view lang;
    std::string_view title;
    std::string_view basis;
    std::string_view inputs;
    std::string_view primaryVoltage;
    std::string_view permittedRegulation;
    std::string_view primaryTurns;
    std::string_view computedWhenZero;
    std::string_view largestWire;
    std::string_view winding;
    std::string_view voltage;
    std::string_view current;
    std::string_view diameterTyped;
    std::string_view strands;
    std::string_view core;
    std::string_view coreSize;
    std::string_view stack;
    std::string_view coreWeight;
    std::string_view fluxDensity;
    std::string_view turnsPerVolt;
    std::string_view turnsPerVoltUnit;
    std::string_view window;
    std::string_view bobbin;
    std::string_view bobbinSlots;
    std::string_view copperLoss;
    std::string_view primaryCurrent;
    std::string_view windings;
    std::string_view turns;
    std::string_view bare;
    std::string_view insulated;
    std::string_view perLayer;
    std::string_view layers;
    std::string_view build;
    std::string_view wireLength;
    std::string_view copperMass;
    std::string_view resistance;
    std::string_view density;
    std::string_view regulation;
    std::string_view total;
    std::string_view windingNotes;
    std::string_view regulationBasis;
    std::string_view notFitting;
    std::string_view crossSection;
    std::string_view crossSectionNote;
    std::string_view checks;
    std::string_view utilisationDefinition;
    std::string_view utilisationGuide;
    std::string_view utilisationHigh;
    std::string_view estimates;
    std::string_view estimatesNote;
    std::string_view fluxAtSupply;
    std::string_view coreLoss;
    std::string_view noLoadCurrent;
    std::string_view magnetising;
    std::string_view noLoadLoss;
    std::string_view fullLoadCopper;
    std::string_view efficiency;
    std::string_view rise;
    std::string_view secondaryVoltage;
    std::string_view noLoad;
    std::string_view warm;
    std::string_view fluxFlag;
    std::string_view noLoadFlag;
    std::string_view riseFlag;
    std::string_view noEstimates;
    std::string_view assumptions;
    std::string_view designName; // each of these three ends with its colon
    std::string_view designFile;
    std::string_view calculatedOn;
};

constexpr Words kChinese{
    "zh-CN",
    "EI变压器设计单",
    "设计依据：50 Hz 单相电源变压器，H50N 硅钢片 EI 铁心，温升 ≤ 50 度，输出功率 500 W 以下。",
    "输入（按输入原样）",
    "初级电压 U1",
    "允许电压调整率 E5",
    "初级匝数 W1",
    "0 为自动计算",
    "最大线径 dmax",
    "绕组",
    "电压 (V)",
    "电流 (A)",
    "线径 (mm，0 自动)",
    "根数",
    "铁心与计算结果",
    "铁心规格",
    "叠厚",
    "铁心重量",
    "计算匝数所用磁密",
    "每伏匝数",
    "匝/V",
    "窗口（宽 × 高）",
    "骨架",
    "两槽，各 ",
    "铜损（按设计）",
    "初级电流 I1",
    "绕组（按绕制顺序）",
    "匝数",
    "裸线径\n(mm)",
    "漆包外径\n(mm)",
    "每层\nt",
    "层数\nL",
    "厚度\n(mm)",
    "线长\n(m)",
    "铜重\n(g)",
    "电阻 20 °C\n(Ω)",
    "J\n(A/mm²)",
    "调整率",
    "合计",
    "t：每层并排的导线根数（每根并绕线各占一位）；L：层数；厚度 = L × 漆包外径。"
    "线长与铜重按所绕匝数，含全部并绕线。电阻为按设计方法的 20 °C 值（次级按校正前的匝数）："
    "0.022 Ω·mm²/m 除以 d² 即铜在 20 °C 的 0.0172 Ω·mm²/m（0.0172 × 4/π）。铜密度 8.89 g/cm³。",
    "实际电压调整率按满载计：(U1 × N / N1 − U) / U × 100",
    "导线宽于槽，绕不下",
    "绕线窗口截面",
    "按比例绘制：左为初级槽，右为次级槽，绕组自骨架向外按绕制顺序排列，空白为槽内余量。",
    "检查",
    "窗口利用系数 Ku = Σ 匝数 × 并绕根数 × (π/4) × 裸线径² ÷ (窗口宽 × 窗口高)",
    "骨架绕制的电源变压器通常可达约 0.4。",
    "高于 0.4：绕组可能绕不下，请核对。",
    "估算（供参考，不改变设计）",
    "标出而不中止：电压 +10 % 时磁密高于 1.60 T、空载电流高于满载初级电流 I1 "
    "的一半、温升高于设计依据的 "
    "50 K。",
    "磁密：U1 / 1.1 × U1",
    "铁损（空载）",
    "空载电流 I0",
    "其中励磁电流",
    "空载损耗",
    "满载铜损",
    "满载效率",
    "温升",
    "次级电压：空载 / 满载热态",
    "空载",
    "满载热态",
    "高于 1.60 T",
    "高于 0.5 × I1",
    "高于 50 K",
    "此设计无法估算：初级电阻压降占去全部电源电压。",
    "依据与假设",
    "设计名称：",
    "设计文件：",
    "计算时间 (UTC)：",
};

constexpr Words kEnglish{
    "en",
    "EI transformer design sheet",
    "Design basis: single-phase 50 Hz mains transformer, EI core of H50N steel laminations, "
    "temperature rise ≤ 50 degrees, output below 500 W.",
    "Inputs as entered",
    "Primary voltage U1",
    "Permitted regulation E5",
    "Primary turns W1",
    "0 computes them",
    "Largest wire dmax",
    "Winding",
    "U (V)",
    "I (A)",
    "Wire (mm, 0 chooses)",
    "Strands",
    "Core and results",
    "Core size",
    "Stack height",
    "Core weight",
    "B for the turns",
    "Turns per volt",
    "turns/V",
    "Window (w × h)",
    "Bobbin",
    "2 slots, ",
    "Copper loss (method)",
    "Primary current I1",
    "Windings, in winding order",
    "Turns",
    "Bare d\n(mm)",
    "Insulated\nD (mm)",
    "t",
    "L",
    "Build\n(mm)",
    "Wire\n(m)",
    "Cu\n(g)",
    "R 20 °C\n(Ω)",
    "J\n(A/mm²)",
    "Regulation",
    "Total",
    "t: conductors side by side in a layer across the traverse (each strand takes a place); "
    "L: layers; build = L × D. Wire and copper are for the turns as wound, all strands. "
    "Resistances are the method's, at 20 °C (a secondary's before its turns were corrected): "
    "0.022 Ω·mm²/m on d² is copper's 0.0172 Ω·mm²/m at 20 °C (0.0172 × 4/π). "
    "Copper 8.89 g/cm³. AWG: the nearest gauge.",
    "Actual regulation on the full-load basis: (U1 × N / N1 − U) / U × 100",
    "a conductor wider than the slot: does not fit",
    "Winding window",
    "To scale: the primary slot left, the secondary slot right, the windings from the bobbin "
    "outward in winding order; white is the slot left empty.",
    "Checks",
    "Window utilisation Ku = Σ turns × strands × (π/4) × bare diameter² ÷ (window width × "
    "window height)",
    "A bobbin-wound mains transformer usually reaches about 0.4.",
    "Above 0.4: the windings may not fit; check before winding.",
    "Estimates (for judgement; they do not change the design)",
    "Flagged, never stopped on: B above 1.60 T at +10 % supply, a no-load current above half "
    "the full-load primary current I1, a rise above the 50 K of the design basis.",
    "B at U1 / at 1.1 × U1",
    "Core loss, no load",
    "No-load current I0",
    "Magnetising part of I0",
    "No-load loss",
    "Copper loss, full load",
    "Efficiency, full load",
    "Temperature rise",
    "Secondary voltage at no load / at full load, warm",
    "no load",
    "full load, warm",
    "above 1.60 T",
    "above 0.5 × I1",
    "above 50 K",
    "No estimates for this design: the primary's resistance takes the whole supply.",
    "Basis and assumptions",
    "Design: ",
    "File: ",
    "Calculated (UTC): ",
};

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

class Page {
public:
    Page(const Words& words, ReportEngine engine)
        : m_words(words)
        , m_richText(engine == ReportEngine::RichText) {}

    void text(std::string_view html) { m_out.append(html); }
    void escapedText(std::string_view plain) { appendEscaped(m_out, plain); }

    // A heading of the sheet (1) or of a section (2).
    void heading(std::string_view title, int level = 2) {
        const std::string tag = level == 1 ? "h1" : "h2";
        m_out += m_richText ? "<p class=\"" + tag + "\">" : "<" + tag + ">";
        escapedText(title);
        m_out += m_richText ? "</p>\n" : "</" + tag + ">\n";
    }
    void note(std::string_view plain) {
        m_out += "<p class=\"note\">";
        escapedText(plain);
        m_out += "</p>\n";
    }

    void beginTable(std::string_view className = {}, bool fullWidth = false) {
        m_out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"";
        if (fullWidth)
            m_out += " width=\"100%\"";
        if (!className.empty()) {
            m_out += " class=\"";
            m_out.append(className);
            m_out += '"';
        }
        m_out += ">\n";
    }
    void endTable() { m_out += "</table>\n"; }

    // A header may break where its text has a '\n', and nowhere else.
    void headerRow(const std::vector<std::string_view>& cells) {
        m_out += "<tr>";
        for (std::string_view cell : cells) {
            m_out += "<th class=\"head\">";
            for (std::size_t from = 0;;) {
                const std::size_t end = cell.find('\n', from);
                escapedText(cell.substr(from, end - from));
                if (end == std::string_view::npos)
                    break;
                m_out += "<br>";
                from = end + 1;
            }
            m_out += "</th>";
        }
        m_out += "</tr>\n";
    }
    // The first cell names the row; a flagged cell is set off as a warning.
    void row(const std::vector<std::string>& cells, const std::vector<bool>& flagged = {}) {
        m_out += "<tr>";
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const bool warn = c < flagged.size() && flagged[c];
            // Figures align right; a flagged cell says why, in the warning's colour.
            m_out += c == 0 ? "<th>" : warn ? "<td class=\"warn\">" : "<td class=\"num\">";
            escapedText(cells[c]);
            m_out += c == 0 ? "</th>" : "</td>";
        }
        m_out += "</tr>\n";
    }
    template <typename... Cells>
    void row(const Cells&... cells) {
        row(std::vector<std::string>{std::string(cells)...});
    }

    // Two columns side by side, each as wide as half the sheet.
    void beginColumns() {
        m_out += "<table class=\"layout\" width=\"100%\" border=\"0\" cellspacing=\"0\" "
                 "cellpadding=\"0\">\n<tr><td class=\"layout\" valign=\"top\" width=\"50%\">\n";
    }
    void nextColumn() { m_out += "</td>\n<td class=\"layout\" valign=\"top\" width=\"50%\">\n"; }
    void endColumns() { m_out += "</td></tr>\n</table>\n"; }

    std::string take() { return std::move(m_out); }
    const Words& words() const { return m_words; }
    bool richText() const { return m_richText; }
    Language language() const {
        return &m_words == &kChinese ? Language::Chinese : Language::English;
    }

private:
    const Words& m_words;
    bool m_richText;
    std::string m_out;
};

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

// The title, then which design this sheet is (so that two printed sheets are
// told apart): its name and file when it has them, when it was calculated and
// by which program, then the design basis.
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
        if (k > kFirstSecondary && untouched(kVoltageFields[i]) && untouched(kCurrentFields[i]) &&
            untouched(kDiameterFields[i]) && untouched(kStrandFields[i]))
            continue;
        if (k == kPrimary) {
            page.row(kWindingNames[i], entered(kVoltageFields[i]), kNoValue,
                     entered(kDiameterFields[i]), kNoValue);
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
    page.row(w.coreSize, "EI-" + shown(Field::TxtEI));
    page.row(w.stack, withUnit(shown(Field::txtH), "mm"));
    page.row(w.coreWeight, withUnit(shown(Field::txtG11), "kg"));
    page.row(w.fluxDensity, withUnit(fixed(v.B, 2), "T"));
    page.row(w.turnsPerVolt, withUnit(fixed(v.TPV, 3), w.turnsPerVoltUnit));
    page.row(w.window,
             formatNumber(v.core.windowWidth) + " × " + formatNumber(v.core.windowHeight) + " mm");
    page.row(w.bobbin, std::string(w.bobbinSlots) + formatNumber(v.core.traverse) + " × " +
                           formatNumber(v.core.depth) + " mm");
    page.row(w.copperLoss, withUnit(fixed(v.Pcu, 2), "W"));
    page.row(w.primaryCurrent, withUnit(significant(v.I1), "A"));
    page.endTable();
}

void windingsSection(Page& page, const DesignReport& report) {
    const Words& w = page.words();
    const bool english = page.language() == Language::English;
    const DesignValues& v = report.values;
    const auto shown = [&](Field field) -> const std::string& {
        return report.shown[indexOf(field)];
    };
    const double U1 = numberOr(shown(Field::cboU1), 0);
    const double N1 = v.windings[kPrimary].N;

    page.heading(w.windings);
    page.beginTable("windings", true);
    std::vector<std::string_view> header{w.winding, w.turns, w.strands, w.bare};
    if (english)
        header.push_back("AWG");
    for (std::string_view cell : {w.insulated, w.perLayer, w.layers, w.build, w.wireLength,
                                  w.copperMass, w.resistance, w.density, w.regulation})
        header.push_back(cell);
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
        const std::size_t columns = header.size();
        if (!wv.sized) {
            cells.resize(columns - 1, std::string(kNoValue));
            cells.push_back(regulation);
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
        page.row(cells);
    }
    std::vector<std::string> totals(header.size(), std::string());
    totals[0] = std::string(w.total);
    totals[header.size() - 4] = fixed(mass, 1);
    page.row(totals);
    page.endTable();
    page.note(std::string(w.windingNotes) + " " + std::string(w.regulationBasis) + ".");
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
    page.note(w.crossSectionNote);
}

// The class that gives a check's result the window's text colour: amber for
// tight, red for a failure.
const char* resultClass(CheckResult result) {
    return result == CheckResult::Tight ? "tight" : "warn";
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
    // Worked out here, where they are shown, not on every Calculate.
    const std::optional<Estimates> estimated = estimateDesign(report.values);
    if (!estimated) {
        page.note(w.noEstimates);
        return;
    }
    const Estimates& e = *estimated;
    const DesignValues& v = report.values;
    const double a = std::log(kCoreSteel.P15 / kCoreSteel.P10) / std::log(1.5);

    // A figure beyond the design basis has its flag in a third column, which
    // only a design with such a figure has.
    const bool anyFlag = e.fluxHigh || e.noLoadCurrentHigh || e.riseHigh;
    const auto estimate = [&](std::string_view name, std::string figure, bool flag = false,
                              std::string_view why = {}) {
        std::vector<std::string> cells{std::string(name), std::move(figure)};
        if (anyFlag)
            cells.push_back(flag ? std::string(why) : std::string());
        page.row(cells, {false, false, flag});
    };
    page.beginColumns();
    page.beginTable("estimates", true);
    estimate(w.fluxAtSupply, fixed(e.B, 2) + " / " + fixed(e.Bhigh, 2) + " T", e.fluxHigh,
             w.fluxFlag);
    estimate(w.coreLoss, withUnit(fixed(e.coreLoss0, 2), "W"));
    estimate(w.noLoadCurrent, withUnit(significant(e.I0, 3), "A"), e.noLoadCurrentHigh,
             w.noLoadFlag);
    estimate(w.magnetising, withUnit(significant(e.Im0, 3), "A"));
    estimate(w.noLoadLoss, withUnit(fixed(e.noLoadLoss, 2), "W"));
    estimate(w.fullLoadCopper, withUnit(fixed(e.copperLoss, 2), "W"));
    estimate(w.efficiency, fixed(100 * e.efficiency, 1) + " %");
    estimate(w.rise, fixed(e.rise, 1) + " K", e.riseHigh, w.riseFlag);
    page.endTable();
    page.nextColumn();
    page.beginTable("estimates", true);
    page.headerRow({w.winding, w.noLoad, w.warm});
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!v.windings[i].sized || !inUse(report.shown, k))
            continue;
        page.row(kWindingNames[i], withUnit(fixed(e.Unoload[i], 2), "V"),
                 withUnit(fixed(e.Uwarm[i], 2), "V"));
    }
    page.endTable();
    page.endColumns();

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
            "磁路长 lm = " + lm + " mm，按正弦计，未计接缝（实际更大）；初级电阻压降按相量计入，" +
            "空载磁密 " + fixed(e.B0, 2) +
            " T。空载损耗 = 铁损 + I0² × R1。温升 = 450 × (损耗 W ÷ " +
            "散热面积 cm²)^0.826 K，面积为铁心外表面加两端线包，" + surface + " cm²。铜温 = 环境 " +
            ambient + " °C + 温升 = " + Tcu + " °C，电阻按 0.00393 /K 折算。";
    } else {
        basis = "Core loss: 0.50 mm non-oriented " + grade +
                ", EN 10106 maximum specific total loss " + P10 + " W/kg at 1.0 T and " + P15 +
                " W/kg at 1.5 T (50 Hz); P = " + P15 + " × (B/1.5)^" + fixed(a, 3) + " W/kg × " +
                factor + " (punched EI laminations) × the stack weight " + formatNumber(v.Wcore) +
                " kg. Magnetising current: the same steel's magnetisation curve (EN 10106 minimum "
                "polarisation at 2500, 5000 and 10000 A/m), path length lm = " +
                lm +
                " mm, as a sine wave, joints not counted (so higher in fact); the primary's "
                "resistance takes its phasor share of the supply, leaving " +
                fixed(e.B0, 2) +
                " T at no load. No-load loss = core loss + I0² × R1. Rise = 450 × (loss in W ÷ "
                "surface in cm²)^0.826 K over the core's outer surface and both coil ends, " +
                surface + " cm². Copper at the ambient " + ambient + " °C + rise = " + Tcu +
                " °C, resistances raised by 0.00393 /K.";
    }
    page.text("<p class=\"note\"><b>");
    page.escapedText(w.assumptions);
    page.text(zh ? "：</b>" : ":</b> ");
    page.escapedText(std::string(w.estimatesNote) + " " + basis);
    page.text("</p>\n");
}

} // namespace

DesignReport reportOfRun(FieldTexts entered, FieldTexts shown, const Calculation& calculation,
                         std::string name, std::string file) {
    return DesignReport{std::move(entered),
                        std::move(shown),
                        calculation.outcome.values,
                        calculation.assessment,
                        DocumentInfo{std::move(name), std::move(file),
                                     utcTimestamp(std::chrono::system_clock::now()),
                                     std::string(kProgramVersion)},
                        calculation.carriedOver};
}

std::string designReportHtml(const DesignReport& report, Language language, ReportEngine engine) {
    const Words& w = language == Language::Chinese ? kChinese : kEnglish;
    Page page(w, engine);
    page.text("<!DOCTYPE html>\n<html lang=\"");
    page.text(w.lang);
    page.text("\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    page.escapedText(w.title);
    page.text("</title>\n<style>\n"
              "@page { size: A4 portrait; margin: 15mm; }\n"
              "body { font-family: sans-serif; font-size: 9pt; margin: 0; }\n"
              "h1, p.h1 { font-size: 14pt; font-weight: bold; margin: 0 0 1pt 0; }\n"
              "h2, p.h2 { font-size: 10.5pt; font-weight: bold; margin: 5pt 0 2pt 0; }\n"
              "p { margin: 2pt 0 2pt 0; }\n"
              "p.document { font-size: 9pt; }\n"
              "p.note { font-size: 9pt; }\n"
              "p.gap { margin: 0; font-size: 4pt; }\n"
              "table { border-collapse: collapse; font-size: 9pt; }\n"
              // Paddings in px: Qt's rich text takes padding in pt as none at all.
              "th, td { border: 1px solid #777; padding: 1px 3px; }\n"
              "th { text-align: left; font-weight: normal; background: #eee; }\n"
              "td.num { text-align: right; }\n"
              "th.head { white-space: nowrap; }\n"
              // Broken over two lines a figure reads as two; these tables are narrow enough.
              "table.windings td, table.estimates th, table.estimates td { white-space: nowrap; }\n"
              "table.windings th, table.windings td { padding: 1px 2px; }\n"
              "table.layout, td.layout { border: none; padding: 0 10px 0 0; }\n"
              "svg.cross-section { width: 100%; height: auto; }\n"
              "td.warn { text-align: right; }\n"
              ".warn { color: #c00000; font-weight: bold; }\n"
              ".tight { color: #9c5a00; font-weight: bold; }\n");
    // On a screen the page keeps the width of the sheet that it prints on.
    if (!page.richText())
        page.text("@media screen { body { max-width: 180mm; margin: 10mm auto; } }\n");
    page.text("</style>\n</head>\n<body>\n");
    headingSection(page, report);
    // Inputs on the left, core and results on the right, so that the windings
    // table below has the full width of the sheet.
    page.beginColumns();
    inputsSection(page, report);
    page.nextColumn();
    coreSection(page, report);
    page.endColumns();
    windingsSection(page, report);
    page.beginColumns();
    crossSectionFigure(page, report);
    page.nextColumn();
    checksSection(page, report);
    page.endColumns();
    estimatesSection(page, report);
    page.text("</body>\n</html>\n");
    return page.take();
}

} // namespace eidesign
