#pragma once

// A core by its dimensions: the lamination of any EI size, the scrapless proportions
// or a full set of dimensions, and the bobbin and mean-turn terms derived from it, for
// the sizes the core tables do not hold. A size the tables hold keeps its table rows.
//
// Whether the table sizes are scrapless (tongue a; overall width 3a; window 0.5a wide and
// 1.5a high; overall height 2.5a, that is a yoke and outer limbs of a/2): sizes 48 to 133.2,
// and 54 and 60, are, to the tables' 0.1 mm; 28 (tongue 8, window 6 x 17, 25 high), 35
// (9.6, 7.7 x 19.5, 29.5) and 41 (13, 8 x 21, 33) have proportions of their own, wider
// windows and narrower limbs. The proportions follow from stamping two E's' centre limbs out
// of each other's windows, so that the window width is half the tongue and the yoke and
// outer limbs, each carrying half the centre limb's flux, are half the tongue wide
// (Midcom technical note TN-85, "Laminations: how they are made",
// http://www.midcom-inc.com/Tech/tn85.asp).

#include "tables/core_data.h"

#include <optional>

namespace eidesign {

/// The outline of one lamination (E and I together) and its winding window, mm.
struct LaminationDimensions {
    double tongue = 0;       ///< centre limb width a
    double windowWidth = 0;  ///< width of one winding window
    double windowHeight = 0; ///< height of the winding window
    double width = 0;        ///< overall width, the size number of a scrapless lamination
    double height = 0;       ///< overall height of E and I together
};

/// The smallest and largest tongue a core may have, mm: EI-18 to EI-180 in the scrapless
/// proportions. Below 6 mm a bobbin's walls (about 1.5 mm, see deriveCoreData) leave almost
/// no window; above 60 mm a lamination is past the 500 W the method covers many times over.
inline constexpr double kLeastTongue = 6;
inline constexpr double kMostTongue = 60;
/// The size numbers of those tongues in the scrapless proportions (3 x the tongue).
inline constexpr double kLeastCoreSize = 3 * kLeastTongue;
inline constexpr double kMostCoreSize = 3 * kMostTongue;

/// The window a full set may have, as multiples of the tongue. A window narrower than
/// 0.2 x the tongue holds no winding worth the name, and one wider than twice the tongue
/// (or higher than 5 x) is a lamination no maker stamps: its turn-per-volt, mean-turn and
/// fill figures would be far from every core the method was made on.
inline constexpr double kLeastWindowWidth = 0.2;
inline constexpr double kMostWindowWidth = 2;
inline constexpr double kLeastWindowHeight = 0.5;
inline constexpr double kMostWindowHeight = 5;

/// The outer limbs and the yoke, as multiples of the tongue: at least a quarter (below it
/// they carry twice the centre limb's flux density), at most the whole tongue.
inline constexpr double kLeastLimb = 0.25;
inline constexpr double kMostLimb = 1;

/// The stack a given core may have, as multiples of its tongue. Below a quarter of the
/// tongue the limb is four times wider than deep (2 mm, four 0.5 mm sheets, on the
/// smallest table tongue of 8 mm), where the 0.96 stacking factor, which assumes a stack of
/// many sheets, and a bobbin's rectangular tube no longer hold; above 3 x the tongue the limb
/// is long and thin, past every stack the tables give (EI-48 x 40 is 2.5 x its tongue).
inline constexpr double kLeastStack = 0.25;
inline constexpr double kMostStack = 3;

/// The scrapless lamination of size number EI (its overall width, mm): tongue EI / 3.
LaminationDimensions scraplessLamination(double EI);

/// The full set with the overall width and height a scrapless lamination would have
/// around this tongue and window, where they are 0 (not given): outer limbs and yoke
/// of half the tongue each.
LaminationDimensions completeLamination(LaminationDimensions given);

/// Every figure of CoreData derived from a lamination's dimensions (see the .cpp for each
/// derivation and its source). The bobbin terms are a model of a two-section bobbin fitted
/// to the tables' own bobbins, which are the bobbins' dimensions and cannot be derived.
CoreData deriveCoreData(const LaminationDimensions& lamination);

/// The table size whose tongue is nearest this tongue, among the sizes a given core took
/// before (the selection sizes); between two equally near, the larger. Its per-size
/// constants (the working flux density) serve a core that is not in the tables.
double nearestTableSize(double tongue);

} // namespace eidesign
