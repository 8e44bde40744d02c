// Decodes its input into a window session (field texts, answers to the core
// question, and a sequence of Calculate, Clear and edits), runs it through
// the in-memory form, and aborts on anything a run must never do: write a
// field that is not one of its results, write a text that is not a plain
// number, complete without writing all seven turns fields, end the
// application, or come to any outcome but completed or stopped with a
// reason. The whole session is run twice on fresh forms and must come out
// the same both times.
//
// The input is read line by line ('\n' ends a line); the first byte of a
// line says what it does:
//   c          Calculate
//   x          Clear
//   a TEXT     TEXT is the next answer to the core question (when none is
//              left, the question is cancelled)
//   s F TEXT   F, one byte, picks a field: '@' is cboU1, 'A' cboU2, and so on
//              in declaration order (any byte picks some field); TEXT becomes
//              its text
// Other lines do nothing. A session without a Calculate gets one at its end.

#include "design/calculation.h"
#include "design/core_selection.h"
#include "fields/outcome.h"
#include "fields/windings.h"
#include "studies/calculate.h"
#include "text/number_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace eidesign;

namespace {

void require(bool condition, const char* what, std::string_view detail = "") {
    if (condition)
        return;
    std::fprintf(stderr, "calculation_fuzz: %s %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// The turns fields a completed run has all written.
constexpr Field kSecondaryTurnsFields[] = {Field::TextN2, Field::TexTN3, Field::TextN4,
                                           Field::TextN5, Field::TexTN6, Field::TextN7,
                                           Field::TextN8};

// The fields into which a run writes back a value typed by the user, with its text unchanged.
constexpr Field kEchoedFields[] = {Field::txtW1,  Field::txtd10, Field::txtd20,
                                   Field::txtd30, Field::txtd40, Field::txtd50,
                                   Field::txtd60, Field::txtd80, Field::txtd90};

template <typename Fields>
bool isOneOf(Field field, const Fields& fields) {
    for (Field f : fields) {
        if (f == field)
            return true;
    }
    return false;
}

// Digits, a point and the digits the number text writes, nothing else: "0.066",
// "-2626"; never "nan", "1e+20", "0.30" or "-0".
bool isPlainNumber(std::string_view text) {
    const std::optional<double> value = parseNumber(text);
    return value && formatNumber(*value) == text;
}

// A regulation in percent with one decimal: "8.0%", "-12.5%".
bool isPercentText(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    return digits > 0 && text.size() == digits + 3 && text[digits] == '.' &&
           text[digits + 1] >= '0' && text[digits + 1] <= '9' && text[digits + 2] == '%';
}

// A figure of two decimals, never negative: the flux density as wound and the slot fills.
bool isTwoDecimalFigure(std::string_view text) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    return digits > 0 && text.size() == digits + 3 && text[digits] == '.' &&
           text[digits + 1] >= '0' && text[digits + 1] <= '9' && text[digits + 2] >= '0' &&
           text[digits + 2] <= '9';
}

// The in-memory form as a run sees it, noting every write and question.
class WatchedFields final : public FormFields {
public:
    WatchedFields(InMemoryFields& fields, std::deque<std::string>& answers)
        : m_fields(fields)
        , m_answers(answers) {}

    std::string text(Field field) const override { return m_fields.text(field); }
    void setText(Field field, std::string_view text) override {
        writes.emplace_back(field, std::string(text));
        m_fields.setText(field, text);
    }
    std::optional<std::string> askUser(std::string_view message) override {
        require(message == kCoreQuestion, "asked something other than the core question:", message);
        if (m_answers.empty())
            return std::nullopt;
        std::string answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }
    void endApplication() override { require(false, "a run ended the application"); }

    std::vector<std::pair<Field, std::string>> writes;

private:
    InMemoryFields& m_fields;
    std::deque<std::string>& m_answers;
};

// The DC-fed secondary whose voltage or current box this is (its own requirement, or the
// row above's centre tap), or 0.
int dcRow(Field field, const std::array<std::string, kFieldCount>& texts) {
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (field != kVoltageFields[i] && field != kCurrentFields[i])
            continue;
        if (!texts[indexOf(kDcFields[i])].empty())
            return k;
        if (k == kFirstSecondary)
            continue;
        // The requirement's grammar takes spaces around its parts: " ct :12V:1A:2200uF".
        std::string_view kind = texts[indexOf(kDcFields[i - 1])];
        kind = kind.substr(0, kind.find(':'));
        while (!kind.empty() && kind.front() == ' ')
            kind.remove_prefix(1);
        while (!kind.empty() && kind.back() == ' ')
            kind.remove_suffix(1);
        if (kind == "ct")
            return k;
    }
    return 0;
}

// One Calculate, checked against everything a run promises.
void calculate(InMemoryFields& fields, std::deque<std::string>& answers, std::string& trace) {
    std::array<std::string, kFieldCount> before;
    for (Field field : kAllFields)
        before[indexOf(field)] = fields.view(field);

    WatchedFields watched(fields, answers);
    const RunOutcome outcome = eidesign::calculate(watched).outcome;

    std::array<bool, kFieldCount> written{};
    for (const auto& [field, text] : watched.writes) {
        require(indexOf(field) < kFieldCount, "wrote a field that does not exist");
        const std::string_view name = controlName(field);
        // A DC-fed row's voltage and current are found from its requirement, and written.
        const bool dcFed = dcRow(field, before) != 0;
        require(isOneOf(field, kDesignResult) || dcFed, "wrote a field that is no result:", name);
        written[indexOf(field)] = true;
        if (field == Field::txtU21) {
            require(text.empty() || isPercentText(text), "txtU21 is no regulation text:", text);
        } else if (field == Field::txtB || field == Field::TextK1 || field == Field::TextK2) {
            require(text.empty() || isTwoDecimalFigure(text), "a figure of no two decimals:", text);
        } else if (dcFed) {
            require(parseNumber(text).has_value(), "a DC-fed row got no number:", text);
        } else if (!isPlainNumber(text)) {
            // A value typed by the user goes back exactly as it was read.
            require(isOneOf(field, kEchoedFields) && text == before[indexOf(field)] &&
                        parseNumber(text).has_value(),
                    "wrote a text that is no plain number:", text);
        }
    }
    for (Field field : kAllFields) {
        if (!written[indexOf(field)])
            require(fields.view(field) == before[indexOf(field)],
                    "a field changed without a write:", controlName(field));
    }

    if (outcome.completed()) {
        for (Field field : kSecondaryTurnsFields)
            require(written[indexOf(field)],
                    "a completed run left a turns field unwritten:", controlName(field));
        trace += "completed\n";
        return;
    }
    const RunStop& stop = *outcome.stop;
    require(stop.reason >= StopReason::NotANumber && stop.reason <= StopReason::ReadingGivesNoWire,
            "stopped without a known reason");
    require(!stop.field || indexOf(*stop.field) < kFieldCount, "stopped at no field");
    require(stop.winding >= 0 && stop.winding <= kLastSecondary, "stopped at no winding");
    const std::string english = describe(stop, Language::English);
    const std::string chinese = describe(stop, Language::Chinese);
    require(!english.empty() && !chinese.empty(), "a stop without a sentence");
    trace += english;
    trace += '\n';
}

void clear(InMemoryFields& fields) {
    const Expected<bool, RunStop> given = readGivenCore(fields);
    const bool givenCore = given && *given;
    const std::string size = fields.view(Field::TxtEI);
    const std::string stack = fields.view(Field::txtH);
    clearFields(fields);
    for (Field field : {Field::txtd10, Field::txtd20, Field::txtd30, Field::txtd40, Field::txtd50,
                        Field::txtd60, Field::txtd80, Field::txtd90, Field::txtJ2, Field::txtW1})
        require(fields.view(field) == "0", "Clear left a field:", controlName(field));
    // A given core is an input, which Clear keeps.
    require(givenCore ? fields.view(Field::TxtEI) == size && fields.view(Field::txtH) == stack
                      : fields.view(Field::TxtEI) == "0" && fields.view(Field::txtH) == "0",
            "Clear did not keep a given core, or kept a selected one");
}

// Runs the session; returns what the runs came to and the texts at the end.
std::string runSession(std::string_view input) {
    InMemoryFields fields;
    std::deque<std::string> answers;
    std::string trace;
    bool calculated = false;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        if (line.empty())
            continue;
        const char op = line.front();
        line.remove_prefix(1);
        if (op == 'c') {
            calculate(fields, answers, trace);
            calculated = true;
        } else if (op == 'x') {
            clear(fields);
        } else if (op == 'a') {
            answers.emplace_back(line);
        } else if (op == 's' && !line.empty()) {
            const auto pick = static_cast<unsigned char>(line.front() - '@');
            line.remove_prefix(1);
            fields.setText(kAllFields[pick % kFieldCount], line);
        }
    }
    if (!calculated)
        calculate(fields, answers, trace);
    for (Field field : kAllFields) {
        trace += fields.view(field);
        trace += '\n';
    }
    return trace;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string first = runSession(input);
    require(runSession(input) == first, "the same session came out differently");
    return 0;
}
