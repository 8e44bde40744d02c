#pragma once

// Make it pass: the Fix command of every front end. It calculates the form
// as it stands, proves the remedies of the design (remedies.h), applies the
// best one that passes every check and calculates again. Nothing is applied
// when no remedy passes; the texts before the fix come back so that a front
// end can undo it.

#include "session/calculate_command.h"
#include "studies/remedies.h"

#include <functional>
#include <optional>
#include <vector>

namespace eidesign {

/// What a Fix came to.
enum class FixOutcome {
    Applied,       ///< the best passing remedy was applied and the design calculated again
    AlreadyPasses, ///< every check passes: nothing to fix
    NothingPasses, ///< no remedy passes every check: nothing applied
    NotCompleted,  ///< the run stopped, so there is no design to fix
    Cancelled,     ///< the user stopped the search for remedies: nothing applied
};

/// Everything one Fix gives a front end to show.
struct FixResult {
    FixOutcome outcome = FixOutcome::NotCompleted;
    FieldTexts before;             ///< every field as the Fix found it, for Undo
    std::vector<Remedy> remedies;  ///< the proven remedies of the design before the fix
    std::optional<Remedy> applied; ///< the remedy applied, with Applied
    FieldTexts fixedFrom;          ///< the texts the remedies were proven on (for their summary)
    CalculateResult result;        ///< the last Calculate: after the fix, or the one before it
};

/// Where a Fix takes the proven remedies of the design its Calculate left (`result`, the
/// fields then holding `shown`): searched here, or found elsewhere and proven again here
/// (reproveRemedies); none when the search was cancelled.
using RemedySearch = std::function<std::optional<std::vector<Remedy>>(const CalculateResult& result,
                                                                      const FieldTexts& shown)>;

/// The search on this thread (remediesOf), which `cancel` stops; with OtherCores, of the
/// remedies that replace a given core (DesignSession::otherCoresWith).
RemedySearch remedySearchHere(CancelFlag cancel = nullptr,
                              RemedyScope scope = RemedyScope::OwnCore);

/// One Fix on the fields, with the memory of the runs before in `carried`.
FixResult fixCommand(CarriedOver& carried, FormFields& fields, Language language,
                     Showing showing = Showing::Everything, CancelFlag cancel = nullptr);

/// One Fix whose remedies `search` gives; the Fix above is this one with remedySearchHere.
FixResult fixCommand(CarriedOver& carried, FormFields& fields, Language language, Showing showing,
                     const RemedySearch& search);

/// Puts a remedy into the fields: the texts it was proven on, then its changes. The values
/// it sets, and the strand count that goes with a diameter it sets, are the next run's own
/// choices, as if it had worked them out: after a later change of a design input they are
/// carried over and named like any run's. The caller calculates.
void applyRemedy(CarriedOver& carried, FormFields& fields, const FieldTexts& provenOn,
                 const Remedy& remedy);

/// The proven remedies of the design a Calculate left (nothing for a stopped run), for a
/// front end's list of remedies; with OtherCores, those on other table cores than a given one.
std::vector<Remedy> remediesOf(const CalculateResult& result, const FieldTexts& shown,
                               CancelFlag cancel = nullptr,
                               RemedyScope scope = RemedyScope::OwnCore);

/// The outcome in a sentence, naming the remedy applied.
std::string describe(const FixResult& fix, Language language);

} // namespace eidesign
