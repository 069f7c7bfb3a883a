// The game started on a stored skin that its skin table does not hold.
#include "DriveRun.h"
#include "engine/Services.h"
#include "engine/storage/Store.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(StoredSkin, AnUnknownSkinGivesWayToTheNightSkinWhichIsStoredAndShowsItsButtons) {
    // Two whole numbers that the skin table does not hold, then two texts that are not whole
    // numbers.
    for (const char* stored : {"-1", "7", "3.75", "5abc"}) {
        SCOPED_TRACE(stored);
        const TempFolder profile;
        // The bad value is put in at the first start only. The second start runs on what the first
        // one left in the profile, so a 0 there shows that the replacement skin was stored, not
        // merely used for display.
        for (int start = 0; start < 2; ++start) {
            HeadlessOptions options = packedGame(profile.path());
            if (start == 0) options.settings = {{"CurrentSkin", stored}};
            HeadlessGame game(options);
            ASSERT_TRUE(game.launchTheGame()) << game.startError();
            const ScriptRun run = runScriptText(game, "home\nwait 1\nget CurrentSkin\n");
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, "CurrentSkin=0\n");
            EXPECT_GT(game.pressables().size(), 4U) << "the game list shows its buttons";
            EXPECT_TRUE(game.takeErrors().empty()) << "every picture is found";
        }
    }
}

} // namespace
} // namespace lumidor
