#include "text/language.h"

#include <algorithm>
#include <array>

namespace eidesign {

std::string languageCode(std::string_view localeName) {
    // Both spellings: POSIX "ll_CC.codeset@modifier" and BCP 47 "ll-Script-CC".
    const std::size_t end = localeName.find_first_of("_-.@");
    std::string code(localeName.substr(0, end));
    for (char& c : code) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return code;
}

std::string chooseLanguageCode(std::span<const std::string> preferred,
                               std::span<const std::string_view> translated) {
    for (const std::string& name : preferred) {
        const std::string code = languageCode(name);
        if (code == kSourceLanguage ||
            std::find(translated.begin(), translated.end(), code) != translated.end())
            return code;
    }
    return std::string(kSourceLanguage);
}

Language coreLanguageFor(std::string_view code) {
    return code == kSourceLanguage ? Language::Chinese : Language::English;
}

std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getenv) {
    std::vector<std::string> names;
    const char* list = getenv("LANGUAGE");
    std::string_view rest = list != nullptr ? list : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        if (colon != 0)
            names.emplace_back(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    if (!names.empty())
        return names;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(variable);
        if (value != nullptr && *value != '\0')
            return {value};
    }
    return {};
}

Language languageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    // The core's texts exist in English besides Chinese.
    static constexpr std::array<std::string_view, 1> kTranslated{"en"};
    return coreLanguageFor(chooseLanguageCode(preferredLanguages(getenv), kTranslated));
}

} // namespace eidesign
