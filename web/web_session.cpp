#include "web/web_session.h"

#include "session/calculate_command.h"
#include "rectifier/dc_supply.h"
#include "checks/verdict.h"
#include "checks/verdict_box.h"
#include "design/calculation.h"
#include "design/core_selection.h"
#include "fields/windings.h"
#include "files/design_file.h"
#include "form/form_layout.h"
#include "report/words.h"
#include "tables/selection_tables.h"
#include "text/language.h"
#include "text/number_text.h"
#include "text/utf8.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace eidesign::web {
namespace {

std::string finish(const JsonWriter& writer) {
    return std::string(writer.text());
}

// The longest text a field takes from the page, in characters. A number needs a
// few dozen; the longest text the core writes is a double's 309 digits with sign
// and point (NumberText) or a verdict line of a few hundred. Past this, a text is a
// paste gone wrong, refused before it reaches a run, a message or a file.
constexpr std::size_t kMaxFieldCharacters = 1000;

// The field in whose text the JSON parser stopped at `offset`: the last key before
// it inside "fields", the one object two levels down. JSON.stringify writes a lone
// surrogate as an escape (\ud800) that the parser refuses, and the user must learn
// which field holds it.
std::optional<Field> fieldAt(std::string_view json, std::size_t offset) {
    std::optional<Field> field;
    std::size_t depth = 0;
    std::size_t start = 0;
    std::string_view last;
    bool inString = false;
    for (std::size_t at = 0; at < offset && at < json.size(); ++at) {
        const char c = json[at];
        if (inString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inString = false;
                last = json.substr(start, at - start);
            }
        } else if (c == '"') {
            inString = true;
            start = at + 1;
        } else if (c == ':' && depth == 2) {
            field = fieldByName(last);
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        }
    }
    return field;
}

// A request of the page, or the sentence that refuses it whole: nothing of a refused
// request reaches a run, a file or a field, and the page keeps its fields as they are.
struct Request {
    rapidjson::Document document;
    std::string refusal;
    std::optional<Field> field; ///< the field the refusal names, if it names one
};

Request parse(std::string_view json, Language language) {
    enum Problem { Unreadable, NotText, TooLong, None };
    Problem problem = None;
    Request request;
    rapidjson::Document& document = request.document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        request.field = fieldAt(json, document.GetErrorOffset());
        problem = request.field ? NotText : Unreadable;
    } else if (!document.IsObject()) {
        problem = Unreadable;
    } else if (const auto fields = std::as_const(document).FindMember("fields");
               fields != document.MemberEnd() && fields->value.IsObject()) {
        for (const auto& member : fields->value.GetObject()) {
            const std::optional<Field> field = fieldByName(
                std::string_view(member.name.GetString(), member.name.GetStringLength()));
            if (!field || !member.value.IsString())
                continue;
            // The parser passes an escaped lone low surrogate (\udc00) through as
            // bytes that are no UTF-8.
            const std::string_view text(member.value.GetString(), member.value.GetStringLength());
            problem = !isValidUtf8(text)                           ? NotText
                      : characterCount(text) > kMaxFieldCharacters ? TooLong
                                                                   : None;
            if (problem != None) {
                request.field = field;
                break;
            }
        }
    }
    if (problem == None)
        return request;
    const bool zh = language == Language::Chinese;
    static_assert(kMaxFieldCharacters == 1000, "the refusal below names the limit");
    constexpr const char* kReasons[][2] = {
        {" cannot be read.", "无法读取。"},
        {" holds a character that is not text (such as a lone surrogate).",
         "含有不是文字的字符（例如落单的代理项）。"},
        {" is longer than 1000 characters.", "超过 1000 个字符，太长了。"},
    };
    std::string& text = request.refusal;
    text = request.field ? describeField(*request.field, language)
                         : std::string(zh ? "页面的请求" : "the page's request");
    if (!zh)
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text += kReasons[problem][zh ? 1 : 0];
    text += zh ? "\n没有计算、清零或保存：各项都保持原样。"
               : "\nNothing was calculated, cleared or saved: every field stays as it was.";
    return request;
}

