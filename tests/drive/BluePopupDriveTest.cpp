/*
 * Plays the whole game by scripted touches and checks what the popup boards do to the stored coins
 * and to the texts on show. Each test sends one or more scripts through the fixture, and its runs
 * share one profile folder, so a later run starts from what an earlier one stored. The checks read
 * only what the script printed: values from get, quoted texts from texts and host calls from
 * calls. Because these arrive in one string, several tests cut it at a known line to tell the
 * listing before a touch from the one after it.
 */
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Where the blue popup's parts stand on its full-screen board, in design points.
constexpr const char* kPayButton = "tap 360 445\n";
constexpr const char* kCloseCross = "tap 623 878\n";
// The first game's package list, and its third package, which opens after 25 clears or for coins.
constexpr const char* kToPackages = "home\nwait 2\ntap 360 880\nwait 2\n";
constexpr const char* kLockedPackage = "tap 290 834\nwait 1\n";

/// A run of the whole game on a profile that outlives it, driven by the script's touches.
class BluePopupDrive : public testing::Test {
protected:
    // Starts a new game for every call and ends it on return, so two calls in one test amount to a
    // restart on the same profile. The checks in here are EXPECT, as gtest's ASSERT macros need a
    // function that returns void.
    std::string run(const std::string& script, std::vector<std::pair<std::string, std::string>> settings = {},
                    bool videosReport = true) {
        HeadlessOptions options = packedGame(profile.path());
        options.settings = std::move(settings);
        HeadlessGame game(options);
        EXPECT_TRUE(game.launchTheGame()) << game.startError();
        game.host().videoFinishes = videosReport;
        const ScriptRun run = runScriptText(game, script);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }

    TempFolder profile;
};

TEST_F(BluePopupDrive, APackageBoughtByTouchesStaysPaidAfterARestart) {
    const std::string offered =
        run(std::string(kToPackages) + kLockedPackage + "texts\n" + kPayButton + "wait 1\nget UserCoinData\ntexts\n");
    // A new player's hundred coins pay for it.
    EXPECT_THAT(offered, HasSubstr("\"Locked Pack\""));
    EXPECT_THAT(offered, HasSubstr("UserCoinData=0\n"));
    // The package's name was rightly listed before the payment, so only the part from the coin
    // line on is searched: 100 coins less the price leaves 0, and the listing after it must lack
    // the offer.
    EXPECT_THAT(offered.substr(offered.find("UserCoinData=")), Not(HasSubstr("\"Locked Pack\"")));
    EXPECT_EQ(run("get UserCoinData\n"), "UserCoinData=0\n");
}

TEST_F(BluePopupDrive, ADeclinedPackageCostsNothing) {
    const std::string declined =
        run(std::string(kToPackages) + kLockedPackage + kCloseCross + "wait 1\nget UserCoinData\ntexts\n");
    EXPECT_THAT(declined, HasSubstr("UserCoinData=100\n"));
    // Here the whole output can be searched, as the script lists texts only once, after the cross.
    EXPECT_THAT(declined, Not(HasSubstr("\"Locked Pack\"")));
    EXPECT_THAT(declined, HasSubstr("\"Main\"")) << "the package list is back";
}

TEST_F(BluePopupDrive, TheStageClearRewardAddsNothingOnCloseAndOnceMoreByItsVideo) {
    // Ten first clears fill the HUD's reward box; its tap pays 20 coins and shows them.
    const std::string reward = "home\nstage 0 0 5\nwait 2\ntap 161 1145\nwait 3\n";
    const std::vector<std::pair<std::string, std::string>> full{{"StageClearCount", "10"}};
    // A new player's 100 coins and the box's 20 make 120, so closing the board has added nothing.
    EXPECT_THAT(run(reward + "tap 612 1011\nwait 2\nget UserCoinData\n", full), HasSubstr("UserCoinData=120\n"));
    EXPECT_EQ(run("get UserCoinData\n"), "UserCoinData=120\n");
    // The second run goes on from 120 and has its count set to 10 again, so the box pays once
    // more: 120 + 20 for the tap + 20 for the video = 160.
    EXPECT_THAT(run(reward + "tap 360 260\nwait 3\nget UserCoinData\ntexts\n", full),
                AllOf(HasSubstr("UserCoinData=160\n"), Not(HasSubstr("\"X2\""))));
    EXPECT_EQ(run("get UserCoinData\n"), "UserCoinData=160\n");
}

TEST_F(BluePopupDrive, AVideoThatNeverReportsLeavesTheRewardToItsCross) {
    // The mission reward stands 40 points lower than the other boards.
    const std::string out = run(
        "home\nopen blue 1\nwait 2\ncalls\ntap 360 405\nwait 5\ncalls\ntexts\ntap 623 838\nwait 2\nget UserCoinData\n"
        "texts\ntap 360 880\nwait 2\ntexts\n",
        {}, false);
    const std::size_t closed = out.find("UserCoinData=");
    // Without the coin line, closed would be npos and the substr calls from it would throw, so the
    // test ends here.
    ASSERT_NE(closed, std::string::npos);
    EXPECT_THAT(out.substr(0, closed), HasSubstr("ShowADs(")) << "the video was asked for";
    EXPECT_THAT(out.substr(0, closed), HasSubstr("\"Mission Reward\"")) << "the reward waits for the video";
    EXPECT_THAT(out.substr(closed), HasSubstr("UserCoinData=100\n"));
    EXPECT_THAT(out.substr(closed), Not(HasSubstr("\"Mission Reward\"")));
    EXPECT_THAT(out.substr(closed), HasSubstr("\"Main\"")) << "the home screen takes touches again";
}

TEST_F(BluePopupDrive, TheSkinOfferDeclinedByBackShowsTheReminder) {
    const std::string out = run("home\nopen blue 13\nwait 1\nback\nwait 1\ntexts\nback\nwait 1\ntexts\n");
    const std::size_t second = out.find("\"Lamp Pairs\"");
    // A line break within a text is listed as a backslash and an n, hence the doubled backslash.
    EXPECT_THAT(out, HasSubstr("\"You can change the skin\\nin Options at any time.\""));
    EXPECT_THAT(out.substr(0, second), Not(HasSubstr("\"Try a New Look\"")));
    EXPECT_THAT(out.substr(out.rfind("\"Skins\"") + 1), Not(HasSubstr("\"Skins\""))) << "the second back closes it";
}

TEST_F(BluePopupDrive, TheMoreGamesButtonLeadsToTheOtherGamesStorePage) {
    const std::string out = run("home\nwait 2\ncalls\ntap 630 152\nwait 1\ntexts\ntap 360 420\nwait 1\ncalls\ntexts\n");
    EXPECT_THAT(out, HasSubstr("\"More Games\""));
    EXPECT_THAT(out, HasSubstr("openURL(\"/store/apps/details?id=com.halvorn.caskfall.gp\")"));
    EXPECT_THAT(out.substr(out.find("openURL")), Not(HasSubstr("\"Take a Look\"")));
}

} // namespace
} // namespace lumidor
