#pragma once

// The two forms in which this room escapes the content of a JSON string (see
// json/json_string.h), on their own so that the escaping loop and the
// functions around it both read them from below.

#include <cstddef>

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

} // namespace eidesign
