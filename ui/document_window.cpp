#include "ui/document_window.h"

#include "ui/calibration_dialog.h"
#include "ui/construction_dialog.h"
#include "ui/core_dimensions_dialog.h"

#include "report/design_report.h"
#include "ui/design_window.h"
#include "ui/guide_dialog.h"
#include "ui/identify_dialog.h"
#include "ui/long_search.h"
#include "ui/recent_files.h"
#include "ui/window_fields.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <utility>

namespace eidesign::ui {
namespace {

// The path as the operating system spells it: UTF-16 on Windows, the local
// 8-bit encoding (UTF-8 on Linux) elsewhere.
std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString fileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString designFilter() {
    //: The file type of the Open and Save As dialogs.
    return DocumentWindow::tr("设计文件 (*.eid)");
}

QKeySequence keys(QKeyCombination combination) {
    return QKeySequence(combination);
}

// The zooms Ctrl++ and Ctrl+- step through; 1 is the form's own 559 x 566.
constexpr qreal kZooms[] = {0.75, 1, 1.25, 1.5, 1.75, 2, 2.5, 3};
const QString kZoomKey = QStringLiteral("window/zoom");

qreal nearestZoom(qreal zoom) {
    qreal nearest = 1;
    for (qreal step : kZooms) {
        if (std::abs(step - zoom) < std::abs(nearest - zoom))
            nearest = step;
    }
    return nearest;
}

} // namespace

DocumentWindow::DocumentWindow(Language language, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_form(new DesignWindow(language))
    , m_language(language)
    , m_savedTexts(startupFieldTexts()) {
    setObjectName(QStringLiteral("mainWindow"));
    // The form keeps its size at its zoom; the window around it may be resized, and scrolls
    // the form when it is smaller.
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("formArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setAlignment(Qt::AlignCenter);
    area->setWidget(m_form);
    QPalette white = area->palette();
    white.setColor(QPalette::Window, Qt::white);
    area->setPalette(white);
    setCentralWidget(area);
    createMenus();
    setZoom(nearestZoom(QSettings().value(kZoomKey, 1.0).toDouble()));
    // Said once the window shows: a profile that no longer reads is not chosen silently away.
    if (const QString dropped = m_form->restoreShopProfile(); !dropped.isEmpty())
        QTimer::singleShot(0, this,
                           [this, dropped] { QMessageBox::warning(this, windowTitle(), dropped); });

    setAcceptDrops(true);
    // The fields take dropped text themselves; a dropped design file must
    // open wherever it lands.
    const auto checkModified = [this] {
        // One check after a whole Calculate, not one per field it writes.
        if (m_checkPending)
            return;
        m_checkPending = true;
        QTimer::singleShot(0, this, &DocumentWindow::updateModified);
    };
    for (QLineEdit* edit : m_form->findChildren<QLineEdit*>()) {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, checkModified);
    }
    for (QCheckBox* box : m_form->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::stateChanged, this, checkModified);
    connect(m_form, &DesignWindow::dcRequirementsChanged, this, checkModified);
    // A drop-down box hands its shortcut keys to its line edit past any filter on it.
    for (QComboBox* box : m_form->findChildren<QComboBox*>())
        box->installEventFilter(this);
#if QT_CONFIG(sessionmanager)
    connect(qApp, &QGuiApplication::commitDataRequest, this, &DocumentWindow::commitData,
            Qt::DirectConnection);
#endif
    updateTitle();
}

void DocumentWindow::createMenus() {
    //: The File menu.
    QMenu* file = menuBar()->addMenu(tr("文件(&F)"));
    file->setObjectName(QStringLiteral("fileMenu"));
    const auto add = [this](QMenu* menu, const QString& text, const char* name,
                            QKeySequence shortcut, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // What waits while a long search runs: every command that reads or changes the design.
    QList<QAction*> waiting;
    //: File > New: the start-up texts.
    waiting << add(file, tr("新建(&N)"), "actionNew", keys(Qt::CTRL | Qt::Key_N),
                   &DocumentWindow::newDesign);
    //: File > Open.
    waiting << add(file, tr("打开(&O)…"), "actionOpen", keys(Qt::CTRL | Qt::Key_O),
                   &DocumentWindow::open);
    //: File > Open Recent: the last eight design files.
    m_recentMenu = file->addMenu(tr("最近打开(&R)"));
    waiting << m_recentMenu->menuAction();
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &DocumentWindow::fillRecentMenu);
    fillRecentMenu();
    //: File > Identify a transformer: the turns, wires and capacity of one from its readings.
    waiting << add(file, tr("识别变压器(&I)…"), "actionIdentify", {},
                   &DocumentWindow::identifyTransformer);
    file->addSeparator();
    //: File > Save.
    waiting << add(file, tr("保存(&S)"), "actionSave", keys(Qt::CTRL | Qt::Key_S),
                   [this] { save(); });
    //: File > Save As.
    waiting << add(file, tr("另存为(&A)…"), "actionSaveAs", keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                   [this] { saveAs(); });
    //: File > Design Name: the free text that names the design in its file and report.
    waiting << add(file, tr("设计名称(&M)…"), "actionName", {}, &DocumentWindow::rename);
    file->addSeparator();
    //: File > Print: the print preview of the report, as the Print button.
    waiting << add(file, tr("打印(&P)…"), "actionPrint", keys(Qt::CTRL | Qt::Key_P),
                   [this] { m_form->print(); });
    file->addSeparator();
    //: File > Exit.
    add(file, tr("退出(&X)"), "actionExit", keys(Qt::CTRL | Qt::Key_Q), [this] { close(); });

    //: The Edit menu.
    QMenu* edit = menuBar()->addMenu(tr("编辑(&E)"));
    edit->setObjectName(QStringLiteral("editMenu"));
    QUndoStack& changes = m_form->undoStack();
    //: Edit > Undo, before any Fix.
    QAction* undo = add(edit, tr("撤销(&U)"), "actionUndo", QKeySequence(QKeySequence::Undo),
                        [&changes] { changes.undo(); });
    //: Edit > Redo, before any Fix.
    QAction* redo = add(edit, tr("重做(&R)"), "actionRedo", QKeySequence(QKeySequence::Redo),
                        [&changes] { changes.redo(); });
    const auto updateUndo = [this, undo, redo, &changes] {
        const bool idle = !m_form->searching();
        undo->setEnabled(idle && changes.canUndo());
        redo->setEnabled(idle && changes.canRedo());
        //: Edit > Undo with what it takes back: "Undo Fix".
        undo->setText(changes.canUndo() ? tr("撤销%1(&U)").arg(changes.undoText())
                                        : tr("撤销(&U)"));
        //: Edit > Redo with what it puts back: "Redo Fix".
        redo->setText(changes.canRedo() ? tr("重做%1(&R)").arg(changes.redoText())
                                        : tr("重做(&R)"));
    };
    connect(&changes, &QUndoStack::indexChanged, this, updateUndo);
    edit->addSeparator();
    // For the secondary whose row has the focus; its right-click menu has the same entry.
    waiting << add(edit, DesignWindow::rectifierLoadText(), "actionRectifierLoad", {},
                   [this] { m_form->editRectifierLoad(m_form->focusedSecondary()); });
    //: Edit > Supply: the mains' frequency and tolerance.
    waiting << add(edit, tr("电源(&M)…"), "actionSupply", {}, [this] { m_form->editSupply(); });

    // The form's commands, each with a key that no line edit takes for itself.
    //: The Design menu.
    QMenu* design = menuBar()->addMenu(tr("设计(&D)"));
    design->setObjectName(QStringLiteral("designMenu"));
    //: Design > Calculate, as the Calculate button.
    QAction* calculate = add(design, tr("计算(&C)"), "actionCalculate",
                             keys(Qt::CTRL | Qt::Key_Return), [this] { m_form->calculate(); });
    // The keypad's Enter too, as Enter in an input calculates with either.
    calculate->setShortcuts({keys(Qt::CTRL | Qt::Key_Return), keys(Qt::CTRL | Qt::Key_Enter)});
    waiting << calculate;
    // F9 rather than Ctrl+F, which everywhere else is Find.
    //: Design > Fix, as the Fix button.
    waiting << add(design, tr("修正(&I)"), "actionFix", keys(Qt::Key_F9),
                   [this] { m_form->fix(); });
    //: Design > Remedies: opens the Fix button's list of proven remedies.
    waiting << add(design, tr("修正方案列表(&R)…"), "actionRemedies", keys(Qt::CTRL | Qt::Key_L),
                   [this] { m_form->showRemedyList(); });
    // Undo Fix is Edit > Undo itself: the stack holds only Fixes and remedies, and one
    // action keeps Ctrl+Z from being two shortcuts that cancel each other.
    design->addAction(undo);
    design->addSeparator();
    waiting << add(design, ConstructionDialog::commandText(), "actionConstruction", {},
                   [this] { m_form->editConstruction(); });
    waiting << add(design, CoreDimensionsDialog::commandText(), "actionCoreDimensions", {},
                   [this] { m_form->editCoreDimensions(); });
    design->addSeparator();
    waiting << add(design, CalibrationDialog::commandText(), "actionCalibrate", {},
                   [this] { m_form->calibrateFromUnit(); });
    waiting << add(design, DesignWindow::chooseProfileText(), "actionChooseProfile", {},
                   [this] { m_form->chooseShopProfile(); });
    waiting << add(design, DesignWindow::noProfileText(), "actionNoProfile", {},
                   [this] { m_form->clearShopProfile(); });
    design->addSeparator();
    QAction* capacity =
        add(design, DesignWindow::capacityText(), "actionShowCapacity",
            keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { m_form->showCapacity(); });
    const auto updateCommands = [this, waiting, capacity, updateUndo] {
        const bool idle = !m_form->searching();
        for (QAction* action : waiting)
            action->setEnabled(idle);
        capacity->setEnabled(idle && m_form->resultsCurrent());
        updateUndo();
    };
    connect(m_form, &DesignWindow::searchingChanged, this, updateCommands);
    connect(m_form, &DesignWindow::commandsChanged, this, updateCommands);
    updateCommands();

    //: The View menu: the form's zoom.
    QMenu* view = menuBar()->addMenu(tr("视图(&V)"));
    view->setObjectName(QStringLiteral("viewMenu"));
    createZoomMenu(*view);

    //: The Help menu.
    QMenu* help = menuBar()->addMenu(tr("帮助(&H)"));
    help->setObjectName(QStringLiteral("helpMenu"));
    //: Help > Guide: what the form does, its checks, colours and commands.
    add(help, tr("说明(&G)"), "actionGuide", keys(Qt::Key_F1), &DocumentWindow::showGuide);
    //: Help > About.
    add(help, tr("关于(&A)"), "actionAbout", {}, &DocumentWindow::about);
}

void DocumentWindow::createZoomMenu(QMenu& view) {
    const auto add = [this, &view](const QString& text, const char* name,
                                   QList<QKeySequence> shortcuts, auto zoomFor) {
        QAction* action = view.addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(shortcuts);
        connect(action, &QAction::triggered, this, [this, zoomFor] { setZoom(zoomFor(zoom())); });
    };
    //: View > Zoom In.
    add(tr("放大(&I)"), "actionZoomIn",
        {QKeySequence(QKeySequence::ZoomIn), keys(Qt::CTRL | Qt::Key_Equal)}, [](qreal now) {
            for (qreal step : kZooms) {
                if (step > now + 0.001)
                    return step;
            }
            return now;
        });
    //: View > Zoom Out.
    add(tr("缩小(&O)"), "actionZoomOut", {QKeySequence(QKeySequence::ZoomOut)}, [](qreal now) {
        qreal smaller = now;
        for (qreal step : kZooms) {
            if (step < now - 0.001)
                smaller = step;
        }
        return smaller;
    });
    //: View > Actual Size.
    add(tr("原样大小(&A)"), "actionZoomReset", {keys(Qt::CTRL | Qt::Key_0)},
        [](qreal) { return qreal{1}; });
}

qreal DocumentWindow::zoom() const {
    return m_form->zoom();
}

void DocumentWindow::setZoom(qreal zoom) {
    m_form->setZoom(zoom);
    QSettings().setValue(kZoomKey, zoom);
    // The window takes the form's new size, inside the screen it is on.
    if (isMaximized() || isFullScreen())
        return;
    const QRect room = screen()->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    // The bar's height at the form's width, which may be a pixel over its size hint.
    const int bar =
        std::max(menuBar()->heightForWidth(m_form->width()), menuBar()->sizeHint().height());
    const QSize wanted(m_form->width(), m_form->height() + bar);
    resize(std::min(wanted.width(), room.width() - frame.width()),
           std::min(wanted.height(), room.height() - frame.height()));
    if (isVisible()) {
        QPoint at = frameGeometry().topLeft();
        at.setX(std::clamp(at.x(), room.left(), room.right() - frameGeometry().width() + 1));
        at.setY(std::clamp(at.y(), room.top(), room.bottom() - frameGeometry().height() + 1));
        move(at);
    }
}

void DocumentWindow::showGuide() {
    if (m_guide == nullptr)
        m_guide = new GuideDialog(m_language, this);
    m_guide->showInsideScreen();
}

void DocumentWindow::fillRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = RecentFiles::files();
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        connect(action, &QAction::triggered, this, [this, path] {
            if (!mayDiscardDesign())
                return;
            if (!openFile(path))
                RecentFiles::remove(path);
        });
    }
    if (files.isEmpty()) {
        //: Open Recent while no design file has been opened or saved yet.
        m_recentMenu->addAction(tr("（无）"))->setEnabled(false);
        return;
    }
    m_recentMenu->addSeparator();
    //: Open Recent > Clear List.
    connect(m_recentMenu->addAction(tr("清除列表")), &QAction::triggered, this,
            [] { RecentFiles::clear(); });
}

