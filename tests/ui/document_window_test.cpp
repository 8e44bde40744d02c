// The main window and its design files: the menus, a design saved and read
// back (also through the command line), files that are refused with the
// window left as it was (a FIFO among them, which must not hang the window),
// a save that fails without losing anything, a name too long for a file, the
// unsaved-changes question on every way out, and a file dropped on the window.

#include "files/design_file.h"
#include "report/design_report.h"
#include "tests/recording_fields.h"
#include "tests/ui/dialog_watchdog.h"
#include "ui/application_setup.h"
#include "ui/design_window.h"
#include "ui/document_window.h"
#include "ui/identify_dialog.h"
#include "ui/long_search.h"
#include "ui/recent_files.h"
#include "ui/window_fields.h"
#include "ui/window_language.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using namespace Qt::StringLiterals;
using eidesign::DesignFile;
using eidesign::Field;
using eidesign::FieldTexts;
using eidesign::ui::DocumentWindow;
using eidesign::ui::toQString;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A design file with the start-up texts but for the given fields.
QByteArray designWith(std::initializer_list<std::pair<Field, const char*>> texts) {
    DesignFile design;
    for (const auto& [field, text] : texts)
        design.fields[eidesign::indexOf(field)] = text;
    return QByteArray::fromStdString(eidesign::designFileText(design));
}

// The fields of the design file at path, or the start-up texts of none.
FieldTexts readDesign(const QString& path) {
    const eidesign::DesignFileRead read = eidesign::readDesignFile(path.toStdString());
    return read.design ? read.design->fields : FieldTexts{};
}

} // namespace

class DocumentWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void menusShortcutsAndTitle();
    void roundTripThroughTheCommandLine();
    void badFileLeavesTheWindowAsItWas_data();
    void badFileLeavesTheWindowAsItWas();
    void fifoIsRefusedWithoutWaiting();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void unsavedChangesAreAskedAbout_data();
    void unsavedChangesAreAskedAbout();
    void droppedFileOpens();
    void recentFilesKeepTheLastEight();
    void reportNamesTheDesign();
    void nameTooLongIsRefused();
    void givenCoreFixedAndUndoneFromTheKeyboard();
    void designCommandsFromAnInput();
    void searchHoldsTheOtherCommands();
    void rectifierLoadKeptByTheFileAndGivenFromTheEditMenu();
    void identifiedTransformerOpensAsADesign();

private:
    QString text(Field field) const { return m_window->form().fields().text(field).c_str(); }
    FieldTexts texts() const { return eidesign::readFieldTexts(m_window->form().fields()); }
    QLineEdit& edit(Field field) const {
        return static_cast<eidesign::ui::WindowFields&>(m_window->form().fields()).edit(field);
    }
    // As the user does it: select what the box holds and type over it.
    void type(Field field, const QString& value) {
        QLineEdit& edit = this->edit(field);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, value);
    }
    QAction* action(const char* name) const {
        return m_window->findChild<QAction*>(QString::fromLatin1(name));
    }
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<eidesign::ui::WindowTranslation> m_translation;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DocumentWindow> m_window;
    std::unique_ptr<DialogWatchdog> m_dialogs;
};

void DocumentWindowTest::initTestCase() {
    eidesign::ui::setUpApplication(*qApp);
    // Recent files go to a settings file of the test's own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(u"eidesign-test-%1"_s.arg(getpid()));
    m_translation = std::make_unique<eidesign::ui::WindowTranslation>(QStringLiteral("zh"));
}

void DocumentWindowTest::init() {
    eidesign::ui::RecentFiles::clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<DocumentWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_dialogs = std::make_unique<DialogWatchdog>();
}

void DocumentWindowTest::cleanup() {
    const QStringList unexpected = m_dialogs->unexpected();
    const std::size_t unanswered = m_dialogs->unanswered();
    m_dialogs.reset();
    m_window.reset();
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(u"unexpected dialog: "_s + unexpected.join(u" | ")));
    QVERIFY2(unanswered == 0, "an expected dialog never opened");
}

