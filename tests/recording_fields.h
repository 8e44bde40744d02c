#pragma once

// A FormFields for tests: texts in memory, with a record of what a run did to them.

#include "design/calculation.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eidesign {

/// Field texts to set before a run.
using Texts = std::vector<std::pair<Field, std::string>>;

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
        return runCalculation(*this);
    }

    std::vector<Field> writes;
    std::vector<std::string> answers;
    std::vector<std::string> asked;
    bool ended = false;

private:
    InMemoryFields m_fields;
};

} // namespace eidesign
