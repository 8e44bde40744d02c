#pragma once

// The content of a JSON string, escaped. Two forms, because two outputs have
// always written their own and every byte of both must stay as it is: the
// command line's --json and --batch lines and the web page's answers escape as
// RapidJSON's Writer does, the design files escape for a person who opens one.

#include <cstddef>
#include <string>
#include <string_view>

namespace eidesign {

/// Which characters a JSON string's content escapes, and how.
enum class JsonEscaping {
    /// What JSON requires, in RapidJSON's Writer's forms: \" \\ \b \f \n \r \t, every other
    /// C0 character as \u00XX with upper-case hex; every other byte as it is, DEL and bytes
    /// that are not UTF-8 too. The --json and --batch lines and the page's answers.
    Required,
    /// For a text file a person reads: \" \\ \n \r \t, every other C0 character and DEL as
    /// \u00xx with lower-case hex, and every byte that is not well-formed UTF-8 as U+FFFD,
    /// so that the text is printable and can always be read again. The design files.
    PrintableUtf8,
};

/// The most bytes one byte of text becomes when escaped: \u00XX.
inline constexpr std::size_t kJsonEscapedBytesPerByte = 6;

/// Writes text as JSON string content (no quotes) from out, which has room for
/// kJsonEscapedBytesPerByte bytes per byte of text; gives the end of what it wrote.
char* writeJsonEscaped(char* out, std::string_view text, JsonEscaping escaping);

/// Appends text as JSON string content (no quotes).
void appendJsonEscaped(std::string& out, std::string_view text, JsonEscaping escaping);

} // namespace eidesign
