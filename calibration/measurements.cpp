#include "calibration/measurements.h"

#include "fields/windings.h"
#include "text/number_text.h"
#include "json/json_reader.h"

#include <cmath>

namespace eidesign {
namespace {

// A refusal that names the key it is about.
struct Refusal {
    std::string key;
    std::string en;
    std::string zh;
};

std::string sentence(const Refusal& refusal, Language language) {
    if (language == Language::Chinese)
        return "“" + refusal.key + "”：" + refusal.zh;
    return "\"" + refusal.key + "\": " + refusal.en;
}

std::optional<double> numberOf(const JsonValue& value) {
    switch (value.kind) {
    case JsonValue::Kind::Integer:
        return static_cast<double>(value.integer);
    case JsonValue::Kind::Real:
        return value.real;
    default:
        return std::nullopt;
    }
}

// The readers below return a refusal, or nothing when the key reads; the value they read goes
// to `out`.
using Problem = std::optional<Refusal>;

Problem positive(const JsonValue& value, const std::string& key, double& out) {
    const std::optional<double> number = numberOf(value);
    if (!number || !std::isfinite(*number) || !(*number > 0))
        return Refusal{key, "must be a positive number", "必须是正数"};
    out = *number;
    return std::nullopt;
}

// What a reading of a small mains transformer can be: past it, it is a misreading (the meter
// on the wrong range, a unit typed as another), and would take the estimates past any design.
struct Plausible {
    double least;
    double most;
};
constexpr Plausible kMains{1, 1000};      // V: a mains supply
constexpr Plausible kVolts{0.01, 2000};   // V: up to the highest winding of a mains unit
constexpr Plausible kAmps{1e-4, 100};     // A
constexpr Plausible kWatts{1e-3, 1000};   // W: twice the 500 W of the largest design
constexpr Plausible kOhms{0.001, 100000}; // ohm: a meter's milliohm to the smallest primary
constexpr Plausible kBuild{0.01, 100};    // mm: within the window of the largest core
constexpr Plausible kRise{0.1, 200};      // K: to the hottest insulation class and more

// The refusal of a figure outside `range`, or nothing.
Problem within(double value, const std::string& key, Plausible range) {
    if (value >= range.least && value <= range.most)
        return std::nullopt;
    const std::string from = formatNumber(range.least);
    const std::string to = formatNumber(range.most);
    return Refusal{key, "must be from " + from + " to " + to,
                   "必须在 " + from + " 至 " + to + " 之间"};
}

// A reading: a positive number, or {"value": v, "accuracy": a} with 0 < a < 1, within `range`.
Problem reading(const JsonValue* value, const std::string& key, double defaultAccuracy,
                std::optional<Reading>& out, Plausible range) {
    if (!value)
        return std::nullopt;
    Reading r{0, defaultAccuracy};
    if (value->kind == JsonValue::Kind::Object) {
        const JsonValue* v = value->find("value");
        if (!v)
            return Refusal{key + ".value", "is missing", "缺少此项"};
        if (Problem p = positive(*v, key + ".value", r.value))
            return p;
        if (const JsonValue* a = value->find("accuracy")) {
            if (Problem p = positive(*a, key + ".accuracy", r.accuracy))
                return p;
            if (!(r.accuracy < 1))
                return Refusal{key + ".accuracy", "must be a fraction below 1 (0.02 for 2 %)",
                               "必须是小于 1 的比例（2 % 写作 0.02）"};
        }
    } else if (Problem p = positive(*value, key, r.value)) {
        return p;
    }
    if (Problem p = within(r.value, key, range))
        return p;
    out = r;
    return std::nullopt;
}

Problem windingName(const JsonValue* value, const std::string& key, bool primaryToo, int& out) {
    if (!value)
        return Refusal{key, "is missing", "缺少此项"};
    if (value->kind == JsonValue::Kind::String) {
        for (int k = primaryToo ? kPrimary : kFirstSecondary; k <= kLastSecondary; ++k) {
            if (value->text == kWindingNames[static_cast<std::size_t>(k)]) {
                out = k;
                return std::nullopt;
            }
        }
    }
    return primaryToo
               ? Refusal{key, "must be a winding's name, P1 or S1 to S7",
                         "必须是绕组名：P1 或 S1 至 S7"}
               : Refusal{key, "must be a secondary's name, S1 to S7", "必须是次级名：S1 至 S7"};
}

Problem readAll(const JsonValue& root, UnitMeasurements& m) {
    if (root.kind != JsonValue::Kind::Object)
        return Refusal{"(top)", "must be an object", "必须是对象"};
    const JsonValue* supply = root.find("supply");
    if (!supply)
        return Refusal{"supply", "is missing: the supply the unit was measured on, V",
                       "缺少此项：测量时的电源电压（V）"};
    if (Problem p = positive(*supply, "supply", m.supply))
        return p;
    if (Problem p = within(m.supply, "supply", kMains))
        return p;

    if (const JsonValue* noLoad = root.find("noLoad")) {
        if (noLoad->kind != JsonValue::Kind::Object)
            return Refusal{"noLoad", "must be an object", "必须是对象"};
        NoLoadReading test;
        test.volts = m.supply;
        if (const JsonValue* volts = noLoad->find("volts")) {
            if (Problem p = positive(*volts, "noLoad.volts", test.volts))
                return p;
            if (Problem p = within(test.volts, "noLoad.volts", kMains))
                return p;
        }
        if (Problem p =
                reading(noLoad->find("amps"), "noLoad.amps", kAmpsAccuracy, test.amps, kAmps))
            return p;
        if (Problem p =
                reading(noLoad->find("watts"), "noLoad.watts", kWattsAccuracy, test.watts, kWatts))
            return p;
        if (!test.amps && !test.watts)
            return Refusal{"noLoad", "needs amps or watts", "至少需要 amps 或 watts"};
        m.noLoad = test;
    }

    if (const JsonValue* list = root.find("secondaries")) {
        if (list->kind != JsonValue::Kind::Array)
            return Refusal{"secondaries", "must be an array", "必须是数组"};
        for (std::size_t i = 0; i < list->elements.size(); ++i) {
            const JsonValue& item = list->elements[i];
            const std::string key = "secondaries[" + std::to_string(i) + "]";
            if (item.kind != JsonValue::Kind::Object)
                return Refusal{key, "must be an object", "必须是对象"};
            SecondaryReading s;
            if (Problem p = windingName(item.find("name"), key + ".name", false, s.winding))
                return p;
            for (const SecondaryReading& before : m.secondaries) {
                if (before.winding == s.winding)
                    return Refusal{key + ".name", "names a secondary twice", "重复的次级"};
            }
            if (Problem p = reading(item.find("openCircuitVolts"), key + ".openCircuitVolts",
                                    kVoltsAccuracy, s.openCircuitVolts, kVolts))
                return p;
            if (Problem p = reading(item.find("loadedVolts"), key + ".loadedVolts", kVoltsAccuracy,
                                    s.loadedVolts, kVolts))
                return p;
            if (const JsonValue* amps = item.find("loadAmps")) {
                if (Problem p = positive(*amps, key + ".loadAmps", s.loadAmps))
                    return p;
                if (Problem p = within(s.loadAmps, key + ".loadAmps", kAmps))
                    return p;
            }
            m.secondaries.push_back(s);
        }
    }

    if (const JsonValue* list = root.find("resistances")) {
        if (list->kind != JsonValue::Kind::Array)
            return Refusal{"resistances", "must be an array", "必须是数组"};
        for (std::size_t i = 0; i < list->elements.size(); ++i) {
            const JsonValue& item = list->elements[i];
            const std::string key = "resistances[" + std::to_string(i) + "]";
            if (item.kind != JsonValue::Kind::Object)
                return Refusal{key, "must be an object", "必须是对象"};
            ResistanceReading r;
            if (Problem p = windingName(item.find("name"), key + ".name", true, r.winding))
                return p;
            std::optional<Reading> ohms;
            const JsonValue* value = item.find("ohms");
            if (!value)
                return Refusal{key + ".ohms", "is missing", "缺少此项"};
            if (Problem p = reading(value, key + ".ohms", kOhmsAccuracy, ohms, kOhms))
                return p;
            r.ohms = *ohms;
            if (const JsonValue* celsius = item.find("celsius")) {
                const std::optional<double> t = numberOf(*celsius);
                if (!t || !(*t > -50 && *t < 200))
                    return Refusal{key + ".celsius", "must be a temperature from -50 to 200",
                                   "必须是 -50 至 200 之间的温度"};
                r.celsius = *t;
            }
            m.resistances.push_back(r);
        }
    }

    if (const JsonValue* slots = root.find("slotBuilds")) {
        if (slots->kind != JsonValue::Kind::Object)
            return Refusal{"slotBuilds", "must be an object", "必须是对象"};
        if (Problem p = reading(slots->find("primary"), "slotBuilds.primary", kBuildAccuracy,
                                m.primarySlot, kBuild))
            return p;
        if (Problem p = reading(slots->find("secondary"), "slotBuilds.secondary", kBuildAccuracy,
                                m.secondarySlot, kBuild))
            return p;
    }
    if (Problem p = reading(root.find("rise"), "rise", kRiseAccuracy, m.rise, kRise))
        return p;

    bool loaded = false;
    for (const SecondaryReading& s : m.secondaries)
        loaded = loaded || s.openCircuitVolts || s.loadedVolts;
    if (!m.noLoad && !loaded && m.resistances.empty() && !m.primarySlot && !m.secondarySlot &&
        !m.rise)
        return Refusal{"(top)", "holds no measurement to fit", "没有可拟合的测量值"};
    return std::nullopt;
}

} // namespace

Expected<UnitMeasurements, std::string> readMeasurements(std::string_view json, Language language) {
    Expected<JsonValue, JsonReadError> root = parseJson(json);
    if (!root) {
        const JsonReadError& e = root.error();
        const std::string at = std::to_string(e.offset);
        return language == Language::Chinese
                   ? "不是有效的 JSON（第 " + at + " 字节）：" + std::string(e.message)
                   : "not valid JSON (at byte " + at + "): " + std::string(e.message);
    }
    UnitMeasurements m;
    if (const Problem problem = readAll(*root, m))
        return sentence(*problem, language);
    return m;
}

} // namespace eidesign
