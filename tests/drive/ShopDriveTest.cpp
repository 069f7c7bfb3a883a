/*
 * Plays scripted touches on the whole game without a display and checks the coin shop: how it
 * opens, what closing it leads to and what its video button pays. Each test joins the script
 * fragments below into one script, run() plays it on a newly launched game, and the checks cut the
 * returned text at the "UserCoinData=" lines that the script's own get commands print. Those lines
 * serve as markers, so the order of get and texts in a script decides which check sees which
 * screen.
 */
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::HasSubstr;
using testing::Not;

// A stage with something left to hint, its hint button, the shop's close button and the home list's shop button.
constexpr const char* kStage = "home\nstage 2 10 30\nwait 1\n";
constexpr const char* kHint = "tap 640 140\nwait 3\n";
constexpr const char* kCloseShop = "tap 360 130\nwait 1.5\n";
constexpr const char* kHomeShop = "home\nwait 2\ntap 499 139\nwait 2\n";
// The shop's video button, the ask box's watch button and the gift's OK.
constexpr const char* kShopVideo = "tap 360 616\nwait 1\n";
constexpr const char* kWatch = "tap 360 415\nwait 3\n";
constexpr const char* kGiftOk = "tap 360 265\nwait 3\n";

/// The whole game on a profile that outlives it, driven by touches.
class ShopDrive : public testing::Test {
protected:
    // Failures are recorded with EXPECT because gtest's ASSERT macros return without a value and
    // so cannot stand in a function that returns a string.
    std::string run(const std::string& script) {
        HeadlessOptions options = packedGame(profile.path());
        // Exactly forty coins: the stored amount is taken as it stands, with no first-start grant.
        options.settings = {{"UserCoinData", "40"}, {"Coins10Times", "1"}, {"IsNotFirstUser", "1"}};
        HeadlessGame game(options);
        EXPECT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun run = runScriptText(game, script);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    // gtest builds a new fixture for each test, so no coins and no watched videos carry over from
    // one test to the next.
    TempFolder profile;
};

TEST_F(ShopDrive, AHintShortOfCoinsOpensTheShopWhoseCloseOffersFreeCoins) {
    // The start's daily gift brings the forty to ninety; one hint leaves forty, and the next is short.
    const std::string shown =
        run(std::string(kStage) + kHint + "get UserCoinData\n" + kHint + "texts\n" + kCloseShop + "texts\n");
    EXPECT_THAT(shown, HasSubstr("UserCoinData=40\n"));
    // Drops everything before the balance. What is left holds two texts listings: the first with
    // the shop open, the second after it was closed.
    const std::string shop = shown.substr(shown.find("UserCoinData=40"));
    EXPECT_THAT(shop, HasSubstr("\"Coin Shop\""));
    // The reason must appear before the first "Free Coins", which places it in the shop's own
    // listing and not in the offer's.
    EXPECT_THAT(shop.substr(0, shop.find("\"Free Coins\"")), HasSubstr("\"Not enough coins\""))
        << "the shop says why it opened";
    EXPECT_THAT(shop.substr(shop.find("\"Coin Shop\"")), HasSubstr("\"Free Coins\""));
    EXPECT_THAT(shop, HasSubstr("\"+ 25\""));
}

TEST_F(ShopDrive, TheShopOpenedFromTheHomeListClosesWithoutAnOffer) {
    const std::string shown =
        run(std::string(kHomeShop) + "get UserCoinData\ntexts\n" + kCloseShop + "texts\nget UserCoinData\n");
    EXPECT_THAT(shown, HasSubstr("\"Coin Shop\""));
    EXPECT_THAT(shown, Not(HasSubstr("\"Free Coins\"")));
    EXPECT_THAT(shown, Not(HasSubstr("\"Not enough coins\"")));
    const auto first = shown.find("UserCoinData="), last = shown.rfind("UserCoinData=");
    EXPECT_EQ(shown.substr(first, shown.find('\n', first) - first), shown.substr(last, shown.find('\n', last) - last))
        << "closing the shop costs and pays nothing";
}

TEST_F(ShopDrive, TheShopsVideoButtonPaysForAWatchedVideoAskingOnlyTheDaysFirstTime) {
    // The second press is followed by no kWatch tap: with no ask box the video has already played,
    // and the gift's OK comes next.
    const std::string shown =
        run(std::string(kHomeShop) + "get UserCoinData\n" + kShopVideo + "texts\n" + kWatch + kGiftOk +
            "get UserCoinData\n" + kShopVideo + "texts\n" + kGiftOk + "get UserCoinData\ncalls\n");
    std::vector<std::string> parts;
    // Each part runs from its marker to the end of the output, so parts[0] contains the other two.
    // The ++at steps past the match just found; without it find would return the same place for
    // ever.
    for (std::size_t at = 0; (at = shown.find("UserCoinData=", at)) != std::string::npos; ++at)
        parts.push_back(shown.substr(at));
    ASSERT_EQ(parts.size(), 3U);
    const auto coins = [](const std::string& part) { return std::stoi(part.substr(part.find('=') + 1)); };
    EXPECT_EQ(coins(parts[1]), coins(parts[0]) + 25);
    EXPECT_EQ(coins(parts[2]), coins(parts[0]) + 50);
    // The search starts at 1 to skip the part's own marker at 0, which leaves just the text
    // printed before the next balance.
    const std::string asked = parts[0].substr(0, parts[0].find("UserCoinData=", 1));
    EXPECT_THAT(asked, HasSubstr("\"Need a Boost?\"")) << "the day's first press asks";
    const std::string again = parts[1].substr(0, parts[1].find("UserCoinData=", 1));
    EXPECT_THAT(again, Not(HasSubstr("\"Need a Boost?\""))) << "a second press the same day plays at once";
    EXPECT_THAT(parts[2], HasSubstr("\"shop\"")) << "the video is counted as the shop's";
}

TEST_F(ShopDrive, TheShopsVideoButtonSaysSoWhenNoVideoIsReady) {
    // Videos are turned off once the shop is already open, so the button has to find out at the
    // press that none is ready.
    const std::string shown =
        run(std::string(kHomeShop) + "get UserCoinData\nvideos off\n" + kShopVideo + "texts\nget UserCoinData\n");
    EXPECT_THAT(shown, HasSubstr("\"Can't Connect\""));
    EXPECT_THAT(shown, Not(HasSubstr("\"Need a Boost?\"")));
    const auto first = shown.find("UserCoinData="), last = shown.rfind("UserCoinData=");
    EXPECT_EQ(shown.substr(first, shown.find('\n', first) - first), shown.substr(last, shown.find('\n', last) - last));
}

} // namespace
} // namespace lumidor
