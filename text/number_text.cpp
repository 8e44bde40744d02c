#include "text/number_text.h"

// The general conversions beside the exact fast paths below: fast_float reads
// and {fmt} writes, both correctly rounded and both the same code on every
// platform, where the standard library's from_chars and to_chars for double
// are missing on some (WebAssembly) and strtod and printf follow the locale.
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <system_error>

namespace eidesign {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every power of ten up to 10^22 is a double exactly (5^22 < 2^53), so one
// multiplication or division by it rounds correctly.
constexpr int kLargestExactPower = 22;
constexpr double kExactPowersOfTen[kLargestExactPower + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};

// The doubles nearest to 10^-k: what pow(10, -k) gives where it is
// correctly rounded, for the scale of a rounding to significant digits.
constexpr double kPowersOfTenBelowOne[kLargestExactPower + 1] = {
    1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
    1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22,
};

// Every whole number up to 2^53 is a double exactly.
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// The significand holds at most 19 digits without overflow.
constexpr int kSignificandDigits = 19;

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // Accepted: digits with an optional "." fraction (".5" and "5." too) and
    // an optional exponent, and nothing else. On the way the digits are
    // gathered as a whole number M and a count of fraction digits, so that
    // the value is M x 10^(exponent - fractionDigits).
    const char* p = text.data();
    const char* const end = p + text.size();
    std::uint64_t M = 0;
    int significantDigits = 0;
    bool allDigitsInM = true;
    std::size_t mantissaDigits = 0;
    std::size_t fractionDigits = 0;
    auto take = [&](char c) {
        if (M == 0 && c == '0')
            return; // a leading zero adds nothing to M
        if (significantDigits < kSignificandDigits) {
            M = M * 10 + static_cast<unsigned>(c - '0');
            ++significantDigits;
        } else {
            allDigitsInM = false;
        }
    };
    for (; p != end && isDigit(*p); ++p, ++mantissaDigits)
        take(*p);
    if (p != end && *p == '.') {
        for (++p; p != end && isDigit(*p); ++p, ++mantissaDigits, ++fractionDigits)
            take(*p);
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    std::int64_t exponent = 0;
    bool exponentKept = true; // false when the exponent has too many digits to keep
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        std::size_t exponentDigits = 0;
        for (; p != end && isDigit(*p); ++p, ++exponentDigits) {
            // Far beyond any double's range: left to the general reading.
            if (exponent < 100000)
                exponent = exponent * 10 + (*p - '0');
            else
                exponentKept = false;
        }
        if (exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return std::nullopt;

    // M and the power of ten both exact: the one operation rounds the
    // decimal correctly, as the standard library would.
    if (allDigitsInM && exponentKept && M <= kLargestExactWhole && fractionDigits <= 100000) {
        const std::int64_t power = exponent - static_cast<std::int64_t>(fractionDigits);
        if (power >= -kLargestExactPower && power <= kLargestExactPower) {
            const double m = static_cast<double>(M);
            const double value = power >= 0
                                     ? m * kExactPowersOfTen[static_cast<std::size_t>(power)]
                                     : m / kExactPowersOfTen[static_cast<std::size_t>(-power)];
            return negative ? -value : value;
        }
    }

    double value = 0;
    const auto [last, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value,
                                                      fast_float::chars_format::general);
    if (error != std::errc() || last != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // fast_float gives 0 for a text below the smallest subnormal; such a text
    // is out of range, as the overflow to infinity is.
    if (value == 0 && M != 0)
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

// The shortest D x 10^-k (k >= 0, D below 10^15, so at most 15 significant
// digits) that reads back as magnitude, found by trying k = 0, 1, 2, ...
//
// Why this is the shortest round-trip text: with at most 15 digits, decimals
// one unit of the last digit apart lie more than four units in the last place
// of the double apart, while the decimals that read back as magnitude span
// one, so at most one of them reads back; that one lies within 0.12 of the
// exact magnitude x 10^k, and the rounded product is off by at most 0.07
// more, so rounding the product finds it. The first k that works has the
// fewest digits. D / 10^k is one correctly rounded division (D and 10^k
// exact), so the comparison is the read-back itself.
bool shortestScaled(double magnitude, std::uint64_t& D, int& k) {
    for (int i = 0; i <= kLargestExactPower; ++i) {
        const double power = kExactPowersOfTen[i];
        const double scaled = magnitude * power;
        if (!(scaled < 1e15))
            return false;
        const auto candidate = static_cast<std::uint64_t>(scaled + 0.5);
        if (static_cast<double>(candidate) / power == magnitude) {
            D = candidate;
            k = i;
            return true;
        }
    }
    return false;
}

// Writes D x 10^-k as plain decimal, trailing zeros of the fraction dropped.
std::size_t writeScaled(std::uint64_t D, int k, bool negative, char* out) {
    char reversed[20]; // least significant digit first
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + D % 10);
        D /= 10;
    } while (D != 0);
    int first = 0;
    while (k > 0 && reversed[first] == '0') {
        ++first;
        --k;
    }
    std::size_t n = 0;
    if (negative)
        out[n++] = '-';
    const int digits = count - first;
    if (digits <= k) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = digits; i < k; ++i)
            out[n++] = '0';
        for (int i = count - 1; i >= first; --i)
            out[n++] = reversed[i];
    } else {
        const int intDigits = digits - k; // before the point
        int written = 0;
        for (int i = count - 1; i >= first; --i) {
            if (written++ == intDigits)
                out[n++] = '.';
            out[n++] = reversed[i];
        }
    }
    return n;
}

