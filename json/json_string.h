#pragma once

// The content of a JSON string, escaped. Two forms, because two outputs have
// always written their own and every byte of both must stay as it is: the
// command line's --json and --batch lines and the web page's answers escape as
// RapidJSON's Writer does, the design files escape for a person who opens one.

#include "json/json_escape_form.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace eidesign {

/// Writes text as JSON string content (no quotes) from out, which has room for
/// kJsonEscapedBytesPerByte bytes per byte of text; gives the end of what it wrote.
char* writeJsonEscaped(char* out, std::string_view text, JsonEscaping escaping);

/// Appends text as JSON string content (no quotes).
void appendJsonEscaped(std::string& out, std::string_view text, JsonEscaping escaping);

} // namespace eidesign
