#pragma once

#include "design/form_fields.h"

#include <array>

namespace eidesign::cli {

/// FormFields over InMemoryFields that notes which fields a run writes.
class RecordingFields final : public FormFields {
public:
    /// Records the writes into fields, which must outlive this adapter.
    explicit RecordingFields(InMemoryFields& fields)
        : m_fields(fields) {}

    std::string text(Field field) const override { return m_fields.text(field); }
    void setText(Field field, std::string_view text) override {
        m_written[indexOf(field)] = true;
        m_fields.setText(field, text);
    }
    std::optional<std::string> askUser(std::string_view message) override {
        return m_fields.askUser(message);
    }
    void endApplication() override { m_fields.endApplication(); }

    /// Whether the run wrote the field.
    bool written(Field field) const { return m_written[indexOf(field)]; }

private:
    InMemoryFields& m_fields;
    std::array<bool, kFieldCount> m_written{};
};

} // namespace eidesign::cli
