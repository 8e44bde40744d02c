#pragma once

// What each box of the form is, in words: the name a screen reader gives it
// (the window's accessible name, the page's aria-label), in the form's words
// and translated with its captions. A name with "%1" takes the winding, P1 or
// S1 to S7, from its row. Header-only and without Qt, as form_layout.h.

#include "form/form_layout.h"

#include <array>
#include <optional>
#include <string_view>

namespace eidesign::ui {

/// A box and its name.
struct FieldNameRow {
    std::string_view field;   ///< the field's control name
    const char* name;         ///< the name in the form's source language, for translation
    std::string_view winding; ///< what "%1" stands for, or empty
};

// clang-format off
inline constexpr std::array<FieldNameRow, 54> kFieldNames{{
    {"cboU1", QT_TRANSLATE_NOOP("Form1", "电源电压 (V)"), ""},
    {"cboU2", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S1"},
    {"cboU3", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S2"},
    {"cboU4", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S3"},
    {"cboU5", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S4"},
    {"cboU6", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S5"},
    {"cboU7", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S6"},
    {"cboU8", QT_TRANSLATE_NOOP("Form1", "%1 电压 (V)"), "S7"},
    {"cboI2", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S1"},
    {"cboI3", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S2"},
    {"cboI4", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S3"},
    {"cboI5", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S4"},
    {"cboI6", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S5"},
    {"cboI11", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S6"},
    {"cboI12", QT_TRANSLATE_NOOP("Form1", "%1 电流 (A)"), "S7"},
    {"cboE5", QT_TRANSLATE_NOOP("Form1", "允许的电压调整率 (%)"), ""},
    {"txtW1", QT_TRANSLATE_NOOP("Form1", "初级匝数（0 为计算）"), ""},
    {"txtd00", QT_TRANSLATE_NOOP("Form1", "最大单根线径 (mm)"), ""},
    {"txtNpp", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "P1"},
    {"txtNaa", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S1"},
    {"txtNbb", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S2"},
    {"txtNcc", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S3"},
    {"txtNdd", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S4"},
    {"txtNee", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S5"},
    {"txtNff", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S6"},
    {"txtNgg", QT_TRANSLATE_NOOP("Form1", "%1 并联根数"), "S7"},
    {"txtd10", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "P1"},
    {"txtd20", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S1"},
    {"txtd30", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S2"},
    {"txtd40", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S3"},
    {"txtd50", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S4"},
    {"txtd60", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S5"},
    {"txtd80", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S6"},
    {"txtd90", QT_TRANSLATE_NOOP("Form1", "%1 线径 (mm)（0 为自动选择）"), "S7"},
    {"txtP2", QT_TRANSLATE_NOOP("Form1", "输出功率 (W)"), ""},
    {"txtG11", QT_TRANSLATE_NOOP("Form1", "铁心重量 (kg)"), ""},
    {"TxtEI", QT_TRANSLATE_NOOP("Form1", "铁心尺寸 EI"), ""},
    {"txtH", QT_TRANSLATE_NOOP("Form1", "叠厚 (mm)"), ""},
    {"txtB", QT_TRANSLATE_NOOP("Form1", "磁通密度 (T)"), ""},
    {"TextN1", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "P1"},
    {"TextN2", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S1"},
    {"TexTN3", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S2"},
    {"TextN4", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S3"},
    {"TextN5", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S4"},
    {"TexTN6", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S5"},
    {"TextN7", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S6"},
    {"TextN8", QT_TRANSLATE_NOOP("Form1", "%1 匝数"), "S7"},
    {"txtJ1", QT_TRANSLATE_NOOP("Form1", "%1 电流密度 (A/mm²)"), "P1"},
    {"txtJ2", QT_TRANSLATE_NOOP("Form1", "%1 电流密度 (A/mm²)"), "S1"},
    {"txtRO", QT_TRANSLATE_NOOP("Form1", "设计结论"), ""},
    {"TextK1", QT_TRANSLATE_NOOP("Form1", "初级槽满率 K1"), ""},
    {"TextK2", QT_TRANSLATE_NOOP("Form1", "次级槽满率 K2"), ""},
    {"txtU21", QT_TRANSLATE_NOOP("Form1", "S1 实际电压调整率"), ""},
    {"chkCore", QT_TRANSLATE_NOOP("Form1", "铁心已知"), ""},
}};
// clang-format on

/// The name row of a box, by its control name; none for a box without one.
constexpr std::optional<FieldNameRow> fieldNameRow(std::string_view field) {
    for (const FieldNameRow& row : kFieldNames) {
        if (row.field == field)
            return row;
    }
    return std::nullopt;
}

} // namespace eidesign::ui
