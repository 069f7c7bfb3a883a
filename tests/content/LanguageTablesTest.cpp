#include "data/CCSVReader.h"
#include "engine/Services.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>
#include <set>

// The eight language tables as the build packed them, read as the game reads them: each is English in other words,
// with the same texts under the same numbers and the same values and line breaks in each.
namespace lumidor {
namespace {

const std::filesystem::path kAssets = LUMIDOR_ASSETS_DIR;

constexpr std::array<std::string_view, 8> kLanguages{"en", "ko", "es", "ja", "de", "pt", "ru", "zh"};

/// The reminders' bodies, each sent on its own day.
constexpr int kFirstReminder = 261;
constexpr int kReminders = 28;
/// The names of the fourteen games.
constexpr int kFirstGameName = 200;
constexpr int kGames = 14;
/// Texts that read the same in every language: the game's own name, and each language's name for itself.
constexpr std::array kSameEverywhere{259, 500, 501, 502, 503, 504, 505, 506, 507};

/// The texts in the order the game numbers them: every row whose text is there, even an empty one.
std::vector<std::string> keptTexts(std::string_view language) {
    CCSVReader reader;
    reader.openFile(fmt::format("Language/Language_{}.csv", language));
    std::vector<std::string> texts;
    for (int row = 1; row < std::ssize(reader.rows()); ++row)
        if (const char* text = reader.getDataChar(row, "Text")) texts.emplace_back(text);
    return texts;
}

/// The placeholders, escaped signs and line breaks of a text, in their order.
std::vector<std::string> marksOf(std::string_view text) {
    std::vector<std::string> marks;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') marks.emplace_back("line break");
        if (text[at] == '%' && at + 1 < text.size()) marks.emplace_back(text.substr(at++, 2));
    }
    return marks;
}

TEST(LanguageTables, EveryLanguageHasTheTextsOfEnglishWithTheirValues) {
    const Services services({.assetFolders = {kAssets}});
    const std::vector<std::string> english = keptTexts("en");
    ASSERT_GT(english.size(), static_cast<std::size_t>(kFirstReminder + kReminders));
    for (const std::string_view language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<std::string> texts = keptTexts(language);
        // One row lost or gained moves every later text to another number.
        ASSERT_EQ(texts.size(), english.size()) << "kept rows";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string_view text = texts[i];
            EXPECT_EQ(text.empty(), english[i].empty()) << "text " << i + 1 << " \"" << text << "\"";
            EXPECT_EQ(marksOf(text), marksOf(english[i])) << "text " << i + 1 << " \"" << text << "\"";
        }
        for (const int index : kSameEverywhere) EXPECT_EQ(texts[index - 1], english[index - 1]) << "text " << index;

        // A reminder that repeats another would be the same message on two days.
        const std::set<std::string> reminders(texts.begin() + kFirstReminder - 1,
                                              texts.begin() + kFirstReminder - 1 + kReminders);
        EXPECT_EQ(reminders.size(), static_cast<std::size_t>(kReminders));
        const std::set<std::string> games(texts.begin() + kFirstGameName - 1,
                                          texts.begin() + kFirstGameName - 1 + kGames);
        EXPECT_EQ(games.size(), static_cast<std::size_t>(kGames)) << "each game has a name of its own";
    }
}

} // namespace
} // namespace lumidor
