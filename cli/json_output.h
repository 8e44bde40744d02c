#pragma once

// The JSON that both --batch and --json write: the form's field texts, one
// entry per Calculate, and for --json the run's working values.

#include "assessment/calculate.h"
#include "assessment/checks.h"
#include "design/design_values.h"
#include "fields/form_fields.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string_view>
#include <vector>

namespace eidesign::cli {

/// The writer every JSON output goes through; one is reused for all lines.
using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

/// Writes the key "fields" and an object of every field's text, in kAllFields order;
/// stream is the writer's own output stream.
void writeFields(JsonWriter& writer, rapidjson::StringBuffer& stream, const InMemoryFields& fields);

/// Writes one run entry: {"outcome": "completed"} or {"outcome": "stopped", "reason": ...},
/// with "carriedOver", the control names of the values carried over, when `carried` is given.
void writeRun(JsonWriter& writer, bool completed, std::string_view reason,
              const std::vector<CarriedValue>* carried = nullptr);

/// Writes the key "values" and an object of the run's working values, with the flux density
/// as wound, the slot fills, each winding's layers, wire and copper mass, and the checks and
/// estimates of a completed design.
void writeValues(JsonWriter& writer, const DesignValues& values, const Assessment* assessment);

} // namespace eidesign::cli
