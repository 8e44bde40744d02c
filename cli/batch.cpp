#include "cli/batch.h"

#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace eidesign::cli {
namespace {

// Beyond these sizes a buffer is given back after its line; below them it is
// kept, so ordinary lines allocate nothing.
constexpr std::size_t kKeptLineBytes = 64 * 1024;
constexpr std::size_t kKeptOutputBytes = 64 * 1024;

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The input's lines, each at most kMaxSessionLineBytes held in memory: a longer
// one is read to its end and dropped, so that one huge line costs no memory.
class LineSource {
public:
    explicit LineSource(std::istream& in)
        : m_in(*in.rdbuf()) {}

    // The next line, without its line feed, into `line`; false at the end of the input.
    // `tooLong` says the line was longer than the limit and `line` holds none of it.
    bool next(std::string& line, bool& tooLong) {
        line.clear();
        tooLong = false;
        bool any = false;
        for (;;) {
            if (m_begin == m_end && !fill())
                return any;
            any = true;
            const char* start = m_buffer.data() + m_begin;
            const std::size_t available = m_end - m_begin;
            const auto* feed = static_cast<const char*>(std::memchr(start, '\n', available));
            const std::size_t length = feed ? static_cast<std::size_t>(feed - start) : available;
            if (!tooLong && line.size() + length > kMaxSessionLineBytes) {
                tooLong = true;
                line = std::string();
            }
            if (!tooLong)
                line.append(start, length);
            m_begin += length;
            if (feed) {
                ++m_begin;
                return true;
            }
        }
    }

private:
    // Takes what the stream has ready, waiting only for its first byte, so that
    // a line typed or piped in is answered before the next one arrives.
    bool fill() {
        using Traits = std::streambuf::traits_type;
        std::streamsize ready = m_in.in_avail();
        if (ready <= 0) {
            if (Traits::eq_int_type(m_in.sgetc(), Traits::eof()))
                return false;
            ready = m_in.in_avail() > 0 ? m_in.in_avail() : 1;
        }
        const auto wanted = std::min<std::streamsize>(ready, std::ssize(m_buffer));
        const std::streamsize got = m_in.sgetn(m_buffer.data(), wanted);
        m_begin = 0;
        m_end = got > 0 ? static_cast<std::size_t>(got) : 0;
        return m_end > 0;
    }

