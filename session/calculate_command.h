#pragma once

// The Calculate command, once for every front end: the window, the page and
// the command line call calculateCommand and show what it returns. It runs the
// method over the fields, applies the carried-over rule, judges a completed
// design, writes the verdict box's line into txtRO, and notes which fields the
// run wrote and which results it reached, so that a front end draws its marks
// from the result alone. The sheet is made from the result on demand
// (reportOfRun in report/design_report.h).

#include "checks/verdict_box.h"
#include "fields/form_fields.h"
#include "session/carried_over.h"

#include <bitset>
#include <vector>

namespace eidesign {

/// How much of a run a front end shows besides the fields.
enum class Showing {
    Everything, ///< the verdict's tooltip, and the texts the sheet is made from (window, page)
    FieldsOnly, ///< the fields and the run alone (--batch, where a session costs instructions)
};

/// Everything one Calculate gives a front end to show.
struct CalculateResult {
    Calculation calculation; ///< the run's outcome, its assessment and the values carried over
    FieldTexts entered;      ///< every field as the run found it (Showing::Everything)
    FieldTexts shown;   ///< every field as the run left it, txtRO included (Showing::Everything)
    VerdictBox verdict; ///< the verdict box; its tooltip only with Showing::Everything
    std::bitset<kFieldCount> written; ///< the fields the run wrote
    std::bitset<kFieldCount> filled;  ///< of those, the ones whose last write was a value

    /// Whether the run went through to the last turns field.
    bool completed() const { return calculation.completed(); }
    /// The design results (kDesignResult) a stopped run did not reach, in that order;
    /// nothing for a completed run.
    std::vector<Field> unreached() const;
};

/// One Calculate on the fields, with the memory of the runs before in `carried`, its
/// texts in `language`.
CalculateResult calculateCommand(CarriedOver& carried, FormFields& fields, Language language,
                                 Showing showing = Showing::Everything,
                                 const ShopFactors& factors = {});

} // namespace eidesign
