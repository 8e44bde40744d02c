#pragma once

// One design as a user works on it, whichever front end shows it: the
// window, the web page and the command line's batch each hold one
// DesignSession and call it for every command; it keeps what they must not
// keep apart, so that the same steps give the same answer in all three.
//
// It owns, beside the front end's fields (which it reads and writes through
// FormFields):
//   - the values carried over from earlier runs (CarriedOver);
//   - the last Calculate's result, whether the inputs were edited since, and
//     the answer the core question had in it;
//   - the last Fix, the remedies it proved and the one the fields hold now;
//   - the capacity of the last completed design, once asked for;
//   - Undo and Redo: a Fix or a remedy as the session before and after it
//     (field texts, carried-over memory, last result, remedy list).
// It also says which boxes are inputs now (a given core's size and stack are,
// a DC-fed row's voltage and current are not), each judged box's check and
// tooltip, what each DC-fed row shows, and reads a DC requirement typed into a
// row's form from its parts. Nothing here knows Qt or JSON.
//
// An edit of an input (edited, or takeEdits for a front end that only sends
// its fields with each command) forgets the remedy list and the Undo history:
// they were of the design before the edit.

#include "checks/verdict_box.h"
#include "session/calculate_command.h"
#include "session/carried_over.h"
#include "session/fix_command.h"
#include "studies/capacity.h"
#include "studies/remedies.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eidesign {

/// The remedies a Fix or the list proved: on `provenOn`, with the answer the core question
/// had there, and the one applied from them.
struct RemedyList {
    FieldTexts provenOn;
    std::vector<Remedy> remedies;
    std::optional<std::string> answer;
    std::optional<std::size_t> applied;
    /// Whether the remedies on other cores than a given one follow the list's own (asked for).
    bool otherCoresProven = false;
};

/// A judged box: the field that shows a check's figure, its result and its tooltip.
struct FieldCheck {
    Field field;
    CheckResult result = CheckResult::Pass;
    std::string tip;
};

/// What a secondary's DC requirement shows in its row.
struct DcRowView {
    int winding = 0; ///< 2 (S1) to 8 (S7), the row the requirement is on
    Field field;     ///< its dc field (dcS1 .. dcS7)
    std::string text;
    std::optional<DcRequirement> requirement; ///< when the text is one
    std::vector<Field> filled; ///< the voltage and current fields it fills, S1's then S2's ...
    std::string tip;           ///< the requirement in a sentence, or why a run refuses it
    /// Its DC side and check from the last completed run of this very requirement.
    std::vector<std::string> lines;
};

/// Why a DC requirement typed into a row's form is refused.
struct DcRefusal {
    std::optional<DcBox> part; ///< the part at fault; none for the row as a whole
    std::string reason;
};

/// The design a user works on and every command on it.
class DesignSession {
public:
    /// A session that shows everything (window, page) or only the fields and the runs (batch).
    explicit DesignSession(Showing showing = Showing::Everything);

    /// Calculate.
    const CalculateResult& calculate(FormFields& fields, Language language);
    /// Chooses the shop profile whose factors the next Calculate's estimates, fills and rise
    /// check take (calibration/shop_profile.h), and the remedies and the capacity proven on
    /// that run; the default, neutral, is none.
    void chooseProfile(ShopFactors factors) { m_factors = std::move(factors); }
    /// The shop profile's factors chosen, neutral when none is.
    const ShopFactors& profile() const { return m_factors; }
    /// Fix (fix_command.h); a Fix that applied a remedy can be undone. With `cancel`, a front
    /// end that runs it on a thread of its own (on a copy of the session and the fields) can
    /// stop its search: the Fix then changes nothing but the Calculate it starts with.
    const FixResult& fix(FormFields& fields, Language language, CancelFlag cancel = nullptr);
    /// Fix with the remedies `search` gives (fix_command.h): a front end whose search runs
    /// elsewhere hands in what it found. fix is this one with remedySearchHere.
    const FixResult& fixWith(FormFields& fields, Language language, const RemedySearch& search);
    /// Applies remedy `index` of the list to the texts it was proven on and calculates; nothing
    /// for an index out of the list or no list. It can be undone.
    const CalculateResult* applyRemedy(std::size_t index, FormFields& fields, Language language);
    /// Takes back the last Fix or remedy: the fields, the memory and the result before it.
    bool undo(FormFields& fields);
    /// Makes the change undone last again.
    bool redo(FormFields& fields);
    /// Whether there is a change to take back, or to make again.
    bool canUndo() const { return m_done > 0; }
    bool canRedo() const { return m_done < m_history.size(); }
    /// Clear ("0" into the diameters and the primary turns): nothing is carried over after it.
    void clear(FormFields& fields);
    /// Starts afresh on a design a file holds: its texts into the fields, no history. Where a
    /// Calculate on them gives back every text but the verdict's words, the file holds a
    /// completed run's figures: that run is the last result, its verdict in `language`;
    /// else nothing is carried and there is no result until the next Calculate.
    void open(FormFields& fields, const FieldTexts& texts, Language language);
    /// Forgets everything, as a fresh session; the fields are the caller's to reset.
    void reset();
    /// The user edited an input: the results shown are older than the inputs, and the remedy
    /// list and the history are forgotten.
    void edited(Field field);
    /// For a front end that sends its fields with each command: takes any input that differs
    /// from what the session last left in the fields as an edit.
    void takeEdits(const FormFields& fields);