// {"refused": {"field": control name or "", "reason": sentence}}.
std::string refusal(const Request& request) {
    JsonWriter writer;
    writer.startObject();
    writer.key("refused");
    writer.startObject();
    writer.key("field");
    writer.string(request.field ? controlName(*request.field) : std::string_view());
    writer.key("reason");
    writer.string(request.refusal);
    writer.endObject();
    writer.endObject();
    return finish(writer);
}

std::string_view stringMember(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return {};
    return {member->value.GetString(), member->value.GetStringLength()};
}

// The page sends every field; one it leaves out keeps its start-up text.
FieldTexts fieldsOf(const rapidjson::Value& request) {
    FieldTexts texts = startupFieldTexts();
    const auto fields = request.FindMember("fields");
    if (fields == request.MemberEnd() || !fields->value.IsObject())
        return texts;
    for (const auto& member : fields->value.GetObject()) {
        const std::optional<Field> field =
            fieldByName(std::string_view(member.name.GetString(), member.name.GetStringLength()));
        if (field && member.value.IsString())
            texts[indexOf(*field)].assign(member.value.GetString(), member.value.GetStringLength());
    }
    return texts;
}

// The page's fields, with the core question answered from the request: absent, the
// question is noted for the page to ask; nothing, the user cancelled; else the answer.
InMemoryFields pageFields(FieldTexts texts, std::optional<std::optional<std::string>> answer,
                          std::optional<std::string>& question) {
    InMemoryFields fields(std::move(texts));
    fields.setAskHandler([answer = std::move(answer),
                          &question](std::string_view message) -> std::optional<std::string> {
        if (!answer) {
            question = std::string(message);
            return std::nullopt;
        }
        return *answer;
    });
    return fields;
}

void writeFieldList(JsonWriter& writer, std::string_view key, std::span<const Field> fields) {
    writer.key(key);
    writer.startArray();
    for (Field field : fields)
        writer.string(controlName(field));
    writer.endArray();
}

void writeCarried(JsonWriter& writer, const CarriedOver& carried, const FormFields& fields) {
    std::vector<Field> holding;
    for (Field field : kCarriedFields) {
        if (carried.holdsRunValue(field, fields))
            holding.push_back(field);
    }
    writeFieldList(writer, "carried", holding);
}

// "#rrggbb", "window" for the window colour, "" for the standard colour of the kind.
std::string colourText(const ui::Colour& colour) {
    switch (colour.source) {
    case ui::ColourSource::Standard:
        return {};
    case ui::ColourSource::WindowColour:
        return "window";
    case ui::ColourSource::Rgb:
        break;
    }
    constexpr char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (unsigned char channel : {colour.r, colour.g, colour.b}) {
        text += kHex[channel / 16];
        text += kHex[channel % 16];
    }
    return text;
}

// Positions and sizes in twips, written in pixels as the window puts its widgets.
void writePixels(JsonWriter& writer, std::string_view key, std::initializer_list<int> twips) {
    writer.key(key);
    writer.startArray();
    for (int each : twips)
        writer.integer(ui::toPixels(each));
    writer.endArray();
}

void writePlace(JsonWriter& writer, const ui::TwipsRect& place) {
    writePixels(writer, "place", {place.left, place.top, place.width, place.height});
}

std::string_view fontName(ui::FontRole font) {
    switch (font) {
    case ui::FontRole::Window:
        return "window";
    case ui::FontRole::Arial9:
        return "arial9";
    case ui::FontRole::Arial9Bold:
        return "arial9bold";
    case ui::FontRole::Title:
        return "title";
    case ui::FontRole::Instructions:
        return "instructions";
    }
    return "window";
}

