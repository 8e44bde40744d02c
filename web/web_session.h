#pragma once

// The web page's side of the core: one design form in the browser, its
// commands and what they show, as JSON texts in and out. The page keeps the
// field texts in its inputs and hands every field to each command, as the
// window's widgets hand theirs through FormFields; the session keeps only what
// the window keeps beside its widgets (the values carried over from earlier
// runs, the last completed run's report, the design's name and file).
//
// A browser cannot wait inside a run for the user's answer, so the core
// question is taken in two passes: a Calculate that reaches the question
// without an answer changes nothing and returns the question; the page asks,
// and calls Calculate again with the answer on the fields as they were before.
//
// A request that is no JSON object, or has a field whose text is not UTF-8 or is
// longer than a field takes, changes nothing: calculate, clear, marks and save
// then give {"refused": {"field": its control name or "", "reason": why}} in the
// command's language, and the page keeps its fields as they are.

#include "assessment/carried_over.h"
#include "fields/form_fields.h"
#include "report/design_report.h"

#include <optional>
#include <string>
#include <string_view>

namespace eidesign::web {

/// The state of one page and its commands; every text in and out is JSON (UTF-8).
class WebSession {
public:
    /// The control table of the form, with the start-up texts, for the page to draw.
    static std::string formJson();

    /// The page's language for the browser's preferred languages (a JSON array of
    /// language tags) among the translations the page has (a JSON array of codes).
    static std::string chooseLanguage(std::string_view preferredJson,
                                      std::string_view translatedJson);

    /// One Calculate in `languageCode`. `requestJson`: {"fields": {...}, and "answer": "48"
    /// to answer the core question or null to cancel it}. Without "answer" a run that
    /// reaches the question gives {"question": message} and changes nothing.
    std::string calculate(std::string_view requestJson, std::string_view languageCode);

    /// Clear on the fields of `requestJson` ({"fields": {...}}); gives every field after it.
    std::string clear(std::string_view requestJson, std::string_view languageCode);

    /// Which inputs of the fields as they are now ({"fields": {...}}) hold the value the
    /// last Calculate wrote.
    std::string marks(std::string_view requestJson, std::string_view languageCode) const;

    /// The design sheet of the last completed run in `languageCode`, or "" when there is none.
    std::string report(std::string_view languageCode) const;

    /// The design file of the fields ({"fields": {...}, "name": text, "file": file name})
    /// as {"text": the file's text}.
    std::string save(std::string_view requestJson, std::string_view languageCode);

    /// Reads a design file's bytes: {"fields", "name", "warnings"} or {"error"}, in
    /// `languageCode`. A file taken starts the form afresh: nothing carried, no report.
    std::string open(std::string_view bytes, std::string_view fileName,
                     std::string_view languageCode);

private:
    CarriedOver m_carried;
    std::optional<DesignReport> m_lastReport;
    std::string m_documentName;
    std::string m_documentFile;
};

} // namespace eidesign::web
