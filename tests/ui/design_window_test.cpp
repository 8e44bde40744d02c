// The window's wiring: every field has its widget, a click runs the core with
// the window as its fields, the core question is a modal choice of two, a
// stopped run says why and keeps the window, the marks say what a value is,
// Clear, Print and Exit do what their buttons say, and the keyboard reaches
// every input. The arithmetic itself is the core's tests' business.

#include "calibration/shop_profile.h"
#include "design/calculation.h"
#include "design/core_selection.h"
#include "fields/fields.h"
#include "fields/windings.h"
#include "files/file_io.h"
#include "form/field_names.h"
#include "rectifier/dc_supply.h"
#include "session/calculate_command.h"
#include "session/carried_over.h"
#include "session/fix_command.h"
#include "studies/calculate.h"
#include "studies/capacity.h"
#include "studies/remedies.h"
#include "tests/recording_fields.h"
#include "tests/ui/dialog_watchdog.h"
#include "ui/application_setup.h"
#include "ui/design_window.h"
#include "ui/long_search.h"
#include "ui/report_preview.h"
#include "ui/window_fields.h"
#include "ui/window_language.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;
using eidesign::CheckResult;
using eidesign::Field;
using eidesign::ui::DesignWindow;
using eidesign::ui::toQString;

namespace {

bool isDcRequirement(Field field) {
    return std::find(eidesign::kDcFields.begin(), eidesign::kDcFields.end(), field) !=
           eidesign::kDcFields.end();
}

// The fields the window holds without a box of the form: the DC requirements (marks on their
// rows) and the mains (the Supply dialog).
bool isHeld(Field field) {
    return isDcRequirement(field) || field == Field::mainsHz || field == Field::mainsLow ||
           field == Field::mainsHigh ||
           std::find(eidesign::kCoreDimensionFields.begin(), eidesign::kCoreDimensionFields.end(),
                     field) != eidesign::kCoreDimensionFields.end();
}

// The construction has no box on the form either: the window holds it, and the
// Construction dialog edits it.
bool isConstruction(Field field) {
    return std::find(eidesign::kConstructionFields.begin(), eidesign::kConstructionFields.end(),
                     field) != eidesign::kConstructionFields.end();
}

std::size_t row(int winding) {
    return static_cast<std::size_t>(winding);
}

// The Rectifier load dialog's entries, as the user fills them in.
struct RectifierLoad {
    bool centreTap = false;
    QString V, A, uF;
};

void fillIn(QWidget& dialog, const RectifierLoad& load) {
    auto* kind = dialog.findChild<QRadioButton*>(load.centreTap ? u"centreTap"_s : u"bridge"_s);
    QVERIFY(kind);
    kind->click();
    const std::pair<const char16_t*, QString> entries[] = {
        {u"dcVoltage", load.V}, {u"dcCurrent", load.A}, {u"dcCapacitance", load.uF}};
    for (const auto& [name, text] : entries) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromUtf16(name));
        QVERIFY(edit);
        edit->setText(text);
    }
}

} // namespace

class DesignWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void windowAndEveryField();
    void iconOfTheMenuEntry();
    void startupTexts_data();
    void startupTexts();
    void typedTextStaysAsTyped();
    void calculateShowsFirstWorkedExample_data();
    void calculateShowsFirstWorkedExample();
    void coreQuestion_data();
    void coreQuestion();
    void stoppedRunShowsWhyAndKeepsWindow_data();
    void stoppedRunShowsWhyAndKeepsWindow();
    void clearAfterCalculate();
    void exitEndsTheApplication_data();
    void exitEndsTheApplication();
    void verdictColoursWhatFails_data();
    void verdictColoursWhatFails();
    void marks_data();
    void marks();
    void tabWalksTheInputsThenTheButtons();
    void resultsCannotBeTypedOver();
    void keyboard();
    void printBeforeAndAfterARun();
    void sevenSecondaryReportOnTwoPagesAtMost();
    void printedSheetFitsItsPages_data();
    void printedSheetFitsItsPages();
    void printWithStaleResults_data();
    void printWithStaleResults();
    void givenCore_data();
    void givenCore();
    void fixMakesTheDesignPassAndUndoTakesItBack();
    void undoneFixStillNamesTheValuesCarriedOver();
    void everyBoxIsNamedInWords();
    void fixThatChangesNothing_data();
    void fixThatChangesNothing();
    void remedyListIsTheCoresAndAppliesOne();
    void capacityOfTheCoreShown();
    void fixRunsOnACopyOffTheInterfaceThread();
    void fixAsksTheCoreQuestionHereOnce_data();
    void fixAsksTheCoreQuestionHereOnce();
    void searchLocksTheFormUntilCancelled_data();
    void searchLocksTheFormUntilCancelled();
    void cancelledListOrCapacityKeepsNothing();
    void fixListOpensFromTheKeyboard_data();
    void fixListOpensFromTheKeyboard();
    void rectifierLoadWrittenAndCalculated_data();
    void rectifierLoadWrittenAndCalculated();
    void rectifierLoadOfACentreTapRemoved();
    void rectifierLoadRefused_data();
    void rectifierLoadRefused();
    void constructionDialogChangesTheBuild();
    void coreDimensionsDialogGivesTheCore();
    void supplyDialogSetsTheMainsTheFormNames();
    void calibrationDialogFitsAndChoosesTheProfile();
    void chosenProfileFileIsChosenAgainNextTime();

private:
    QWidget* control(const QString& name) const {
        return m_window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    QString text(const QString& name) const;
    void type(const QString& name, const QString& text);
    void click(const QString& name);
    struct Preview {
        QString name;
        int pages = 0;
        int zoomMode = -1;
        QSize size;
    };
    Preview preview();
    void giveCore(const QString& size, const QString& stack);
    // 24 V 2 A on a given EI-96 x 45 with a typed 1.8 mm S1, a layer too many for its slot
    // (K2 1.05): S1 1.62 mm passes, and so do fewer primary turns.
    void giveOverfullCore() {
        type(QStringLiteral("cboU2"), QStringLiteral("24"));
        type(QStringLiteral("cboI2"), QStringLiteral("2"));
        giveCore(u"96"_s, u"45"_s);
        type(QStringLiteral("txtd20"), QStringLiteral("1.8"));
    }
    void chooseFromRowMenu(const QString& name);
    QStringList remedyEntries();
    void waitForSearch() { QTRY_VERIFY(!m_window->searching()); }
    // Holds every search on its thread until it is cancelled, so that a test sees it run.
    void holdSearches() {
        m_window->longSearch().setGate([](eidesign::CancelFlag flag) { flag->wait(false); });
    }
    QStringList fixMenuTexts() const;

    std::unique_ptr<eidesign::ui::WindowTranslation> m_translation;
    std::unique_ptr<DesignWindow> m_window;
    std::unique_ptr<DialogWatchdog> m_dialogs;
};

QString DesignWindowTest::text(const QString& name) const {
    QWidget* widget = control(name);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* tick = qobject_cast<QCheckBox*>(widget))
        return tick->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// As the user does it: select what the box holds and type over it.
void DesignWindowTest::type(const QString& name, const QString& text) {
    QWidget* widget = control(name);
    auto* box = qobject_cast<QComboBox*>(widget);
    QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(widget);
    QVERIFY2(edit, qPrintable(name));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QCOMPARE(edit->text(), text);
}

void DesignWindowTest::click(const QString& name) {
    auto* button = qobject_cast<QAbstractButton*>(control(name));
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void DesignWindowTest::initTestCase() {
    eidesign::ui::setUpApplication(*qApp);
    // The window's own language, whatever the machine's locale.
    m_translation = std::make_unique<eidesign::ui::WindowTranslation>(QStringLiteral("zh"));
}

void DesignWindowTest::init() {
    m_window = std::make_unique<DesignWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_dialogs = std::make_unique<DialogWatchdog>();
}

void DesignWindowTest::cleanup() {
    const QStringList unexpected = m_dialogs->unexpected();
    const std::size_t unanswered = m_dialogs->unanswered();
    m_dialogs.reset();
    m_window.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(u"unexpected dialog: "_s + unexpected.join(u" | ")));
    QVERIFY2(unanswered == 0, "an expected dialog never opened");
}

void DesignWindowTest::windowAndEveryField() {
    QCOMPARE(m_window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(m_window->size(), QSize(559, 566));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMinimizeButtonHint));

    for (Field field : eidesign::kAllFields) {
        const QString name = toQString(eidesign::controlName(field));
        QWidget* widget = control(name);
        // A secondary's DC requirement is held by the window and shown as marks on its row,
        // the mains in the Supply dialog, the construction in its dialog.
        if (isHeld(field) || isConstruction(field)) {
            QVERIFY2(widget == nullptr, qPrintable(name));
            QCOMPARE(m_window->fields().text(field), std::string(eidesign::startupText(field)));
            continue;
        }
        QVERIFY2(qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                     (field == Field::chkCore && qobject_cast<QCheckBox*>(widget)),
                 qPrintable(name));
        QCOMPARE(text(name), toQString(eidesign::startupText(field)));
    }
    // Placed outside the client area, never visible: not created.
    for (const char* name :
         {"txtH50", "Combo24", "Combo4", "Text2", "TextN12", "Label3(20)", "Label6(1)"})
        QVERIFY2(control(QString::fromLatin1(name)) == nullptr, name);
}

void DesignWindowTest::iconOfTheMenuEntry() {
    // A null pixmap means the SVG did not load: no resource, or no SVG icon engine.
    QVERIFY(!m_window->windowIcon().pixmap(64).isNull());
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(EIDESIGN_APP_ID));
}

