#pragma once

// How much of the lamination's window the bare copper takes: the window
// utilisation Ku, the sum over the sized windings of turns x strands x the
// bare wire's cross-section, over the window's width x height. The slot fills
// of winding_fill.h judge the layers as wound; Ku is the figure a designer
// compares with other transformers.

#include "design/design_values.h"

namespace eidesign {

/// The strands a winding's copper is counted with: n, or 1 for a winding without a count.
double copperStrands(const WindingValues& w);

/// Bare copper area of every sized winding (turns x strands x pi/4 x d^2, mm^2), with the
/// turns as wound (woundTurns).
double copperArea(const DesignValues& values);

/// Window utilisation Ku: the bare copper area over the lamination's window area.
double windowUtilisation(const DesignValues& values);

/// Ku that a bobbin-wound mains transformer usually reaches; a design above it may not fit.
inline constexpr double kUsualWindowUtilisation = 0.4;

} // namespace eidesign
