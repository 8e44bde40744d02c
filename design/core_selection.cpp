#include "design/core_selection.h"

#include "design/core_and_turns.h"
#include "design/design_values.h"
#include "fields/design_input.h"
#include "tables/core_dimensions.h"
#include "tables/selection_tables.h"
#include "text/number_text.h"

#include <algorithm>

namespace eidesign {

std::array<CoreOption, 2> questionOptions() {
    std::array<CoreOption, 2> options;
    const QuestionChoice* choices[] = {&kQuestionChoice48, &kQuestionChoice57};
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QuestionChoice& choice = *choices[i];
        options[i] = {choice.EI, choice.H, coreWeight(lookupCoreData(choice.EI), choice.H)};
    }
    return options;
}

Expected<bool, RunStop> readGivenCore(const FormFields& fields) {
    if (fields.holds(Field::chkCore, "0"))
        return false;
    if (fields.holds(Field::chkCore, "1"))
        return true;
    return RunStop{StopReason::NotATick, Field::chkCore, 0, fields.text(Field::chkCore)};
}

namespace {

// Whether a dimension field is left at "not given": its start-up 0, or empty.
bool notGiven(const FormFields& fields, Field field) {
    const std::string text = fields.text(field);
    return text.empty() || text == "0";
}

// A dimension read as a number of mm within [least, most]; tongue is what the reason
// judges it on.
Expected<double, RunStop> readDimension(const FormFields& fields, Field field, double least,
                                        double most, double tongue) {
    const std::string text = fields.text(field);
    const std::optional<double> mm = parseNumber(text);
    if (!mm || !(*mm >= least) || !(*mm <= most))
        return RunStop{StopReason::CoreDimensionOutOfRange, field, 0, text, tongue};
    return *mm;
}

// The full set of a core that is not scrapless, each dimension within its range.
Expected<LaminationDimensions, RunStop> readFullSet(const FormFields& fields) {
    LaminationDimensions given;
    const Expected<double, RunStop> a =
        readDimension(fields, Field::coreTongue, kLeastTongue, kMostTongue, 0);
    if (!a)
        return a.error();
    given.tongue = *a;
    const Expected<double, RunStop> w = readDimension(
        fields, Field::coreWindowW, kLeastWindowWidth * *a, kMostWindowWidth * *a, *a);
    if (!w)
        return w.error();
    given.windowWidth = *w;
    const Expected<double, RunStop> h = readDimension(
        fields, Field::coreWindowH, kLeastWindowHeight * *a, kMostWindowHeight * *a, *a);
    if (!h)
        return h.error();
    given.windowHeight = *h;
    // The outline, where given, leaves outer limbs and a yoke within their range.
    if (!notGiven(fields, Field::coreWidth)) {
        const double inner = *a + 2 * *w;
        const Expected<double, RunStop> width = readDimension(
            fields, Field::coreWidth, inner + 2 * kLeastLimb * *a, inner + 2 * kMostLimb * *a, *a);
        if (!width)
            return width.error();
        given.width = *width;
    }
    if (!notGiven(fields, Field::coreHeight)) {
        const Expected<double, RunStop> height = readDimension(
            fields, Field::coreHeight, *h + 2 * kLeastLimb * *a, *h + 2 * kMostLimb * *a, *a);
        if (!height)
            return height.error();
        given.height = *height;
    }
    return completeLamination(given);
}

// The least depth and traverse a derived bobbin must leave to be wound on, mm.
constexpr double kLeastBobbinRoom = 1;

} // namespace

Expected<CoreChoice, RunStop> takeGivenCore(double P2, const FormFields& fields) {
    CoreChoice choice;
    choice.Pmax = P2;
    choice.fullSet = !notGiven(fields, Field::coreTongue);
    double tongue = 0;
    if (choice.fullSet) {
        const Expected<LaminationDimensions, RunStop> full = readFullSet(fields);
        if (!full)
            return full.error();
        choice.EI = full->width;
        choice.derived = deriveCoreData(*full);
        tongue = full->tongue;
    } else {
        const std::string sizeText = fields.text(Field::TxtEI);
        const std::optional<double> EI = parseNumber(sizeText);
        if (!EI || !(*EI >= kLeastCoreSize) || !(*EI <= kMostCoreSize))
            return RunStop{StopReason::NotAGivenCoreSize, Field::TxtEI, 0, sizeText};
        choice.EI = *EI;
        // A size the core tables hold keeps its rows: their bobbins are real ones.
        if (hasCoreData(*EI))
            tongue = lookupCoreData(*EI).tongue;
        else {
            choice.derived = deriveCoreData(scraplessLamination(*EI));
            tongue = choice.derived->tongue;
        }
    }
    if (choice.derived) {
        const CoreData& core = *choice.derived;
        if (!(core.depth >= kLeastBobbinRoom))
            return RunStop{StopReason::NoRoomForBobbin,
                           choice.fullSet ? Field::coreWindowW : Field::TxtEI, 0,
                           fields.text(choice.fullSet ? Field::coreWindowW : Field::TxtEI),
                           core.windowWidth - core.depth};
        if (!(core.traverse >= kLeastBobbinRoom))
            return RunStop{StopReason::NoRoomForBobbin,
                           choice.fullSet ? Field::coreWindowH : Field::TxtEI, 0,
                           fields.text(choice.fullSet ? Field::coreWindowH : Field::TxtEI),
                           core.windowHeight - 2 * core.traverse};
    }
    if (choice.fullSet || std::find(kGivenCoreSizes.begin(), kGivenCoreSizes.end(), choice.EI) ==
                              kGivenCoreSizes.end())
        choice.constantsFrom = nearestTableSize(tongue);

    const std::string stackText = fields.text(Field::txtH);
    const std::optional<double> H = parseNumber(stackText);
    if (!H || !(*H > 0))
        return RunStop{StopReason::StackNotPositive, Field::txtH, 0, stackText};
    const double least = kLeastStack * tongue;
    if (*H < least)
        return RunStop{StopReason::StackTooLow, Field::txtH, 0, stackText, least};
    const double limit = kMostStack * tongue;
    if (*H > limit)
        return RunStop{StopReason::StackTooHigh, Field::txtH, 0, stackText, limit};
    choice.H = *H;
    return choice;
}

