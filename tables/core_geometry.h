#pragma once

// Lamination geometry of every EI size the program knows, all in mm. The
// sizes 28, 35 and 41 have proportions of their own; from 48 upward the rows
// follow width = 3 x tongue, window 0.5 x 1.5 tongue, height 2.5 x tongue.
// Kept row by row rather than derived, so that every value reads as rated.
// Sizes 54 and 60 are complete although no selection row produces them.

#include <array>

namespace eidesign {

/// One lamination size: outline, centre limb and winding window, in mm.
struct CoreGeometryRow {
    double EI;           ///< size number
    double height;       ///< overall height of E and I together
    double tongue;       ///< width of the centre limb
    double windowWidth;  ///< width of one winding window
    double windowHeight; ///< height of one winding window
    double width;        ///< overall width; equals the size number
};

// clang-format off
/// Lamination geometry by size, in rising size order.
inline constexpr std::array<CoreGeometryRow, 14> CoreGeometryTable{{
    {28, 25, 8, 6, 17, 28},
    {35, 29.5, 9.6, 7.7, 19.5, 35},
    {41, 33, 13, 8, 21, 41},
    {48, 40, 16, 8, 24, 48},
    {54, 45, 18, 9, 27, 54},
    {57, 47.5, 19, 9.5, 28.5, 57},
    {60, 50, 20, 10, 30, 60},
    {66, 55, 22, 11, 33, 66},
    {76.2, 63.5, 25.4, 12.7, 38.1, 76.2},
    {85.8, 71.5, 28.6, 14.3, 42.9, 85.8},
    {96, 80, 32, 16, 48, 96},
    {105, 87.5, 35, 17.5, 52.5, 105},
    {114, 95, 38, 19, 57, 114},
    {133.2, 111, 44.4, 22.2, 66.6, 133.2},
}};
// clang-format on

} // namespace eidesign
