#pragma once

// The design sheet: one self-contained HTML page, A4 portrait, that a person
// winds the transformer from and an engineer judges it by. It is made from
// what the window showed before and after one completed run, that run's
// working values and its assessment (the layer builds, the checks and the
// estimates), so the window and the command line print the same page. The
// page's frame and stylesheet are report/page.h, its sections
// report/sections.h, its words in both languages report/words.h, and the
// winding window is drawn by report/cross_section.h.

#include "report/report_data.h"
#include "studies/calculate.h"
#include "version.h"

#include <string>

namespace eidesign {

/// The report of one completed run: the fields before and after it, its working values,
/// checks and carried-over values, headed with the design's name and file (either may be
/// empty) as calculated now by this version.
DesignReport reportOfRun(FieldTexts entered, FieldTexts shown, const Calculation& calculation,
                         std::string name = {}, std::string file = {});

/// The report as one HTML page (UTF-8), in the given language.
std::string designReportHtml(const DesignReport& report, Language language,
                             ReportEngine engine = ReportEngine::Browser);

} // namespace eidesign
