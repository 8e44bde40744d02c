#pragma once

// What a Calculate carries over from the runs before it. A run writes the
// primary turns, the wire diameters and the strand counts it worked out back
// into fields that the next run reads as given: that is how a user fine-tunes
// a design, but after the loads change it keeps turns and wires that were
// worked out for another design, and nothing would say so. CarriedOver
// remembers, for each such field, the text a run wrote into it and the design
// inputs of the run that worked the value out, so that a later run can name
// the values it took over although the design they belong to has changed.

#include "fields/fields.h"
#include "studies/calculate.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace eidesign {

/// The fields a run writes and the next run reads as given: the primary turns, every
/// winding's diameter and the secondaries' strand counts. The primary's strand count is
/// not among them: no run reads it.
inline constexpr std::array<Field, 16> kCarriedFields{
    Field::txtW1,  Field::txtd10, Field::txtd20, Field::txtNaa, Field::txtd30, Field::txtNbb,
    Field::txtd40, Field::txtNcc, Field::txtd50, Field::txtNdd, Field::txtd60, Field::txtNee,
    Field::txtd80, Field::txtNff, Field::txtd90, Field::txtNgg,
};

/// The inputs a design is worked out from: the supply, the voltages, the currents, the
/// regulation, the largest wire and the mains frequency (60 Hz alone takes other turns).
inline constexpr std::array<Field, 18> kDesignInputs{
    Field::cboU1, Field::cboU2,  Field::cboU3,  Field::cboU4, Field::cboU5,  Field::cboU6,
    Field::cboU7, Field::cboU8,  Field::cboI2,  Field::cboI3, Field::cboI4,  Field::cboI5,
    Field::cboI6, Field::cboI11, Field::cboI12, Field::cboE5, Field::txtd00, Field::mainsHz,
};

/// Whether the field is one of kCarriedFields.
bool isCarriedField(Field field);

/// Whether the field is one a run reads: a design input, a carried field (or txtNpp) or the
/// mains tolerance.
bool isInputField(Field field);

/// Calculate and Clear on one form with the memory of the runs before: which carried
/// fields hold a value a run wrote, and the design inputs that value was worked out for.
class CarriedOver {
public:
    /// One Calculate; `carriedOver` of the result lists the values the run took as given
    /// although a design input has changed since the run that worked them out.
    Calculation calculate(FormFields& fields, const ShopFactors& factors = {});
    /// Clear ("0" into the diameters and the primary turns); nothing is carried over after it.
    void clear(FormFields& fields);
    /// Whether a carried field still holds the text a run wrote into it; for the core tick,
    /// its size and stack, whether they hold a core that Fix or a remedy gave the design.
    bool holdsRunValue(Field field, const FormFields& fields) const;
    /// Forgets every run, as a fresh form.
    void reset();
    /// Takes the field's present text as the user's own, not a run's.
    void adopt(Field field);
    /// Takes the field's present text as the next run's own choice, as if that run had worked
    /// it out: what Fix or a remedy writes. A later change of a design input carries it over.
    /// The core tick (chkCore) ticked so, with its size and stack, is a core the run chose:
    /// carried over and named like a wire after the loads change, and Clear unticks it.
    void chooseForRun(Field field);

private:
    // The design inputs as the run found them, then the core and the primary turns as
    // it left them (kRunLeft): the wires were sized for those turns on that core.
    // (9: the fields of kRunLeft, carried_over.cpp.)
    using InputTexts = std::array<std::string, kDesignInputs.size() + 9>;
    struct Written {
        std::string text;                         ///< as the run wrote it
        std::shared_ptr<const InputTexts> inputs; ///< of the run that worked the value out
    };
    std::array<std::optional<Written>, kCarriedFields.size()> m_written;
    std::array<bool, kCarriedFields.size()> m_chosen{}; ///< chooseForRun, until the next run
    // A core that Fix or a remedy gave a design the user had given none: its size and stack
    // as the run took them, and the design inputs it was chosen for.
    struct ChosenCore {
        std::string size;
        std::string stack;
        std::shared_ptr<const InputTexts> inputs;
    };
    std::optional<ChosenCore> m_core;
    bool m_coreChosen = false; ///< chooseForRun(chkCore), until the next run
    bool holdsChosenCore(const FormFields& fields) const;
};

} // namespace eidesign
