#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace eidesign {
namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleControls : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleControls, ShowsEveryControlAsAnEscape) {
    const VisibleCase& c = GetParam();
    EXPECT_EQ(visibleControls(c.text), c.shown);
    EXPECT_EQ(hasControls(c.text), c.text != c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleControls,
    ::testing::Values(
        VisibleCase{"plain_text_and_line_feeds_stay", "220 V\n次级 ²°", "220 V\n次级 ²°"},
        VisibleCase{"a_title_and_a_screen_clear", "\x1b]0;TITLE\x07\x1b[2J",
                    "\\u001b]0;TITLE\\u0007\\u001b[2J"},
        VisibleCase{"nul_tab_carriage_return_and_del", std::string("a\0b\t\r\x7f", 6),
                    "a\\u0000b\\u0009\\u000d\\u007f"},
        VisibleCase{"c1_controls_as_utf8",
                    "1\xc2\x9b"
                    "2J\xc2\x85",
                    "1\\u009b2J\\u0085"},
        VisibleCase{"bytes_that_are_no_utf8", "\x9b\xff\xe4\xb8", "\\x9b\\xff\\xe4\\xb8"}),
    [](const auto& row) { return std::string(row.param.name); });

struct CountCase {
    const char* name;
    std::string text;
    std::size_t characters;
};

class CharacterCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(CharacterCount, CountsCodePointsAndEachStrayByteAsOne) {
    EXPECT_EQ(characterCount(GetParam().text), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterCount,
    ::testing::Values(CountCase{"empty", "", 0}, CountCase{"ascii_and_del", "220 V\x7f", 6},
                      CountCase{"two_three_and_four_bytes", "²变压器\xF0\x9F\x94\x8C", 5},
                      // A stray continuation byte starts no character, but is written as one.
                      CountCase{"stray_continuation_bytes", "a\x80\xBF", 3},
                      CountCase{"bytes_that_are_no_utf8", "\xff\xC0\xAF", 3},
                      // Cut short by the end of the text: each byte that is left is one.
                      CountCase{"sequence_cut_short", "x\xE5\x8F", 3},
                      CountCase{"encoded_surrogate", "\xED\xA0\x80", 3}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JsonWithoutRawControls, EscapesDelAndC1OnlyAndKeepsTheRest) {
    std::string scratch;
    // Without DEL or C1 the text goes on as it is, not copied.
    const std::string plain = R"({"a":"220 V 次级","b":"\u001B"})";
    EXPECT_EQ(jsonWithoutRawControls(plain, scratch).data(), plain.data());
    EXPECT_EQ(jsonWithoutRawControls("{\"a\":\"0.25 mm² 25 °C\"}", scratch),
              "{\"a\":\"0.25 mm² 25 °C\"}");
    EXPECT_EQ(jsonWithoutRawControls("{\"a\":\"x\x7fy\xc2\x9bz\"}", scratch),
              "{\"a\":\"x\\u007fy\\u009bz\"}");
}

} // namespace
} // namespace eidesign
