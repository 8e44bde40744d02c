#pragma once

// Remedies for a design that is tight or fails a check, each proven by a full
// run on a copy of its field texts (trial_run.h). A remedy is offered only if
// its run completes, improves the check it addresses and keeps the estimated
// warm rise within the 50 K of the design basis. The kinds:
//   - a thinner wire for the widest winding of a slot, stepping past sizes
//     whose insulated diameter is the same as the present one, or one strand
//     more of a wire with at least the same copper;
//   - a larger core, given as such: one of the table sizes with one of the
//     stacks the tables give that size, the primary turns worked out anew;
//   - primary turns for a flux density as wound of 1.50 T, more or fewer;
//   - where no single change passes every check, these combined.
// Changing the primary turns clears the wires the earlier run chose (their
// diameters back to "0") unless the remedy sets them itself: they were sized
// for the old turns. A given core is kept: its remedies change turns, wires
// and strands only. Best first: passes every check, then the lightest core,
// then fewest changes, then the lowest full-load loss; a search that found a
// passing remedy still tries one more change on every lighter core.

#include "checks/checks.h"
#include "design/design_values.h"
#include "fields/form_fields.h"
#include "studies/trial_run.h"
#include "text/language.h"

#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// Flux density as wound that a primary-turns remedy aims at, T: the top of the loss
/// curve's measured points, below the 1.60 T check with room for the mains' tolerance.
inline constexpr double kRemedyFluxDensity = 1.50;
/// Flux density as wound at the high end of the mains that a primary-turns remedy stays
/// within, T: the last polarisation EN 10106 guarantees for the grade (at 10 000 A/m), below
/// the 1.75 T the corners are judged against.
inline constexpr double kRemedyHighLineFluxDensity = 1.74;
/// The most remedies offered, best first.
inline constexpr std::size_t kMostRemedies = 8;

/// Which remedies a search proves.
enum class RemedyScope {
    OwnCore,    ///< every kind; on a given core, turns, wires and strands only
    OtherCores, ///< on a given core, only the other table cores: asked for, never applied by Fix
};

/// One remedy, proven by a full run.
struct Remedy {
    std::vector<FieldChange> changes; ///< the fields it sets and their texts, in field order
    int steps = 0;                    ///< how many changes it combines
    CheckKind addresses = CheckKind::PrimaryFill; ///< the check it was proven to improve
    bool passes = false;                          ///< every check passes after it
    std::vector<Check> checks; ///< the checks after it, as the assessment gives them
    double rise = 0;           ///< estimated warm rise after it, K
    double weight = 0;         ///< core weight after it, kg
    double loss = 0;           ///< full-load loss after it (core + copper, warm), W
    bool otherCore = false;    ///< it puts another core in place of a given one

    bool operator==(const Remedy&) const = default;
};

/// A remedy as the search found it, before its trial: what another instance of the core
/// (the web page's worker) hands back for the remedy to be proven again here.
struct RemedyFound {
    std::vector<FieldChange> changes;             ///< as Remedy::changes
    int steps = 0;                                ///< as Remedy::steps
    CheckKind addresses = CheckKind::PrimaryFill; ///< as Remedy::addresses
    bool otherCore = false;                       ///< as Remedy::otherCore
};

/// The remedies of a completed design whose run left the field texts `shown`, with its
/// working values and assessment; nothing when every check passes or when `cancel` stops
/// the search. With OtherCores, a given core's remedies that replace it (each with the
/// changes on the new core that it needs), and nothing for a design without a given core.
std::vector<Remedy> proveRemedies(const FieldTexts& shown, const DesignValues& values,
                                  const Assessment& assessment, CancelFlag cancel = nullptr,
                                  RemedyScope scope = RemedyScope::OwnCore);

/// The remedies of proveRemedies, then, with `otherCores` on a given core, those on other
/// table cores: the list a front end shows when the user asks for other cores too.
std::vector<Remedy> listedRemedies(const FieldTexts& shown, const DesignValues& values,
                                   const Assessment& assessment, bool otherCores);

/// The remedy that `found` makes of the design judged `before`, from the trial run of its
/// changes on that design: none when the trial did not complete, did not improve the check
/// it addresses or left the rise over 50 K. proveRemedies takes each remedy from here.
std::optional<Remedy> provenRemedy(const Assessment& before, const RemedyFound& found,
                                   const TrialRun& trial);

/// Remedies that proveRemedies found elsewhere on the same design (shown, values and
/// assessment as it had them), proven again here by one trial each, in their order: a run
/// is deterministic, so each record is the one proveRemedies made. A change set that does
/// not prove here is left out.
std::vector<Remedy> reproveRemedies(const FieldTexts& shown, const DesignValues& values,
                                    const Assessment& assessment,
                                    const std::vector<RemedyFound>& found);

/// The best remedy that passes every check and keeps a given core, if any.
const Remedy* bestPassingRemedy(const std::vector<Remedy>& remedies);

/// The remedy's changes in a few words, in the form's labels ("core EI-76.2 × 33 mm, primary
/// turns 880, wire of S1 1.15 mm × 2 strands"); the diameters it clears are implied by the
/// new turns or core and not named.
std::string remedySummary(const Remedy& remedy, const FieldTexts& shown,
                          Language language = Language::English);

/// The remedy in one line: what it changes (after "on another core: " for one that replaces
/// a given core), then the verdict and the key figures after it
/// ("core EI-76.2 × 33 mm: passes every check; K1 0.85, K2 0.80, B 1.20 T, U21 2.3 %, rise
/// 18.6 K, core 1.446 kg").
std::string remedyLine(const Remedy& remedy, const FieldTexts& shown, Language language);

} // namespace eidesign
