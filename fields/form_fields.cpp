#include "fields/form_fields.h"

#include <utility>

namespace eidesign {
namespace {

// Each text constructed in place from its start-up text, rather than
// constructed empty and assigned: a fresh form is part of what a command-line
// session or a soak run pays for every design.
template <std::size_t... I>
std::array<std::string, kFieldCount> startupTexts(std::index_sequence<I...>) {
    return {std::string(startupText(kAllFields[I]))...};
}

} // namespace

FieldTexts startupFieldTexts() {
    return startupTexts(std::make_index_sequence<kFieldCount>());
}

FieldTexts readFieldTexts(const FormFields& fields) {
    FieldTexts texts;
    for (Field field : kAllFields)
        texts[indexOf(field)] = fields.text(field);
    return texts;
}

void writeFieldTexts(FormFields& fields, const FieldTexts& texts) {
    for (Field field : kAllFields) {
        if (!fields.holds(field, texts[indexOf(field)]))
            fields.setText(field, texts[indexOf(field)]);
    }
}

InMemoryFields::InMemoryFields()
    : m_texts(startupTexts(std::make_index_sequence<kFieldCount>())) {}

std::string InMemoryFields::text(Field field) const {
    return m_texts[indexOf(field)];
}

void InMemoryFields::setText(Field field, std::string_view text) {
    m_texts[indexOf(field)].assign(text);
}

std::optional<std::string> InMemoryFields::askUser(std::string_view message) {
    if (!m_ask)
        return std::nullopt;
    return m_ask(message);
}

void InMemoryFields::endApplication() {
    m_ended = true;
}

void InMemoryFields::reset() {
    for (Field field : kAllFields)
        m_texts[indexOf(field)].assign(startupText(field));
    m_ended = false;
}

} // namespace eidesign
