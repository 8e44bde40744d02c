#pragma once

#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "tables/core_data.h"
#include "text/language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace eidesign {

struct DesignValues;

/// The fields of a given core's dimensions, the full set of a core that is not scrapless;
/// each "0" (its start-up text) while the core is given by its size number.
inline constexpr std::array<Field, 5> kCoreDimensionFields{
    Field::coreTongue, Field::coreWindowW, Field::coreWindowH, Field::coreWidth, Field::coreHeight};

/// The core chosen for a design.
struct CoreChoice {
    double EI = 0;                ///< lamination size
    double H = 0;                 ///< stack height, mm
    double Pmax = 0;              ///< rated power of the row, W
    std::optional<double> Bshown; ///< flux density to show, T; display only
    /// A given core the core tables do not hold: its data derived from its dimensions.
    std::optional<CoreData> derived;
    /// A given core of a size other than the selection sizes: the selection size whose
    /// per-size constants (the working flux density) it takes.
    std::optional<double> constantsFrom;
    bool fullSet = false; ///< given by its dimensions (coreTongue ...), not by a size number
};

/// The question of the 10 % table's 11.3 W to 13.1 W row, as the window asks it.
inline constexpr std::string_view kCoreQuestion = "EI-48x30.5(输入48）或EI57x19输入57";

/// A core that the question offers: size, stack height (mm) and the stack's weight (kg).
struct CoreOption {
    double EI = 0;
    double H = 0;
    double Wcore = 0;
};

/// The two cores the question offers, EI-48 x 30.5 first. The answer 48 picks the first;
/// any other number the second.
std::array<CoreOption, 2> questionOptions();

/// Whether chkCore is ticked ("1"); a text other than "0" and "1" stops the run there.
Expected<bool, RunStop> readGivenCore(const FormFields& fields);

/// The core the user gives, for output power P2 (W): by its size number in TxtEI (any EI
/// lamination from 18 to 180 in the scrapless proportions; a size of the core tables keeps
/// its rows), or by its dimensions in coreTongue to coreHeight, and its stack in txtH, from
/// a quarter of the tongue to 3 x the tongue. Its rated power is P2 itself, so that S1's
/// share of the window is its power over the total like every other secondary's. Writes
/// nothing.
Expected<CoreChoice, RunStop> takeGivenCore(double P2, const FormFields& fields);

/// One sentence on where a given core off the selection sizes took its data from: derived
/// from its dimensions or the core tables' own rows, and the nearest selection size whose
/// working flux density it took; empty for a selection size or a selected core.
std::string givenCoreNote(const DesignValues& values, Language language);

/// Chooses the core for regulation E5 (%) and output power P2 (W), asks the question
/// where the row offers two cores, and writes TxtEI, txtH and, for some rows, txtB.
Expected<CoreChoice, RunStop> selectCore(double E5, double P2, FormFields& fields);

} // namespace eidesign
