#pragma once

// The design sheet: one self-contained HTML page, A4 portrait, that a person
// winds the transformer from and an engineer judges it by. It is made from
// what the window showed before and after one completed run, that run's
// working values and its assessment (the layer builds, the checks and the
// estimates), so the window and the command line print the same page. The
// page's frame and stylesheet are report/page.h, its sections
// report/sections.h, its words in both languages report/words.h, and the
// winding window is drawn by report/cross_section.h.

#include "assessment/calculate.h"
#include "assessment/checks.h"
#include "design/design_values.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "version.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// What the report's heading says about the design beyond its figures.
struct DocumentInfo {
    std::string name;       ///< the design's name; empty when it has none
    std::string file;       ///< the design file's name or path; empty when it has none
    std::string calculated; ///< when the run was made, as utcTimestamp writes it
    std::string version;    ///< the program version that calculated it
};

/// What one completed run gives a report: the inputs as entered, the fields as shown after it.
struct DesignReport {
    FieldTexts entered; ///< every field before the run
    FieldTexts shown;   ///< every field after the run
    DesignValues values;
    std::optional<Assessment> assessment;  ///< the checks of the run, when it was judged
    std::optional<DocumentInfo> document;  ///< the heading's name, file, date and version
    std::vector<CarriedValue> carriedOver; ///< values taken over from a run for other inputs
    std::vector<DcSecondary> dc;           ///< the DC-fed secondaries and their operation
};

/// The report of one completed run: the fields before and after it, its working values,
/// checks and carried-over values, headed with the design's name and file (either may be
/// empty) as calculated now by this version.
DesignReport reportOfRun(FieldTexts entered, FieldTexts shown, const Calculation& calculation,
                         std::string name = {}, std::string file = {});

/// What lays the page out: the two take different HTML for the same look.
enum class ReportEngine {
    Browser,  ///< the drawing as an <svg> element, headings as <h1> and <h2>
    RichText, ///< Qt's rich text: the drawing as an <img> of an SVG data: URL, and headings
              ///< as paragraphs, since it sizes <h1> to <h6> by its own rule whatever the style
};

/// The report as one HTML page (UTF-8), in the given language.
std::string designReportHtml(const DesignReport& report, Language language,
                             ReportEngine engine = ReportEngine::Browser);

} // namespace eidesign