void DocumentWindowTest::menusShortcutsAndTitle() {
    // The form keeps its client area, below the menu bar, in a window that may be resized.
    QCOMPARE(m_window->form().size(), QSize(559, 566));
    QCOMPARE(m_window->form().mapTo(m_window.get(), QPoint(0, 0)).y(),
             m_window->menuBar()->height());
    QVERIFY(m_window->minimumSize() != m_window->maximumSize());
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"actionNew", QKeySequence(u"Ctrl+N"_s)},
        {"actionOpen", QKeySequence(u"Ctrl+O"_s)},
        {"actionSave", QKeySequence(u"Ctrl+S"_s)},
        {"actionSaveAs", QKeySequence(u"Ctrl+Shift+S"_s)},
        {"actionPrint", QKeySequence(u"Ctrl+P"_s)},
        {"actionExit", QKeySequence(u"Ctrl+Q"_s)},
        {"actionUndo", QKeySequence(QKeySequence::Undo)},
        {"actionCalculate", QKeySequence(u"Ctrl+Return"_s)},
        {"actionFix", QKeySequence(u"F9"_s)},
        {"actionRemedies", QKeySequence(u"Ctrl+L"_s)},
        {"actionShowCapacity", QKeySequence(u"Ctrl+Shift+C"_s)},
        {"actionGuide", QKeySequence(u"F1"_s)},
        {"actionZoomIn", QKeySequence(QKeySequence::ZoomIn)},
        {"actionZoomOut", QKeySequence(QKeySequence::ZoomOut)},
        {"actionZoomReset", QKeySequence(u"Ctrl+0"_s)},
    };
    for (const auto& [name, keys] : shortcuts) {
        QAction* found = action(name);
        QVERIFY2(found, name);
        QCOMPARE(found->shortcut(), keys);
    }
    // Design: the form's commands, Undo Fix being Edit > Undo itself.
    auto* design = m_window->findChild<QMenu*>(u"designMenu"_s);
    QVERIFY(design);
    QStringList commands;
    for (const QAction* entry : design->actions())
        commands << entry->objectName();
    QCOMPARE(commands, (QStringList{u"actionCalculate"_s, u"actionFix"_s, u"actionRemedies"_s,
                                    u"actionUndo"_s, QString(), u"actionConstruction"_s,
                                    u"actionCoreDimensions"_s, QString(), u"actionCalibrate"_s,
                                    u"actionChooseProfile"_s, u"actionNoProfile"_s, QString(),
                                    u"actionShowCapacity"_s}));
    // Two actions on one key would each leave it to the other.
    QMap<QKeySequence, QString> owners;
    for (const QAction* each : m_window->findChildren<QAction*>()) {
        for (const QKeySequence& keys : each->shortcuts()) {
            QVERIFY2(!owners.contains(keys) || owners[keys] == each->objectName(),
                     qPrintable(keys.toString() + u": "_s + owners[keys] + u", "_s +
                                each->objectName()));
            owners[keys] = each->objectName();
        }
    }
    QVERIFY(action("actionAbout"));
    QVERIFY(m_window->findChild<QMenu*>(u"recentMenu"_s));

    QCOMPARE(m_window->windowTitle(), u"Form1[*]"_s);
    QVERIFY(!m_window->isWindowModified());
    type(Field::cboU2, u"12"_s);
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(m_window->saveTo(path(u"bench.eid"_s)));
    QCOMPARE(m_window->windowTitle(), u"bench.eid[*]"_s);
    QVERIFY(!m_window->isWindowModified());
    // Typing back what the file holds leaves nothing unsaved.
    type(Field::cboU2, u"13"_s);
    QTRY_VERIFY(m_window->isWindowModified());
    type(Field::cboU2, u"12"_s);
    QTRY_VERIFY(!m_window->isWindowModified());
}

