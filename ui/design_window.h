#pragma once

// The design window Form1: a 559 x 566 client area (drawn larger or smaller at a
// zoom, every place and font scaled) holding every field of a design as the text
// of a widget, with the legend under its buttons. The window only moves texts and shows
// what the core says: it holds one DesignSession, hands it the fields
// (WindowFields) with every command (Calculate, Fix, a remedy, Clear, a file
// opened, an edit, Undo and Redo), and after each shows the session's state
// with marks (FieldMarks): the last result's checks and verdict, the values
// carried over, the stale and unreached results, the DC-fed rows. Fix, the
// proof of the Fix list's remedies and the capacity are long searches: they
// run on copies on a thread of their own (LongSearch) while the form waits,
// and Undo stays in step because the session they leave is the one the stack
// steps. Nothing is computed or decided here. A secondary that feeds a rectifier has no box for
// its DC requirement: the window holds the text among its fields, the
// Rectifier load dialog asks the session for it, and the row's voltage and
// current boxes show it as a mark while a Calculate finds their values.

#include "report/design_report.h"
#include "session/design_session.h"
#include "ui/marks.h"
#include "ui/window_fields.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QLabel;
class QTimer;
class QComboBox;
class QMenu;
class QPaintEvent;
class QPushButton;
class QToolButton;
class QUndoStack;

namespace eidesign::ui {

class LongSearch;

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
    /// Fix: the session's Fix, a search on a thread of its own (LongSearch); then the best
    /// passing remedy applied and calculated, or a box saying why nothing was changed.
    void fix();
    /// Remedy `index` of the Fix list, applied by the session to the texts it was proven on
    /// and calculated.
    void takeRemedy(std::size_t index);
    /// What the core of the last completed run can carry, in a box once it is worked out.
    void showCapacity();
    /// The caption of the capacity command, in menus.
    static QString capacityText();
    /// Fills the Fix button's menu: the session's remedies of the design shown, proven first
    /// (on a thread of their own, the list saying so meanwhile) when no Fix has proven them,
    /// then the capacity.
    void listRemedies();
    // A given core's remedies on other table cores, proven on request, then the list again.
    void listOtherCores();
    /// Opens the Fix button's menu under it, as its arrow, Alt+Down or F4 on it do.
    void showRemedyList();
    /// The Fix button's menu.
    QMenu& fixMenu() const { return *m_fixMenu; }
    /// Whether a long search (Fix, the proof of the list, the capacity) runs.
    bool searching() const;
    /// The long searches: the main window abandons one when it closes, the tests hold one up.
    LongSearch& longSearch() const { return *m_search; }
    /// Whether the last Calculate completed and no input was edited since.
    bool resultsCurrent() const { return m_session.resultsCurrent(); }
    /// The Fix and remedies the user can take back; each step is the session's Undo or Redo.
    QUndoStack& undoStack() const { return *m_undo; }
    /// Rectifier load: the dialog for the DC requirement of secondary `winding` (2 = S1 to
    /// 8 = S7), or of the centre tap it is the second half of; OK writes the requirement and
    /// calculates, Remove takes it away.
    void editRectifierLoad(int winding);
    /// Supply: the dialog for the mains' frequency and tolerance.
    void editSupply();
    /// Opens the Construction dialog; a changed construction is calculated at once, so that
    /// its fills, its checks and Fix follow it.
    void editConstruction();
    /// Opens the Core dimensions dialog; dimensions given tick the given core, and a change
    /// is calculated at once.
    void editCoreDimensions();
    /// The secondary whose row has the focus, S1 when none has.
    int focusedSecondary() const;
    /// The caption of the Rectifier load command, in menus.
    static QString rectifierLoadText();
    /// Calibrate from a wound unit: the dialog on the design shown; a profile it gives for
    /// this design is chosen and calculated at once.
    void calibrateFromUnit();
    /// Chooses a shop profile file (a file dialog), then calculates with it.
    void chooseShopProfile();
    /// Chooses the shop profile at `path` (UTF-8) and calculates; a box says why a file is
    /// refused, and the profile stays as it was.
    bool chooseShopProfileFile(const std::string& path);
    /// No shop profile: the estimates as the model gives them, from a Calculate at once.
    void clearShopProfile();
    /// Chooses again the shop profile file chosen last time (the user's settings), without
    /// calculating; a file that no longer reads is forgotten, and the text says why (empty
    /// when there is none or it was chosen).
    QString restoreShopProfile();
    /// The chosen shop profile's name; empty for none.
    std::string profileName() const;
    /// The captions of the profile commands, in menus.
    static QString chooseProfileText();
    static QString noProfileText();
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
    /// Draws the form at `zoom` times its table size (1 is 559 x 566): every control's place
    /// and font, the lines, and the window's own size.
    void setZoom(qreal zoom);
    /// The zoom the form is drawn at.
    qreal zoom() const { return m_zoom; }

