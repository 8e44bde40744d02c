#include "tables/selection_tables.h"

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

std::optional<SelectionMatch> findSelectionRow(double E5, double P2) {
    std::optional<RegulationClass> table = regulationClassFor(E5);
    while (table) {
        const std::span<const SelectionRow> rows = selectionTable(*table);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (P2 <= rows[i].bound)
                return SelectionMatch{*table, static_cast<int>(i) + 1, &rows[i]};
        }
        table = continuationOf(*table);
    }
    return std::nullopt;
}

} // namespace eidesign