// Window -> file -> eidesign-cli -> file -> window: every field comes back.
void DocumentWindowTest::roundTripThroughTheCommandLine() {
#ifndef EIDESIGN_CLI
    QSKIP("built without eidesign-cli");
#else
    for (const auto& [field, value] : eidesign::kSevenSecondaries)
        type(field, toQString(value));
    QTest::mouseClick(m_window->form().findChild<QPushButton*>(u"cmdcaculate"_s), Qt::LeftButton);
    QCOMPARE(text(Field::txtU21), u"13.6%"_s);
    const FieldTexts shown = texts();
    QVERIFY(m_window->saveTo(path(u"window.eid"_s)));

    QProcess cli;
    cli.start(QStringLiteral(EIDESIGN_CLI),
              {u"--design"_s, path(u"window.eid"_s), u"--save"_s, path(u"cli.eid"_s)});
    QVERIFY(cli.waitForFinished(20000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    const eidesign::DesignFileRead read =
        eidesign::readDesignFile(path(u"cli.eid"_s).toStdString());
    QVERIFY(read.design);
    QVERIFY(read.design->fields == shown);

    m_window->newDesign();
    QCOMPARE(text(Field::cboU3), u"0"_s);
    QVERIFY(m_window->openFile(path(u"cli.eid"_s)));
    QVERIFY(texts() == shown);
    QCOMPARE(m_window->windowTitle(), u"cli.eid[*]"_s);
    QVERIFY(!m_window->isModified());
#endif
}

void DocumentWindowTest::badFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("opens");
    QTest::newRow("not JSON") << QByteArray(R"({"format": "eidesign", "version": 1,)")
                              << u"不是 JSON"_s << false;
    QTest::newRow("not UTF-8") << QByteArray("{\"format\": \"eidesign\", \"version\": 1, "
                                             "\"name\": \"\xb1\xe4\xd1\xb9\xc6\xf7\"}")
                               << u"UTF-8"_s << false;
    QTest::newRow("wrong format") << QByteArray(R"({"format": "kicad", "version": 1})")
                                  << u"\"kicad\""_s << false;
    QTest::newRow("newer version") << QByteArray(R"({"format": "eidesign", "version": )") +
                                          QByteArray::number(eidesign::kDesignFileVersion + 1) + "}"
                                   << u"更新版本"_s << false;
    QTest::newRow("value not a string")
        << QByteArray(R"({"format": "eidesign", "version": 1, "fields": {"cboU2": 24}})")
        << u"cboU2"_s << false;
    // No reason to refuse the file: it opens, and the box names what was ignored.
    QTest::newRow("unknown field")
        << QByteArray(R"({"format": "eidesign", "version": 1, "fields": {"cboU9": "1"}})")
        << u"未知字段 \"cboU9\""_s << true;
    QTest::newRow("2 MB") << QByteArray(2 * 1024 * 1024, ' ') << u"1 MB"_s << false;
    QTest::newRow("empty file") << QByteArray() << u"空"_s << false;
}

void DocumentWindowTest::badFileLeavesTheWindowAsItWas() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QFETCH(bool, opens);
    type(Field::cboU2, u"12"_s);
    const FieldTexts before = texts();
    writeAll(path(u"bad.eid"_s), bytes);
    QString message;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        message = box->text();
        box->accept();
    });
    QCOMPARE(m_window->openFile(path(u"bad.eid"_s)), opens);
    QVERIFY2(message.contains(u"bad.eid"_s) && message.contains(says), qPrintable(message));
    if (opens) {
        QCOMPARE(text(Field::cboU2), u"9"_s);
        QCOMPARE(QFileInfo(m_window->filePath()).fileName(), u"bad.eid"_s);
        return;
    }
    QVERIFY(texts() == before);
    QVERIFY(m_window->filePath().isEmpty());
    QVERIFY(m_window->isModified());
}

void DocumentWindowTest::fifoIsRefusedWithoutWaiting() {
    const QString fifo = path(u"pipe.eid"_s);
    QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString message;
    m_dialogs->expect([&](QWidget& dialog) {
        message = qobject_cast<QMessageBox*>(&dialog)->text();
        qobject_cast<QMessageBox*>(&dialog)->accept();
    });
    // A window that opened the FIFO would wait for a writer: the alarm ends the test instead.
    alarm(30);
    const bool opened = m_window->openFile(fifo);
    alarm(0);
    QVERIFY(!opened);
    QVERIFY2(message.contains(u"pipe.eid"_s) && message.contains(u"不是普通文件"_s),
             qPrintable(message));
    QVERIFY(m_window->filePath().isEmpty());
}

void DocumentWindowTest::failedSaveKeepsEverything_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    // Root writes into any folder; a file-size limit fails the write as a full
    // disk does, and without ending the program with SIGXFSZ.
    QTest::newRow("disk full") << false;
}

