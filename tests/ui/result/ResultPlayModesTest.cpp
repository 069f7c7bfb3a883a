/*
 * Clears stages in trial mode and at a level that unlocks skins, and checks what the result screen
 * counts, saves and offers. Trial progress is kept in the store as a number of cleared stages,
 * apart from the stage states of normal play. The offers go to a hidden double of the popup box,
 * which has to be attached before the tap that opens it.
 */
#include "ui/UiFixture.h"

#include "data/CGameDataMgr.h"
#include "present/GameImageMgr.h"
#include "ui/result/UIGameResult.h"

namespace lumidor {
namespace {

class ResultPlayModesTest : public UiTest {
protected:
    static UIGameResult& screen() { return *dynamic_cast<UIGameResult*>(result()); }
};

TEST_F(ResultPlayModesTest, ATryOutCountsItsNewClearsAndOffersTheGameAfterItsFourthStage) {
    gameTable({{kGame, 3}});
    startGame();
    TestPopup& offer = attach(Popup::BluePopupBox, false);
    play(0, 1, eGAME_TYPE::TryOut).clear();
    game->wait(3);
    EXPECT_TRUE(screen().addedExperience());
    EXPECT_EQ(store().getInt("nExperienceClearStage_0"), 1);
    tapAside();
    game->wait(1.5F);
    EXPECT_EQ(hub().getEN_Select_Stage(), 2) << "the next trial stage";

    // A trial stage played again adds nothing; the fifth offers the game for coins instead of a sixth.
    play(0, 1, eGAME_TYPE::TryOut).clear();
    game->wait(3);
    EXPECT_FALSE(screen().addedExperience());
    play(0, 5, eGAME_TYPE::TryOut).clear();
    game->wait(3);
    tapAside();
    EXPECT_TRUE(offer.isVisible());
    EXPECT_EQ(hub().getEN_Select_Stage(), 5);
}

TEST_F(ResultPlayModesTest, ATrialClearThatReachesTheGamesLevelOpensItWithItsTrialStagesCleared) {
    gameTable({{kGame, 3}});
    // Stage 3 is the next trial stage after two, and its experience lifts 550 past 600, where
    // level 3 starts. That is the level the game table asks for.
    runOptions.settings = {{"UserExpData", "550"}, {"nExperienceClearStage_0", "2"}};
    startGame();
    play(0, 3, eGAME_TYPE::TryOut).clear();
    game->advance(1);
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
    EXPECT_TRUE(hub().getUnlockGamePlaying());
    for (int stage = 1; stage <= 3; ++stage) EXPECT_EQ(saved().stageState(kGame, 0, stage), 1) << stage;
    // Just the three trial stages carry over; the fourth still has to be played.
    EXPECT_EQ(saved().stageState(kGame, 0, 4), 0);
}

TEST_F(ResultPlayModesTest, TheFirstTapAtLevelTwelveOnlyOffersTheSkinsOnce) {
    runOptions.settings = {{"UserExpData", "3400"}};
    startGame();
    TestPopup& notice = attach(Popup::BluePopupBox, false);
    play(0, 1).clear();
    game->wait(3);
    tapAside();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(GameImageMgr::getShareGameImageMgr()->getFirstSkinPopup());
    EXPECT_FALSE(screen().isLeaving());
    // The double is closed by hand; the offer has been recorded as made, so the second tap leaves
    // the screen.
    notice.setVisible(false);
    tapAside();
    EXPECT_TRUE(screen().isLeaving()) << "the next tap goes on";
}

} // namespace
} // namespace lumidor
