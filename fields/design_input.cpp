#include "fields/design_input.h"

#include "text/number_text.h"

#include <cmath>
#include <utility>

namespace eidesign {

namespace {

// Each text constructed in place from the copy that text() returns.
template <std::size_t... I>
std::array<std::string, DesignInput::kCount> inputTexts(const FormFields& fields,
                                                        std::index_sequence<I...>) {
    return {fields.text(kAllFields[I])...};
}

} // namespace

DesignInput::DesignInput(const FormFields& fields)
    : m_texts(inputTexts(fields, std::make_index_sequence<kCount>())) {}

std::optional<double> DesignInput::number(Field field) const {
    const std::size_t i = slot(field);
    if (!m_converted[i]) {
        m_numbers[i] = parseNumber(m_texts[i]);
        m_converted[i] = true;
    }
    return m_numbers[i];
}

StepOutcome writeNumber(FormFields& fields, Field field, double value, int winding) {
    if (!std::isfinite(value))
        return RunStop{StopReason::OutOfRange, field, winding, {}, 0};
    fields.setText(field, NumberText(value).view());
    return {};
}

Expected<double, RunStop> readNumber(const DesignInput& input, Field field, int winding) {
    const std::optional<double> value = input.number(field);
    if (!value)
        return RunStop{StopReason::NotANumber, field, winding, input.text(field)};
    // Every input is a magnitude: a voltage, a current, a percentage, a count or a
    // diameter. A negative one would carry on into negative power and turns and
    // a "completed" design that cannot be wound. "-0" compares equal to 0 and passes.
    if (*value < 0)
        return RunStop{StopReason::Negative, field, winding, input.text(field), *value};
    return *value;
}

StepOutcome readSecondaryLoads(const DesignInput& input, PerWinding& U, PerWinding& I) {
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (const Expected<double, RunStop> read = readNumber(input, kVoltageFields[i], k))
            U[i] = *read;
        else
            return read.error();
        if (const Expected<double, RunStop> read = readNumber(input, kCurrentFields[i], k))
            I[i] = *read;
        else
            return read.error();
    }
    return {};
}

} // namespace eidesign