void DocumentWindowTest::failedSaveKeepsEverything() {
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("root may write into a read-only folder");
    const QString file = path(u"kept.eid"_s);
    QVERIFY(m_window->saveTo(file));
    const QByteArray before = readAll(file);
    type(Field::cboU2, u"24"_s);
    const FieldTexts changed = texts();

    QString message;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box);
        message = box->text();
        box->accept();
    });
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    if (readOnlyFolder) {
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    } else {
        rlimit tight = old;
        tight.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    const bool saved = m_window->save();
    setrlimit(RLIMIT_FSIZE, &old);
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QVERIFY2(message.contains(u"kept.eid"_s) && message.contains(u"原有的文件没有改动"_s),
             qPrintable(message));
    if (!readOnlyFolder)
        QVERIFY2(message.contains(u"File too large"_s), qPrintable(message));
    QCOMPARE(readAll(file), before);
    QVERIFY(texts() == changed);
    QVERIFY(m_window->isModified());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"kept.eid"_s});
}

void DocumentWindowTest::unsavedChangesAreAskedAbout_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    const std::pair<const char*, QMessageBox::StandardButton> answers[] = {
        {"Cancel", QMessageBox::Cancel},
        {"Discard", QMessageBox::Discard},
        {"Save", QMessageBox::Save},
    };
    for (const char* command :
         {"Exit button", "File > Exit", "close box", "File > Open", "File > New"}) {
        for (const auto& [name, button] : answers)
            QTest::newRow(QByteArray(command).append(", ").append(name).constData())
                << QString::fromLatin1(command) << int(button);
    }
}

void DocumentWindowTest::unsavedChangesAreAskedAbout() {
    QFETCH(QString, command);
    QFETCH(int, answer);
    const QString file = path(u"design.eid"_s);
    const QString other = path(u"other.eid"_s);
    writeAll(other, designWith({{Field::cboU2, "15"}}));
    QVERIFY(m_window->saveTo(file));
    type(Field::cboU2, u"24"_s);

    QStringList buttons;
    m_dialogs->expect([&](QWidget& dialog) {
        QCOMPARE(dialog.objectName(), u"unsavedChanges"_s);
        for (auto b : {QDialogButtonBox::Save, QDialogButtonBox::Discard, QDialogButtonBox::Cancel})
            buttons << buttonText(dialog, b);
        clickButton(dialog, QDialogButtonBox::StandardButton(answer));
    });
    const bool opens = command == u"File > Open"_s;
    if (opens && answer != QMessageBox::Cancel) {
        m_dialogs->expect([&](QWidget& dialog) { chooseFile(dialog, other); });
    }

    if (command == u"Exit button"_s)
        QTest::mouseClick(m_window->form().findChild<QPushButton*>(u"cmdexit"_s), Qt::LeftButton);
    else if (command == u"File > Exit"_s)
        action("actionExit")->trigger();
    else if (command == u"close box"_s)
        m_window->close();
    else if (opens)
        action("actionOpen")->trigger();
    else
        action("actionNew")->trigger();

    // Qt's own button texts, in the window's language.
    QCOMPARE(buttons.size(), 3);
    QVERIFY2(buttons[0].contains(u"保存"_s) && buttons[2].contains(u"取消"_s),
             qPrintable(buttons.join(u" / ")));
    const bool saved = answer == QMessageBox::Save;
    QCOMPARE(readDesign(file)[eidesign::indexOf(Field::cboU2)], saved ? "24" : "9");
    const bool leaves = answer != QMessageBox::Cancel;
    const bool closes = !opens && command != u"File > New"_s;
    QCOMPARE(m_window->isVisible(), !(leaves && closes));
    if (!leaves)
        QCOMPARE(text(Field::cboU2), u"24"_s);
    else if (opens)
        QCOMPARE(text(Field::cboU2), u"15"_s);
    else if (!closes)
        QCOMPARE(text(Field::cboU2), u"9"_s);
}

void DocumentWindowTest::droppedFileOpens() {
    const QString file = path(u"dropped.eid"_s);
    writeAll(file, designWith({{Field::cboU2, "15"}, {Field::cboI2, "2"}}));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file)});
    mime.setText(QUrl::fromLocalFile(file).toString());
    // Onto a field, which would otherwise take the path as dropped text.
    QLineEdit& field =
        static_cast<eidesign::ui::WindowFields&>(m_window->form().fields()).edit(Field::cboU3);
    const QPoint at = field.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(text(Field::cboU2), u"15"_s);
    QCOMPARE(text(Field::cboI2), u"2"_s);
    QCOMPARE(text(Field::cboU3), u"0"_s);
    QCOMPARE(m_window->windowTitle(), u"dropped.eid[*]"_s);

    // Anything but one .eid file is left to the widget it lands on.
    mime.setUrls({QUrl::fromLocalFile(path(u"notes.txt"_s))});
    QVERIFY(DocumentWindow::designFileIn(&mime).isEmpty());
}

