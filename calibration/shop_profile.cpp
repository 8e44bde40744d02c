#include "calibration/shop_profile.h"

#include "estimates/estimates.h"
#include "text/number_text.h"
#include "text/utf8.h"
#include "json/json_reader.h"
#include "json/json_writer.h"

#include <cmath>

namespace eidesign {
namespace {

// The factors' keys in the file, in the order of FactorKind.
constexpr std::array<std::string_view, kFactorCount> kFactorKeys{"coreLoss", "jointGap", "build",
                                                                 "meanTurn", "thermal"};

std::optional<double> numberOf(const JsonValue& value) {
    if (value.kind == JsonValue::Kind::Integer)
        return static_cast<double>(value.integer);
    if (value.kind == JsonValue::Kind::Real)
        return value.real;
    return std::nullopt;
}

std::string refusal(std::string_view key, std::string_view en, std::string_view zh,
                    Language language) {
    std::string text = language == Language::Chinese ? "“" : "\"";
    text.append(key);
    text.append(language == Language::Chinese ? "”：" : "\": ");
    text.append(language == Language::Chinese ? zh : en);
    return text;
}

} // namespace

std::string profileSentence(const ShopFactors& factors, Language language) {
    if (!factors.chosen())
        return {};
    if (language == Language::Chinese)
        return "估算已按车间配置“" + factors.profile + "”校准。";
    return "Estimates calibrated with the shop profile “" + factors.profile + "”.";
}

std::string profileFactorsSentence(const ShopFactors& factors, Language language) {
    if (!factors.chosen())
        return {};
    const bool zh = language == Language::Chinese;
    // Built by appending: g++ 12 warns (-Wrestrict) of a false overlap in a + chain here.
    std::string gap = factors.jointGap > 0 ? "+" : "";
    gap.append(formatFixed(factors.jointGap, 4));
    gap.append(" mm");
    if (zh)
        return "其系数：铁损 × " + formatFixed(factors.coreLoss, 3) + "，接缝气隙 " + gap +
               "，绕组厚度 × " + formatFixed(factors.build, 3) + "，平均匝长 × " +
               formatFixed(factors.meanTurn, 3) + "，温升 × " + formatFixed(factors.thermal, 3) +
               "；本方法自身的数值不受影响。";
    return "Its factors: core loss × " + formatFixed(factors.coreLoss, 3) + ", joint gap " + gap +
           ", build × " + formatFixed(factors.build, 3) + ", mean turn × " +
           formatFixed(factors.meanTurn, 3) + ", rise × " + formatFixed(factors.thermal, 3) +
           "; the method's own figures are as it gives them.";
}

ShopFactors ShopProfile::factors() const {
    ShopFactors f;
    f.coreLoss = fits[static_cast<std::size_t>(FactorKind::CoreLoss)].value;
    f.jointGap = fits[static_cast<std::size_t>(FactorKind::JointGap)].value;
    f.build = fits[static_cast<std::size_t>(FactorKind::Build)].value;
    f.meanTurn = fits[static_cast<std::size_t>(FactorKind::MeanTurn)].value;
    f.thermal = fits[static_cast<std::size_t>(FactorKind::Thermal)].value;
    f.profile = name;
    return f;
}

ShopProfile profileOf(const Calibration& calibration, std::string name) {
    return {std::move(name), calibration.fits, calibration.source};
}

std::string shopProfileJson(const ShopProfile& profile) {
    JsonWriter writer;
    writer.startObject();
    writer.key("name");
    writer.string(profile.name);
    writer.key("factors");
    writer.startObject();
    for (std::size_t i = 0; i < kFactorCount; ++i) {
        const FactorFit& fit = profile.fits[i];
        writer.key(kFactorKeys[i]);
        writer.startObject();
        writer.key("value");
        writer.number(fit.value);
        writer.key("uncertainty");
        writer.number(fit.uncertainty);
        writer.key("fitted");
        writer.boolean(fit.fitted);
        writer.endObject();
    }
    writer.endObject();
    writer.key("source");
    writer.string(profile.source);
    writer.endObject();
    return std::string(writer.text()) + "\n";
}

Expected<ShopProfile, std::string> readShopProfile(std::string_view json, Language language) {
    Expected<JsonValue, JsonReadError> root = parseJson(json);
    if (!root) {
        const std::string at = std::to_string(root.error().offset);
        return language == Language::Chinese
                   ? "不是有效的 JSON（第 " + at + " 字节）：" + std::string(root.error().message)
                   : "not valid JSON (at byte " + at + "): " + std::string(root.error().message);
    }
    if (root->kind != JsonValue::Kind::Object)
        return refusal("(top)", "must be an object", "必须是对象", language);
    ShopProfile profile;
    const JsonValue* name = root->find("name");
    if (!name)
        return refusal("name", "is missing", "缺少此项", language);
    if (name->kind != JsonValue::Kind::String || name->text.empty() || !isValidUtf8(name->text))
        return refusal("name", "must be a text that is not empty", "必须是非空文本", language);
    profile.name = name->text;
    const JsonValue* factors = root->find("factors");
    if (!factors)
        return refusal("factors", "is missing", "缺少此项", language);
    if (factors->kind != JsonValue::Kind::Object)
        return refusal("factors", "must be an object", "必须是对象", language);
    for (std::size_t i = 0; i < kFactorCount; ++i) {
        const std::string key = "factors." + std::string(kFactorKeys[i]);
        const JsonValue* factor = factors->find(kFactorKeys[i]);
        FactorFit& fit = profile.fits[i];
        const bool gap = static_cast<FactorKind>(i) == FactorKind::JointGap;
        fit.value = gap ? 0 : 1;
        if (!factor)
            continue;
        const JsonValue* value =
            factor->kind == JsonValue::Kind::Object ? factor->find("value") : factor;
        const std::optional<double> v = value ? numberOf(*value) : std::nullopt;
        // A gap may take back the allowance of the joints, not more; each factor stays within
        // the range the fit holds it to, or the estimates would leave every design behind.
        const FactorRange range = factorRange(static_cast<FactorKind>(i));
        if (!v || !std::isfinite(*v) || !(*v >= range.low && *v <= range.high)) {
            const std::string low = formatSignificant(range.low, 4);
            const std::string high = formatSignificant(range.high, 4);
            return gap ? refusal(key, "must be a number of mm from " + low + " to " + high,
                                 "必须是 " + low + " 至 " + high + " 之间的毫米数", language)
                       : refusal(key, "must be a factor from " + low + " to " + high,
                                 "必须是 " + low + " 至 " + high + " 之间的系数", language);
        }
        fit.value = *v;
        fit.fitted = true;
        if (factor->kind == JsonValue::Kind::Object) {
            if (const JsonValue* u = factor->find("uncertainty")) {
                const std::optional<double> un = numberOf(*u);
                if (!un || !std::isfinite(*un) || *un < 0)
                    return refusal(key + ".uncertainty", "must be a number, 0 or more",
                                   "必须是不小于 0 的数", language);
                fit.uncertainty = *un;
            }
            if (const JsonValue* fitted = factor->find("fitted"))
                fit.fitted = fitted->kind == JsonValue::Kind::Boolean ? fitted->boolean : true;
        }
    }
    if (const JsonValue* source = root->find("source")) {
        if (source->kind == JsonValue::Kind::String && isValidUtf8(source->text))
            profile.source = source->text;
    }
    return profile;
}

} // namespace eidesign