std::string_view commandName(ui::Command command) {
    switch (command) {
    case ui::Command::Calculate:
        return "calculate";
    case ui::Command::Clear:
        return "clear";
    case ui::Command::Print:
        return "print";
    case ui::Command::Exit:
        return "exit";
    }
    return {};
}

void writeLook(JsonWriter& writer, const ui::Colour& background, const ui::Colour& foreground,
               ui::Align align) {
    writer.key("background");
    writer.string(colourText(background));
    writer.key("foreground");
    writer.string(colourText(foreground));
    writer.key("align");
    writer.string(align == ui::Align::Centre ? "centre" : "left");
}

// The members of one row of the form table (form/form_layout.h), one writer
// per kind of row; writeRows puts each row in an object of its own.
void writeRow(JsonWriter& writer, const ui::DropDownRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePlace(writer, row.place);
    // The drop-down boxes are all light green, as the window paints them.
    writeLook(writer, ui::kLightGreen, ui::kStandard, ui::Align::Left);
    writer.key("list");
    writer.startArray();
    for (std::string_view entry : row.list)
        writer.string(entry);
    writer.endArray();
}

void writeRow(JsonWriter& writer, const ui::FieldBoxRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePlace(writer, row.place);
    writeLook(writer, row.background, row.foreground, row.align);
    writer.key("border");
    writer.boolean(row.border == ui::Border::Sunken);
}

void writeRow(JsonWriter& writer, const ui::RowLabelRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePlace(writer, row.place);
    writer.key("text");
    writer.string(row.text);
}

void writeRow(JsonWriter& writer, const ui::CaptionRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePlace(writer, row.place);
    writer.key("text");
    writer.string(row.text);
    writeLook(writer, row.background, row.foreground, row.align);
    writer.key("font");
    writer.string(fontName(row.font));
    writer.key("wraps");
    writer.boolean(row.wraps);
}

void writeRow(JsonWriter& writer, const ui::ButtonRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePlace(writer, row.place);
    writer.key("caption");
    writer.string(row.caption);
    writer.key("command");
    writer.string(commandName(row.command));
}

// The end points in pixels; the width is in pixels already.
void writeRow(JsonWriter& writer, const ui::LineRow& row) {
    writer.key("name");
    writer.string(row.name);
    writePixels(writer, "from", {row.x1, row.y1});
    writePixels(writer, "to", {row.x2, row.y2});
    writer.key("width");
    writer.integer(row.width);
    writer.key("colour");
    writer.string(colourText(row.colour));
}

// One core the question offers, its figures as the field texts write them.
void writeRow(JsonWriter& writer, const CoreOption& option) {
    writer.key("EI");
    writer.string(formatNumber(option.EI));
    writer.key("H");
    writer.string(formatNumber(option.H));
    writer.key("Wcore");
    writer.string(formatNumber(option.Wcore));
}

template <class Rows>
void writeRows(JsonWriter& writer, std::string_view key, const Rows& rows) {
    writer.key(key);
    writer.startArray();
    for (const auto& row : rows) {
        writer.startObject();
        writeRow(writer, row);
        writer.endObject();
    }
    writer.endArray();
}

// The fields the user types into, in kAllFields order.
std::vector<Field> inputFields() {
    std::vector<Field> inputs;
    for (Field field : kAllFields) {
        if (isInputField(field))
            inputs.push_back(field);
    }
    return inputs;
}

// The colours the page marks checks, the verdict, unreached results and stale
// inputs with, by the name the page's marks take them by.
void writeMarkColours(JsonWriter& writer) {
    writer.key("markColours");
    writer.startObject();
    for (const auto& [name, colour] :
         {std::pair{"tightCheck", ui::kTightCheckBase}, std::pair{"failCheck", ui::kFailCheckBase},
          std::pair{"tightVerdict", ui::kTightVerdictText},
          std::pair{"failVerdict", ui::kFailVerdictText},
          std::pair{"unreached", ui::kUnreachedBase}, std::pair{"stale", ui::kStaleText}}) {
        writer.key(name);
        writer.string(colourText(colour));
    }
    writer.endObject();
}