bool DocumentWindow::isModified() const {
    return m_name != m_savedName || readFieldTexts(m_form->fields()) != m_savedTexts;
}

void DocumentWindow::updateModified() {
    m_checkPending = false;
    setWindowModified(isModified());
}

void DocumentWindow::updateTitle() {
    // The placeholder shows "*" while there are unsaved changes.
    const QString file = m_path.isEmpty() ? QStringLiteral("Form1") : fileNameOf(m_path);
    setWindowTitle(file + QStringLiteral("[*]"));
    // The form's message boxes and dialogs take its title: the design's name where it has
    // one, else its file's, never the form's own "Form1" while a file is open.
    m_form->setWindowTitle(m_name.empty() ? file : QString::fromStdString(m_name));
    setWindowFilePath(m_path);
    m_form->setDocument(m_name, m_path.isEmpty() ? std::string() : utf8(fileNameOf(m_path)));
    setWindowModified(isModified());
}

void DocumentWindow::markSaved(const FieldTexts& texts, const QString& path) {
    m_savedTexts = texts;
    m_savedName = m_name;
    m_path = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    if (!m_path.isEmpty())
        RecentFiles::add(m_path);
    updateTitle();
}

void DocumentWindow::showDesign(const DesignFile& design, const QString& path) {
    m_form->showDesign(design.fields);
    m_name = design.name;
    // What the boxes hold, which for a text past a line edit's 32767
    // characters is less than the file: an opened design is never "changed".
    markSaved(readFieldTexts(m_form->fields()), path);
}

