#pragma once

// The design window Form1: a fixed 559 x 566 client area holding every field
// of a design as the text of a widget. The window only moves texts: its
// commands hand the fields (WindowFields) to the calculation core, which reads
// and writes them (CarriedOver::calculate, CarriedOver::clear), and it shows
// what the core says about them with marks (FieldMarks). Nothing is computed
// here.

#include "assessment/calculate.h"
#include "assessment/calculate_command.h"
#include "assessment/carried_over.h"
#include "fields/outcome.h"
#include "report/design_report.h"
#include "ui/marks.h"
#include "ui/window_fields.h"

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <string_view>

class QPaintEvent;
class QPrinter;

namespace eidesign::ui {

/// The window Form1 with its fields, captions, lines and the Calculate, Clear, Print and
/// Exit commands.
class DesignWindow final : public QWidget {
    Q_OBJECT

public:
    /// Builds every control at its place with its start-up text, captions in the
    /// installed translation; the core's texts (stop reasons) in `language`.
    explicit DesignWindow(Language language = Language::Chinese, QWidget* parent = nullptr);
    ~DesignWindow() override;

    /// The language of the core's texts this window shows.
    Language language() const { return m_language; }
    /// The tooltip of a field that the last run stopped before reaching.
    static QString notReachedToolTip() { return FieldMarks::notReachedToolTip(); }

    /// The fields as the calculation sees them.
    FormFields& fields() { return m_fields; }
    /// Puts `text` into an input field as the user's typing would, marks and all.
    void editField(Field field, std::string_view text);

    /// Calculate: one run; a stopped run says why in a warning box.
    void calculate();
    /// Clear: "0" back into the diameters, txtJ2, TxtEI, txtH and txtW1.
    void clear();
    /// Exit: closes the window, which ends the application.
    void exitApplication();
    /// Print: a print preview of the last completed run's report, or word that there is none;
    /// with results older than the inputs, the offer to calculate first.
    void print();

    /// Shows a whole design, as a file holds it: every field's text, no marks,
    /// and no report until the next Calculate (the file keeps no working values).
    void showDesign(const FieldTexts& texts);
    /// The name and the file name (UTF-8) that the report's heading gives the design.
    void setDocument(std::string name, std::string file);

    /// The report of the last completed run, if any.
    const std::optional<DesignReport>& lastReport() const { return m_lastReport; }
    /// The result of a field's check in the last completed run; Pass for a field without one.
    CheckResult checkResult(Field field) const { return m_checkResults[indexOf(field)]; }
    /// What Print prints: the last completed run's report, headed with the design's
    /// name and file as they are now (it may have been saved since the run).
    std::optional<DesignReport> reportToPrint() const;
    /// Whether the field is marked as not reached by the last (stopped) run.
    bool markedUnreached(Field field) const { return m_marks.unreached(field); }
    /// Whether the field is a result marked as older than the inputs.
    bool markedStale(Field field) const { return m_marks.stale(field); }
    /// Whether the field is marked as holding what the last Calculate wrote into it.
    bool markedCarried(Field field) const { return m_marks.carried(field); }

Q_SIGNALS:
    /// Emitted once, after the window's first paint.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createDropDowns();
    void createTextBoxes();
    void createCaptions();
    void createButtons();
    void setTabOrder();
    void watchInput(Field field, QLineEdit& edit);
    void inputEdited(Field field);
    void markCarriedValues();
    bool confirmStalePrint();
    void printReport(QPrinter* printer) const;
    void showVerdict(const CalculateResult& result);

    WindowFields m_fields;
    FieldMarks m_marks;
    CarriedOver m_carried;
    std::optional<DesignReport> m_lastReport;
    std::array<CheckResult, kFieldCount> m_checkResults{};
    qreal m_verdictPointSize = 9; // the verdict box's own size, before a long line steps it down
    Language m_language;
    std::string m_documentName;
    std::string m_documentFile;
    bool m_calculated = false;       // whether any Calculate has run
    bool m_lastRunCompleted = false; // whether the last Calculate went through
    bool m_painted = false;
};

} // namespace eidesign::ui