void DesignWindowTest::startupTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("supply voltage") << "cboU1"
                                    << "220";
    QTest::newRow("S1 voltage, not a list entry") << "cboU2"
                                                  << "9";
    QTest::newRow("S1 current") << "cboI2"
                                << "0.1";
    QTest::newRow("S7 current") << "cboI12"
                                << "0";
    QTest::newRow("regulation") << "cboE5"
                                << "15";
    QTest::newRow("largest wire") << "txtd00"
                                  << "2.12";
    QTest::newRow("core size") << "TxtEI"
                               << "0";
    QTest::newRow("S1 turns empty") << "TextN2"
                                    << "";
    QTest::newRow("K2 holds one DEL") << "TextK2"
                                      << "\x7f";
    QTest::newRow("row label S7") << "Text114(1)"
                                  << "S7";
    QTest::newRow("core weight in kg") << "Label33" << u"铁心重量（kg)"_s;
    QTest::newRow("current density heading") << "Label18" << u"电流密度"_s;
    QTest::newRow("Calculate, its key underlined") << "cmdcaculate" << u"计算(&C)"_s;
    QTest::newRow("Clear") << "cmdclear" << u"清零(&L)"_s;
}

void DesignWindowTest::startupTexts() {
    QFETCH(QString, control);
    QFETCH(QString, expected);
    QCOMPARE(text(control), expected);
    if (control == QLatin1String("cboU2")) {
        auto* box = qobject_cast<QComboBox*>(this->control(control));
        QCOMPARE(box->findText(expected), -1);
    }
}

// An editable drop-down box would complete "1" to "1.5" from its list and
// add every Enter-ed text to it; the value must stay what was typed.
void DesignWindowTest::typedTextStaysAsTyped() {
    auto* box = qobject_cast<QComboBox*>(control(QStringLiteral("cboU2")));
    QVERIFY(box);
    const int entries = box->count();
    type(QStringLiteral("cboU2"), QStringLiteral("1"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(box->currentText(), QStringLiteral("1"));
    QCOMPARE(box->count(), entries);
}

void DesignWindowTest::calculateShowsFirstWorkedExample_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("output power") << "txtP2"
                                  << "0.9";
    QTest::newRow("core size") << "TxtEI"
                               << "35";
    QTest::newRow("stack height") << "txtH"
                                  << "11.5";
    QTest::newRow("flux density as wound") << "txtB"
                                           << "1.70";
    QTest::newRow("primary slot fill") << "TextK1"
                                       << "0.99";
    QTest::newRow("secondary slot fill") << "TextK2"
                                         << "0.73";
    QTest::newRow("core weight") << "txtG11"
                                 << "0.066";
    QTest::newRow("primary turns") << "TextN1"
                                   << "5500";
    QTest::newRow("primary turns fed back") << "txtW1"
                                            << "5500";
    QTest::newRow("primary strands") << "txtNpp"
                                     << "1";
    QTest::newRow("primary wire") << "txtd10"
                                  << "0.07";
    QTest::newRow("primary current density") << "txtJ1"
                                             << "1.27";
    QTest::newRow("S1 wire") << "txtd20"
                             << "0.3";
    QTest::newRow("S1 current density") << "txtJ2"
                                        << "1.46";
    QTest::newRow("S1 turns") << "TextN2"
                              << "243";
    QTest::newRow("S2 turns") << "TexTN3"
                              << "0";
    QTest::newRow("S5 turns") << "TexTN6"
                              << "0";
    QTest::newRow("S7 turns") << "TextN8"
                              << "0";
    QTest::newRow("S1 actual regulation") << "txtU21"
                                          << "8.0%";
}

void DesignWindowTest::calculateShowsFirstWorkedExample() {
    QFETCH(QString, field);
    QFETCH(QString, expected);
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(text(field), expected);
}

void DesignWindowTest::coreQuestion_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("stack");
    QTest::newRow("EI-48 x 30.5") << "core48"
                                  << "48"
                                  << "30.5";
    QTest::newRow("EI-57 x 19") << "core57"
                                << "57"
                                << "19";
    QTest::newRow("cancelled: nothing chosen, no box") << ""
                                                       << "0"
                                                       << "0";
}

// P2 = 12 W in the 10 % class is the row that offers EI-48 or EI-57: two
// buttons, each with its weight and what it means, or Cancel.
void DesignWindowTest::coreQuestion() {
    QFETCH(QString, button);
    QFETCH(QString, core);
    QFETCH(QString, stack);
    type(QStringLiteral("cboU2"), QStringLiteral("12"));
    type(QStringLiteral("cboI2"), QStringLiteral("1"));
    type(QStringLiteral("cboE5"), QStringLiteral("10"));

    QString title;
    QStringList choices;
    m_dialogs->expect([&](QWidget& dialog) {
        title = dialog.windowTitle();
        for (const QCommandLinkButton* choice : dialog.findChildren<QCommandLinkButton*>())
            choices << choice->text() + u" | "_s + choice->description();
        if (button.isEmpty()) {
            clickButton(dialog, QDialogButtonBox::Cancel);
            return;
        }
        auto* choice = dialog.findChild<QCommandLinkButton*>(button);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
    });

    click(QStringLiteral("cmdcaculate"));

    QCOMPARE(title, u"选择铁心"_s);
    QCOMPARE(choices, (QStringList{u"EI-48 × 30.5 | 铁心重量 0.367 kg：较小的叠片，叠得较厚"_s,
                                   u"EI-57 × 19 | 铁心重量 0.323 kg：较大的叠片，叠得较薄"_s}));
    QCOMPARE(text(QStringLiteral("txtP2")), QStringLiteral("12"));
    QCOMPARE(text(QStringLiteral("TxtEI")), core);
    QCOMPARE(text(QStringLiteral("txtH")), stack);
}

void DesignWindowTest::stoppedRunShowsWhyAndKeepsWindow_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("txtP2");
    QTest::newRow("S2 voltage not a number: nothing written") << "cboU3"
                                                              << "abc" << u"S2 的电压"_s << "";
    QTest::newRow("regulation empty: only the output power written")
        << "cboE5"
        << "" << u"电压调整率"_s << "0.9";
}

void DesignWindowTest::stoppedRunShowsWhyAndKeepsWindow() {
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QFETCH(QString, txtP2);
    type(input, typed);
    QString warning;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        warning = box->text();
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    click(QStringLiteral("cmdcaculate"));

    QVERIFY2(warning.contains(named), qPrintable(warning));
    QVERIFY(m_window->isVisible());
    QCOMPARE(text(input), typed);
    QCOMPARE(text(QStringLiteral("txtP2")), txtP2);
    QCOMPARE(text(QStringLiteral("TxtEI")), QStringLiteral("0"));
}

void DesignWindowTest::clearAfterCalculate() {
    click(QStringLiteral("cmdcaculate"));
    click(QStringLiteral("cmdclear"));
    for (const char* name : {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80",
                             "txtd90", "txtJ2", "TxtEI", "txtH", "txtW1"})
        QCOMPARE(text(QString::fromLatin1(name)), QStringLiteral("0"));
    // Kept: the run's other results and the strand counts.
    QCOMPARE(text(QStringLiteral("txtJ1")), QStringLiteral("1.27"));
    QCOMPARE(text(QStringLiteral("TextN1")), QStringLiteral("5500"));
    QCOMPARE(text(QStringLiteral("TextN2")), QStringLiteral("243"));
    QCOMPARE(text(QStringLiteral("txtNaa")), QStringLiteral("1"));
    QCOMPARE(text(QStringLiteral("txtP2")), QStringLiteral("0.9"));
}

void DesignWindowTest::exitEndsTheApplication_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