    std::streambuf& m_in;
    std::array<char, 64 * 1024> m_buffer{};
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace

BatchSession::BatchSession(Language language)
    : m_language(language) {
    m_fields.setAskHandler([this](std::string_view) { return nextAnswer(); });
}

std::optional<std::string> BatchSession::nextAnswer() {
    if (m_answersUsed >= m_request.answers.size())
        return std::nullopt;
    return std::string(m_request.answers[m_answersUsed++]);
}

bool BatchSession::answer(std::string& line, std::size_t lineNumber) {
    m_writer.clear();
    if (!m_reader.read(line, m_request)) {
        writeError(lineNumber, m_reader.error());
        return false;
    }
    perform();
    writeResult();
    return true;
}

void BatchSession::perform() {
    m_fields.reset();
    if (m_request.design) {
        for (Field field : kAllFields)
            m_fields.setText(field, m_request.design->fields[indexOf(field)]);
    }
    m_session.reset();
    m_answersUsed = 0;
    m_runs.clear();
    const auto applyEdits = [this](std::size_t begin, std::size_t end, bool edits) {
        for (std::size_t i = begin; i < end; ++i) {
            m_fields.setText(m_request.edits[i].field, m_request.edits[i].text);
            if (edits)
                m_session.edited(m_request.edits[i].field);
        }
    };
    // The line's own "set" is the design the session starts from, not an edit of it.
    applyEdits(m_request.setBegin, m_request.setEnd, false);
    for (const SessionAction& action : m_request.actions) {
        switch (action.kind) {
        case ActionKind::Calculate: {
            const CalculateResult& result = m_session.calculate(m_fields, m_language);
            m_runs.push_back({result.calculation.outcome.stop,
                              result.calculation.carriedOver,
                              std::nullopt,
                              {}});
            break;
        }
        case ActionKind::Fix: {
            // One entry for the Calculate the fix ends with, naming what it did.
            const FixResult& fix = m_session.fix(m_fields, m_language);
            Run run{fix.result.calculation.outcome.stop,
                    fix.result.calculation.carriedOver,
                    fix.outcome,
                    {}};
            if (fix.applied)
                run.fixChanges = fix.applied->changes;
            m_runs.push_back(std::move(run));
            break;
        }
        case ActionKind::Clear:
            m_session.clear(m_fields);
            break;
        case ActionKind::Set:
            applyEdits(action.editsBegin, action.editsEnd, true);
            break;
        case ActionKind::Undo:
            m_session.undo(m_fields);
            break;
        case ActionKind::Redo:
            m_session.redo(m_fields);
            break;
        }
    }
}

void BatchSession::writeResult() {
    m_writer.startObject();
    writeFields(m_writer, m_fields);
    m_writer.key("runs");
    m_writer.startArray();
    for (const Run& run : m_runs) {
        const std::optional<RunFix> fix =
            run.fix ? std::optional<RunFix>(RunFix{*run.fix, &run.fixChanges}) : std::nullopt;
        if (run.stop) {
            m_message = describe(*run.stop, m_language);
            writeRun(m_writer, false, m_message, &run.carriedOver, fix);
        } else {
            writeRun(m_writer, true, {}, &run.carriedOver, fix);
        }
    }
    m_writer.endArray();
    // Asked for: the last run's values, exactly as --json gives them, while the fields are
    // still the ones it left (no edit since); the session keeps no copy of them in a batch.
    if (m_request.values && m_session.lastResult() && !m_session.stale())
        writeValues(m_writer, m_session.lastResult()->calculation, readFieldTexts(m_fields));
    if (!m_request.designWarnings.empty()) {
        m_writer.key("warnings");
        m_writer.startArray();
        for (const DesignFileWarning& warning : m_request.designWarnings) {
            m_message = "design: " + describe(warning, Language::English);
            m_writer.string(m_message);
        }
        m_writer.endArray();
    }
    m_writer.endObject();
}

void BatchSession::refuse(std::size_t lineNumber, std::string_view message) {
    m_writer.clear();
    writeError(lineNumber, message);
}

void BatchSession::writeError(std::size_t lineNumber, std::string_view message) {
    m_message = "line ";
    m_message += std::to_string(lineNumber);
    m_message += ": ";
    m_message += message;
    m_writer.startObject();
    m_writer.key("error");
    m_writer.string(m_message);
    m_writer.endObject();
}

void BatchSession::trim() {
    constexpr std::size_t kKeptEntries = 1024;
    if (m_writer.text().size() > kKeptOutputBytes)
        m_writer.release();
    if (m_request.edits.capacity() > kKeptEntries || m_request.actions.capacity() > kKeptEntries ||
        m_request.answers.capacity() > kKeptEntries)
        m_request = SessionRequest{};
    if (m_runs.capacity() > kKeptEntries)
        m_runs = {};
}

int runBatch(std::istream& in, std::FILE* out, Language language) {
    BatchSession session(language);
    LineSource lines(in);
    std::string line;
    std::string scratch;
    std::size_t lineNumber = 0;
    bool allGood = true;
    bool tooLong = false;
    while (lines.next(line, tooLong)) {
        ++lineNumber;
        // A byte order mark, as an editor may put before the first line.
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.erase(0, 3);
        // Every line gets its answer, so that output line k is always input line k's.
        if (tooLong) {
            session.refuse(lineNumber, "the line is longer than the 1 MB a session line may have");
            allGood = false;
        } else if (isBlank(line)) {
            session.refuse(lineNumber, "the line is blank; each line must hold one JSON object");
            allGood = false;
        } else if (!session.answer(line, lineNumber)) {
            allGood = false;
        }
        const std::string_view output = jsonWithoutRawControls(session.output(), scratch);
        std::fwrite(output.data(), 1, output.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
        session.trim();
        if (line.capacity() > kKeptLineBytes)
            line = std::string();
    }
    return allGood ? 0 : 1;
}

} // namespace eidesign::cli
