#pragma once

// The identification of --identify as JSON: the "identify" object beside the design.

#include "studies/identify.h"
#include "json/json_writer.h"

namespace eidesign::cli {

/// Writes the key "identify" and the identification's figures: the turns per volt, the
/// primary's EMF, each winding's turns and wire, B, the capacity, the verdict on 230 and 240 V
/// and the no-load readings beside the estimates.
void writeIdentification(JsonWriter& writer, const Identification& identification);

} // namespace eidesign::cli