// Runs the application's own event loop: it must end by itself.
void DesignWindowTest::exitEndsTheApplication() {
    QFETCH(bool, closeBox);
    QTimer::singleShot(0, this, [&] {
        if (closeBox)
            m_window->close();
        else
            click(QStringLiteral("cmdexit"));
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
}

// An empty regulation stops the run after txtP2: everything after it is
// marked, txtP2 is not, and the next run puts every box back as it was.
void DesignWindowTest::verdictColoursWhatFails_data() {
    QTest::addColumn<QString>("S1");
    QTest::addColumn<QString>("regulation");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("K1");
    QTest::addColumn<int>("K2");
    QTest::addColumn<int>("B");
    const int pass = int(CheckResult::Pass);
    const int tight = int(CheckResult::Tight);
    const int fail = int(CheckResult::Fail);
    QTest::newRow("start-up: 1.70 T past the knee, primary tight")
        << "9:0.1"
        << "15" << u"磁通密度过高 B=1.70 T"_s << tight << pass << fail;
    QTest::newRow("24 V 5 A: secondary does not fit")
        << "24:5"
        << "10" << u"次级槽绕不下 K2=1.04"_s << tight << fail << pass;
    QTest::newRow("100 V 2 A passes") << "100:2"
                                      << "15" << u"通过全部检查"_s << pass << pass << pass;
}

void DesignWindowTest::verdictColoursWhatFails() {
    QFETCH(QString, S1);
    QFETCH(QString, regulation);
    QFETCH(QString, verdict);
    QFETCH(int, K1);
    QFETCH(int, K2);
    QFETCH(int, B);
    auto* fill = qobject_cast<QLineEdit*>(control(QStringLiteral("TextK2")));
    QVERIFY(fill);
    const QColor tableColour = fill->palette().color(QPalette::Base);
    // A failing design first, so that a passing one must put the colours back.
    click(QStringLiteral("cmdcaculate"));
    const QStringList load = S1.split(u':');
    type(QStringLiteral("cboU2"), load[0]);
    type(QStringLiteral("cboI2"), load[1]);
    type(QStringLiteral("cboE5"), regulation);
    click(QStringLiteral("cmdclear"));
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(text(QStringLiteral("txtRO")), verdict);
    QCOMPARE(int(m_window->checkResult(Field::TextK1)), K1);
    QCOMPARE(int(m_window->checkResult(Field::TextK2)), K2);
    QCOMPARE(int(m_window->checkResult(Field::txtB)), B);
    QCOMPARE(fill->palette().color(QPalette::Base) == tableColour, K2 == int(CheckResult::Pass));
    const QString details = control(QStringLiteral("txtRO"))->toolTip();
    QVERIFY2(details.contains(u"K1="_s) && details.contains(u"K2="_s), qPrintable(details));
}

// Each row: what the user does, then which marks the window shows. "=" types
// into a field, "calculate" presses Calculate, "calculate!" presses it on a
// run that stops (its warning answered).
void DesignWindowTest::marks_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("carried");
    QTest::addColumn<QStringList>("notCarried");
    QTest::addColumn<bool>("stale");
    QTest::addColumn<QStringList>("unreached");
    const QStringList none;
    QTest::newRow("carried over after a completed run")
        << QStringList{u"calculate"_s}
        << QStringList{u"txtW1"_s, u"txtd10"_s, u"txtd20"_s, u"txtNaa"_s}
        << QStringList{u"txtNpp"_s, u"txtd30"_s, u"cboU2"_s} << false << none;
    QTest::newRow("cleared by an edit")
        << QStringList{u"calculate"_s, u"txtW1=700"_s} << QStringList{u"txtd10"_s}
        << QStringList{u"txtW1"_s} << true << none;
    QTest::newRow("stale after an edit") << QStringList{u"calculate"_s, u"cboU2=12"_s}
                                         << QStringList{u"txtW1"_s} << none << true << none;
    QTest::newRow("cleared by Calculate")
        << QStringList{u"calculate"_s, u"cboU2=12"_s, u"calculate"_s}
        << QStringList{u"txtW1"_s, u"txtd20"_s} << none << false << none;
    QStringList afterThePower;
    for (Field field : eidesign::kDesignResult) {
        if (field != Field::txtP2)
            afterThePower << toQString(eidesign::controlName(field));
    }
    // An empty regulation stops the run after txtP2.
    QTest::newRow("not reached after a stop")
        << QStringList{u"calculate"_s, u"cboE5="_s, u"calculate!"_s} << QStringList{u"txtW1"_s}
        << none << false << afterThePower;
    QTest::newRow("nothing before the first Calculate")
        << QStringList{u"cboU2=12"_s} << none << QStringList{u"txtW1"_s, u"txtd10"_s} << false
        << none;
}

void DesignWindowTest::marks() {
    QFETCH(QStringList, actions);
    QFETCH(QStringList, carried);
    QFETCH(QStringList, notCarried);
    QFETCH(bool, stale);
    QFETCH(QStringList, unreached);
    const auto edit = [this](const QString& name) -> QWidget* {
        QWidget* widget = control(name);
        auto* box = qobject_cast<QComboBox*>(widget);
        return box ? box->lineEdit() : widget;
    };
    const QColor resultText = edit(u"TextN2"_s)->palette().color(QPalette::Text);
    const QColor resultBase = edit(u"TextN2"_s)->palette().color(QPalette::Base);
    for (const QString& action : actions) {
        if (action.contains(u'=')) {
            type(action.section(u'=', 0, 0), action.section(u'=', 1));
            continue;
        }
        if (action.endsWith(u'!'))
            m_dialogs->expect([](QWidget& dialog) { clickButton(dialog, QDialogButtonBox::Ok); });
        click(QStringLiteral("cmdcaculate"));
    }

    for (const QString& name : carried) {
        const Field field = *eidesign::fieldByName(name.toStdString());
        QVERIFY2(m_window->markedCarried(field), qPrintable(name));
        QVERIFY2(edit(name)->font().italic(), qPrintable(name));
        QVERIFY2(edit(name)->toolTip().contains(eidesign::ui::FieldMarks::carriedToolTip()),
                 qPrintable(name));
    }
    for (const QString& name : notCarried) {
        const Field field = *eidesign::fieldByName(name.toStdString());
        QVERIFY2(!m_window->markedCarried(field), qPrintable(name));
        QVERIFY2(!edit(name)->font().italic(), qPrintable(name));
    }
    for (Field field : eidesign::kAllFields) {
        const QString name = toQString(eidesign::controlName(field));
        // The tick and the DC requirements are the user's: they never fade.
        const bool isResult =
            !eidesign::isInputField(field) && field != Field::chkCore && !isDcRequirement(field);
        QCOMPARE(m_window->markedStale(field), stale && isResult);
        QCOMPARE(m_window->markedUnreached(field), unreached.contains(name));
        if (!edit(name))
            continue; // held without a box: a DC requirement
        const QString tip = edit(name)->toolTip();
        QCOMPARE(tip.contains(eidesign::ui::FieldMarks::staleToolTip()), stale && isResult);
        QCOMPARE(tip.contains(eidesign::ui::FieldMarks::notReachedToolTip()),
                 unreached.contains(name));
    }
    // Faded text for stale, a grey box for not reached: both differ from the table's look.
    const QPalette turns = edit(u"TextN2"_s)->palette();
    QCOMPARE(turns.color(QPalette::Text) != resultText, stale);
    QCOMPARE(turns.color(QPalette::Base) != resultBase, unreached.contains(u"TextN2"_s));
}

// Tab walks the inputs as they read, then the buttons, and round again.
void DesignWindowTest::tabWalksTheInputsThenTheButtons() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    control(QStringLiteral("cboU1"))->setFocus(Qt::TabFocusReason);
    const QStringList expected{
        u"cboU1"_s,  u"cboE5"_s,    u"chkCore"_s,  u"txtd00"_s,  u"txtW1"_s,  u"txtNpp"_s,
        u"txtd10"_s, u"cboU2"_s,    u"cboI2"_s,    u"txtNaa"_s,  u"txtd20"_s, u"cboU3"_s,
        u"cboI3"_s,  u"txtNbb"_s,   u"txtd30"_s,   u"cboU4"_s,   u"cboI4"_s,  u"txtNcc"_s,
        u"txtd40"_s, u"cboU5"_s,    u"cboI5"_s,    u"txtNdd"_s,  u"txtd50"_s, u"cboU6"_s,
        u"cboI6"_s,  u"txtNee"_s,   u"txtd60"_s,   u"cboU7"_s,   u"cboI11"_s, u"txtNff"_s,
        u"txtd80"_s, u"cboU8"_s,    u"cboI12"_s,   u"txtNgg"_s,  u"txtd90"_s, u"cmdcaculate"_s,
        u"cmdFix"_s, u"cmdclear"_s, u"cmdPrint"_s, u"cmdexit"_s, u"cboU1"_s};
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // A drop-down box has its focus in its line edit.
        QWidget* owner = focus->parentWidget() == m_window.get() ? focus : focus->parentWidget();
        walked << owner->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(walked, expected);
}

// Results and row labels: read-only, yet selectable and copyable.
void DesignWindowTest::resultsCannotBeTypedOver() {
    click(QStringLiteral("cmdcaculate"));
    QStringList names{u"Text5"_s, u"Text114(1)"_s};
    for (Field field : eidesign::kAllFields) {
        const QString name = toQString(eidesign::controlName(field));
        // The DC requirements have no control: the window holds them.
        if (!eidesign::isInputField(field) && field != Field::chkCore && !isDcRequirement(field) &&
            !isConstruction(field) && !isHeld(field))
            names << name;
    }
    QCOMPARE(names.size(), 2 + 19);
    for (const QString& name : names) {
        auto* edit = qobject_cast<QLineEdit*>(control(name));
        QVERIFY2(edit && edit->isReadOnly(), qPrintable(name));
        QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), qPrintable(name));
        const QString before = edit->text();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, u"9"_s);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), before);
        edit->selectAll();
        QCOMPARE(edit->selectedText(), before);
    }
}

// Enter in an input runs Calculate; each button has its Alt key; Escape keeps the window.
void DesignWindowTest::keyboard() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* supply = qobject_cast<QComboBox*>(control(QStringLiteral("cboU1")));
    QTest::keyClick(supply->lineEdit(), Qt::Key_Return);
    QCOMPARE(text(QStringLiteral("txtP2")), QStringLiteral("0.9"));
    // The box takes "220" as its list entry on Enter: no edit after the run.
    QVERIFY(!m_window->markedStale(Field::txtP2));
    // Passing through a box edits nothing, though the box takes the entry its text matches.
    control(QStringLiteral("cboI2"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!m_window->markedStale(Field::txtP2));
    type(QStringLiteral("cboI2"), QStringLiteral("0.2"));
    QTest::keyClick(control(QStringLiteral("txtd00")), Qt::Key_Enter);
    QCOMPARE(text(QStringLiteral("txtP2")), QStringLiteral("1.8"));

    const std::pair<const char*, const char*> keys[] = {{"cmdcaculate", "Alt+C"},
                                                        {"cmdclear", "Alt+L"},
                                                        {"cmdPrint", "Alt+P"},
                                                        {"cmdexit", "Alt+X"}};
    for (const auto& [name, key] : keys) {
        auto* button = qobject_cast<QPushButton*>(control(QString::fromLatin1(name)));
        QCOMPARE(button->shortcut(), QKeySequence(QString::fromLatin1(key)));
    }
    // Fix's key is none of those nor a menu's (Alt+F, Alt+E, Alt+H).
    auto* fix = qobject_cast<QToolButton*>(control(QStringLiteral("cmdFix")));
    QCOMPARE(fix->shortcut(), QKeySequence(QStringLiteral("Alt+I")));
    QTest::keyClick(control(QStringLiteral("txtd00")), Qt::Key_Escape);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
}

