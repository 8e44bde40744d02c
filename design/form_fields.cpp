#include "design/form_fields.h"

namespace eidesign {

InMemoryFields::InMemoryFields() {
    reset();
}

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
