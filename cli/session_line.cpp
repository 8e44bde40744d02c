#include "cli/session_line.h"

#include "text/utf8.h"
#include "json/json_reader.h"

#include <array>
#include <cstdint>
#include <optional>

namespace eidesign::cli {

void SessionRequest::clear() {
    edits.clear();
    design.reset();
    designWarnings.clear();
    setBegin = 0;
    setEnd = 0;
    actions.clear();
    answers.clear();
    values = false;
}

namespace {

// The parser passes bytes that are no UTF-8 through as they are, and an
// escaped lone surrogate comes out as one, so every text is checked before it
// can reach a field or an output line.

constexpr std::string_view kActionForms =
    R"(an action is "calculate", "clear", "fix", "undo", "redo" or {"set": {...}})";

// Where in the line the handler is. The grammar is fixed and shallow, so every
// value the state does not expect ends the parse at once; nesting never goes
// deeper than a set inside an action.
enum class State {
    Start,         // before the line's value
    Line,          // inside the line's object, between keys
    ExpectSet,     // after a "set" key: its object must follow
    Set,           // inside a set object, between field names
    SetText,       // after a field name: its text must follow
    ExpectActions, // after "actions": the array must follow
    Actions,       // inside the actions array
    Action,        // inside an action object, before its "set"
    ActionDone,    // inside an action object, after its "set"
    ExpectAnswers, // after "answers": the array must follow
    Answers,       // inside the answers array
    ExpectValues,  // after "values": true or false must follow
    Design,        // inside the value of "design": every event goes to its parser
    Done,          // the line's object is closed
};

class SessionHandler final : public JsonHandler {
public:
    SessionHandler(SessionRequest& request, std::string& error)
        : m_request(request)
        , m_error(error) {}

    bool null() override {
        return m_state == State::Design ? design([](DesignObjectParser& p) { return p.null(); })
                                        : unexpectedValue();
    }
    bool boolean(bool value) override {
        if (m_state == State::ExpectValues) {
            m_request.values = value;
            m_state = State::Line;
            return true;
        }
        return m_state == State::Design
                   ? design([value](DesignObjectParser& p) { return p.boolean(value); })
                   : unexpectedValue();
    }
    // A design's version written as 1e3 or 1e30 is a number, told apart from other values.
    bool realNumber(double value) override {
        return m_state == State::Design
                   ? design([value](DesignObjectParser& p) { return p.realNumber(value); })
                   : unexpectedValue();
    }
    bool integer(std::int64_t value) override {
        return m_state == State::Design
                   ? design([value](DesignObjectParser& p) { return p.integer(value); })
                   : unexpectedValue();
    }
    bool unsignedInteger(std::uint64_t value) override {
        return m_state == State::Design
                   ? design([value](DesignObjectParser& p) { return p.unsignedInteger(value); })
                   : unexpectedValue();
    }

    bool string(std::string_view text) override {
        if (m_state == State::Design)
            return design([text](DesignObjectParser& p) { return p.string(text); });
        if (!isValidUtf8(text))
            return fail(notUtf8());
        switch (m_state) {
        case State::SetText:
            m_request.edits.push_back({m_field, text});
            m_state = State::Set;
            return true;
        case State::Actions:
            if (text == "calculate") {
                m_request.actions.push_back({ActionKind::Calculate});
            } else if (text == "clear") {
                m_request.actions.push_back({ActionKind::Clear});
            } else if (text == "fix") {
                m_request.actions.push_back({ActionKind::Fix});
            } else if (text == "undo") {
                m_request.actions.push_back({ActionKind::Undo});
            } else if (text == "redo") {
                m_request.actions.push_back({ActionKind::Redo});
            } else {
                return fail(actionWhere() + ": unknown action " + inQuotes(text) + "; " +
                            std::string(kActionForms));
            }
            ++m_actionIndex;
            return true;
        case State::Answers:
            m_request.answers.push_back(text);
            ++m_answerIndex;
            return true;
        default:
            return unexpectedValue();
        }
    }