// The print preview of the last completed run's report, as the dialog shows it.
DesignWindowTest::Preview DesignWindowTest::preview() {
    Preview seen;
    m_dialogs->expect([&](QWidget& dialog) {
        seen.name = dialog.objectName();
        seen.size = dialog.size();
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        preview->updatePreview();
        seen.pages = preview->pageCount();
        seen.zoomMode = int(preview->zoomMode());
        dialog.close();
    });
    click(QStringLiteral("cmdPrint"));
    return seen;
}

// Before a run there is nothing to print; after one the preview shows the
// report, a typical design on one page. Offscreen, nothing reaches a printer.
void DesignWindowTest::printBeforeAndAfterARun() {
    QString before;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        before = box->text();
        box->accept();
    });
    click(QStringLiteral("cmdPrint"));
    QVERIFY2(before.contains(u"还没有"_s), qPrintable(before));

    click(QStringLiteral("cmdcaculate"));
    QVERIFY(m_window->lastReport().has_value());
    const Preview seen = preview();
    QCOMPARE(seen.name, QStringLiteral("reportPreview"));
    QCOMPARE(seen.pages, 1);
    // Readable: the page fills the width of a preview that is not a thumbnail.
    QCOMPARE(seen.zoomMode, int(QPrintPreviewWidget::FitToWidth));
    QVERIFY2(seen.size.width() >= 700 && seen.size.height() >= 530,
             qPrintable(u"%1 x %2"_s.arg(seen.size.width()).arg(seen.size.height())));
}

void DesignWindowTest::printWithStaleResults_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("previews");
    QTest::addColumn<QString>("S1InReport");
    QTest::newRow("calculate first: the preview shows the inputs") << u"先计算"_s << true << "12";
    QTest::newRow("the last design as it was") << u"预览上次"_s << true << "9";
    QTest::newRow("cancelled: no preview") << QString() << false << "9";
}

// After an edit the results are stale: Print says so and offers to calculate.
void DesignWindowTest::printWithStaleResults() {
    QFETCH(QString, choice);
    QFETCH(bool, previews);
    QFETCH(QString, S1InReport);
    click(QStringLiteral("cmdcaculate"));
    type(QStringLiteral("cboU2"), QStringLiteral("12"));
    QString question;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        question = box->text();
        if (choice.isEmpty()) {
            clickButton(dialog, QDialogButtonBox::Cancel);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text().startsWith(choice)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(u"no button "_s + choice));
    });
    QString previewed;
    if (previews)
        m_dialogs->expect([&](QWidget& dialog) {
            previewed = dialog.objectName();
            dialog.close();
        });

    click(QStringLiteral("cmdPrint"));

    QVERIFY2(question.contains(u"上次计算的设计"_s), qPrintable(question));
    QCOMPARE(previewed.isEmpty(), !previews);
    QVERIFY(m_window->lastReport().has_value());
    QCOMPARE(toQString(m_window->lastReport()->shown[eidesign::indexOf(Field::cboU2)]), S1InReport);
    QCOMPARE(m_window->markedStale(Field::txtP2), S1InReport == u"9"_s);
}

// The longest report, all seven secondaries in use, still prints on two A4 pages at most.
void DesignWindowTest::sevenSecondaryReportOnTwoPagesAtMost() {
    const std::pair<Field, const char*> loads[] = {
        {Field::cboU3, "12"}, {Field::cboI3, "0.5"},  {Field::cboU4, "5"},   {Field::cboI4, "0.2"},
        {Field::cboU5, "6"},  {Field::cboI5, "0.3"},  {Field::cboU6, "7.5"}, {Field::cboI6, "0.4"},
        {Field::cboU7, "8"},  {Field::cboI11, "0.1"}, {Field::cboU8, "10"},  {Field::cboI12, "0.2"},
    };
    for (const auto& [field, value] : loads)
        m_window->fields().setText(field, value);
    click(QStringLiteral("cmdcaculate"));
    QVERIFY(m_window->lastReport().has_value());
    QCOMPARE(text(QStringLiteral("txtU21")), QStringLiteral("13.6%"));
    const int pages = preview().pages;
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
}

void DesignWindowTest::printedSheetFitsItsPages_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<bool>("dc");
    QTest::addColumn<int>("most");
    QTest::newRow("2 x 18 V en") << false << false << 1;
    QTest::newRow("2 x 18 V zh") << true << false << 1;
    QTest::newRow("35 V DC en") << false << true << 2;
    QTest::newRow("35 V DC zh") << true << true << 2;
}

// The window's print, as laid out for the printer: no row wider than the sheet, an AC
// design of two equal secondaries on one page, a DC-fed one on two at most. Set
// EIDESIGN_PRINT_DIR to keep the PDFs for a look.
void DesignWindowTest::printedSheetFitsItsPages() {
    QFETCH(bool, chinese);
    QFETCH(bool, dc);
    QFETCH(int, most);
    const eidesign::Language language =
        chinese ? eidesign::Language::Chinese : eidesign::Language::English;
    eidesign::RecordingFields fields({{Field::cboU1, "230"},
                                      {Field::cboU2, "18"},
                                      {Field::cboI2, "2"},
                                      {Field::cboU3, "18"},
                                      {Field::cboI3, "2"}});
    if (dc)
        fields.setText(Field::dcS1, "bridge:35V:3A:4700uF");
    const eidesign::FieldTexts entered = eidesign::readFieldTexts(fields);
    const eidesign::Calculation calculation = eidesign::calculate(fields);
    QVERIFY(calculation.completed());
    const eidesign::DesignReport report =
        eidesign::reportOfRun(entered, eidesign::readFieldTexts(fields), calculation);
    const QString html =
        toQString(eidesign::designReportHtml(report, language, eidesign::ReportEngine::RichText));
    QTextDocument document;
    eidesign::ui::layOutReport(document, html);
    const QTextFrameFormat frame = document.rootFrame()->frameFormat();
    const QByteArray keep = qgetenv("EIDESIGN_PRINT_DIR");
    if (!keep.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.setOutputFileName(QString::fromUtf8(keep) + u"/window_"_s +
                                  (dc ? u"dc_"_s : u"ac_"_s) + (chinese ? u"zh"_s : u"en"_s) +
                                  u".pdf"_s);
        eidesign::ui::printReport(printer, html);
    }
    // Every table and column of the sheet inside the paper's right margin, but for a table's
    // border and the few px Qt sets a full-width table in by (2 mm of a 13 mm margin).
    const double edge = document.pageSize().width() - frame.rightMargin() + 8;
    for (QTextFrame* child : document.rootFrame()->childFrames()) {
        const QRectF box = document.documentLayout()->frameBoundingRect(child);
        QVERIFY2(box.right() <= edge,
                 qPrintable(child->firstCursorPosition().block().text().left(40) + u": "_s +
                            QString::number(box.right()) + u" > "_s + QString::number(edge)));
    }
    QVERIFY2(document.pageCount() >= 1 && document.pageCount() <= most,
             qPrintable(QString::number(document.pageCount())));
}

// As the user does it: tick the box, then type the size and the stack.
void DesignWindowTest::giveCore(const QString& size, const QString& stack) {
    auto* tick = qobject_cast<QCheckBox*>(control(QStringLiteral("chkCore")));
    QVERIFY(tick);
    if (!tick->isChecked())
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
    QVERIFY(tick->isChecked());
    type(QStringLiteral("TxtEI"), size);
    type(QStringLiteral("txtH"), stack);
}

// The Fix list as it opens: its remedy entries, the capacity and notes left out.
QStringList DesignWindowTest::remedyEntries() {
    QMenu& menu = m_window->fixMenu();
    Q_EMIT menu.aboutToShow();
    // Proven on the search's thread when no Fix has proven them; the list fills in after.
    if (!QTest::qWaitFor([this] { return !m_window->searching(); }))
        return {u"<still proving>"_s};
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->objectName().startsWith(u"remedy"_s))
            entries << action->text();
    }
    return entries;
}

void DesignWindowTest::givenCore_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("weight");  // txtG11 of a completed run
    QTest::addColumn<QString>("refusal"); // what the warning names when the run stops
    // 12 V 3 A would select a core by its 36 W; the given one is kept, with no question.
    QTest::newRow("EI-66 x 32, no question") << "66"
                                             << "32"
                                             << "0.729" << QString();
    QTest::newRow("EI-50, derived from its size") << "50"
                                                  << "32"
                                                  << "0.418" << QString();
    QTest::newRow("a size past every lamination") << "200"
                                                  << "32" << QString() << u"不是 18 到 180"_s;
    QTest::newRow("a stack of none") << "66"
                                     << "0" << QString() << u"叠厚必须是正数"_s;
}

