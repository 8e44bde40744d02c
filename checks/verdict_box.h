#pragma once

// What the front ends show of a Calculate beside its figures: the verdict box
// (txtRO) with its line, tooltip and tone, and which field shows the figure
// each check judges. The window and the web page both draw from these, so that
// a design reads the same in either.

#include "checks/checks.h"
#include "checks/verdict.h"
#include "fields/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace eidesign {

/// The field that shows the figure a check judges (TextK1, TextK2, txtB, txtU21); none for
/// the rise and a DC voltage, which the verdict and its tooltip show.
std::optional<Field> checkedField(CheckKind kind);

/// The verdict box after one Calculate.
struct VerdictBox {
    /// The box's text: the values carried over from a design with other inputs when there
    /// are any (until Clear, the checks judge a design the user did not ask for), else the
    /// verdict; empty for a run that did not complete.
    std::string line;
    std::string details; ///< its tooltip: the carried values, then every check
    /// Pass: plain text; Tight: amber, for a tight check or carried values; Fail: red.
    CheckResult tone = CheckResult::Pass;
};

/// The verdict box for a run: its assessment (none for a run that did not complete) and the
/// values it carried over, in the given language.
VerdictBox verdictBox(const std::optional<Assessment>& assessment,
                      const std::vector<CarriedValue>& carried, Language language);

/// The verdict box's tone alone (VerdictBox::tone).
CheckResult verdictTone(const std::optional<Assessment>& assessment,
                        const std::vector<CarriedValue>& carried);

/// The verdict box's line alone (VerdictBox::line), for a front end without tooltips.
std::string verdictBoxLine(const std::optional<Assessment>& assessment,
                           const std::vector<CarriedValue>& carried, Language language);

} // namespace eidesign
