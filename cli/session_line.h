#pragma once

// One line of batch input, read in place: every text of the request points
// into the line's own buffer, so a request is valid until the next line is
// read. The containers keep their capacity from line to line.

#include "fields/fields.h"
#include "files/design_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign::cli {

/// One field edit: the text typed into a field.
struct FieldEdit {
    Field field;
    std::string_view text;
};

/// What a session does after its opening edits.
enum class ActionKind : unsigned char { Calculate, Clear, Set, Fix, Undo, Redo };

/// One command of a session; a Set names its edits as a range of SessionRequest::edits.
struct SessionAction {
    ActionKind kind;
    std::size_t editsBegin = 0;
    std::size_t editsEnd = 0;
};

/// A session as one input line asks for it.
struct SessionRequest {
    std::vector<FieldEdit> edits;          ///< the edits of every set, each set contiguous
    std::size_t setBegin = 0;              ///< the line's own "set" as a range of edits
    std::size_t setEnd = 0;                ///< end of that range
    std::vector<SessionAction> actions;    ///< in order; ["calculate"] when the line has none
    std::vector<std::string_view> answers; ///< answers to the core question, in order
    std::optional<DesignFile> design; ///< the line's "design", which replaces the start-up texts
    std::vector<DesignFileWarning> designWarnings; ///< what the design's reader ignored
    bool values = false; ///< "values": true: the answer has the last run's values, as --json

    /// Empties the request, keeping the capacity.
    void clear();
};

/// Reads session lines; holds the parser so that its buffers are reused.
class SessionLineReader {
public:
    /// Parses the line in place (it is overwritten); false with error() set if it is bad.
    bool read(std::string& line, SessionRequest& request);
    /// What is wrong with the last bad line and where, without the line number.
    const std::string& error() const { return m_error; }

private:
    std::string m_error;
};

} // namespace eidesign::cli