void DesignWindowTest::givenCore() {
    QFETCH(QString, size);
    QFETCH(QString, stack);
    QFETCH(QString, weight);
    QFETCH(QString, refusal);
    auto* coreSize = qobject_cast<QLineEdit*>(control(QStringLiteral("TxtEI")));
    auto* coreStack = qobject_cast<QLineEdit*>(control(QStringLiteral("txtH")));
    QVERIFY(coreSize && coreStack);
    // Unticked they are the run's results, as before.
    QVERIFY(coreSize->isReadOnly() && coreStack->isReadOnly());
    type(QStringLiteral("cboU2"), QStringLiteral("12"));
    type(QStringLiteral("cboI2"), QStringLiteral("3"));
    giveCore(size, stack);
    QCOMPARE(m_window->fields().text(Field::chkCore), "1");
    QVERIFY(!coreSize->isReadOnly() && !coreStack->isReadOnly());
    QVERIFY(coreSize->focusPolicy() & Qt::TabFocus);
    // The drop-down offers the twelve sizes of the tables.
    auto* list = coreSize->findChild<QCompleter*>(u"coreSizes"_s);
    QVERIFY(list);
    QAbstractItemModel* sizes = list->model();
    QCOMPARE(sizes->rowCount(), 12);
    QCOMPARE(sizes->index(6, 0).data().toString(), u"76.2"_s);

    QString warning;
    if (!refusal.isEmpty())
        m_dialogs->expect([&](QWidget& dialog) {
            warning = qobject_cast<QMessageBox*>(&dialog)->text();
            clickButton(dialog, QDialogButtonBox::Ok);
        });
    QTest::keyClick(coreStack, Qt::Key_Return);

    QCOMPARE(text(QStringLiteral("TxtEI")), size);
    QCOMPARE(text(QStringLiteral("txtH")), stack);
    QVERIFY2(warning.contains(refusal), qPrintable(warning));
    if (refusal.isEmpty()) {
        QCOMPARE(text(QStringLiteral("txtP2")), u"36"_s);
        QCOMPARE(text(QStringLiteral("txtG11")), weight);
        // Typed inputs do not fade when another input changes.
        type(QStringLiteral("cboI2"), QStringLiteral("2"));
        QVERIFY(!m_window->markedStale(Field::TxtEI) && m_window->markedStale(Field::txtG11));
    }
    // Clear keeps a given core; unticked, the boxes are results again.
    click(QStringLiteral("cmdclear"));
    QCOMPARE(text(QStringLiteral("TxtEI")), size);
    QTest::mouseClick(control(QStringLiteral("chkCore")), Qt::LeftButton, {}, QPoint(6, 9));
    QVERIFY(coreSize->isReadOnly() && coreStack->isReadOnly());
    QVERIFY(!(coreSize->focusPolicy() & Qt::TabFocus));
}

// Fix applies the best remedy that passes, and Undo puts back every field as it was before
// the Fix.
void DesignWindowTest::fixMakesTheDesignPassAndUndoTakesItBack() {
    giveOverfullCore();
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(int(m_window->checkResult(Field::txtRO)), int(CheckResult::Fail));
    const eidesign::FieldTexts before = eidesign::readFieldTexts(m_window->fields());

    click(QStringLiteral("cmdFix"));
    waitForSearch();

    for (Field judged : {Field::TextK1, Field::TextK2, Field::txtB, Field::txtU21, Field::txtRO})
        QCOMPARE(int(m_window->checkResult(judged)), int(CheckResult::Pass));
    QCOMPARE(text(QStringLiteral("txtRO")), u"通过全部检查"_s);
    const QString tip = control(QStringLiteral("txtRO"))->toolTip();
    QVERIFY2(tip.contains(u"\n已修正："_s) && tip.contains(u"S1 线径 1.62 mm"_s), qPrintable(tip));
    QCOMPARE(text(QStringLiteral("txtd20")), u"1.62"_s);
    QVERIFY(m_window->undoStack().canUndo());

    m_window->undoStack().undo();
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == before);
    QCOMPARE(int(m_window->checkResult(Field::txtRO)), int(CheckResult::Fail));
    m_window->undoStack().redo();
    QCOMPARE(text(QStringLiteral("txtd20")), u"1.62"_s);
    QCOMPARE(int(m_window->checkResult(Field::txtRO)), int(CheckResult::Pass));
    // An edit makes the Fix another design's: there is nothing left to take back.
    type(QStringLiteral("cboU2"), QStringLiteral("11"));
    QVERIFY(!m_window->undoStack().canUndo());
}

// A screen reader says what a box is, in the window's language, not its control name.
void DesignWindowTest::everyBoxIsNamedInWords() {
    for (const eidesign::ui::FieldNameRow& row : eidesign::ui::kFieldNames) {
        const QString name = toQString(row.field);
        QWidget* box = control(name);
        QVERIFY2(box, qPrintable(name));
        QVERIFY2(!box->accessibleName().isEmpty() && box->accessibleName() != name,
                 qPrintable(name));
    }
    // In the language the window was translated to; the English words are held by the
    // translation test.
    const auto words = [](const char* name) {
        return QCoreApplication::translate("Form1", name);
    };
    QCOMPARE(control(u"cboU1"_s)->accessibleName(), words("电源电压 (V)"));
    QCOMPARE(control(u"cboI3"_s)->accessibleName(), words("%1 电流 (A)").arg(u"S2"_s));
    QCOMPARE(control(u"txtd10"_s)->accessibleName(),
             words("%1 线径 (mm)（0 为自动选择）").arg(u"P1"_s));
    QCOMPARE(control(u"cboU1"_s)->accessibleName(), u"电源电压 (V)"_s);
}

// Undo puts back what the session knew after the first Calculate, its memory of the values
// that run wrote included: a Calculate after another load then names them as kept over.
void DesignWindowTest::undoneFixStillNamesTheValuesCarriedOver() {
    m_window = std::make_unique<DesignWindow>(eidesign::Language::English);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    type(QStringLiteral("cboU2"), QStringLiteral("24"));
    type(QStringLiteral("cboI2"), QStringLiteral("5"));
    type(QStringLiteral("cboE5"), QStringLiteral("10"));
    click(QStringLiteral("cmdcaculate"));
    const eidesign::FieldTexts calculated = eidesign::readFieldTexts(m_window->fields());
    click(QStringLiteral("cmdFix"));
    waitForSearch();
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) != calculated);

    m_window->undoStack().undo();
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == calculated);
    QVERIFY(m_window->markedCarried(Field::txtW1) && m_window->markedCarried(Field::txtd20));
    type(QStringLiteral("cboI2"), QStringLiteral("4.5"));
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(text(QStringLiteral("txtRO")), u"kept W1, d1, d2: Clear redoes"_s);
}

void DesignWindowTest::fixThatChangesNothing_data() {
    QTest::addColumn<QStringList>("loads"); // S1, S2, ... as V:A
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("onEI48"); // given EI-48 x 16
    QTest::newRow("every check passes") << QStringList{u"100:2"_s} << u"无需修正"_s << false;
    // Seven secondaries on a given EI-48 x 16: S1's regulation, 39 %, is past any change of
    // turns or wires on that core.
    QTest::newRow("no remedy passes")
        << QStringList{u"9:0.1"_s,   u"12:0.5"_s, u"5:0.2"_s, u"6:0.3"_s,
                       u"7.5:0.4"_s, u"8:0.1"_s,  u"10:0.2"_s}
        << u"没有能通过全部检查的修正方案"_s << true;
}

void DesignWindowTest::fixThatChangesNothing() {
    QFETCH(QStringList, loads);
    QFETCH(QString, said);
    QFETCH(bool, onEI48);
    if (onEI48)
        giveCore(u"48"_s, u"16"_s);
    const QStringList voltages{u"cboU2"_s, u"cboU3"_s, u"cboU4"_s, u"cboU5"_s,
                               u"cboU6"_s, u"cboU7"_s, u"cboU8"_s};
    const QStringList currents{u"cboI2"_s, u"cboI3"_s,  u"cboI4"_s, u"cboI5"_s,
                               u"cboI6"_s, u"cboI11"_s, u"cboI12"_s};
    for (qsizetype i = 0; i < loads.size(); ++i) {
        type(voltages[i], loads[i].section(u':', 0, 0));
        type(currents[i], loads[i].section(u':', 1));
    }
    click(QStringLiteral("cmdcaculate"));
    const eidesign::FieldTexts calculated = eidesign::readFieldTexts(m_window->fields());
    QString box;
    m_dialogs->expect([&](QWidget& dialog) {
        box = qobject_cast<QMessageBox*>(&dialog)->text();
        clickButton(dialog, QDialogButtonBox::Ok);
    });

    click(QStringLiteral("cmdFix"));
    waitForSearch();

    QVERIFY2(box.contains(said), qPrintable(box));
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == calculated);
    QVERIFY(!m_window->undoStack().canUndo());
}

// The list shows the remedies the core proves for the same texts, each in the core's own
// line; choosing one gives the figures it was proven with, and Undo takes it back.
void DesignWindowTest::remedyListIsTheCoresAndAppliesOne() {
    QCOMPARE(remedyEntries(), QStringList());
    QVERIFY(!m_window->fixMenu().findChild<QAction*>(u"actionCapacity"_s)->isEnabled());
    giveOverfullCore();
    const eidesign::FieldTexts entered = eidesign::readFieldTexts(m_window->fields());
    click(QStringLiteral("cmdcaculate"));
    const eidesign::FieldTexts before = eidesign::readFieldTexts(m_window->fields());

    eidesign::InMemoryFields same(entered);
    eidesign::CarriedOver fresh;
    const eidesign::CalculateResult run =
        eidesign::calculateCommand(fresh, same, eidesign::Language::Chinese);
    const std::vector<eidesign::Remedy> remedies = eidesign::remediesOf(run, run.shown);
    QVERIFY(remedies.size() >= 2);
    QStringList expected;
    for (const eidesign::Remedy& remedy : remedies)
        expected << toQString(eidesign::remedyLine(remedy, run.shown, eidesign::Language::Chinese));
    QCOMPARE(remedyEntries(), expected);

    // The first, which passes: a given core is kept, its wires are chosen again.
    const eidesign::Remedy& chosen = remedies[0];
    m_window->fixMenu().findChild<QAction*>(u"remedy0"_s)->trigger();
    for (const eidesign::FieldChange& change : chosen.changes) {
        if (change.text != "0")
            QCOMPARE(m_window->fields().text(change.field), change.text);
    }
    QVERIFY(chosen.passes);
    QCOMPARE(int(m_window->checkResult(Field::txtRO)), int(CheckResult::Pass));
    QCOMPARE(remedyEntries(), expected);
    QVERIFY(m_window->fixMenu().findChild<QAction*>(u"remedy0"_s)->isChecked());

    m_window->undoStack().undo();
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == before);

    // Other cores only on request: listed after the core's own, each saying so.
    remedyEntries();
    QAction* others = m_window->fixMenu().findChild<QAction*>(u"actionOtherCores"_s);
    QVERIFY(others);
    others->trigger();
    waitForSearch();
    m_window->fixMenu().hide();
    const QStringList all = remedyEntries();
    QVERIFY(all.size() > expected.size());
    QCOMPARE(all.mid(0, expected.size()), expected);
    for (const QString& line : all.mid(expected.size()))
        QVERIFY2(line.startsWith(u"换用其他铁心："_s), qPrintable(line));
    QVERIFY(!m_window->fixMenu().findChild<QAction*>(u"actionOtherCores"_s));
}

