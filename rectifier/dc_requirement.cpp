#include "rectifier/dc_requirement.h"

#include "fields/windings.h"
#include "text/number_text.h"

#include <cmath>

namespace eidesign {
namespace {

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A number with its unit after it, or none, spaces around either allowed ("35 V");
// nothing unless it is above 0.
std::optional<double> quantity(std::string_view text,
                               std::initializer_list<std::string_view> units) {
    text = trimSpaces(text);
    for (std::string_view unit : units) {
        if (text.size() > unit.size() && text.substr(text.size() - unit.size()) == unit) {
            text.remove_suffix(unit.size());
            text = trimSpaces(text);
            break;
        }
    }
    const std::optional<double> value = parseNumber(text);
    if (!value || !std::isfinite(*value) || !(*value > 0))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DcRequirement> parseDcRequirement(std::string_view text) {
    std::string_view parts[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t colon = text.find(':');
        if ((colon == std::string_view::npos) != (i == 3))
            return std::nullopt;
        parts[i] = text.substr(0, colon);
        text = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    }
    DcRequirement requirement;
    const std::string_view kind = trimSpaces(parts[0]);
    if (kind == "bridge")
        requirement.kind = RectifierKind::Bridge;
    else if (kind == "ct")
        requirement.kind = RectifierKind::CentreTap;
    else
        return std::nullopt;
    // "min15V": the least the rail may fall to, the ripple's trough at low mains and full
    // load, for a regulator's input; a plain voltage is the mean at full load, nominal mains.
    std::string_view volts = trimSpaces(parts[1]);
    if (volts.substr(0, 3) == "min") {
        requirement.minimum = true;
        volts.remove_prefix(3);
    }
    const std::optional<double> Vdc = quantity(volts, {"V", "v"});
    const std::optional<double> Idc = quantity(parts[2], {"A", "a"});
    // The micro sign (U+00B5) and the Greek mu (U+03BC) look the same, and keyboards give either.
    const std::optional<double> microfarads =
        quantity(parts[3], {"uF", "\u00b5F", "\u03bcF", "uf"});
    if (!Vdc || !Idc || !microfarads)
        return std::nullopt;
    requirement.Vdc = *Vdc;
    requirement.Idc = *Idc;
    requirement.C = *microfarads * 1e-6;
    return requirement;
}

std::string dcRequirementText(const DcRequirement& requirement) {
    return std::string(requirement.kind == RectifierKind::Bridge ? "bridge:" : "ct:") +
           (requirement.minimum ? "min" : "") + formatNumber(requirement.Vdc) +
           "V:" + formatNumber(requirement.Idc) + "A:" + formatNumber(requirement.C * 1e6) + "uF";
}

Expected<DcRequirement, DcBox> dcRequirementOfParts(std::string_view kind, std::string_view volts,
                                                    std::string_view amps,
                                                    std::string_view microfarads) {
    // Each part is read in a requirement whose other parts the grammar takes, so that
    // the part refused is the one at fault; a colon inside a part is refused with it.
    const auto readsAs = [](std::string_view k, std::string_view v, std::string_view a,
                            std::string_view c) {
        for (std::string_view part : {k, v, a, c}) {
            if (part.find(':') != std::string_view::npos)
                return std::optional<DcRequirement>();
        }
        return parseDcRequirement(std::string(k) + ':' + std::string(v) + ':' + std::string(a) +
                                  ':' + std::string(c));
    };
    if (!readsAs(kind, "1", "1", "1"))
        return DcBox::Kind;
    if (!readsAs("bridge", volts, "1", "1"))
        return DcBox::Volts;
    if (!readsAs("bridge", "1", amps, "1"))
        return DcBox::Amps;
    if (!readsAs("bridge", "1", "1", microfarads))
        return DcBox::Microfarads;
    return *readsAs(kind, volts, amps, microfarads);
}

std::string dcBoxReason(DcBox part, Language language) {
    const bool zh = language == Language::Chinese;
    switch (part) {
    case DcBox::Kind:
        return zh ? "整流方式必须是桥式（bridge）或全波中心抽头（ct）。"
                  : "The rectifier must be a bridge (bridge) or a full-wave centre tap (ct).";
    case DcBox::Volts:
        return zh ? "直流电压必须是大于 0 的伏数。"
                  : "The DC voltage must be a number of volts above 0.";
    case DcBox::Amps:
        return zh ? "直流电流必须是大于 0 的安数。"
                  : "The DC current must be a number of amperes above 0.";
    case DcBox::Microfarads:
        return zh ? "电容必须是大于 0 的微法数。"
                  : "The capacitance must be a number of microfarads above 0.";
    }
    return {};
}

int lastRowTaken(RectifierKind kind, int winding) {
    return kind == RectifierKind::CentreTap ? winding + 1 : winding;
}

int feedingRow(const FormFields& fields, int winding) {
    if (winding < kFirstSecondary || winding > kLastSecondary)
        return 0;
    const auto text = [&fields](int k) {
        return fields.text(kDcFields[static_cast<std::size_t>(k)]);
    };
    // A centre tap takes the row after its own; the run stops on a requirement there.
    if (winding > kFirstSecondary) {
        const std::optional<DcRequirement> above = parseDcRequirement(text(winding - 1));
        if (above && lastRowTaken(above->kind, winding - 1) == winding)
            return winding - 1;
    }
    return text(winding).empty() ? 0 : winding;
}

bool hasDcRequirement(const FormFields& fields) {
    for (int k = kFirstSecondary; k <= kLastSecondary; ++k) {
        if (!fields.isEmpty(kDcFields[static_cast<std::size_t>(k)]))
            return true;
    }
    return false;
}

} // namespace eidesign
