#include "cli/json_output.h"

#include "assessment/estimates.h"
#include "assessment/verdict.h"
#include "text/number_text.h"

#include <array>
#include <cstring>

namespace eidesign::cli {
namespace {

void writeKey(JsonWriter& writer, std::string_view key) {
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

void writeString(JsonWriter& writer, std::string_view text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Numbers go out with the same digits as the field texts (at most 15
// significant), so 9 x 0.1 reads 0.9 here as it does in txtP2.
void writeNumberValue(JsonWriter& writer, double value) {
    const std::string text = formatNumber(value);
    if (text.empty()) {
        writer.Null();
        return;
    }
    writer.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void writeNumber(JsonWriter& writer, std::string_view key, double value) {
    writeKey(writer, key);
    writeNumberValue(writer, value);
}

// Writes text as the inside of a JSON string, escaped as the writer escapes:
// quote, backslash and the control characters; at most 6 bytes per byte.
char* appendEscaped(char* out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char* run = text.data();
    const char* const end = text.data() + text.size();
    for (const char* p = run; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        std::memcpy(out, run, static_cast<std::size_t>(p - run));
        out += p - run;
        run = p + 1;
        *out++ = '\\';
        switch (c) {
        case '"':
        case '\\':
            *out++ = static_cast<char>(c);
            break;
        case '\b':
            *out++ = 'b';
            break;
        case '\f':
            *out++ = 'f';
            break;
        case '\n':
            *out++ = 'n';
            break;
        case '\r':
            *out++ = 'r';
            break;
        case '\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = kHex[c >> 4];
            *out++ = kHex[c & 0xF];
        }
    }
    std::memcpy(out, run, static_cast<std::size_t>(end - run));
    return out + (end - run);
}

void writeCore(JsonWriter& writer, const CoreData& core) {
    writeKey(writer, "core");
    writer.StartObject();
    writeNumber(writer, "height", core.height);
    writeNumber(writer, "tongue", core.tongue);
    writeNumber(writer, "windowWidth", core.windowWidth);
    writeNumber(writer, "windowHeight", core.windowHeight);
    writeNumber(writer, "width", core.width);
    writeNumber(writer, "mltA", core.mltA);
    writeNumber(writer, "depth", core.depth);
    writeNumber(writer, "mltB", core.mltB);
    writeNumber(writer, "traverse", core.traverse);
    writeNumber(writer, "Awin", core.Awin);
    writer.EndObject();
}

void writeOptional(JsonWriter& writer, std::string_view key, const std::optional<double>& value) {
    writeKey(writer, key);
    if (value)
        writeNumberValue(writer, *value);
    else
        writer.Null();
}

void writeWindings(JsonWriter& writer, const DesignValues& values, const Assessment* assessment) {
    writeKey(writer, "windings");
    writer.StartObject();
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const WindingValues& winding = values.windings[i];
        writeKey(writer, kWindingNames[i]);
        writer.StartObject();
        writeKey(writer, "sized");
        writer.Bool(winding.sized);
        writeNumber(writer, "N", winding.N);
        if (k != kPrimary)
            writeNumber(writer, "Ncorrected", winding.Ncorrected);
        writeNumber(writer, "n", winding.n);
        writeNumber(writer, "d", winding.d);
        // A sized winding's D is its insulated diameter as wound; the turn length took
        // the same figure except above the outer-diameter table.
        const std::optional<LayerBuild>* layers =
            assessment ? &assessment->fill.windings[i] : nullptr;
        if (layers && *layers)
            writeNumber(writer, "D", (*layers)->D);
        else if (k != kPrimary)
            writeNumber(writer, "D", winding.D);
        writeNumber(writer, "MLT", winding.MLT);
        writeNumber(writer, "L", winding.L);
        writeNumber(writer, "R", winding.R);
        if (layers && *layers) {
            writeNumber(writer, "perLayer", (*layers)->perLayer);
            // No conductor across the traverse: the winding has no layers to count.
            const bool fits = (*layers)->perLayer != 0;
            writeOptional(writer, "layers", fits ? std::optional((*layers)->layers) : std::nullopt);
            writeOptional(writer, "build", fits ? std::optional((*layers)->build) : std::nullopt);
        }
        if (winding.sized) {
            writeNumber(writer, "wire", wireLength(values, k));
            writeNumber(writer, "mass", copperMass(values, k));
        }
        writer.EndObject();
    }
    writer.EndObject();
}

} // namespace

void writeFields(JsonWriter& writer, rapidjson::StringBuffer& stream,
                 const InMemoryFields& fields) {
    // Every output line carries all 53 fields, and the writer's general path
    // (a key check and an escape lookup per character, then a byte-by-byte
    // copy) is most of a session's JSON cost. So the writer only writes the
    // key and learns that a value follows (an empty raw value); the object
    // itself goes straight into its stream, from member prefixes fixed at
    // compile time and texts copied whole unless they need escaping.
    static constexpr std::array<std::string_view, kFieldCount> kMemberPrefixes{{
#define EIDESIGN_FIELD_PREFIX(name, startup) "\"" #name "\":\"",
        EIDESIGN_FIELDS(EIDESIGN_FIELD_PREFIX)
#undef EIDESIGN_FIELD_PREFIX
    }};
    writeKey(writer, "fields");
    writer.RawValue("", 0, rapidjson::kObjectType);

    std::size_t bound = 2;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        bound += 2 + kMemberPrefixes[i].size() + 6 * fields.view(kAllFields[i]).size();
    char* const begin = stream.Push(bound);
    char* out = begin;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        *out++ = i == 0 ? '{' : ',';
        std::memcpy(out, kMemberPrefixes[i].data(), kMemberPrefixes[i].size());
        out += kMemberPrefixes[i].size();
        out = appendEscaped(out, fields.view(kAllFields[i]));
        *out++ = '"';
    }
    *out++ = '}';
    stream.Pop(bound - static_cast<std::size_t>(out - begin));
}

void writeRun(JsonWriter& writer, bool completed, std::string_view reason,
              const std::vector<CarriedValue>* carried) {
    writer.StartObject();
    writeKey(writer, "outcome");
    if (completed) {
        writeString(writer, "completed");
    } else {
        writeString(writer, "stopped");
        writeKey(writer, "reason");
        writeString(writer, reason);
    }
    if (carried) {
        writeKey(writer, "carriedOver");
        writer.StartArray();
        for (const CarriedValue& value : *carried)
            writeString(writer, controlName(value.field));
        writer.EndArray();
    }
    writer.EndObject();
}

namespace {

// The estimates come through pow and log of the C library, whose last bit may
// differ from one platform's to another's: six significant digits keep every
// output line the same everywhere and are more than the estimates are worth.
void writeEstimate(JsonWriter& writer, std::string_view key, double value) {
    writeNumber(writer, key, *parseNumber(formatSignificant(value, 6)));
}

void writeEstimates(JsonWriter& writer, const DesignValues& values, const Estimates& e) {
    writeKey(writer, "estimates");
    writer.StartObject();
    writeEstimate(writer, "B", e.B);
    writeEstimate(writer, "Bhigh", e.Bhigh);
    writeEstimate(writer, "pathLength", e.pathLength);
    writeEstimate(writer, "surface", e.surface);
    writeEstimate(writer, "B0", e.B0);
    writeEstimate(writer, "coreLoss0", e.coreLoss0);
    writeEstimate(writer, "I0", e.I0);
    writeEstimate(writer, "Im0", e.Im0);
    writeEstimate(writer, "noLoadLoss", e.noLoadLoss);
    writeEstimate(writer, "coreLoss", e.coreLoss);
    writeEstimate(writer, "copperLoss", e.copperLoss);
    writeEstimate(writer, "I1", e.I1);
    writeEstimate(writer, "output", e.output);
    writeEstimate(writer, "efficiency", e.efficiency);
    writeEstimate(writer, "rise", e.rise);
    writeEstimate(writer, "copperTemperature", e.copperTemperature);
    writeKey(writer, "secondaries");
    writer.StartObject();
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!values.windings[i].sized)
            continue;
        writeKey(writer, kWindingNames[i]);
        writer.StartObject();
        writeEstimate(writer, "Unoload", e.Unoload[i]);
        writeEstimate(writer, "Uwarm", e.Uwarm[i]);
        writer.EndObject();
    }
    writer.EndObject();
    writeKey(writer, "flags");
    writer.StartArray();
    if (e.fluxHigh)
        writeString(writer, "Bhigh");
    if (e.noLoadCurrentHigh)
        writeString(writer, "I0");
    if (e.riseHigh)
        writeString(writer, "rise");
    writer.EndArray();
    writer.EndObject();
}

void writeChecks(JsonWriter& writer, const Assessment& assessment) {
    writeKey(writer, "checks");
    writer.StartArray();
    for (const Check& check : assessment.checks) {
        writer.StartObject();
        writeKey(writer, "name");
        writeString(writer, checkName(check.kind));
        writeOptional(writer, "value", check.value);
        writeNumber(writer, "limit", check.limit);
        writeKey(writer, "result");
        writeString(writer, resultName(check.result));
        writer.EndObject();
    }
    writer.EndArray();
}

} // namespace

void writeValues(JsonWriter& writer, const DesignValues& values, const Assessment* assessment) {
    writeKey(writer, "values");
    writer.StartObject();
    writeNumber(writer, "P2", values.P2);
    writeNumber(writer, "EI", values.EI);
    writeNumber(writer, "H", values.H);
    writeNumber(writer, "Pmax", values.Pmax);
    writeKey(writer, "Bshown");
    if (values.Bshown)
        writeNumberValue(writer, *values.Bshown);
    else
        writer.Null();
    writeNumber(writer, "Wcore", values.Wcore);
    writeNumber(writer, "B", values.B);
    writeNumber(writer, "TPV", values.TPV);
    writeNumber(writer, "I1estimate", values.I1estimate);
    writeNumber(writer, "J1", values.J1);
    writeNumber(writer, "J2", values.J2);
    writeNumber(writer, "Pcu", values.Pcu);
    writeNumber(writer, "I1", values.I1);
    writeOptional(writer, "Bact", values.Bact);
    writeOptional(writer, "K1", assessment ? assessment->fill.K1 : std::nullopt);
    writeOptional(writer, "K2", assessment ? assessment->fill.K2 : std::nullopt);
    writeCore(writer, values.core);
    writeWindings(writer, values, assessment);
    if (assessment) {
        writeChecks(writer, *assessment);
        // The estimates are worked out only where they are shown, not on every Calculate.
        if (const std::optional<Estimates> estimates = estimateDesign(values))
            writeEstimates(writer, values, *estimates);
    }
    writer.EndObject();
}

} // namespace eidesign::cli