void DesignWindowTest::capacityOfTheCoreShown() {
    type(QStringLiteral("cboU2"), QStringLiteral("12"));
    type(QStringLiteral("cboI2"), QStringLiteral("3"));
    giveCore(u"66"_s, u"32"_s);
    click(QStringLiteral("cmdcaculate"));
    QString said;
    m_dialogs->expect([&](QWidget& dialog) {
        said = qobject_cast<QMessageBox*>(&dialog)->text();
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    remedyEntries();
    m_window->fixMenu().findChild<QAction*>(u"actionCapacity"_s)->trigger();
    QTRY_VERIFY(!said.isEmpty());
    // The same sentence the core gives for this design: 1.53 x the loads, the rise limiting.
    eidesign::InMemoryFields same(eidesign::readFieldTexts(m_window->fields()));
    eidesign::CarriedOver fresh;
    const eidesign::CalculateResult run =
        eidesign::calculateCommand(fresh, same, eidesign::Language::Chinese);
    const eidesign::Capacity capacity =
        eidesign::designCapacity(run.shown, run.calculation.outcome.values);
    QCOMPARE(capacity.asWound.factor, 1.53);
    QCOMPARE(said, toQString(eidesign::capacitySentence(capacity, eidesign::Language::Chinese)));
}

QStringList DesignWindowTest::fixMenuTexts() const {
    QStringList texts;
    for (const QAction* action : m_window->fixMenu().actions()) {
        if (!action->isSeparator())
            texts << action->text() + (action->isEnabled() ? u""_s : u" (disabled)"_s);
    }
    return texts;
}

// 24 V 5 A at 10 % does not fit. Fix, searched on a thread of its own, leaves every field as
// the core's Fix of the same texts after the same Calculate, the design passing every check,
// and one Fix to undo.
void DesignWindowTest::fixRunsOnACopyOffTheInterfaceThread() {
    type(QStringLiteral("cboU2"), QStringLiteral("24"));
    type(QStringLiteral("cboI2"), QStringLiteral("5"));
    type(QStringLiteral("cboE5"), QStringLiteral("10"));
    eidesign::InMemoryFields same(eidesign::readFieldTexts(m_window->fields()));
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(int(m_window->checkResult(Field::txtRO)), int(CheckResult::Fail));
    eidesign::CarriedOver carried;
    eidesign::calculateCommand(carried, same, eidesign::Language::Chinese);
    QCOMPARE(int(eidesign::fixCommand(carried, same, eidesign::Language::Chinese).outcome),
             int(eidesign::FixOutcome::Applied));

    QThread* const interface = QThread::currentThread();
    std::atomic<bool> elsewhere = false;
    m_window->longSearch().setGate(
        [&](eidesign::CancelFlag) { elsewhere = QThread::currentThread() != interface; });
    click(QStringLiteral("cmdFix"));
    QVERIFY(m_window->searching());
    waitForSearch();

    QVERIFY(elsewhere);
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == same.texts());
    QCOMPARE(text(QStringLiteral("txtRO")), u"通过全部检查"_s);
    QCOMPARE(m_window->undoStack().count(), 1);
    QCOMPARE(m_window->undoStack().undoText(), u"修正"_s);
}

void DesignWindowTest::fixAsksTheCoreQuestionHereOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("said"); // the box of a Fix that changes nothing
    QTest::newRow("EI-48, which passes") << "core48"
                                         << "48" << u"无需修正"_s;
    // Its remedies are proven on EI-57 too: 1906 turns for 1.50 T.
    QTest::newRow("EI-57, fixed on EI-57") << "core57"
                                           << "57" << QString();
}

// 12 V 1 A at 10 % asks which core to take. A Fix without a Calculate before it asks once,
// on this thread, and its search designs on the core chosen.
void DesignWindowTest::fixAsksTheCoreQuestionHereOnce() {
    QFETCH(QString, button);
    QFETCH(QString, core);
    QFETCH(QString, said);
    type(QStringLiteral("cboU2"), QStringLiteral("12"));
    type(QStringLiteral("cboI2"), QStringLiteral("1"));
    type(QStringLiteral("cboE5"), QStringLiteral("10"));
    m_dialogs->expect([&](QWidget& dialog) {
        auto* choice = dialog.findChild<QCommandLinkButton*>(button);
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
    });
    QString box;
    if (!said.isEmpty())
        m_dialogs->expect([&](QWidget& dialog) {
            box = qobject_cast<QMessageBox*>(&dialog)->text();
            clickButton(dialog, QDialogButtonBox::Ok);
        });

    click(QStringLiteral("cmdFix"));
    waitForSearch();

    QCOMPARE(text(QStringLiteral("TxtEI")), core);
    QCOMPARE(text(QStringLiteral("txtRO")), u"通过全部检查"_s);
    QVERIFY2(box.contains(said), qPrintable(box));
    QCOMPARE(m_window->undoStack().canUndo(), said.isEmpty());
}

void DesignWindowTest::searchLocksTheFormUntilCancelled_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("the Cancel button") << false;
    QTest::newRow("Esc in an input") << true;
}

// While a Fix searches, the form shows it and takes nothing (typing, a button, the tick);
// cancelled, the Fix says so and every field is as it was, the typed ones included.
void DesignWindowTest::searchLocksTheFormUntilCancelled() {
    QFETCH(bool, escape);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    type(QStringLiteral("cboU2"), QStringLiteral("24"));
    type(QStringLiteral("cboI2"), QStringLiteral("5"));
    type(QStringLiteral("cboE5"), QStringLiteral("10"));
    click(QStringLiteral("cmdcaculate"));
    const eidesign::FieldTexts calculated = eidesign::readFieldTexts(m_window->fields());
    QString said;
    m_dialogs->expect([&](QWidget& dialog) {
        said = qobject_cast<QMessageBox*>(&dialog)->text();
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    holdSearches();

    click(QStringLiteral("cmdFix"));
    auto* cancel = qobject_cast<QPushButton*>(control(QStringLiteral("cmdCancelSearch")));
    QVERIFY(cancel);
    QTRY_VERIFY(cancel->isVisible());
    QVERIFY(!control(QStringLiteral("cmdFix"))->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor);
    QLineEdit* supply = qobject_cast<QComboBox*>(control(QStringLiteral("cboU1")))->lineEdit();
    supply->setFocus();
    QTest::keyClicks(supply, u"7"_s);
    click(QStringLiteral("cmdclear"));
    QTest::mouseClick(control(QStringLiteral("chkCore")), Qt::LeftButton, {}, QPoint(6, 9));
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == calculated);
    QVERIFY(m_window->searching());

    if (escape)
        QTest::keyClick(supply, Qt::Key_Escape);
    else
        QTest::mouseClick(cancel, Qt::LeftButton);
    waitForSearch();

    QCOMPARE(said, u"修正已取消，未作任何改动。"_s);
    QVERIFY(eidesign::readFieldTexts(m_window->fields()) == calculated);
    QVERIFY(!m_window->undoStack().canUndo());
    QVERIFY(!cancel->isVisible() && control(QStringLiteral("cmdFix"))->isEnabled());
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    type(QStringLiteral("cboU1"), QStringLiteral("230"));
}

// The list opened before its remedies are proven says so and proves them; closed meanwhile,
// it cancels the proof, and a cancelled capacity shows no box. Neither is kept as found:
// the next asking searches again, to its end.
void DesignWindowTest::cancelledListOrCapacityKeepsNothing() {
    giveOverfullCore();
    click(QStringLiteral("cmdcaculate"));
    holdSearches();

    Q_EMIT m_window->fixMenu().aboutToShow();
    QVERIFY(m_window->searching());
    QCOMPARE(fixMenuTexts(), (QStringList{u"正在求证修正方案… (Esc 取消) (disabled)"_s,
                                          u"这个铁心能带多大负载？(&W) (disabled)"_s}));
    Q_EMIT m_window->fixMenu().aboutToHide();
    waitForSearch();
    QVERIFY(!m_window->fixMenu().findChild<QAction*>(u"remedy0"_s));

    m_window->showCapacity();
    QVERIFY(m_window->searching());
    m_window->longSearch().cancel();
    waitForSearch();

    m_window->longSearch().setGate({});
    QVERIFY(remedyEntries().size() >= 2);
    QString said;
    m_dialogs->expect([&](QWidget& dialog) {
        said = qobject_cast<QMessageBox*>(&dialog)->text();
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    m_window->showCapacity();
    // Rewound on its core; as wound its 1.8 mm S1 does not fit at any load.
    QTRY_VERIFY(said.contains(u"3.79"_s));
}

void DesignWindowTest::fixListOpensFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
}

// On the focused Fix button, the keys that open a drop-down box's list open its list.
void DesignWindowTest::fixListOpensFromTheKeyboard() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QWidget* fix = control(QStringLiteral("cmdFix"));
    fix->setFocus(Qt::TabFocusReason);
    QStringList seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (QApplication::activePopupWidget() != &m_window->fixMenu() || !seen.isEmpty())
            return;
        seen = fixMenuTexts();
        m_window->fixMenu().close();
    });
    poll.start(10);
    QTest::keyClick(fix, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    poll.stop();
    QCOMPARE(seen,
             (QStringList{u"请先计算 (disabled)"_s, u"这个铁心能带多大负载？(&W) (disabled)"_s}));
}

