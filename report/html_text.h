#pragma once

// Text for the report's HTML and SVG: field texts are whatever the user
// typed, so every text goes through appendEscaped on its way in. Colours come
// from the form's table (form/form_layout.h), so that the sheet marks a check
// as the window does.

#include "form/form_layout.h"

#include <array>
#include <string>
#include <string_view>

namespace eidesign {

/// Appends text with &, <, > and " written as entities.
void appendEscaped(std::string& out, std::string_view text);

/// The text with &, <, > and " written as entities.
std::string escaped(std::string_view text);

/// The bytes in base64 (RFC 4648, with padding), for a data: URL.
std::string base64(std::string_view bytes);

/// A colour as HTML and SVG write it: "#rrggbb", lower case.
struct HtmlColour {
    std::array<char, 7> chars;
    constexpr std::string_view text() const { return {chars.data(), chars.size()}; }
};

/// An Rgb colour of the form as HTML writes it.
constexpr HtmlColour htmlColour(const ui::Colour& colour) {
    constexpr std::string_view kHex = "0123456789abcdef";
    return {{'#', kHex[colour.r / 16U], kHex[colour.r % 16U], kHex[colour.g / 16U],
             kHex[colour.g % 16U], kHex[colour.b / 16U], kHex[colour.b % 16U]}};
}

} // namespace eidesign
