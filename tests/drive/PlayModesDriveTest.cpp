// Scripts that play a try-out and a daily stage, reached by touches as a player reaches them, and a script that says
// no video is ready.
#include "DriveRun.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace lumidor {
namespace {

using testing::HasSubstr;
using testing::Not;

/// From the game list down to Single Stroke, locked below level 5.
constexpr std::string_view kDownTheList = "home\n"
                                          "drag 360 580 360 640 360 700\nwait 3\n"
                                          "drag 360 580 360 640 360 700\nwait 3\n"
                                          "drag 360 580 360 640 360 700\nwait 3\n";
/// The locked game's offer, and its button to try the game after a video.
constexpr std::string_view kLockedGame = "tap 475 689\nwait 2\n";
constexpr std::string_view kTryIt = "tap 312 412\nwait 3\n";
constexpr std::string_view kFirstSlot = "tap 92 1058\nwait 3\n";
constexpr std::string_view kContinue = "tap 360 640\nwait 3\n";

ScriptRun drive(const std::string& script, std::vector<std::pair<std::string, std::string>> settings = {}) {
    HeadlessOptions options = packedGame();
    options.settings = std::move(settings);
    HeadlessGame game(options);
    EXPECT_TRUE(game.launchTheGame()) << game.startError();
    return runScriptText(game, script);
}

TEST(PlayModes, WithoutAVideoATryOutDoesNotOpenAndWithOneItPlaysToItsNextStage) {
    // Back closes the message and the offer with it; the empty key marks where the run without a video ends.
    const ScriptRun run =
        drive(fmt::format("{}{}videos off\n{}texts\nget Mark\nback\nwait 1\nvideos on\n{}{}texts\n{}solve\n"
                          "wait 5\nget nExperienceClearStage_2\n{}texts\n",
                          kDownTheList, kLockedGame, kTryIt, kLockedGame, kTryIt, kFirstSlot, kContinue));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto mark = run.out.find("Mark=\n");
    ASSERT_NE(mark, std::string::npos) << run.out;
    const std::string withoutVideo = run.out.substr(0, mark), withVideo = run.out.substr(mark);
    EXPECT_THAT(withoutVideo, HasSubstr("No videos right now."));
    EXPECT_THAT(withoutVideo, Not(HasSubstr("\"Spark\""))) << "no try-out without its video";
    EXPECT_THAT(withVideo, HasSubstr("\"Spark\"")) << "with a video the try-out's stages open";
    EXPECT_THAT(withVideo, HasSubstr("nExperienceClearStage_2=1\n")) << "the try-out's clear is recorded";
    EXPECT_THAT(withVideo, HasSubstr("\"Spark-2\"")) << "the result leads to the try-out's next stage";
}

TEST(PlayModes, BackFromATryOutsResultGoesToTheGameListAloneBelowTheDailyMissionsLevel) {
    const ScriptRun run = drive(
        fmt::format("{}{}{}{}solve\nwait 5\nback\nwait 2\ntexts\n", kDownTheList, kLockedGame, kTryIt, kFirstSlot));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("\"Single Stroke\"")) << "the game list";
    EXPECT_THAT(run.out, Not(HasSubstr("\"Start\""))) << "daily missions open at level 10, not from a try-out at 1";
}

TEST(PlayModes, SolveClearsADailyStageAndTheStepGoesOn) {
    // Daily missions open at level 10.
    const ScriptRun run = drive(fmt::format("home\ntap 154 1056\nwait 2.5\ntap 360 293\nwait 3\ntexts\nsolve\nwait "
                                            "5\n{}texts\n",
                                            kContinue),
                                {{"UserExpData", "5000"}});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto first = run.out.find("\"Daily Step 1 (1/5)\"");
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_THAT(run.out.substr(first), HasSubstr("\"Daily Step 1 (2/5)\"")) << run.out;
}

} // namespace
} // namespace lumidor
