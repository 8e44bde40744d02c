#include "web/web_search.h"

#include "web/page_request.h"

#include "checks/verdict.h"
#include "studies/capacity.h"
#include "studies/trial_run.h"

#include <algorithm>
#include <array>

namespace eidesign::web {
namespace {

constexpr std::array<CheckKind, 6> kCheckKinds{CheckKind::PrimaryFill, CheckKind::SecondaryFill,
                                               CheckKind::FluxDensity, CheckKind::Regulation,
                                               CheckKind::Rise,        CheckKind::DcVoltage};

constexpr std::array<SearchKind, 3> kSearchKinds{SearchKind::Remedies, SearchKind::OtherCores,
                                                 SearchKind::Capacity};

std::string_view kindName(SearchKind kind) {
    switch (kind) {
    case SearchKind::Remedies:
        return "remedies";
    case SearchKind::OtherCores:
        return "otherCores";
    case SearchKind::Capacity:
        return "capacity";
    }
    return {};
}

void writeTexts(JsonWriter& writer, std::string_view key, const FieldTexts& texts) {
    writer.key(key);
    writer.startObject();
    for (Field field : kAllFields) {
        writer.key(controlName(field));
        writer.string(texts[indexOf(field)]);
    }
    writer.endObject();
}

std::string error(std::string_view why) {
    JsonWriter writer;
    writer.startObject();
    writer.key("error");
    writer.string(why);
    writer.endObject();
    return std::string(writer.text());
}

const JsonValue* member(const JsonValue* object, std::string_view key, JsonValue::Kind kind) {
    const JsonValue* value = object ? object->find(key) : nullptr;
    return value && value->kind == kind ? value : nullptr;
}

// A whole number the search can have given: a step count, a factor in hundredths.
std::optional<int> count(const JsonValue* object, std::string_view key) {
    const JsonValue* value = member(object, key, JsonValue::Kind::Integer);
    if (!value || value->integer < 0 || value->integer > kCapacityMostHundredths)
        return std::nullopt;
    return static_cast<int>(value->integer);
}

std::optional<RemedyFound> readRemedy(const JsonValue& remedy) {
    RemedyFound found;
    const JsonValue* changes = member(&remedy, "changes", JsonValue::Kind::Array);
    const JsonValue* addresses = member(&remedy, "addresses", JsonValue::Kind::String);
    const JsonValue* otherCore = member(&remedy, "otherCore", JsonValue::Kind::Boolean);
    const std::optional<int> steps = count(&remedy, "steps");
    if (!changes || !addresses || !otherCore || !steps)
        return std::nullopt;
    found.steps = *steps;
    found.otherCore = otherCore->boolean;
    bool named = false;
    for (CheckKind kind : kCheckKinds) {
        if (checkName(kind) == addresses->text) {
            found.addresses = kind;
            named = true;
        }
    }
    if (!named)
        return std::nullopt;
    for (const JsonValue& change : changes->elements) {
        const JsonValue* name = member(&change, "field", JsonValue::Kind::String);
        const JsonValue* text = member(&change, "text", JsonValue::Kind::String);
        const std::optional<Field> field = name ? fieldByName(name->text) : std::nullopt;
        if (!field || !text)
            return std::nullopt;
        found.changes.push_back({*field, text->text});
    }
    return found;
}

} // namespace

void writeSearchRequest(JsonWriter& writer, SearchKind kind, const CalculateResult& result,
                        const std::optional<std::string>& answer) {
    writer.key("search");
    writer.startObject();
    writer.key("kind");
    writer.string(kindName(kind));
    writeTexts(writer, "entered", result.entered);
    writeTexts(writer, "shown", result.shown);
    writer.key("answer");
    if (answer)
        writer.string(*answer);
    else
        writer.null();
    writer.endObject();
}

std::string searchJson(std::string_view requestJson) {
    const Expected<JsonValue, JsonReadError> read = parseJson(requestJson);
    if (!read)
        return error("the request is no JSON");
    const JsonValue* kindText = member(&*read, "kind", JsonValue::Kind::String);
    const auto named = std::find_if(kSearchKinds.begin(), kSearchKinds.end(), [&](SearchKind k) {
        return kindText && kindText->text == kindName(k);
    });
    if (named == kSearchKinds.end())
        return error("no such search");
    const SearchKind kind = *named;
    const FieldTexts entered = fieldTextsIn(read->find("entered"));
    const FieldTexts shown = fieldTextsIn(read->find("shown"));
    std::optional<std::string> answer;
    if (const JsonValue* given = member(&*read, "answer", JsonValue::Kind::String))
        answer = given->text;
    // The design as the page's run made it.
    const TrialRun design = trialRun(entered, {}, answer);
    if (!design.assessment)
        return error("the design does not complete");
    const DesignValues& values = design.outcome.values;

    JsonWriter writer;
    writer.startObject();
    writer.key("kind");
    writer.string(kindName(kind));
    writeTexts(writer, "shown", shown);
    if (kind != SearchKind::Capacity) {
        const RemedyScope scope =
            kind == SearchKind::OtherCores ? RemedyScope::OtherCores : RemedyScope::OwnCore;
        writer.key("remedies");
        writer.startArray();
        for (const Remedy& remedy :
             proveRemedies(shown, values, *design.assessment, nullptr, scope)) {
            writer.startObject();
            writer.key("changes");
            writer.startArray();
            for (const FieldChange& change : remedy.changes) {
                writer.startObject();
                writer.key("field");
                writer.string(controlName(change.field));
                writer.key("text");
                writer.string(change.text);
                writer.endObject();
            }
            writer.endArray();
            writer.key("steps");
            writer.integer(remedy.steps);
            writer.key("addresses");
            writer.string(checkName(remedy.addresses));
            writer.key("otherCore");
            writer.boolean(remedy.otherCore);
            writer.endObject();
        }
        writer.endArray();
    } else {
        const Capacity capacity = designCapacity(shown, values);
        writer.key("asWound");
        writer.integer(capacityHundredths(capacity.asWound));
        writer.key("rewound");
        writer.integer(capacityHundredths(capacity.rewound));
    }
    writer.endObject();
    return std::string(writer.text());
}

std::optional<SearchFound> readFound(const JsonValue* found, SearchKind kind) {
    const JsonValue* kindText = member(found, "kind", JsonValue::Kind::String);
    const JsonValue* shown = member(found, "shown", JsonValue::Kind::Object);
    if (!kindText || kindText->text != kindName(kind) || !shown)
        return std::nullopt;
    SearchFound read;
    read.shown = fieldTextsIn(shown);
    if (kind != SearchKind::Capacity) {
        const JsonValue* remedies = member(found, "remedies", JsonValue::Kind::Array);
        if (!remedies)
            return std::nullopt;
        for (const JsonValue& remedy : remedies->elements) {
            std::optional<RemedyFound> one = readRemedy(remedy);
            if (!one || one->otherCore != (kind == SearchKind::OtherCores))
                return std::nullopt;
            read.remedies.push_back(std::move(*one));
        }
        return read;
    }
    const std::optional<int> asWound = count(found, "asWound");
    const std::optional<int> rewound = count(found, "rewound");
    if (!asWound || !rewound)
        return std::nullopt;
    read.asWound = *asWound;
    read.rewound = *rewound;
    return read;
}

} // namespace eidesign::web