void DocumentWindowTest::recentFilesKeepTheLastEight() {
    for (int i = 1; i <= 9; ++i)
        QVERIFY(m_window->saveTo(path(u"d%1.eid"_s.arg(i))));
    QVERIFY(m_window->openFile(path(u"d3.eid"_s)));
    const QStringList recent = eidesign::ui::RecentFiles::files();
    QCOMPARE(recent.size(), 8);
    QCOMPARE(QFileInfo(recent[0]).fileName(), u"d3.eid"_s);
    QCOMPARE(QFileInfo(recent[1]).fileName(), u"d9.eid"_s);
    QVERIFY(!recent.contains(QFileInfo(path(u"d1.eid"_s)).canonicalFilePath()));

    // The menu opens an entry; one that is gone is said so and taken off.
    auto* menu = m_window->findChild<QMenu*>(u"recentMenu"_s);
    QVERIFY(QFile::remove(path(u"d9.eid"_s)));
    Q_EMIT menu->aboutToShow();
    const QList<QAction*> entries = menu->actions();
    QVERIFY(entries.size() >= 8);
    QVERIFY2(entries[1]->text().endsWith(u"d9.eid"_s), qPrintable(entries[1]->text()));
    m_dialogs->expect([](QWidget& dialog) { qobject_cast<QMessageBox*>(&dialog)->accept(); });
    entries[1]->trigger();
    QCOMPARE(eidesign::ui::RecentFiles::files().size(), 7);
    QCOMPARE(QFileInfo(m_window->filePath()).fileName(), u"d3.eid"_s);
}

void DocumentWindowTest::reportNamesTheDesign() {
    m_dialogs->expect([](QWidget& dialog) {
        auto* prompt = qobject_cast<QInputDialog*>(&dialog);
        QVERIFY(prompt);
        prompt->setTextValue(u"台灯变压器"_s);
        prompt->accept();
    });
    action("actionName")->trigger();
    QCOMPARE(m_window->designName(), std::string("台灯变压器"));
    QTRY_VERIFY(m_window->isWindowModified());
    QTest::mouseClick(m_window->form().findChild<QPushButton*>(u"cmdcaculate"_s), Qt::LeftButton);
    QVERIFY(m_window->saveTo(path(u"lamp.eid"_s)));

    const std::optional<eidesign::DesignReport> report = m_window->form().reportToPrint();
    QVERIFY(report && report->document);
    QCOMPARE(report->document->file, std::string("lamp.eid"));
    QCOMPARE(report->document->version, std::string(eidesign::kProgramVersion));
    const QString html =
        toQString(eidesign::designReportHtml(*report, eidesign::Language::Chinese));
    for (const QString& part : {u"台灯变压器"_s, u"lamp.eid"_s, u"计算时间"_s,
                                u"eidesign&nbsp;"_s + toQString(eidesign::kProgramVersion)})
        QVERIFY2(html.contains(part), qPrintable(part));

    // Opened again, the name comes back from the file.
    m_window->newDesign();
    QCOMPARE(m_window->designName(), std::string());
    QCOMPARE(m_window->form().windowTitle(), u"Form1"_s);
    QVERIFY(m_window->openFile(path(u"lamp.eid"_s)));
    QCOMPARE(m_window->designName(), std::string("台灯变压器"));
    // The form's message boxes are titled with the design's name, not "Form1".
    QCOMPARE(m_window->form().windowTitle(), u"台灯变压器"_s);
    // Saved after a completed run, the file's texts are that run's: it prints at once, with
    // the checks judged again.
    const std::optional<eidesign::DesignReport> reopened = m_window->form().reportToPrint();
    QVERIFY(reopened && reopened->document);
    QCOMPARE(reopened->document->file, std::string("lamp.eid"));
    QCOMPARE(reopened->shown, report->shown);

    // A figure edited in the file is no run's: nothing to print until the next Calculate.
    DesignFile edited;
    edited.fields = report->shown;
    edited.fields[eidesign::indexOf(Field::TextK1)] = "0.10";
    writeAll(path(u"edited.eid"_s), QByteArray::fromStdString(eidesign::designFileText(edited)));
    QVERIFY(m_window->openFile(path(u"edited.eid"_s)));
    QVERIFY(!m_window->form().reportToPrint());
}

