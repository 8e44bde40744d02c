#include "web/web_session.h"

#include "assessment/verdict.h"
#include "assessment/verdict_box.h"
#include "design/calculation.h"
#include "design/core_selection.h"
#include "fields/write_tracker.h"
#include "files/design_file.h"
#include "form/form_layout.h"
#include "text/language.h"
#include "text/number_text.h"
#include "text/utf8.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cctype>
#include <chrono>
#include <span>
#include <utility>
#include <vector>

namespace eidesign::web {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(JsonWriter& writer, std::string_view text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeKey(JsonWriter& writer, std::string_view key) {
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

std::string finish(const rapidjson::StringBuffer& buffer) {
    return {buffer.GetString(), buffer.GetSize()};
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

// The characters of well-formed UTF-8: the bytes that start one.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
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
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeKey(writer, "refused");
    writer.StartObject();
    writeKey(writer, "field");
    writeString(writer, request.field ? controlName(*request.field) : std::string_view());
    writeKey(writer, "reason");
    writeString(writer, request.refusal);
    writer.EndObject();
    writer.EndObject();
    return finish(buffer);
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

// The page's fields behind FormFields, with the core question answered from the request.
class PageFields final : public FormFields {
public:
    PageFields(FieldTexts texts, std::optional<std::optional<std::string>> answer)
        : m_texts(std::move(texts))
        , m_answer(std::move(answer)) {}

    std::string text(Field field) const override { return m_texts[indexOf(field)]; }
    void setText(Field field, std::string_view text) override {
        m_texts[indexOf(field)].assign(text);
    }
    std::optional<std::string> askUser(std::string_view message) override {
        if (!m_answer) {
            m_question = std::string(message);
            return std::nullopt;
        }
        return *m_answer;
    }
    // A page cannot close its tab: the run's stop says why it went no further.
    void endApplication() override {}

    const FieldTexts& texts() const { return m_texts; }
    /// The question the run asked without an answer to give, if it did.
    const std::optional<std::string>& question() const { return m_question; }

private:
    FieldTexts m_texts;
    // Absent: ask the page; nothing: the user cancelled; else the answer.
    std::optional<std::optional<std::string>> m_answer;
    std::optional<std::string> m_question;
};

void writeFields(JsonWriter& writer, const FieldTexts& texts) {
    writeKey(writer, "fields");
    writer.StartObject();
    for (Field field : kAllFields) {
        writeKey(writer, controlName(field));
        writeString(writer, texts[indexOf(field)]);
    }
    writer.EndObject();
}

void writeFieldList(JsonWriter& writer, std::string_view key, std::span<const Field> fields) {
    writeKey(writer, key);
    writer.StartArray();
    for (Field field : fields)
        writeString(writer, controlName(field));
    writer.EndArray();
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

// A place in pixels, as the window puts its widgets.
void writePlace(JsonWriter& writer, const ui::TwipsRect& place) {
    writeKey(writer, "place");
    writer.StartArray();
    for (int twips : {place.left, place.top, place.width, place.height})
        writer.Int(ui::toPixels(twips));
    writer.EndArray();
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
    writeKey(writer, "background");
    writeString(writer, colourText(background));
    writeKey(writer, "foreground");
    writeString(writer, colourText(foreground));
    writeKey(writer, "align");
    writeString(writer, align == ui::Align::Centre ? "centre" : "left");
}

} // namespace

std::string WebSession::formJson() {
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeKey(writer, "context");
    writeString(writer, ui::kFormContext);
    writeKey(writer, "size");
    writer.StartArray();
    writer.Int(ui::toPixels(ui::kClientWidthTwips));
    writer.Int(ui::toPixels(ui::kClientHeightTwips));
    writer.EndArray();
    writeKey(writer, "startup");
    writer.StartObject();
    writeFields(writer, startupFieldTexts());
    writer.EndObject();
    writeKey(writer, "dropDowns");
    writer.StartArray();
    for (const ui::DropDownRow& row : ui::kDropDowns) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writePlace(writer, row.place);
        // The drop-down boxes are all light green, as the window paints them.
        writeLook(writer, ui::kLightGreen, ui::kStandard, ui::Align::Left);
        writeKey(writer, "list");
        writer.StartArray();
        for (std::string_view entry : row.list)
            writeString(writer, entry);
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "fieldBoxes");
    writer.StartArray();
    for (const ui::FieldBoxRow& row : ui::kFieldBoxes) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writePlace(writer, row.place);
        writeLook(writer, row.background, row.foreground, row.align);
        writeKey(writer, "border");
        writer.Bool(row.border == ui::Border::Sunken);
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "rowLabels");
    writer.StartArray();
    for (const ui::RowLabelRow& row : ui::kRowLabels) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writePlace(writer, row.place);
        writeKey(writer, "text");
        writeString(writer, row.text);
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "captions");
    writer.StartArray();
    for (const ui::CaptionRow& row : ui::kCaptions) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writePlace(writer, row.place);
        writeKey(writer, "text");
        writeString(writer, row.text);
        writeLook(writer, row.background, row.foreground, row.align);
        writeKey(writer, "font");
        writeString(writer, fontName(row.font));
        writeKey(writer, "wraps");
        writer.Bool(row.wraps);
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "buttons");
    writer.StartArray();
    for (const ui::ButtonRow& row : ui::kButtons) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writePlace(writer, row.place);
        writeKey(writer, "caption");
        writeString(writer, row.caption);
        writeKey(writer, "command");
        writeString(writer, commandName(row.command));
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "lines");
    writer.StartArray();
    for (const ui::LineRow& row : ui::kLines) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, row.name);
        writeKey(writer, "from");
        writer.StartArray();
        writer.Int(ui::toPixels(row.x1));
        writer.Int(ui::toPixels(row.y1));
        writer.EndArray();
        writeKey(writer, "to");
        writer.StartArray();
        writer.Int(ui::toPixels(row.x2));
        writer.Int(ui::toPixels(row.y2));
        writer.EndArray();
        writeKey(writer, "width");
        writer.Int(row.width);
        writeKey(writer, "colour");
        writeString(writer, colourText(row.colour));
        writer.EndObject();
    }
    writer.EndArray();
    writeFieldList(writer, "inputs", [] {
        std::vector<Field> inputs;
        for (Field field : kAllFields) {
            if (isInputField(field))
                inputs.push_back(field);
        }
        return inputs;
    }());
    writeKey(writer, "markColours");
    writer.StartObject();
    for (const auto& [name, colour] :
         {std::pair{"tightCheck", ui::kTightCheckBase}, std::pair{"failCheck", ui::kFailCheckBase},
          std::pair{"tightVerdict", ui::kTightVerdictText},
          std::pair{"failVerdict", ui::kFailVerdictText},
          std::pair{"unreached", ui::kUnreachedBase}, std::pair{"stale", ui::kStaleText}}) {
        writeKey(writer, name);
        writeString(writer, colourText(colour));
    }
    writer.EndObject();
    writeKey(writer, "questionOptions");
    writer.StartArray();
    for (const CoreOption& option : questionOptions()) {
        writer.StartObject();
        writeKey(writer, "EI");
        writeString(writer, formatNumber(option.EI));
        writeKey(writer, "H");
        writeString(writer, formatNumber(option.H));
        writeKey(writer, "Wcore");
        writeString(writer, formatNumber(option.Wcore));
        writer.EndObject();
    }
    writer.EndArray();
    writeKey(writer, "version");
    writeString(writer, kProgramVersion);
    writer.EndObject();
    return finish(buffer);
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
    const Language language = coreLanguageFor(languageCode);
    const Request read = parse(requestJson, language);
    if (!read.refusal.empty())
        return refusal(read);
    const rapidjson::Document& request = read.document;
    std::optional<std::optional<std::string>> answer;
    if (const auto member = request.FindMember("answer"); member != request.MemberEnd()) {
        answer.emplace();
        if (member->value.IsString())
            answer->emplace(member->value.GetString(), member->value.GetStringLength());
    }
    const FieldTexts entered = fieldsOf(request);
    PageFields fields(entered, answer);
    // The pass that only finds the question must leave no trace in what is carried over.
    const CarriedOver carriedBefore = m_carried;
    WriteTracker run(fields);
    const Calculation calculation = m_carried.calculate(run);

    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    if (fields.question()) {
        m_carried = carriedBefore;
        writeKey(writer, "question");
        writeString(writer, *fields.question());
        writer.EndObject();
        return finish(buffer);
    }

    const VerdictBox verdict = verdictBox(calculation, language);
    fields.setText(Field::txtRO, verdict.line);
    const RunOutcome& outcome = calculation.outcome;
    if (outcome.completed()) {
        m_lastReport = reportOfRun(entered, fields.texts(), calculation);
    }

    writeFields(writer, fields.texts());
    writeKey(writer, "completed");
    writer.Bool(outcome.completed());
    if (outcome.stop) {
        writeKey(writer, "stop");
        writer.StartObject();
        writeKey(writer, "reason");
        writeString(writer, describe(*outcome.stop, language));
        // A cancelled question is the user's own choice: nothing to tell.
        writeKey(writer, "quiet");
        writer.Bool(outcome.stop->reason == StopReason::QuestionUnanswered);
        writer.EndObject();
        std::vector<Field> unreached;
        for (Field field : kDesignResult) {
            if (!run.filled(field))
                unreached.push_back(field);
        }
        writeFieldList(writer, "unreached", unreached);
    }
    writeKey(writer, "checks");
    writer.StartArray();
    if (calculation.assessment) {
        for (const Check& check : calculation.assessment->checks) {
            writer.StartObject();
            writeKey(writer, "field");
            writeString(writer, controlName(checkedField(check.kind)));
            writeKey(writer, "result");
            writeString(writer, resultName(check.result));
            writeKey(writer, "tip");
            writeString(writer, describeCheck(check, language));
            writer.EndObject();
        }
    }
    writer.EndArray();
    writeKey(writer, "verdict");
    writer.StartObject();
    writeKey(writer, "details");
    writeString(writer, verdict.details);
    writeKey(writer, "tone");
    writeString(writer, resultName(verdict.tone));
    writer.EndObject();
    std::vector<Field> carriedOver;
    for (const CarriedValue& value : calculation.carriedOver)
        carriedOver.push_back(value.field);
    writeFieldList(writer, "carriedOver", carriedOver);
    writeCarried(writer, m_carried, fields);
    writer.EndObject();
    return finish(buffer);
}

