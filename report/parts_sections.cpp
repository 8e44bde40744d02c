#include "report/parts_sections.h"

#include "fields/windings.h"
#include "rectifier/dc_parts.h"
#include "report/html_text.h"
#include "report/sketch.h"
#include "text/number_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace eidesign {
namespace {

constexpr std::string_view kDash = "—";

std::string fig(double value, int decimals) {
    std::string text = formatFigure(value, decimals);
    return text.empty() ? std::string(kDash) : text;
}

std::string sig(double value, int digits = 4) {
    std::string text = formatSignificant(value, digits);
    return text.empty() ? std::string(kDash) : text;
}

std::string name(int k) {
    return std::string(kWindingNames[static_cast<std::size_t>(k)]);
}

// A figure of the sheet with its unit, held together on one line.
std::string unit(std::string value, std::string_view u) {
    value += "\u00a0";
    value.append(u);
    return value;
}

// ---- Connections --------------------------------------------------------------------------

// One cell of the sketches' table: the drawing over its caption.
void sketchCell(Page& page, const std::string& svg, const std::string& caption) {
    page.text("<td class=\"sketch\" valign=\"top\" width=\"22%\">");
    figure(page, svg, kSketchWidth, kSketchHeight);
    page.text("<p class=\"note\">");
    page.escapedText(caption);
    page.text("</p></td>\n");
}

} // namespace

std::string_view windingEndsHeading(Language language) {
    return language == Language::Chinese ? "首尾\n● ○" : "Ends\n● ○";
}

std::string windingEndsNote(Language language) {
    if (language == Language::Chinese)
        return " 首 ● 在骨架上、图中左侧挡板处；尾 ○ 在外层，偶数层同侧，奇数层对侧。";
    return " Ends: the start ● at the bobbin by the drawing's left flange; the finish ○ "
           "outside, by the same flange after an even number of layers, the far one after an "
           "odd.";
}

std::string windingEndsCell(const DesignReport& report, int k, Language language) {
    if (!report.assessment)
        return {};
    const std::optional<LayerBuild>& layers =
        report.assessment->fill.windings[static_cast<std::size_t>(k)];
    if (!layers || layers->perLayer == 0 || layers->layers == 0)
        return {};
    const bool zh = language == Language::Chinese;
    // Wound to and fro across the traverse: an even number of layers ends at the flange it
    // started from.
    const bool sameSide = std::fmod(layers->layers, 2) == 0;
    if (zh)
        return sameSide ? "同侧" : "对侧";
    return sameSide ? "same" : "far";
}

namespace {

// The groups of equal secondaries wound alike, each by the winding whose turns it takes.
struct Group {
    std::vector<int> members;
    int taken = 0;
};

std::vector<Group> equalGroups(const DesignValues& v) {
    std::vector<Group> groups;
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const int taken = v.woundAlike[static_cast<std::size_t>(k)];
        if (taken == 0)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.taken == taken; });
        if (group == groups.end()) {
            groups.push_back(Group{{}, taken});
            group = groups.end() - 1;
        }
        group->members.push_back(k);
    }
    return groups;
}

std::vector<const DcSecondary*> centreTaps(const DesignReport& report) {
    std::vector<const DcSecondary*> taps;
    for (const DcSecondary& row : report.dc)
        if (row.requirement.kind == RectifierKind::CentreTap && !row.problem)
            taps.push_back(&row);
    return taps;
}

} // namespace

bool hasConnections(const DesignReport& report) {
    return report.assessment &&
           (!equalGroups(report.values).empty() || !centreTaps(report).empty());
}

