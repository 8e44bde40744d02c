#include "checks/verdict.h"
#include "design/regulation.h"
#include "report/design_report.h"
#include "report/wire_gauge.h"
#include "session/carried_over.h"
#include "tests/recording_fields.h"
#include "wound/window_utilisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace eidesign {
namespace {

DesignReport reportOf(const Texts& set) {
    RecordingFields fields(set);
    DesignReport report;
    report.entered = readFieldTexts(fields);
    const Calculation calculation = calculate(fields);
    EXPECT_TRUE(calculation.completed());
    report.shown = readFieldTexts(fields);
    report.values = calculation.outcome.values;
    report.assessment = calculation.assessment;
    report.document = DocumentInfo{"", "", "2026-12-22T08:30:59Z", "0.1.0"};
    return report;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The cells of the windings table's row for one winding, from "<tr><th>S1</th>" to "</tr>".
std::string windingRow(const std::string& html, const std::string& name) {
    const std::size_t table = html.find("class=\"windings\"");
    const std::size_t start = html.find("<tr><th>" + name + "</th>", table);
    if (table == std::string::npos || start == std::string::npos)
        return {};
    return html.substr(start, html.find("</tr>", start) - start);
}

TEST(DesignReport, StartupDesignHoldsWhatTheWinderNeeds) {
    const std::string html = designReportHtml(reportOf({}), Language::English);
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(count(html, "<tr>"), count(html, "</tr>"));
    EXPECT_EQ(count(html, "<table"), count(html, "</table>"));
    for (const std::string& figure : std::vector<std::string>{
             "50 Hz", "H50N", "500 W", "EI-35", "11.5 mm", "0.066 kg", "8.0%", "at 20 °C",
             "Calculated (UTC): <b>2026-12-22&nbsp;08:30</b>", "<svg "})
        EXPECT_NE(html.find(figure), std::string::npos) << figure;
    // Turns, strands, bare d and its AWG, insulated D, t, L, build, wire, copper, R, J:
    // P1 is 64 layers of 87 (5.44 mm); 342.9 m x pi/4 x 0.07^2 mm^2 x 8.89 g/cm^3 = 11.7 g.
    const std::string p1 = windingRow(html, "P1");
    for (const char* cell : {">5500<", ">0.07<", ">41<", ">0.085<", ">87<", ">64<", ">5.44<",
                             ">342.9<", ">11.7<", ">1539.6<", ">1.27<"})
        EXPECT_NE(p1.find(cell), std::string::npos) << cell << " in " << p1;
    // S1: 12 layers of 22 (4.01 mm); wound with its corrected 243 turns of 6.3266 cm,
    // 15.4 m of 0.3 mm is 9.7 g (its R is the method's, at 259 turns); AWG 29 is 0.286 mm.
    const std::string s1 = windingRow(html, "S1");
    for (const char* cell : {">243<", ">0.3<", ">29<", ">0.334<", ">22<", ">12<", ">4.01<",
                             ">15.4<", ">9.7<", ">4.010<", ">1.46<", ">8.0%<"})
        EXPECT_NE(s1.find(cell), std::string::npos) << cell << " in " << s1;
    EXPECT_NE(windingRow(html, "Total").find(">21.4<"), std::string::npos);
    EXPECT_TRUE(windingRow(html, "S2").empty());
    EXPECT_NE(html.find("= <b>0.26</b>"), std::string::npos);
    // The estimates flag the flux density at +10 %, the no-load current above the full-load
    // current and the core loss past the loss curve's 1.5 T, nothing else; S1 comes out
    // 3.8 % below its 9 V when warm, amber.
    EXPECT_NE(html.find(">1.70 / 1.87 T</td><td class=\"warn\">above 1.75 T<"), std::string::npos);
    EXPECT_NE(html.find(">0.0294 A</td><td class=\"warn\">above I1<"), std::string::npos);
    EXPECT_NE(html.find(">0.48 W</td><td class=\"warn\">extrapolated above 1.5 T<"),
              std::string::npos);
    // (The safety pre-check below them flags its own rows.)
    const std::size_t estimatesAt = html.find("Estimates");
    const std::string estimates =
        html.substr(estimatesAt, html.find("Safety pre-check") - estimatesAt);
    EXPECT_EQ(count(estimates, "<td class=\"warn\">"), 3U);
    EXPECT_NE(html.find(">25.5 K<"), std::string::npos);
    EXPECT_NE(html.find(">38.7 %<"), std::string::npos);
    EXPECT_NE(html.find("<span class=\"tight\">-3.8 %</span>"), std::string::npos);
}

TEST(DesignReport, EveryWindingInUseWithItsCurrentDensityAndRegulation) {
    const std::string html = designReportHtml(reportOf(kSevenSecondaries), Language::English);
    for (const char* name : {"P1", "S1", "S2", "S3", "S4", "S5", "S6", "S7"})
        EXPECT_FALSE(windingRow(html, name).empty()) << name;
    EXPECT_NE(windingRow(html, "S1").find(">13.6%<"), std::string::npos);
    // S2, 0.5 A in 0.39 mm: 4.186 A/mm^2, + 0.05 and cut to 4.23 as the window rounds.
    EXPECT_NE(windingRow(html, "S2").find(">4.23<"), std::string::npos);
    for (const char* name : {"S3", "S4", "S5", "S6", "S7"}) {
        const std::string row = windingRow(html, name);
        EXPECT_NE(row.find("%<"), std::string::npos) << name;
        EXPECT_EQ(row.find(">—<"), std::string::npos) << name;
    }
    // The given wire is shown as typed.
    const std::string typed =
        designReportHtml(reportOf({{Field::txtd20, "0.30"}}), Language::English);
    EXPECT_NE(windingRow(typed, "S1").find(">0.30<"), std::string::npos);
}

TEST(DesignReport, DrawingInlineForABrowserAndAsAnImageForRichText) {
    const DesignReport report = reportOf({});
    const std::string inlined = designReportHtml(report, Language::Chinese);
    const std::string image = designReportHtml(report, Language::Chinese, ReportEngine::RichText);
    EXPECT_NE(inlined.find("<svg xmlns="), std::string::npos);
    EXPECT_EQ(image.find("<svg"), std::string::npos);
    EXPECT_NE(image.find("<img width=\""), std::string::npos);
    EXPECT_NE(image.find("src=\"data:image/svg+xml;base64,PHN2ZyB4bWxucz0i"), std::string::npos);
    // The Chinese sheet gives no AWG.
    EXPECT_EQ(inlined.find("AWG"), std::string::npos);
}

TEST(DesignReport, ChineseByDefaultWordsAndTypedTextEscaped) {
    // An unused strand box may hold any text; the page must show it, not run it.
    const DesignReport report = reportOf({{Field::txtNcc, "<script>x&y</script>"}});
    const std::string zh = designReportHtml(report, Language::Chinese);
    const std::string en = designReportHtml(report, Language::English);
    EXPECT_NE(zh.find("<html lang=\"zh-CN\">"), std::string::npos);
    EXPECT_NE(zh.find("铁心重量"), std::string::npos);
    EXPECT_NE(en.find("Core weight"), std::string::npos);
    for (const std::string& html : {zh, en}) {
        EXPECT_EQ(html.find("<script>"), std::string::npos);
        EXPECT_NE(html.find("&lt;script&gt;x&amp;y&lt;/script&gt;"), std::string::npos);
    }
}

TEST(WireGauge, NearestAwg) {
    EXPECT_EQ(nearestAwg(0.07), 41); // 0.0711 mm
    EXPECT_EQ(nearestAwg(0.3), 29);  // 0.286 mm, nearer than AWG 28's 0.321 mm
    EXPECT_EQ(nearestAwg(1.4), 15);  // 1.450 mm
    EXPECT_EQ(nearestAwg(2.5), 10);  // 2.588 mm
    EXPECT_EQ(nearestAwg(0), std::nullopt);
    EXPECT_EQ(nearestAwg(20), std::nullopt);
}

TEST(WindowUtilisation, StartupDesignByHand) {
    // P1: 5500 turns of 0.07 mm, S1: 243 turns of 0.3 mm, one strand each, in
    // the 7.7 x 19.5 mm window of EI-35: 38.343 mm^2 / 150.15 mm^2.
    const DesignValues values = reportOf({}).values;
    EXPECT_NEAR(copperArea(values), 38.343138, 1e-6);
    EXPECT_NEAR(windowUtilisation(values), 0.255366, 1e-6);
}

TEST(WindowUtilisation, FlagsADesignAboveTheUsualFill) {
    // Thick typed secondaries fill the window beyond what a bobbin takes.
    const DesignReport report = reportOf({{Field::txtd20, "1.2"}, {Field::txtNaa, "2"}});
    ASSERT_GT(windowUtilisation(report.values), kUsualWindowUtilisation);
    EXPECT_NE(designReportHtml(report, Language::English).find("class=\"warn\">Above 0.4"),
              std::string::npos);
}

TEST(ActualRegulation, OneDecimalAndPercent) {
    EXPECT_EQ(formatRegulation(actualRegulation(220, 5500, 9, 243)), "8.0%");
    EXPECT_EQ(formatRegulation(7.04), "7.0%");
    EXPECT_EQ(formatRegulation(-0.04), "0.0%");
    EXPECT_EQ(formatRegulation(-12.25), "-12.2%");
    EXPECT_EQ(formatRegulation(std::nan("")), "");
    EXPECT_EQ(formatRegulation(HUGE_VAL), "");
}

TEST(ActualRegulation, EmptiedByAStoppedRunAndLeftEmptyWithoutS1) {
    RecordingFields fields;
    ASSERT_TRUE(fields.calculate().completed());
    EXPECT_EQ(fields[Field::txtU21], "8.0%");
    fields.set({{Field::cboU3, "abc"}});
    ASSERT_FALSE(fields.calculate().completed());
    EXPECT_EQ(fields[Field::txtU21], "");

    // S1 unused, S2 in use: the run completes without S1's figure.
    RecordingFields noS1({{Field::cboU2, "0"},
                          {Field::cboI2, "0"},
                          {Field::txtd20, "0.3"},
                          {Field::cboU3, "12"},
                          {Field::cboI3, "0.5"},
                          {Field::txtW1, "2000"}});
    ASSERT_TRUE(noS1.calculate().completed());
    EXPECT_EQ(noS1[Field::txtU21], "");
}

// The heading tells two printed sheets apart: name, file, when, which program.
TEST(DesignReport, HeadingNamesTheDesignWhenItHasOne) {
    DesignReport report = reportOf({});
    report.document.reset();
    EXPECT_EQ(designReportHtml(report, Language::English).find("class=\"document\""),
              std::string::npos);
    report.document = DocumentInfo{"Lamp <12 V>", "lamp.eid", "2026-12-22T10:05:09Z", "0.1.0"};
    const std::string html = designReportHtml(report, Language::English);
    for (const char* part :
         {"Design: <b>Lamp &lt;12 V&gt;</b>", "File: <b>lamp.eid</b>",
          "Calculated (UTC): <b>2026-12-22&nbsp;10:05</b>", "<b>eidesign&nbsp;0.1.0</b>"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // A design without a name or a file shows only what it has.
    report.document = DocumentInfo{"", "", "2026-12-22T10:05:09Z", "0.1.0"};
    EXPECT_EQ(designReportHtml(report, Language::Chinese).find("设计名称"), std::string::npos);
}

// A second Calculate after the supply changed takes the first design's turns and
// wires as given: the checks say so, in the checks section, before the checks.
TEST(DesignReport, ChecksListTheValuesCarriedOver) {
    RecordingFields fields;
    CarriedOver carried;
    ASSERT_TRUE(carried.calculate(fields).completed());
    fields.set({{Field::cboU1, "230"}});
    DesignReport report;
    report.entered = readFieldTexts(fields);
    const Calculation second = carried.calculate(fields);
    ASSERT_TRUE(second.completed());
    ASSERT_FALSE(second.carriedOver.empty());
    report.shown = readFieldTexts(fields);
    report.values = second.outcome.values;
    report.assessment = second.assessment;
    report.carriedOver = second.carriedOver;
    for (Language language : {Language::English, Language::Chinese}) {
        const std::string html = designReportHtml(report, language);
        const std::string details = carriedOverDetails(second.carriedOver, language);
        const std::size_t checks = html.find(language == Language::English ? ">Checks<" : ">检查<");
        const std::size_t at = html.find(details);
        ASSERT_NE(at, std::string::npos);
        EXPECT_LT(checks, at);
        EXPECT_LT(at, html.find(describeCheck(second.assessment->checks.front(), language)));
    }
    // Without values carried over the sheet says nothing of them.
    report.carriedOver.clear();
    EXPECT_EQ(designReportHtml(report, Language::English).find("took over"), std::string::npos);
}

// A report as the window and the command line make it, DC-fed rows and all.
DesignReport runReport(const Texts& set) {
    RecordingFields fields(set);
    const FieldTexts entered = readFieldTexts(fields);
    const Calculation calculation = calculate(fields);
    EXPECT_TRUE(calculation.completed());
    return reportOfRun(entered, readFieldTexts(fields), calculation);
}

TEST(DesignReport, DcRowIsPartsToOrderWithAPlotOnAxes) {
    const DesignReport report = runReport({{Field::cboU1, "230"},
                                           {Field::cboU2, "18"},
                                           {Field::cboI2, "2"},
                                           {Field::cboU3, "18"},
                                           {Field::cboI3, "2"},
                                           {Field::dcS1, "bridge:35V:3A:4700uF"}});
    ASSERT_EQ(report.dc.size(), 1U);
    const std::string html = designReportHtml(report, Language::English);
    // The inputs show what S1 was asked for, not its start-up AC texts.
    EXPECT_NE(
        html.find(
            "<tr><th>S1</th><td colspan=\"2\">DC 35\u00a0V 3\u00a0A, bridge, 4700\u00a0µF</td>"),
        std::string::npos);
    // The parts: the rectifier, the capacitor, the winding, each rating with its margin.
    for (const char* part :
         {"Rectifier: a bridge", "Peak current (full load)", "Average current, each diode",
          "Reverse voltage (+10 % mains, no load)", "Suggested rating (2 × current, 2 × reverse)",
          "Reservoir capacitor", "4700\u00a0µF", "Suggested voltage rating (≥ 1.2 ×)",
          "Ripple current (full load) / rating at least", "Winding S1", "RMS current"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
    // 2 x 44.1 V reverse at high line takes the 100 V rating; 2 x 3 A DC a 6 A bridge;
    // 1.2 x 43.3 V at no load the 63 V capacitor.
    EXPECT_NE(html.find(">6\u00a0A 100\u00a0V<"), std::string::npos);
    EXPECT_NE(html.find(">63\u00a0V<"), std::string::npos);
    // The plot: time in ms, current in A, voltage in V, the peak and the ripple marked.
    const std::size_t plot = html.find("class=\"dc-plot\"");
    ASSERT_NE(plot, std::string::npos);
    const std::string svg = html.substr(plot, html.find("</svg>", plot) - plot);
    for (const char* mark :
         {">time (ms)<", ">A<", ">V<", ">peak 10.27 A<", ">ripple 3.66 V<", ">20<"})
        EXPECT_NE(svg.find(mark), std::string::npos) << mark;
    EXPECT_NE(html.find("One mains cycle at full load"), std::string::npos);
    // S1's warm voltage is not judged against a rating it does not have; S2's is.
    EXPECT_EQ(count(html, "not judged: the DC requirement governs this row"), 1U);
}

TEST(DesignReport, EqualSecondariesShowTheirConnectionsAndEveryWindingItsEnds) {
    const DesignReport report = runReport({{Field::cboU1, "230"},
                                           {Field::cboU2, "18"},
                                           {Field::cboI2, "2"},
                                           {Field::cboU3, "18"},
                                           {Field::cboI3, "2"}});
    const std::string html = designReportHtml(report, Language::English);
    EXPECT_NE(html.find("S1 and S2 are equal (18 V 2 A) and wound alike: 70 turns each, those "
                        "of S2"),
              std::string::npos);
    for (const char* way : {"Series: finish of S1 to start of S2; A–B 36 V 2 A",
                            "Parallel: starts together, finishes together; 18 V 4 A",
                            "Centre tap: the series joint is 0 V, the ends ±18 V 2 A"})
        EXPECT_NE(html.find(way), std::string::npos) << way;
    // A start and a finish dot on each band of the drawing, and the table says where.
    EXPECT_EQ(count(html, "<circle class=\"start\""), 3U);
    EXPECT_EQ(count(html, "<circle class=\"finish\""), 3U);
    // P1 has 22 layers and ends by the flange it started from; S1 and S2 have 5.
    EXPECT_NE(windingRow(html, "P1").find(">same<"), std::string::npos);
    EXPECT_NE(windingRow(html, "S1").find(">far<"), std::string::npos);
    // The bill of materials on the sheet.
    for (const char* line : {"EI-76.2 laminations 0.5 mm", ">64 E + 64 I<", "Wire 0.85 mm (S1, S2)",
                             ">24.4\u00a0m<", "Bobbin, 2 sections"})
        EXPECT_NE(html.find(line), std::string::npos) << line;

    // A single secondary has nothing to join.
    const std::string one = designReportHtml(runReport({}), Language::English);
    EXPECT_EQ(one.find("Connections"), std::string::npos);

    // A core given by its dimensions is ordered by them, not by an overall width that names
    // no standard lamination.
    const std::string fullSet = designReportHtml(runReport({{Field::chkCore, "1"},
                                                            {Field::TxtEI, "0"},
                                                            {Field::txtH, "30"},
                                                            {Field::coreTongue, "20"},
                                                            {Field::coreWindowW, "12"},
                                                            {Field::coreWindowH, "30"}}),
                                                 Language::English);
    EXPECT_NE(fullSet.find("EI 20 / 12 × 30 mm (tongue / window w × h) laminations 0.5 mm"),
              std::string::npos);
}

TEST(DesignReport, CentreTapIsDrawnAsItsTap) {
    const DesignReport report = runReport({{Field::dcS1, "ct:24V:2A:4700uF"}});
    ASSERT_EQ(report.dc.size(), 1U);
    const std::string html = designReportHtml(report, Language::Chinese);
    // One tap where S1 finishes and S2 starts, instead of a finish and a start there.
    EXPECT_EQ(count(html, "<path class=\"tap\""), 1U);
    EXPECT_EQ(count(html, "<circle class=\"start\""), 2U);
    EXPECT_EQ(count(html, "<circle class=\"finish\""), 2U);
    EXPECT_NE(html.find("S1 与 S2 是一个中心抽头绕组的两半"), std::string::npos);
    EXPECT_NE(html.find("<td colspan=\"2\">与 S1 组成中心抽头</td>"), std::string::npos);
}

} // namespace
} // namespace eidesign

namespace eidesign {
namespace {

// The construction and its safety pre-check on the sheet: a single-section bobbin with 3 mm
// margins and three layers of wrap, 230 V to 2 x 18 V (248 V working): creepage 6.00 mm
// against 5.00, clearance 6.00 against 3.00, three layers against three; every row cites
// its source, the test voltages stand beside the table, and the words say what it is. The
// tape and wraps are drawn where they lie.
TEST(DesignReport, ShowsTheConstructionAndTheSafetyPrecheckWithTheirSources) {
    const Texts set = {{Field::cboU1, "230"},     {Field::cboU2, "18"},
                       {Field::cboI2, "2"},       {Field::cboU3, "18"},
                       {Field::cboI3, "2"},       {Field::cboBobbin, "single"},
                       {Field::cboTape, "every"}, {Field::txtWrap, "3"},
                       {Field::txtFinish, "2"},   {Field::txtMargin, "3"}};
    const std::string html = designReportHtml(reportOf(set), Language::English);
    for (const char* text :
         {"single-section", "between every two layers, 0.05 mm", "3, Finishing wrap 2 layers",
          "the rise is judged against 50 K",
          "Safety pre-check (pre-check against the cited tables; not a certification)",
          "safety isolating (secondaries ≤ 50 V), 248 V", ">What</th>", ">Required</th>",
          ">This design</th>", ">Source</th>", ">5.00 mm<", ">6.00 mm pass<", ">3.00 mm<",
          ">3 layers pass<", "P–S 2992 V, windings–core 1460 V (IEC 60742)", "1 section, 27.23",
          "Tapes between layers in each build: P1 11, S1 2, S2 2."})
        EXPECT_NE(html.find(text), std::string::npos) << text;
    // Every row of the table names its source.
    const std::size_t table = html.find("class=\"safety\"");
    ASSERT_NE(table, std::string::npos);
    const std::string rows = html.substr(table, html.find("</table>", table) - table);
    EXPECT_EQ(count(rows, "<tr>") - 1, count(rows, "61558") + count(rows, "60664-1")) << rows;
    for (const char* drawn : {"class=\"slot single\"", "class=\"margin\"", "class=\"wrap\"",
                              "class=\"finish\"", "class=\"tape\""})
        EXPECT_NE(html.find(drawn), std::string::npos) << drawn;
    const std::string zh = designReportHtml(reportOf(set), Language::Chinese);
    EXPECT_NE(zh.find("按所引表格的预检；不是认证"), std::string::npos);
    // The start-up construction: the pre-check is there, the bobbin row names the sections.
    const std::string startup = designReportHtml(reportOf({}), Language::English);
    EXPECT_NE(startup.find("not a certification"), std::string::npos);
    EXPECT_NE(startup.find("two-section, each 7.4 × 5.5 mm"), std::string::npos);
}

} // namespace
} // namespace eidesign
