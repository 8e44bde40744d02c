#pragma once

// Number text both ways, independent of the process locale: the window's
// toolkit sets the C locale from the environment, after which strtod and
// printf would read and write "0,1".

#include <optional>
#include <string>
#include <string_view>

namespace eidesign {

/// Reads a decimal number with "." as the point: blanks around, sign, fraction, exponent.
/// Nothing for the empty text, a decimal comma, group separators, inf, nan, hex, overflow.
std::optional<double> parseNumber(std::string_view text);

/// Writes a finite value with at most 15 significant digits, plain decimal, no exponent,
/// trailing zeros and point dropped, "0" for minus zero. Non-finite values give "".
std::string formatNumber(double value);

} // namespace eidesign
