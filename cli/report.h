#pragma once

#include "fields/form_fields.h"
#include "session/design_session.h"

#include <string>

namespace eidesign::cli {

/// The readable design in `language`: power, core, weight and one aligned row per
/// winding in use, then the checks of a completed design. A value the run did not write
/// shows as "-". With `otherCores`, a given core's remedies on other table cores follow
/// its own.
std::string formatReport(const InMemoryFields& fields, const CalculateResult& result,
                         Language language, bool otherCores = false);

} // namespace eidesign::cli
