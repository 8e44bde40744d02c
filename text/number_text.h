#pragma once

// Number text both ways, independent of the process locale: the window's
// toolkit sets the C locale from the environment, after which strtod and
// printf would read and write "0,1".

#include "text/floating_point.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eidesign {

/// Reads a decimal number with "." as the point: blanks around, sign, fraction, exponent.
/// Nothing for the empty text, a decimal comma, group separators, inf, nan, hex, overflow.
std::optional<double> parseNumber(std::string_view text);

/// The text formatNumber writes, held in place rather than on the heap.
class NumberText {
public:
    /// Writes value as formatNumber does.
    explicit NumberText(double value);

    /// The text.
    std::string_view view() const { return {m_text, m_size}; }

private:
    // A sign, "0." and 323 zeros before the digits of the smallest subnormal,
    // or a sign and the 309 integer digits of the largest double.
    char m_text[360];
    std::size_t m_size = 0;
};

/// Writes a finite value with at most 15 significant digits, plain decimal, no exponent,
/// trailing zeros and point dropped, "0" for minus zero. Non-finite values give "".
std::string formatNumber(double value);

/// Writes a finite value with exactly `decimals` decimals, rounded as the binary value lies
/// ("1.70"); "" for non-finite values.
std::string formatFixed(double value, int decimals);

/// A figure for the user to read: formatFixed, with a value that rounds to zero written
/// without its sign ("0.00", never "-0.00").
std::string formatFigure(double value, int decimals);

/// The value a figure shows with `decimals` decimals, read back; empty if it has none.
std::optional<double> shownValue(double value, int decimals);

/// Rounds a finite value to `digits` significant digits and writes it as formatNumber does,
/// for figures that have no field of their own; "" for non-finite values.
std::string formatSignificant(double value, int digits);

} // namespace eidesign
