#pragma once

// The rectifier load of one secondary: a bridge, or a full-wave centre tap over
// that row and the next (equal halves wound bifilar), with its reservoir
// capacitor, given by the DC voltage at full load, the DC current and the
// capacitance. The dialog composes and judges nothing: it shows the row's
// requirement as the session reads it (DesignSession::dcRows), and on OK hands
// the three boxes' texts as typed to DesignSession::dcEntry, which gives the
// text of the row's DC field or the reason it refuses them. The next Calculate
// finds the row's AC voltage and current.

#include "session/design_session.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace eidesign::ui {

/// The modal dialog that gives or removes a secondary's DC requirement.
class RectifierLoadDialog final : public QDialog {
    Q_OBJECT

public:
    /// The requirement of secondary `winding` (2 = S1 to 8 = S7) as `session` reads it from
    /// `fields`, over `parent`, in the installed translation; the core's reasons in `language`.
    RectifierLoadDialog(const DesignSession& session, const FormFields& fields, int winding,
                        Language language, QWidget* parent);

    /// Once accepted, the text for the row's DC field: the requirement, or "" to remove it.
    const std::string& requirementText() const { return m_text; }

private:
    void takeRequirement();
    void removeRequirement();
    void refuse(const QString& why, QWidget* where);

    const FormFields& m_fields;
    int m_winding;
    Language m_language;
    QRadioButton* m_bridge = nullptr;
    QRadioButton* m_centreTap = nullptr;
    QLineEdit* m_voltage = nullptr;
    QLineEdit* m_current = nullptr;
    QLineEdit* m_capacitance = nullptr;
    QLabel* m_problem = nullptr;
    std::string m_text;
};

} // namespace eidesign::ui
