// The language rule both front ends share: which language a user gets for the
// languages set in the environment.

#include "text/language.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <string>

namespace eidesign {
namespace {

using Environment = std::map<std::string, std::string>;

std::function<const char*(const char*)> lookUp(const Environment& environment) {
    return [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
}

struct EnvironmentCase {
    const char* name;
    Environment environment;
    std::string code; ///< with translations into English and German
    Language cli;     ///< the command line's, with the core's English only

    // Named in test listings by its row name rather than its variables.
    friend void PrintTo(const EnvironmentCase& row, std::ostream* out) { *out << row.name; }
};

class LanguageFromEnvironmentTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageFromEnvironmentTest, ChoosesFirstLanguageThatHasTexts) {
    const EnvironmentCase& c = GetParam();
    // German stands for a translation added later: the window offers it, the core has no German.
    static constexpr std::array<std::string_view, 2> kTranslated{"en", "de"};
    EXPECT_EQ(chooseLanguageCode(preferredLanguages(lookUp(c.environment)), kTranslated), c.code);
    EXPECT_EQ(languageFromEnvironment(lookUp(c.environment)), c.cli);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageFromEnvironmentTest,
    testing::Values(
        EnvironmentCase{"Nothing", {}, "zh", Language::Chinese},
        EnvironmentCase{"EnglishLang", {{"LANG", "en_US.UTF-8"}}, "en", Language::English},
        EnvironmentCase{"ChineseLang", {{"LANG", "zh_CN.UTF-8"}}, "zh", Language::Chinese},
        EnvironmentCase{"TraditionalChinese", {{"LANG", "zh_TW.Big5"}}, "zh", Language::Chinese},
        EnvironmentCase{"CLocale", {{"LANG", "C"}}, "zh", Language::Chinese},
        EnvironmentCase{"PosixLocale", {{"LANG", "POSIX"}}, "zh", Language::Chinese},
        EnvironmentCase{"UntranslatedLanguage", {{"LANG", "fr_FR.UTF-8"}}, "zh", Language::Chinese},
        EnvironmentCase{
            "TranslatedOnlyInWindow", {{"LANG", "de_DE.UTF-8"}}, "de", Language::Chinese},
        EnvironmentCase{"ModifierAndCase", {{"LANG", "EN_IE@euro"}}, "en", Language::English},
        EnvironmentCase{"LcMessagesOverLang",
                        {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "zh_CN.UTF-8"}},
                        "en",
                        Language::English},
        EnvironmentCase{"LcAllOverLcMessages",
                        {{"LC_ALL", "zh_CN.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
                        "zh",
                        Language::Chinese},
        EnvironmentCase{"EmptyLcAllIsUnset",
                        {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}},
                        "en",
                        Language::English},
        EnvironmentCase{"LanguageListOverLang",
                        {{"LANGUAGE", "en_US:zh_CN"}, {"LANG", "zh_CN.UTF-8"}},
                        "en",
                        Language::English},
        EnvironmentCase{"LanguageListFallsThroughUntranslated",
                        {{"LANGUAGE", "fr:it:en"}, {"LANG", "zh_CN.UTF-8"}},
                        "en",
                        Language::English},
        EnvironmentCase{"LanguageListChineseFirst",
                        {{"LANGUAGE", "fr:zh:en"}, {"LANG", "en_US.UTF-8"}},
                        "zh",
                        Language::Chinese},
        // Qt takes LANGUAGE even where the C library would not, under LC_ALL=C.
        EnvironmentCase{"LanguageListUnderCLocale",
                        {{"LANGUAGE", "en"}, {"LC_ALL", "C"}},
                        "en",
                        Language::English},
        EnvironmentCase{"LanguageListOnlyUntranslated",
                        {{"LANGUAGE", "fr:it"}, {"LANG", "en_US.UTF-8"}},
                        "zh",
                        Language::Chinese},
        EnvironmentCase{"EmptyLanguageListIsUnset",
                        {{"LANGUAGE", "::"}, {"LANG", "en_US.UTF-8"}},
                        "en",
                        Language::English},
        EnvironmentCase{"BcpNames", {{"LANGUAGE", "zh-Hans-CN"}}, "zh", Language::Chinese}),
    [](const testing::TestParamInfo<EnvironmentCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace eidesign