std::string WebSession::clear(std::string_view requestJson, std::string_view languageCode) {
    const Request read = parse(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusal(read);
    PageFields fields(fieldsOf(read.document), std::nullopt);
    m_carried.clear(fields);
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeFields(writer, fields.texts());
    writer.EndObject();
    return finish(buffer);
}

std::string WebSession::marks(std::string_view requestJson, std::string_view languageCode) const {
    const Request read = parse(requestJson, coreLanguageFor(languageCode));
    if (!read.refusal.empty())
        return refusal(read);
    const PageFields fields(fieldsOf(read.document), std::nullopt);
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeCarried(writer, m_carried, fields);
    writer.EndObject();
    return finish(buffer);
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
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    writeKey(writer, "text");
    writeString(writer, designFileText(design));
    writer.EndObject();
    return finish(buffer);
}

std::string WebSession::open(std::string_view bytes, std::string_view fileName,
                             std::string_view languageCode) {
    const Language language = coreLanguageFor(languageCode);
    const DesignFileRead read = parseDesignFile(bytes);
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    if (!read.design) {
        writeKey(writer, "error");
        writeString(writer, read.problem ? describe(*read.problem, language) : std::string());
        writer.EndObject();
        return finish(buffer);
    }
    m_carried.reset();
    m_lastReport.reset();
    m_documentName = read.design->name;
    m_documentFile = std::string(fileName);
    writeFields(writer, read.design->fields);
    writeKey(writer, "name");
    writeString(writer, read.design->name);
    writeKey(writer, "warnings");
    writer.StartArray();
    for (const DesignFileWarning& warning : read.warnings)
        writeString(writer, describe(warning, language));
    writer.EndArray();
    writer.EndObject();
    return finish(buffer);
}

} // namespace eidesign::web
