#include "cli/identify_output.h"

#include "cli/json_output.h"
#include "text/number_text.h"

namespace eidesign::cli {
namespace {

// Six significant digits, as the estimates are written: figures that come through the C
// library's pow and log may differ in their last bit from one platform to another.
void figure(JsonWriter& writer, std::string_view key, double value) {
    writer.key(key);
    writer.number(*parseNumber(formatSignificant(value, 6)));
}

void flag(JsonWriter& writer, std::string_view key, bool value) {
    writer.key(key);
    writer.boolean(value);
}

} // namespace

void writeIdentification(JsonWriter& writer, const Identification& id) {
    writer.key("identify");
    writer.startObject();
    figure(writer, "turnsPerVolt", id.turnsPerVolt);
    figure(writer, "primaryEmf", id.primaryEmf);
    flag(writer, "emfFromNoLoad", id.emfFromNoLoad);
    writer.key("windings");
    writer.startArray();
    for (const IdentifiedWinding& w : id.windings) {
        writer.startObject();
        writer.key("name");
        writer.string(w.name);
        writer.key("row");
        writer.string(kWindingNames[static_cast<std::size_t>(w.row)]);
        figure(writer, "turns", w.turns);
        figure(writer, "exactTurns", w.exactTurns);
        figure(writer, "wire", w.diameter);
        figure(writer, "strands", w.strands);
        figure(writer, "exactDiameter", w.exactDiameter);
        figure(writer, "meanTurn", w.meanTurn);
        figure(writer, "resistance20", w.resistance20);
        figure(writer, "resistanceAsWound", w.resistanceAsWound);
        if (w.row != kPrimary) {
            figure(writer, "load", w.load);
            figure(writer, "fullLoadVolts", w.fullLoadVolts);
        }
        writer.endObject();
    }
    writer.endArray();
    figure(writer, "B", id.B);
    figure(writer, "Bhigh", id.Bhigh);
    if (id.capacity)
        writeCapacity(writer, *id.capacity);
    writer.key("mains");
    writer.startArray();
    for (const MainsVerdict& v : id.mains) {
        writer.startObject();
        figure(writer, "volts", v.volts);
        flag(writer, "safe", v.safe);
        if (v.outside) {
            writer.key("outsideBasis");
            writer.string(outsideBasisReason(*v.outside, Language::English));
        } else {
            figure(writer, "B", v.B);
            figure(writer, "Bhigh", v.Bhigh);
            figure(writer, "I0", v.I0);
            figure(writer, "I1", v.I1);
            figure(writer, "rise", v.rise);
            writer.key("flags");
            writer.startArray();
            if (v.fluxHigh)
                writer.string("fluxHigh");
            if (v.noLoadCurrentHigh)
                writer.string("noLoadCurrentHigh");
            if (v.riseHigh)
                writer.string("riseHigh");
            writer.endArray();
        }
        writer.endObject();
    }
    writer.endArray();
    writer.key("noLoad");
    writer.startArray();
    for (const NoLoadComparison& c : id.noLoad) {
        writer.startObject();
        figure(writer, "volts", c.measured.volts);
        if (c.measured.amps)
            figure(writer, "amps", *c.measured.amps);
        if (c.measured.watts)
            figure(writer, "watts", *c.measured.watts);
        if (c.amps)
            figure(writer, "estimatedAmps", *c.amps);
        if (c.watts)
            figure(writer, "estimatedWatts", *c.watts);
        writer.endObject();
    }
    writer.endArray();
    flag(writer, "turnsHeld", id.turnsHeld);
    writer.endObject();
}

} // namespace eidesign::cli
