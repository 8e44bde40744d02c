#pragma once

#include "fields/expected.h"
#include "fields/fields.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "fields/windings.h"

#include <array>
#include <cassert>
#include <optional>
#include <string>

namespace eidesign {

/// The inputs of one run: the text of every input field as the run started, each converted
/// to a number only when a step first uses it, so an unused field never stops a run.
class DesignInput {
public:
    /// Number of input fields: they are declared first, from cboU1 to txtd90.
    static constexpr std::size_t kCount = indexOf(Field::txtd90) + 1;

    /// Takes the text of every input field.
    explicit DesignInput(const FormFields& fields);

    /// The text of an input field as read at the start of the run.
    const std::string& text(Field field) const { return m_texts[slot(field)]; }
    /// The value of an input field's text, converted at first use; nothing if it spells no
    /// number.
    std::optional<double> number(Field field) const;

    /// Whether a run reads this field into its inputs.
    static constexpr bool isInput(Field field) { return indexOf(field) < kCount; }

private:
    static std::size_t slot(Field field) {
        assert(isInput(field));
        return indexOf(field);
    }

    std::array<std::string, kCount> m_texts;
    mutable std::array<std::optional<double>, kCount> m_numbers;
    mutable std::array<bool, kCount> m_converted{};
};

/// The value of an input field, or a NotANumber or Negative stop naming it.
Expected<double, RunStop> readNumber(const DesignInput& input, Field field, int winding = 0);

/// Writes a computed number, or stops with OutOfRange if it is not finite.
StepOutcome writeNumber(FormFields& fields, Field field, double value, int winding = 0);

/// Reads the voltage and current of S1 to S7, in that order, into U[2..8] and I[2..8].
StepOutcome readSecondaryLoads(const DesignInput& input, PerWinding& U, PerWinding& I);

} // namespace eidesign
