#pragma once

// The escaping loop behind json/json_string.h, for this room's own files: the
// writer inlines it into the field object, where each of the 53 short texts
// would otherwise pay a call.

#include "text/utf8.h"
#include "json/json_escape_form.h"

#include <cstring>
#include <string_view>

namespace eidesign::detail {

// The letter of a two-character escape (\n), or 0 where the form writes \u00XX.
// The design files were first written with \u0008 and \u000c, and keep them.
template <JsonEscaping kForm>
constexpr char shortEscape(unsigned char c) {
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    case '\b':
        return kForm == JsonEscaping::Required ? 'b' : 0;
    case '\f':
        return kForm == JsonEscaping::Required ? 'f' : 0;
    default:
        return 0;
    }
}

// Runs of bytes that need no escape are copied whole: the field texts are
// mostly plain digits, and every --batch line carries all of them.
template <JsonEscaping kForm>
inline char* escapeJson(char* out, std::string_view text) {
    constexpr bool kPrintable = kForm == JsonEscaping::PrintableUtf8;
    const char* run = text.data();
    const char* const end = text.data() + text.size();
    // Not for an empty run: an empty text's data may be null, which memcpy must not get.
    const auto flush = [&](const char* upTo) {
        if (upTo == run)
            return;
        std::memcpy(out, run, static_cast<std::size_t>(upTo - run));
        out += upTo - run;
    };
    for (const char* p = run; p < end;) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\' && (!kPrintable || c < 0x7F)) {
            ++p;
            continue;
        }
        if (kPrintable && c >= 0x80) {
            const std::size_t length =
                utf8SequenceLength(std::string_view(p, static_cast<std::size_t>(end - p)));
            if (length != 0) {
                p += length;
                continue;
            }
            flush(p);
            run = ++p;
            // U+FFFD, REPLACEMENT CHARACTER.
            *out++ = '\xEF';
            *out++ = '\xBF';
            *out++ = '\xBD';
            continue;
        }
        flush(p);
        run = ++p;
        *out++ = '\\';
        if (const char letter = shortEscape<kForm>(c)) {
            *out++ = letter;
            continue;
        }
        static constexpr const char* kHex = kPrintable ? "0123456789abcdef" : "0123456789ABCDEF";
        *out++ = 'u';
        *out++ = '0';
        *out++ = '0';
        *out++ = kHex[c >> 4];
        *out++ = kHex[c & 0xF];
    }
    flush(end);
    return out;
}

} // namespace eidesign::detail
