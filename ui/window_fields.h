#pragma once

#include "fields/form_fields.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace eidesign::ui {

/// A UTF-8 view as a QString.
QString toQString(std::string_view text);

/// A QString as UTF-8, the core's texts.
std::string utf8(const QString& text);

/// FormFields over the widgets of the design window: each field is a line edit
/// (an editable drop-down box's own line edit for the cbo fields), or a check box
/// for a tick field (chkCore), whose text is "1" ticked and "0" not. A field that no box
/// shows as text (a secondary's DC requirement, which the window shows as marks on that
/// row's boxes) is held here as a text of its own.
class WindowFields final : public FormFields {
public:
    /// Fields of `window`, which parents the prompt; endApplication closes its top-level window.
    explicit WindowFields(QWidget& window);

    /// Makes `edit` the widget that holds `field`.
    void attach(Field field, QLineEdit& edit);
    /// Makes `box` the widget that holds the tick field `field`.
    void attach(Field field, QCheckBox& box);
    /// Holds the text of `field` here, with no widget: whoever shows it watches onHeldChange.
    void hold(Field field);
    /// Calls `changed` after the text of a held field has been set, whoever set it.
    void onHeldChange(std::function<void(Field)> changed) { m_heldChanged = std::move(changed); }
    /// The first field neither held nor with a widget, if any.
    std::optional<Field> firstUnattached() const;
    /// Whether a widget holds `field` (a held field has none).
    bool hasWidget(Field field) const {
        return m_edits[indexOf(field)] != nullptr || m_ticks[indexOf(field)] != nullptr;
    }

    /// Whether `widget` holds a field.
    bool isFieldWidget(const QWidget& widget) const;
    /// The line edit that holds `field`; a tick field has none.
    QLineEdit& edit(Field field) const { return *m_edits[indexOf(field)]; }
    /// The widget that holds `field`, whatever its kind; only for a field that has one.
    QWidget& widget(Field field) const;

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    std::optional<std::string> askUser(std::string_view message) override;
    void endApplication() override;

    /// Whether a text is being put into a field through setText (not by the user).
    bool writing() const { return m_writing; }

private:
    QWidget& m_window;
    std::array<QLineEdit*, kFieldCount> m_edits{};
    std::array<QCheckBox*, kFieldCount> m_ticks{};
    // A tick field's text other than "0" and "1" (from a design file), kept as it came so
    // that the run stops on it and names it; the box shows it half ticked.
    std::array<std::optional<std::string>, kFieldCount> m_oddTicks{};
    // The texts of the held fields; nothing for a field a widget holds.
    std::array<std::optional<std::string>, kFieldCount> m_held{};
    std::function<void(Field)> m_heldChanged;
    bool m_writing = false;
};

} // namespace eidesign::ui