// The significant digits and decimal exponent of a value as {fmt} writes it,
// plain ("0.00123", "1234.5") or with an exponent ("1.5e+20", "1.25e-07").
struct Decimal {
    char digits[20];
    std::size_t count = 0;
    int exponent = 0; // of the first significant digit
};

Decimal decompose(const char* first, const char* last) {
    Decimal d;
    int pointAt = -1;   // digits before the point, -1 while none is seen
    int digitsSeen = 0; // leading zeros included
    int firstSignificant = -1;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.') {
            pointAt = digitsSeen;
            continue;
        }
        if (*p != '0' && firstSignificant < 0)
            firstSignificant = digitsSeen;
        if (firstSignificant >= 0)
            d.digits[d.count++] = *p;
        ++digitsSeen;
    }
    if (pointAt < 0)
        pointAt = digitsSeen;
    int exponent = 0;
    if (p != last) {
        ++p; // past 'e'
        const bool negativeExponent = *p == '-';
        for (++p; p != last; ++p) // past the sign, which {fmt} always writes
            exponent = exponent * 10 + (*p - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    d.exponent = pointAt - 1 - firstSignificant + exponent;
    return d;
}

// Any finite non-zero magnitude: the shortest text that reads back, or the
// rounding to 15 significant digits where that is longer.
std::size_t writeGeneral(double magnitude, bool negative, char* out) {
    // The shortest text that reads back as the value is also its rounding to
    // 15 significant digits whenever it has no more than 15: the value lies
    // within half a unit in the last place of the double, far less than half a
    // unit of the 15th digit. Only longer texts need the explicit rounding,
    // which is several times slower. Subnormals have too few bits for this.
    char sci[40];
    auto result = fmt::format_to_n(sci, sizeof sci, "{}", magnitude);
    Decimal d = decompose(sci, result.out);
    if (d.count > 15 || !std::isnormal(magnitude)) {
        result = fmt::format_to_n(sci, sizeof sci, "{:.14e}", magnitude);
        d = decompose(sci, result.out);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;

    std::size_t n = 0;
    if (negative)
        out[n++] = '-';
    if (d.exponent >= 0) {
        const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
        for (std::size_t i = 0; i < intDigits; ++i)
            out[n++] = i < d.count ? d.digits[i] : '0';
        if (d.count > intDigits) {
            out[n++] = '.';
            for (std::size_t i = intDigits; i < d.count; ++i)
                out[n++] = d.digits[i];
        }
    } else {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = -1; i > d.exponent; --i)
            out[n++] = '0';
        for (std::size_t i = 0; i < d.count; ++i)
            out[n++] = d.digits[i];
    }
    return n;
}

} // namespace

NumberText::NumberText(double value) {
    if (!std::isfinite(value))
        return;
    if (value == 0) {
        m_text[0] = '0';
        m_size = 1;
        return;
    }
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    std::uint64_t D = 0;
    int k = 0;
    m_size = shortestScaled(magnitude, D, k) ? writeScaled(D, k, negative, m_text)
                                             : writeGeneral(magnitude, negative, m_text);
}

std::string formatNumber(double value) {
    return std::string(NumberText(value).view());
}

std::string formatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return {};
    // Compiled, the format string is not parsed again on every call: a third of
    // the cost of each figure a Calculate shows.
    return fmt::format(FMT_COMPILE("{:.{}f}"), value, decimals);
}

std::string formatFigure(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string formatSignificant(double value, int digits) {
    if (value == 0 || !std::isfinite(value))
        return formatNumber(value);
    // The decimal exponent and the power of ten come from {fmt} and from
    // tables rather than from log10 and pow, whose last bit differs from one
    // maths library to the next.
    char shortest[40];
    const auto written = fmt::format_to_n(shortest, sizeof shortest, "{}", std::fabs(value));
    const int power = digits - 1 - decompose(shortest, written.out).exponent;
    if (power < -kLargestExactPower || power > kLargestExactPower) {
        // Far from the figures a design has: the correctly rounded digits.
        const std::string text = fmt::format("{:.{}e}", value, digits - 1);
        return formatNumber(parseNumber(text).value_or(value));
    }
    const double scale = power >= 0 ? kExactPowersOfTen[static_cast<std::size_t>(power)]
                                    : kPowersOfTenBelowOne[static_cast<std::size_t>(-power)];
    return formatNumber(std::round(value * scale) / scale);
}

std::optional<double> shownValue(double value, int decimals) {
    return parseNumber(formatFigure(value, decimals));
}

} // namespace eidesign
