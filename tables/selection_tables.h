#pragma once

// Core selection tables: which EI lamination size and stack height suit an
// output power, one table per permitted regulation class (10, 15, 20, 25 and
// 30 %). Each table lists, in rising order of output power, the core that is
// rated up to that power on the design basis of this program: 50 Hz, H50N
// steel, a temperature rise of at most 50 degrees, outputs up to 500 W.
//
// Rows are kept exactly as rated, including the places where the size falls
// back between rows (Table10 row 8 is EI 48, row 9 EI 41): a longer stack of a
// smaller core can be the better choice for that power.

#include <array>
#include <optional>
#include <span>

namespace eidesign {

/// One row of a selection table: the core rated for every P2 <= bound.
struct SelectionRow {
    double bound;                 ///< W; a P2 equal to the bound takes this row
    double EI;                    ///< lamination size (overall width, mm)
    double H;                     ///< stack height, mm
    double Pmax;                  ///< W, rated power of the row
    std::optional<double> Bshown; ///< T, a flux density shown beside the core, display only
    bool asksUser = false;        ///< the row offers two cores and the user picks one
};

/// The two cores offered by the question row of the 10 % table (11.3 W < P2 <= 13.1 W).
struct QuestionChoice {
    double EI;
    double H;
};
inline constexpr QuestionChoice kQuestionChoice48{48, 30.5};
inline constexpr QuestionChoice kQuestionChoice57{57, 19};
/// Rated power of either core of the question row (13 W, not the row's bound of 13.1 W).
inline constexpr double kQuestionRowPmax = 13;

// clang-format off
/// Regulation class 10 % (also used above 30 %); no continuation.
inline constexpr std::array<SelectionRow, 51> Table10{{
    {0.29, 28, 11.5, 0.29, std::nullopt},
    {0.7, 35, 11.5, 0.7, std::nullopt},
    {0.75, 35, 13.5, 0.75, std::nullopt},
    {1.2, 35, 15.5, 1.2, std::nullopt},
    {2.2, 41, 13.5, 2.2, std::nullopt},
    {3, 41, 16.5, 3, std::nullopt},
    {4.7, 41, 20, 4.7, std::nullopt},
    {5, 48, 16, 5, std::nullopt},
    {5.8, 41, 24.5, 5.8, std::nullopt},
    {7.2, 41, 26.5, 7.2, std::nullopt},
    {8.1, 48, 21, 8.1, std::nullopt},
    {9, 48, 23.5, 9, std::nullopt},
    {11.3, 48, 26.5, 11.3, std::nullopt},
    {13.1, 0, 0, kQuestionRowPmax, std::nullopt, true}, // EI 48 x 30.5 or EI 57 x 19, asked
    {15.5, 57, 22, 15.5, std::nullopt},
    {17.5, 48, 34, 17.5, std::nullopt},
    {20, 57, 25, 20, std::nullopt},
    {22, 48, 40, 22, std::nullopt},
    {26, 57, 30, 26, std::nullopt},
    {37, 66, 28, 37, std::nullopt},
    {48, 66, 32, 48, std::nullopt},
    {56, 66, 36, 56, std::nullopt},
    {60, 76.2, 24, 60, 1.55},
    {75, 76.2, 33, 75, 1.55},
    {83, 76.2, 33.5, 83, 1.55},
    {90, 76.2, 40.5, 90, 1.55},
    {95, 76.2, 42.5, 95, 1.55},
    {105, 76.2, 50.5, 105, 1.55},
    {115, 85.8, 42, 115, 1.55},
    {120, 85.8, 45, 120, 1.55},
    {125, 96, 30, 125, 1.55},
    {130, 85.8, 50, 130, 1.55},
    {145, 96, 40, 145, 1.55},
    {160, 96, 45, 160, 1.45},
    {180, 96, 65, 180, 1.4},
    {200, 96, 55, 200, 1.45},
    {215, 96, 60, 215, 1.45},
    {225, 96, 65, 225, 1.4},
    {230, 105, 50, 230, 1.4},
    {250, 114, 50, 250, 1.35},
    {270, 105, 65, 270, 1.4},
    {300, 114, 60, 300, 1.3},
    {350, 114, 70, 350, 1.25},
    {360, 133.2, 55, 360, 1.25},
    {380, 114, 80, 380, 1.2},
    {390, 133.2, 60, 390, 1.25},
    {420, 133.2, 65, 420, 1.2},
    {440, 133.2, 70, 440, 1.2},
    {460, 133.2, 75, 460, 1.15},
    {480, 133.2, 80, 480, 1.15},
    {500, 133.2, 85, 500, 1.15},
}};

/// Regulation class 15 %; continues with Table10. Row 3 is rated 1.9 W, above its bound.
inline constexpr std::array<SelectionRow, 18> Table15{{
    {0.7, 28, 11.5, 0.7, std::nullopt},
    {1.15, 35, 11.5, 1.15, std::nullopt},
    {1.3, 35, 13.5, 1.9, std::nullopt},
    {1.9, 35, 15.5, 1.9, std::nullopt},
    {3.5, 41, 13.5, 3.5, std::nullopt},
    {5, 41, 16.5, 5, std::nullopt},
    {6.8, 41, 20, 6.8, std::nullopt},
    {8.7, 41, 24.5, 8.7, std::nullopt},
    {11, 41, 26.5, 11, std::nullopt},
    {13.3, 48, 21, 13.3, std::nullopt},
    {15, 48, 23.5, 15, std::nullopt},
    {18, 48, 26.5, 18, std::nullopt},
    {20.5, 57, 19, 20.5, std::nullopt},
    {22, 48, 30.5, 22, std::nullopt},
    {25, 57, 22, 25, std::nullopt},
    {29, 57, 25, 29, std::nullopt},
    {30.5, 48, 40, 30.5, std::nullopt},
    {38, 57, 30, 38, std::nullopt},
}};

/// Regulation class 20 %; continues with Table15.
inline constexpr std::array<SelectionRow, 13> Table20{{
    {0.98, 28, 11.5, 0.98, std::nullopt},
    {1.7, 35, 11.5, 1.7, std::nullopt},
    {1.9, 35, 13.5, 1.9, std::nullopt},
    {2.6, 35, 15.5, 2.6, std::nullopt},
    {4.5, 41, 13.5, 4.5, std::nullopt},
    {6.7, 41, 16.5, 6.7, std::nullopt},
    {9.5, 41, 20, 9.5, std::nullopt},
    {13.2, 41, 24.5, 13.2, std::nullopt},
    {14, 41, 26.5, 14, std::nullopt},
    {15.5, 48, 21, 15.5, std::nullopt},
    {20, 48, 23.5, 20, std::nullopt},
    {23, 48, 26.5, 23, std::nullopt},
    {24, 57, 19, 24, std::nullopt},
}};

/// Regulation class 25 %; continues with Table20.
inline constexpr std::array<SelectionRow, 11> Table25{{
    {1.15, 28, 11.5, 1.15, std::nullopt},
    {2.1, 35, 11.5, 2.1, std::nullopt},
    {2.5, 35, 13.5, 2.5, std::nullopt},
    {3.5, 35, 15.5, 3.5, std::nullopt},
    {6.2, 41, 13.5, 6.2, std::nullopt},
    {8.5, 41, 16.5, 8.5, std::nullopt},
    {11, 41, 20, 11, std::nullopt},
    {12.5, 48, 16, 12.5, std::nullopt},
    {15, 41, 24.5, 15, std::nullopt},
    {16.8, 41, 26.5, 16.8, std::nullopt},
    {18, 48, 21, 18, std::nullopt},
}};

/// Regulation class 30 %; continues with Table25.
inline constexpr std::array<SelectionRow, 8> Table30{{
    {1.6, 28, 11.5, 1.6, std::nullopt},
    {2.5, 35, 11.5, 2.5, std::nullopt},
    {3, 35, 13.5, 3, std::nullopt},
    {4, 35, 15.5, 4, std::nullopt},
    {7, 41, 13.5, 7, std::nullopt},
    {9.5, 41, 16.5, 9.5, std::nullopt},
    {13.2, 41, 20, 13.2, std::nullopt},
    {19, 41, 26.5, 19, std::nullopt},
}};
// clang-format on

/// The regulation classes, each naming the table consulted when P2 is above its last bound.
enum class RegulationClass { Percent10, Percent15, Percent20, Percent25, Percent30 };

/// The rows of one regulation class's own table.
std::span<const SelectionRow> selectionTable(RegulationClass regulationClass);

/// The class whose table is consulted next, or nothing after the 10 % table.
std::optional<RegulationClass> continuationOf(RegulationClass regulationClass);

/// The class whose table a regulation percent E5 starts from (above 30 % counts as 10 %).
RegulationClass regulationClassFor(double E5);

/// Where a selection lookup landed: the table and the 1-based row number in it.
struct SelectionMatch {
    RegulationClass table;
    int rowNumber;
    const SelectionRow* row;
};

/// The first row with P2 <= bound along the chain from E5's table, or nothing above 500 W.
std::optional<SelectionMatch> findSelectionRow(double E5, double P2);

/// The lamination sizes the selection tables make, in rising order: the sizes a given core
/// may have. The core tables also hold EI 54 and EI 60, which no row chooses and no stack
/// height of the tables fits.
inline constexpr std::array<double, 12> kGivenCoreSizes{28,   35,   41, 48,  57,  66,
                                                        76.2, 85.8, 96, 105, 114, 133.2};

/// The most stack heights any one size has in the tables.
inline constexpr std::size_t kMostStacksPerSize = 8;

/// The stack heights the tables give size EI, mm, in rising order, each once; the question
/// row's two cores count as rows. heights() views this object: keep it while it is read.
struct TableStacks {
    std::array<double, kMostStacksPerSize> H{};
    std::size_t count = 0;
    std::span<const double> heights() const { return {H.data(), count}; }
};

/// The stack heights of the selection tables for lamination size EI.
TableStacks tableStacks(double EI);

} // namespace eidesign