void DocumentWindow::fileProblem(const QString& text) {
    QMessageBox box(QMessageBox::Warning, m_form->windowTitle(), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("fileProblem"));
    box.exec();
}

bool DocumentWindow::loadFile(const QString& path, QString* reason, QStringList* ignored) {
    const DesignFileRead read = readDesignFile(toPath(path));
    if (!read.design) {
        if (reason)
            *reason = toQString(describe(read.design.error(), m_language));
        return false;
    }
    showDesign(*read.design, path);
    if (ignored) {
        ignored->clear();
        for (const DesignFileWarning& warning : read.warnings)
            ignored->append(toQString(describe(warning, m_language)));
    }
    return true;
}

bool DocumentWindow::openFile(const QString& path) {
    QString reason;
    QStringList ignored;
    if (!loadFile(path, &reason, &ignored)) {
        //: A design file that cannot be opened: %1 its name, %2 why.
        fileProblem(tr("无法打开“%1”：%2。").arg(fileNameOf(path), reason));
        return false;
    }
    if (!ignored.isEmpty()) {
        //: A design file opened with entries this program does not know: %1 its name, %2 them.
        fileProblem(tr("已打开“%1”，但其中有本程序不认识的内容：\n%2")
                        .arg(fileNameOf(path), ignored.join(u'\n')));
    }
    return true;
}

