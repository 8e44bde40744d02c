#pragma once

// Standard bare diameters of enamelled copper magnet wire, chosen by pitch:
// the side, in mm, of the square of winding-window area that one strand may
// occupy. A row admits a pitch at or above its threshold (strictly above for
// the seven finest sizes); the last admitting row wins, so a pitch gets the
// largest standard wire that fits it with its enamel and winding clearance.

#include <array>

namespace eidesign {

/// How a standard-wire row compares the pitch with its threshold.
enum class WireComparison {
    Greater, ///< p > threshold
    AtLeast, ///< p >= threshold
};

/// One standard wire size and the smallest pitch that admits it.
struct StandardWireRow {
    WireComparison comparison;
    double threshold; ///< mm of pitch
    double size;      ///< standard bare diameter, mm
};

// clang-format off
/// 97 standard bare diameters from 0.045 mm to 2.5 mm, in rising order.
inline constexpr std::array<StandardWireRow, 97> StandardWireTable{{
    {WireComparison::Greater, 0, 0.045},
    {WireComparison::Greater, 0.049, 0.05},
    {WireComparison::Greater, 0.055, 0.056},
    {WireComparison::Greater, 0.067, 0.06},
    {WireComparison::Greater, 0.076, 0.063},
    {WireComparison::Greater, 0.085, 0.07},
    {WireComparison::Greater, 0.094, 0.08},
    {WireComparison::AtLeast, 0.105, 0.09},
    {WireComparison::AtLeast, 0.117, 0.1},
    {WireComparison::AtLeast, 0.132, 0.11},
    {WireComparison::AtLeast, 0.143, 0.12},
    {WireComparison::AtLeast, 0.148, 0.125},
    {WireComparison::AtLeast, 0.154, 0.13},
    {WireComparison::AtLeast, 0.164, 0.14},
    {WireComparison::AtLeast, 0.175, 0.15},
    {WireComparison::AtLeast, 0.187, 0.16},
    {WireComparison::AtLeast, 0.202, 0.17},
    {WireComparison::AtLeast, 0.212, 0.18},
    {WireComparison::AtLeast, 0.225, 0.19},
    {WireComparison::AtLeast, 0.235, 0.2},
    {WireComparison::AtLeast, 0.247, 0.21},
    {WireComparison::AtLeast, 0.258, 0.22},
    {WireComparison::AtLeast, 0.269, 0.23},
    {WireComparison::AtLeast, 0.279, 0.24},
    {WireComparison::AtLeast, 0.289, 0.25},
    {WireComparison::AtLeast, 0.299, 0.26},
    {WireComparison::AtLeast, 0.311, 0.27},
    {WireComparison::AtLeast, 0.321, 0.28},
    {WireComparison::AtLeast, 0.332, 0.29},
    {WireComparison::AtLeast, 0.342, 0.3},
    {WireComparison::AtLeast, 0.353, 0.31},
    {WireComparison::AtLeast, 0.364, 0.32},
    {WireComparison::AtLeast, 0.374, 0.33},
    {WireComparison::AtLeast, 0.387, 0.34},
    {WireComparison::AtLeast, 0.396, 0.35},
    {WireComparison::AtLeast, 0.411, 0.36},
    {WireComparison::AtLeast, 0.421, 0.37},
    {WireComparison::AtLeast, 0.431, 0.38},
    {WireComparison::AtLeast, 0.445, 0.39},
    {WireComparison::AtLeast, 0.46, 0.4},
    {WireComparison::AtLeast, 0.47, 0.41},
    {WireComparison::AtLeast, 0.48, 0.42},
    {WireComparison::AtLeast, 0.496, 0.43},
    {WireComparison::AtLeast, 0.507, 0.44},
    {WireComparison::AtLeast, 0.512, 0.45},
    {WireComparison::AtLeast, 0.522, 0.46},
    {WireComparison::AtLeast, 0.532, 0.47},
    {WireComparison::AtLeast, 0.543, 0.48},
    {WireComparison::AtLeast, 0.554, 0.49},
    {WireComparison::AtLeast, 0.565, 0.5},
    {WireComparison::AtLeast, 0.575, 0.51},
    {WireComparison::AtLeast, 0.595, 0.53},
    {WireComparison::AtLeast, 0.617, 0.55},
    {WireComparison::AtLeast, 0.64, 0.57},
    {WireComparison::AtLeast, 0.66, 0.59},
    {WireComparison::AtLeast, 0.671, 0.6},
    {WireComparison::AtLeast, 0.691, 0.62},
    {WireComparison::AtLeast, 0.701, 0.63},
    {WireComparison::AtLeast, 0.711, 0.64},
    {WireComparison::AtLeast, 0.72, 0.65},
    {WireComparison::AtLeast, 0.74, 0.67},
    {WireComparison::AtLeast, 0.76, 0.69},
    {WireComparison::AtLeast, 0.767, 0.7},
    {WireComparison::AtLeast, 0.777, 0.71},
    {WireComparison::AtLeast, 0.797, 0.72},
    {WireComparison::AtLeast, 0.817, 0.74},
    {WireComparison::AtLeast, 0.82, 0.75},
    {WireComparison::AtLeast, 0.84, 0.77},
    {WireComparison::AtLeast, 0.873, 0.8},
    {WireComparison::AtLeast, 0.925, 0.85},
    {WireComparison::AtLeast, 0.977, 0.9},
    {WireComparison::AtLeast, 1.03, 0.95},
    {WireComparison::AtLeast, 1.1, 1},
    {WireComparison::AtLeast, 1.14, 1.04},
    {WireComparison::AtLeast, 1.18, 1.08},
    {WireComparison::AtLeast, 1.21, 1.1},
    {WireComparison::AtLeast, 1.26, 1.15},
    {WireComparison::AtLeast, 1.307, 1.2},
    {WireComparison::AtLeast, 1.357, 1.25},
    {WireComparison::AtLeast, 1.41, 1.3},
    {WireComparison::AtLeast, 1.46, 1.35},
    {WireComparison::AtLeast, 1.51, 1.4},
    {WireComparison::AtLeast, 1.56, 1.45},
    {WireComparison::AtLeast, 1.61, 1.5},
    {WireComparison::AtLeast, 1.67, 1.56},
    {WireComparison::AtLeast, 1.71, 1.6},
    {WireComparison::AtLeast, 1.73, 1.62},
    {WireComparison::AtLeast, 1.79, 1.68},
    {WireComparison::AtLeast, 1.81, 1.7},
    {WireComparison::AtLeast, 1.85, 1.74},
    {WireComparison::AtLeast, 1.91, 1.8},
    {WireComparison::AtLeast, 2.01, 1.9},
    {WireComparison::AtLeast, 2.12, 2},
    {WireComparison::AtLeast, 2.24, 2.12},
    {WireComparison::AtLeast, 2.36, 2.24},
    {WireComparison::AtLeast, 2.49, 2.36},
    {WireComparison::AtLeast, 2.6, 2.5},
}};
// clang-format on

} // namespace eidesign
