#include "report/words.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string_view>

namespace eidesign {
namespace {

// The table is all words: read as an array, every member in declaration order.
constexpr std::size_t kWordCount = sizeof(Words) / sizeof(std::string_view);
static_assert(sizeof(Words) == kWordCount * sizeof(std::string_view));

// A word left out of one language's table is an empty text on that sheet.
TEST(Words, EveryWordInBothLanguages) {
    for (const Language language : {Language::English, Language::Chinese}) {
        const auto words =
            std::bit_cast<std::array<std::string_view, kWordCount>>(wordsFor(language));
        for (std::size_t i = 0; i < words.size(); ++i)
            EXPECT_FALSE(words[i].empty()) << "word " << i << " of language " << int(language);
    }
    EXPECT_EQ(wordsFor(Language::English).lang, "en");
    EXPECT_EQ(wordsFor(Language::Chinese).lang, "zh-CN");
}

} // namespace
} // namespace eidesign
