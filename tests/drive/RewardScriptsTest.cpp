// The reward popups reached by touches alone, as a player meets them, with the coins read again after a restart.
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace lumidor {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Runs a script, lines joined by ";", on the packed content and the profile; answers what it printed.
std::string drive(const TempFolder& profile, const std::string& script,
                  std::vector<std::pair<std::string, std::string>> settings = {}, std::uint32_t seed = 1) {
    HeadlessOptions options = packedGame(profile.path());
    options.settings = std::move(settings);
    options.seed = seed;
    HeadlessGame game(options);
    EXPECT_TRUE(game.launchTheGame()) << game.startError();
    std::string lines = script;
    std::ranges::replace(lines, ';', '\n');
    const ScriptRun run = runScriptText(game, lines);
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
}

int lastNumber(const std::string& out, const std::string& key) {
    int value = -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(key + "=")) value = std::stoi(line.substr(key.size() + 1));
    return value;
}

/// The second clear after two minutes brings the result offer: a box by this seed, opened by a video; the prize's
/// reward button asks for its multiplier's video and pays the prize times two.
constexpr std::string_view kTwoClears =
    "home;wait 118;stage 0 0 2;solve;wait 3.5;back;wait 1.5;stage 0 0 3;solve;wait 4";

TEST(RewardScripts, TheGiftBoxAfterAClearPaysItsPrizeByVideoAndTheCoinsStay) {
    const TempFolder profile;
    const std::string out = drive(profile,
                                  std::string(kTwoClears) + ";get UserCoinData;tap 360 665;wait 3.8;texts;"
                                                            "tap 360 264;wait 2;get UserCoinData",
                                  {{"FirstLoginForADs", "1"}});
    EXPECT_THAT(out, HasSubstr("\"Gift Box\""));
    std::smatch prize;
    ASSERT_TRUE(std::regex_search(out, prize, std::regex("\"\\+(\\d+)\" 360 735"))) << out;
    EXPECT_THAT(out, HasSubstr("\"X2\"")) << "the prize's multiplier";
    const int before = lastNumber(out.substr(0, out.find("UserCoinData=") + 20), "UserCoinData");
    const int paid = 2 * std::stoi(prize[1]);
    EXPECT_EQ(lastNumber(out, "UserCoinData"), before + paid);
    EXPECT_EQ(lastNumber(drive(profile, "get UserCoinData"), "UserCoinData"), before + paid) << "after a restart";
}

TEST(RewardScripts, TheLevelUpRewardPaysAtTheShowAndItsVideoFiveTimesMore) {
    const TempFolder profile;
    const std::string out = drive(profile,
                                  "home;get UserCoinData;stage 0 0 2;solve;wait 8.4;get UserCoinData;texts;"
                                  "tap 360 264;wait 1;get UserCoinData",
                                  {{"UserExpData", "4150"}, {"GiftCoinLastLevel", "9"}});
    EXPECT_THAT(out, HasSubstr("\"+ 10\""));
    EXPECT_THAT(out, HasSubstr("\"X6\""));
    const int before = std::stoi(out.substr(out.find('=') + 1));
    EXPECT_THAT(out, HasSubstr("UserCoinData=" + std::to_string(before + 10)));
    EXPECT_EQ(lastNumber(out, "UserCoinData"), before + 60);
    EXPECT_EQ(lastNumber(drive(profile, "get UserCoinData"), "UserCoinData"), before + 60) << "after a restart";
}

/// The locked HONEYCELL, third in the list once it has scrolled.
constexpr std::string_view kTryOut = "home;wait 2;drag 360 300 360 350 360 400 360 450 360 500 360 550 360 600 360 650 "
                                     "360 700;wait 2;tap 360 340;wait 1";

TEST(RewardScripts, OneVideoOpensTheTryOutAndAfterARestartItNeedsNoOther) {
    const TempFolder profile;
    const std::string first =
        drive(profile, std::string(kTryOut) + ";texts;calls;tap 360 412;wait 1;calls;get isExperienceADS_1");
    EXPECT_THAT(first, HasSubstr("This game unlocks at level 3."));
    EXPECT_THAT(first, HasSubstr("ShowADs"));
    EXPECT_EQ(lastNumber(first, "isExperienceADS_1"), 1);
    // What the start button's press asks of the host comes after the marker.
    const std::string again =
        drive(profile, std::string(kTryOut) + ";texts;calls;get Pressed;tap 360 412;wait 1;calls");
    EXPECT_THAT(again, HasSubstr("\"Try It\""));
    ASSERT_THAT(again, HasSubstr("Pressed="));
    EXPECT_THAT(again.substr(again.find("Pressed=")), Not(HasSubstr("ShowADs"))) << again;
}

TEST(RewardScripts, TheCoinsOfAVideoOverTheStageListCloseByTheirOwnOk) {
    // Back from a stage shows its list; the coins show over it, and their OK lies over the list's slots.
    const TempFolder profile;
    const std::string shown = drive(profile, "home;stage 0 0 1;wait 1;back;wait 1;native RewardTypeCall 0;wait 2.5;"
                                             "texts;get Tapped;tap 360 261;wait 1;texts");
    const auto tapped = shown.find("Tapped=");
    ASSERT_NE(tapped, std::string::npos);
    EXPECT_THAT(shown.substr(0, tapped), HasSubstr("\"+25\""));
    EXPECT_THAT(shown.substr(tapped), Not(HasSubstr("\"+25\"")));
    EXPECT_THAT(shown.substr(tapped), HasSubstr("\"1\" ")) << "the stage list is still there";
}

} // namespace
} // namespace lumidor
