#include "report/corners_section.h"

#include "studies/corners.h"
#include "text/number_text.h"

namespace eidesign {

void cornersSentences(Page& page, const DesignReport& report) {
    // The default mains (50 Hz, -10 % +10 %) has its high end in the estimates above (B at
    // 1.1 x U1, flagged past 1.75 T), and the one page of a typical sheet has no line to spare:
    // the corners are given where the design is judged at them (another supply, halves or taps).
    if (!report.assessment || !judgedAtCorners(report.values.supply, report.values.primary))
        return;
    const bool zh = page.language() == Language::Chinese;
    // Closing the estimates' paragraph, a corner after another: the sheet of a typical design
    // stays one page.
    page.text(" <b>");
    page.escapedText(zh ? "电源两端（低压满载，高压空载）"
                        : "Mains ends (low: full load, high: no load)");
    page.text(zh ? "：</b>" : ":</b> ");
    // Said only where the frequency changes something; the readable design always says it.
    if (report.values.supply.frequency != kMethodFrequency || report.values.supply.both) {
        page.escapedText(cornersHeading(report.values.supply, page.language()));
        page.escapedText(zh ? "。" : ". ");
    }
    bool first = true;
    for (const SupplyCorner& corner : studyCorners(report.values)) {
        if (!first)
            page.escapedText(zh ? "；" : "; ");
        first = false;
        page.text("<b>");
        page.escapedText(cornerName(corner));
        page.text(zh ? "</b>：" : "</b>: ");
        // The figures of a corner that fails; the readable design and --json give them all.
        if (corner.estimates && !corner.passes()) {
            page.escapedText(formatFixed(corner.estimates->B, 2) + " T, " +
                             formatFixed(corner.estimates->rise, 1) + " K, ");
        }
        page.text(corner.passes() ? "<span>" : "<span class=\"warn\">");
        page.escapedText(cornerResult(corner, page.language()));
        page.text("</span>");
    }
    page.text(zh ? "。" : ".");
}

} // namespace eidesign
