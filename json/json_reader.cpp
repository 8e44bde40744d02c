#include "json/json_reader.h"

#include "text/utf8.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <cstring>
#include <limits>
#include <utility>

namespace eidesign {
namespace {

// RapidJSON's events handed on to the handler. RapidJSON calls Uint for a
// whole number that uint32 holds and Uint64 for one that only uint64 does;
// the handler is told integer for all that int64 holds, so that it sees one
// event for one kind of number.
class Forwarder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Forwarder> {
public:
    explicit Forwarder(JsonHandler& handler)
        : m_handler(handler) {}

    bool Null() { return m_handler.null(); }
    bool Bool(bool value) { return m_handler.boolean(value); }
    bool Int(int value) { return m_handler.integer(value); }
    bool Uint(unsigned value) { return m_handler.integer(value); }
    bool Int64(std::int64_t value) { return m_handler.integer(value); }
    bool Uint64(std::uint64_t value) {
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return value <= kMax ? m_handler.integer(static_cast<std::int64_t>(value))
                             : m_handler.unsignedInteger(value);
    }
    bool Double(double value) { return m_handler.realNumber(value); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return m_handler.string({text, length});
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        return m_handler.key({text, length});
    }
    bool StartObject() { return m_handler.startObject(); }
    bool EndObject(rapidjson::SizeType) { return m_handler.endObject(); }
    bool StartArray() { return m_handler.startArray(); }
    bool EndArray(rapidjson::SizeType) { return m_handler.endArray(); }

private:
    JsonHandler& m_handler;
};

// The tree of a value, built from its events. Each open array or object is
// the last element or member of the one around it, which nothing appends to
// while it is open, so that the pointers to them stay valid.
class TreeBuilder final : public JsonHandler {
public:
    explicit TreeBuilder(int maxDepth)
        : m_maxDepth(maxDepth) {}

    bool null() override {
        place(JsonValue::Kind::Null);
        return true;
    }
    bool boolean(bool value) override {
        place(JsonValue::Kind::Boolean)->boolean = value;
        return true;
    }
    bool integer(std::int64_t value) override {
        place(JsonValue::Kind::Integer)->integer = value;
        return true;
    }
    bool unsignedInteger(std::uint64_t value) override {
        place(JsonValue::Kind::Unsigned)->unsignedInteger = value;
        return true;
    }
    bool realNumber(double value) override {
        place(JsonValue::Kind::Real)->real = value;
        return true;
    }
    bool string(std::string_view text) override {
        place(JsonValue::Kind::String)->text.assign(text);
        return true;
    }
    bool key(std::string_view name) override {
        m_open.back()->members.push_back({std::string(name), {}});
        return true;
    }
    bool startObject() override { return open(JsonValue::Kind::Object); }
    bool endObject() override { return close(); }
    bool startArray() override { return open(JsonValue::Kind::Array); }
    bool endArray() override { return close(); }

    JsonValue&& result() && { return std::move(m_root); }

private:
    // The value that comes next: the root, the next element of the array
    // open now, or the value of the member whose key came last.
    JsonValue* place(JsonValue::Kind kind) {
        JsonValue* value = &m_root;
        if (!m_open.empty()) {
            JsonValue& around = *m_open.back();
            if (around.kind == JsonValue::Kind::Array)
                value = &around.elements.emplace_back();
            else
                value = &around.members.back().value;
        }
        value->kind = kind;
        return value;
    }
    bool open(JsonValue::Kind kind) {
        if (static_cast<int>(m_open.size()) >= m_maxDepth)
            return false;
        m_open.push_back(place(kind));
        return true;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    JsonValue m_root;
    std::vector<JsonValue*> m_open;
    int m_maxDepth;
};

JsonReadError failure(JsonReadError::Kind kind, std::size_t offset, std::string_view message = {}) {
    return {kind, offset, message};
}

} // namespace

Expected<void, JsonReadError> readJsonInPlace(std::string& text, JsonHandler& handler,
                                              JsonUtf8 utf8) {
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
        return failure(JsonReadError::Kind::Syntax, offset, "a NUL byte");
    }
    // Checked here, not by RapidJSON: 1.1's own check (kParseValidateEncodingFlag)
    // reads past the end of a sequence cut short by the end of the text.
    if (utf8 == JsonUtf8::Checked) {
        if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos)
            return failure(JsonReadError::Kind::NotUtf8, bad);
    }
    // In place: strings are unescaped where they stand rather than through the
    // reader's own stack, whose first growth RapidJSON 1.1 computes from a
    // null pointer. The text's terminating NUL ends the stream.
    Forwarder forwarder(handler);
    rapidjson::InsituStringStream stream(text.data());
    rapidjson::Reader reader;
    const rapidjson::ParseResult parsed =
        reader.Parse<rapidjson::kParseInsituFlag>(stream, forwarder);
    if (parsed)
        return {};
    switch (parsed.Code()) {
    case rapidjson::kParseErrorTermination:
        return failure(JsonReadError::Kind::Stopped, parsed.Offset());
    case rapidjson::kParseErrorDocumentEmpty:
        return failure(JsonReadError::Kind::Empty, parsed.Offset(),
                       rapidjson::GetParseError_En(parsed.Code()));
    default:
        return failure(JsonReadError::Kind::Syntax, parsed.Offset(),
                       rapidjson::GetParseError_En(parsed.Code()));
    }
}

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const JsonMember& member : members) {
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

Expected<JsonValue, JsonReadError> parseJson(std::string_view text, int maxDepth) {
    std::string buffer(text);
    TreeBuilder builder(maxDepth);
    if (Expected<void, JsonReadError> read = readJsonInPlace(buffer, builder); !read)
        return std::move(read).error();
    return std::move(builder).result();
}

} // namespace eidesign
