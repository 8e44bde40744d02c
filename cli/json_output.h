#pragma once

// The JSON that both --batch and --json write: the form's field texts
// (writeFields of json/json_writer.h), one entry per Calculate, and for --json
// the run's working values.

#include "assessment/calculate.h"
#include "assessment/checks.h"
#include "design/design_values.h"
#include "json/json_writer.h"

#include <string_view>
#include <vector>

namespace eidesign::cli {

/// Writes one run entry: {"outcome": "completed"} or {"outcome": "stopped", "reason": ...},
/// with "carriedOver", the control names of the values carried over, when `carried` is given.
void writeRun(JsonWriter& writer, bool completed, std::string_view reason,
              const std::vector<CarriedValue>* carried = nullptr);

/// Writes the key "values" and an object of the run's working values, with the flux density
/// as wound, the slot fills, each winding's layers, wire and copper mass, and the checks and
/// estimates of a completed design.
void writeValues(JsonWriter& writer, const DesignValues& values, const Assessment* assessment);

} // namespace eidesign::cli
