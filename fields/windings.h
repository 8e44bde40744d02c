#pragma once

// The eight windings and their fields. Index 1 is the primary (row "P1"),
// 2 to 8 the secondaries S1 to S7; index 0 is unused so that the index reads
// as in the formulas (U1..U8, R1..R8). S5 to S7 use the current boxes cboI6,
// cboI11, cboI12 and S6, S7 the diameter boxes txtd80, txtd90.

#include "fields/fields.h"

#include <array>
#include <string_view>

namespace eidesign {

/// Index of the primary winding.
inline constexpr int kPrimary = 1;
/// Index of S1, the first secondary.
inline constexpr int kFirstSecondary = 2;
/// Index of S7, the last secondary.
inline constexpr int kLastSecondary = 8;

/// A per-winding quantity, indexed 1 (P1) to 8 (S7); index 0 is unused.
using PerWinding = std::array<double, 9>;

/// The row label of winding k: "P1", "S1" ... "S7".
inline constexpr std::array<std::string_view, 9> kWindingNames{"",   "P1", "S1", "S2", "S3",
                                                               "S4", "S5", "S6", "S7"};

/// Voltage box of winding k.
inline constexpr std::array<Field, 9> kVoltageFields{Field::cboU1, Field::cboU1, Field::cboU2,
                                                     Field::cboU3, Field::cboU4, Field::cboU5,
                                                     Field::cboU6, Field::cboU7, Field::cboU8};

/// Current box of secondary k (the primary's current is computed; entry 1 is a placeholder).
inline constexpr std::array<Field, 9> kCurrentFields{Field::cboI2, Field::cboI2,  Field::cboI2,
                                                     Field::cboI3, Field::cboI4,  Field::cboI5,
                                                     Field::cboI6, Field::cboI11, Field::cboI12};

/// Turns field of winding k.
inline constexpr std::array<Field, 9> kTurnsFields{Field::TextN1, Field::TextN1, Field::TextN2,
                                                   Field::TexTN3, Field::TextN4, Field::TextN5,
                                                   Field::TexTN6, Field::TextN7, Field::TextN8};

/// Strand count field of winding k.
inline constexpr std::array<Field, 9> kStrandFields{Field::txtNpp, Field::txtNpp, Field::txtNaa,
                                                    Field::txtNbb, Field::txtNcc, Field::txtNdd,
                                                    Field::txtNee, Field::txtNff, Field::txtNgg};

/// DC requirement field of secondary k (entry 1 is a placeholder: the primary has none).
inline constexpr std::array<Field, 9> kDcFields{Field::dcS1, Field::dcS1, Field::dcS1,
                                                Field::dcS2, Field::dcS3, Field::dcS4,
                                                Field::dcS5, Field::dcS6, Field::dcS7};

/// Bare diameter field of winding k.
inline constexpr std::array<Field, 9> kDiameterFields{Field::txtd10, Field::txtd10, Field::txtd20,
                                                      Field::txtd30, Field::txtd40, Field::txtd50,
                                                      Field::txtd60, Field::txtd80, Field::txtd90};

} // namespace eidesign
