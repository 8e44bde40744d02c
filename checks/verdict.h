#pragma once

// The verdict on a completed design in words: one line for the box beside the
// output power, and every check with its value, limit and result for its
// tooltip, the command line and the report.

#include "checks/checks.h"
#include "fields/fields.h"
#include "fields/outcome.h"

#include <string>
#include <vector>

namespace eidesign {

/// A value that a run took as given from an earlier run (see session/carried_over.h).
struct CarriedValue {
    Field field;
    std::string text; ///< as the run read it
};

/// The check's name with its figure, as the window labels it ("K1", "B", ..., "DC").
std::string checkName(CheckKind kind);

/// The check's name as --json gives it: its kind's, or "DC:S1" for a DC-fed row's.
std::string checkName(const Check& check);

/// "pass", "tight" or "fail", as --json spells a result.
std::string_view resultName(CheckResult result);

/// One line: that the design passes every check, or the worst check with its value.
std::string verdictLine(const Assessment& assessment, Language language);

/// Every check, one per line, with value, limit and result. The remedies are proven by full
/// runs where they are shown (remedies.h), not on every Calculate.
std::string verdictDetails(const Assessment& assessment, Language language);

/// One check in words: what it judges, its value, its limit and its result.
std::string describeCheck(const Check& check, Language language);

/// The check "DC at full load" of a DC-fed row in words (describeCheck of its dcCheck).
std::string describeDcCheck(const DcSecondary& row, Language language);

/// A carried value in a few words, as the window labels it ("P1 turns 668", "S1 wire 1.4 mm").
std::string carriedValueName(const CarriedValue& value, Language language);

/// One short line for the verdict box: the carried values by their symbols (W1, d1, n2 ...),
/// and that Clear recalculates them.
std::string carriedOverLine(const std::vector<CarriedValue>& carried, Language language);

/// The carried values in a sentence for the tooltip and the report: what they are, why they
/// may not fit the design, and that Clear recalculates them.
std::string carriedOverDetails(const std::vector<CarriedValue>& carried, Language language);

} // namespace eidesign
