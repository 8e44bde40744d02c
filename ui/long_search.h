#pragma once

// The session's long searches, off the interface's thread. Fix, the proof of
// the Fix list's remedies and the capacity of a core are each many full runs,
// and the window must stay drawn and take a Cancel meanwhile. The widgets are not thread-safe, so a
// search runs on copies: of the session, which is a value, and of the field texts (InMemoryFields).
// Back on the interface's thread the window's session takes the copy's state and the widgets the
// copy's texts, as if the command had run there, and the caller shows the outcome as after any
// command.
//
// The core question is the user's to answer and is asked only here: before a
// Fix's search starts, a Calculate on another copy of the same session and
// texts asks it exactly where the Fix's own first Calculate will (a run is
// deterministic), and the search's fields give that answer. The window's
// session is not touched by that Calculate, so that Undo after the Fix puts
// back the state before it, as it did when the Fix ran here.
//
// While a search runs the form takes no typing, clicks, wheel turns, drops or
// button keys (its fields are the copy's until it ends: nothing typed is
// overwritten), the cursor is busy, and Esc or the Cancel button sets the flag
// the core asks between its full runs. A search that has run for 300 ms says
// so (marked), so that one of a few milliseconds, the usual case, shows no
// flicker.

#include "session/design_session.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QWidget;

namespace eidesign::ui {

/// One long search of the window's session at a time, on a thread of its own.
class LongSearch final : public QObject {
    Q_OBJECT

public:
    /// Searches of `session` over `fields`, the fields of the window `form`.
    LongSearch(DesignSession& session, FormFields& fields, QWidget& form);
    /// Abandons a search still running.
    ~LongSearch() override;

    /// Fix (DesignSession::fix); `done` runs here with its outcome once the session holds it
    /// and the fields their texts. The core question, if the Fix's Calculate asks it, is asked
    /// here before the search starts.
    void fix(Language language, std::function<void(FixOutcome)> done);
    /// Proves the remedies of the design shown (DesignSession::remedies), then `done`.
    void proveRemedies(std::function<void()> done);
    /// The remedies on other table cores than a given one, after the list's own.
    void proveOtherCores(std::function<void()> done);
    /// Works out the capacity of the design shown (DesignSession::capacity), then `done`.
    void findCapacity(std::function<void()> done);

    /// Whether a search runs.
    bool running() const { return m_job != nullptr; }
    /// Whether the search running, or the last one, was asked to stop.
    bool cancelled() const { return m_cancel.load(); }
    /// Cancel and Esc: the search stops after the full run it is in, and `done` shows what
    /// it came to.
    void cancel();
    /// For a command that comes while a search runs: waits for the search's end and takes
    /// what it found, `done` included, so that the commands keep their order.
    void finish();
    /// Stops a running search and waits for it: the session and the fields stay as they
    /// were before it, and its `done` does not run.
    void abandon();
    /// The button that cancels: the lock leaves it alone.
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    /// For the tests: runs `gate` on the search's thread before every search, with its flag.
    void setGate(std::function<void(CancelFlag)> gate) { m_gate = std::move(gate); }

Q_SIGNALS:
    /// A search started or ended.
    void runningChanged(bool running);
    /// The search has run long enough to show that it runs, or it has ended.
    void marked(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Job;
    std::unique_ptr<Job> makeJob(bool withFields) const;
    // A search of the session alone (no fields of its own), then `done`.
    void searchSession(std::function<void(DesignSession&, CancelFlag)> search,
                       std::function<void()> done);
    void start(std::unique_ptr<Job> job);
    void complete();
    void unlock();

    DesignSession& m_session;
    FormFields& m_fields;
    QWidget& m_form;
    QAbstractButton* m_cancelButton = nullptr;
    std::function<void(CancelFlag)> m_gate;
    std::unique_ptr<Job> m_job;
    std::uint64_t m_started = 0; // numbers the searches, so that a late signal finds its own
    std::atomic<bool> m_cancel{false};
    QTimer m_markDelay;
    bool m_marked = false;
};

} // namespace eidesign::ui