bool DocumentWindow::saveTo(const QString& path) {
    const FieldTexts texts = readFieldTexts(m_form->fields());
    const DesignFile design{texts, m_name, utcTimestamp(std::chrono::system_clock::now())};
    if (const Expected<void, DesignFileProblem> saved = writeDesignFile(toPath(path), design);
        !saved) {
        //: A save that failed: %1 the file (its folder may be what is wrong), %2 why.
        fileProblem(tr("无法把设计保存到“%1”：%2。\n设计仍在窗口中，原有的文件没有改动。")
                        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
                             toQString(describe(saved.error(), m_language))));
        return false;
    }
    markSaved(texts, path);
    return true;
}

QString DocumentWindow::folderToOfferFor() const {
    if (!m_path.isEmpty())
        return QFileInfo(m_path).absolutePath();
    const QStringList recent = RecentFiles::files();
    if (!recent.isEmpty())
        return QFileInfo(recent.front()).absolutePath();
    return QDir::homePath();
}

void DocumentWindow::newDesign() {
    if (!mayDiscardDesign())
        return;
    showDesign(DesignFile{}, QString());
}

void DocumentWindow::identifyTransformer() {
    if (!mayDiscardDesign())
        return;
    IdentifyDialog dialog(m_language, this);
    if (dialog.exec() != QDialog::Accepted || !dialog.identification())
        return;
    // A new design, with no file, that the session opens and the window calculates at once.
    showDesign(DesignFile{dialog.identification()->design, {}, {}}, QString());
    markSaved(startupFieldTexts(), QString());
    m_form->calculate();
}

