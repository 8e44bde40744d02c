#include "fields/outcome.h"

#include "fields/windings.h"
#include "text/number_text.h"

#include <string_view>

namespace eidesign {
namespace {

std::string quoted(std::string_view text, Language language) {
    std::string out(language == Language::Chinese ? "“" : "\"");
    out.append(text);
    out.append(language == Language::Chinese ? "”" : "\"");
    return out;
}

std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string windingName(int winding) {
    if (winding < kPrimary || winding > kLastSecondary)
        return "?";
    return std::string(kWindingNames[static_cast<std::size_t>(winding)]);
}

// The winding whose voltage, current, turns, strands or diameter a field holds.
int windingOfField(Field field) {
    for (int k = kPrimary; k <= kLastSecondary; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (field == kVoltageFields[i] || field == kTurnsFields[i] || field == kStrandFields[i] ||
            field == kDiameterFields[i] ||
            (k >= kFirstSecondary && (field == kCurrentFields[i] || field == kDcFields[i])))
            return k;
    }
    return 0;
}

// What a construction field takes, in words.
std::string_view constructionFieldTakes(Field field, Language language) {
    const bool zh = language == Language::Chinese;
    switch (field) {
    case Field::cboBobbin:
        return zh ? "two（两格骨架）或 single（单格骨架）" : "two (two-section) or single";
    case Field::cboTape:
        return zh ? "none、every 或 voltage" : "none, every or voltage";
    case Field::txtTapeMm:
        return zh ? "大于 0、至多 1 毫米" : "above 0 and at most 1 mm";
    case Field::txtWrap:
    case Field::txtFinish:
        return zh ? "0 到 20 的整数层" : "a whole number of layers from 0 to 20";
    case Field::txtMargin:
        return zh ? "0 到 100 毫米" : "0 to 100 mm";
    case Field::cboClass:
        return zh ? "A、E、B、F 或 H" : "A, E, B, F or H";
    case Field::txtAmbient:
        return zh ? "-40 到 100 °C" : "-40 to 100 °C";
    default:
        return {};
    }
}

// What a given core's dimension takes, in words; tongue (mm) is the one it is judged on.
std::string coreDimensionTakes(Field field, double tongue, Language language) {
    const bool zh = language == Language::Chinese;
    const auto mm = [tongue](double times) {
        return formatNumber(times * tongue);
    };
    switch (field) {
    case Field::coreTongue:
        return zh ? "6 到 60 毫米（EI-18 到 EI-180）" : "a width from 6 to 60 mm (EI-18 to EI-180)";
    case Field::coreWindowW:
        return zh ? "舌宽的 0.2 到 2 倍，即 " + mm(0.2) + " 到 " + mm(2) + " 毫米"
                  : "0.2 to 2 times the tongue, " + mm(0.2) + " to " + mm(2) + " mm";
    case Field::coreWindowH:
        return zh ? "舌宽的 0.5 到 5 倍，即 " + mm(0.5) + " 到 " + mm(5) + " 毫米"
                  : "0.5 to 5 times the tongue, " + mm(0.5) + " to " + mm(5) + " mm";
    case Field::coreWidth:
    case Field::coreHeight:
        return zh ? "0（旁柱和轭各为舌宽的一半），或使旁柱和轭各为舌宽的 0.25 到 1 倍（" +
                        mm(0.25) + " 到 " + mm(1) + " 毫米）"
                  : "0 (outer limbs and yoke of half the tongue), or outer limbs and yoke of "
                    "0.25 to 1 times the tongue each (" +
                        mm(0.25) + " to " + mm(1) + " mm)";
    default:
        return {};
    }
}

} // namespace

std::string describeField(Field field, Language language) {
    const bool zh = language == Language::Chinese;
    const int k = windingOfField(field);
    if (k != 0) {
        const auto i = static_cast<std::size_t>(k);
        const std::string name = windingName(k);
        if (field == kVoltageFields[i])
            return k == kPrimary ? (zh ? "电源电压" : "the supply voltage of P1")
                                 : (zh ? name + " 的电压" : "the voltage of " + name);
        if (field == kCurrentFields[i])
            return zh ? name + " 的电流" : "the current of " + name;
        if (field == kTurnsFields[i])
            return zh ? name + " 的匝数" : "the turns of " + name;
        if (field == kStrandFields[i])
            return zh ? name + " 的并联根数" : "the strand count of " + name;
        if (field == kDcFields[i])
            return zh ? name + " 的直流要求" : "the DC requirement of " + name;
        return zh ? name + " 的线径" : "the wire diameter of " + name;
    }
    switch (field) {
    case Field::cboE5:
        return zh ? "电压调整率" : "the regulation percent";
    case Field::txtW1:
        return zh ? "输入的初级匝数" : "the primary turns";
    case Field::txtd00:
        return zh ? "允许最大线径" : "the largest wire diameter";
    case Field::txtP2:
        return zh ? "输出功率" : "the output power";
    case Field::TxtEI:
        return zh ? "铁心尺寸" : "the core size";
    case Field::txtH:
        return zh ? "叠厚" : "the stack height";
    case Field::txtG11:
        return zh ? "铁心重量" : "the core weight";
    case Field::txtJ1:
        return zh ? "P1 的电流密度" : "the current density of P1";
    case Field::txtJ2:
        return zh ? "S1 的电流密度" : "the current density of S1";
    case Field::chkCore:
        return zh ? "“铁心已知”" : "the tick box \"Given core\"";
    case Field::mainsHz:
        return zh ? "电源频率" : "the mains frequency";
    case Field::mainsLow:
        return zh ? "电源电压的下限" : "the low end of the mains tolerance";
    case Field::mainsHigh:
        return zh ? "电源电压的上限" : "the high end of the mains tolerance";
    case Field::cboBobbin:
        return zh ? "骨架" : "the bobbin";
    case Field::cboTape:
        return zh ? "层间胶带" : "the interlayer tape";
    case Field::txtTapeMm:
        return zh ? "胶带厚度" : "the tape thickness";
    case Field::txtWrap:
        return zh ? "绕组间包扎层数" : "the wrap between windings";
    case Field::txtFinish:
        return zh ? "外包扎层数" : "the finishing wrap";
    case Field::txtMargin:
        return zh ? "单格骨架的留边" : "the margin of a single-section bobbin";
    case Field::cboClass:
        return zh ? "绝缘等级" : "the insulation class";
    case Field::txtAmbient:
        return zh ? "环境温度" : "the ambient temperature";
    case Field::coreTongue:
        return zh ? "已知铁心的舌宽" : "the tongue of the given core";
    case Field::coreWindowW:
        return zh ? "已知铁心的窗口宽度" : "the window width of the given core";
    case Field::coreWindowH:
        return zh ? "已知铁心的窗口高度" : "the window height of the given core";
    case Field::coreWidth:
        return zh ? "已知铁心的总宽" : "the overall width of the given core";
    case Field::coreHeight:
        return zh ? "已知铁心的总高" : "the overall height of the given core";
    default:
        return std::string(controlName(field));
    }
}

std::string describe(const RunStop& stop, Language language) {
    const bool zh = language == Language::Chinese;
    const std::string field =
        stop.field ? describeField(*stop.field, language) : std::string(zh ? "某项" : "a value");
    const std::string winding = windingName(stop.winding);
    const std::string value = formatNumber(stop.value);
    switch (stop.reason) {
    case StopReason::NotANumber:
        if (stop.text.empty())
            return zh ? field + "为空，不是数字。"
                      : capitalized(field) + " is empty, not a number.";
        return zh ? field + "不是数字：" + quoted(stop.text, language) + "。"
                  : capitalized(field) + " is not a number: " + quoted(stop.text, language) + ".";
    case StopReason::Negative:
        return zh ? field + "不能为负数：" + quoted(stop.text, language) + "。"
                  : capitalized(field) + " must not be negative: " + quoted(stop.text, language) +
                        ".";
    case StopReason::PowerAbove500:
        return zh ? "输出功率 " + value + " 瓦超过了本软件适用的 500 瓦，无法选择铁心。"
                  : "The output power of " + value +
                        " W is above the 500 W that this design basis covers; no core can be "
                        "chosen.";
    case StopReason::AnswerNotANumber:
        return zh ? "铁心选择的回答不是数字：" + quoted(stop.text, language) +
                        "。请输入 48（EI-48x30.5）或 57（EI-57x19）。"
                  : "The answer to the core question is not a number: " +
                        quoted(stop.text, language) +
                        ". Enter 48 for EI-48 x 30.5 or 57 for EI-57 x 19.";
    case StopReason::QuestionUnanswered:
        return zh ? "铁心选择的问题没有回答，计算已停止。"
                  : "The core question was not answered, so the calculation stopped.";
    case StopReason::NoCoreData:
        return zh ? "铁心尺寸 " + quoted(stop.text, language) + " 没有铁心数据。"
                  : "There are no core data for the core size " + quoted(stop.text, language) + ".";
    case StopReason::ZeroPrimaryVoltage:
        return zh ? "电源电压为 0，无法计算次级匝数。"
                  : "The supply voltage of P1 is 0, so the secondary turns cannot be formed.";
    case StopReason::ZeroPrimaryTurns:
        return zh ? "初级匝数为 0（电源电压太低），无法估算初级电流。"
                  : "The primary turns come out as 0 (the supply voltage is too low), so the "
                    "primary current cannot be estimated.";
    case StopReason::ZeroOutputPower:
        return zh ? "输出功率为 0，无法选择 " + winding + " 的线径（请输入电流或线径）。"
                  : "The output power is 0, so the wire of " + winding +
                        " cannot be chosen (give a current, or type its wire diameter).";
    case StopReason::ZeroSecondaryTurns:
        return zh ? winding + " 的匝数为 0（电压为 0 或太低），无法选择它的线径。"
                  : winding + " has 0 turns (its voltage is 0 or too low), so its wire cannot be "
                              "chosen.";
    case StopReason::NegativeWindowShare:
        return zh ? winding + " 每匝可用的窗口面积为负（电压、电流或匝数为负），无法选择线径。"
                  : "The window area per turn of " + winding +
                        " comes out negative (a negative voltage, current or turns count), so "
                        "its wire cannot be chosen.";
    case StopReason::NoRoomForStrand:
        return zh ? "允许最大线径 " + quoted(stop.text, language) +
                        " 不能用于分股（不能为 -0.07）。"
                  : "The largest wire diameter of " + quoted(stop.text, language) +
                        " mm leaves no room for a strand (it must not be -0.07).";
    case StopReason::ZeroStrandCount:
        return zh ? winding + " 给定了线径，但并联根数为 0，无法计算电阻。"
                  : winding + " has a typed wire diameter but 0 strands, so its resistance "
                              "cannot be formed.";
    case StopReason::ZeroDiameter:
        return zh ? winding +
                        " 的线径为 0（没有电流，之前也没有选过线），无法计算电阻；请输入它的线径。"
                  : "The wire of " + winding +
                        " comes out with diameter 0 (it carries no current and no wire was chosen "
                        "before it), so its resistance cannot be formed; type its diameter.";
    case StopReason::PrimaryDropReachesSupply:
        // A drop beyond any double (a primary of 1e200 turns) has no figure to give.
        if (value.empty())
            return zh ? "初级电阻压降远超电源电压，无法修正次级匝数；减少初级匝数或加粗初级线径。"
                      : "The resistive drop in the primary is far beyond the supply voltage, so "
                        "the secondary turns cannot be corrected; fewer primary turns or a "
                        "thicker primary wire help.";
        return zh ? "初级电阻压降达到或超过电源电压（剩余 " + value +
                        " 伏），无法修正次级匝数；减少初级匝数或加粗初级线径。"
                  : "The resistive drop in the primary reaches the supply voltage (" + value +
                        " V left), so the secondary turns cannot be corrected; fewer primary "
                        "turns or a thicker primary wire help.";
    case StopReason::NotATick:
        return zh ? field + "只能是 0 或 1：" + quoted(stop.text, language) + "。"
                  : capitalized(field) + " must be 0 or 1: " + quoted(stop.text, language) + ".";
    case StopReason::NotAGivenCoreSize:
        return zh ? "已知铁心的尺寸 " + quoted(stop.text, language) +
                        " 不是 18 到 180 之间的尺寸号（硅钢片总宽，毫米；舌宽 6 到 60 毫米）。"
                  : "The given core size " + quoted(stop.text, language) +
                        " is not a size number from 18 to 180 (the lamination's overall width in "
                        "mm, EI-18 to EI-180, tongues of 6 to 60 mm).";
    case StopReason::StackTooLow:
        return zh ? "已知铁心的叠厚 " + quoted(stop.text, language) + " 毫米小于舌宽的四分之一（" +
                        value + " 毫米）：铁心柱的宽度会超过厚度的 4 倍。"
                  : "The stack height of " + quoted(stop.text, language) +
                        " mm is below a quarter of the tongue of this core (" + value +
                        " mm): the limb would be more than four times wider than deep.";
    case StopReason::CoreDimensionOutOfRange:
        return zh ? field + " " + quoted(stop.text, language) + " 不在范围内：应为" +
                        coreDimensionTakes(*stop.field, stop.value, language) + "。"
                  : capitalized(field) + " of " + quoted(stop.text, language) +
                        " is out of range: it takes " +
                        coreDimensionTakes(*stop.field, stop.value, language) + ".";
    case StopReason::NoRoomForBobbin:
        return zh ? "已知铁心的窗口放不下骨架：骨架壁和间隙要占 " + value +
                        " 毫米，窗口里没有绕线的地方。"
                  : "The window of the given core leaves a bobbin no room to wind on: its walls "
                    "and clearances take " +
                        value + " mm of it.";
    case StopReason::StackNotPositive:
        return zh ? "已知铁心的叠厚必须是正数：" + quoted(stop.text, language) + "。"
                  : "The stack height of the given core must be a positive number of mm: " +
                        quoted(stop.text, language) + ".";
    case StopReason::StackTooHigh:
        return zh ? "已知铁心的叠厚 " + quoted(stop.text, language) + " 毫米超过舌宽的 3 倍（" +
                        value + " 毫米）。"
                  : "The stack height of " + quoted(stop.text, language) +
                        " mm is above 3 times the tongue of this core (" + value + " mm).";
    case StopReason::UnequalHalves:
        return zh ? "初级 " + quoted(stop.text, language) +
                        " 的两个半绕组不相等：并联时每半都要给出低电压，所以高电压必须正好是低电压"
                        "的两倍。"
                  : "The primary " + quoted(stop.text, language) +
                        " has unequal halves: in parallel each half must give the low voltage, so "
                        "the high voltage must be exactly twice the low one.";
    case StopReason::TapsNotRising:
        return zh ? "初级抽头 " + quoted(stop.text, language) +
                        " 应为 2 到 5 个逐个升高的电压，用逗号分开，最高不超过最低的两倍，例如 "
                        "220,230,240。"
                  : "The primary taps " + quoted(stop.text, language) +
                        " are not 2 to 5 rising voltages separated by commas, the highest at most "
                        "twice "
                        "the lowest, as 220,230,240.";
    case StopReason::NotAMainsFrequency:
        return zh ? "电源频率 " + quoted(stop.text, language) + " 应为 50、60 或 50/60 Hz。"
                  : "The mains frequency " + quoted(stop.text, language) +
                        " is not 50, 60 or 50/60 Hz.";
    case StopReason::MainsToleranceOutOfRange:
        return zh ? describeField(*stop.field, language) + " " + quoted(stop.text, language) +
                        " 应为 0 到 " + value + " 之间的百分数。"
                  : "The " + describeField(*stop.field, language).substr(4) + " " +
                        quoted(stop.text, language) + " is not a percentage from 0 to " + value +
                        ".";
    case StopReason::NotADcRequirement:
        return zh ? winding + " 的直流要求 " + quoted(stop.text, language) +
                        " 看不懂：应为 桥式或中心抽头:电压:电流:电容，例如 bridge:35V:3A:4700uF"
                        "（半波整流的直流会磁化铁心，不提供）。"
                  : "The DC requirement of " + winding + ", " + quoted(stop.text, language) +
                        ", does not read as KIND:VOLTS:AMPS:MICROFARADS, for example "
                        "bridge:35V:3A:4700uF or ct:12V:1A:2200uF (half-wave is not offered: its "
                        "DC current magnetises the core).";
    case StopReason::DcRowTaken:
        return zh ? winding + " 是上一行中心抽头的另一半，不能再有自己的直流要求。"
                  : winding + " is the other half of the centre tap above it and cannot have a "
                              "DC requirement of its own.";
    case StopReason::CentreTapWithoutHalf:
        return zh ? "中心抽头需要相邻两个次级，S7 之后没有次级。"
                  : "A centre tap takes two adjacent secondaries, and there is none after S7.";
    case StopReason::DcRequirementUnmet: {
        const std::size_t split = stop.text.find(kReasonSeparator);
        const std::string why = split == std::string::npos ? stop.text
                                : zh                       ? stop.text.substr(split + 1)
                                                           : stop.text.substr(0, split);
        return zh ? winding + " 的直流要求无法满足：" + why
                  : "The DC requirement of " + winding + " cannot be met: " + why;
    }
    case StopReason::DcRowNotDesigned:
        return zh ? winding + " 在一个未用的次级之后：第一个电压为 0 的次级之后的各行不设计，"
                              "请把直流要求放在前面的行。"
                  : winding + " comes after an unused secondary, and the rows after the first "
                              "secondary at 0 V are not designed: put the DC requirement on an "
                              "earlier row.";
    case StopReason::NotAConstruction:
        return zh ? field + "不能是 " + quoted(stop.text, language) + "：应为 " +
                        std::string(constructionFieldTakes(*stop.field, language)) + "。"
                  : capitalized(field) + " does not take " + quoted(stop.text, language) +
                        ": it takes " + std::string(constructionFieldTakes(*stop.field, language)) +
                        ".";
    case StopReason::OddHalvesTurns:
        return zh ? "初级为两个相等的半绕组，匝数须为偶数，每半一半：" +
                        quoted(stop.text, language) + " 匝无法平分。"
                  : "A primary of two equal halves takes an even number of turns, half on each: " +
                        quoted(stop.text, language) + " turns do not split into two.";
    case StopReason::ReadingGivesNoWire: {
        const std::string d = formatSignificant(stop.value, 3);
        return zh ? winding + " 的电阻 " + quoted(stop.text, language) + " 欧得出裸线径 " + d +
                        " 毫米，不在标准线径 0.045 至 2.12 毫米（至多 100 "
                        "股并绕）之内；请检查读数。"
                  : "The resistance of " + winding + ", " + quoted(stop.text, language) +
                        " ohm, gives a bare wire of " + d +
                        " mm, past the standard wires of 0.045 to 2.12 mm in up to 100 strands: "
                        "check the reading.";
    }
    case StopReason::OutOfRange:
        return zh ? field + "的结果太大，无法计算；请检查输入。"
                  : "The result for " + field +
                        " is too large to calculate with; check the "
                        "inputs.";
    }
    return {};
}

} // namespace eidesign