    /// The last Calculate, completed or not; none before the first.
    const std::optional<CalculateResult>& lastResult() const { return m_last; }
    /// Whether the last Calculate completed and no input was edited since.
    bool resultsCurrent() const;
    /// Whether an input was edited since the last Calculate.
    bool stale() const { return m_stale; }
    /// The answer the core question had in the last run, if it came up.
    const std::optional<std::string>& answer() const { return m_answer; }

    /// The remedy list of the last Fix, or of the design shown, proven here when the list was
    /// not yet made (a long search); none when the design shown passes or is not current.
    const RemedyList* remedies(CancelFlag cancel = nullptr);
    /// The remedy list of a design on a given core with the remedies on other table cores
    /// after its own, proven here once asked for (a long search; each says "on another
    /// core"). Fix never applies them; applyRemedy does when the user chooses one. The list
    /// as it stands for a design without a given core, or one not current. It proves the
    /// list's own remedies first where there is no list yet, then is otherCoresWith with
    /// remedySearchHere(cancel, RemedyScope::OtherCores).
    const RemedyList* otherCores(CancelFlag cancel = nullptr);
    /// otherCores with the remedies `search` gives, called with the last result and the texts
    /// the list was proven on, only while offersOtherCores: a front end whose search runs
    /// elsewhere hands in what it found, proven again here (reproveRemedies). A search that
    /// gives none (cancelled) leaves the list as it was, to be asked for again.
    const RemedyList* otherCoresWith(const RemedySearch& search);
    /// Whether the list can take the remedies on other cores: the design shown is current, on
    /// a given core, and the one the list was proven on (after a Fix or a remedy it is
    /// another), and they are not there yet.
    bool offersOtherCores() const;
    /// The remedy list as it stands, without proving one.
    const RemedyList* remedyList() const { return m_remedies ? &*m_remedies : nullptr; }
    /// The sentence of the last Fix, or of the remedy applied after it; empty after any
    /// other command.
    std::string status(Language language) const;
    /// The capacity of the last completed design, worked out once (a long search); none
    /// when the results are not current.
    const Capacity* capacity(CancelFlag cancel = nullptr);
    /// The capacity of the last completed design as a search elsewhere found it, by its two
    /// factors in hundredths, rebuilt here at them (capacityAt) and kept as capacity() keeps
    /// its own; none when the results are not current or the factors are not the design's.
    const Capacity* adoptCapacity(int asWoundHundredths, int rewoundHundredths);
    /// The capacity as the last capacity() worked it out, without a search; none since a
    /// run, an edit, Clear, Undo or Redo.
    const Capacity* knownCapacity() const { return m_capacity ? &*m_capacity : nullptr; }

    /// Whether the values carried fields hold are a run's (for their marks).
    bool holdsRunValue(Field field, const FormFields& fields) const;
    /// Whether the user types into the field now: an input of the form, the core's size and
    /// stack only while the core is given, a DC-fed row's voltage and current never.
    static bool isInputNow(Field field, const FormFields& fields);
    /// The judged boxes of the last Calculate that completed, each with its check.
    std::vector<FieldCheck> fieldChecks(Language language) const;
    /// Every DC requirement the fields hold, as its row shows it.
    std::vector<DcRowView> dcRows(const FormFields& fields, Language language) const;
    /// The secondary whose DC requirement row `winding` shows: its own, or the centre tap
    /// above it; 0 when none.
    static int dcRowOf(const FormFields& fields, int winding);
    /// A DC requirement typed into row `winding`'s form, part by part: the text its dc field
    /// takes, or what is refused. The row is judged on its own, on the row a centre tap takes
    /// after it and on a centre tap above that takes it, not on the other rows' texts.
    static Expected<std::string, DcRefusal>
    dcEntry(const FormFields& fields, int winding, std::string_view kind, std::string_view volts,
            std::string_view amps, std::string_view microfarads, Language language);

private:
    // What Undo and Redo put back.
    struct Snapshot {
        FieldTexts texts;
        CarriedOver carried;
        std::optional<CalculateResult> last;
        std::optional<std::string> answer;
        std::optional<RemedyList> remedies;
        bool stale = false;
        bool showStatus = false;
        std::optional<FixResult> fix;
    };
    Snapshot snapshot(const FormFields& fields) const;
    void restore(const Snapshot& snapshot, FormFields& fields);
    void pushChange(Snapshot before, const FormFields& fields);
    void forgetChanges();
    // After a run has set m_last: its answer, and nothing older than it.
    void took(const FormFields& fields, std::optional<std::string> answer);

    Showing m_showing;
    ShopFactors m_factors;
    CarriedOver m_carried;
    std::optional<CalculateResult> m_last;
    std::optional<std::string> m_answer;
    bool m_stale = false;
    std::optional<FixResult> m_fix;
    bool m_showStatus = false;
    std::optional<RemedyList> m_remedies;
    std::optional<Capacity> m_capacity;
    FieldTexts m_left; // the fields as the last command left them (takeEdits)
    std::vector<std::pair<Snapshot, Snapshot>> m_history;
    std::size_t m_done = 0;
};

} // namespace eidesign