    bool key(std::string_view key) override {
        if (m_state == State::Design)
            return design([key](DesignObjectParser& p) { return p.key(key); });
        if (!isValidUtf8(key))
            return fail(keyNotUtf8());
        switch (m_state) {
        case State::Line:
            if (key == "set") {
                if (m_seenSet)
                    return fail(R"("set" is given twice)");
                m_seenSet = true;
                m_state = State::ExpectSet;
            } else if (key == "actions") {
                if (m_seenActions)
                    return fail(R"("actions" is given twice)");
                m_seenActions = true;
                m_state = State::ExpectActions;
            } else if (key == "design") {
                if (m_parser)
                    return fail(R"("design" is given twice)");
                m_parser.emplace();
                m_state = State::Design;
            } else if (key == "answers") {
                if (m_seenAnswers)
                    return fail(R"("answers" is given twice)");
                m_seenAnswers = true;
                m_state = State::ExpectAnswers;
            } else if (key == "values") {
                if (m_seenValues)
                    return fail(R"("values" is given twice)");
                m_seenValues = true;
                m_state = State::ExpectValues;
            } else {
                return fail("unknown key " + inQuotes(key) +
                            R"(; a line may have "design", "set", "actions", "answers" and )"
                            R"("values")");
            }
            return true;
        case State::Set:
            if (const std::optional<Field> field = fieldByName(key)) {
                m_field = *field;
                m_fieldName = key;
                m_state = State::SetText;
                return true;
            }
            return fail(setWhere() + ": unknown field " + inQuotes(key));
        case State::Action:
            if (key == "set") {
                m_state = State::ExpectSet;
                return true;
            }
            [[fallthrough]];
        case State::ActionDone:
            return fail(
                actionWhere() + ": " +
                (key == "set" ? R"("set" is given twice)" : "unknown key " + inQuotes(key)) + "; " +
                std::string(kActionForms));
        default:
            return unexpectedValue();
        }
    }

    bool startObject() override {
        switch (m_state) {
        case State::Design:
            return design([](DesignObjectParser& p) { return p.startObject(); });
        case State::Start:
            m_state = State::Line;
            return true;
        case State::ExpectSet:
            m_setBegin = m_request.edits.size();
            m_state = State::Set;
            return true;
        case State::Actions:
            m_state = State::Action;
            return true;
        default:
            return unexpectedValue();
        }
    }

    bool endObject() override {
        switch (m_state) {
        case State::Design:
            return design([](DesignObjectParser& p) { return p.endObject(); });
        case State::Set:
            if (m_inActions) {
                m_request.actions.push_back({ActionKind::Set, m_setBegin, m_request.edits.size()});
                m_state = State::ActionDone;
            } else {
                m_request.setBegin = m_setBegin;
                m_request.setEnd = m_request.edits.size();
                m_state = State::Line;
            }
            return true;
        case State::Action:
            return fail(actionWhere() + ": {} is no action; " + std::string(kActionForms));
        case State::ActionDone:
            ++m_actionIndex;
            m_state = State::Actions;
            return true;
        case State::Line:
            if (!m_seenActions)
                m_request.actions.push_back({ActionKind::Calculate});
            m_state = State::Done;
            return true;
        default:
            return unexpectedValue();
        }
    }

    bool startArray() override {
        switch (m_state) {
        case State::Design:
            return design([](DesignObjectParser& p) { return p.startArray(); });
        case State::ExpectActions:
            m_inActions = true;
            m_state = State::Actions;
            return true;
        case State::ExpectAnswers:
            m_state = State::Answers;
            return true;
        default:
            return unexpectedValue();
        }
    }

