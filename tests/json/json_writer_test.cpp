// The JSON writer and its escaper: both escaping forms byte for byte, the
// Required form as RapidJSON's Writer writes it (the --json and --batch lines
// and the page's answers were written by it), numbers with the field texts'
// digits, and the one-piece field object in the middle of a document.

#include "json/json_string.h"
#include "json/json_writer.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace eidesign {
namespace {

std::string escaped(std::string_view text, JsonEscaping escaping) {
    std::string out = "[";
    appendJsonEscaped(out, text, escaping);
    return out;
}

struct EscapeCase {
    const char* name;
    std::string text;
    std::string required;  ///< the --json and --batch lines, the page
    std::string printable; ///< the design files
};

class JsonEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(JsonEscape, WritesEachFormAsItsOutputAlwaysHas) {
    const EscapeCase& c = GetParam();
    // Appended after what the string already holds.
    EXPECT_EQ(escaped(c.text, JsonEscaping::Required), "[" + c.required);
    EXPECT_EQ(escaped(c.text, JsonEscaping::PrintableUtf8), "[" + c.printable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonEscape,
    ::testing::Values(EscapeCase{"empty", "", "", ""},
                      EscapeCase{"utf8_and_c1_stay", "0.25 mm² 次级 \xc2\x9b",
                                 "0.25 mm² 次级 \xc2\x9b", "0.25 mm² 次级 \xc2\x9b"},
                      EscapeCase{"quote_and_backslash", R"(a"b\c)", R"(a\"b\\c)", R"(a\"b\\c)"},
                      EscapeCase{"line_feed_return_and_tab", "1\n2\r3\t", R"(1\n2\r3\t)",
                                 R"(1\n2\r3\t)"},
                      EscapeCase{"backspace_and_form_feed", "\b\f", R"(\b\f)", R"(\u0008\u000c)"},
                      EscapeCase{"other_c0_and_nul_in_hex", std::string("\0\x01\x1b\x1f", 4),
                                 R"(\u0000\u0001\u001B\u001F)", R"(\u0000\u0001\u001b\u001f)"},
                      // TextK2's start-up text is one DEL.
                      EscapeCase{"del", "\x7f", "\x7f", R"(\u007f)"},
                      // A lone byte, a cut sequence, an overlong slash and a surrogate: one
                      // U+FFFD for every byte that starts no well-formed sequence.
                      EscapeCase{"bytes_that_are_no_utf8", "\xff|\xc3|\xc0\xaf|\xed\xa0\x80",
                                 "\xff|\xc3|\xc0\xaf|\xed\xa0\x80",
                                 "\uFFFD|\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD"},
                      EscapeCase{"escapes_between_plain_runs",
                                 "ab\x01"
                                 "cd\"ef",
                                 R"(ab\u0001cd\"ef)", R"(ab\u0001cd\"ef)"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every byte alone and between plain text, as RapidJSON's Writer escapes it:
// the lines written before this writer existed came from that Writer.
TEST(JsonEscapeRequired, MatchesRapidJsonsWriterForEveryByte) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text = std::string("ab") + static_cast<char>(byte) + "cd";
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        std::string ours = "\"";
        appendJsonEscaped(ours, text, JsonEscaping::Required);
        ours += '"';
        EXPECT_EQ(ours, std::string(buffer.GetString(), buffer.GetSize())) << "byte " << byte;
        for (JsonEscaping escaping : {JsonEscaping::Required, JsonEscaping::PrintableUtf8}) {
            EXPECT_LE(escaped(std::string(1, static_cast<char>(byte)), escaping).size() - 1,
                      kJsonEscapedBytesPerByte)
                << "byte " << byte;
        }
    }
}

TEST(JsonWriter, WritesEveryKindOfValueWithItsCommasAndColons) {
    JsonWriter writer;
    writer.startObject();
    writer.key("a\"b");
    writer.string("x\ny");
    writer.key("none");
    writer.string(std::string_view()); // no data at all: the page's refusal that names no field
    writer.key("numbers");
    writer.startArray();
    writer.number(9 * 0.1); // 0.9000000000000001 has the field texts' 15 digits: 0.9
    writer.number(-0.0);
    writer.number(1e21);
    writer.number(1e-7);
    writer.number(std::numeric_limits<double>::quiet_NaN());
    writer.number(-std::numeric_limits<double>::infinity());
    writer.integer(-42);
    writer.integer(std::numeric_limits<std::int64_t>::max());
    writer.rawNumber("0.250");
    writer.endArray();
    writer.key("empty");
    writer.startObject();
    writer.endObject();
    writer.key("flags");
    writer.startArray();
    writer.boolean(true);
    writer.boolean(false);
    writer.null();
    writer.endArray();
    writer.endObject();
    EXPECT_EQ(writer.text(),
              R"({"a\"b":"x\ny","none":"","numbers":[0.9,0,1000000000000000000000,0.0000001,)"
              R"(null,null,-42,9223372036854775807,0.250],"empty":{},)"
              R"("flags":[true,false,null]})");

    // Each text starts afresh, with no comma left over from the last.
    writer.clear();
    writer.startArray();
    writer.string("again");
    writer.endArray();
    EXPECT_EQ(writer.text(), R"(["again"])");
    writer.release();
    writer.startObject();
    writer.endObject();
    EXPECT_EQ(writer.text(), "{}");
}

// The field object goes into the stream in one piece; it must read as the
// members written one at a time would, and the document must go on after it.
TEST(JsonWriterFields, WritesEveryFieldByNameInOrderAmidOtherMembers) {
    FieldTexts texts = startupFieldTexts();
    texts[indexOf(Field::cboU2)] = "9\"\\\n\x01\xff";
    // Every byte escaped to its longest form: the room reserved must hold it.
    texts[indexOf(Field::txtW1)] = std::string(300, '\x1f');

    JsonWriter expected;
    expected.startObject();
    expected.key("before");
    expected.integer(1);
    expected.key("fields");
    expected.startObject();
    for (Field field : kAllFields) {
        if (!isRecorded(field, texts[indexOf(field)]))
            continue;
        expected.key(controlName(field));
        expected.string(texts[indexOf(field)]);
    }
    expected.endObject();
    expected.key("after");
    expected.boolean(true);
    expected.endObject();

    InMemoryFields fields;
    for (Field field : kAllFields)
        fields.setText(field, texts[indexOf(field)]);
    for (int overload = 0; overload < 2; ++overload) {
        JsonWriter writer;
        writer.startObject();
        writer.key("before");
        writer.integer(1);
        if (overload == 0)
            writeFields(writer, texts);
        else
            writeFields(writer, fields);
        writer.key("after");
        writer.boolean(true);
        writer.endObject();
        EXPECT_EQ(writer.text(), expected.text()) << "overload " << overload;
    }
    const std::string_view text = expected.text();
    EXPECT_TRUE(text.starts_with(R"({"before":1,"fields":{"cboU1":"220",)"));
    EXPECT_NE(text.find(R"("cboU2":"9\"\\\n\u0001)"
                        "\xff\""),
              std::string_view::npos);
    // TextK2's DEL goes out raw: the command line makes it visible afterwards.
    EXPECT_NE(text.find("\"TextK2\":\"\x7f\""), std::string_view::npos);
}

} // namespace
} // namespace eidesign