// Right-clicks a drop-down box and picks Rectifier load from its menu, as the user does.
void DesignWindowTest::chooseFromRowMenu(const QString& name) {
    auto* box = qobject_cast<QComboBox*>(control(name));
    QVERIFY2(box, qPrintable(name));
    bool picked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || picked)
            return;
        picked = true;
        auto* load = menu->findChild<QAction*>(u"actionRectifierLoad"_s);
        if (load == nullptr) {
            menu->close();
            return;
        }
        menu->setActiveAction(load);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(10);
    const QPoint at(4, box->height() / 2);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &click);
    poll.stop();
    QVERIFY2(picked, "no menu opened");
}

void DesignWindowTest::rectifierLoadWrittenAndCalculated_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("winding");
    QTest::addColumn<bool>("centreTap");
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("uF");
    QTest::addColumn<QString>("requirement");
    QTest::newRow("S1 bridge from its voltage box")
        << u"cboU2"_s << 2 << false << u"35"_s << u"3"_s << u"4700"_s << u"bridge:35V:3A:4700uF"_s;
    // The boxes' texts go to the core as typed, which reads their units as the field does.
    QTest::newRow("S1 bridge typed with its units")
        << u"cboI2"_s << 2 << false << u"35 V"_s << u"3 A"_s << u"4700 µF"_s
        << u"bridge:35V:3A:4700uF"_s;
    QTest::newRow("S3 centre tap over S3 and S4 from its current box")
        << u"cboI4"_s << 4 << true << u"12"_s << u"1.0"_s << u"2200"_s << u"ct:12V:1A:2200uF"_s;
    QTest::newRow("S7 bridge, offered no centre tap")
        << u"cboI12"_s << 8 << false << u"24"_s << u"0.5"_s << u"1000"_s
        << u"bridge:24V:0.5A:1000uF"_s;
}

