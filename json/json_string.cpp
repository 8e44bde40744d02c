#include "json/json_string.h"

#include "json/json_escaping.h"

namespace eidesign {

char* writeJsonEscaped(char* out, std::string_view text, JsonEscaping escaping) {
    return escaping == JsonEscaping::Required
               ? detail::escapeJson<JsonEscaping::Required>(out, text)
               : detail::escapeJson<JsonEscaping::PrintableUtf8>(out, text);
}

void appendJsonEscaped(std::string& out, std::string_view text, JsonEscaping escaping) {
    const std::size_t start = out.size();
    out.resize(start + kJsonEscapedBytesPerByte * text.size());
    const char* const end = writeJsonEscaped(out.data() + start, text, escaping);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace eidesign
