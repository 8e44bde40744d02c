#include "ui/long_search.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QThread>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eidesign::ui {
namespace {

// Most searches take 10 to 40 ms and should show nothing; one that runs longer is a pause
// the user notices, and from about 300 ms on it should say that it runs and can be stopped.
constexpr int kMarkDelayMs = 300;

} // namespace

struct LongSearch::Job {
    std::uint64_t number = 0;
    DesignSession session;
    // The texts a Fix works on; none for a search of the session alone.
    std::optional<InMemoryFields> fields;
    // On the search's thread, on the copies above only.
    std::function<void(Job&, CancelFlag)> search;
    // Here, once the window has taken what the search came to.
    std::function<void(const Job&)> done;
    FixOutcome outcome = FixOutcome::NotCompleted;
    std::unique_ptr<QThread> thread;
};

LongSearch::LongSearch(DesignSession& session, FormFields& fields, QWidget& form)
    : m_session(session)
    , m_fields(fields)
    , m_form(form) {
    m_markDelay.setSingleShot(true);
    m_markDelay.setInterval(kMarkDelayMs);
    connect(&m_markDelay, &QTimer::timeout, this, [this] {
        if (!m_job)
            return;
        m_marked = true;
        Q_EMIT marked(true);
    });
}

LongSearch::~LongSearch() {
    // The window is going: nobody is left to show that the search ended.
    const QSignalBlocker quiet(this);
    abandon();
}

std::unique_ptr<LongSearch::Job> LongSearch::makeJob(bool withFields) const {
    auto job = std::make_unique<Job>();
    job->session = m_session;
    if (withFields)
        job->fields.emplace(readFieldTexts(m_fields));
    return job;
}

void LongSearch::fix(Language language, std::function<void(FixOutcome)> done) {
    finish();
    std::unique_ptr<Job> job = makeJob(true);
    // The question is asked here, by a Calculate on copies of the very session and texts the
    // Fix starts from: its own first Calculate then comes to the question at the same point,
    // and the search's fields answer it as the user did (a cancelled question stops the Fix's
    // run as unanswered, as it would have here).
    DesignSession dry = m_session;
    InMemoryFields dryFields(job->fields->texts());
    std::optional<std::string> answer;
    dryFields.setAskHandler([this, &answer](std::string_view message) {
        answer = m_fields.askUser(message);
        return answer;
    });
    dry.calculate(dryFields, language);
    job->fields->setAskHandler([answer](std::string_view) { return answer; });

    job->search = [language](Job& work, CancelFlag cancel) {
        work.outcome = work.session.fix(*work.fields, language, cancel).outcome;
    };
    job->done = [done = std::move(done)](const Job& work) {
        done(work.outcome);
    };
    start(std::move(job));
}

void LongSearch::proveRemedies(std::function<void()> done) {
    searchSession([](DesignSession& session, CancelFlag cancel) { session.remedies(cancel); },
                  std::move(done));
}

void LongSearch::proveOtherCores(std::function<void()> done) {
    searchSession([](DesignSession& session, CancelFlag cancel) { session.otherCores(cancel); },
                  std::move(done));
}

void LongSearch::findCapacity(std::function<void()> done) {
    searchSession([](DesignSession& session, CancelFlag cancel) { session.capacity(cancel); },
                  std::move(done));
}

void LongSearch::searchSession(std::function<void(DesignSession&, CancelFlag)> search,
                               std::function<void()> done) {
    std::unique_ptr<Job> job = makeJob(false);
    job->search = [search = std::move(search)](Job& work, CancelFlag cancel) {
        search(work.session, cancel);
    };
    job->done = [done = std::move(done)](const Job&) {
        done();
    };
    start(std::move(job));
}

void LongSearch::start(std::unique_ptr<Job> job) {
    finish();
    m_cancel.store(false);
    job->number = ++m_started;
    Job* work = job.get();
    CancelFlag flag = &m_cancel;
    job->thread.reset(QThread::create([work, flag, gate = m_gate] {
        if (gate)
            gate(flag);
        work->search(*work, flag);
    }));
    // Queued to this thread: the signal comes from the search's. A search that finish() has
    // already taken must not take the next one's place.
    connect(job->thread.get(), &QThread::finished, this, [this, number = job->number] {
        if (m_job && m_job->number == number)
            complete();
    });
    m_job = std::move(job);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    QCoreApplication::instance()->installEventFilter(this);
    m_markDelay.start();
    m_job->thread->start();
    Q_EMIT runningChanged(true);
}

void LongSearch::complete() {
    std::unique_ptr<Job> job = std::move(m_job);
    job->thread->wait();
    unlock();
    // The copy is the session now; its texts go into the widgets that differ, so that a box
    // the search did not change keeps its cursor.
    m_session = std::move(job->session);
    if (job->fields)
        writeFieldTexts(m_fields, job->fields->texts());
    Q_EMIT runningChanged(false);
    job->done(*job);
}

void LongSearch::cancel() {
    if (!m_job)
        return;
    m_cancel.store(true);
    // For a gate that waits on the flag.
    m_cancel.notify_all();
}

void LongSearch::finish() {
    if (m_job)
        complete();
}

void LongSearch::abandon() {
    if (!m_job)
        return;
    cancel();
    const std::unique_ptr<Job> job = std::move(m_job);
    job->thread->wait();
    unlock();
    Q_EMIT runningChanged(false);
}

void LongSearch::unlock() {
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
    m_markDelay.stop();
    if (m_marked) {
        m_marked = false;
        Q_EMIT marked(false);
    }
}

bool LongSearch::eventFilter(QObject* watched, QEvent* event) {
    // Only the form's own widgets: a menu or a dialog is a window of its own.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget == m_cancelButton ||
        (widget != &m_form && !m_form.isAncestorOf(widget)))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Escape:
            cancel();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false; // walking the form changes nothing
        default:
            return true;
        }
    case QEvent::KeyRelease:
    case QEvent::Shortcut: // a button's Alt key
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace eidesign::ui