std::string givenCoreNote(const DesignValues& values, Language language) {
    if (!values.givenCore || !values.constantsFrom)
        return {};
    const bool zh = language == Language::Chinese;
    const std::string nearest = "EI-" + formatNumber(*values.constantsFrom);
    const std::string B = formatFigure(values.B, 2) + " T";
    const CoreData& c = values.core;
    if (values.coreFullSet)
        return zh ? "此铁心按尺寸给出（舌宽 " + formatNumber(c.tongue) + "，窗口 " +
                        formatNumber(c.windowWidth) + " × " + formatNumber(c.windowHeight) +
                        " 毫米）：骨架和平均匝长由尺寸推算，工作磁通密度取最接近的表内尺寸 " +
                        nearest + " 的值（" + B + "）。"
                  : "This core is given by its dimensions (tongue " + formatNumber(c.tongue) +
                        ", window " + formatNumber(c.windowWidth) + " × " +
                        formatNumber(c.windowHeight) +
                        " mm): its bobbin and mean turn are derived from them, and it takes the "
                        "working flux density of the nearest table size, " +
                        nearest + " (" + B + ").";
    const std::string size = "EI-" + formatNumber(values.EI);
    if (values.coreDerived)
        return zh ? size + " 不在铁心表内：骨架和平均匝长按舌宽 " + formatNumber(c.tongue) +
                        " 毫米的无废料比例推算，工作磁通密度取最接近的表内尺寸 " + nearest +
                        " 的值（" + B + "）。"
                  : size +
                        " is not in the core tables: its bobbin and mean turn are derived "
                        "from the scrapless proportions of its " +
                        formatNumber(c.tongue) +
                        " mm tongue, and it takes the working flux density of the nearest table "
                        "size, " +
                        nearest + " (" + B + ").";
    return zh ? size +
                    " 不是选型尺寸：硅钢片和骨架取铁心表的数据，工作磁通密度取最接近的选型尺寸 " +
                    nearest + " 的值（" + B + "）。"
              : size +
                    " is not one of the selection sizes: its lamination and bobbin are the "
                    "core tables' own, and it takes the working flux density of the nearest "
                    "selection size, " +
                    nearest + " (" + B + ").";
}

Expected<CoreChoice, RunStop> selectCore(double E5, double P2, FormFields& fields) {
    const std::optional<SelectionMatch> match = findSelectionRow(E5, P2);
    if (!match) {
        // Above 500 W there is no rated core. Ending the application here
        // would throw away everything typed without a word, so the run stops
        // and says why instead.
        return RunStop{StopReason::PowerAbove500, Field::txtP2, 0, {}, P2};
    }
    const SelectionRow& row = *match->row;
    CoreChoice choice{row.EI, row.H, row.Pmax, row.Bshown, std::nullopt, std::nullopt, false};
    if (row.asksUser) {
        const std::optional<std::string> answer = fields.askUser(kCoreQuestion);
        if (!answer)
            return RunStop{StopReason::QuestionUnanswered, std::nullopt, 0, {}};
        const std::optional<double> value = parseNumber(*answer);
        if (!value)
            return RunStop{StopReason::AnswerNotANumber, std::nullopt, 0, *answer};
        const QuestionChoice& picked = *value == 48 ? kQuestionChoice48 : kQuestionChoice57;
        choice = CoreChoice{picked.EI,    picked.H, kQuestionRowPmax, std::nullopt, std::nullopt,
                            std::nullopt, false};
    }
    fields.setText(Field::TxtEI, NumberText(choice.EI).view());
    fields.setText(Field::txtH, NumberText(choice.H).view());
    // The row's own flux density stays a working value: txtB shows the flux
    // density the core runs at with the turns actually used, which comes later.
    return choice;
}

} // namespace eidesign