// The voltage and current fields a DC requirement fills: its row's, and for a centre
// tap the next row's too.
void writeAcFields(JsonWriter& writer, int k, bool centreTap) {
    writer.key("ac");
    writer.startArray();
    for (int row = k; row <= (centreTap ? k + 1 : k); ++row) {
        writer.string(controlName(kVoltageFields[static_cast<std::size_t>(row)]));
        writer.string(controlName(kCurrentFields[static_cast<std::size_t>(row)]));
    }
    writer.endArray();
}

// Each secondary as the page's DC form needs it.
void writeDcRowsOfForm(JsonWriter& writer) {
    writer.key("dcRows");
    writer.startArray();
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto at = static_cast<std::size_t>(k);
        writer.startObject();
        writer.key("field");
        writer.string(controlName(kDcFields[at]));
        writer.key("winding");
        writer.string(kWindingNames[at]);
        writer.key("next");
        writer.string(k < kLastSecondary ? kWindingNames[at + 1] : std::string_view());
        writeAcFields(writer, k, false);
        writer.endObject();
    }
    writer.endArray();
}

// The DC-fed rows of `texts` (see WebSession::calculate), with the DC side of the rows
// in `judged` (a completed run's) whose requirement is the one the row has now.
void writeDcRows(JsonWriter& writer, const FieldTexts& texts,
                 const std::vector<DcSecondary>* judged, Language language) {
    const InMemoryFields fields(texts);
    const Expected<std::vector<DcSecondary>, RunStop> read = readDcRequirements(fields);
    writer.key("dc");
    writer.startArray();
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const Field field = kDcFields[static_cast<std::size_t>(k)];
        const std::string& text = texts[indexOf(field)];
        if (text.empty())
            continue;
        const std::optional<DcRequirement> requirement = parseDcRequirement(text);
        writer.startObject();
        writer.key("field");
        writer.string(controlName(field));
        writer.key("text");
        writer.string(text);
        const bool centreTap =
            requirement && requirement->kind == RectifierKind::CentreTap && k < kLastSecondary;
        writeAcFields(writer, k, centreTap);
        std::string tip;
        if (requirement) {
            writer.key("kind");
            writer.string(requirement->kind == RectifierKind::CentreTap ? "ct" : "bridge");
            writer.key("volts");
            writer.string(formatNumber(requirement->Vdc));
            writer.key("amps");
            writer.string(formatNumber(requirement->Idc));
            writer.key("microfarads");
            writer.string(formatNumber(requirement->C * 1e6));
            tip = describeDcRequirement(*requirement, k, language);
        }
        // The core's reason where it refuses the row: no requirement, or a row it cannot take.
        if (!read && read.error().field == field)
            tip += (tip.empty() ? "" : "\n") + describe(read.error(), language);
        else if (!requirement)
            tip = describe(RunStop{StopReason::NotADcRequirement, field, k, text}, language);
        writer.key("tip");
        writer.string(tip);
        writer.key("lines");
        writer.startArray();
        if (requirement && judged) {
            for (const DcSecondary& row : *judged) {
                if (row.winding != k ||
                    dcRequirementText(row.requirement) != dcRequirementText(*requirement))
                    continue;
                for (const std::string& line : describeDcSide(row, language))
                    writer.string(line);
            }
        }
        writer.endArray();
        writer.endObject();
    }
    writer.endArray();
}

} // namespace

