#pragma once

#include "fields/form_fields.h"
#include "fields/outcome.h"

#include <array>
#include <optional>
#include <string_view>

namespace eidesign {

/// The core chosen for a design.
struct CoreChoice {
    double EI = 0;                ///< lamination size
    double H = 0;                 ///< stack height, mm
    double Pmax = 0;              ///< rated power of the row, W
    std::optional<double> Bshown; ///< flux density to show, T; display only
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

/// The core the user gives in TxtEI and txtH, for output power P2 (W): one of the sizes the
/// tables make, a positive stack of at most 3 x the tongue. Its rated power is P2 itself,
/// so that S1's share of the window is its power over the total like every other
/// secondary's. Writes nothing.
Expected<CoreChoice, RunStop> takeGivenCore(double P2, const FormFields& fields);

/// Chooses the core for regulation E5 (%) and output power P2 (W), asks the question
/// where the row offers two cores, and writes TxtEI, txtH and, for some rows, txtB.
Expected<CoreChoice, RunStop> selectCore(double E5, double P2, FormFields& fields);

} // namespace eidesign
