#pragma once

// A FormFields for tests: texts in memory, with a record of what a run did to them.

#include "design/calculation.h"
#include "studies/calculate.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eidesign {

/// Field texts to set before a run.
using Texts = std::vector<std::pair<Field, std::string>>;

/// The third worked design: the start-up texts with S2 to S7 in use as well.
inline const Texts kSevenSecondaries = {
    {Field::cboU3, "12"}, {Field::cboI3, "0.5"},  {Field::cboU4, "5"},   {Field::cboI4, "0.2"},
    {Field::cboU5, "6"},  {Field::cboI5, "0.3"},  {Field::cboU6, "7.5"}, {Field::cboI6, "0.4"},
    {Field::cboU7, "8"},  {Field::cboI11, "0.1"}, {Field::cboU8, "10"},  {Field::cboI12, "0.2"},
};

/// In-memory fields that record every write and every question, in order, and
/// answer the core question from a list (none left: a cancelled prompt).
class RecordingFields : public FormFields {
public:
    explicit RecordingFields(const Texts& set = {}) {
        for (const auto& [field, text] : set)
            m_fields.setText(field, text);
    }

    std::string text(Field field) const override { return m_fields.text(field); }
    void setText(Field field, std::string_view text) override {
        writes.push_back(field);
        m_fields.setText(field, text);
    }
    std::optional<std::string> askUser(std::string_view message) override {
        asked.emplace_back(message);
        if (answers.empty())
            return std::nullopt;
        std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void endApplication() override { ended = true; }

    const std::string& operator[](Field field) const { return m_fields.view(field); }
    void set(const Texts& texts) {
        for (const auto& [field, text] : texts)
            m_fields.setText(field, text);
    }
    RunOutcome calculate() {
        writes.clear();
        return ::eidesign::calculate(*this).outcome;
    }

    std::vector<Field> writes;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool ended = false;

private:
    InMemoryFields m_fields;
};

} // namespace eidesign
