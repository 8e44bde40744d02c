#pragma once

// Calibrate from a wound unit: the measurements of a unit wound to the design
// shown, as the JSON the command line's --calibrate reads
// (calibration/measurements.h), typed or opened from a file; Fit shows the
// core's fit, its table and the re-issue (calibration/fit.h), and the fitted
// factors can be saved as a shop profile under a name or taken for this
// window's estimates at once. The dialog fits nothing of its own.

#include "calibration/shop_profile.h"
#include "fields/form_fields.h"
#include "text/language.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace eidesign::ui {

/// The modal dialog of a calibration.
class CalibrationDialog final : public QDialog {
    Q_OBJECT

public:
    /// The design `texts` as a Calculate takes them, the core question answered with
    /// `answer`; the core's texts in `language`.
    CalibrationDialog(FieldTexts texts, std::optional<std::string> answer, Language language,
                      QWidget* parent);

    /// The measurements' text.
    QPlainTextEdit& measurements() const { return *m_measurements; }
    /// Fit: the core's fit of the measurements, or the reason there is none.
    void fit();
    /// The profile of the last fit, named as the name box says; none before a fit.
    std::optional<ShopProfile> profile() const;
    /// Once accepted with Use: the profile the window's estimates take.
    const std::optional<ShopProfile>& chosen() const { return m_chosen; }
    /// The text of the last fit, or the reason it failed.
    QString resultText() const;
    /// The profile's name box.
    QLineEdit& nameBox() const { return *m_name; }

    /// The caption of the command that opens the dialog, in menus.
    static QString commandText();

private:
    void openMeasurements();
    void saveProfile();

    FieldTexts m_texts;
    std::optional<std::string> m_answer;
    Language m_language;
    std::optional<Calibration> m_fit;
    std::optional<ShopProfile> m_chosen;
    QPlainTextEdit* m_measurements = nullptr;
    QPlainTextEdit* m_result = nullptr;
    QLineEdit* m_name = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_use = nullptr;
};

} // namespace eidesign::ui
