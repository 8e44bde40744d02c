#include "design/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eidesign {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when body is digits with an optional "." fraction (".5" and "5." too)
// and an optional exponent, and nothing else.
bool isPlainDecimal(std::string_view body) {
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < body.size() && isDigit(body[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == body.size();
}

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
    if (!isPlainDecimal(text))
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

namespace {

// The significant digits and decimal exponent of a value written by
// to_chars in scientific form ("-d.ddde+XX").
struct Decimal {
    char digits[20];
    std::size_t count = 0;
    int exponent = 0;
};

Decimal decompose(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (isDigit(*p))
            d.digits[d.count++] = *p;
    }
    ++p; // past 'e'
    if (*p == '+')
        ++p;
    std::from_chars(p, last, d.exponent);
    return d;
}

} // namespace

std::string formatNumber(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;

    // The shortest text that reads back as the value is also its rounding to
    // 15 significant digits whenever it has no more than 15: the value lies
    // within half a unit in the last place of the double, far less than half a
    // unit of the 15th digit. Only longer texts need the explicit rounding,
    // which is several times slower. Subnormals have too few bits for this.
    char sci[40];
    auto result = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific);
    Decimal d = decompose(sci, result.ptr);
    if (d.count > 15 || !std::isnormal(magnitude)) {
        result = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific, 14);
        d = decompose(sci, result.ptr);
    }
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;

    // Plain decimal: at most 309 integer digits, or "0." and 323 zeros before
    // the digits of the smallest subnormal.
    char out[360];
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
    return std::string(out, n);
}

} // namespace eidesign