void connectionsSection(Page& page, const DesignReport& report) {
    if (!hasConnections(report))
        return;
    const bool zh = page.language() == Language::Chinese;
    const DesignValues& v = report.values;
    const std::vector<Group> groups = equalGroups(v);
    const std::vector<const DcSecondary*> taps = centreTaps(report);
    page.beginKeep();
    page.heading(zh ? "接线" : "Connections");
    for (const Group& group : groups) {
        const WindingValues& w = v.windings[static_cast<std::size_t>(group.members.front())];
        std::string names;
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            if (i > 0)
                names += i + 1 == group.members.size() ? (zh ? " 和 " : " and ") : ", ";
            names += name(group.members[i]);
        }
        const std::string U = formatNumber(w.U);
        const std::string I = formatNumber(w.I);
        const std::string turns = formatNumber(w.Ncorrected);
        page.text(
            "<table class=\"layout sketches\" border=\"0\" cellspacing=\"0\" "
            "cellpadding=\"0\"><tr>\n<td class=\"sketch-text\" valign=\"top\" width=\"34%\">");
        page.escapedText(
            zh ? names + " 相同（" + U + " V " + I + " A），绕法一样：各 " + turns +
                     " 匝，取平均匝长较长的 " + name(group.taken) +
                     " 的匝数，电压相等，可串联、并联或作中心抽头。● 为起头，同向绕制。"
               : names + " are equal (" + U + " V " + I + " A) and wound alike: " + turns +
                     " turns each, those of " + name(group.taken) +
                     " with the longer mean turn, so that their voltages match in series, in "
                     "parallel or as a centre tap. ● marks a start; wind all the same way.");
        page.text("</td>\n");
        const int a = group.members[0];
        const int b = group.members[1];
        const std::string twoU = formatNumber(2 * w.U);
        const std::string twoI = formatNumber(2 * w.I);
        sketchCell(page, seriesSketch(name(a), name(b), false, {}, "A", "B"),
                   zh ? "串联：" + name(a) + " 尾接 " + name(b) + " 头，A–B " + twoU + " V " + I +
                            " A"
                      : "Series: finish of " + name(a) + " to start of " + name(b) + "; A–B " +
                            twoU + " V " + I + " A");
        sketchCell(page, parallelSketch(name(a), name(b)),
                   zh ? "并联：头接头、尾接尾，" + U + " V " + twoI + " A"
                      : "Parallel: starts together, finishes together; " + U + " V " + twoI + " A");
        sketchCell(page, seriesSketch(name(a), name(b), true, "0 V", "+", "−"),
                   zh ? "中心抽头：串联的接点为 0 V，两端 ±" + U + " V " + I + " A"
                      : "Centre tap: the series joint is 0 V, the ends ±" + U + " V " + I +
                            " A (an amplifier's ± rails)");
        page.text("</tr></table>\n");
    }
    for (const DcSecondary* row : taps) {
        const int a = row->winding;
        const int b = row->winding + 1;
        page.text("<table class=\"layout sketches\" border=\"0\" cellspacing=\"0\" "
                  "cellpadding=\"0\"><tr>\n");
        sketchCell(
            page,
            seriesSketch(name(a), name(b), true, zh ? "0 V（直流负端）" : "0 V (DC −)", "D1", "D2"),
            zh ? name(a) + " 与 " + name(b) + " 是一个中心抽头绕组的两半，双线并绕：" + name(a) +
                     " 的尾与 " + name(b) +
                     " 的头相接即抽头（直流 0 V，图中 ◆），两端各接一个二极管。"
               : name(a) + " and " + name(b) +
                     " are the two halves of one centre-tapped winding, wound bifilar: the "
                     "finish of " +
                     name(a) + " joined to the start of " + name(b) +
                     " is the tap (the DC's 0 V, ◆ on the drawing); each end goes to its diode.");
        page.text("</tr></table>\n");
    }
    page.endKeep();
}

// ---- Bill of materials --------------------------------------------------------------------

