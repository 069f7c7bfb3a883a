/*
 * Runs the level-up reward window in a started game, with experience and the last paid level
 * preset in the settings that the game loads. Opening the window pays the coins owed and records
 * the level reached, so a later showing finds nothing owed. The video then adds five times the
 * amount shown, while Back and the close button add nothing. Settings have to be filled in before
 * startGame(), and coins are read after it as the base for each sum.
 */
#include "ui/UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "ui/result/UILevelUpReward.h"

namespace lumidor {
namespace {

class LevelUpRewardTest : public UiTest {
protected:
    static UILevelUpReward& reward() { return *dynamic_cast<UILevelUpReward*>(popups().popup(Popup::LevelUpReward)); }
};

/// From level 9 paid to level 11, levels 10 and 11 pay 10 coins each as the window shows; the video adds five times
/// that; a second showing pays nothing; the coins stay after a restart.
TEST_F(LevelUpRewardTest, TwoLevelsPayTwentyAtTheShowTheVideoAHundredMoreAndASecondShowNothing) {
    // 3000 experience stands for level 11 and the last paid level is 9, so two levels are owed: 10
    // + 10 = 20.
    runOptions.settings = {{"UserExpData", "3000"}, {"GiftCoinLastLevel", "9"}};
    startGame();
    const int coins = saved().m_nCoin;
    popups().fnLevelUpRewardVisible(true);
    ASSERT_TRUE(shown(Popup::LevelUpReward));
    EXPECT_EQ(reward().reward(), 20);
    EXPECT_EQ(store().getInt("UserCoinData"), coins + 20) << "saved at the show";
    EXPECT_EQ(store().getInt("GiftCoinLastLevel"), 11);
    EXPECT_EQ(reward().amountLabel()->getString(), "+ 20");
    EXPECT_TRUE(reward().videoButton()->isVisible()) << "level 10 and above";
    EXPECT_FALSE(reward().okButton()->isVisible());
    EXPECT_TRUE(popups().IsPopupTouched());

    game->wait(2.5F);
    tapOn(*reward().videoButton());
    game->wait(0.2F);
    EXPECT_FALSE(shown(Popup::LevelUpReward));
    // 20 from the show plus 5 x 20 from the video makes 120 over the starting coins.
    EXPECT_EQ(saved().m_nCoin, coins + 120);

    popups().fnLevelUpRewardVisible(true);
    EXPECT_FALSE(shown(Popup::LevelUpReward)) << "no level is owed";
    EXPECT_EQ(saved().m_nCoin, coins + 120);
    start();
    EXPECT_EQ(saved().m_nCoin, coins + 120);
}

TEST_F(LevelUpRewardTest, BelowLevelTenOnlyOkShowsAndBackPaysNothingMore) {
    // Nothing paid yet counts as level 1 paid: levels 2 and 3 pay 5 each.
    runOptions.settings = {{"UserExpData", "600"}};
    startGame();
    const int coins = saved().m_nCoin;
    popups().fnLevelUpRewardVisible(true);
    EXPECT_EQ(reward().reward(), 10);
    EXPECT_TRUE(reward().okButton()->isVisible());
    EXPECT_FALSE(reward().videoButton()->isVisible());
    // Back closes the window but takes nothing away: the 10 coins were paid at the show.
    game->back();
    EXPECT_FALSE(shown(Popup::LevelUpReward));
    game->wait(1);
    EXPECT_EQ(saved().m_nCoin, coins + 10);
}

TEST_F(LevelUpRewardTest, AVideoThatNeverReportsLeavesTheWindowOpenWithItsWayOut) {
    runOptions.settings = {{"UserExpData", "3000"}, {"GiftCoinLastLevel", "9"}};
    startGame();
    // The host's video now never reports an end, so the tap below can neither pay nor close the
    // window.
    game->host().videoFinishes = false;
    const int coins = saved().m_nCoin;
    popups().fnLevelUpRewardVisible(true);
    tapOn(*reward().videoButton());
    game->wait(5);
    EXPECT_TRUE(shown(Popup::LevelUpReward));
    tapOn(*reward().closeButton());
    EXPECT_FALSE(shown(Popup::LevelUpReward));
    EXPECT_FALSE(popups().IsPopupTouched());
    EXPECT_EQ(saved().m_nCoin, coins + 20);
}

} // namespace
} // namespace lumidor
