#pragma once

// A full run of the method and its judgement on a copy of a design's field
// texts with some of them changed: how remedies and the capacity of a core
// are proven. Nothing the user sees is touched; the run is exactly the one a
// fresh Calculate on the same texts would make, so that applying the changes
// to the form gives the same figures.

#include "checks/checks.h"
#include "design/design_values.h"
#include "estimates/estimates.h"
#include "fields/form_fields.h"
#include "rectifier/dc_supply.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// One field and the text a change puts into it.
struct FieldChange {
    Field field;
    std::string text;

    bool operator==(const FieldChange&) const = default;
};

/// Asked between the full runs of a long search (remedies, capacity): a front end that runs
/// the search on a thread of its own sets it to stop the search; none, or false, runs it to
/// its end.
using CancelFlag = const std::atomic<bool>*;

/// Whether the search with this flag has been cancelled.
inline bool cancelled(CancelFlag cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

/// What a trial came to.
struct TrialRun {
    RunOutcome outcome;
    std::optional<Assessment> assessment; ///< set exactly when the run completed
    /// The estimates of a completed run, which its rise check is judged on.
    std::optional<Expected<Estimates, OutsideBasis>> estimates;
    FieldTexts shown; ///< every field as the run left it
    /// The DC-fed rows, with their operation on the design when it completed.
    std::vector<DcSecondary> dc{};
    /// For a design judged at its supply's corners, the estimates its rise is judged on.
    std::optional<Expected<Estimates, OutsideBasis>> hottest = std::nullopt;

    /// Whether the run completed and every check passes.
    bool passes() const;
    /// The estimated warm rise the design is judged on, K (at its hottest corner where it is
    /// judged at its corners), when the run completed inside the estimates' basis.
    std::optional<double> rise() const;
};

/// The answer that selects core EI again if the core question comes up: a trial must not
/// ask, and the design it starts from has already had its answer.
std::optional<std::string> questionAnswerFor(const DesignValues& values);

/// Runs `texts` with `changes` applied (in order), answering the core question with
/// `answer` (a question without one stops the trial as unanswered); judged with a shop
/// profile's `factors` as the design it starts from was (neutral: none).
TrialRun trialRun(const FieldTexts& texts, const std::vector<FieldChange>& changes,
                  const std::optional<std::string>& answer, const ShopFactors& factors = {});

/// Applies changes to field texts, in order.
void applyChanges(FieldTexts& texts, const std::vector<FieldChange>& changes);

} // namespace eidesign