namespace {

struct BomRow {
    std::string item;
    std::string quantity;
    std::string mass; // kg, or empty
    std::optional<LineCost> cost;
    // The same for the CSV: plain numbers.
    double amount = 0;
    std::string amountUnit;
    double kilograms = 0;
};

std::vector<BomRow> bomRows(const BillOfMaterials& bom, Language language) {
    const bool zh = language == Language::Chinese;
    std::vector<BomRow> rows;
    const LaminationLine& lam = bom.laminations;
    const std::string pairs = std::to_string(lam.pairs);
    // A core given by its dimensions is ordered by them: its overall width names no standard
    // lamination.
    const std::string size =
        lam.tongue > 0 ? "EI " + formatNumber(lam.tongue) + " / " + formatNumber(lam.windowWidth) +
                             " × " + formatNumber(lam.windowHeight) +
                             (zh ? " mm（舌宽/窗宽 × 窗高）" : " mm (tongue / window w × h)")
                       : "EI-" + formatNumber(bom.bobbin.EI);
    rows.push_back(BomRow{zh ? size + " 硅钢片 " + formatNumber(kLaminationThickness) + " mm"
                             : size + " laminations " + formatNumber(kLaminationThickness) + " mm",
                          pairs + " E + " + pairs + " I", fig(lam.steelMass, 3), bom.steelCost,
                          static_cast<double>(lam.pairs), zh ? "对 E+I" : "pairs E+I",
                          lam.steelMass});
    for (std::size_t i = 0; i < bom.wires.size(); ++i) {
        const WireLine& wire = bom.wires[i];
        std::string used;
        for (int k : wire.windings)
            used += (used.empty() ? "" : ", ") + name(k);
        rows.push_back(
            BomRow{(zh ? "漆包线 " : "Wire ") + formatNumber(wire.d) + " mm (" + used + ")",
                   unit(fig(wire.length, 1), "m"), fig(wire.mass / 1000, 3),
                   i < bom.wireCosts.size() ? bom.wireCosts[i] : std::nullopt, wire.length, "m",
                   wire.mass / 1000});
    }
    rows.push_back(BomRow{(zh ? "胶带 " : "Tape ") + formatNumber(bom.bobbin.traverse) + " mm × " +
                              fig(bom.tapeLength, 2) + " m",
                          unit(fig(bom.tapeArea * 1e4, 0), "cm²"),
                          {},
                          bom.tapeCost,
                          bom.tapeArea,
                          "m²",
                          0});
    const BobbinLine& b = bom.bobbin;
    rows.push_back(BomRow{(zh ? "双槽骨架 EI-" : "Bobbin, 2 sections, EI-") + formatNumber(b.EI) +
                              " × " + formatNumber(b.stack),
                          "1",
                          {},
                          bom.bobbinCost,
                          1,
                          zh ? "个" : "piece",
                          0});
    rows.push_back(BomRow{zh ? "浸渍漆（B 级），浸一次" : "Varnish (class B), one dip",
                          "1",
                          {},
                          bom.varnishCost,
                          1,
                          zh ? "次" : "dip",
                          0});
    return rows;
}

std::string money(double value) {
    return fig(value, 2);
}

std::string basisNote(Language language) {
    const bool zh = language == Language::Chinese;
    const std::string t = formatNumber(kLaminationThickness);
    const std::string sf = formatNumber(kStackingFactor);
    const std::string lead = formatNumber(kLeadLength * 1000);
    const std::string waste = formatNumber(100 * kWireWaste);
    const std::string overlap = formatNumber(100 * kTapeOverlap);
    if (zh)
        return "片数 = 叠厚 × 叠片系数 " + sf + "（本方法的铁心填充）÷ 片厚 " + t +
               " mm（H50N 的“50”），取整；钢重按 " + formatNumber(kLaminationDensity) +
               " g/cm³。线长 = 所绕长度 + 每个绕组每根线两端引线各 " + lead + " mm，再加 " + waste +
               " % 损耗；重量为裸铜（8.89 g/cm³）。胶带：每个绕组外包一层，宽同绕线宽度，加 " +
               overlap + " % 搭接。";
    return "Pieces = stack × " + sf + " (stacking factor: the method's iron fill) ÷ " + t +
           " mm (H50N), up to a whole piece; steel " + formatNumber(kLaminationDensity) +
           " g/cm³. Wire = as wound + " + lead +
           " mm leads at each end of every winding and "
           "strand, + " +
           waste +
           " % waste; bare copper 8.89 g/cm³. Tape: one wrap over every "
           "winding, + " +
           overlap + " % overlap.";
}

} // namespace

