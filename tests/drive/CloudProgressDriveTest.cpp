// Progress that comes back from the cloud and the achievement service, as the game list shows it.
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::Contains;
using testing::Not;

// Gives the texts as whole strings, so that Contains("50/900") must match a complete text and not
// a part of a longer one.
std::vector<std::string> shownTexts(HeadlessGame& game) {
    std::vector<std::string> shown;
    for (const VisibleText& text : game.texts()) shown.push_back(text.text);
    return shown;
}

TEST(CloudProgress, AnUnlockedAchievementsPackageStaysClearedOnTheListAfterARestart) {
    const TempFolder profile;
    {
        // The inner scope ends this game before the next one opens the same profile.
        HeadlessGame game(packedGame(profile.path()));
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun run = runScriptText(game, "home\nnative fnAchievementUnlock lumidor-ach-g00p12\nwait 1\n");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(shownTexts(game), Contains("50/900"));
    }
    // This run makes no native call, so the count it shows can only come from the profile.
    HeadlessGame again(packedGame(profile.path()));
    ASSERT_TRUE(again.launchTheGame()) << again.startError();
    const ScriptRun run = runScriptText(again, "home\nwait 1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(shownTexts(again), Contains("50/900"));
}

TEST(CloudProgress, AOneGameSnapshotShowsItsClearsOnTheListAtOnce) {
    // One digit a stage: 50 ones followed by 400 zeros, 450 in all, which the list must show as 50
    // clears.
    const std::string fifty = std::string(50, '1') + std::string(400, '0');
    for (const int slot : {0, 5, 6, 8}) {
        SCOPED_TRACE(slot);
        HeadlessGame game(packedGame());
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        // Every slot gets a fresh profile, and the count must be absent at first; otherwise its
        // presence below would not show that the snapshot brought it.
        ASSERT_THAT(shownTexts(game), Not(Contains("50/900")));
        const ScriptRun run =
            runScriptText(game, fmt::format("home\nnative ReciveSaveGameVer2 BrisKo_{} {}\nwait 1\n", slot, fifty));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(shownTexts(game), Contains("50/900"));
    }
}

} // namespace
} // namespace lumidor
