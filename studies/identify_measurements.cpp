// The measurement file of an identification and the identification in words.

#include "studies/identify.h"

#include "text/number_text.h"
#include "json/json_reader.h"

#include <cmath>
#include <initializer_list>

namespace eidesign {
namespace {

using Kind = MeasurementProblem::Kind;

MeasurementProblem problem(Kind kind, std::string key) {
    return MeasurementProblem{kind, std::move(key), {}};
}

std::optional<double> numberOf(const JsonValue& value) {
    switch (value.kind) {
    case JsonValue::Kind::Integer:
        return static_cast<double>(value.integer);
    case JsonValue::Kind::Unsigned:
        return static_cast<double>(value.unsignedInteger);
    case JsonValue::Kind::Real:
        return value.real;
    default:
        return std::nullopt;
    }
}

// Refuses a member the object has no place for: a misspelt key would else drop its figure.
Expected<void, MeasurementProblem> onlyKeys(const JsonValue& object, const std::string& path,
                                            std::initializer_list<std::string_view> keys) {
    for (const JsonMember& member : object.members) {
        bool known = false;
        for (std::string_view key : keys)
            known = known || member.key == key;
        if (!known)
            return problem(Kind::UnknownKey, path + member.key);
    }
    return {};
}

// A figure above 0 at `key` of `object`; required unless `optional`.
Expected<std::optional<double>, MeasurementProblem>
positive(const JsonValue& object, std::string_view key, const std::string& path, bool optional) {
    const std::string at = path + std::string(key);
    const JsonValue* value = object.find(key);
    if (!value)
        return optional ? Expected<std::optional<double>, MeasurementProblem>(std::nullopt)
                        : Expected<std::optional<double>, MeasurementProblem>(
                              problem(Kind::Missing, at));
    const std::optional<double> number = numberOf(*value);
    if (!number || !std::isfinite(*number))
        return problem(Kind::NotNumber, at);
    if (!(*number > 0))
        return problem(Kind::NotPositive, at);
    return std::optional<double>(*number);
}

bool isPositive(double value) {
    return std::isfinite(value) && value > 0;
}

} // namespace

std::string describe(const MeasurementProblem& p, Language language) {
    const bool zh = language == Language::Chinese;
    const std::string& key = p.key;
    switch (p.kind) {
    case Kind::NotJson:
        return zh ? "不是 JSON 对象：" + p.detail : "not a JSON object: " + p.detail;
    case Kind::Missing:
        return zh ? "缺少 " + key : key + " is missing";
    case Kind::NotNumber:
        return zh ? key + " 必须是数字" : key + " must be a number";
    case Kind::NotPositive:
        return zh ? key + " 必须大于 0" : key + " must be above 0";
    case Kind::NotText:
        return zh ? key + " 必须是非空文字" : key + " must be a text, not empty";
    case Kind::NotObject:
        return zh ? key + " 必须是对象 {...}" : key + " must be an object {...}";
    case Kind::NotArray:
        return zh ? key + " 必须是数组 [...]" : key + " must be an array [...]";
    case Kind::Count:
        return key == "noLoad"
                   ? (zh ? "noLoad 只能有一组或两组读数" : "noLoad takes one or two readings")
                   : (zh ? "windings 须有初级和 1 至 7 个次级（2 至 8 项）"
                         : "windings takes the primary and one to seven secondaries (2 to 8 "
                           "entries)");
    case Kind::BadCore:
        return zh ? key + " 应为“尺寸x叠厚”，单位 mm，例如 \"66x32\""
                  : key + " must be SIZExSTACK in mm, for example \"66x32\"";
    case Kind::UnknownKey:
        return zh ? "未知的键 " + key : "unknown key " + key;
    case Kind::BadFrequency:
        return zh ? key + " 必须是 50、60 或 \"50/60\"" : key + " must be 50, 60 or \"50/60\"";
    case Kind::OutOfRange: {
        const std::size_t split = p.detail.find(kReasonSeparator);
        return zh ? key + " 超出范围：" + p.detail.substr(split + 1)
                  : key + " is out of range: " + p.detail.substr(0, split);
    }
    }
    return key;
}

Expected<void, MeasurementProblem> checkMeasurements(const Measurements& m) {
    if (!isPositive(m.supply))
        return problem(Kind::NotPositive, "supply");
    if (m.coreSize.empty() || m.coreStack.empty())
        return problem(Kind::BadCore, "core.size");
    if (!isPositive(m.testTurns))
        return problem(Kind::NotPositive, "testWinding.turns");
    if (!isPositive(m.testVolts))
        return problem(Kind::NotPositive, "testWinding.volts");
    if (!std::isfinite(m.temperature))
        return problem(Kind::NotNumber, "temperature");
    if (m.windings.size() < 2 || m.windings.size() > 8)
        return problem(Kind::Count, "windings");
    // Readings past these are misreadings, and would take the design far outside what the
    // program designs: a mains primary of 1 V to 1 kV, 20 test turns reading at least 10 mV.
    const auto outside = [](std::string key, std::string english, std::string chinese) {
        return MeasurementProblem{Kind::OutOfRange, std::move(key),
                                  std::move(english) + kReasonSeparator + std::move(chinese)};
    };
    if (m.supply < 1 || m.supply > 1000)
        return outside("supply", "a mains supply of 1 to 1000 V", "电源电压应为 1 至 1000 V");
    if (m.testTurns > 1000)
        return outside("testWinding.turns", "a test winding of at most 1000 turns",
                       "测试绕组至多 1000 匝");
    if (m.testVolts < 0.01 || m.testVolts > m.supply)
        return outside("testWinding.volts", "from 0.01 V up to the supply",
                       "应在 0.01 V 至电源电压之间");
    for (std::size_t k = 0; k < m.windings.size(); ++k) {
        const std::string at = "windings[" + std::to_string(k) + "].";
        if (m.windings[k].openCircuitVolts > 2000)
            return outside(at + "openCircuitVolts", "at most 2000 V", "至多 2000 V");
        // 1 milliohm is below what a hand-held meter reads, 100 kilohm above the primary of the
        // smallest mains transformer.
        if (m.windings[k].resistance < 0.001 || m.windings[k].resistance > 100000)
            return outside(at + "resistance", "from 0.001 to 100000 ohm",
                           "应在 0.001 至 100000 欧之间");
    }
    // The primary is read on the supply it is connected to: its open-circuit volts are that
    // supply, within a meter's and the mains' own few per cent.
    if (std::fabs(m.windings[0].openCircuitVolts / m.supply - 1) > 0.1)
        return outside("windings[0].openCircuitVolts",
                       "the primary's volts are the supply it is read on, within 10 %",
                       "初级开路电压即所接电源电压，相差不超过 10 %");
    for (std::size_t k = 0; k < m.windings.size(); ++k) {
        const std::string at = "windings[" + std::to_string(k) + "].";
        if (!isPositive(m.windings[k].openCircuitVolts))
            return problem(Kind::NotPositive, at + "openCircuitVolts");
        if (!isPositive(m.windings[k].resistance))
            return problem(Kind::NotPositive, at + "resistance");
    }
    if (m.noLoad.size() > 2)
        return problem(Kind::Count, "noLoad");
    for (std::size_t k = 0; k < m.noLoad.size(); ++k) {
        const std::string at = "noLoad[" + std::to_string(k) + "].";
        const NoLoadMeasurement& reading = m.noLoad[k];
        if (!isPositive(reading.volts))
            return problem(Kind::NotPositive, at + "volts");
        if (reading.amps && !isPositive(*reading.amps))
            return problem(Kind::NotPositive, at + "amps");
        if (reading.watts && !isPositive(*reading.watts))
            return problem(Kind::NotPositive, at + "watts");
    }
    return {};
}

Expected<Measurements, MeasurementProblem> readMeasurements(std::string_view json) {
    const Expected<JsonValue, JsonReadError> parsed = parseJson(json);
    if (!parsed) {
        const JsonReadError& error = parsed.error();
        return MeasurementProblem{Kind::NotJson,
                                  {},
                                  std::string(error.message.empty() ? "too deep" : error.message) +
                                      " (byte " + std::to_string(error.offset) + ")"};
    }
    const JsonValue& root = *parsed;
    if (root.kind != JsonValue::Kind::Object)
        return MeasurementProblem{Kind::NotJson, {}, "the text is no object {...}"};
    if (auto only = onlyKeys(
            root, "",
            {"supply", "core", "testWinding", "windings", "noLoad", "temperature", "frequency"});
        !only)
        return only.error();

    Measurements m;
    // Each figure is read, then every one is checked again by checkMeasurements.
    const auto take = [](const Expected<std::optional<double>, MeasurementProblem>& read,
                         double& into) {
        if (read && *read)
            into = **read;
        return read.hasValue();
    };
    auto supply = positive(root, "supply", "", false);
    if (!take(supply, m.supply))
        return supply.error();

    const JsonValue* core = root.find("core");
    if (!core)
        return problem(Kind::Missing, "core");
    if (core->kind != JsonValue::Kind::Object)
        return problem(Kind::NotObject, "core");
    if (auto only = onlyKeys(*core, "core.", {"size"}); !only)
        return only.error();
    const JsonValue* size = core->find("size");
    if (!size)
        return problem(Kind::Missing, "core.size");
    if (size->kind != JsonValue::Kind::String)
        return problem(Kind::NotText, "core.size");
    const std::size_t x = size->text.find('x');
    if (x == std::string::npos)
        return problem(Kind::BadCore, "core.size");
    m.coreSize = size->text.substr(0, x);
    m.coreStack = size->text.substr(x + 1);
    const std::optional<double> a = parseNumber(m.coreSize);
    const std::optional<double> h = parseNumber(m.coreStack);
    if (!a || !h || !(*a > 0) || !(*h > 0))
        return problem(Kind::BadCore, "core.size");

    const JsonValue* test = root.find("testWinding");
    if (!test)
        return problem(Kind::Missing, "testWinding");
    if (test->kind != JsonValue::Kind::Object)
        return problem(Kind::NotObject, "testWinding");
    if (auto only = onlyKeys(*test, "testWinding.", {"turns", "volts"}); !only)
        return only.error();
    if (auto turns = positive(*test, "turns", "testWinding.", false); !take(turns, m.testTurns))
        return turns.error();
    if (auto volts = positive(*test, "volts", "testWinding.", false); !take(volts, m.testVolts))
        return volts.error();

    const JsonValue* windings = root.find("windings");
    if (!windings)
        return problem(Kind::Missing, "windings");
    if (windings->kind != JsonValue::Kind::Array)
        return problem(Kind::NotArray, "windings");
    if (windings->elements.size() < 2 || windings->elements.size() > 8)
        return problem(Kind::Count, "windings");
    for (std::size_t k = 0; k < windings->elements.size(); ++k) {
        const JsonValue& entry = windings->elements[k];
        const std::string at = "windings[" + std::to_string(k) + "]";
        if (entry.kind != JsonValue::Kind::Object)
            return problem(Kind::NotObject, at);
        if (auto only = onlyKeys(entry, at + ".", {"name", "openCircuitVolts", "resistance"});
            !only)
            return only.error();
        WindingMeasurement w;
        const JsonValue* name = entry.find("name");
        if (!name)
            return problem(Kind::Missing, at + ".name");
        if (name->kind != JsonValue::Kind::String || name->text.empty())
            return problem(Kind::NotText, at + ".name");
        w.name = name->text;
        if (auto volts = positive(entry, "openCircuitVolts", at + ".", false);
            !take(volts, w.openCircuitVolts))
            return volts.error();
        if (auto ohms = positive(entry, "resistance", at + ".", false); !take(ohms, w.resistance))
            return ohms.error();
        m.windings.push_back(std::move(w));
    }

    if (const JsonValue* noLoad = root.find("noLoad")) {
        if (noLoad->kind != JsonValue::Kind::Array)
            return problem(Kind::NotArray, "noLoad");
        if (noLoad->elements.empty() || noLoad->elements.size() > 2)
            return problem(Kind::Count, "noLoad");
        for (std::size_t k = 0; k < noLoad->elements.size(); ++k) {
            const JsonValue& entry = noLoad->elements[k];
            const std::string at = "noLoad[" + std::to_string(k) + "]";
            if (entry.kind != JsonValue::Kind::Object)
                return problem(Kind::NotObject, at);
            if (auto only = onlyKeys(entry, at + ".", {"volts", "amps", "watts"}); !only)
                return only.error();
            NoLoadMeasurement reading;
            if (auto volts = positive(entry, "volts", at + ".", false); !take(volts, reading.volts))
                return volts.error();
            auto amps = positive(entry, "amps", at + ".", true);
            if (!amps)
                return amps.error();
            reading.amps = *amps;
            auto watts = positive(entry, "watts", at + ".", true);
            if (!watts)
                return watts.error();
            reading.watts = *watts;
            m.noLoad.push_back(reading);
        }
    }
    if (const JsonValue* temperature = root.find("temperature")) {
        const std::optional<double> t = numberOf(*temperature);
        // Copper below -200 C or above 200 C is no workbench reading.
        if (!t || !std::isfinite(*t) || *t < -200 || *t > 200)
            return problem(Kind::NotNumber, "temperature");
        m.temperature = *t;
    }
    if (const JsonValue* frequency = root.find("frequency")) {
        const std::optional<double> f = numberOf(*frequency);
        if (f && (*f == 50 || *f == 60))
            m.frequency = formatNumber(*f);
        else if (frequency->kind == JsonValue::Kind::String && frequency->text == "50/60")
            m.frequency = "50/60";
        else
            return problem(Kind::BadFrequency, "frequency");
    }
    if (auto checked = checkMeasurements(m); !checked)
        return checked.error();
    return m;
}

std::vector<std::string> identificationLines(const Identification& id, Language language) {
    const bool zh = language == Language::Chinese;
    std::vector<std::string> lines;
    lines.push_back((zh ? "每伏匝数     " : "Turns per volt  ") + formatFigure(id.turnsPerVolt, 4) +
                    (zh ? "（测试绕组匝数 / 其电压）" : " (test turns / test volts)"));
    lines.push_back((zh ? "初级电动势   " : "Primary EMF     ") + formatFigure(id.primaryEmf, 1) +
                    " V" +
                    (id.emfFromNoLoad ? (zh ? "（电源减去空载电流在 R1 上的压降）"
                                            : " (the supply less the no-load current's drop in R1)")
                                      : (zh ? "（取电源电压：没有该电压下的空载读数）"
                                            : " (taken as the supply: no no-load reading there)")));
    for (const IdentifiedWinding& w : id.windings) {
        std::string wire = formatNumber(w.diameter) + " mm";
        if (w.strands > 1)
            wire += " x " + formatNumber(w.strands);
        const std::string line =
            "  " + w.name + ": " + formatNumber(w.turns) + (zh ? " 匝（" : " turns (") +
            formatFigure(w.exactTurns, 1) + (zh ? "），线径 " : "), wire ") + wire +
            (zh ? "（电阻给出 " : " (the resistance gives ") + formatFigure(w.exactDiameter, 3) +
            " mm" + (zh ? "，平均匝长 " : ", mean turn ") + formatFigure(w.meanTurn, 1) + " cm" +
            (zh ? "）" : ")");
        lines.push_back(line);
    }
    lines.push_back((zh ? "磁密         " : "Flux density    ") + formatFigure(id.B, 2) + " T" +
                    (zh ? "，电源 +10 % 时 " : ", ") + formatFigure(id.Bhigh, 2) +
                    (zh ? " T" : " T at +10 % supply"));
    if (id.capacity)
        lines.push_back((zh ? "容量         " : "Capacity        ") +
                        capacitySentence(*id.capacity, language));
    for (const MainsVerdict& v : id.mains) {
        std::string line = (zh ? "接 " : "On ") + formatNumber(v.volts) + " V" +
                           (zh ? "：" : ": ") +
                           (v.safe ? (zh ? "安全" : "safe") : (zh ? "不安全" : "not safe"));
        if (v.outside) {
            line += (zh ? "，" : ", ") + outsideBasisReason(*v.outside, language);
        } else {
            line += (zh ? "，+10 % 时磁密 " : ", B ") + formatFigure(v.Bhigh, 2) +
                    (zh ? " T（限 1.75 T）" : " T at +10 % (limit 1.75 T)") +
                    (zh ? "，空载电流 " : ", no-load current ") + formatFigure(v.I0, 3) +
                    (zh ? " A（满载 " : " A (full load ") + formatFigure(v.I1, 3) +
                    (zh ? " A），温升 " : " A), rise ") + formatFigure(v.rise, 1) + " K";
            std::vector<std::string> why;
            if (v.fluxHigh)
                why.push_back(zh ? "铁心饱和" : "the core saturates");
            if (v.noLoadCurrentHigh)
                why.push_back(zh ? "空载电流大于满载电流"
                                 : "it draws more idling than at full load");
            if (v.riseHigh)
                why.push_back(zh ? "温升超过 50 K" : "the rise is above 50 K");
            for (std::size_t k = 0; k < why.size(); ++k)
                line += (k == 0 ? (zh ? "：" : ": ") : (zh ? "，" : ", ")) + why[k];
        }
        lines.push_back(line);
    }
    for (const NoLoadComparison& c : id.noLoad) {
        std::string line = (zh ? "空载 " : "No load at ") + formatNumber(c.measured.volts) + " V" +
                           (zh ? "：实测 " : ": measured ");
        std::vector<std::string> measured;
        if (c.measured.amps)
            measured.push_back(formatFigure(*c.measured.amps, 3) + " A");
        if (c.measured.watts)
            measured.push_back(formatFigure(*c.measured.watts, 2) + " W");
        for (std::size_t k = 0; k < measured.size(); ++k)
            line += (k == 0 ? "" : ", ") + measured[k];
        if (c.amps && c.watts)
            line += (zh ? "，估算 " : ", estimated ") + formatFigure(*c.amps, 3) + " A, " +
                    formatFigure(*c.watts, 2) + " W";
        lines.push_back(line);
    }
    if (!id.turnsHeld)
        lines.push_back(zh ? "注意：设计的匝数与识别的匝数不完全相同。"
                           : "Note: the design's turns are not all the identified ones.");
    return lines;
}

} // namespace eidesign