void bomSection(Page& page, const DesignReport& report) {
    if (!report.assessment)
        return;
    const bool zh = page.language() == Language::Chinese;
    const BillOfMaterials bom = billOfMaterials(report.values, report.prices);
    const std::vector<BomRow> rows = bomRows(bom, page.language());
    page.beginKeep();
    page.heading(zh ? "材料清单（每台）" : "Bill of materials (one transformer)");
    page.beginTable("bom", true);
    std::vector<std::string_view> header{zh ? "项目" : "Item", zh ? "数量" : "Quantity",
                                         zh ? "重量 (kg)" : "Mass (kg)"};
    if (bom.priced) {
        header.push_back(zh ? "单价" : "Unit price");
        header.push_back(zh ? "费用" : "Cost");
    }
    page.headerRow(header);
    for (const BomRow& row : rows) {
        std::vector<std::string> cells{row.item, row.quantity,
                                       row.mass.empty() ? std::string() : row.mass};
        if (bom.priced) {
            cells.push_back(row.cost ? money(row.cost->unitPrice) : std::string(kDash));
            cells.push_back(row.cost ? money(row.cost->cost) : std::string(kDash));
        }
        page.row(cells);
    }
    if (bom.priced) {
        page.row(std::vector<std::string>{zh ? "合计（已定价的项目）" : "Total (the priced lines)",
                                          {},
                                          {},
                                          {},
                                          money(bom.total)});
    }
    page.endTable();
    page.note(basisNote(page.language()) +
              (bom.priced ? (zh ? " 单价：钢与线按 kg，胶带按 m²，骨架与绝缘漆按每台。"
                                : " Unit prices: steel and wire per kg, tape per m², the "
                                  "bobbin and the varnish per transformer.")
                          : std::string()));
    page.endKeep();
}

std::string bomCsv(const DesignReport& report, Language language) {
    const bool zh = language == Language::Chinese;
    const BillOfMaterials bom = billOfMaterials(report.values, report.prices);
    const std::vector<BomRow> rows = bomRows(bom, language);
    // A field with a comma, a quote or a line break is quoted, its quotes doubled (RFC 4180).
    const auto field = [](std::string_view text) {
        if (text.find_first_of(",\"\r\n") == std::string_view::npos)
            return std::string(text);
        std::string quoted = "\"";
        for (char c : text) {
            if (c == '"')
                quoted += '"';
            quoted += c;
        }
        return quoted + '"';
    };
    const auto plain = [](double value, int decimals) {
        return formatFixed(value, decimals);
    };
    std::string csv = "\xEF\xBB\xBF";
    csv += zh ? "项目,数量,单位,重量 kg,单价,费用\r\n"
              : "item,quantity,unit,mass kg,unit price,cost\r\n";
    for (const BomRow& row : rows) {
        csv += field(row.item) + ',' +
               plain(row.amount, row.amountUnit == "m²"  ? 4
                                 : row.amountUnit == "m" ? 2
                                                         : 0) +
               ',' + field(row.amountUnit) + ',' +
               (row.kilograms > 0 ? plain(row.kilograms, 3) : "") + ',' +
               (row.cost ? plain(row.cost->unitPrice, 2) : "") + ',' +
               (row.cost ? plain(row.cost->cost, 2) : "") + "\r\n";
    }
    if (bom.priced)
        csv += field(zh ? "合计" : "total") + ",,,,," + plain(bom.total, 2) + "\r\n";
    csv += field(basisNote(language)) + ",,,,,\r\n";
    return csv;
}

// ---- The DC side as parts to order --------------------------------------------------------

namespace {

const DcSecondary* dcRowOf(const DesignReport& report, int k, bool& secondHalf) {
    for (const DcSecondary& row : report.dc) {
        secondHalf = row.requirement.kind == RectifierKind::CentreTap && row.winding + 1 == k;
        if (row.winding == k || secondHalf)
            return &row;
    }
    return nullptr;
}

} // namespace

bool dcFedRow(const DesignReport& report, int k) {
    bool secondHalf = false;
    return dcRowOf(report, k, secondHalf) != nullptr;
}

std::optional<std::string> dcRequirementCells(const DesignReport& report, int k,
                                              Language language) {
    bool secondHalf = false;
    const DcSecondary* row = dcRowOf(report, k, secondHalf);
    if (!row)
        return std::nullopt;
    const bool zh = language == Language::Chinese;
    if (secondHalf)
        return zh ? "与 " + name(row->winding) + " 组成中心抽头"
                  : "centre tap with " + name(row->winding);
    const DcRequirement& r = row->requirement;
    // A figure and its unit held together, so that the cell breaks only between figures.
    const std::string volts =
        (r.minimum ? (zh ? "至少 " : "min ") : std::string()) + unit(formatNumber(r.Vdc), "V");
    const std::string kind = r.kind == RectifierKind::Bridge ? (zh ? "桥式" : "bridge")
                                                             : (zh ? "中心抽头" : "centre tap");
    return (zh ? "直流 " : "DC ") + volts + " " + unit(formatNumber(r.Idc), "A") + ", " + kind +
           ", " + unit(formatNumber(r.C * 1e6), "µF");
}

