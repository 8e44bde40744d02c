#pragma once

// Batch mode: JSON Lines in, one JSON line out per session line. Each line is
// one window session (a DesignSession, as the window and the page hold) that
// starts from the start-up texts; nothing carries over from one line to the
// next. Within a line the fields carry over from one Calculate to the next as
// in the window, a Fix can be undone and redone, and each run entry lists the
// values it took over from an earlier run whose design inputs have changed
// since.

#include "cli/json_output.h"
#include "cli/session_line.h"
#include "fields/form_fields.h"
#include "fields/outcome.h"
#include "session/design_session.h"

#include <cstdio>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign::cli {

/// Answers session lines one at a time, reusing its buffers from line to line.
class BatchSession {
public:
    /// A runner whose stop reasons are in the given language.
    explicit BatchSession(Language language);
    BatchSession(const BatchSession&) = delete;
    BatchSession& operator=(const BatchSession&) = delete;

    /// Runs one line (parsed in place, so it is overwritten); false if the line is bad.
    bool answer(std::string& line, std::size_t lineNumber);
    /// The output line of the last answer, without its line feed.
    std::string_view output() const { return m_writer.text(); }
    /// Answers a line that cannot be run with an error line saying why.
    void refuse(std::size_t lineNumber, std::string_view message);
    /// Frees buffers that an unusually long line has grown.
    void trim();

private:
    void perform();
    void writeResult();
    void writeError(std::size_t lineNumber, std::string_view message);
    std::optional<std::string> nextAnswer();

    Language m_language;
    SessionLineReader m_reader;
    SessionRequest m_request;
    InMemoryFields m_fields;
    std::size_t m_answersUsed = 0;
    // Each Calculate of the line: its stop, if any, and the values it carried over.
    struct Run {
        std::optional<RunStop> stop;
        std::vector<CarriedValue> carriedOver;
        std::optional<FixOutcome> fix;       ///< for a "fix": what it came to
        std::vector<FieldChange> fixChanges; ///< and the changes it applied
    };
    DesignSession m_session{Showing::FieldsOnly};
    std::vector<Run> m_runs;
    std::string m_message;
    JsonWriter m_writer;
};

/// Longest session line held in memory, bytes: far above any session a person or a
/// sweep writes (a line of every field set is about 3 kB), and a bound on what one line
/// may take.
inline constexpr std::size_t kMaxSessionLineBytes = 1 << 20;

/// Answers every line of in on out, one output line for each, flushing each; 0 when every
/// line was good, 1 otherwise.
int runBatch(std::istream& in, std::FILE* out, Language language);

} // namespace eidesign::cli