    bool endArray() override {
        switch (m_state) {
        case State::Design:
            return design([](DesignObjectParser& p) { return p.endArray(); });
        case State::Actions:
            m_inActions = false;
            m_state = State::Line;
            return true;
        case State::Answers:
            m_state = State::Line;
            return true;
        default:
            return unexpectedValue();
        }
    }

private:
    bool unexpectedValue() { return fail(unexpected()); }

    // Hands one event to the design object's parser, which refuses only a
    // nesting too deep; once the object is closed, the line has its design or
    // fails with the reason.
    template <typename Event>
    bool design(Event event) {
        if (!event(*m_parser))
            return fail("design: " + describe(DesignFileProblem{DesignFileError::TooDeep, {}},
                                              Language::English));
        if (!m_parser->finished())
            return true;
        DesignFileRead read = std::move(*m_parser).result();
        m_state = State::Line;
        if (!read.design)
            return fail("design: " + describe(read.design.error(), Language::English));
        m_request.design = std::move(read.design).value();
        m_request.designWarnings = std::move(read.warnings);
        return true;
    }

    std::string actionWhere() const { return "actions[" + std::to_string(m_actionIndex) + "]"; }
    std::string setWhere() const { return m_inActions ? actionWhere() + ".set" : "set"; }

    // The message for a value that the current state has no place for.
    std::string unexpected() const {
        switch (m_state) {
        case State::Start:
            return "the line is not a JSON object";
        case State::ExpectSet:
            return setWhere() + ": not an object of field texts";
        case State::SetText:
            return setWhere() + "." + std::string(m_fieldName) + ": the text is not a string";
        case State::ExpectActions:
            return R"("actions" is not an array)";
        case State::Actions:
        case State::Action:
        case State::ActionDone:
            return actionWhere() + ": " + std::string(kActionForms);
        case State::ExpectAnswers:
            return R"("answers" is not an array)";
        case State::Answers:
            return "answers[" + std::to_string(m_answerIndex) + "]: the answer is not a string";
        case State::ExpectValues:
            return R"("values" is not true or false)";
        default:
            return "unexpected value";
        }
    }

    std::string notUtf8() const {
        switch (m_state) {
        case State::SetText:
            return setWhere() + "." + std::string(m_fieldName) + ": the text is not valid UTF-8";
        case State::Actions:
            return actionWhere() + ": the action is not valid UTF-8";
        case State::Answers:
            return "answers[" + std::to_string(m_answerIndex) + "]: the answer is not valid UTF-8";
        default:
            return unexpected();
        }
    }

    std::string keyNotUtf8() const {
        switch (m_state) {
        case State::Set:
            return setWhere() + ": a field name is not valid UTF-8";
        case State::Action:
        case State::ActionDone:
            return actionWhere() + ": a key is not valid UTF-8";
        default:
            return "a key is not valid UTF-8";
        }
    }

    bool fail(std::string message) {
        m_error = std::move(message);
        return false;
    }

    SessionRequest& m_request;
    std::string& m_error;
    State m_state = State::Start;
    Field m_field = Field::cboU1;
    std::string_view m_fieldName;
    std::size_t m_setBegin = 0;
    std::size_t m_actionIndex = 0;
    std::size_t m_answerIndex = 0;
    bool m_inActions = false;
    bool m_seenSet = false;
    bool m_seenActions = false;
    bool m_seenAnswers = false;
    bool m_seenValues = false;
    std::optional<DesignObjectParser> m_parser;
};

} // namespace

bool SessionLineReader::read(std::string& line, SessionRequest& request) {
    request.clear();
    m_error.clear();
    SessionHandler handler(request, m_error);
    // The handler has said why it stopped.
    const Expected<void, JsonReadError> parsed = readJsonInPlace(line, handler);
    if (parsed)
        return true;
    if (parsed.error().kind != JsonReadError::Kind::Stopped) {
        m_error = "not JSON at column " + std::to_string(parsed.error().offset + 1) + ": " +
                  std::string(parsed.error().message);
    }
    return false;
}

} // namespace eidesign::cli