std::string WebSession::formJson() {
    JsonWriter writer;
    writer.startObject();
    writer.key("context");
    writer.string(ui::kFormContext);
    writePixels(writer, "size", {ui::kClientWidthTwips, ui::kClientHeightTwips});
    writer.key("startup");
    writer.startObject();
    writeFields(writer, startupFieldTexts());
    writer.endObject();
    writeRows(writer, "dropDowns", ui::kDropDowns);
    writeRows(writer, "fieldBoxes", ui::kFieldBoxes);
    writeRows(writer, "rowLabels", ui::kRowLabels);
    writeRows(writer, "captions", ui::kCaptions);
    writeRows(writer, "buttons", ui::kButtons);
    writeRows(writer, "lines", ui::kLines);
    writeFieldList(writer, "inputs", inputFields());
    writeMarkColours(writer);
    writeRows(writer, "questionOptions", questionOptions());
    // The sizes a given core may have, as the select offers them.
    writer.key("givenCores");
    writer.startArray();
    for (double EI : kGivenCoreSizes)
        writer.string(formatNumber(EI));
    writer.endArray();
    writeDcRowsOfForm(writer);
    writer.key("version");
    writer.string(kProgramVersion);
    writer.endObject();
    return finish(writer);
}

std::string WebSession::chooseLanguage(std::string_view preferredJson,
                                       std::string_view translatedJson) {
    const auto strings = [](std::string_view json) {
        std::vector<std::string> texts;
        rapidjson::Document document;
        document.Parse(json.data(), json.size());
        if (!document.HasParseError() && document.IsArray()) {
            for (const auto& value : document.GetArray()) {
                if (value.IsString())
                    texts.emplace_back(value.GetString(), value.GetStringLength());
            }
        }
        return texts;
    };
    const std::vector<std::string> preferred = strings(preferredJson);
    const std::vector<std::string> codes = strings(translatedJson);
    const std::vector<std::string_view> translated(codes.begin(), codes.end());
    return chooseLanguageCode(preferred, translated);
}

std::string WebSession::calculate(std::string_view requestJson, std::string_view languageCode) {
    return run(Command::Calculate, requestJson, languageCode);
}

std::string WebSession::fix(std::string_view requestJson, std::string_view languageCode) {
    return run(Command::Fix, requestJson, languageCode);
}

std::string WebSession::applyRemedy(std::string_view requestJson, std::string_view languageCode) {
    return run(Command::Remedy, requestJson, languageCode);
}

std::string WebSession::undo(std::string_view requestJson, std::string_view languageCode) {
    return run(Command::Undo, requestJson, languageCode);
}

