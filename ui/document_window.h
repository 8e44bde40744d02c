#pragma once

// The program's main window: the form Form1 under a menu bar, in a resizable
// window that scrolls it when smaller, its zoom remembered; the guide (F1); and
// the design file the form shows. The form keeps doing the design (DesignWindow); this
// window only knows which file the fields came from and whether they have
// changed since, and it never lets a change go without asking: New, Open,
// a dropped file, Exit, the close box and the end of the session all ask to
// save first. Files are read and written by the core (design/design_file.h).

#include "fields/outcome.h"
#include "files/design_file.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <string>

class QMenu;
class QMimeData;
class QSessionManager;

namespace eidesign::ui {

class DesignWindow;
class GuideDialog;

/// The main window: menus, the form, and the design file behind it.
class DocumentWindow final : public QMainWindow {
    Q_OBJECT

public:
    /// The form with its start-up texts, no file; the core's texts in `language`.
    explicit DocumentWindow(Language language = Language::Chinese, QWidget* parent = nullptr);

    /// The form Form1.
    DesignWindow& form() { return *m_form; }
    /// The design file shown, as an absolute path; empty before one is opened or saved.
    const QString& filePath() const { return m_path; }
    /// The design's name, as the file and the report carry it (UTF-8).
    const std::string& designName() const { return m_name; }
    /// Whether the fields or the name differ from the file (with none, from the start-up texts).
    bool isModified() const;

    /// Reads the design file into the form without asking anything; false with
    /// the reason when it cannot, and then the form is as it was.
    bool loadFile(const QString& path, QString* reason = nullptr, QStringList* ignored = nullptr);
    /// Opens the design file; a box says why if it cannot, or what it ignored.
    bool openFile(const QString& path);
    /// Writes the design to path; a box says why if it cannot, and nothing else changes.
    bool saveTo(const QString& path);

    /// File > New: the start-up texts, after asking about unsaved changes.
    void newDesign();
    /// File > Identify a transformer: asks about unsaved changes, then for the readings, and
    /// opens the design they identify as a new one.
    void identifyTransformer();
    /// File > Open: asks about unsaved changes, then for the file.
    void open();
    /// File > Save: to the design's file, or as Save As when it has none.
    bool save();
    /// File > Save As: asks for a file and saves to it.
    bool saveAs();
    /// File > Name: asks for the design's name.
    void rename();
    /// Help > Guide (F1): the guide beside the form.
    void showGuide();
    /// The form's zoom (View > Zoom In, Ctrl++; Zoom Out, Ctrl+-; Actual Size, Ctrl+0),
    /// remembered for the next start; the window takes the form's size, inside the screen.
    void setZoom(qreal zoom);
    qreal zoom() const;
    /// Help > About.
    void about();

    /// Asks Save, Discard or Cancel if there are unsaved changes; whether the design may go.
    bool mayDiscardDesign();

    /// The design file that mime data carries, if it is exactly one local .eid file.
    static QString designFileIn(const QMimeData* mime);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenus();
    void fillRecentMenu();
    void createZoomMenu(QMenu& view);
    void openDropped(const QString& path);
    void showDesign(const DesignFile& design, const QString& path);
    void markSaved(const FieldTexts& texts, const QString& path);
    void updateTitle();
    void updateModified();
    void fileProblem(const QString& text);
    QString folderToOfferFor() const;
#if QT_CONFIG(sessionmanager)
    void commitData(QSessionManager& manager);
#endif

    DesignWindow* m_form;
    Language m_language;
    QString m_path;
    std::string m_name;
    FieldTexts m_savedTexts;
    std::string m_savedName;
    QMenu* m_recentMenu = nullptr;
    GuideDialog* m_guide = nullptr;
    bool m_checkPending = false;
};

} // namespace eidesign::ui