// A name longer than a design file may hold is refused when it is given,
// not at the next save, and the design keeps its name.
void DocumentWindowTest::nameTooLongIsRefused() {
    const QString tooLong(int(eidesign::kDesignNameMaxCharacters) + 1, u'名');
    QString message;
    m_dialogs->expect([&](QWidget& dialog) {
        auto* prompt = qobject_cast<QInputDialog*>(&dialog);
        QVERIFY(prompt);
        prompt->setTextValue(tooLong);
        prompt->accept();
    });
    m_dialogs->expect([&](QWidget& dialog) {
        message = qobject_cast<QMessageBox*>(&dialog)->text();
        qobject_cast<QMessageBox*>(&dialog)->accept();
    });
    action("actionName")->trigger();
    QVERIFY2(message.contains(u"1001"_s), qPrintable(message));
    QCOMPARE(m_window->designName(), std::string());
    QVERIFY(!m_window->isModified());
}

// A design file that gives the core opens with the box ticked and the core typed; Fix
// changes it, Ctrl+Z in a field that has nothing of its own to undo takes the Fix back to
// the file's texts, and Save keeps the tick.
void DocumentWindowTest::givenCoreFixedAndUndoneFromTheKeyboard() {
    // A typed 1.8 mm S1 is a layer too many for the secondary slot of EI-96 x 45.
    writeAll(path(u"core.eid"_s), designWith({{Field::cboU2, "24"},
                                              {Field::cboI2, "2"},
                                              {Field::chkCore, "1"},
                                              {Field::TxtEI, "96"},
                                              {Field::txtH, "45"},
                                              {Field::txtd20, "1.8"}}));
    QVERIFY(m_window->openFile(path(u"core.eid"_s)));
    const FieldTexts opened = texts();
    auto* tick = m_window->form().findChild<QCheckBox*>(u"chkCore"_s);
    QVERIFY(tick && tick->isChecked());
    auto& fields = static_cast<eidesign::ui::WindowFields&>(m_window->form().fields());
    QVERIFY(!fields.edit(Field::TxtEI).isReadOnly());
    QAction* undo = action("actionUndo");
    QVERIFY(!undo->isEnabled());

    QTest::mouseClick(m_window->form().findChild<QToolButton*>(u"cmdFix"_s), Qt::LeftButton);
    QTRY_VERIFY(!m_window->form().searching());
    QCOMPARE(text(Field::txtRO), u"通过全部检查"_s);
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), u"撤销修正(&U)"_s);

    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QLineEdit& supply = fields.edit(Field::cboU1);
    supply.setFocus();
    QTest::keyClick(&supply, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(texts() == opened);
    QTRY_VERIFY(!m_window->isWindowModified());
    QVERIFY(!undo->isEnabled());

    QVERIFY(m_window->saveTo(path(u"saved.eid"_s)));
    QCOMPARE(readDesign(path(u"saved.eid"_s))[eidesign::indexOf(Field::chkCore)], "1");
}

