#include "design/core_and_turns.h"
#include "estimates/estimates.h"
#include "tables/core_dimensions.h"
#include "tables/selection_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eidesign {
namespace {

// The tables give their figures to 0.1 mm (a few to 0.05): a derivation that lands within
// half of that is the row.
constexpr double kTableRounding = 0.05;

// How far each bobbin figure of a table size lies from its row. The bobbin table holds the
// bobbins' own dimensions, which no rule derives to 0.1 mm; the derivation is used only off
// the tables, and a table size keeps its row (GivenCoreData below).
struct BobbinRow {
    double EI;
    bool scrapless;   ///< the lamination is 3a wide, window 0.5a x 1.5a, 2.5a high
    double depthOff;  ///< |derived - table|, mm, at most
    double travOff;   ///< traverse
    double mltAOff;   ///< mltA
    double mltBOff;   ///< mltB
    double awinRatio; ///< derived Awin / table Awin lies within 1 +- this
};

// clang-format off
constexpr BobbinRow kRows[] = {
    // 28, 35 and 41 have their own proportions: their lamination is derived from their full
    // set, not from the size number.
    {28,    false, 0.2,  0.15, 0.5,  0.1,  0.07},
    {35,    false, 0.45, 0.2,  0.75, 0.25, 0.06},
    {41,    false, 0.2,  0.1,  0.2,  0.1,  0.04},
    {48,    true,  0.1,  0.1,  0.2,  0.1,  0.01},
    {57,    true,  0.1,  0.2,  0.1,  0.05, 0.03},
    {66,    true,  0.1,  0.25, 0.7,  0.2,  0.02},
    {76.2,  true,  0.8,  0.2,  0.1,  0.15, 0.1},
    {85.8,  true,  0.3,  0.3,  0.5,  0.4,  0.02},
    {96,    true,  0.05, 0.15, 0.5,  0.2,  0.01},
    {105,   true,  0.3,  0.8,  0.5,  0.25, 0.06},
    {114,   true,  0.05, 0.75, 0.2,  0.2,  0.04},
    // The 133.2 bobbin's mltB of 40 lies below its 44.4 mm tongue, as no other bobbin's
    // does; its depth too is 1.65 mm short of the rule. The fit leaves it out.
    {133.2, true,  1.7,  0.7,  0.2,  6.0,  0.14},
};
// clang-format on

TEST(CoreDimensions, EachTableSizeDerivesToItsRow) {
    ASSERT_EQ(std::size(kRows), kGivenCoreSizes.size());
    for (const BobbinRow& r : kRows) {
        SCOPED_TRACE("EI " + std::to_string(r.EI));
        const CoreData table = lookupCoreData(r.EI);
        // The lamination: from the size number where the size is scrapless; from its full set
        // (tongue, window, the outline given) where it is not, and the outline derived from
        // tongue and window only where the limbs are a/2.
        const LaminationDimensions scrapless = scraplessLamination(r.EI);
        const bool matches =
            std::abs(scrapless.tongue - table.tongue) <= kTableRounding &&
            std::abs(scrapless.windowWidth - table.windowWidth) <= kTableRounding &&
            std::abs(scrapless.windowHeight - table.windowHeight) <= kTableRounding &&
            std::abs(scrapless.height - table.height) <= kTableRounding &&
            scrapless.width == table.width;
        EXPECT_EQ(matches, r.scrapless);
        const LaminationDimensions own = completeLamination(
            {table.tongue, table.windowWidth, table.windowHeight, table.width, table.height});
        EXPECT_EQ(own.width, table.width);
        EXPECT_EQ(own.height, table.height);
        if (r.scrapless) {
            const LaminationDimensions outline =
                completeLamination({table.tongue, table.windowWidth, table.windowHeight, 0, 0});
            EXPECT_NEAR(outline.width, table.width, kTableRounding);
            EXPECT_NEAR(outline.height, table.height, kTableRounding);
        }
        // Weight and path length come from the outline alone: derived, they are the table's.
        const CoreData derived = deriveCoreData(r.scrapless ? scrapless : own);
        EXPECT_NEAR(coreWeight(derived, 30), coreWeight(table, 30), 0.0011);
        EXPECT_NEAR(magneticPathLength(derived), magneticPathLength(table), 4 * kTableRounding);
        // The bobbin: the model fitted to the table's bobbins, each figure within its bound.
        // (1e-9: the bound is a figure of 0.05 mm steps, the difference a binary one.)
        EXPECT_NEAR(derived.depth, table.depth, r.depthOff + 1e-9);
        EXPECT_NEAR(derived.traverse, table.traverse, r.travOff + 1e-9);
        EXPECT_NEAR(derived.mltA, table.mltA, r.mltAOff + 1e-9);
        EXPECT_NEAR(derived.mltB, table.mltB, r.mltBOff + 1e-9);
        EXPECT_NEAR(derived.Awin / table.Awin, 1, r.awinRatio);
    }
}

TEST(CoreDimensions, SizesOffTheTablesAreScraplessAndTakeTheNearestTongue) {
    // EI-102: tongue 34, window 17 x 51, 85 high; the nearest table tongue is 105's 35.
    const LaminationDimensions l = scraplessLamination(102);
    EXPECT_EQ(l.tongue, 34);
    EXPECT_EQ(l.windowWidth, 17);
    EXPECT_EQ(l.windowHeight, 51);
    EXPECT_EQ(l.height, 85);
    EXPECT_EQ(l.width, 102);
    const CoreData core = deriveCoreData(l);
    EXPECT_EQ(core.depth, 13.28);    // 17 - (1 + 0.08 x 34)
    EXPECT_EQ(core.traverse, 21.51); // (51 - 3 x (1.3 + 0.04 x 34)) / 2
    EXPECT_EQ(core.mltA, 38.4);
    EXPECT_EQ(core.mltB, 35.22);
    EXPECT_EQ(nearestTableSize(34), 105);
    // Between 96's 32 and 105's 35, 33.5 is as near to both: the larger.
    EXPECT_EQ(nearestTableSize(33.5), 105);
    EXPECT_EQ(nearestTableSize(20), 57);
    EXPECT_EQ(nearestTableSize(6), 28);
    EXPECT_EQ(nearestTableSize(60), 133.2);
}

TEST(CoreDimensions, EveryTableStackIsWithinTheStackLimits) {
    for (double EI : kGivenCoreSizes) {
        const double a = lookupCoreData(EI).tongue;
        const TableStacks stacks = tableStacks(EI);
        for (double H : stacks.heights()) {
            EXPECT_GE(H, kLeastStack * a) << EI << " x " << H;
            EXPECT_LE(H, kMostStack * a) << EI << " x " << H;
        }
    }
}

} // namespace
} // namespace eidesign
