#include "DriveRun.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumidor {
namespace {

using testing::ElementsAre;

// The home list's options button, and the options' account and language rows.
constexpr const char* kOptions = "home\nwait 1\ntap 221 139\nwait 2\n";
constexpr const char* kAccountRow = "tap 360 445\nwait 2\n";
constexpr const char* kLanguageRow = "tap 360 705\nwait 1\n";
// A stage with something left to hint, on exactly forty coins after the start's daily gift and one hint: the next
// hint is short and opens the shop.
constexpr const char* kShortOfCoins = "home\nstage 2 10 30\nwait 1\ntap 640 140\nwait 3\ntap 640 140\nwait 2\n";
constexpr const char* kHomeShop = "home\nwait 2\ntap 499 139\nwait 2\n";

/// Where a screen's title stands, across the top, and the row of its back button, along the bottom, in design
/// points. A list's rows scrolled out below it lie outside the row.
bool inTitleBand(Vec2 at) {
    return at.y > 1150 && at.x > 120 && at.x < 600;
}
bool inBackBand(Vec2 at) {
    return std::abs(at.y - 140) < 20;
}

struct Stack {
    const char* name;
    std::string script;
    std::string title;
};

TEST(StackedScreensDrive, APopupOverAnotherShowsOneTitleAndOneBackButton) {
    const Stack stacks[] = {
        {"account over options", std::string(kOptions) + kAccountRow, "Account"},
        {"language over options", std::string(kOptions) + kLanguageRow, "Language"},
        {"shop over a stage", kShortOfCoins, "Coin Shop"},
        {"options over a stage", "home\nstage 0 0 5\nwait 2\ntap 193 140\nwait 2\n", "Options"},
        {"shop over the home list", kHomeShop, "Coin Shop"},
    };
    for (const Stack& stack : stacks) {
        HeadlessOptions options = packedGame();
        options.settings = {{"UserCoinData", "40"}, {"Coins10Times", "1"}, {"IsNotFirstUser", "1"}};
        HeadlessGame game(options);
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun run = runScriptText(game, stack.script);
        ASSERT_EQ(run.status, 0) << stack.name << ": " << run.err;
        std::vector<std::string> titles;
        for (const auto& [text, centre] : game.texts())
            if (inTitleBand(centre)) titles.push_back(text);
        EXPECT_THAT(titles, ElementsAre(stack.title)) << stack.name;
        std::string backs;
        for (const Vec2 at : game.pressables())
            if (inBackBand(at)) backs += fmt::format(" ({:.0f}, {:.0f})", at.x, at.y);
        EXPECT_EQ(std::ranges::count(backs, '('), 1) << stack.name << ":" << backs;
    }
}

TEST(StackedScreensDrive, BackFromAPopupOverAnotherShowsTheOneBeneathWhole) {
    HeadlessGame game(packedGame());
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    const ScriptRun run = runScriptText(game, std::string(kOptions) + kLanguageRow + "back\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> shown;
    for (const auto& [text, centre] : game.texts()) shown.push_back(text);
    EXPECT_THAT(shown, testing::Contains("Options"));
    EXPECT_THAT(shown, testing::Contains("Language")) << "the options' own language row";
    EXPECT_EQ(std::ranges::count_if(game.pressables(), inBackBand), 1);
}

} // namespace
} // namespace lumidor
