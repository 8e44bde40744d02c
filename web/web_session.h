#pragma once

// The web page's side of the core: one design form in the browser, its
// commands and what they show, as JSON texts in and out around one
// DesignSession (session/design_session.h), which holds what the window holds
// beside its widgets: the values carried over, the last result, Fix and its
// remedies, Undo and Redo, the capacity. The page keeps the field texts in its
// inputs and hands every field to each command; the command first takes any
// input changed since the last one as an edit (DesignSession::takeEdits), as
// the window hears of each edit from its widgets. Beside the session this side
// keeps only the last completed run's sheet, the design's name and file, and
// whether the panel below the form shows the capacity.
//
// A browser cannot wait inside a run for the user's answer, so the core
// question is taken in two passes: a run that reaches the question without an
// answer changes nothing and returns the question; the page asks, and sends the
// command again with the answer on the fields as they were before.
//
// Every command that takes the fields gives, beside what is its own, the state
// the page marks them with: "carried" (the inputs holding what the last
// Calculate wrote), "inputs" (the boxes the user types into now), "dc" (each
// DC-fed row, see calculate), "stale" (whether the results are older than the
// inputs), and "canUndo" and "canRedo".
//
// The long searches, a Fix's remedies, those on other cores than a given one
// and the capacity, run in the page's worker (web_search.h), so that the page
// stays drawn and can cancel them: fix, otherCores and capacity give the
// worker's request where there is a search to make, changing nothing, and
// fixFound, otherCoresFound and capacityFound take what it found, proven again
// here. A search the user cancels never reaches the session.
//
// The form to draw and the page's language are form_json.h's.
//
// A request that is no JSON object, or has a field whose text is not UTF-8 or is
// longer than a field takes, changes nothing: it gives {"refused": {"field": its
// control name or "", "reason": why}} in the command's language, and the page
// keeps its fields as they are.

#include "fields/form_fields.h"
#include "report/design_report.h"
#include "session/design_session.h"
#include "json/json_writer.h"

#include <optional>
#include <string>
#include <string_view>

namespace eidesign::web {

/// The state of one page and its commands; every text in and out is JSON (UTF-8).
class WebSession {
public:
    /// One Calculate in `languageCode`. `requestJson`: {"fields": {...}, and "answer": "48"
    /// to answer the core question or null to cancel it}. Without "answer" a run that
    /// reaches the question gives {"question": message} and changes nothing. It gives
    /// "fields", "completed", "stop" and "unreached" for a stopped run, "checks", "verdict",
    /// "carriedOver" and the state (see above), whose "dc" is [{"field": "dcS1", "text",
    /// "ac": [the voltage and current fields the requirement fills], "kind", "volts",
    /// "amps", "microfarads" (for one the core reads), "tip": the requirement in words or
    /// why it is refused, "lines": its DC side and check}].
    std::string calculate(std::string_view requestJson, std::string_view languageCode) {
        return run(Command::Calculate, requestJson, languageCode);
    }

    /// One Fix (fix_command.h) on the fields of `requestJson`, answered as Calculate is:
    /// what Calculate gives, and "panel" (see panel). A design that needs remedies is left
    /// as it is: the Fix gives {"search": the request for the page's worker (web_search.h)},
    /// and fixFound, with what the worker found, makes it. The question, when the Fix's
    /// Calculate comes to it, is asked here, before the search.
    std::string fix(std::string_view requestJson, std::string_view languageCode);

    /// The Fix of `requestJson` ({"fields", "answer" as fix had them, "found": the worker's
    /// answer}) with the remedies the worker found, proven again here; answered as fix
    /// answers a Fix it makes, with "searchedHere": whether "found" was no answer for this
    /// design's search (none, or another design's), which was then searched here.
    std::string fixFound(std::string_view requestJson, std::string_view languageCode) {
        return run(Command::FixFound, requestJson, languageCode);
    }

    /// The sentence of a Fix whose search the user cancelled, which changes nothing:
    /// {"status": sentence}.
    std::string cancelledFix(std::string_view languageCode) const;

    /// Applies remedy {"remedy": index} of the list to the fields it was proven on and
    /// calculates: what Calculate gives, and "panel". An index out of the list, or no list,
    /// changes nothing and gives {}.
    std::string applyRemedy(std::string_view requestJson, std::string_view languageCode) {
        return run(Command::Remedy, requestJson, languageCode);
    }

    /// Takes back the last Fix or remedy: the fields, the carried-over memory and the result
    /// before it, given as Calculate gives a run's, with "panel"; {} when there is none.
    std::string undo(std::string_view requestJson, std::string_view languageCode) {
        return run(Command::Undo, requestJson, languageCode);
    }

    /// Makes the change undone last again, given as undo gives it; {} when there is none.
    std::string redo(std::string_view requestJson, std::string_view languageCode) {
        return run(Command::Redo, requestJson, languageCode);
    }

