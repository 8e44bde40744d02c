#pragma once

#include "fields/form_fields.h"

#include <bitset>

namespace eidesign {

/// FormFields over other fields that notes which fields a run writes and
/// whether each holds a result: every run empties txtU21 first, and a field
/// whose last write was empty holds nothing the run computed.
class WriteTracker final : public FormFields {
public:
    /// Tracks the writes into fields, which must outlive the tracker.
    explicit WriteTracker(FormFields& fields)
        : m_fields(fields) {}

    std::string text(Field field) const override { return m_fields.text(field); }
    bool isEmpty(Field field) const override { return m_fields.isEmpty(field); }
    bool holds(Field field, std::string_view text) const override {
        return m_fields.holds(field, text);
    }
    void setText(Field field, std::string_view text) override {
        m_written.set(indexOf(field));
        m_filled.set(indexOf(field), !text.empty());
        m_fields.setText(field, text);
    }
    std::optional<std::string> askUser(std::string_view message) override {
        return m_fields.askUser(message);
    }
    void endApplication() override { m_fields.endApplication(); }

    /// Whether the run wrote the field.
    bool written(Field field) const { return m_written.test(indexOf(field)); }
    /// Whether the run's last write into the field was a value, not an empty text.
    bool filled(Field field) const { return m_filled.test(indexOf(field)); }
    /// Every field's written(), indexed by indexOf(Field).
    const std::bitset<kFieldCount>& writtenFields() const { return m_written; }
    /// Every field's filled(), indexed by indexOf(Field).
    const std::bitset<kFieldCount>& filledFields() const { return m_filled; }

private:
    FormFields& m_fields;
    std::bitset<kFieldCount> m_written;
    std::bitset<kFieldCount> m_filled;
};

} // namespace eidesign
