#include "session/carried_over.h"

#include "design/core_selection.h"
#include "fields/windings.h"
#include "fields/write_tracker.h"
#include "rectifier/dc_requirement.h"
#include "text/number_text.h"

#include <algorithm>
#include <utility>

namespace eidesign {
namespace {

std::optional<std::size_t> carriedIndex(Field field) {
    const auto* found = std::find(kCarriedFields.begin(), kCarriedFields.end(), field);
    if (found == kCarriedFields.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - kCarriedFields.begin());
}

// "0" (or any text without a value) means the run works the value out itself.
bool givesValue(std::string_view text) {
    const std::optional<double> value = parseNumber(text);
    return value && *value != 0;
}

// The same input: the same text, or two texts of the same number ("24" and "24.0").
bool sameInput(const std::string& before, const std::string& now) {
    if (before == now)
        return true;
    const std::optional<double> a = parseNumber(before);
    const std::optional<double> b = parseNumber(now);
    return a && b && *a == *b;
}

// What a run leaves that the wires it chose depend on besides the design inputs: a given
// core, its size and stack, the primary turns, and a given core's dimensions. A W1 or a core
// typed after a run makes its wires another design's.
constexpr std::array<Field, 9> kRunLeft{Field::chkCore,     Field::TxtEI,      Field::txtH,
                                        Field::txtW1,       Field::coreTongue, Field::coreWindowW,
                                        Field::coreWindowH, Field::coreWidth,  Field::coreHeight};

// Whether a field of kRunLeft is read only while the core is given.
bool readWithAGivenCore(Field field) {
    return field == Field::TxtEI || field == Field::txtH ||
           std::find(kCoreDimensionFields.begin(), kCoreDimensionFields.end(), field) !=
               kCoreDimensionFields.end();
}

} // namespace

bool isCarriedField(Field field) {
    return carriedIndex(field).has_value();
}

bool isInputField(Field field) {
    return field == Field::txtNpp || field == Field::mainsLow || field == Field::mainsHigh ||
           isCarriedField(field) ||
           std::find(kDesignInputs.begin(), kDesignInputs.end(), field) != kDesignInputs.end();
}

Calculation CarriedOver::calculate(FormFields& fields, const ShopFactors& factors) {
    std::array<std::string, kCarriedFields.size()> before;
    for (std::size_t i = 0; i < kCarriedFields.size(); ++i)
        before[i] = fields.text(kCarriedFields[i]);
    auto inputs = std::make_shared<InputTexts>();
    for (std::size_t i = 0; i < kDesignInputs.size(); ++i)
        (*inputs)[i] = fields.text(kDesignInputs[i]);
    // A DC-fed row's voltage and current are what its sizing runs found, not the user's:
    // the requirement is the input, and a run that finds them a little otherwise has not
    // changed the design.
    if (hasDcRequirement(fields)) {
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            const int row = feedingRow(fields, k);
            if (row == 0)
                continue;
            const std::string requirement =
                "dc " + fields.text(kDcFields[static_cast<std::size_t>(row)]);
            for (std::size_t j = 0; j < kDesignInputs.size(); ++j) {
                const Field field = kDesignInputs[j];
                if (field == kVoltageFields[static_cast<std::size_t>(k)] ||
                    field == kCurrentFields[static_cast<std::size_t>(k)])
                    (*inputs)[j] = requirement;
            }
        }
    }
    std::array<std::string, kRunLeft.size()> found;
    for (std::size_t i = 0; i < kRunLeft.size(); ++i)
        found[i] = fields.text(kRunLeft[i]);
    // The size and stack are the user's only while the core is given.
    const Expected<bool, RunStop> tick = readGivenCore(fields);
    const bool coreGiven = tick && *tick;

    // A core a Fix chose is the run's while the fields still hold it; any other tick, size or
    // stack is the user's.
    const bool coreChosen = std::exchange(m_coreChosen, false);
    if (!coreChosen && m_core && !holdsChosenCore(fields))
        m_core.reset();

