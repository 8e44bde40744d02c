#include "tables/selection_tables.h"

#include <algorithm>

namespace eidesign {

std::span<const SelectionRow> selectionTable(RegulationClass regulationClass) {
    switch (regulationClass) {
    case RegulationClass::Percent10:
        return Table10;
    case RegulationClass::Percent15:
        return Table15;
    case RegulationClass::Percent20:
        return Table20;
    case RegulationClass::Percent25:
        return Table25;
    case RegulationClass::Percent30:
        return Table30;
    }
    return Table10;
}

std::optional<RegulationClass> continuationOf(RegulationClass regulationClass) {
    switch (regulationClass) {
    case RegulationClass::Percent30:
        return RegulationClass::Percent25;
    case RegulationClass::Percent25:
        return RegulationClass::Percent20;
    case RegulationClass::Percent20:
        return RegulationClass::Percent15;
    case RegulationClass::Percent15:
        return RegulationClass::Percent10;
    case RegulationClass::Percent10:
        break;
    }
    return std::nullopt;
}

RegulationClass regulationClassFor(double E5) {
    if (E5 <= 10)
        return RegulationClass::Percent10;
    if (E5 <= 15)
        return RegulationClass::Percent15;
    if (E5 <= 20)
        return RegulationClass::Percent20;
    if (E5 <= 25)
        return RegulationClass::Percent25;
    if (E5 <= 30)
        return RegulationClass::Percent30;
    // Regulation looser than 30 % has no table of its own; the tightest class serves.
    return RegulationClass::Percent10;
}

namespace {

template <std::size_t N>
constexpr bool boundsRiseStrictly(const std::array<SelectionRow, N>& rows) {
    for (std::size_t i = 1; i < N; ++i) {
        if (!(rows[i - 1].bound < rows[i].bound))
            return false;
    }
    return true;
}

// With rising bounds the rows that take P2 are the last ones of a table, and
// the first of them is found by bisection.
static_assert(boundsRiseStrictly(Table10) && boundsRiseStrictly(Table15) &&
              boundsRiseStrictly(Table20) && boundsRiseStrictly(Table25) &&
              boundsRiseStrictly(Table30));

} // namespace

std::optional<SelectionMatch> findSelectionRow(double E5, double P2) {
    std::optional<RegulationClass> table = regulationClassFor(E5);
    while (table) {
        const std::span<const SelectionRow> rows = selectionTable(*table);
        const auto row = std::partition_point(
            rows.begin(), rows.end(), [P2](const SelectionRow& r) { return !(P2 <= r.bound); });
        if (row != rows.end())
            return SelectionMatch{*table, static_cast<int>(row - rows.begin()) + 1, &*row};
        table = continuationOf(*table);
    }
    return std::nullopt;
}

TableStacks tableStacks(double EI) {
    TableStacks stacks;
    const auto add = [&stacks](double H) {
        const auto end = stacks.H.begin() + static_cast<std::ptrdiff_t>(stacks.count);
        if (std::find(stacks.H.begin(), end, H) != end || stacks.count == stacks.H.size())
            return;
        stacks.H[stacks.count++] = H;
    };
    for (RegulationClass table :
         {RegulationClass::Percent10, RegulationClass::Percent15, RegulationClass::Percent20,
          RegulationClass::Percent25, RegulationClass::Percent30}) {
        for (const SelectionRow& row : selectionTable(table)) {
            if (row.EI == EI)
                add(row.H);
        }
    }
    for (const QuestionChoice& choice : {kQuestionChoice48, kQuestionChoice57}) {
        if (choice.EI == EI)
            add(choice.H);
    }
    std::sort(stacks.H.begin(), stacks.H.begin() + static_cast<std::ptrdiff_t>(stacks.count));
    return stacks;
}

} // namespace eidesign
