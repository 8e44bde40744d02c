#pragma once

// Which language a front end speaks. The window's own texts are Chinese and
// are translated by Qt; the core's texts (stop reasons, the report) come in
// Chinese and English. Both front ends choose by the same rule from the
// user's preferred languages, most preferred first: the first one that is
// Chinese or has a translation wins, and Chinese, the source language, is
// what a user gets whose languages have none.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eidesign {

/// The language of the core's texts: the stop reasons, the verdict, the sheet.
enum class Language { English, Chinese };

/// The language code of the source texts.
inline constexpr std::string_view kSourceLanguage = "zh";

/// The lower-case language code of a locale name: "zh" for "zh_CN.UTF-8" or "zh-Hans-CN".
std::string languageCode(std::string_view localeName);

/// The code of the first of `preferred` (locale names) that is Chinese or is in
/// `translated` (language codes); "zh" when none is.
std::string chooseLanguageCode(std::span<const std::string> preferred,
                               std::span<const std::string_view> translated);

/// The language of the core's texts for a front end speaking `code`: Chinese
/// for Chinese, English for every other language.
Language coreLanguageFor(std::string_view code);

/// The preferred languages set in the environment, read the way Qt reads them
/// on Unix: the colon-separated list in LANGUAGE, else the first of LC_ALL,
/// LC_MESSAGES and LANG that is set. `getenv` returns nullptr for an unset name.
std::vector<std::string> preferredLanguages(const std::function<const char*(const char*)>& getenv);

/// The command line's language for its environment: Chinese or English by the rule above.
Language languageFromEnvironment(const std::function<const char*(const char*)>& getenv);

} // namespace eidesign
