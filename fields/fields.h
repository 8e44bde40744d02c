#pragma once

// The fields of the design window, named by their control names. The
// calculation reads and writes nothing but these texts; the window, the
// command line and the tests each keep them their own way behind FormFields.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace eidesign {

// Every field that a run reads or writes, plus the four shown-but-never-filled
// boxes, with the text each shows when the window opens. TextK2 starts with
// one DEL character (code 127), not empty.
#define EIDESIGN_FIELDS(X)                                                                         \
    X(cboU1, "220")                                                                                \
    X(cboU2, "9")                                                                                  \
    X(cboU3, "0")                                                                                  \
    X(cboU4, "0")                                                                                  \
    X(cboU5, "0")                                                                                  \
    X(cboU6, "0")                                                                                  \
    X(cboU7, "0")                                                                                  \
    X(cboU8, "0")                                                                                  \
    X(cboI2, "0.1")                                                                                \
    X(cboI3, "0")                                                                                  \
    X(cboI4, "0")                                                                                  \
    X(cboI5, "0")                                                                                  \
    X(cboI6, "0")                                                                                  \
    X(cboI11, "0")                                                                                 \
    X(cboI12, "0")                                                                                 \
    X(cboE5, "15")                                                                                 \
    X(txtW1, "0")                                                                                  \
    X(txtd00, "2.12")                                                                              \
    X(txtNpp, "1")                                                                                 \
    X(txtNaa, "1")                                                                                 \
    X(txtNbb, "1")                                                                                 \
    X(txtNcc, "1")                                                                                 \
    X(txtNdd, "1")                                                                                 \
    X(txtNee, "1")                                                                                 \
    X(txtNff, "1")                                                                                 \
    X(txtNgg, "1")                                                                                 \
    X(txtd10, "0")                                                                                 \
    X(txtd20, "0")                                                                                 \
    X(txtd30, "0")                                                                                 \
    X(txtd40, "0")                                                                                 \
    X(txtd50, "0")                                                                                 \
    X(txtd60, "0")                                                                                 \
    X(txtd80, "0")                                                                                 \
    X(txtd90, "0")                                                                                 \
    X(txtP2, "")                                                                                   \
    X(TxtEI, "0")                                                                                  \
    X(txtH, "0")                                                                                   \
    X(txtB, "0")                                                                                   \
    X(txtG11, "")                                                                                  \
    X(TextN1, "0")                                                                                 \
    X(TextN2, "")                                                                                  \
    X(TexTN3, "")                                                                                  \
    X(TextN4, "")                                                                                  \
    X(TextN5, "")                                                                                  \
    X(TexTN6, "")                                                                                  \
    X(TextN7, "")                                                                                  \
    X(TextN8, "")                                                                                  \
    X(txtJ1, "0")                                                                                  \
    X(txtJ2, "")                                                                                   \
    X(txtRO, "")                                                                                   \
    X(TextK1, "")                                                                                  \
    X(TextK2, "\x7f")                                                                              \
    X(txtU21, "")                                                                                  \
    X(chkCore, "0")                                                                                \
    X(dcS1, "")                                                                                    \
    X(dcS2, "")                                                                                    \
    X(dcS3, "")                                                                                    \
    X(dcS4, "")                                                                                    \
    X(dcS5, "")                                                                                    \
    X(dcS6, "")                                                                                    \
    X(dcS7, "")                                                                                    \
    X(mainsHz, "50")                                                                               \
    X(mainsLow, "-10")                                                                             \
    X(mainsHigh, "10")                                                                             \
    X(cboBobbin, "two")                                                                            \
    X(cboTape, "none")                                                                             \
    X(txtTapeMm, "0.05")                                                                           \
    X(txtWrap, "0")                                                                                \
    X(txtFinish, "0")                                                                              \
    X(txtMargin, "0")                                                                              \
    X(cboClass, "B")                                                                               \
    X(txtAmbient, "40")                                                                            \
    X(coreTongue, "0")                                                                             \
    X(coreWindowW, "0")                                                                            \
    X(coreWindowH, "0")                                                                            \
    X(coreWidth, "0")                                                                              \
    X(coreHeight, "0")

/// A field of the design window; each enumerator is spelled as its control name.
enum class Field : unsigned char {
#define EIDESIGN_FIELD_ENUM(name, startup) name,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_ENUM)
#undef EIDESIGN_FIELD_ENUM
};

/// Number of fields in Field.
inline constexpr std::size_t kFieldCount = 0
#define EIDESIGN_FIELD_COUNT(name, startup) +1
    EIDESIGN_FIELDS(EIDESIGN_FIELD_COUNT)
#undef EIDESIGN_FIELD_COUNT
    ;

/// Every field, in declaration order.
inline constexpr std::array<Field, kFieldCount> kAllFields{{
#define EIDESIGN_FIELD_LIST(name, startup) Field::name,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_LIST)
#undef EIDESIGN_FIELD_LIST
}};

/// The array index of a field.
constexpr std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

/// The control name of a field, for example "TexTN3".
std::string_view controlName(Field field);

/// The start-up text of every field, in declaration order: one table, built when the
/// program is compiled, rather than an array built again on each look-up.
inline constexpr std::array<std::string_view, kFieldCount> kStartupTexts{{
#define EIDESIGN_FIELD_STARTUP(name, startup) startup,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_STARTUP)
#undef EIDESIGN_FIELD_STARTUP
}};

/// The text a field shows when the window opens.
constexpr std::string_view startupText(Field field) {
    return kStartupTexts[indexOf(field)];
}

/// The field with this control name (exact spelling), if there is one.
std::optional<Field> fieldByName(std::string_view name);

/// Whether the field came after records of the fields were first kept: chkCore, the
/// secondaries' DC requirements dcS1 to dcS7, and every field appended after them (the
/// supply: mainsHz, mainsLow, mainsHigh; the construction: cboBobbin to txtAmbient; a given
/// core's dimensions: coreTongue to coreHeight).
constexpr bool isLaterField(Field field) {
    return indexOf(field) >= indexOf(Field::chkCore);
}

/// Whether a record of the fields (--json, --batch, a design file) carries this field with
/// this text. A later field is left out while it holds its start-up text: a reader takes
/// the start-up text for a field it lacks, and every design that does not use one is
/// recorded byte for byte as before.
constexpr bool isRecorded(Field field, std::string_view text) {
    return !isLaterField(field) || text != startupText(field);
}

} // namespace eidesign
