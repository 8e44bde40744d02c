#include "json/json_writer.h"

#include "text/number_text.h"
#include "json/json_escaping.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>
#include <cstring>

namespace eidesign {

struct JsonWriter::Impl {
    rapidjson::StringBuffer stream;
    rapidjson::Writer<rapidjson::StringBuffer> writer{stream};

    // A quoted string straight into the stream, after the writer has put the comma
    // or colon before it (an empty raw value tells it that a value follows). The
    // writer's own String escapes the same way, a byte at a time; this copies
    // runs of plain text whole.
    void quoted(std::string_view text) {
        writer.RawValue("", 0, rapidjson::kStringType);
        const std::size_t bound = 2 + kJsonEscapedBytesPerByte * text.size();
        char* const begin = stream.Push(bound);
        char* out = begin;
        *out++ = '"';
        out = detail::escapeJson<JsonEscaping::Required>(out, text);
        *out++ = '"';
        stream.Pop(bound - static_cast<std::size_t>(out - begin));
    }
};

JsonWriter::JsonWriter()
    : m_impl(std::make_unique<Impl>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::startObject() {
    m_impl->writer.StartObject();
}

void JsonWriter::endObject() {
    m_impl->writer.EndObject();
}

void JsonWriter::startArray() {
    m_impl->writer.StartArray();
}

void JsonWriter::endArray() {
    m_impl->writer.EndArray();
}

// The writer tells a key from a string value by where it stands, not by the call.
void JsonWriter::key(std::string_view name) {
    m_impl->quoted(name);
}

void JsonWriter::string(std::string_view text) {
    m_impl->quoted(text);
}

void JsonWriter::number(double value) {
    const NumberText text(value);
    if (text.view().empty())
        null();
    else
        rawNumber(text.view());
}

void JsonWriter::integer(std::int64_t value) {
    m_impl->writer.Int64(value);
}

void JsonWriter::rawNumber(std::string_view text) {
    m_impl->writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void JsonWriter::boolean(bool value) {
    m_impl->writer.Bool(value);
}

void JsonWriter::null() {
    m_impl->writer.Null();
}

std::string_view JsonWriter::text() const {
    return {m_impl->stream.GetString(), m_impl->stream.GetSize()};
}

void JsonWriter::clear() {
    m_impl->stream.Clear();
    m_impl->writer.Reset(m_impl->stream);
}

void JsonWriter::release() {
    clear();
    m_impl->stream.ShrinkToFit();
}

namespace {

// Every --batch line carries all 53 fields, and member by member they would be
// most of a session's JSON cost. So the object goes straight into the stream in
// one piece: member prefixes fixed at compile time, texts copied whole unless
// they need escaping.
template <class Impl, class TextOf>
void writeFieldTexts(Impl& impl, const TextOf& textOf) {
    static constexpr std::array<std::string_view, kFieldCount> kMemberPrefixes{{
#define EIDESIGN_FIELD_PREFIX(name, startup) "\"" #name "\":\"",
        EIDESIGN_FIELDS(EIDESIGN_FIELD_PREFIX)
#undef EIDESIGN_FIELD_PREFIX
    }};
    impl.quoted("fields");
    impl.writer.RawValue("", 0, rapidjson::kObjectType);

    std::size_t bound = 2;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        bound += 2 + kMemberPrefixes[i].size() +
                 kJsonEscapedBytesPerByte * std::string_view(textOf(kAllFields[i])).size();
    char* const begin = impl.stream.Push(bound);
    char* out = begin;
    bool first = true;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!isRecorded(kAllFields[i], textOf(kAllFields[i])))
            continue;
        *out++ = first ? '{' : ',';
        first = false;
        std::memcpy(out, kMemberPrefixes[i].data(), kMemberPrefixes[i].size());
        out += kMemberPrefixes[i].size();
        out = detail::escapeJson<JsonEscaping::Required>(out, textOf(kAllFields[i]));
        *out++ = '"';
    }
    *out++ = '}';
    impl.stream.Pop(bound - static_cast<std::size_t>(out - begin));
}

} // namespace

void writeFields(JsonWriter& writer, const FieldTexts& texts) {
    writeFieldTexts(*writer.m_impl,
                    [&texts](Field field) -> const std::string& { return texts[indexOf(field)]; });
}

void writeFields(JsonWriter& writer, const InMemoryFields& fields) {
    writeFieldTexts(*writer.m_impl,
                    [&fields](Field field) -> const std::string& { return fields.view(field); });
}

} // namespace eidesign
