// The weekly gift over starts on several dates, as a player meets it: a month later, after the clock went back, and
// on a profile that kept only the day of the month.
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <ctime>
#include <fstream>

namespace lumidor {
namespace {

constexpr const char* kBoard = "Drop by every day for free coins!";
// Where the slots of the first days stand; only the day to be paid next takes a tap.
constexpr std::array<const char*, 3> kTakeTheGift{"tap 150 786\nwait 2\n", "tap 290 786\nwait 2\n",
                                                  "tap 430 786\nwait 2\n"};

/// Ten in the morning, local time, of a day in 2024.
std::time_t morningOf(int month, int day) {
    // The C library counts years from 1900 and months from 0, so March 5 becomes tm_year 124,
    // tm_mon 2 and tm_mday 5.
    std::tm at{};
    at.tm_year = 2024 - 1900;
    at.tm_mon = month - 1;
    at.tm_mday = day;
    at.tm_hour = 10;
    // A negative value lets mktime work out whether summer time applies on that day, so ten
    // o'clock stays ten o'clock in any time zone.
    at.tm_isdst = -1;
    return std::mktime(&at);
}

struct Start {
    int month;
    int day;
    bool offered;
};

// The stored settings go in before the first start only; later starts find what the game itself
// has kept.
struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> stored;
    std::vector<Start> starts;
};

TEST(WeekGift, IsOfferedOncePerCalendarDate) {
    const std::string march5 = std::to_string(morningOf(3, 5));
    // In the second case March 7 is offered although it is earlier than March 10, and the return
    // to March 10 is not, so a date already paid has to be remembered beyond the latest start.
    const std::vector<Case> cases{
        {"a month later on the same day", {}, {{3, 5, true}, {3, 5, false}, {4, 5, true}, {4, 5, false}}},
        {"after the clock went back", {}, {{3, 10, true}, {3, 7, true}, {3, 7, false}, {3, 10, false}}},
        {"a profile that kept the day of the month, a month later",
         {{"LastLoginDay", "5"}, {"LastLoginTimestamp", march5}},
         {{4, 5, true}, {4, 5, false}}},
        {"a profile that kept the day of the month, on that day",
         {{"LastLoginDay", "5"}, {"LastLoginTimestamp", march5}},
         {{3, 5, false}, {3, 6, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder profile;
        // Counts gifts paid, not starts, and so picks the slot to tap. It grows across dates:
        // after the gifts of March 5 and April 5 it is 2.
        std::size_t paidDays = 0;
        for (const Start& start : c.starts) {
            SCOPED_TRACE(testing::Message() << start.month << "/" << start.day);
            HeadlessOptions options = packedGame(profile.path());
            options.startTime = morningOf(start.month, start.day);
            // Tells the first start by its address, which works because the loop takes each start
            // by reference; a copy would never match.
            if (&start == &c.starts.front()) options.settings = c.stored;
            HeadlessGame game(options);
            ASSERT_TRUE(game.launchTheGame()) << game.startError();
            const ScriptRun shown = runScriptText(game, "wait 3\ntexts\nget UserCoinData\n");
            ASSERT_EQ(shown.status, 0) << shown.err;
            EXPECT_EQ(shown.out.find(kBoard) != std::string::npos, start.offered);
            // The tap is made even when no gift is offered, to show that it then pays nothing.
            const ScriptRun taken = runScriptText(game, std::string(kTakeTheGift.at(paidDays)) + "get UserCoinData\n");
            ASSERT_EQ(taken.status, 0) << taken.err;
            // The balance is printed last, so the last '=' is its own even if a text on the screen
            // holds one too.
            const int before = std::stoi(shown.out.substr(shown.out.rfind('=') + 1));
            const int after = std::stoi(taken.out.substr(taken.out.rfind('=') + 1));
            EXPECT_EQ(after - before, start.offered ? 50 : 0) << "paid once on each date it is offered";
            if (start.offered) ++paidDays;
        }
    }
}

/// A text of a packed language table, found by the number its row begins with.
std::string packedText(std::string_view language, int index) {
    // The comma in the prefix keeps row 769 from matching a row 7690. For the line "769,Day %d"
    // with a carriage return at its end, the prefix is 4 long and the last other character is at
    // 9, so 9 + 1 - 4 = 6 characters are returned: "Day %d". A row that is not found gives an
    // empty string.
    std::ifstream table(std::filesystem::path(LUMIDOR_ASSETS_DIR) / fmt::format("Language/Language_{}.csv", language));
    const std::string start = fmt::format("{},", index);
    for (std::string line; std::getline(table, line);)
        if (line.starts_with(start)) return line.substr(start.size(), line.find_last_not_of('\r') + 1 - start.size());
    return {};
}

TEST(WeekGift, NamesItsDaysInEveryLanguage) {
    for (const std::string_view language : {"en", "ko", "es", "ja", "de", "pt", "ru", "zh"}) {
        SCOPED_TRACE(language);
        const std::string day = packedText(language, 769);
        // Stops here if the row is missing or has no placeholder, since the replace below would
        // throw on a position of npos.
        ASSERT_NE(day.find("%d"), std::string::npos);
        HeadlessOptions options = packedGame();
        options.language = std::string(language);
        options.startTime = morningOf(3, 5);
        HeadlessGame game(options);
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun shown = runScriptText(game, "wait 3\ntexts\n");
        ASSERT_EQ(shown.status, 0) << shown.err;
        for (int d = 1; d <= 7; ++d) {
            std::string name = day;
            name.replace(name.find("%d"), 2, std::to_string(d));
            // The quotes around the name make it match a whole text and not a part of a longer
            // one.
            EXPECT_NE(shown.out.find('"' + name + '"'), std::string::npos) << name;
        }
        // In English "Day 1" is the right name; in another language it would mean that the text
        // was left untranslated.
        if (language != "en") {
            EXPECT_EQ(shown.out.find("\"Day 1\""), std::string::npos);
        }
    }
}

} // namespace
} // namespace lumidor
