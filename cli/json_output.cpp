#include "cli/json_output.h"

#include "design/number_text.h"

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

void writeWindings(JsonWriter& writer, const DesignValues& values) {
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
        if (k != kPrimary)
            writeNumber(writer, "D", winding.D);
        writeNumber(writer, "MLT", winding.MLT);
        writeNumber(writer, "L", winding.L);
        writeNumber(writer, "R", winding.R);
        writer.EndObject();
    }
    writer.EndObject();
}

} // namespace

void writeFields(JsonWriter& writer, const InMemoryFields& fields) {
    writeKey(writer, "fields");
    writer.StartObject();
    for (Field field : kAllFields) {
        writeKey(writer, controlName(field));
        writeString(writer, fields.view(field));
    }
    writer.EndObject();
}

void writeRun(JsonWriter& writer, bool completed, std::string_view reason) {
    writer.StartObject();
    writeKey(writer, "outcome");
    if (completed) {
        writeString(writer, "completed");
    } else {
        writeString(writer, "stopped");
        writeKey(writer, "reason");
        writeString(writer, reason);
    }
    writer.EndObject();
}

void writeValues(JsonWriter& writer, const DesignValues& values) {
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
    writeCore(writer, values.core);
    writeWindings(writer, values);
    writer.EndObject();
}

} // namespace eidesign::cli
