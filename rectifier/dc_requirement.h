#pragma once

// The DC requirement of a secondary that feeds a rectifier and a reservoir
// capacitor, as its field (dcS1 to dcS7) holds it: "bridge:35V:3A:4700uF",
// or "ct:..." for a full-wave centre tap over that secondary and the next,
// equal halves wound bifilar. Its grammar, read and written here only, and the
// one rule for the rows a requirement takes, which every front end asks.

#include "fields/expected.h"
#include "fields/form_fields.h"
#include "rectifier/rectifier_model.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <string_view>

namespace eidesign {

/// What a DC-fed secondary must deliver.
struct DcRequirement {
    RectifierKind kind = RectifierKind::Bridge;
    double Vdc = 0;       ///< DC voltage at full load, V: the mean at nominal mains, or with
                          ///< `minimum` the trough at low mains
    double Idc = 0;       ///< DC load current, A
    double C = 0;         ///< reservoir capacitance, F
    bool minimum = false; ///< Vdc is the least the rail may fall to ("min15V")
};

/// Reads a requirement "KIND:VOLTS:AMPS:MICROFARADS", KIND bridge or ct, each number with
/// or without its unit (V, A, uF or µF) and spaces around it, VOLTS after "min" for the
/// trough at low mains ("bridge:min15V:1A:2200uF"); nothing for a text that is no
/// requirement.
std::optional<DcRequirement> parseDcRequirement(std::string_view text);

/// The requirement as its field holds it, for example "bridge:35V:3A:4700uF".
std::string dcRequirementText(const DcRequirement& requirement);

/// A box of a DC requirement's form, whose parts it gives one by one.
enum class DcBox { Kind, Volts, Amps, Microfarads };

/// The requirement of its parts as typed ("bridge" or "ct"; each number as the grammar
/// reads it, units and all), or the first part it refuses.
Expected<DcRequirement, DcBox> dcRequirementOfParts(std::string_view kind, std::string_view volts,
                                                    std::string_view amps,
                                                    std::string_view microfarads);

/// Why a part is refused, in a sentence.
std::string dcBoxReason(DcBox part, Language language);

/// The last row a requirement of `kind` on secondary `winding` takes: the next one for a
/// centre tap, its own else.
int lastRowTaken(RectifierKind kind, int winding);

/// The secondary whose requirement feeds row `winding` (2 = S1 to 8 = S7) in the fields:
/// the row itself when it has one, the row above when that is a centre tap; 0 when none.
int feedingRow(const FormFields& fields, int winding);

/// Whether any secondary has a DC requirement.
bool hasDcRequirement(const FormFields& fields);

} // namespace eidesign
