#include "checks/verdict.h"

#include "fields/windings.h"
#include "text/number_text.h"

#include <algorithm>

namespace eidesign {
namespace {

std::string capitalize(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string shown(const Check& check) {
    if (!check.value)
        return {};
    switch (check.kind) {
    case CheckKind::PrimaryFill:
    case CheckKind::SecondaryFill:
        return formatFigure(*check.value, 2);
    case CheckKind::FluxDensity:
        return formatFigure(*check.value, 2) + " T";
    case CheckKind::Regulation:
        return formatFigure(*check.value, 1) + "%";
    case CheckKind::Rise:
        return formatFigure(*check.value, 1) + " K";
    case CheckKind::DcVoltage:
        return formatFigure(*check.value, 2) + " V";
    }
    return {};
}

std::string shownLimit(const Check& check) {
    switch (check.kind) {
    case CheckKind::PrimaryFill:
    case CheckKind::SecondaryFill:
        return formatFigure(check.limit, 2);
    case CheckKind::FluxDensity:
        return formatFigure(check.limit, 2) + " T";
    case CheckKind::Regulation:
        return formatNumber(check.limit) + "%";
    case CheckKind::Rise:
        return formatNumber(check.limit) + " K";
    case CheckKind::DcVoltage:
        return formatFigure(check.limit, 2) + " V";
    }
    return {};
}

std::string subject(CheckKind kind, bool zh);

std::string subject(const Check& check, bool zh) {
    if (check.window)
        return zh ? "单格骨架槽满率" : "single-section window fill";
    return subject(check.kind, zh);
}

std::string subject(CheckKind kind, bool zh) {
    switch (kind) {
    case CheckKind::PrimaryFill:
        return zh ? "初级槽满率" : "primary slot fill";
    case CheckKind::SecondaryFill:
        return zh ? "次级槽满率" : "secondary slot fill";
    case CheckKind::FluxDensity:
        return zh ? "磁通密度" : "flux density as wound";
    case CheckKind::Regulation:
        return zh ? "S1 实际电压调整率" : "S1 actual regulation";
    case CheckKind::Rise:
        return zh ? "满载温升" : "temperature rise at full load";
    case CheckKind::DcVoltage:
        return zh ? "满载直流电压" : "DC at full load";
    }
    return {};
}

std::string resultWord(CheckResult result, bool zh) {
    switch (result) {
    case CheckResult::Pass:
        return zh ? "通过" : "pass";
    case CheckResult::Tight:
        return zh ? "偏紧" : "tight";
    case CheckResult::Fail:
        return zh ? "不通过" : "fail";
    }
    return {};
}

std::string windingName(const Check& check) {
    return std::string(kWindingNames[static_cast<std::size_t>(check.winding)]);
}

// The worst check in a few words, with its figure.
std::string failing(const Check& check, bool zh) {
    if (check.kind == CheckKind::DcVoltage) {
        const std::string name = windingName(check);
        const std::string got = check.value ? shown(check) : std::string("—");
        if (check.minimum)
            return zh ? name + " 低压谷值 " + got + "，要求至少 " + shownLimit(check)
                      : name + " trough " + got + " for at least " + shownLimit(check);
        return zh ? name + " 满载直流 " + got + "，要求 " + shownLimit(check)
                  : name + " DC " + got + " for " + shownLimit(check);
    }
    const std::string value = shown(check);
    const std::string name = checkName(check.kind);
    const bool fill =
        check.kind == CheckKind::PrimaryFill || check.kind == CheckKind::SecondaryFill;
    if (fill) {
        const bool primary = check.kind == CheckKind::PrimaryFill;
        // A single-section bobbin's one window holds every winding.
        const std::string which = check.window ? (zh ? "单格骨架" : "single-section window")
                                  : primary    ? (zh ? "初级" : "primary")
                                               : (zh ? "次级" : "secondary");
        if (!check.value)
            return zh ? which + "槽绕不下：导线宽于槽" : which + ": wire wider than slot";
        if (check.result == CheckResult::Fail)
            return zh ? which + "槽绕不下 " + name + "=" + value
                      : which + " does not fit, " + name + " " + value;
        return zh ? which + "槽过满 " + name + "=" + value
                  : which + " slot over-full, " + name + " " + value;
    }
    if (check.kind == CheckKind::FluxDensity) {
        // The high end of the mains is named where it, not the nominal figure, fails.
        if (check.cornerValue && *check.cornerValue > kFluxDensityAtHighSupplyLimit &&
            !(*check.value > check.limit)) {
            const std::string high = formatFigure(*check.cornerValue, 2) + " T";
            return zh ? "电网 " + check.corner + " 时磁通密度过高 B=" + high
                      : "flux density too high at " + check.corner + ", B " + high;
        }
        return zh ? "磁通密度过高 B=" + value : "flux density too high, B " + value;
    }
    if (check.kind == CheckKind::Rise) {
        if (!check.value)
            return zh ? "温升无法估算" : "no estimate of the rise";
        // Chinese names the corner first ("电网 +10 % 50 Hz 时温升过高"), English after.
        const std::string at = check.corner.empty() ? std::string()
                               : zh                 ? "电网 " + check.corner + " 时"
                                                    : " at " + check.corner;
        if (check.result == CheckResult::Fail)
            return zh ? at + "温升过高 " + value + "（允许 " + shownLimit(check) + "）"
                      : "runs hot, rise " + value + at + " above " + shownLimit(check);
        return zh ? at + "温升偏高 " + value + "，接近 " + shownLimit(check)
                  : "runs warm, rise " + value + at + " near " + shownLimit(check);
    }
    return zh ? "电压调整率超出 " + value + "（允许 " + shownLimit(check) + "）"
              : "regulation " + value + " above " + shownLimit(check);
}

} // namespace

std::string checkName(CheckKind kind) {
    switch (kind) {
    case CheckKind::PrimaryFill:
        return "K1";
    case CheckKind::SecondaryFill:
        return "K2";
    case CheckKind::FluxDensity:
        return "B";
    case CheckKind::Regulation:
        return "U21";
    case CheckKind::Rise:
        return "rise";
    case CheckKind::DcVoltage:
        return "DC";
    }
    return {};
}

std::string checkName(const Check& check) {
    if (check.kind == CheckKind::DcVoltage)
        return "DC:" + windingName(check);
    return checkName(check.kind);
}

std::string_view resultName(CheckResult result) {
    switch (result) {
    case CheckResult::Pass:
        return "pass";
    case CheckResult::Tight:
        return "tight";
    case CheckResult::Fail:
        return "fail";
    }
    return {};
}

std::string verdictLine(const Assessment& assessment, Language language) {
    const bool zh = language == Language::Chinese;
    const Check* worst = worstCheck(assessment);
    if (!worst)
        return zh ? "通过全部检查" : "passes every check";
    return failing(*worst, zh);
}

namespace {

// A deviation in percent with its sign, "+3.8" or "-7.0"; none on a figure shown as 0.
std::string signedFigure(double value, int decimals) {
    const std::string text = formatFigure(value, decimals);
    const bool zero = text.find_first_not_of("-0.") == std::string::npos;
    if (zero)
        return text.front() == '-' ? text.substr(1) : text;
    return text.front() == '-' ? text : std::string("+").append(text);
}

// "DC at full load" of one row: the figure against the one asked, and the bands.
std::string describeDcCheck(const Check& check, bool zh, Language language) {
    const std::string name = windingName(check);
    const std::string asked = formatFigure(check.limit, 2);
    if (check.problem)
        return zh ? name + " 满载直流电压：无法计算（" +
                        rectifierProblemReason(*check.problem, language) + "）：不通过"
                  : name + " DC at full load: none (" +
                        rectifierProblemReason(*check.problem, language) + "): fail";
    const std::string percent = signedFigure(100 * check.deviation, 1);
    const char* word = check.result == CheckResult::Pass    ? (zh ? "通过" : "pass")
                       : check.result == CheckResult::Tight ? (zh ? "偏紧" : "tight")
                                                            : (zh ? "不通过" : "fail");
    const std::string tight = formatNumber(100 * kDcDeviationTight);
    const std::string fail = formatNumber(100 * kDcDeviationFail);
    // A flag beside the result, which it does not change.
    const bool rippled = check.ripple > kDcRippleShare;
    const std::string share = formatFigure(100 * check.ripple, 0);
    const std::string most = formatNumber(100 * kDcRippleShare);
    const std::string flag = !rippled ? std::string()
                             : zh
                                 ? "；注意：纹波为直流的 " + share + " %，超过 " + most + " %"
                                 : "; flag: ripple " + share + " % of the DC, above " + most + " %";
    if (check.minimum) {
        const std::string low = formatNumber(100 * check.mainsLow);
        return zh ? name + " 电网 " + low + " % 满载时纹波谷值 " + check.text + " V，要求至少 " +
                        asked + " V（" + percent + " %，低于要求偏紧，低于 -" + tight +
                        " % 不通过，高于 +" + fail + " % 偏紧）：" + word + flag
                  : name + " trough at " + low + " % mains, full load " + check.text +
                        " V for at least " + asked + " V asked (" + percent +
                        " %; below it tight, below -" + tight + " % fail, above +" + fail +
                        " % tight): " + word + flag;
    }
    return zh ? name + " 满载直流电压 " + check.text + " V，要求 " + asked + " V（" + percent +
                    " %，偏离超过 ±" + tight + " % 偏紧，超过 ±" + fail + " % 不通过" + "）：" +
                    word + flag
              : name + " DC at full load " + check.text + " V for " + asked + " V asked (" +
                    percent + " %; beyond ±" + tight + " % tight, beyond ±" + fail +
                    " % fail): " + word + flag;
}

} // namespace

std::string describeCheck(const Check& check, Language language) {
    const bool zh = language == Language::Chinese;
    if (check.kind == CheckKind::DcVoltage)
        return describeDcCheck(check, zh, language);
    if (check.kind == CheckKind::Rise) {
        if (!check.value)
            return zh ? subject(check, zh) + "：无法估算（" +
                            outsideBasisReason(*check.outside, language) + "）：不通过"
                      : capitalize(subject(check, zh)) + ": none (" +
                            outsideBasisReason(*check.outside, language) + "): fail";
        // The tight band is named where it is the reason.
        const std::string tight = formatNumber(kRiseTight) + " K";
        const bool warm = check.result == CheckResult::Tight;
        const std::string at = check.corner.empty() ? std::string()
                               : zh                 ? "电网 " + check.corner + " 时；"
                                                    : " at " + check.corner;
        return zh ? subject(check, zh) + " " + shown(check) + "（" + at + "要求不超过 " +
                        shownLimit(check) + (warm ? "，超过 " + tight + " 偏紧" : "") + "）：" +
                        resultWord(check.result, zh)
                  : capitalize(subject(check, zh)) + " " + shown(check) + at + " (at most " +
                        shownLimit(check) + (warm ? ", tight above " + tight : "") +
                        "): " + resultWord(check.result, zh);
    }
    const std::string value =
        check.value ? shown(check)
                    : std::string(zh ? "导线宽于槽" : "a conductor wider than the slot");
    const std::string limit = shownLimit(check);
    const std::string name = checkName(check.kind);
    const std::string bound = check.kind == CheckKind::Regulation ||
                                      check.kind == CheckKind::FluxDensity ||
                                      check.kind == CheckKind::Rise
                                  ? (zh ? "不超过 " : "at most ")
                                  : (zh ? "小于 " : "below ");
    // A flux density judged at the corners gives the highest of them beside its own.
    const std::string high = check.cornerValue ? formatFigure(*check.cornerValue, 2) + " T" : "";
    const std::string highLimit = formatFigure(kFluxDensityAtHighSupplyLimit, 2) + " T";
    const std::string corner =
        !check.cornerValue ? std::string()
        : zh ? "；电网 " + check.corner + " 时 " + high + "（要求不超过 " + highLimit + "）"
             : "; at " + check.corner + " " + high + " (at most " + highLimit + ")";
    return zh ? subject(check, zh) + " " + name + "=" + value + "（要求" + bound + limit + "）" +
                    corner + "：" + resultWord(check.result, zh)
              : capitalize(subject(check, zh)) + " " + name + " " + value + " (" + bound + limit +
                    ")" + corner + ": " + resultWord(check.result, zh);
}

std::string describeDcCheck(const DcSecondary& row, Language language) {
    return describeCheck(dcCheck(row), language);
}

std::string verdictDetails(const Assessment& assessment, Language language) {
    std::string text;
    for (const Check& check : assessment.checks) {
        if (!text.empty())
            text += '\n';
        text += describeCheck(check, language);
    }
    return text;
}

std::string carriedValueName(const CarriedValue& value, Language language) {
    const bool zh = language == Language::Chinese;
    if (value.field == Field::txtW1)
        return (zh ? "P1 匝数 " : "P1 turns ") + value.text;
    if (value.field == Field::chkCore)
        return (zh ? "铁心 " : "core ") + value.text + " mm";
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const std::string winding(kWindingNames[i]);
        if (value.field == kDiameterFields[i])
            return winding + (zh ? " 线径 " : " wire ") + value.text + " mm";
        if (value.field == kStrandFields[i])
            return winding + (zh ? " 并联根数 " : " strands ") + value.text;
    }
    return std::string(controlName(value.field)) + ' ' + value.text;
}

namespace {

std::string carriedList(const std::vector<CarriedValue>& carried, Language language) {
    const bool zh = language == Language::Chinese;
    std::string list;
    for (const CarriedValue& value : carried) {
        if (!list.empty())
            list += zh ? "、" : ", ";
        list += carriedValueName(value, language);
    }
    return list;
}

} // namespace

std::string carriedOverLine(const std::vector<CarriedValue>& carried, Language language) {
    if (carried.empty())
        return {};
    // The box is narrow: the method's symbols (W1, d1 .. d8, n2 .. n8), and a
    // strand count only where its winding's diameter is not named already.
    std::string list;
    for (const CarriedValue& value : carried) {
        std::string symbol;
        if (value.field == Field::txtW1)
            symbol = "W1";
        if (value.field == Field::chkCore)
            symbol = language == Language::Chinese ? "铁心" : "core";
        for (int k = kPrimary; k <= kLastSecondary; ++k) {
            const auto i = static_cast<std::size_t>(k);
            // The winding's index as one digit (1 to 8) after the letter.
            const char digit = static_cast<char>('0' + k);
            if (value.field == kDiameterFields[i])
                symbol = {'d', digit};
            const bool withDiameter =
                std::any_of(carried.begin(), carried.end(), [&](const CarriedValue& other) {
                    return other.field == kDiameterFields[i];
                });
            if (value.field == kStrandFields[i] && !withDiameter)
                symbol = {'n', digit};
        }
        if (symbol.empty())
            continue;
        if (!list.empty())
            list += language == Language::Chinese ? "、" : ", ";
        list += symbol;
    }
    return language == Language::Chinese ? "沿用旧值 " + list + "：按清零重算"
                                         : "kept " + list + ": Clear redoes";
}

std::string carriedOverDetails(const std::vector<CarriedValue>& carried, Language language) {
    if (carried.empty())
        return {};
    return language == Language::Chinese
               ? "本次计算沿用了上次计算写入的 " + carriedList(carried, language) +
                     "，而电源电压、负载、电压调整率或最大线径已改过，这些值可能不适合本设计。"
                     "按“清零”后再计算，即重新算出它们。"
               : "This Calculate took over " + carriedList(carried, language) +
                     " from an earlier Calculate, although the supply, the loads, the "
                     "regulation or the largest wire have changed since, so they may not suit "
                     "this design. Clear, then Calculate, recalculates them.";
}

} // namespace eidesign
