#pragma once

#include "assessment/checks.h"
#include "design/design_values.h"
#include "fields/outcome.h"
#include "fields/write_tracker.h"

#include <string>

namespace eidesign::cli {

/// The readable design in `language`: power, core, weight and one aligned row per
/// winding in use, then the checks of a completed design. A value the run did not write
/// shows as "-".
std::string formatReport(const InMemoryFields& fields, const WriteTracker& run,
                         const RunOutcome& outcome, const Assessment* assessment,
                         Language language);

} // namespace eidesign::cli
