#include "ui/window_fields.h"

#include "design/core_selection.h"
#include "form/form_layout.h"
#include "ui/core_question_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QWidget>

#include <string>
#include <string_view>

namespace eidesign::ui {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

WindowFields::WindowFields(QWidget& window)
    : m_window(window) {}

void WindowFields::attach(Field field, QLineEdit& edit) {
    m_edits[indexOf(field)] = &edit;
}

void WindowFields::attach(Field field, QCheckBox& box) {
    m_ticks[indexOf(field)] = &box;
    // A click ends any odd text: the box is then plainly ticked or not.
    QObject::connect(&box, &QCheckBox::clicked, &box, [this, field, &box] {
        m_oddTicks[indexOf(field)].reset();
        box.setTristate(false);
    });
}

void WindowFields::hold(Field field) {
    m_held[indexOf(field)] = std::string(startupText(field));
}

std::optional<Field> WindowFields::firstUnattached() const {
    for (Field field : kAllFields) {
        if (!hasWidget(field) && !m_held[indexOf(field)])
            return field;
    }
    return std::nullopt;
}

QWidget& WindowFields::widget(Field field) const {
    if (QCheckBox* box = m_ticks[indexOf(field)])
        return *box;
    return *m_edits[indexOf(field)];
}

std::string WindowFields::text(Field field) const {
    if (const std::optional<std::string>& held = m_held[indexOf(field)])
        return *held;
    if (const QCheckBox* box = m_ticks[indexOf(field)]) {
        if (const std::optional<std::string>& odd = m_oddTicks[indexOf(field)])
            return *odd;
        return box->isChecked() ? "1" : "0";
    }
    return m_edits[indexOf(field)]->text().toUtf8().toStdString();
}

bool WindowFields::isFieldWidget(const QWidget& widget) const {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (m_edits[i] == &widget || m_ticks[i] == &widget)
            return true;
    }
    return false;
}

void WindowFields::setText(Field field, std::string_view text) {
    if (std::optional<std::string>& held = m_held[indexOf(field)]) {
        if (*held == text)
            return;
        held = std::string(text);
        if (m_heldChanged)
            m_heldChanged(field);
        return;
    }
    if (QCheckBox* box = m_ticks[indexOf(field)]) {
        const bool odd = text != "0" && text != "1";
        // Before the state changes, so that whoever watches the box reads the new text.
        m_oddTicks[indexOf(field)] = odd ? std::optional<std::string>(text) : std::nullopt;
        box->setTristate(odd);
        box->setCheckState(odd ? Qt::PartiallyChecked : text == "0" ? Qt::Unchecked : Qt::Checked);
        return;
    }
    QLineEdit* edit = m_edits[indexOf(field)];
    m_writing = true;
    edit->setText(toQString(text));
    m_writing = false;
    // Show a number from its first digit when the box is too narrow for it.
    edit->setCursorPosition(0);
}

std::optional<std::string> WindowFields::askUser(std::string_view message) {
    // A remedy is calculated on the core its design was proven on: the session answers
    // the question then, and asks here only when the user has the choice.
    if (message == kCoreQuestion)
        return CoreQuestionDialog::ask(&m_window);
    // The core asks nothing else; any other question gets a plain prompt.
    QInputDialog dialog(&m_window);
    dialog.setWindowTitle(m_window.windowTitle());
    dialog.setLabelText(toQString(message));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue().toUtf8().toStdString();
}

void WindowFields::endApplication() {
    // The top-level window may ask to save first, and the user may keep it open.
    if (m_window.window()->close())
        QCoreApplication::quit();
}

} // namespace eidesign::ui