    /// The popup that says what the last Fix changed, once one has shown.
    const QLabel* fixPopup() const { return m_fixPopup; }
    /// Whether the field is marked as not reached by the last (stopped) run.
    bool markedUnreached(Field field) const { return m_marks.unreached(field); }
    /// Whether the field is a result marked as older than the inputs.
    bool markedStale(Field field) const { return m_marks.stale(field); }
    /// Whether the field is marked as holding what the last Calculate wrote into it.
    bool markedCarried(Field field) const { return m_marks.carried(field); }
    /// Whether the field is marked as found from its row's DC requirement.
    bool markedDcFed(Field field) const { return m_marks.dcFed(field); }

Q_SIGNALS:
    /// Emitted once, after the window's first paint.
    void firstPainted();
    /// Emitted when a secondary's DC requirement has changed, which no box shows as text.
    void dcRequirementsChanged();
    /// Emitted when a long search starts or ends: the other commands wait for it.
    void searchingChanged(bool searching);
    /// Emitted after every command and edit, when what the commands apply to may have changed.
    void commandsChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireTableControls();
    void createCoreTick();
    void createFixButton();
    void createDcMarks();
    void createLegend();
    void showDcRows();
    void showMains();
    void rowMenu(int winding, QComboBox& box, const QPoint& at);
    void showCoreInputs();
    void showSizeArrow();
    void watchInput(Field field, QLineEdit& edit);
    void inputEdited(Field field);
    void showCarried();
    bool confirmStalePrint();
    void showSession(bool ran);
    void showVerdict();
    void warnIfStopped();
    void showFixOutcome(FixOutcome outcome);
    void showFixPopup(const QString& sentence);
    void fillFixMenu(bool proving);
    void showCapacityBox();
    void pushChange(const QString& text);
    void forgetTypedUndo();

    WindowFields m_fields;
    FieldMarks m_marks;
    DesignSession m_session;
    std::unique_ptr<LongSearch> m_search; // after the session, which its searches copy
    // The sheet of the last completed run: a stopped run leaves it for Print, and it keeps
    // the time it was made while the session shows the same result.
    std::optional<DesignReport> m_lastReport;
    QCheckBox* m_coreTick = nullptr;
    QToolButton* m_fixButton = nullptr;
    QMenu* m_fixMenu = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QLabel* m_fixPopup = nullptr; // what the last Fix changed, under the verdict
    QTimer* m_fixPopupTimer = nullptr;
    bool m_listing = false; // the Fix list's remedies are being proven
    QUndoStack* m_undo = nullptr;
    std::array<QToolButton*, 9> m_dcMarks{}; // by winding, S1 (2) to S7 (8)
    Qt::FocusPolicy m_dropDownFocus = Qt::StrongFocus;
    std::array<CheckResult, kFieldCount> m_checkResults{};
    // Every control's place and font at zoom 1, taken at the first setZoom.
    struct Base {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
        int boxHeight = 0; // a caption's box, which its widget may pass
    };
    std::vector<Base> m_bases;
    qreal m_zoom = 1;
    Language m_language;
    std::string m_documentName;
    std::string m_documentFile;
    bool m_painted = false;
};

} // namespace eidesign::ui
