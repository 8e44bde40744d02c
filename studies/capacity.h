#pragma once

// What a transformer can carry: the largest factor k, to 1 %, by which every
// secondary current of a completed design can be multiplied, the voltages,
// the primary turns and the core held as the run had them, while no check
// fails (a tight one holds) and the estimated warm rise stays within the 50 K
// of the design basis. Two answers:
//   - as wound: the design's own wires and strands kept, so the transformer in
//     front of the user; a design that passes carries at least 1.00;
//   - rewound: the same core with every wire chosen again for the new currents.
// Each k is a full run on a copy of the design with the core given. The
// factors are searched in whole hundredths with fixed rules: doubling (or
// halving) from 1.00 until the answer changes, then bisection, so that every
// platform tries the same factors.

#include "checks/checks.h"
#include "design/design_values.h"
#include "fields/form_fields.h"
#include "rectifier/dc_supply.h"
#include "studies/trial_run.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// What limits a core's capacity.
enum class CapacityLimit { K1, K2, B, U21, Rise, Dc };

/// One answer of a capacity search.
struct CapacityFigure {
    double factor = 0; ///< k, in hundredths; 0 when even 0.01 x the loads fails
    double P2 = 0;     ///< output power at k, W
    CapacityLimit limitedBy = CapacityLimit::Rise; ///< what fails one hundredth above k
    /// The DC-fed rows at k, their DC current grown with the loads, and what they give there.
    std::vector<DcSecondary> dc{};
};

/// A completed design's capacity, as wound and rewound on its core.
struct Capacity {
    CapacityFigure asWound; ///< with the design's turns, wires and strands
    CapacityFigure rewound; ///< with the wires chosen again for the larger loads
};

/// The largest factor searched: 100 x the loads, far past anything one core carries.
inline constexpr int kCapacityMostHundredths = 10000;

/// The name --json gives a limit: K1, K2, B, U21, rise or DC.
std::string_view capacityLimitName(CapacityLimit limit);

/// The capacity in a sentence: "As wound or rewound on this core it carries 1.64 × these
/// loads, 59 W; the temperature rise limits it.", or both figures where they differ ("As
/// wound it carries 1.10 × these loads, 66 W, the temperature rise limiting; rewound on
/// this core, 1.24 ×, 74 W, the secondary slot limiting.").
std::string capacitySentence(const Capacity& capacity, Language language);

/// What each DC-fed row gives at the factor as wound, one line a row ("At 1.50 ×, S1 gives
/// 34.61 V DC at 4.5 A."); nothing for a design without one.
std::vector<std::string> capacityDcLines(const Capacity& capacity, Language language);

/// The capacity of the completed design whose run left the field texts `shown`; when
/// `cancel` stops the search, what it has found so far, which the caller discards.
Capacity designCapacity(const FieldTexts& shown, const DesignValues& values,
                        CancelFlag cancel = nullptr);

/// The capacity designCapacity finds on the same design, rebuilt at its two factors in
/// hundredths (a search made elsewhere: the web page's worker) from the trials the search
/// ends with at each, a few full runs; none when a factor is not where the search would
/// end, the design holding there and failing one hundredth above.
std::optional<Capacity> capacityAt(const FieldTexts& shown, const DesignValues& values,
                                   int asWoundHundredths, int rewoundHundredths);

/// A figure's factor in hundredths, as the search tried it.
int capacityHundredths(const CapacityFigure& figure);

} // namespace eidesign
