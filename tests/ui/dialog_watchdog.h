#pragma once

// Modal dialogs in QtTest: each test says which dialogs it expects and how to
// answer them; any other one is closed and noted, so that a stray dialog
// fails the test instead of hanging it. An answer must close its dialog: one
// that stays open is noted with its title and closed at once, never handed on
// to the next answer, so that a test cannot pass or fail by the timer's luck.

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal dialogs a test expects, in order, and closes any other
// one, noting it, so that a stray dialog fails the test instead of hanging it.
class DialogWatchdog final : public QObject {
public:
    using Handler = std::function<void(QWidget& dialog)>;

    DialogWatchdog() {
        connect(&m_timer, &QTimer::timeout, this, &DialogWatchdog::poll);
        m_timer.start(10);
    }

    void expect(Handler handler) { m_handlers.push_back(std::move(handler)); }
    const QStringList& unexpected() const { return m_unexpected; }
    std::size_t unanswered() const { return m_handlers.size(); }

private:
    void poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || m_busy)
            return;
        m_busy = true;
        if (m_handlers.empty()) {
            m_unexpected << dialog->metaObject()->className() + QStringLiteral(": ") +
                                dialogText(*dialog);
            dialog->close();
        } else {
            const Handler handler = std::move(m_handlers.front());
            m_handlers.pop_front();
            const QPointer<QWidget> answered(dialog);
            handler(*dialog);
            if (answered && answered->isVisible()) {
                m_unexpected << answered->metaObject()->className() +
                                    QStringLiteral(" still open after its answer: ") +
                                    dialogText(*answered);
                answered->close();
            }
        }
        m_busy = false;
    }

    static QString dialogText(QWidget& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog))
            return box->text();
        if (auto* input = qobject_cast<QInputDialog*>(&dialog))
            return input->labelText();
        return dialog.windowTitle();
    }

    QTimer m_timer;
    std::deque<Handler> m_handlers;
    QStringList m_unexpected;
    bool m_busy = false;
};

inline QString buttonText(QWidget& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    return buttons && buttons->button(which) ? buttons->button(which)->text() : QString();
}

// Chooses `path` in a Qt file dialog as a user who types it does: selectFile()
// leaves the file-name box alone while that box has the focus, and accept()
// then finds no file and keeps the dialog open.
inline void chooseFile(QWidget& dialog, const QString& path) {
    auto* chooser = qobject_cast<QFileDialog*>(&dialog);
    QVERIFY(chooser);
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setText(path);
    static_cast<QDialog*>(chooser)->accept();
}

inline void clickButton(QWidget& dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(buttons && buttons->button(which));
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}