std::string WebSession::run(Command command, std::string_view requestJson,
                            std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const Request read = parse(requestJson, language);
    if (!read.refusal.empty())
        return refusal(read);
    const rapidjson::Document& request = read.document;
    FieldTexts texts = fieldsOf(request);
    std::optional<std::optional<std::string>> answer;
    if (command == Command::Remedy || command == Command::Undo) {
        // Both run the design the remedies were proven on, or one of its remedies: the
        // loads are the same, so the core question has the answer it had then.
        if (!m_fix)
            return "{}";
        answer.emplace(m_answer);
    } else if (const auto member = request.FindMember("answer"); member != request.MemberEnd()) {
        answer.emplace();
        if (member->value.IsString())
            answer->emplace(member->value.GetString(), member->value.GetStringLength());
    }
    if (command == Command::Remedy) {
        const auto member = request.FindMember("remedy");
        if (member == request.MemberEnd() || !member->value.IsUint() ||
            member->value.GetUint() >= m_fix->remedies.size())
            return "{}";
        m_applied = member->value.GetUint();
        InMemoryFields applied(m_fix->fixedFrom);
        eidesign::applyRemedy(m_carried, applied, m_fix->fixedFrom, m_fix->remedies[*m_applied]);
        texts = applied.texts();
    }
    const std::optional<std::string> askedWith = answer ? *answer : std::nullopt;
    std::optional<std::string> question;
    InMemoryFields fields = pageFields(std::move(texts), std::move(answer), question);
    // The pass that only finds the question must leave no trace in what is carried over.
    const CarriedOver carriedBefore = m_carried;
    std::optional<FixResult> fixed;
    CalculateResult result;
    if (command == Command::Fix) {
        fixed = fixCommand(m_carried, fields, language);
        result = std::move(fixed->result);
    } else {
        result = calculateCommand(m_carried, fields, language);
    }
    const Calculation& calculation = result.calculation;

    JsonWriter writer;
    writer.startObject();
    if (question) {
        m_carried = carriedBefore;
        writer.key("question");
        writer.string(*question);
        writer.endObject();
        return finish(writer);
    }

    switch (command) {
    case Command::Calculate:
        m_fix.reset();
        m_applied.reset();
        m_showStatus = false;
        break;
    case Command::Fix:
        m_answer = askedWith;
        m_fix = std::move(fixed);
        m_applied.reset();
        if (m_fix->applied) {
            const auto& remedies = m_fix->remedies;
            const auto same = [this](const Remedy& remedy) {
                return remedy.changes == m_fix->applied->changes;
            };
            m_applied = static_cast<std::size_t>(
                std::find_if(remedies.begin(), remedies.end(), same) - remedies.begin());
        }
        m_showStatus = true;
        break;
    case Command::Remedy:
        m_showStatus = true;
        break;
    case Command::Undo:
        m_applied.reset();
        m_showStatus = false;
        break;
    }
    m_capacity.reset();

    const VerdictBox& verdict = result.verdict;
    const RunOutcome& outcome = calculation.outcome;
    if (outcome.completed())
        m_lastReport = reportOfRun(result.entered, result.shown, calculation);

    writeFields(writer, fields.texts());
    writer.key("completed");
    writer.boolean(outcome.completed());
    if (outcome.stop) {
        writer.key("stop");
        writer.startObject();
        writer.key("reason");
        writer.string(describe(*outcome.stop, language));
        // A cancelled question is the user's own choice: nothing to tell.
        writer.key("quiet");
        writer.boolean(outcome.stop->reason == StopReason::QuestionUnanswered);
        writer.endObject();
        writeFieldList(writer, "unreached", result.unreached());
    }
    writer.key("checks");
    writer.startArray();
    if (calculation.assessment) {
        for (const Check& check : calculation.assessment->checks) {
            const std::optional<Field> shownIn = checkedField(check.kind);
            if (!shownIn)
                continue;
            writer.startObject();
            writer.key("field");
            writer.string(controlName(*shownIn));
            writer.key("result");
            writer.string(resultName(check.result));
            writer.key("tip");
            writer.string(describeCheck(check, language));
            writer.endObject();
        }
    }
    writer.endArray();
    writer.key("verdict");
    writer.startObject();
    writer.key("details");
    writer.string(verdict.details);
    writer.key("tone");
    writer.string(resultName(verdict.tone));
    writer.endObject();
    std::vector<Field> carriedOver;
    for (const CarriedValue& value : calculation.carriedOver)
        carriedOver.push_back(value.field);
    writeFieldList(writer, "carriedOver", carriedOver);
    writeCarried(writer, m_carried, fields);
    writeDcRows(writer, fields.texts(), outcome.completed() ? &calculation.dc : nullptr, language);
    if (command != Command::Calculate)
        writePanel(writer, language);
    writer.endObject();
    if (outcome.completed())
        m_lastRun = std::move(result);
    else
        m_lastRun.reset();
    return finish(writer);
}

std::string WebSession::capacity(std::string_view languageCode) {
    if (!m_lastRun)
        return "{}";
    if (!m_capacity)
        m_capacity = designCapacity(m_lastRun->shown, m_lastRun->calculation.outcome.values);
    return panel(languageCode);
}

std::string WebSession::panel(std::string_view languageCode) const {
    JsonWriter writer;
    writer.startObject();
    writePanel(writer, coreLanguageFor(languageCode));
    writer.endObject();
    return finish(writer);
}

