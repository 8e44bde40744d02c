#pragma once

#include "design/fields.h"
#include "design/form_fields.h"
#include "design/outcome.h"
#include "design/windings.h"

#include <array>
#include <optional>
#include <string>

namespace eidesign {

/// The inputs of one run: the text of every input field as the run started, each converted
/// to a number only when a step first uses it, so an unused field never stops a run.
class DesignInput {
public:
    /// Takes the text of every input field.
    explicit DesignInput(const FormFields& fields);

    /// The text as read at the start of the run.
    const std::string& text(Field field) const { return m_texts[indexOf(field)]; }
    /// The value of the text, converted at first use; nothing if it spells no number.
    std::optional<double> number(Field field) const;

    /// Whether a run reads this field into its inputs.
    static bool isInput(Field field);

private:
    std::array<std::string, kFieldCount> m_texts;
    mutable std::array<std::optional<double>, kFieldCount> m_numbers;
    mutable std::array<bool, kFieldCount> m_converted{};
};

/// Puts the value of an input field into out, or returns a NotANumber stop naming it.
std::optional<RunStop> readNumber(const DesignInput& input, Field field, double& out,
                                  int winding = 0);

/// Reads the voltage and current of S1 to S7, in that order, into U[2..8] and I[2..8].
std::optional<RunStop> readSecondaryLoads(const DesignInput& input, PerWinding& U, PerWinding& I);

} // namespace eidesign
