#pragma once

// A request of the web page, read for WebSession's commands: the JSON text
// the page sends, with every field's text, or the refusal of a request that
// no command may take. A request that is no JSON object, or has a field whose
// text is not UTF-8 or is longer than a field takes, is refused whole: nothing
// of it reaches a run, a file or a field, and the page keeps its fields.

#include "fields/form_fields.h"
#include "rectifier/dc_requirement.h"
#include "text/language.h"
#include "json/json_reader.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eidesign::web {

/// The DC form's parts by their names in a request, in DcBox's order.
inline constexpr std::array<std::string_view, 4> kDcBoxNames{"kind", "volts", "amps",
                                                             "microfarads"};

/// A request of the page, or the sentence that refuses it whole.
struct PageRequest {
    JsonValue document;         ///< the request as read; Null when it is refused
    std::string refusal;        ///< why it is refused, in the command's language; "" if taken
    std::optional<Field> field; ///< the field the refusal names, if it names one
    std::optional<DcBox> part;  ///< the DC form's part it names, if it names one

    /// The text of the request's member `name`; "" when it has none.
    std::string_view text(const char* name) const;
    /// Every field's text: the page sends them all; one left out keeps its start-up text.
    FieldTexts fields() const;
    /// The fields, with the core question answered from "answer": without it, the question is
    /// noted in `question` for the page to ask; null, the user cancelled; else the answer.
    InMemoryFields answeringFields(std::optional<std::string>& question) const;
};

/// Every field's text in a JSON object by control name; one left out, or not a text, keeps
/// its start-up text.
FieldTexts fieldTextsIn(const JsonValue* object);

/// Reads the page's request; refuses it, in `language`, when no command may take it.
PageRequest readRequest(std::string_view json, Language language);

/// {"refused": {"field": control name or "", "reason": sentence}} for a refused request.
std::string refusalJson(const PageRequest& request);

} // namespace eidesign::web