void WebSession::writePanel(JsonWriter& writer, Language language) const {
    writer.key("panel");
    writer.startObject();
    writer.key("status");
    if (!m_showStatus || !m_fix) {
        writer.string("");
    } else if (m_applied) {
        // The sentence of a Fix that had applied this remedy.
        FixResult applied;
        applied.outcome = FixOutcome::Applied;
        applied.applied = m_fix->remedies[*m_applied];
        applied.fixedFrom = m_fix->fixedFrom;
        writer.string(describe(applied, language));
    } else {
        writer.string(describe(*m_fix, language));
    }
    if (m_capacity) {
        writer.key("capacity");
        writer.startObject();
        writer.key("sentence");
        writer.string(capacitySentence(*m_capacity, language));
        writer.key("factor");
        writer.number(m_capacity->factor);
        writer.endObject();
    }
    // A list only where remedies were proven: not for a design that passes or a stopped run.
    if (m_fix &&
        (m_fix->outcome == FixOutcome::Applied || m_fix->outcome == FixOutcome::NothingPasses)) {
        const Words& words = wordsFor(language);
        writer.key("heading");
        writer.string(words.remedies);
        if (m_fix->remedies.empty()) {
            writer.key("none");
            writer.string(words.noRemedy);
        }
        writer.key("remedies");
        writer.startArray();
        for (std::size_t i = 0; i < m_fix->remedies.size(); ++i) {
            const Remedy& remedy = m_fix->remedies[i];
            writer.startObject();
            writer.key("line");
            writer.string(remedyLine(remedy, m_fix->fixedFrom, language));
            writer.key("changes");
            writer.startObject();
            for (const FieldChange& change : remedy.changes) {
                writer.key(controlName(change.field));
                writer.string(change.text);
            }
            writer.endObject();
            writer.key("passes");
            writer.boolean(remedy.passes);
            writer.key("applied");
            writer.boolean(m_applied == i);
            writer.endObject();
        }
        writer.endArray();
    }
    writer.endObject();
}

std::string WebSession::dcRequirement(std::string_view requestJson, std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const Request read = parse(requestJson, language);
    if (!read.refusal.empty())
        return refusal(read);
    const rapidjson::Document& request = read.document;
    const std::optional<Field> field = fieldByName(stringMember(request, "row"));
    const auto row = std::find(kDcFields.begin() + kFirstSecondary, kDcFields.end(), field);
    if (!field || row == kDcFields.end())
        return "{}";
    const int k = static_cast<int>(row - kDcFields.begin());
    const std::string kind(stringMember(request, "kind"));
    const std::string text = kind + ':' + std::string(stringMember(request, "volts")) + ':' +
                             std::string(stringMember(request, "amps")) + ':' +
                             std::string(stringMember(request, "microfarads"));
    const std::optional<DcRequirement> requirement = parseDcRequirement(text);

    JsonWriter writer;
    writer.startObject();
    const auto refuse = [&writer](std::string_view part, const std::string& reason) {
        writer.key("error");
        writer.startObject();
        writer.key("part");
        writer.string(part);
        writer.key("reason");
        writer.string(reason);
        writer.endObject();
        writer.endObject();
        return finish(writer);
    };
    if (!requirement) {
        // The part the core refuses: each is read in a requirement whose other parts it takes.
        const bool zh = language == Language::Chinese;
        const struct {
            const char* part;
            const char* en;
            const char* zh;
        } kParts[] = {
            {"volts", "The DC voltage must be a number of volts above 0.",
             "直流电压必须是大于 0 的伏数。"},
            {"amps", "The DC current must be a number of amperes above 0.",
             "直流电流必须是大于 0 的安数。"},
            {"microfarads", "The capacitance must be a number of microfarads above 0.",
             "电容必须是大于 0 的微法数。"},
        };
        for (std::size_t i = 0; i < std::size(kParts); ++i) {
            std::string alone = "bridge:1:1:1";
            const std::string_view typed = stringMember(request, kParts[i].part);
            alone.replace(7 + 2 * i, 1, typed);
            if (!parseDcRequirement(alone))
                return refuse(kParts[i].part, zh ? kParts[i].zh : kParts[i].en);
        }
        return refuse("",
                      describe(RunStop{StopReason::NotADcRequirement, field, k, text}, language));
    }
    // The row must fit beside the requirements the other rows have.
    InMemoryFields fields(fieldsOf(request));
    fields.setText(*field, dcRequirementText(*requirement));
    const Expected<std::vector<DcSecondary>, RunStop> rows = readDcRequirements(fields);
    if (!rows)
        return refuse("", describe(rows.error(), language));
    writer.key("text");
    writer.string(fields.text(*field));
    writer.endObject();
    return finish(writer);
}