void DocumentWindow::open() {
    if (!mayDiscardDesign())
        return;
    //: The title of the Open dialog.
    QFileDialog dialog(this, tr("打开设计"), folderToOfferFor(), designFilter());
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openFile(dialog.selectedFiles().front());
}

bool DocumentWindow::save() {
    if (m_path.isEmpty())
        return saveAs();
    return saveTo(m_path);
}

bool DocumentWindow::saveAs() {
    //: The title of the Save As dialog.
    QFileDialog dialog(this, tr("设计另存为"), folderToOfferFor(), designFilter());
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("eid"));
    if (!m_path.isEmpty())
        dialog.selectFile(m_path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().front());
}

void DocumentWindow::rename() {
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("designName"));
    dialog.setWindowTitle(m_form->windowTitle());
    dialog.setInputMode(QInputDialog::TextInput);
    //: The prompt of File > Design Name.
    dialog.setLabelText(tr("设计名称（写入设计文件和设计单）："));
    dialog.setTextValue(toQString(m_name));
    if (dialog.exec() != QDialog::Accepted)
        return;
    std::string name = utf8(dialog.textValue());
    // Refused here rather than at the next save: a file may hold only so long a name.
    if (const Expected<void, DesignFileProblem> named = checkDesignName(name); !named) {
        //: A design name that is too long: %1 why. The name is left as it was.
        fileProblem(
            tr("设计名称没有改动：%1。").arg(toQString(describe(named.error(), m_language))));
        return;
    }
    m_name = std::move(name);
    updateTitle();
}

