#include "tables/core_data.h"
#include "tables/flux_density.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

namespace eidesign {
namespace {

TEST(FluxDensity, StrictThresholdsEachOverride) {
    const std::pair<double, double> cases[] = {
        {28, 1.9},    {34, 1.9},    {34.5, 1.7}, {35, 1.7},   {40, 1.7},
        {40.5, 1.55}, {76.2, 1.55}, {85, 1.55},  {85.8, 1.2}, {133.2, 1.2},
    };
    for (const auto& [EI, B] : cases)
        EXPECT_EQ(fluxDensityFor(EI), B) << "EI " << EI;
}

TEST(FluxDensity, NoValueAtOrBelowZero) {
    EXPECT_EQ(fluxDensityFor(0), std::nullopt);
    EXPECT_EQ(fluxDensityFor(-5), std::nullopt);
}

TEST(CoreData, SizeFortyEightFillsEveryField) {
    const CoreData core = lookupCoreData(48);
    EXPECT_EQ(core.height, 40);
    EXPECT_EQ(core.tongue, 16);
    EXPECT_EQ(core.windowWidth, 8);
    EXPECT_EQ(core.windowHeight, 24);
    EXPECT_EQ(core.width, 48);
    EXPECT_EQ(core.mltA, 18.8);
    EXPECT_EQ(core.depth, 5.8);
    EXPECT_EQ(core.mltB, 16.6);
    EXPECT_EQ(core.traverse, 9);
    EXPECT_EQ(core.Awin, 5.8 * 9);
}

TEST(CoreData, RowsFoundByExactSize) {
    EXPECT_DOUBLE_EQ(lookupCoreData(28).Awin, 28.21);
    EXPECT_EQ(lookupCoreData(133.2).mltB, 40);
    EXPECT_EQ(lookupCoreData(133.2).Awin, 448);
    // A size read back from its text finds the row in both tables.
    const CoreData fromText = lookupCoreData(*parseNumber("85.8"));
    EXPECT_EQ(fromText.tongue, 28.6);
    EXPECT_EQ(fromText.traverse, 17.5);
    // Sizes no selection row produces still answer.
    EXPECT_EQ(lookupCoreData(54).tongue, 18);
    EXPECT_EQ(lookupCoreData(60).traverse, 11.7);
    EXPECT_TRUE(hasCoreData(54));
}

TEST(CoreData, MissGivesZerosAndNoRow) {
    const CoreData core = lookupCoreData(50);
    EXPECT_EQ(core.tongue, 0);
    EXPECT_EQ(core.height, 0);
    EXPECT_EQ(core.traverse, 0);
    EXPECT_EQ(core.Awin, 0);
    EXPECT_FALSE(hasCoreData(50));
    EXPECT_FALSE(hasCoreData(76.20001));
}

} // namespace
} // namespace eidesign
