#include "text/utf8.h"

#include <algorithm>
#include <cstring>

namespace eidesign {

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    // The second byte's range narrows where the first alone would allow an
    // overlong form (E0, F0), a surrogate (ED) or a code point past U+10FFFF (F4).
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    }
    return length;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text.substr(at));
        at += length == 0 ? 1 : length;
    }
    return count;
}

std::size_t firstInvalidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text.substr(at));
        if (length == 0)
            return at;
        at += length;
    }
    return std::string_view::npos;
}

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHexDigits[(value >> static_cast<unsigned>(shift)) & 0xFU];
}

// The code point of a C1 control at the start of text (C2 80 to C2 9F), or 0.
unsigned c1At(std::string_view text) {
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xC2) {
        const auto second = static_cast<unsigned char>(text[1]);
        if (second >= 0x80 && second <= 0x9F)
            return second;
    }
    return 0;
}

bool isControlByte(unsigned char c) {
    return (c < 0x20 && c != '\n') || c == 0x7F;
}

} // namespace

bool hasControls(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (isControlByte(c))
                return true;
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text.substr(at));
        if (length == 0 || c1At(text.substr(at)) != 0)
            return true;
        at += length;
    }
    return false;
}

void appendVisibleControls(std::string& out, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x80) {
            if (isControlByte(c))
                appendEscape(out, "\\u", c, 4);
            else
                out += static_cast<char>(c);
            ++at;
            continue;
        }
        const std::size_t length = utf8SequenceLength(text.substr(at));
        if (length == 0) {
            appendEscape(out, "\\x", c, 2);
            ++at;
        } else if (const unsigned c1 = c1At(text.substr(at)); c1 != 0) {
            appendEscape(out, "\\u", c1, 4);
            at += length;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
}

std::string visibleControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendVisibleControls(out, text);
    return out;
}

std::string_view jsonWithoutRawControls(std::string_view json, std::string& scratch) {
    // Almost every line has neither DEL nor a C2 byte (the lead of U+0080 to
    // U+00BF): two fast scans find out, and the text goes on as it is.
    const void* del = std::memchr(json.data(), 0x7F, json.size());
    const void* lead = std::memchr(json.data(), 0xC2, json.size());
    if (del == nullptr && lead == nullptr)
        return json;
    std::size_t first = json.size();
    if (del != nullptr)
        first = static_cast<std::size_t>(static_cast<const char*>(del) - json.data());
    if (lead != nullptr)
        first =
            std::min(first, static_cast<std::size_t>(static_cast<const char*>(lead) - json.data()));
    scratch.assign(json.substr(0, first));
    for (std::size_t at = first; at < json.size();) {
        const auto c = static_cast<unsigned char>(json[at]);
        if (c == 0x7F) {
            appendEscape(scratch, "\\u", c, 4);
            ++at;
        } else if (const unsigned c1 = c1At(json.substr(at)); c1 != 0) {
            appendEscape(scratch, "\\u", c1, 4);
            at += 2;
        } else {
            scratch += json[at];
            ++at;
        }
    }
    return scratch;
}

bool isValidUtf8(std::string_view text) {
    return firstInvalidUtf8(text) == std::string_view::npos;
}

std::string inQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out.append(text);
    out += '"';
    return out;
}

} // namespace eidesign
