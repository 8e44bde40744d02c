#pragma once

// The one JSON reader, of the design files and the command line's batch
// lines: RapidJSON's SAX reader behind an interface of events, so that the
// library stays private to this room. Two ways in:
//
// - readJsonInPlace hands the events of one value to a JsonHandler as the
//   text is read, in place: strings are unescaped where they stand and every
//   text an event carries points into the caller's buffer. A reader with a
//   fixed grammar (a batch line, a design object) checks each event as it
//   comes and stops at the first it has no place for, copying nothing.
// - parseJson reads a whole text into a tree of JsonValue, for a reader that
//   looks members up by name rather than taking events; it is a JsonHandler
//   over readJsonInPlace like any other.
//
// Both refuse a NUL byte, which RapidJSON's in-place reading takes for the end
// of the text (a valid prefix would pass for the whole), and report an error
// by its byte offset and RapidJSON's English sentence.

#include "fields/expected.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// What one JSON value is made of, event by event in the order of the text. Each event
/// returns whether to read on; false stops the reading at once (JsonReadError::Stopped).
class JsonHandler {
public:
    virtual ~JsonHandler() = default;

    /// null.
    virtual bool null() = 0;
    /// true or false.
    virtual bool boolean(bool value) = 0;
    /// A number without fraction or exponent that int64 holds.
    virtual bool integer(std::int64_t value) = 0;
    /// A number without fraction or exponent above the range of int64 that uint64 holds.
    virtual bool unsignedInteger(std::uint64_t value) = 0;
    /// A number with a fraction or an exponent (1e3 among them), or one past the range of
    /// uint64, as the nearest double.
    virtual bool realNumber(double value) = 0;
    /// A string value, unescaped: the bytes of the text as they are, and an escaped lone
    /// surrogate (\udc00) as three bytes that are no UTF-8, so that the handler checks
    /// every text it takes.
    virtual bool string(std::string_view text) = 0;
    /// The name of the next member of the innermost object, unescaped as a string is.
    virtual bool key(std::string_view name) = 0;
    /// An object opens.
    virtual bool startObject() = 0;
    /// The innermost object closes.
    virtual bool endObject() = 0;
    /// An array opens.
    virtual bool startArray() = 0;
    /// The innermost array closes.
    virtual bool endArray() = 0;

protected:
    JsonHandler() = default;
    JsonHandler(const JsonHandler&) = default;
    JsonHandler& operator=(const JsonHandler&) = default;
};

/// Whether the reader checks the UTF-8 of the whole text before the first event.
enum class JsonUtf8 : unsigned char {
    Unchecked, ///< bytes that are no UTF-8 reach the handler inside the texts they are in
    Checked,   ///< the first byte that is not well-formed UTF-8 refuses the text unread
};

/// Why a JSON text was not read to its end.
struct JsonReadError {
    enum class Kind : unsigned char {
        Stopped, ///< an event of the handler returned false
        Empty,   ///< nothing but blanks
        NotUtf8, ///< with JsonUtf8::Checked, a byte that is not well-formed UTF-8
        Syntax,  ///< not JSON, a NUL byte among it
    };
    Kind kind = Kind::Syntax;
    /// Bytes from the text's start to where the reading ended: the bad byte, or for Stopped
    /// RapidJSON's place at the last event (a number's first byte, the byte after a bracket).
    std::size_t offset = 0;
    /// RapidJSON's sentence ("Invalid value.", "The document is empty.") or "a NUL byte";
    /// empty for Stopped and NotUtf8. A static text.
    std::string_view message;
};

/// Reads text as one JSON value with blanks around it, in place: the text is overwritten,
/// and the texts of the events point into it until it changes.
Expected<void, JsonReadError> readJsonInPlace(std::string& text, JsonHandler& handler,
                                              JsonUtf8 utf8 = JsonUtf8::Unchecked);

struct JsonMember;

/// One JSON value and everything inside it.
struct JsonValue {
    enum class Kind : unsigned char {
        Null,
        Boolean,
        Integer,  ///< whole, in int64's range: `integer`
        Unsigned, ///< whole, above int64's range: `unsignedInteger`
        Real,     ///< with a fraction or an exponent, or past uint64: `real`
        String,
        Array,
        Object,
    };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t unsignedInteger = 0;
    double real = 0;
    std::string text;                ///< of a String, unescaped as JsonHandler::string gives it
    std::vector<JsonValue> elements; ///< of an Array
    std::vector<JsonMember> members; ///< of an Object, in the text's order, a repeated key too

    /// The first member named key of an Object; nullptr if it has none or is no Object.
    const JsonValue* find(std::string_view key) const;
};

/// A member of an object: its key and its value.
struct JsonMember {
    std::string key;
    JsonValue value;
};

/// The deepest nesting parseJson takes unless told otherwise: the tree is freed by
/// recursion, and a hostile text must not exhaust the stack.
inline constexpr int kJsonMaxDepth = 64;

/// Reads text (which stays as it is) into a tree; arrays and objects nested deeper than
/// maxDepth stop the reading (JsonReadError::Stopped, just after the bracket too deep).
Expected<JsonValue, JsonReadError> parseJson(std::string_view text, int maxDepth = kJsonMaxDepth);

} // namespace eidesign
