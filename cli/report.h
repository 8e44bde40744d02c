#pragma once

#include "cli/recording_fields.h"
#include "design/calculation.h"

#include <string>

namespace eidesign::cli {

/// The readable design: power, core, weight and one aligned row per winding in use.
/// A value the run did not write shows as "-".
std::string formatReport(const InMemoryFields& fields, const RecordingFields& run,
                         const RunOutcome& outcome);

} // namespace eidesign::cli