std::string dcCyclePlot(const DcSecondary& row, Language language, double width, double height) {
    const bool zh = language == Language::Chinese;
    const std::vector<DcSample> samples = dcCycle(row, 241);
    if (samples.empty())
        return {};
    // The plot area inside the axes' labels: current on the left axis about its zero,
    // voltage on the right from 0 V.
    const double left = 38;
    const double right = width - 40;
    const double top = 22;
    const double bottom = height - 30;
    double vTop = std::sqrt(2.0) * row.circuit.E;
    double iTop = 0;
    double vMin = INFINITY;
    double vMax = 0;
    std::size_t peakAt = 0;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const DcSample& s = samples[n];
        vTop = std::max(vTop, s.v);
        vMin = std::min(vMin, s.v);
        vMax = std::max(vMax, s.v);
        if (std::fabs(s.i) > iTop) {
            iTop = std::fabs(s.i);
            peakAt = n;
        }
    }
    // Round scales, so that the ticks read as whole figures; the decade found by plain
    // multiplication, the same on every platform (a library's pow and log10 may differ in
    // their last bit, which the tick labels would show).
    const auto roundUp = [](double value) {
        if (!(value > 0) || !std::isfinite(value))
            return 1.0;
        double decade = 1;
        while (decade > value)
            decade = decade / 10;
        while (10 * decade <= value)
            decade = 10 * decade;
        for (double step : {1.0, 2.0, 2.5, 5.0, 10.0})
            if (step * decade >= value)
                return step * decade;
        return 10 * decade;
    };
    const double iScale = roundUp(iTop);
    const double vScale = roundUp(vTop);
    const double periodMs = 1000 / row.circuit.f;
    const double mid = (top + bottom) / 2;
    const auto x = [&](double t) {
        return left + (right - left) * (1000 * t / periodMs);
    };
    const auto yI = [&](double i) {
        return mid - (mid - top) * (i / iScale);
    };
    const auto yV = [&](double v) {
        return bottom - (bottom - top) * (v / vScale);
    };
    const auto p = [](double value) {
        return formatFixed(value, 1);
    };

    Sketch plot;
    std::string& out = plot.out;
    const auto line = [&](double x1, double y1, double x2, double y2, std::string_view stroke,
                          std::string_view extra = {}) {
        plot.line(x1, y1, x2, y2, stroke, extra);
    };
    const auto text = [&](double tx, double ty, std::string_view anchor, std::string_view words,
                          std::string_view fill = "#000") {
        plot.text(tx, ty, anchor, words, fill);
    };
    constexpr std::string_view kCurrent = "#1f5fbf";
    constexpr std::string_view kVoltage = "#c0392b";
    // The frame, the current's zero and the ticks.
    out += "<rect x=\"" + p(left) + "\" y=\"" + p(top) + "\" width=\"" + p(right - left) +
           "\" height=\"" + p(bottom - top) + "\" fill=\"none\" stroke=\"#777\"/>\n";
    line(left, mid, right, mid, "#bbb");
    // Every 5 ms, whole figures at 50 Hz (20 ms) and at 60 Hz (16.7 ms) alike.
    for (int ms = 0; ms <= periodMs + 1e-9; ms += 5) {
        const double tx = left + (right - left) * (ms / periodMs);
        line(tx, bottom, tx, bottom + 3, "#777");
        text(tx, bottom + 13, "middle", std::to_string(ms));
    }
    text((left + right) / 2, bottom + 25, "middle", zh ? "时间 (ms)" : "time (ms)");
    for (int q = -2; q <= 2; ++q) {
        const double ty = mid - (mid - top) * q / 2;
        line(left - 3, ty, left, ty, "#777");
        text(left - 5, ty + 3.5, "end", formatNumber(iScale * q / 2), kCurrent);
    }
    text(left - 5, top - 10, "end", "A", kCurrent);
    for (int q = 0; q <= 4; ++q) {
        const double ty = bottom - (bottom - top) * q / 4;
        line(right, ty, right + 3, ty, "#777");
        text(right + 5, ty + 3.5, "start", formatNumber(vScale * q / 4), kVoltage);
    }
    text(right + 5, top - 10, "start", "V", kVoltage);

    std::string current;
    std::string voltage;
    for (const DcSample& s : samples) {
        current += p(x(s.t)) + "," + p(yI(s.i)) + " ";
        voltage += p(x(s.t)) + "," + p(yV(s.v)) + " ";
    }
    out += "<polyline fill=\"none\" stroke=\"" + std::string(kCurrent) +
           "\" stroke-width=\"1.2\" points=\"" + current + "\"/>\n";
    out += "<polyline fill=\"none\" stroke=\"" + std::string(kVoltage) +
           "\" stroke-width=\"1.2\" points=\"" + voltage + "\"/>\n";
    // The peak current, and the ripple between the voltage's crest and trough.
    const DcSample& peak = samples[peakAt];
    const double px = x(peak.t);
    const double py = yI(peak.i);
    plot.dot(px, py, true, 2.2, kCurrent);
    text(px + 8, py + (peak.i >= 0 ? 4 : -2), "start",
         (zh ? "峰值 " : "peak ") + fig(row.operation.Ipeak, 2) + " A", kCurrent);
    const double rx = right - 12;
    line(left, yV(vMax), right, yV(vMax), kVoltage, "stroke-dasharray=\"2 2\"");
    line(left, yV(vMin), right, yV(vMin), kVoltage, "stroke-dasharray=\"2 2\"");
    line(rx, yV(vMax), rx, yV(vMin), kVoltage);
    text(rx - 3, yV(vMin) + 11, "end",
         (zh ? "纹波 " : "ripple ") + fig(row.operation.ripple, 2) + " V", kVoltage);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"dc-plot\" width=\"" +
           formatFixed(width, 0) + "\" height=\"" + formatFixed(height, 0) + "\" viewBox=\"0 0 " +
           formatFixed(width, 0) + " " + formatFixed(height, 0) +
           "\" font-family=\"sans-serif\" font-size=\"10\">\n" + out + "</svg>";
}

