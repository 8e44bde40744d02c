#pragma once

// Identify a transformer: the measurements a person can take on one nobody has
// the papers of (the supply, the core, a test winding, each winding's
// open-circuit volts and resistance, the no-load readings), the
// identification the core makes of them (studies/identify.h), and the design
// it gives, which the window then opens through its session. The dialog
// judges nothing of its own.

#include "studies/identify.h"
#include "text/language.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace eidesign::ui {

/// The modal dialog that identifies a transformer from its measurements.
class IdentifyDialog final : public QDialog {
    Q_OBJECT

public:
    /// Empty boxes over `parent`, in the installed translation; the core's words in `language`.
    IdentifyDialog(Language language, QWidget* parent);

    /// Puts measurements into the boxes (a test's, or a second look at the same unit).
    void setMeasurements(const Measurements& measurements);
    /// What the boxes hold, as measurements; the problem with them where they do not read.
    Expected<Measurements, MeasurementProblem> measurements() const;
    /// Identifies from the boxes and shows the identification or why there is none.
    void identify();
    /// The last identification, once Identify found one from the boxes as they are.
    const std::optional<Identification>& identification() const { return m_identification; }

private:
    Language m_language;
    QLineEdit* m_supply = nullptr;
    QLineEdit* m_core = nullptr;
    QLineEdit* m_testTurns = nullptr;
    QLineEdit* m_testVolts = nullptr;
    QLineEdit* m_temperature = nullptr;
    QTableWidget* m_windings = nullptr;
    QTableWidget* m_noLoad = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_open = nullptr;
    std::optional<Identification> m_identification;
};

} // namespace eidesign::ui
