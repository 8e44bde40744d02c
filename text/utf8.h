#pragma once

// Strict UTF-8 as the design files and the batch lines take it: no overlong
// forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace eidesign {

/// The length of the well-formed UTF-8 sequence at the start of text, or 0 if there is none.
std::size_t utf8SequenceLength(std::string_view text);

/// The characters (Unicode code points) of text. A byte that is not part of well-formed UTF-8
/// counts as one character, as the U+FFFD that a writer puts in its place; a well-formed
/// text counts as any reader of UTF-8 counts it.
std::size_t characterCount(std::string_view text);

/// The text between straight double quotes, as a message names a key or a value.
std::string inQuotes(std::string_view text);

/// Whether the whole text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

/// The byte offset of the first byte that is not part of well-formed UTF-8, or npos.
std::size_t firstInvalidUtf8(std::string_view text);

/// Whether text holds a control character (C0 but the line feed, DEL, C1) or a byte that
/// is not well-formed UTF-8: what a terminal may take as a command.
bool hasControls(std::string_view text);

/// The text with every control character (C0 but the line feed, DEL, C1) written as a
/// visible escape, \u001b, and every byte that is not well-formed UTF-8 as \xff.
// A terminal takes ESC, CSI (U+009B) and their like in text it prints as
// commands: a design file could clear the screen or retitle the window.
std::string visibleControls(std::string_view text);

/// Appends visibleControls(text) to out.
void appendVisibleControls(std::string& out, std::string_view text);

/// A JSON text with DEL and the C1 characters written as \u escapes, which JSON writers
/// leave raw; the same JSON value, safe on a terminal. Other bytes are kept as they are.
std::string_view jsonWithoutRawControls(std::string_view json, std::string& scratch);

} // namespace eidesign