void dcSection(Page& page, const DesignReport& report) {
    if (report.dc.empty() || !report.assessment)
        return;
    const Words& w = page.words();
    const Language language = page.language();
    const bool zh = language == Language::Chinese;
    bool first = true;
    for (const DcSecondary& row : report.dc) {
        const std::vector<std::string> lines = describeDcSide(row, language);
        page.beginKeep();
        if (first)
            page.heading(w.dcSide);
        first = false;
        page.text("<p>");
        for (std::size_t i = 0; i < lines.size() && i < 2; ++i) {
            if (i > 0)
                page.text("<br>\n");
            page.escapedText(i > 0 ? lines[i].substr(2) : lines[i]);
        }
        page.text("<br>\n");
        const Check check = dcCheck(row);
        const bool flagged = check.result != CheckResult::Pass;
        if (flagged)
            page.text(std::string("<span class=\"") +
                      (check.result == CheckResult::Tight ? "tight" : "warn") + "\">");
        page.escapedText(describeDcCheck(row, language));
        page.text(flagged ? "</span></p>\n" : "</p>\n");
        const std::optional<DcParts> parts = dcParts(row);
        if (!parts) {
            for (std::size_t i = 2; i < lines.size(); ++i)
                page.note(lines[i].substr(2));
            page.endKeep();
            continue;
        }
        const DcParts& d = *parts;
        const bool bridge = row.requirement.kind == RectifierKind::Bridge;
        const RectifierOperation& op = row.operation;
        const std::string high = "+" + formatNumber(100 * row.mainsHigh) + " %";
        const std::string low = formatNumber(100 * row.mainsLow) + " %";
        page.beginColumns();
        page.beginTable("parts", true);
        const auto group = [&](std::string_view title) {
            page.text("<tr><th colspan=\"2\" class=\"group\"><b>");
            page.escapedText(title);
            page.text("</b></th></tr>\n");
        };
        group(zh ? (bridge ? "整流桥" : "整流二极管（两个）")
                 : (bridge ? "Rectifier: a bridge" : "Rectifier: two diodes"));
        page.row(zh ? "峰值电流（满载）" : "Peak current (full load)",
                 unit(fig(d.peakCurrent, 2), "A"));
        page.row(zh ? "每管平均电流" : "Average current, each diode",
                 unit(sig(d.averageCurrent), "A"));
        page.row(zh ? "反向电压（电网 " + high + "，空载）"
                    : "Reverse voltage (" + high + " mains, no load)",
                 unit(fig(d.reverseVoltage, 1), "V"));
        const std::string vMargin = formatNumber(kDiodeVoltageMargin);
        const std::string iMargin = formatNumber(kDiodeCurrentMargin);
        const std::string diodeRating = bridge ? unit(formatNumber(d.bridgeCurrent), "A") + " " +
                                                     unit(formatNumber(d.diodeVoltage), "V")
                                               : unit(formatNumber(d.diodeCurrent), "A") + " " +
                                                     unit(formatNumber(d.diodeVoltage), "V");
        page.row(zh ? "建议额定（" + iMargin + " × 电流，" + vMargin + " × 反向电压）"
                    : "Suggested rating (" + iMargin + " × current, " + vMargin + " × reverse)",
                 diodeRating);
        group(zh ? "滤波电容" : "Reservoir capacitor");
        page.row(zh ? "电容量" : "Capacitance", unit(formatNumber(d.capacitance * 1e6), "µF"));
        page.row(zh ? "电压（电网 " + high + "，空载）" : "Voltage (" + high + " mains, no load)",
                 unit(fig(d.capacitorVoltage, 2), "V"));
        page.row(zh ? "建议额定电压（≥ " + formatNumber(kCapacitorVoltageMargin) + " ×）"
                    : "Suggested voltage rating (≥ " + formatNumber(kCapacitorVoltageMargin) +
                          " ×)",
                 d.capacitorRating > 0 ? unit(formatNumber(d.capacitorRating), "V")
                                       : std::string(kDash));
        page.row(zh ? "纹波电流（满载）/ 额定至少" : "Ripple current (full load) / rating at least",
                 unit(fig(d.rippleCurrent, 2), "A") + " / " +
                     unit(formatNumber(d.rippleRating), "A"));
        group(zh ? "绕组 " + name(row.winding) : "Winding " + name(row.winding));
        page.row(zh ? (bridge ? "有效值电流" : "有效值电流（每半）")
                    : (bridge ? "RMS current" : "RMS current (each half)"),
                 unit(sig(d.windingRms), "A"));
        page.row(zh ? "伏安" : "VA", unit(fig(d.windingVA, 1), "VA"));
        group(zh ? "直流输出" : "DC output");
        page.row(zh ? "满载直流 / 纹波峰峰值" : "DC at full load / ripple p-p",
                 unit(fig(op.Vdc, 2), "V") + " / " + unit(fig(op.ripple, 2), "V"));
        page.row(zh ? "纹波谷值" : "Trough", unit(fig(op.Vmin, 2), "V"));
        if (row.lineEnds.low)
            page.row(zh ? "电网 " + low + " 满载：直流 / 谷值"
                        : "At " + low + " mains: DC / trough",
                     unit(fig(row.lineEnds.low->Vdc, 2), "V") + " / " +
                         unit(fig(row.lineEnds.low->Vmin, 2), "V"));
        page.endTable();
        page.nextColumn();
        const std::string svg = dcCyclePlot(row, language);
        if (!svg.empty()) {
            figure(page, svg, 330, 190);
            page.note(
                zh ? "一个电源周期（满载，标称电网）：蓝线为绕组电流（左轴 "
                     "A），只在电容电压低于绕组峰值的短暂时间内以脉冲充电；"
                     "红线为电容电压（右轴 V），在两个脉冲之间随负载放电下降，虚线之间即纹波。"
                   : "One mains cycle at full load and nominal mains: the winding's current "
                     "(blue, left axis, A) flows only in short pulses near each crest, "
                     "while the winding's peak is above the capacitor; the capacitor's "
                     "voltage (red, right axis, V) sags between pulses as the load "
                     "drains it, the ripple between the dashed lines.");
        }
        page.endColumns();
        page.endKeep();
    }
}

} // namespace eidesign