// The Construction dialog edits the held construction texts; OK calculates at once, so the
// fills show the tape, and a text the core does not take is named in the dialog and kept
// out of the fields.
void DesignWindowTest::constructionDialogChangesTheBuild() {
    for (const auto& [field, value] :
         std::initializer_list<std::pair<Field, const char*>>{{Field::cboU1, "230"},
                                                              {Field::cboU2, "18"},
                                                              {Field::cboI2, "2"},
                                                              {Field::cboU3, "18"},
                                                              {Field::cboI3, "2"}})
        m_window->editField(field, value);
    click(QStringLiteral("cmdcaculate"));
    QCOMPARE(text(u"TextK1"_s), u"0.96"_s);
    m_dialogs->expect([&](QWidget& dialog) {
        dialog.findChild<QComboBox*>(u"tape"_s)->setCurrentIndex(1);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    m_window->editConstruction();
    QCOMPARE(m_window->fields().text(Field::cboTape), std::string("every"));
    QCOMPARE(text(u"TextK1"_s), u"1.07"_s);

    QString problem;
    m_dialogs->expect([&](QWidget& dialog) {
        dialog.findChild<QLineEdit*>(u"tapeMm"_s)->setText(u"0"_s);
        clickButton(dialog, QDialogButtonBox::Ok);
        problem = dialog.findChild<QLabel*>(u"problem"_s)->text();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    m_window->editConstruction();
    QVERIFY2(problem.contains(u"胶带厚度"_s), qPrintable(problem));
    QCOMPARE(m_window->fields().text(Field::txtTapeMm), std::string("0.05"));
}

// The Core dimensions dialog edits the held dimensions: OK ticks the given core and
// calculates, the size box showing the overall width; a dimension the core does not take is
// named in the dialog and kept out of the fields; By size number gives the core back to TxtEI.
void DesignWindowTest::coreDimensionsDialogGivesTheCore() {
    m_window->editField(Field::cboU2, "12");
    m_window->editField(Field::cboI2, "2");
    m_window->editField(Field::txtH, "30");
    const auto fill = [](QWidget& dialog, const char* a, const char* w, const char* h) {
        dialog.findChild<QLineEdit*>(u"tongue"_s)->setText(QString::fromLatin1(a));
        dialog.findChild<QLineEdit*>(u"windowWidth"_s)->setText(QString::fromLatin1(w));
        dialog.findChild<QLineEdit*>(u"windowHeight"_s)->setText(QString::fromLatin1(h));
    };
    m_dialogs->expect([&](QWidget& dialog) {
        fill(dialog, "20", "12", "30");
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    m_window->editCoreDimensions();
    QCOMPARE(m_window->fields().text(Field::chkCore), std::string("1"));
    QCOMPARE(m_window->fields().text(Field::coreWindowW), std::string("12"));
    // 20 + 2 x 12 + 2 x 10: outer limbs of half the tongue.
    QCOMPARE(text(u"TxtEI"_s), u"64"_s);
    QVERIFY(!text(u"txtG11"_s).isEmpty());

    QString problem;
    m_dialogs->expect([&](QWidget& dialog) {
        fill(dialog, "20", "3", "30");
        clickButton(dialog, QDialogButtonBox::Ok);
        problem = dialog.findChild<QLabel*>(u"problem"_s)->text();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    m_window->editCoreDimensions();
    QVERIFY2(problem.contains(u"4 到 40"_s) || problem.contains(u"4 to 40"_s), qPrintable(problem));
    QCOMPARE(m_window->fields().text(Field::coreWindowW), std::string("12"));

    m_dialogs->expect([&](QWidget& dialog) {
        dialog.findChild<QPushButton*>(u"bySize"_s)->click();
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    m_window->editField(Field::TxtEI, "60");
    m_window->editCoreDimensions();
    QCOMPARE(m_window->fields().text(Field::coreTongue), std::string("0"));
    QCOMPARE(text(u"TxtEI"_s), u"60"_s);
    QCOMPARE(text(u"txtG11"_s), u"0.565"_s);
}

// OK in the Supply dialog calculates at once: the form's caption names the new frequency,
// and the verdict judges the design at its corners.
void DesignWindowTest::supplyDialogSetsTheMainsTheFormNames() {
    m_window->editField(Field::cboU2, "12");
    m_window->editField(Field::cboI2, "2");
    m_dialogs->expect([&](QWidget& dialog) {
        dialog.findChild<QComboBox*>(u"mainsHz"_s)->setCurrentText(u"50/60"_s);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    m_window->editSupply();
    QCOMPARE(m_window->fields().text(Field::mainsHz), std::string("50/60"));
    const auto* caption = m_window->findChild<QLabel*>(u"Label3(2)"_s);
    QVERIFY(caption);
    QVERIFY2(caption->text().contains(u"50/60"_s), qPrintable(caption->text()));
    const QString verdict = text(u"txtRO"_s);
    QVERIFY2(verdict.contains(u"+10 % 50 Hz"_s), qPrintable(verdict));
}

// Calibrate from a wound unit fits the measurements the dialog holds on the design shown,
// shows the core's table, and Use chooses the profile for the window's estimates at once;
// No shop profile takes it back.
void DesignWindowTest::calibrationDialogFitsAndChoosesTheProfile() {
    for (const auto& [field, value] : std::initializer_list<std::pair<Field, const char*>>{
             {Field::cboU1, "230"}, {Field::cboU2, "12"}, {Field::cboI2, "3"}})
        m_window->editField(field, value);
    click(QStringLiteral("cmdcaculate"));
    QVERIFY(m_window->lastReport());
    const double rise = m_window->lastReport()->estimates->value().rise;
    QString table;
    m_dialogs->expect([&](QWidget& dialog) {
        dialog.findChild<QPushButton*>(u"fit"_s)->click();
        table = dialog.findChild<QPlainTextEdit*>(u"fitResult"_s)->toPlainText();
        dialog.findChild<QLineEdit*>(u"profileName"_s)->setText(u"bench1"_s);
        dialog.findChild<QPushButton*>(u"useProfile"_s)->click();
    });
    m_window->calibrateFromUnit();
    // The dialog's own example: the core-loss factor 0.585, as the command line fits it.
    QVERIFY2(table.contains(u"0.585 ± 0.024"_s), qPrintable(table));
    QCOMPARE(m_window->profileName(), std::string("bench1"));
    QVERIFY(m_window->lastReport());
    QCOMPARE(m_window->lastReport()->values.factors.profile, std::string("bench1"));
    QCOMPARE(m_window->lastReport()->estimates->value().riseShown, 41.0);
    m_window->clearShopProfile();
    QVERIFY(m_window->profileName().empty());
    QCOMPARE(m_window->lastReport()->estimates->value().rise, rise);
}

// A profile chosen from its file is chosen again by the next window; No shop profile forgets
// it, and a file that no longer reads is forgotten with the reason.
void DesignWindowTest::chosenProfileFileIsChosenAgainNextTime() {
    QTemporaryDir folder;
    const std::string path = folder.filePath(u"bench1.json"_s).toStdString();
    eidesign::ShopProfile profile;
    profile.name = "bench1";
    profile.fits[static_cast<std::size_t>(eidesign::FactorKind::JointGap)].value = 0;
    profile.fits[static_cast<std::size_t>(eidesign::FactorKind::CoreLoss)].value = 0.8;
    QVERIFY(eidesign::writeFileAtomically(path, eidesign::shopProfileJson(profile)));
    QVERIFY(m_window->chooseShopProfileFile(path));

    auto next = std::make_unique<DesignWindow>();
    QVERIFY(next->restoreShopProfile().isEmpty());
    QCOMPARE(next->profileName(), std::string("bench1"));

    QFile::remove(QString::fromStdString(path));
    next = std::make_unique<DesignWindow>();
    QVERIFY2(next->restoreShopProfile().contains(u"bench1.json"_s), "");
    QVERIFY(next->profileName().empty());
    next = std::make_unique<DesignWindow>();
    QVERIFY(next->restoreShopProfile().isEmpty());

    QVERIFY(eidesign::writeFileAtomically(path, eidesign::shopProfileJson(profile)));
    QVERIFY(m_window->chooseShopProfileFile(path));
    m_window->clearShopProfile();
    next = std::make_unique<DesignWindow>();
    QVERIFY(next->restoreShopProfile().isEmpty());
    QVERIFY(next->profileName().empty());
}

// The dialog composes the requirement as the core writes it, and OK calculates: the window
// then shows what calculateCommand gives for the same texts, the row marked as DC-fed.
void DesignWindowTest::rectifierLoadWrittenAndCalculated() {
    QFETCH(QString, box);
    QFETCH(int, winding);
    QFETCH(bool, centreTap);
    QFETCH(QString, V);
    QFETCH(QString, A);
    QFETCH(QString, uF);
    QFETCH(QString, requirement);
    // Every row in use: the method designs the secondaries up to the first empty one.
    for (const auto& [field, value] : eidesign::kSevenSecondaries)
        m_window->editField(field, value);
    QString title;
    bool centreTapOffered = false;
    m_dialogs->expect([&](QWidget& dialog) {
        title = dialog.windowTitle();
        centreTapOffered = dialog.findChild<QRadioButton*>(u"centreTap"_s)->isEnabled();
        fillIn(dialog, {centreTap, V, A, uF});
        clickButton(dialog, QDialogButtonBox::Ok);
    });
    chooseFromRowMenu(box);
    const QString name = toQString(eidesign::kWindingNames[row(winding)]);
    QVERIFY2(title.contains(name), qPrintable(title));
    QCOMPARE(centreTapOffered, winding < eidesign::kLastSecondary);
    const Field dc = eidesign::kDcFields[row(winding)];
    QCOMPARE(toQString(m_window->fields().text(dc)), requirement);

    eidesign::InMemoryFields same;
    for (const auto& [field, value] : eidesign::kSevenSecondaries)
        same.setText(field, value);
    same.setText(dc, requirement.toStdString());
    eidesign::CarriedOver fresh;
    const eidesign::CalculateResult run =
        eidesign::calculateCommand(fresh, same, eidesign::Language::Chinese);
    QVERIFY(run.completed());
    const eidesign::FieldTexts shown = eidesign::readFieldTexts(m_window->fields());
    for (Field field : eidesign::kAllFields) {
        QVERIFY2(shown[eidesign::indexOf(field)] == same.view(field),
                 eidesign::controlName(field).data());
    }

    // The row, and a centre tap's second half, read as results with the requirement and
    // the DC side in their tooltip; the next row is the user's as before.
    const int last = centreTap ? winding + 1 : winding;
    const QString side = toQString(
        eidesign::describeDcSide(run.calculation.dc.at(0), eidesign::Language::Chinese).front());
    for (int k = winding; k <= eidesign::kLastSecondary && k <= last + 1; ++k) {
        const bool fed = k <= last;
        const auto& fields = static_cast<eidesign::ui::WindowFields&>(m_window->fields());
        for (Field field : {eidesign::kVoltageFields[row(k)], eidesign::kCurrentFields[row(k)]}) {
            const char* which = eidesign::controlName(field).data();
            QCOMPARE(m_window->markedDcFed(field), fed);
            QLineEdit& edit = fields.edit(field);
            QVERIFY2(edit.isReadOnly() == fed, which);
            QVERIFY2(edit.toolTip().contains(side) == fed, which);
            QVERIFY2(edit.toolTip().contains(u"4700"_s) == (fed && winding == 2), which);
        }
        auto* mark = m_window->findChild<QToolButton*>(u"dcMark"_s +
                                                       toQString(eidesign::kWindingNames[row(k)]));
        QVERIFY(mark);
        // A DC button on every row, pressed on a row that feeds a rectifier.
        QVERIFY(mark->isVisible());
        QCOMPARE(mark->isChecked(), fed);
    }

    // Neither typing, nor a key, nor the wheel changes a value the core found.
    auto* found = qobject_cast<QComboBox*>(control(box));
    const QString value = found->currentText();
    found->setFocus();
    QTest::keyClicks(found, u"9"_s);
    QTest::keyClick(found, Qt::Key_Down);
    QWheelEvent wheel(QPointF(5, 5), found->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(found, &wheel);
    QCOMPARE(found->currentText(), value);
    QVERIFY(!m_window->markedStale(Field::txtP2));
}

// The second half of a centre tap opens its first half's requirement, which Remove takes
// away: both rows are the user's again, with the values the last run found.
void DesignWindowTest::rectifierLoadOfACentreTapRemoved() {
    m_window->editField(Field::dcS1, "ct:12V:1A:2200uF");
    click(QStringLiteral("cmdcaculate"));
    const QString volts = text(u"cboU3"_s);
    QVERIFY(m_window->markedDcFed(Field::cboU3));
    QString title;
    QString shown;
    bool centreTap = false;
    m_dialogs->expect([&](QWidget& dialog) {
        title = dialog.windowTitle();
        centreTap = dialog.findChild<QRadioButton*>(u"centreTap"_s)->isChecked();
        for (const char16_t* name : {u"dcVoltage", u"dcCurrent", u"dcCapacitance"})
            shown += dialog.findChild<QLineEdit*>(QString::fromUtf16(name))->text() + u' ';
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"removeRequirement"_s), Qt::LeftButton);
    });
    m_window->editRectifierLoad(3);
    QVERIFY2(title.contains(u"S1"_s), qPrintable(title));
    QVERIFY(centreTap);
    QCOMPARE(shown, u"12 1 2200 "_s);
    QCOMPARE(m_window->fields().text(Field::dcS1), std::string());
    for (Field field : {Field::cboU2, Field::cboI2, Field::cboU3, Field::cboI3}) {
        QVERIFY(!m_window->markedDcFed(field));
        const auto& fields = static_cast<eidesign::ui::WindowFields&>(m_window->fields());
        QVERIFY(!fields.edit(field).isReadOnly());
        QVERIFY(!fields.edit(field).toolTip().contains(u"2200"_s));
    }
    QVERIFY(!m_window->findChild<QToolButton*>(u"dcMarkS2"_s)->isChecked());
    QCOMPARE(text(u"cboU3"_s), volts);
    // No Calculate: the design has changed since the last one.
    QVERIFY(m_window->markedStale(Field::txtP2));
}

void DesignWindowTest::rectifierLoadRefused_data() {
    QTest::addColumn<int>("winding");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("centreTap");
    QTest::addColumn<QString>("V");
    QTest::addColumn<QString>("A");
    QTest::addColumn<QString>("uF");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("focus");
    const auto reason = [](eidesign::DcBox part) {
        return toQString(eidesign::dcBoxReason(part, eidesign::Language::Chinese));
    };
    QTest::newRow("a voltage in another unit")
        << 2 << QString() << false << u"35 W"_s << u"3"_s << u"4700"_s
        << reason(eidesign::DcBox::Volts) << u"dcVoltage"_s;
    QTest::newRow("no current") << 2 << QString() << false << u"35"_s << u"0"_s << u"4700"_s
                                << reason(eidesign::DcBox::Amps) << u"dcCurrent"_s;
    QTest::newRow("no capacitance") << 2 << QString() << false << u"35"_s << u"3"_s << QString()
                                    << reason(eidesign::DcBox::Microfarads) << u"dcCapacitance"_s;
    // The core's reason, as a Calculate would stop on it.
    QTest::newRow("a centre tap over a row with a requirement of its own")
        << 3 << u"bridge:5V:1A:1000uF"_s << true << u"12"_s << u"1"_s << u"2200"_s
        << toQString(eidesign::describe({eidesign::StopReason::DcRowTaken, Field::dcS3, 4, {}},
                                        eidesign::Language::Chinese))
        << QString();
}

// What cannot be a requirement is refused in the dialog, which stays open and says why;
// Cancel then leaves the design as it was, uncalculated.
void DesignWindowTest::rectifierLoadRefused() {
    QFETCH(int, winding);
    QFETCH(QString, given);
    QFETCH(bool, centreTap);
    QFETCH(QString, V);
    QFETCH(QString, A);
    QFETCH(QString, uF);
    QFETCH(QString, says);
    QFETCH(QString, focus);
    const Field next = eidesign::kDcFields[row(winding + 1)];
    if (!given.isEmpty())
        m_window->editField(next, given.toStdString());
    QString problem;
    QString focused;
    bool open = false;
    m_dialogs->expect([&](QWidget& dialog) {
        fillIn(dialog, {centreTap, V, A, uF});
        clickButton(dialog, QDialogButtonBox::Ok);
        open = dialog.isVisible();
        auto* label = dialog.findChild<QLabel*>(u"problem"_s);
        problem = label->isVisible() ? label->text() : QString();
        focused = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        clickButton(dialog, QDialogButtonBox::Cancel);
    });
    m_window->editRectifierLoad(winding);
    QVERIFY(open);
    QVERIFY2(problem.contains(says), qPrintable(problem));
    if (!focus.isEmpty())
        QCOMPARE(focused, focus);
    QCOMPARE(m_window->fields().text(eidesign::kDcFields[row(winding)]), std::string());
    QCOMPARE(toQString(m_window->fields().text(next)), given);
    QCOMPARE(text(u"txtP2"_s), QString());
}

QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