    /// The capacity of the design shown (capacity.h), once per run: {"panel": ...} when it is
    /// known, else {"search": the request for the page's worker}, whose answer goes to
    /// capacityFound; {} when the results are not those of the inputs.
    std::string capacity(std::string_view languageCode);

    /// The remedies on other table cores than the given one of the design shown, after its
    /// list's own (DesignSession::otherCores), asked for from the panel: {"search": the
    /// request for the page's worker} while the panel offers them, whose answer goes to
    /// otherCoresFound; {"panel": ...} once they are there; {} when there is no list to take
    /// them.
    std::string otherCores(std::string_view languageCode);

    /// Takes the remedies on other cores the worker found ({"found": its answer}), proven
    /// again here (DesignSession::otherCoresWith), and gives {"panel": ..., "searchedHere"}, as
    /// fixFound; an answer that is not this design's is searched here. {} when the list no
    /// longer takes them.
    std::string otherCoresFound(std::string_view requestJson, std::string_view languageCode);

    /// Takes the capacity the worker found ({"found": its answer}) and gives {"panel": ...,
    /// "searchedHere"}, as fixFound; one that is not this design's is searched here. {} when
    /// the results are not those of the inputs.
    std::string capacityFound(std::string_view requestJson, std::string_view languageCode);

    /// The panel in `languageCode`: {"status": the Fix's sentence or "", "capacity":
    /// {"sentence", "factor"} once asked for, "heading" and "remedies": [{"line", "changes":
    /// {control name: text}, "passes", "applied", "otherCore"}] after a Fix (the index in it is
    /// applyRemedy's), "none" when it proved none, "offersOtherCores"
    /// while otherCores has a search to make, "otherCoresProven" once it made it, and
    /// "otherCoresNone" when it proved none}.
    std::string panel(std::string_view languageCode);

    /// A DC requirement typed into the page's form: {"fields": {...}, "row": "dcS1", "kind":
    /// "bridge" or "ct", "volts", "amps", "microfarads", each as typed}. Gives {"text": the
    /// row's field text} when the core takes it on that row (DesignSession::dcEntry), else
    /// {"error": {"part": "kind", "volts", "amps", "microfarads" or "", "reason": why}}; a
    /// part holding what is not text (a lone surrogate) is refused as that part.
    std::string dcRequirement(std::string_view requestJson, std::string_view languageCode);

    /// Calibrate from a wound unit (calibration/fit.h) on the fields of `requestJson`
    /// ({"fields": {...}, "measurements": the measurements' JSON text, "name": the profile's
    /// name}): {"text": the fit, its table and the re-issue, "profile": the profile file's
    /// text}, or {"error": why}. It changes nothing; chooseProfile takes the profile.
    std::string calibrate(std::string_view requestJson, std::string_view languageCode);

    /// Chooses the shop profile of `requestJson` ({"profile": a profile file's text, "" for
    /// none}) for the estimates from the next Calculate on: {"name": its name, "" for none},
    /// or {"error": why}, the profile then as it was.
    std::string chooseProfile(std::string_view requestJson, std::string_view languageCode);

    /// Clear on the fields of `requestJson` ({"fields": {...}}); gives every field after it
    /// and the state.
    std::string clear(std::string_view requestJson, std::string_view languageCode);

    /// The state of the fields as they are now ({"fields": {...}}), taking any edit in them.
    std::string marks(std::string_view requestJson, std::string_view languageCode);

    /// The design sheet of the last completed run in `languageCode`, or "" when there is none.
    std::string report(std::string_view languageCode) const;

    /// The design file of the fields ({"fields": {...}, "name": text, "file": file name})
    /// as {"text": the file's text}.
    std::string save(std::string_view requestJson, std::string_view languageCode);

    /// Reads a design file's bytes: {"fields", "name", "warnings"} and the state, or
    /// {"error"}, in `languageCode`. A file taken starts the design afresh: nothing
    /// carried, no result, no history.
    std::string open(std::string_view bytes, std::string_view fileName,
                     std::string_view languageCode);

    /// Identifies a transformer from `measurementsJson`, the measurement file's JSON
    /// (studies/identify.h): {"lines": the identification in words, "design": {control name:
    /// text}} without touching the design; with `open`, the design is opened afresh as a
    /// file's is, giving {"lines", "fields"} and the state. {"error": why, naming the key} for
    /// measurements that are refused or a design whose run stops.
    std::string identify(std::string_view measurementsJson, bool open,
                         std::string_view languageCode);

private:
    enum class Command { Calculate, Fix, FixFound, Remedy, Undo, Redo };
    std::string run(Command command, std::string_view requestJson, std::string_view languageCode);
    void writePanel(JsonWriter& writer, Language language);

    DesignSession m_session;
    /// The sheet of the last completed run.
    std::optional<DesignReport> m_lastReport;
    std::string m_documentName;
    std::string m_documentFile;
};

} // namespace eidesign::web