    WriteTracker run(fields);
    Calculation calculation = eidesign::calculate(run, factors);
    for (std::size_t i = 0; i < kRunLeft.size(); ++i)
        (*inputs)[kDesignInputs.size() + i] = fields.text(kRunLeft[i]);
    if (coreChosen && coreGiven) {
        m_core = ChosenCore{found[1], found[2], inputs};
    } else if (m_core) {
        bool changed = false;
        for (std::size_t j = 0; j < kDesignInputs.size() && !changed; ++j)
            changed = !sameInput((*m_core->inputs)[j], (*inputs)[j]);
        if (changed)
            calculation.carriedOver.push_back(
                {Field::chkCore, "EI-" + m_core->size + " × " + m_core->stack});
    }
    const auto changedSince = [&](const InputTexts& then, Field field) {
        for (std::size_t j = 0; j < kDesignInputs.size(); ++j) {
            if (!sameInput(then[j], (*inputs)[j]))
                return true;
        }
        for (std::size_t j = 0; j < kRunLeft.size(); ++j) {
            const Field left = kRunLeft[j];
            if (left == field || (!coreGiven && readWithAGivenCore(left)))
                continue;
            if (!sameInput(then[kDesignInputs.size() + j], found[j]))
                return true;
        }
        return false;
    };

    // A given primary turns count or diameter is written back as read; a
    // secondary's strand count is read exactly when its diameter is given.
    const auto given = [&](Field field) {
        return run.written(field) && givesValue(before[*carriedIndex(field)]);
    };
    std::array<bool, 9> diameterGiven{};
    for (int k = kPrimary; k <= kLastSecondary; ++k)
        diameterGiven[static_cast<std::size_t>(k)] =
            given(kDiameterFields[static_cast<std::size_t>(k)]);

    for (std::size_t i = 0; i < kCarriedFields.size(); ++i) {
        const Field field = kCarriedFields[i];
        bool taken = given(field);
        for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
            if (field == kStrandFields[static_cast<std::size_t>(k)])
                taken = diameterGiven[static_cast<std::size_t>(k)];
        }
        std::optional<Written>& written = m_written[i];
        const bool chosen = m_chosen[i];
        m_chosen[i] = false;
        if (taken && chosen) {
            // Fix's or a remedy's value: this run's choice, worked out for these inputs.
            written = Written{before[i], inputs};
        } else if (taken) {
            if (!written || written->text != before[i]) {
                // The user's own value: nothing of a run's to carry.
                written.reset();
                continue;
            }
            if (changedSince(*written->inputs, field))
                calculation.carriedOver.push_back({field, before[i]});
        } else if (run.written(field)) {
            written = Written{fields.text(field), inputs};
        }
    }
    return calculation;
}

void CarriedOver::clear(FormFields& fields) {
    // A core the run chose goes with the rest of its choices: the next run selects anew.
    if (holdsChosenCore(fields))
        fields.setText(Field::chkCore, "0");
    clearFields(fields);
    reset();
}

bool CarriedOver::holdsChosenCore(const FormFields& fields) const {
    if (!m_core)
        return false;
    const Expected<bool, RunStop> tick = readGivenCore(fields);
    return tick && *tick && fields.holds(Field::TxtEI, m_core->size) &&
           fields.holds(Field::txtH, m_core->stack);
}

bool CarriedOver::holdsRunValue(Field field, const FormFields& fields) const {
    if (field == Field::chkCore || field == Field::TxtEI || field == Field::txtH)
        return holdsChosenCore(fields);
    const std::optional<std::size_t> i = carriedIndex(field);
    return i && m_written[*i] && m_written[*i]->text == fields.text(field);
}

void CarriedOver::adopt(Field field) {
    if (const std::optional<std::size_t> i = carriedIndex(field)) {
        m_written[*i].reset();
        m_chosen[*i] = false;
    }
}

void CarriedOver::chooseForRun(Field field) {
    if (field == Field::chkCore)
        m_coreChosen = true;
    if (const std::optional<std::size_t> i = carriedIndex(field)) {
        m_written[*i].reset();
        m_chosen[*i] = true;
    }
}

void CarriedOver::reset() {
    for (std::optional<Written>& written : m_written)
        written.reset();
    m_chosen.fill(false);
    m_core.reset();
    m_coreChosen = false;
}

} // namespace eidesign
