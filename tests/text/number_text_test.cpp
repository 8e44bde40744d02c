#include "design/calculation.h"
#include "studies/calculate.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace eidesign {
namespace {

struct ParseCase {
    const char* name;
    std::string text;
    std::optional<double> value;

    // Named in test listings by its row name rather than its bytes.
    friend void PrintTo(const ParseCase& row, std::ostream* out) { *out << row.name; }
};

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsOrRejects) {
    const ParseCase& c = GetParam();
    const std::optional<double> value = parseNumber(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << '"' << c.text << '"';
    if (value) {
        EXPECT_EQ(*value, *c.value) << '"' << c.text << '"';
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    testing::Values(
        ParseCase{"Integer", "220", 220}, ParseCase{"Fraction", "2.12", 2.12},
        ParseCase{"LeadingPoint", ".5", 0.5}, ParseCase{"TrailingPoint", "5.", 5},
        ParseCase{"Blanks", " \t0.1 \t", 0.1}, ParseCase{"PlusSign", "+7.5", 7.5},
        ParseCase{"MinusSign", "-3", -3}, ParseCase{"Exponent", "1.5e3", 1500},
        ParseCase{"NegativeExponent", "25E-2", 0.25},
        ParseCase{"SameDoubleAsLiteral", "76.2", 76.2},
        ParseCase{"KeepsTrailingZeros", "0.30", 0.3}, ParseCase{"Empty", "", {}},
        ParseCase{"OnlyBlanks", "  ", {}}, ParseCase{"DecimalComma", "0,1", {}},
        ParseCase{"GroupSeparator", "1,000", {}}, ParseCase{"InnerBlank", "1 000", {}},
        ParseCase{"Letters", "abc", {}}, ParseCase{"TrailingLetters", "12V", {}},
        ParseCase{"Infinity", "inf", {}}, ParseCase{"NotANumber", "nan", {}},
        ParseCase{"Hexadecimal", "0x10", {}}, ParseCase{"LonePoint", ".", {}},
        ParseCase{"LoneSign", "-", {}}, ParseCase{"DoubleSign", "--1", {}},
        ParseCase{"EmptyExponent", "1e", {}}, ParseCase{"Overflow", "1e400", {}},
        ParseCase{"Underflow", "1e-400", {}}, ParseCase{"MinusZero", "-0", -0.0},
        // Where exact double arithmetic gives way to the general reading.
        ParseCase{"PastTwoToTheFiftyThreeTiesToEven", "9007199254740993", 9007199254740992.0},
        ParseCase{"PastTwoToTheFiftyThreeScaled", "0.9007199254740993", 0.9007199254740993},
        ParseCase{"TwentyDigits", "12345678901234567890", 12345678901234567890.0},
        ParseCase{"LeadingZeros", "000000000000000000000012.5", 12.5},
        ParseCase{"FarBelowOne", "0.0000000000000000000000001", 1e-25},
        ParseCase{"LargestExactPower", "1e22", 1e22}, ParseCase{"InexactPower", "1e23", 1e23},
        ParseCase{"ZeroWithHugeExponent", "0e999999", 0},
        ParseCase{"LongExponent", "1e0000000000000000000000001", 10},
        // A huge exponent must not cancel against a long fraction it was cut short for.
        ParseCase{
            "HugeExponentAgainstLongFraction", "0." + std::string(99990, '0') + "1e10000000", {}},
        ParseCase{"LongFractionAndItsExponent", "0." + std::string(99990, '0') + "1e99991", 1},
        ParseCase{"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
        ParseCase{"Subnormal", "4.9e-324", 5e-324}),
    [](const testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

struct FormatCase {
    const char* name;
    double value;
    std::string text;

    // Named in test listings by its row name rather than its bytes.
    friend void PrintTo(const FormatCase& row, std::ostream* out) { *out << row.name; }
};

class FormatNumberTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesPlainDecimal) {
    EXPECT_EQ(formatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    testing::Values(
        FormatCase{"Whole", 28, "28"}, FormatCase{"Decimal", 133.2, "133.2"},
        FormatCase{"BelowOne", 0.066, "0.066"},
        FormatCase{"FifteenDigitsDropsNoise", 0.1 + 0.2, "0.3"},
        FormatCase{"TruncationProduct", 0.001 * 66, "0.066"},
        FormatCase{"Negative", -2626, "-2626"}, FormatCase{"MinusZero", -0.0, "0"},
        FormatCase{"Zero", 0, "0"}, FormatCase{"NoExponentLarge", 1e20, "100000000000000000000"},
        FormatCase{"NoExponentSmall", 1.5e-7, "0.00000015"},
        FormatCase{"RoundsAtFifteenth", 1234567.891234567, "1234567.89123457"},
        // Around the limits of the shortest-text path: 15 digits, 10^15,
        // 10^-22, ties at the 15th digit, and the ends of the double range.
        FormatCase{"FifteenNines", 999999999999999.0, "999999999999999"},
        FormatCase{"SixteenDigitsWhole", 1234567890123456.0, "1234567890123460"},
        FormatCase{"HalfRoundsToEvenUp", 123456789012345.5, "123456789012346"},
        FormatCase{"HalfRoundsToEvenDown", 123456789012344.5, "123456789012344"},
        FormatCase{"FifteenDigitsBelowOne", 0.123456789012345, "0.123456789012345"},
        FormatCase{"FifteenDigitsFarBelowOne", 1.23456789012345e-8, "0.0000000123456789012345"},
        FormatCase{"TinyShort", 1.5e-23, "0.000000000000000000000015"},
        FormatCase{"JustBelowOneRoundsUp", 0.99999999999999989, "1"},
        FormatCase{"Subnormal", 5e-324, "0." + std::string(323, '0') + "494065645841247"},
        FormatCase{"LargestDouble", std::numeric_limits<double>::max(),
                   "179769313486232" + std::string(294, '0')}),
    [](const testing::TestParamInfo<FormatCase>& row) { return std::string(row.param.name); });

TEST(FormatNumber, NonFiniteGivesNoText) {
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(formatNumber(std::nan("")), "");
}

struct RoundedCase {
    const char* name;
    double value;
    int digits; // decimals for formatFixed, significant digits for formatSignificant
    std::string text;

    // Named in test listings by its row name rather than its bytes.
    friend void PrintTo(const RoundedCase& row, std::ostream* out) { *out << row.name; }
};

class FormatFixedTest : public testing::TestWithParam<RoundedCase> {};

TEST_P(FormatFixedTest, RoundsTheBinaryValue) {
    EXPECT_EQ(formatFixed(GetParam().value, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    testing::Values(RoundedCase{"KeepsTrailingZero", 1.7, 2, "1.70"},
                    RoundedCase{"ExactTieToEven", 0.125, 2, "0.12"},
                    RoundedCase{"AboveTheTieRoundsUp", 7.95, 1, "8.0"},
                    RoundedCase{"NoDecimals", 2.5, 0, "2"},
                    RoundedCase{"NegativeRoundedToZero", -0.04, 1, "-0.0"},
                    RoundedCase{"Large", 1e22, 1, "10000000000000000000000.0"},
                    RoundedCase{"NonFinite", std::numeric_limits<double>::infinity(), 1, ""}),
    [](const testing::TestParamInfo<RoundedCase>& row) { return std::string(row.param.name); });

class FormatSignificantTest : public testing::TestWithParam<RoundedCase> {};

TEST_P(FormatSignificantTest, RoundsTheScaledValue) {
    EXPECT_EQ(formatSignificant(GetParam().value, GetParam().digits), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatSignificantTest,
                         testing::Values(RoundedCase{"Current", 1.73333, 4, "1.733"},
                                         // value x 10^k rounded in double arithmetic, so 0.1235
                                         // goes up although its binary value lies below the tie.
                                         RoundedCase{"ScaledTieGoesUp", 0.1235, 3, "0.124"},
                                         RoundedCase{"WholeDigitsToZeros", 123456, 2, "120000"},
                                         RoundedCase{"Negative", -45.678, 2, "-46"},
                                         RoundedCase{"CarryIntoNextPower", 999.96, 4, "1000"},
                                         RoundedCase{"FarBelowTheExactScales", 1.5e-300, 2,
                                                     "0." + std::string(299, '0') + "15"},
                                         RoundedCase{"Zero", 0, 3, "0"}),
                         [](const testing::TestParamInfo<RoundedCase>& row) {
                             return std::string(row.param.name);
                         });

// The window's toolkit sets LC_ALL from the environment; a German desktop
// then makes strtod and printf use a decimal comma.
class DecimalCommaLocale : public testing::Test {
protected:
    void SetUp() override {
        m_previous = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
            GTEST_SKIP() << "de_DE.UTF-8 is not installed (test.sh generates it)";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST_F(DecimalCommaLocale, NumberTextStaysWithPoint) {
    EXPECT_EQ(parseNumber("0.1"), 0.1);
    EXPECT_EQ(parseNumber("0,1"), std::nullopt);
    EXPECT_EQ(formatNumber(11.5), "11.5");
}

TEST_F(DecimalCommaLocale, DefaultRunGivesTheSameTexts) {
    InMemoryFields fields;
    ASSERT_TRUE(calculate(fields).completed());
    EXPECT_EQ(fields.view(Field::txtP2), "0.9");
    EXPECT_EQ(fields.view(Field::txtH), "11.5");
    EXPECT_EQ(fields.view(Field::txtG11), "0.066");
    EXPECT_EQ(fields.view(Field::txtJ1), "1.27");
    EXPECT_EQ(fields.view(Field::TextN2), "243");
}

} // namespace
} // namespace eidesign
