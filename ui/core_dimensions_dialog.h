#pragma once

// A given core by its dimensions: the tongue, the window's width and height and,
// optionally, the outline of a lamination that is not scrapless. The fixed form has no box
// for them: the window holds their texts, and this dialog edits them. It judges nothing
// itself: on OK the core reads them as a run would (takeGivenCore) and the dialog shows its
// reason where it refuses one. All of them 0 gives the core back to its size number.

#include "fields/form_fields.h"
#include "text/language.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;

namespace eidesign::ui {

/// The modal dialog of a given core's dimensions.
class CoreDimensionsDialog final : public QDialog {
    Q_OBJECT

public:
    /// The dimensions as `fields` hold them, over `parent`; the core's reasons in `language`.
    CoreDimensionsDialog(const FormFields& fields, Language language, QWidget* parent);

    /// Once accepted, the texts of the dimension fields, in kCoreDimensionFields' order.
    const std::array<std::string, 5>& texts() const { return m_texts; }

    /// The caption of the command that opens it, in menus.
    static QString commandText();

private:
    void take();

    const FormFields& m_fields;
    Language m_language;
    std::array<QLineEdit*, 5> m_edits{};
    QLabel* m_problem = nullptr;
    std::array<std::string, 5> m_texts;
};

} // namespace eidesign::ui
