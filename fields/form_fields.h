#pragma once

#include "fields/fields.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eidesign {

/// The text of every field at one moment, indexed by indexOf(Field).
using FieldTexts = std::array<std::string, kFieldCount>;

/// The start-up text of every field.
FieldTexts startupFieldTexts();

/// The calculation's only access to the window: field texts, one question, ending.
class FormFields {
public:
    virtual ~FormFields() = default;

    /// The field's current text (UTF-8).
    virtual std::string text(Field field) const = 0;
    /// Whether the field's text is empty; fields held in memory answer without a copy.
    virtual bool isEmpty(Field field) const { return text(field).empty(); }
    /// Whether the field holds exactly this text; fields held in memory answer without a copy.
    virtual bool holds(Field field, std::string_view text) const {
        return this->text(field) == text;
    }
    /// Replaces the field's text; a window shows it at once.
    virtual void setText(Field field, std::string_view text) = 0;
    /// Shows a modal prompt with the message and an empty entry line; nothing if cancelled.
    virtual std::optional<std::string> askUser(std::string_view message) = 0;
    /// Closes the window and ends the application, as the Exit command does.
    virtual void endApplication() = 0;
};

/// The text of every field as the fields hold it now.
FieldTexts readFieldTexts(const FormFields& fields);

/// Puts `texts` into the fields, writing only those that differ: a field that keeps its text
/// is not written (a window's box keeps its cursor and a tracker no write).
void writeFieldTexts(FormFields& fields, const FieldTexts& texts);

/// FormFields over texts held in memory, starting with the window's start-up texts.
class InMemoryFields final : public FormFields {
public:
    /// Answers the question of core selection; nothing means a cancelled prompt.
    using AskHandler = std::function<std::optional<std::string>(std::string_view message)>;

    InMemoryFields();
    /// Fields holding the given texts.
    explicit InMemoryFields(FieldTexts texts)
        : m_texts(std::move(texts)) {}

    std::string text(Field field) const override;
    bool isEmpty(Field field) const override { return m_texts[indexOf(field)].empty(); }
    bool holds(Field field, std::string_view text) const override {
        return m_texts[indexOf(field)] == text;
    }
    void setText(Field field, std::string_view text) override;
    std::optional<std::string> askUser(std::string_view message) override;
    void endApplication() override;

    /// The field's text without a copy.
    const std::string& view(Field field) const { return m_texts[indexOf(field)]; }
    /// Every field's text without a copy.
    const FieldTexts& texts() const { return m_texts; }
    /// Puts every field back to its start-up text.
    void reset();
    /// Sets who answers the question; without a handler every prompt is cancelled.
    void setAskHandler(AskHandler handler) { m_ask = std::move(handler); }
    /// Whether endApplication has been called.
    bool ended() const { return m_ended; }

private:
    FieldTexts m_texts;
    AskHandler m_ask;
    bool m_ended = false;
};

} // namespace eidesign
