#pragma once

// The web page's long searches (a Fix's remedies, those on other cores than a
// given one, the capacity) off the page's thread: in a Web Worker, a second
// instance of the core that holds no session. Without threads in the
// WebAssembly, a search there can see no cancel flag; the page cancels it by
// ending the worker. Everything both ends say to each other is here, so that
// they say it alike:
//
//   - the page's session (WebSession) writes the request: the design of a
//     completed run, as the texts the run started from ("entered"), the texts
//     it left ("shown") and the core question's answer it had;
//   - the worker runs the entered texts again, which gives the very design (a
//     run is deterministic), and searches it as the session would
//     (proveRemedies in either scope, designCapacity) on the shown texts. The
//     shown texts alone would not do: a DC-fed row is sized anew from the turns
//     and wires a run found, and its voltage lands a little otherwise;
//   - it answers with what it found: the remedies' change sets, or the
//     capacity's two factors, with the shown texts it searched on;
//   - the session reads that answer and proves it again on its own design
//     (reproveRemedies, capacityAt): a few runs, where the search was hundreds.

#include "fields/form_fields.h"
#include "session/calculate_command.h"
#include "studies/remedies.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign::web {

/// What a search looks for: a Fix's remedies, the remedies on other table cores than a given
/// one (RemedyScope::OtherCores), or the capacity.
enum class SearchKind { Remedies, OtherCores, Capacity };

/// Writes "search": the request for searchJson of the design `result` left, a completed
/// run, with the core question's `answer` it had.
void writeSearchRequest(JsonWriter& writer, SearchKind kind, const CalculateResult& result,
                        const std::optional<std::string>& answer);

/// The worker's search, stateless. `requestJson`: {"kind": "remedies", "otherCores" or
/// "capacity", "entered": {control name: text}, "shown": {...}, "answer": text or null}.
/// Gives {"kind", "shown": as given, and "remedies": [{"changes": [{"field", "text"}],
/// "steps", "addresses": the check's name, "otherCore": true for "otherCores"}] best first,
/// or "asWound" and "rewound": the factors in hundredths}; {"error": why} for a request it
/// cannot search (no JSON, or a design that does not complete).
std::string searchJson(std::string_view requestJson);

/// A worker's answer as the session reads it back.
struct SearchFound {
    FieldTexts shown;                  ///< the texts it searched on
    std::vector<RemedyFound> remedies; ///< SearchKind::Remedies and OtherCores
    int asWound = 0;                   ///< SearchKind::Capacity, in hundredths
    int rewound = 0;
};

/// Reads a worker's answer of `kind`; none for anything else (a remedy on another core in a
/// Fix's answer, or one on the same core among the other cores', is not of its kind), which
/// the session then searches itself.
std::optional<SearchFound> readFound(const JsonValue* found, SearchKind kind);

} // namespace eidesign::web