std::string WebSession::clear(std::string_view requestJson, std::string_view languageCode) {
    const Request read = parse(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusal(read);
    InMemoryFields fields(fieldsOf(read.document));
    m_carried.clear(fields);
    // Clear starts a design of its own: the remedies were of the one before.
    m_fix.reset();
    m_applied.reset();
    m_showStatus = false;
    JsonWriter writer;
    writer.startObject();
    writeFields(writer, fields.texts());
    writer.endObject();
    return finish(writer);
}

std::string WebSession::marks(std::string_view requestJson, std::string_view languageCode) const {
    const Request read = parse(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusal(read);
    const InMemoryFields fields(fieldsOf(read.document));
    JsonWriter writer;
    writer.startObject();
    writeCarried(writer, m_carried, fields);
    writeDcRows(writer, fields.texts(), m_lastRun ? &m_lastRun->calculation.dc : nullptr,
                coreLanguageFor(languageCode));
    writer.endObject();
    return finish(writer);
}

std::string WebSession::report(std::string_view languageCode) const {
    if (!m_lastReport)
        return {};
    DesignReport report = *m_lastReport;
    // The heading names the design as it is called now: it may have been saved since.
    if (report.document) {
        report.document->name = m_documentName;
        report.document->file = m_documentFile;
    }
    return designReportHtml(report, coreLanguageFor(languageCode));
}

std::string WebSession::save(std::string_view requestJson, std::string_view languageCode) {
    const Request read = parse(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusal(read);
    const rapidjson::Document& request = read.document;
    DesignFile design;
    design.fields = fieldsOf(request);
    design.name = std::string(stringMember(request, "name"));
    design.saved = utcTimestamp(std::chrono::system_clock::now());
    m_documentName = design.name;
    m_documentFile = std::string(stringMember(request, "file"));
    JsonWriter writer;
    writer.startObject();
    writer.key("text");
    writer.string(designFileText(design));
    writer.endObject();
    return finish(writer);
}

std::string WebSession::open(std::string_view bytes, std::string_view fileName,
                             std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const DesignFileRead read = parseDesignFile(bytes);
    JsonWriter writer;
    writer.startObject();
    if (!read.design) {
        writer.key("error");
        writer.string(!read.design ? describe(read.design.error(), language) : std::string());
        writer.endObject();
        return finish(writer);
    }
    m_carried.reset();
    m_lastReport.reset();
    m_lastRun.reset();
    m_capacity.reset();
    m_fix.reset();
    m_applied.reset();
    m_showStatus = false;
    m_documentName = read.design->name;
    m_documentFile = std::string(fileName);
    writeFields(writer, read.design->fields);
    writer.key("name");
    writer.string(read.design->name);
    writer.key("warnings");
    writer.startArray();
    for (const DesignFileWarning& warning : read.warnings)
        writer.string(describe(warning, language));
    writer.endArray();
    writer.endObject();
    return finish(writer);
}

} // namespace eidesign::web
