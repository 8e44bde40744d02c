#pragma once

// Bobbin data of every EI size, all in mm: the winding area (depth x
// traverse) and the two terms of the mean length of a turn. These are the
// bobbins' own dimensions, not derived from the lamination (size 48 has a
// traverse of 9 in a window 24 high). The 133.2 bobbin has mltB 40, below its
// tongue of 44.4, where every other size has mltB a little above its tongue.

#include <array>

namespace eidesign {

/// The bobbin of one size, in mm.
struct BobbinRow {
    double EI;       ///< size number
    double mltA;     ///< enters the mean length of a turn with factor 3
    double depth;    ///< one side of the winding area
    double mltB;     ///< subtracted in the mean length of a turn
    double traverse; ///< other side of the winding area; the build divides by it
};

// clang-format off
/// Bobbin data by size, in rising size order.
inline constexpr std::array<BobbinRow, 14> BobbinTable{{
    {28, 10.3, 4.55, 8.5, 6.2},
    {35, 12.3, 5.5, 10.3, 7.4},
    {41, 15.5, 5.8, 13.5, 7.7},
    {48, 18.8, 5.8, 16.6, 9},
    {54, 21, 6.2, 18.5, 10.2},
    {57, 21.8, 6.9, 19.8, 11},
    {60, 22.6, 7.3, 20.6, 11.7},
    {66, 24.5, 8.3, 22.7, 13},
    {76.2, 29, 8.9, 26.5, 15.4},
    {85.8, 32, 11.3, 29.3, 17.5},
    {96, 35.7, 12.45, 33, 20},
    {105, 39, 14, 36, 23},
    {114, 43, 15, 39.5, 25},
    {133.2, 50, 16, 40, 28},
}};
// clang-format on

} // namespace eidesign