void DocumentWindow::about() {
    QMessageBox box(QMessageBox::Information, m_form->windowTitle(), QString(), QMessageBox::Ok,
                    this);
    box.setObjectName(QStringLiteral("about"));
    //: Help > About: the program, %1 its version.
    box.setText(tr("EI变压器设计 %1").arg(toQString(kProgramVersion)));
    //: Help > About: what the program does and its licence.
    box.setInformativeText(tr("设计 EI 型铁心的 50 Hz 小型电源变压器（输出功率 500 W 以下）。\n"
                              "以 MIT 许可证发布。"));
    box.setIconPixmap(windowIcon().pixmap(64));
    box.exec();
}

bool DocumentWindow::mayDiscardDesign() {
    if (!isModified())
        return true;
    const QString which = m_path.isEmpty() ? m_form->windowTitle() : fileNameOf(m_path);
    QMessageBox box(QMessageBox::Warning, m_form->windowTitle(),
                    //: Unsaved changes: %1 the design file's name, or Form1 without one.
                    tr("设计“%1”有未保存的修改。").arg(which),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChanges"));
    //: Unsaved changes: the question under the message.
    box.setInformativeText(tr("是否保存修改？"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // Whatever a search would still change is of no use to a window about to close.
    m_form->longSearch().abandon();
    if (mayDiscardDesign())
        event->accept();
    else
        event->ignore();
}

#if QT_CONFIG(sessionmanager)
void DocumentWindow::commitData(QSessionManager& manager) {
    if (!isModified())
        return;
    // Without leave to ask, nothing is decided for the user: the session
    // manager may still end the program, as it may end any other.
    if (!manager.allowsInteraction())
        return;
    m_form->longSearch().abandon();
    const bool mayEnd = mayDiscardDesign();
    manager.release();
    if (!mayEnd)
        manager.cancel();
}
#endif

QString DocumentWindow::designFileIn(const QMimeData* mime) {
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    if (!path.endsWith(toQString(kDesignFileExtension), Qt::CaseInsensitive))
        return {};
    return path;
}

void DocumentWindow::openDropped(const QString& path) {
    // Out of the drop's own handling: the questions are modal dialogs, which
    // must not run while the drag is still being delivered.
    QTimer::singleShot(0, this, [this, path] {
        if (mayDiscardDesign())
            openFile(path);
    });
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A file opened while a search runs would be overwritten by what the search found; the
    // search keeps drops off the form's own boxes.
    if (!m_form->searching() && !designFileIn(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event) {
    const QString path = designFileIn(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openDropped(path);
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A box with nothing of its own to undo (its text was set by a run, a Fix or a
        // file) leaves Ctrl+Z and its redo to Edit > Undo and Redo.
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* box = qobject_cast<QComboBox*>(watched);
        const QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(watched);
        if (edit && ((key->matches(QKeySequence::Undo) && !edit->isUndoAvailable()) ||
                     (key->matches(QKeySequence::Redo) && !edit->isRedoAvailable())))
            return true;
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (designFileIn(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = designFileIn(drop->mimeData());
        if (path.isEmpty())
            break;
        drop->acceptProposedAction();
        openDropped(path);
        return true;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace eidesign::ui