// The Design menu's keys reach it with the focus in an input, which takes many keys for
// itself: Ctrl+Return calculates, Ctrl+Shift+C tells the capacity, Ctrl+L opens the Fix
// list, F9 fixes. Ctrl+Z in the box typed last then takes the Fix back, not the typing;
// typing after that is the box's own to undo.
void DocumentWindowTest::designCommandsFromAnInput() {
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    eidesign::ui::DesignWindow& form = m_window->form();
    type(Field::cboU2, u"24"_s);
    type(Field::cboI2, u"5"_s);
    type(Field::cboE5, u"10"_s);
    QLineEdit& regulation = edit(Field::cboE5);
    QVERIFY(regulation.hasFocus() && regulation.isUndoAvailable());

    // The menu's, not the box's Enter, which would calculate too.
    QSignalSpy calculate(action("actionCalculate"), &QAction::triggered);
    QTest::keyClick(&regulation, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(calculate.count(), 1);
    QCOMPARE(text(Field::txtP2), u"120"_s);
    QCOMPARE(text(Field::TextK2), u"1.04"_s);
    const FieldTexts calculated = texts();

    QString capacity;
    m_dialogs->expect([&](QWidget& dialog) {
        QCOMPARE(dialog.objectName(), u"capacity"_s);
        capacity = qobject_cast<QMessageBox*>(&dialog)->text();
        qobject_cast<QMessageBox*>(&dialog)->accept();
    });
    QTest::keyClick(&regulation, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!capacity.isEmpty());
    // Offscreen, a closed box gives the window back neither its activation nor its focus.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    regulation.setFocus();

    // The list shows once its remedies are proven; Esc closes it.
    QStringList listed;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != &form.fixMenu() || form.searching() || !listed.isEmpty())
            return;
        for (const QAction* entry : menu->actions())
            listed << entry->objectName();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    poll.start(10);
    QTest::keyClick(&regulation, Qt::Key_L, Qt::ControlModifier);
    poll.stop();
    QVERIFY2(listed.contains(u"remedy0"_s), qPrintable(listed.join(u' ')));

    QTest::keyClick(&regulation, Qt::Key_F9);
    QTRY_VERIFY(!form.searching());
    QCOMPARE(text(Field::txtRO), u"通过全部检查"_s);
    QVERIFY(action("actionUndo")->isEnabled());

    QVERIFY(regulation.hasFocus());
    QTest::keySequence(&regulation, QKeySequence::Undo);
    QVERIFY(texts() == calculated);
    QCOMPARE(text(Field::cboE5), u"10"_s);
    QTest::keySequence(&regulation, QKeySequence::Redo);
    QCOMPARE(text(Field::txtRO), u"通过全部检查"_s);

    QTest::keyClick(&regulation, Qt::Key_End);
    QTest::keyClicks(&regulation, u"5"_s);
    QCOMPARE(text(Field::cboE5), u"105"_s);
    QVERIFY(!action("actionUndo")->isEnabled());
    QTest::keySequence(&regulation, QKeySequence::Undo);
    QCOMPARE(text(Field::cboE5), u"10"_s);
}

// While a search runs, every command that reads or changes the design waits for it, Exit
// and the close box do not: closing abandons the search, saying nothing of it.
void DocumentWindowTest::searchHoldsTheOtherCommands() {
    eidesign::ui::DesignWindow& form = m_window->form();
    type(Field::cboU2, u"24"_s);
    type(Field::cboI2, u"5"_s);
    type(Field::cboE5, u"10"_s);
    action("actionCalculate")->trigger();
    const FieldTexts calculated = texts();
    form.longSearch().setGate([](eidesign::CancelFlag flag) { flag->wait(false); });

    action("actionFix")->trigger();
    QVERIFY(form.searching());
    for (const char* name : {"actionNew", "actionOpen", "actionSave", "actionSaveAs", "actionName",
                             "actionPrint", "actionRectifierLoad", "actionCalculate", "actionFix",
                             "actionRemedies", "actionShowCapacity", "actionUndo"})
        QVERIFY2(!action(name)->isEnabled(), name);
    QVERIFY(!m_window->findChild<QMenu*>(u"recentMenu"_s)->menuAction()->isEnabled());
    QVERIFY(action("actionExit")->isEnabled());

    m_dialogs->expect([&](QWidget& dialog) {
        QCOMPARE(dialog.objectName(), u"unsavedChanges"_s);
        clickButton(dialog, QDialogButtonBox::Discard);
    });
    QVERIFY(m_window->close());
    QVERIFY(!form.searching());
    QVERIFY(texts() == calculated);
    QVERIFY(action("actionNew")->isEnabled() && action("actionShowCapacity")->isEnabled());
}

