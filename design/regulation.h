#pragma once

#include <string>

namespace eidesign {

/// Actual voltage regulation of a secondary on the full-load basis, in percent:
/// (U1 x Nk / N1 - Uk) / Uk x 100, with Nk the turns wound (after the copper-drop correction).
double actualRegulation(double U1, double N1, double Uk, double Nk);

/// A regulation in percent with one decimal and a percent sign ("8.0%"); empty if not finite.
std::string formatRegulation(double percent);

} // namespace eidesign
