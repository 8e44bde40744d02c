#include "design/regulation.h"

#include <array>
#include <charconv>
#include <cmath>

namespace eidesign {

double actualRegulation(double U1, double N1, double Uk, double Nk) {
    // The open-circuit voltage the turns ratio gives, against the rated voltage.
    const double open = U1 * Nk / N1;
    return (open - Uk) / Uk * 100;
}

std::string formatRegulation(double percent) {
    if (!std::isfinite(percent))
        return {};
    // to_chars rounds the binary value itself, so the text is the same under
    // every locale and on every machine.
    std::array<char, 400> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent,
                                      std::chars_format::fixed, 1);
    if (error != std::errc{})
        return {};
    std::string text(buffer.data(), end);
    // A small negative figure that rounds to nothing reads "0.0%", not "-0.0%".
    if (text == "-0.0")
        text = "0.0";
    text += '%';
    return text;
}

} // namespace eidesign