// A design file's DC requirement opens as the row's mark and saves back as it came; Edit >
// Rectifier load opens the row that has the focus, and taking the requirement away is a
// change to save.
void DocumentWindowTest::rectifierLoadKeptByTheFileAndGivenFromTheEditMenu() {
    writeAll(path(u"dc.eid"_s), designWith({{Field::dcS1, "bridge:35V:3A:4700uF"}}));
    QVERIFY(m_window->openFile(path(u"dc.eid"_s)));
    eidesign::ui::DesignWindow& form = m_window->form();
    QVERIFY(form.markedDcFed(Field::cboU2) && form.markedDcFed(Field::cboI2));
    QVERIFY(!form.markedDcFed(Field::cboU3));
    auto& fields = static_cast<eidesign::ui::WindowFields&>(form.fields());
    QVERIFY(fields.edit(Field::cboU2).toolTip().contains(u"35 V"_s));
    QVERIFY(!m_window->isModified());
    QVERIFY(m_window->saveTo(path(u"saved.eid"_s)));
    QCOMPARE(readDesign(path(u"saved.eid"_s))[eidesign::indexOf(Field::dcS1)],
             "bridge:35V:3A:4700uF");

    const std::pair<Field, const char16_t*> focused[] = {{Field::txtd40, u"S3"},
                                                         {Field::cboI2, u"S1"}};
    for (const auto& [field, row] : focused) {
        fields.widget(field).setFocus();
        QString title;
        m_dialogs->expect([&](QWidget& dialog) {
            title = dialog.windowTitle();
            if (title.contains(u"S1"_s))
                QTest::mouseClick(dialog.findChild<QPushButton*>(u"removeRequirement"_s),
                                  Qt::LeftButton);
            else
                clickButton(dialog, QDialogButtonBox::Cancel);
        });
        action("actionRectifierLoad")->trigger();
        QVERIFY2(title.contains(QString::fromUtf16(row)), qPrintable(title));
    }
    QCOMPARE(text(Field::dcS1), QString());
    QVERIFY(!form.markedDcFed(Field::cboU2));
    QTRY_VERIFY(m_window->isWindowModified());
    QVERIFY(m_window->save());
    QCOMPARE(readDesign(path(u"saved.eid"_s))[eidesign::indexOf(Field::dcS1)], "");
}

// File > Identify a transformer: the readings of a 230 V to 16 V unit on EI-66 x 32 identify
// its turns and wires, and "Open as design" opens them as a new design, calculated. With
// EIDESIGN_IDENTIFY_SCREENSHOT set, the dialog's picture goes there (docs/identify_*.png).
void DocumentWindowTest::identifiedTransformerOpensAsADesign() {
    const eidesign::Expected<eidesign::Measurements, eidesign::MeasurementProblem> readings =
        eidesign::readMeasurements(
            R"({"supply": 230, "core": {"size": "66x32"}, "testWinding": {"turns": 20, "volts": 4.63},
                "windings": [{"name": "mains", "openCircuitVolts": 230, "resistance": 40.2},
                             {"name": "16 V", "openCircuitVolts": 16.9, "resistance": 0.27}],
                "noLoad": [{"volts": 230, "amps": 0.142, "watts": 5.5}]})");
    QVERIFY(readings);
    QString result;
    m_dialogs->expect([&](QWidget& widget) {
        auto* dialog = qobject_cast<eidesign::ui::IdentifyDialog*>(&widget);
        QVERIFY(dialog);
        auto* open = dialog->findChild<QPushButton*>(u"identifyOpen"_s);
        QVERIFY(!open->isEnabled());
        dialog->setMeasurements(*readings);
        QTest::mouseClick(dialog->findChild<QPushButton*>(u"identifyRun"_s), Qt::LeftButton);
        result = dialog->findChild<QLabel*>(u"identifyResult"_s)->text();
        if (const QString shot = qEnvironmentVariable("EIDESIGN_IDENTIFY_SCREENSHOT");
            !shot.isEmpty())
            dialog->grab().save(shot, "PNG");
        QVERIFY(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
    });
    action("actionIdentify")->trigger();
    QVERIFY2(result.contains(u"990"_s), qPrintable(result));
    QCOMPARE(text(Field::chkCore), u"1"_s);
    QCOMPARE(text(Field::TxtEI), u"66"_s);
    QCOMPARE(text(Field::txtW1), u"990"_s);
    QCOMPARE(text(Field::TextN1), u"990"_s);
    QCOMPARE(text(Field::TextN2), u"73"_s);
    QCOMPARE(text(Field::txtd10), u"0.27"_s);
    QVERIFY(m_window->form().resultsCurrent());
    QVERIFY(m_window->filePath().isEmpty());
}

QTEST_MAIN(DocumentWindowTest)
#include "document_window_test.moc"
