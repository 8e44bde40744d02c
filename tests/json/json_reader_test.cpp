// The JSON reader: the events of a text in its order, each number told by the
// range it is in, the errors by offset and RapidJSON's sentence, a handler
// that stops the reading at once, and the tree that parseJson builds on it.

#include "json/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace eidesign {
namespace {

// Writes down every event, and stops the reading at event number stopAt (from 1).
class Recorder final : public JsonHandler {
public:
    explicit Recorder(int stopAt = 0)
        : m_stopAt(stopAt) {}

    bool null() override { return note("null"); }
    bool boolean(bool value) override { return note(value ? "true" : "false"); }
    bool integer(std::int64_t value) override { return note("i", std::to_string(value)); }
    bool unsignedInteger(std::uint64_t value) override { return note("u", std::to_string(value)); }
    bool realNumber(double value) override { return note("r", std::to_string(value)); }
    bool string(std::string_view text) override {
        lastText = text.data();
        return note("s:", text);
    }
    bool key(std::string_view name) override { return note("k:", name); }
    bool startObject() override { return note("{"); }
    bool endObject() override { return note("}"); }
    bool startArray() override { return note("["); }
    bool endArray() override { return note("]"); }

    std::string events;
    const char* lastText = nullptr; // where the last string's text is

private:
    // Appended piece by piece: g++ 12 sees a false overlap in "s:" + text (-Wrestrict).
    bool note(std::string_view event, std::string_view value = {}) {
        if (!events.empty())
            events += ' ';
        events.append(event).append(value);
        return ++m_count != m_stopAt;
    }
    int m_count = 0;
    int m_stopAt;
};

struct EventsCase {
    const char* name;
    std::string text;
    std::string events;
};

class JsonEvents : public ::testing::TestWithParam<EventsCase> {};

TEST_P(JsonEvents, ComeInTheTextsOrder) {
    std::string text = GetParam().text;
    Recorder recorder;
    ASSERT_TRUE(readJsonInPlace(text, recorder));
    EXPECT_EQ(recorder.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    JsonReader, JsonEvents,
    ::testing::Values(
        EventsCase{"objects_and_arrays", R"( {"a": [1, "x", {}], "a": null} )",
                   "{ k:a [ i1 s:x { } ] k:a null }"},
        EventsCase{"booleans_and_negative", "[true, false, -7]", "[ true false i-7 ]"},
        // RapidJSON names uint32 and uint64 apart; the handler sees int64's range as one.
        EventsCase{"whole_numbers_by_range",
                   "[4294967296, 9223372036854775807, 9223372036854775808, "
                   "-9223372036854775808]",
                   "[ i4294967296 i9223372036854775807 u9223372036854775808 "
                   "i-9223372036854775808 ]"},
        EventsCase{"fraction_exponent_and_past_uint64", "[1.5, 1e3, 18446744073709551616]",
                   "[ r1.500000 r1000.000000 r18446744073709551616.000000 ]"},
        // Unescaped in place; a lone surrogate comes through as bytes that are no UTF-8.
        EventsCase{"escapes", R"(["\u00e9\n\"", "\udc00"])", "[ s:\xC3\xA9\n\" s:\xED\xB0\x80 ]"}),
    [](const auto& row) { return std::string(row.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    JsonUtf8 utf8;
    JsonReadError::Kind kind;
    std::size_t offset;
    const char* message;
    const char* eventsBefore;
    int stopAt = 0; // the event the handler stops at, if any
};

class JsonErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonErrors, EndTheReadingWhereTheyAre) {
    const ErrorCase& row = GetParam();
    std::string text = row.text;
    Recorder recorder(row.stopAt);
    const Expected<void, JsonReadError> read = readJsonInPlace(text, recorder, row.utf8);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind, row.kind);
    EXPECT_EQ(read.error().offset, row.offset);
    EXPECT_EQ(read.error().message, row.message);
    EXPECT_EQ(recorder.events, row.eventsBefore);
}

using Kind = JsonReadError::Kind;

INSTANTIATE_TEST_SUITE_P(
    JsonReader, JsonErrors,
    ::testing::Values(
        ErrorCase{"empty", " \n", JsonUtf8::Unchecked, Kind::Empty, 2, "The document is empty.",
                  ""},
        ErrorCase{"bad_value", "[1,]", JsonUtf8::Unchecked, Kind::Syntax, 3, "Invalid value.",
                  "[ i1"},
        ErrorCase{"text_after_the_value", "{} x", JsonUtf8::Unchecked, Kind::Syntax, 3,
                  "The document root must not be followed by other values.", "{ }"},
        // In place, a NUL ends the text: "[1]" would pass for the whole.
        ErrorCase{"nul_byte", std::string("[1]\0[", 5), JsonUtf8::Unchecked, Kind::Syntax, 3,
                  "a NUL byte", ""},
        ErrorCase{"not_utf8_when_checked", "[\"a\", \"\xff\"]", JsonUtf8::Checked, Kind::NotUtf8, 7,
                  "", ""},
        ErrorCase{"sequence_cut_short_when_checked", "\"\xE5\x8F", JsonUtf8::Checked, Kind::NotUtf8,
                  1, "", ""},
        // The handler's false is the last event; a number's offset is where it starts.
        ErrorCase{"handler_stops", "[1, 2, 3]", JsonUtf8::Unchecked, Kind::Stopped, 4, "",
                  "[ i1 i2", 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JsonReader, TextsPointIntoTheBufferAndUncheckedBytesPassThrough) {
    std::string text = "[\"\xff\"]";
    Recorder recorder;
    ASSERT_TRUE(readJsonInPlace(text, recorder));
    EXPECT_EQ(recorder.events, "[ s:\xff ]");
    EXPECT_EQ(recorder.lastText, text.data() + 2);
}

TEST(JsonTree, HoldsEveryValueInTheTextsOrder) {
    const std::string text = R"({"fields": {"cboU1": "220", "cboU1": "110"}, "remedy": 2,)"
                             R"( "list": [null, true, 9223372036854775808, 0.5, []]})";
    const Expected<JsonValue, JsonReadError> tree = parseJson(text);
    ASSERT_TRUE(tree);
    using Value = JsonValue::Kind;
    ASSERT_EQ(tree->kind, Value::Object);
    EXPECT_EQ(tree->find("none"), nullptr);
    const JsonValue* fields = tree->find("fields");
    ASSERT_NE(fields, nullptr);
    ASSERT_EQ(fields->members.size(), 2U);
    EXPECT_EQ(fields->members[1].key, "cboU1");
    EXPECT_EQ(fields->find("cboU1")->text, "220");
    EXPECT_EQ(tree->find("remedy")->kind, Value::Integer);
    EXPECT_EQ(tree->find("remedy")->integer, 2);
    const JsonValue& list = *tree->find("list");
    ASSERT_EQ(list.elements.size(), 5U);
    EXPECT_EQ(list.elements[0].kind, Value::Null);
    EXPECT_TRUE(list.elements[1].boolean);
    EXPECT_EQ(list.elements[2].kind, Value::Unsigned);
    EXPECT_EQ(list.elements[2].unsignedInteger, 9223372036854775808U);
    EXPECT_EQ(list.elements[3].real, 0.5);
    EXPECT_EQ(list.elements[4].kind, Value::Array);
    EXPECT_EQ(list.find("cboU1"), nullptr);
    // The text read is the caller's, not overwritten.
    EXPECT_NE(text.find(R"("cboU1": "110")"), std::string::npos);
}

TEST(JsonTree, StopsPastItsDepthAndNamesSyntaxErrors) {
    EXPECT_TRUE(parseJson("[[[]]]", 3));
    const Expected<JsonValue, JsonReadError> deep = parseJson("[[[[]]]]", 3);
    ASSERT_FALSE(deep);
    EXPECT_EQ(deep.error().kind, JsonReadError::Kind::Stopped);
    EXPECT_EQ(deep.error().offset, 4U);
    // A hostile text stops at the default depth rather than at the end of the stack.
    EXPECT_FALSE(parseJson(std::string(100000, '[')));

    const Expected<JsonValue, JsonReadError> bad = parseJson(R"({"a" 1})");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().kind, JsonReadError::Kind::Syntax);
    EXPECT_EQ(bad.error().offset, 5U);
    EXPECT_EQ(bad.error().message, "Missing a colon after a name of object member.");
}

} // namespace
} // namespace eidesign
