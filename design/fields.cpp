#include "design/fields.h"

namespace eidesign {
namespace {

constexpr std::array<std::string_view, kFieldCount> kNames{{
#define EIDESIGN_FIELD_NAME(name, startup) #name,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_NAME)
#undef EIDESIGN_FIELD_NAME
}};

constexpr std::array<std::string_view, kFieldCount> kStartupTexts{{
#define EIDESIGN_FIELD_STARTUP(name, startup) startup,
    EIDESIGN_FIELDS(EIDESIGN_FIELD_STARTUP)
#undef EIDESIGN_FIELD_STARTUP
}};

} // namespace

std::string_view controlName(Field field) {
    return kNames[indexOf(field)];
}

std::string_view startupText(Field field) {
    return kStartupTexts[indexOf(field)];
}

std::optional<Field> fieldByName(std::string_view name) {
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (kNames[i] == name)
            return kAllFields[i];
    }
    return std::nullopt;
}

} // namespace eidesign
