#pragma once

// The one JSON writer of the command line's --json and --batch lines and the
// web page's answers. The writer puts the commas, colons and brackets; strings
// are escaped in the Required form of json/json_string.h, numbers are written
// with the digits of the field texts. Nothing of the library behind it shows
// here, so that it stays private to this room.

#include "fields/form_fields.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace eidesign {

/// Writes one JSON text at a time into a buffer it owns and reuses.
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    /// Opens an object: its members follow as key and value.
    void startObject();
    /// Closes the object open now.
    void endObject();
    /// Opens an array.
    void startArray();
    /// Closes the array open now.
    void endArray();

    /// The name of the next member of the object open now.
    void key(std::string_view name);
    /// A string value; text is UTF-8 and goes out byte for byte but for the escapes.
    void string(std::string_view text);
    /// A number with the digits of the field texts (formatNumber: at most 15 significant,
    /// so 9 x 0.1 reads 0.9), or null for a value that is not finite.
    void number(double value);
    /// A whole number.
    void integer(std::int64_t value);
    /// A number whose text the caller has written already, such as "0.25", as it is.
    void rawNumber(std::string_view text);
    /// true or false.
    void boolean(bool value);
    /// null.
    void null();

    /// The text written since the last clear().
    std::string_view text() const;
    /// Starts a new text, keeping the buffer's memory for it.
    void clear();
    /// Starts a new text and gives back the buffer's memory.
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;

    friend void writeFields(JsonWriter& writer, const FieldTexts& texts);
    friend void writeFields(JsonWriter& writer, const InMemoryFields& fields);
};

/// Writes the key "fields" and an object of every field's text by control name, in
/// kAllFields order.
void writeFields(JsonWriter& writer, const FieldTexts& texts);

/// Writes the key "fields" and an object of every field's text by control name, in
/// kAllFields order.
void writeFields(JsonWriter& writer, const InMemoryFields& fields);

} // namespace eidesign
