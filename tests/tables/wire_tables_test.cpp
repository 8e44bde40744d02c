#include "tables/outer_diameter.h"
#include "tables/standard_wire.h"
#include "tables/wire_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eidesign {
namespace {

double justAbove(double x) {
    return std::nextafter(x, 10.0);
}
double justBelow(double x) {
    return std::nextafter(x, -10.0);
}

TEST(StandardWire, ComparisonDecidesAtThreshold) {
    const std::pair<double, double> cases[] = {
        {0.049, 0.045}, {justAbove(0.049), 0.05},
        {0.085, 0.063}, {justBelow(0.105), 0.08},
        {0.105, 0.09},  {0.3, 0.26},
        {2.59, 2.36},   {2.6, 2.5},
        {40, 2.5},
    };
    for (const auto& [p, d] : cases) {
        WireLookupState state;
        EXPECT_EQ(selectStandardWire(p, state), d) << "p " << p;
        EXPECT_EQ(state.standardDiameter, d);
    }
}

TEST(StandardWire, NothingAdmittedInFreshState) {
    for (double p : {0.0, -0.2}) {
        WireLookupState state;
        EXPECT_EQ(selectStandardWire(p, state), 0) << "p " << p;
    }
}

TEST(OuterDiameter, FirstRowAtOrAboveWins) {
    const std::pair<double, double> cases[] = {
        {0.045, 0.06}, {0, 0.06},     {-1, 0.06},    {justAbove(0.045), 0.064},
        {0.3, 0.334},  {0.51, 0.544}, {0.55, 0.574}, {0.64, 0.649},
        {1.08, 1.164}, {2.55, 2.578},
    };
    for (const auto& [d, D] : cases) {
        WireLookupState state;
        EXPECT_EQ(outerDiameterOf(d, state), D) << "d " << d;
    }
}

TEST(WireLookupState, MissReturnsWhatTheRunLastSet) {
    WireLookupState fresh;
    EXPECT_EQ(outerDiameterOf(2.56, fresh), 0);
    EXPECT_EQ(fresh.standardDiameter, 0);

    WireLookupState run;
    outerDiameterOf(0.3, run);
    EXPECT_EQ(outerDiameterOf(2.56, run), 0.334);
    EXPECT_EQ(run.standardDiameter, 0.3);
}

TEST(WireLookupState, LookupsShareTheStandardDiameter) {
    WireLookupState afterOuter;
    outerDiameterOf(0.55, afterOuter);
    // The nominal size of the row 0.55 fell into, not 0.55 itself.
    EXPECT_EQ(selectStandardWire(0, afterOuter), 0.53);

    WireLookupState afterSelect;
    EXPECT_EQ(selectStandardWire(0.3, afterSelect), 0.26);
    EXPECT_EQ(selectStandardWire(0, afterSelect), 0.26);
}

TEST(WireTables, RowsRiseStrictly) {
    for (std::size_t i = 1; i < StandardWireTable.size(); ++i) {
        EXPECT_LT(StandardWireTable[i - 1].threshold, StandardWireTable[i].threshold) << i;
        EXPECT_LT(StandardWireTable[i - 1].size, StandardWireTable[i].size) << i;
    }
    for (std::size_t i = 1; i < OuterDiameterTable.size(); ++i) {
        EXPECT_LT(OuterDiameterTable[i - 1].bound, OuterDiameterTable[i].bound) << i;
        EXPECT_LT(OuterDiameterTable[i - 1].nominal, OuterDiameterTable[i].nominal) << i;
        EXPECT_LT(OuterDiameterTable[i - 1].outer, OuterDiameterTable[i].outer) << i;
    }
}

// Both lookups bisect; they must give what a scan of every row from the top
// gives, at every threshold and bound, a hair either side of it, and for
// values that compare with nothing (NaN), from a fresh state and from one a
// run has already set.
TEST(WireTables, LookupsGiveWhatAScanFromTheTopGives) {
    auto scanStandard = [](double p, WireLookupState& state) {
        for (const StandardWireRow& row : StandardWireTable) {
            if (row.comparison == WireComparison::Greater ? p > row.threshold : p >= row.threshold)
                state.standardDiameter = row.size;
        }
        return state.standardDiameter;
    };
    auto scanOuter = [](double d, WireLookupState& state) {
        for (const OuterDiameterRow& row : OuterDiameterTable) {
            if (d <= row.bound) {
                state.outerDiameter = row.outer;
                state.standardDiameter = row.nominal;
                break;
            }
        }
        return state.outerDiameter;
    };
    std::vector<double> values = {-1,
                                  0,
                                  40,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    for (const StandardWireRow& row : StandardWireTable)
        values.insert(values.end(),
                      {row.threshold, justBelow(row.threshold), justAbove(row.threshold)});
    for (const OuterDiameterRow& row : OuterDiameterTable)
        values.insert(values.end(), {row.bound, justBelow(row.bound), justAbove(row.bound)});
    const WireLookupState set{0.3, 0.334};
    for (const WireLookupState& start : {WireLookupState{}, set}) {
        for (double x : values) {
            WireLookupState expected = start;
            WireLookupState found = start;
            EXPECT_EQ(selectStandardWire(x, found), scanStandard(x, expected)) << "p " << x;
            EXPECT_EQ(found.standardDiameter, expected.standardDiameter) << "p " << x;
            EXPECT_EQ(outerDiameterOf(x, found), scanOuter(x, expected)) << "d " << x;
            EXPECT_EQ(found.standardDiameter, expected.standardDiameter) << "d " << x;
            EXPECT_EQ(found.outerDiameter, expected.outerDiameter) << "d " << x;
        }
    }
}

} // namespace
} // namespace eidesign
