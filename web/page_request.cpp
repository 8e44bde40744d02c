#include "web/page_request.h"

#include "fields/outcome.h"
#include "text/utf8.h"
#include "json/json_writer.h"

#include <array>
#include <cctype>
#include <utility>

namespace eidesign::web {
namespace {

// The longest text a field takes from the page, in characters. A number needs a
// few dozen; the longest text the core writes is a double's 309 digits with sign
// and point (NumberText) or a verdict line of a few hundred. Past this, a text is a
// paste gone wrong, refused before it reaches a run, a message or a file.
constexpr std::size_t kMaxFieldCharacters = 1000;

// Where the JSON parser stopped at `offset`: the key whose value it was in, and how
// deep its object lies: 1 for the request's own members (a DC form's "volts"), 2 for
// those of "fields". JSON.stringify writes a lone surrogate as an escape (\ud800)
// that the parser refuses, and the user must learn which box holds it.
std::pair<std::size_t, std::string_view> keyAt(std::string_view json, std::size_t offset) {
    std::array<std::string_view, 3> keys{};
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
        } else if (c == ':' && depth < keys.size()) {
            keys[depth] = last;
        } else if (c == '{' && ++depth < keys.size()) {
            keys[depth] = {};
        } else if (c == '}' && depth > 0) {
            --depth;
        }
    }
    return {depth, depth < keys.size() ? keys[depth] : std::string_view()};
}

} // namespace

PageRequest readRequest(std::string_view json, Language language) {
    enum Problem { Unreadable, NotText, TooLong, None };
    Problem problem = None;
    PageRequest request;
    Expected<JsonValue, JsonReadError> read = parseJson(json);
    if (!read) {
        const auto [depth, key] = keyAt(json, read.error().offset);
        if (depth == 2)
            request.field = fieldByName(key);
        for (std::size_t i = 0; depth == 1 && i < kDcBoxNames.size(); ++i) {
            if (key == kDcBoxNames[i])
                request.part = static_cast<DcBox>(i);
        }
        problem = request.field || request.part ? NotText : Unreadable;
    } else if (request.document = std::move(read).value();
               request.document.kind != JsonValue::Kind::Object) {
        problem = Unreadable;
    } else if (const JsonValue* fields = request.document.find("fields");
               fields && fields->kind == JsonValue::Kind::Object) {
        for (const JsonMember& member : fields->members) {
            const std::optional<Field> field = fieldByName(member.key);
            if (!field || member.value.kind != JsonValue::Kind::String)
                continue;
            // The parser passes an escaped lone low surrogate (\udc00) through as
            // bytes that are no UTF-8.
            const std::string_view text = member.value.text;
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

std::string refusalJson(const PageRequest& request) {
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
    return std::string(writer.text());
}

std::string_view PageRequest::text(const char* name) const {
    const JsonValue* member = document.find(name);
    if (!member || member->kind != JsonValue::Kind::String)
        return {};
    return member->text;
}

FieldTexts fieldTextsIn(const JsonValue* object) {
    FieldTexts texts = startupFieldTexts();
    if (!object || object->kind != JsonValue::Kind::Object)
        return texts;
    for (const JsonMember& member : object->members) {
        const std::optional<Field> named = fieldByName(member.key);
        if (named && member.value.kind == JsonValue::Kind::String)
            texts[indexOf(*named)] = member.value.text;
    }
    return texts;
}

FieldTexts PageRequest::fields() const {
    return fieldTextsIn(document.find("fields"));
}

InMemoryFields PageRequest::answeringFields(std::optional<std::string>& question) const {
    std::optional<std::optional<std::string>> answer;
    if (const JsonValue* member = document.find("answer")) {
        answer.emplace();
        if (member->kind == JsonValue::Kind::String)
            answer->emplace(member->text);
    }
    InMemoryFields texts(fields());
    texts.setAskHandler([answer = std::move(answer),
                         &question](std::string_view message) -> std::optional<std::string> {
        if (!answer) {
            question = std::string(message);
            return std::nullopt;
        }
        return *answer;
    });
    return texts;
}

} // namespace eidesign::web
