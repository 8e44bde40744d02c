#pragma once

#include "fields/form_fields.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

namespace eidesign::ui {

/// A UTF-8 view as a QString.
QString toQString(std::string_view text);

/// FormFields over the widgets of the design window: each field is a line edit
/// (an editable drop-down box's own line edit for the cbo fields).
class WindowFields final : public FormFields {
public:
    /// Fields of `window`, which parents the prompt; endApplication closes its top-level window.
    explicit WindowFields(QWidget& window);

    /// Makes `edit` the widget that holds `field`.
    void attach(Field field, QLineEdit& edit);
    /// The first field without a widget, if any.
    std::optional<Field> firstUnattached() const;

    /// The widget that holds `field`.
    QLineEdit& edit(Field field) const { return *m_edits[indexOf(field)]; }

    std::string text(Field field) const override;
    void setText(Field field, std::string_view text) override;
    std::optional<std::string> askUser(std::string_view message) override;
    void endApplication() override;

private:
    QWidget& m_window;
    std::array<QLineEdit*, kFieldCount> m_edits{};
};

} // namespace eidesign::ui
