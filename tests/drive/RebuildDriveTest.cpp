#include "DriveRun.h"
#include "core/UIManager.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace lumidor {
namespace {

// Three clears, the last of them after the HUD's roulette has waited its three minutes, then a stage that offers it.
constexpr const char* kRouletteOffered = "home\nwait 178\n"
                                         "stage 0 0 2\nsolve\nwait 3.5\nback\nwait 1.5\n"
                                         "stage 0 0 2\nsolve\nwait 3.5\nback\nwait 1.5\n"
                                         "stage 0 0 2\nsolve\nwait 3.5\nback\nwait 1.5\n"
                                         "stage 0 0 5\nwait 2\n";
// The HUD's options button, the language row, German, and Back twice to the stage.
constexpr const char* kToGerman =
    "tap 193 140\nwait 2\ntap 360 705\nwait 1\ntap 360 1018\nwait 2\nback\nwait 1\nback\nwait 1\n";
constexpr Vec2 kRouletteButton{638, 1144};

bool rouletteOffered(HeadlessGame& game) {
    return std::ranges::any_of(game.pressables(), [](Vec2 at) { return (at - kRouletteButton).length() < 20; });
}

TEST(RebuildDrive, TheHudInAStageKeepsItsRouletteOfferAndItsUndoLightOverALanguageChange) {
    HeadlessOptions options = packedGame();
    options.settings = {{"FirstLoginForADs", "1"}};
    HeadlessGame game(options);
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    ScriptRun run = runScriptText(game, kRouletteOffered);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_TRUE(rouletteOffered(game)) << "the stage offers the roulette";
    const auto undoLit = [] { return UIManager::_sm_SharedUIManager->hud()->isUndoLit(); };
    ASSERT_FALSE(undoLit()) << "a stage starts with nothing to undo";
    run = runScriptText(game, std::string(kToGerman) + "texts\n");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_THAT(run.out, testing::HasSubstr("\"Funke-5\"")) << "the stage is back, in German";
    EXPECT_TRUE(rouletteOffered(game));
    EXPECT_FALSE(undoLit());
}

} // namespace
} // namespace lumidor
