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
// Fix, a remedy of its list and Undo are runs too, answered as Calculate is,
// with a panel below the form: the Fix's outcome in a sentence, the remedies
// proven on the design as the Fix found it (each can be applied in its place),
// and the capacity of the last completed design once asked for. The panel is
// the session's to say, in whichever language the page speaks at the time.
//
// A request that is no JSON object, or has a field whose text is not UTF-8 or is
// longer than a field takes, changes nothing: calculate, clear, marks and save
// then give {"refused": {"field": its control name or "", "reason": why}} in the
// command's language, and the page keeps its fields as they are.
//
// A secondary that feeds a rectifier has its requirement in its dc field (dcS1 to
// dcS7, dc_supply.h). The page's form for it sends the parts as typed; the core
// reads them into the field's text or says which it refuses. Calculate and marks
// describe each DC-fed row of the fields (the rows it takes, its parts, a sentence),
// with the lines of its DC side from the last completed run of the same requirement.

#include "studies/capacity.h"
#include "session/carried_over.h"
#include "session/fix_command.h"
#include "fields/form_fields.h"
#include "report/design_report.h"
#include "json/json_writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace eidesign::web {

/// The state of one page and its commands; every text in and out is JSON (UTF-8).
class WebSession {
public:
    /// The control table of the form, with the start-up texts, for the page to draw, and
    /// "dcRows": each secondary's dc field, its name, the next row's name ("" for S7,
    /// which cannot take a centre tap) and the voltage and current fields it fills.
    static std::string formJson();

    /// The page's language for the browser's preferred languages (a JSON array of
    /// language tags) among the translations the page has (a JSON array of codes).
    static std::string chooseLanguage(std::string_view preferredJson,
                                      std::string_view translatedJson);

    /// One Calculate in `languageCode`. `requestJson`: {"fields": {...}, and "answer": "48"
    /// to answer the core question or null to cancel it}. Without "answer" a run that
    /// reaches the question gives {"question": message} and changes nothing. Among what it
    /// gives, "dc": [{"field": "dcS1", "text", "ac": [the voltage and current fields the
    /// requirement fills], "kind", "volts", "amps", "microfarads" (for one the core reads),
    /// "tip": the requirement in words or why it is refused, "lines": its DC side}].
    std::string calculate(std::string_view requestJson, std::string_view languageCode);

    /// One Fix (fix_command.h) on the fields of `requestJson`, answered as Calculate is:
    /// what Calculate gives, and "panel" (see panel).
    std::string fix(std::string_view requestJson, std::string_view languageCode);

    /// Applies remedy {"remedy": index} of the last Fix's list to the fields that Fix
    /// proved it on and calculates: what Calculate gives, and "panel". An index out of the
    /// list, or no Fix before, changes nothing and gives {}.
    std::string applyRemedy(std::string_view requestJson, std::string_view languageCode);

    /// Undo of a fix or a remedy: calculates the fields of `requestJson` (those before it,
    /// which the page kept) with the core question answered as before, keeping the list.
    std::string undo(std::string_view requestJson, std::string_view languageCode);

    /// Works out the capacity of the last completed design (capacity.h), once per run,
    /// and gives {"panel": ...}; {} when no run has completed.
    std::string capacity(std::string_view languageCode);

    /// The panel in `languageCode`: {"status": the Fix's sentence or "", "capacity":
    /// {"sentence", "factor"} once asked for, "heading" and "remedies": [{"line", "changes":
    /// {control name: text}, "passes", "applied"}] after a Fix, "none" when it proved none}.
    std::string panel(std::string_view languageCode) const;

    /// A DC requirement typed into the page's form: {"fields": {...}, "row": "dcS1", "kind":
    /// "bridge" or "ct", "volts", "amps", "microfarads"}. Gives {"text": the row's field text}
    /// when the core takes it beside the other rows' requirements, else {"error": {"part":
    /// "volts", "amps", "microfarads" or "", "reason": why}}.
    static std::string dcRequirement(std::string_view requestJson, std::string_view languageCode);

    /// Clear on the fields of `requestJson` ({"fields": {...}}); gives every field after it.
    std::string clear(std::string_view requestJson, std::string_view languageCode);

    /// Which inputs of the fields as they are now ({"fields": {...}}) hold the value the
    /// last Calculate wrote, and "dc": the DC-fed rows of the fields (as Calculate gives them).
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
    enum class Command { Calculate, Fix, Remedy, Undo };
    std::string run(Command command, std::string_view requestJson, std::string_view languageCode);
    void writePanel(JsonWriter& writer, Language language) const;

    CarriedOver m_carried;
    /// The last completed run, that the capacity is worked out for.
    std::optional<CalculateResult> m_lastRun;
    std::optional<Capacity> m_capacity;
    /// The last Fix, with its list of remedies; the remedy the form holds now (an index
    /// of fix.remedies), and whether its sentence is still to be shown.
    std::optional<FixResult> m_fix;
    std::optional<std::size_t> m_applied;
    bool m_showStatus = false;
    /// The core question's answer the design the remedies were proven on had.
    std::optional<std::string> m_answer;
    std::optional<DesignReport> m_lastReport;
    std::string m_documentName;
    std::string m_documentFile;
};

} // namespace eidesign::web
