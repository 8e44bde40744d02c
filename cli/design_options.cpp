#include "cli/design_options.h"

#include "design/construction.h"
#include "design/core_selection.h"
#include "fields/windings.h"

#include <string_view>

namespace eidesign::cli {
namespace {

struct Split {
    std::string_view head;
    std::string_view tail;
    bool found = false;
};

Split splitAt(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, {}, false};
    return {text.substr(0, at), text.substr(at + 1), true};
}

// The winding index of a row label P1, S1 ... S7, or 0.
int windingByName(std::string_view name) {
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        if (kWindingNames[static_cast<std::size_t>(k)] == name)
            return k;
    }
    return 0;
}

} // namespace

std::string checkSecondary(const std::string& value) {
    if (!splitAt(value, ':').found)
        return "expected VOLTS:AMPS, for example 12:0.5";
    return {};
}

std::string checkWire(const std::string& value) {
    const Split winding = splitAt(value, '=');
    if (!winding.found)
        return "expected WINDING=DIAMETER or WINDING=DIAMETERxSTRANDS, for example S1=0.5x2";
    const int k = windingByName(winding.head);
    if (k == 0)
        return "unknown winding \"" + std::string(winding.head) + "\"; use P1 or S1 to S7";
    if (k == kPrimary && splitAt(winding.tail, 'x').found)
        return "the strand count of P1 is always chosen by the calculation; give only its diameter";
    return {};
}

namespace {

// The keys of a core's full set, each with the field it goes into; stack goes to txtH.
struct FullSetKey {
    std::string_view key;
    Field field;
    bool required;
};
constexpr FullSetKey kFullSetKeys[] = {
    {"a", Field::coreTongue, true},     {"w", Field::coreWindowW, true},
    {"h", Field::coreWindowH, true},    {"stack", Field::txtH, true},
    {"width", Field::coreWidth, false}, {"height", Field::coreHeight, false},
};

// Whether a --core value is a full set (KEY=VALUE pairs) rather than SIZExSTACK.
bool isFullSet(std::string_view value) {
    return value.find('=') != std::string_view::npos;
}

// Each KEY=VALUE of a full set in turn, or the first thing wrong with it.
template <typename Each>
std::string forEachPair(std::string_view value, Each each) {
    std::string_view rest = value;
    while (true) {
        const Split item = splitAt(rest, ',');
        const Split pair = splitAt(item.head, '=');
        if (!pair.found)
            return "expected KEY=MM pairs joined by commas, not \"" + std::string(item.head) + "\"";
        const FullSetKey* known = nullptr;
        for (const FullSetKey& k : kFullSetKeys) {
            if (k.key == pair.head)
                known = &k;
        }
        if (!known)
            return "unknown key \"" + std::string(pair.head) +
                   "\"; use a, w, h, stack, and optionally width and height";
        each(*known, pair.tail);
        if (!item.found)
            return {};
        rest = item.tail;
    }
}

} // namespace

std::string checkCore(const std::string& value) {
    if (isFullSet(value)) {
        unsigned seen = 0;
        const std::string wrong =
            forEachPair(value, [&seen](const FullSetKey& k, std::string_view) {
                seen |= 1u << static_cast<unsigned>(&k - kFullSetKeys);
            });
        if (!wrong.empty())
            return wrong;
        for (const FullSetKey& k : kFullSetKeys) {
            if (k.required && !(seen & (1u << static_cast<unsigned>(&k - kFullSetKeys))))
                return "the full set lacks " + std::string(k.key) +
                       "; expected a=TONGUE,w=WINDOW_WIDTH,h=WINDOW_HEIGHT,stack=STACK in mm, "
                       "for example a=20,w=10,h=30,stack=30";
        }
        return {};
    }
    if (!splitAt(value, 'x').found)
        return "expected SIZExSTACK, the lamination size and the stack height in mm, for "
               "example 66x32, or the full set a=20,w=10,h=30,stack=30";
    return {};
}

std::string checkDc(const std::string& value) {
    const Split row = splitAt(value, '=');
    const int k = windingByName(row.head);
    if (!row.found || k < kFirstSecondary)
        return "expected S1 to S7, '=', then KIND:VOLTS:AMPS:MICROFARADS, for example "
               "S1=bridge:35V:3A:4700uF or S1=ct:12V:1A:2200uF";
    return {};
}

std::string checkField(const std::string& value) {
    const Split field = splitAt(value, '=');
    if (!field.found)
        return "expected NAME=TEXT, for example txtd00=1.5";
    if (!fieldByName(field.head))
        return "unknown field \"" + std::string(field.head) + "\"";
    return {};
}

void applyDesignOptions(const DesignOptions& options, InMemoryFields& fields) {
    if (options.primary)
        fields.setText(Field::cboU1, *options.primary);
    for (std::size_t s = 0; s < options.secondaries.size() && s < kMaxSecondaries; ++s) {
        const Split va = splitAt(options.secondaries[s], ':');
        const std::size_t k = kFirstSecondary + s;
        fields.setText(kVoltageFields[k], va.head);
        fields.setText(kCurrentFields[k], va.tail);
    }
    if (options.regulation)
        fields.setText(Field::cboE5, *options.regulation);
    if (options.maxWire)
        fields.setText(Field::txtd00, *options.maxWire);
    if (options.primaryTurns)
        fields.setText(Field::txtW1, *options.primaryTurns);
    if (options.frequency)
        fields.setText(Field::mainsHz, *options.frequency);
    if (options.mainsLow)
        fields.setText(Field::mainsLow, *options.mainsLow);
    if (options.mainsHigh)
        fields.setText(Field::mainsHigh, *options.mainsHigh);
    if (options.core) {
        fields.setText(Field::chkCore, "1");
        // One form or the other: the dimensions not given go back to "not given".
        for (Field field : kCoreDimensionFields)
            fields.setText(field, startupText(field));
        if (isFullSet(*options.core)) {
            forEachPair(*options.core, [&fields](const FullSetKey& k, std::string_view mm) {
                fields.setText(k.field, mm);
            });
        } else {
            const Split core = splitAt(*options.core, 'x');
            fields.setText(Field::TxtEI, core.head);
            fields.setText(Field::txtH, core.tail);
        }
    }
    for (const std::string& wire : options.wires) {
        const Split winding = splitAt(wire, '=');
        const auto k = static_cast<std::size_t>(windingByName(winding.head));
        const Split size = splitAt(winding.tail, 'x');
        fields.setText(kDiameterFields[k], size.head);
        if (size.found)
            fields.setText(kStrandFields[k], size.tail);
    }
    // The requirement goes in as written; the run says why one does not read.
    for (const std::string& dc : options.dc) {
        const Split row = splitAt(dc, '=');
        fields.setText(kDcFields[static_cast<std::size_t>(windingByName(row.head))], row.tail);
    }
    for (std::size_t i = 0; i < options.construction.size(); ++i) {
        if (options.construction[i])
            fields.setText(kConstructionFields[i], *options.construction[i]);
    }
    for (const std::string& field : options.fields) {
        const Split edit = splitAt(field, '=');
        if (const std::optional<Field> target = fieldByName(edit.head))
            fields.setText(*target, edit.tail);
    }
}

} // namespace eidesign::cli
