/*
 * Plays through the offer to try out a locked game, by video or by coins, and through the gift
 * celebration. The fixture locks one game at level 10 before the game starts; each test then
 * starts the game, opens a popup through popups() and checks the hub, the saved data and the
 * popup's own nodes. Starting the game a second time within a test shows what outlives a run.
 */
#include "ui/UiFixture.h"

#include "data/CGameDataMgr.h"
#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "ui/result/UIEffect_GiftBox.h"
#include "ui/result/UIExperience.h"

namespace lumidor {
namespace {

class TryOutTest : public UiTest {
protected:
    static constexpr EN_GAME_NAME kLocked = PIPE;

    TryOutTest() { gameTable({{kLocked, 10}}); }

    // Looks the popup up on every call and keeps no reference, so it can be used again after a
    // test has restarted the game.
    static UIExperience& offer() { return *dynamic_cast<UIExperience*>(popups().popup(Popup::Experience)); }
};

TEST_F(TryOutTest, OneVideoGrantsTheTrialForGoodAndStartsItInTheFirstPackage) {
    startGame();
    popups().fnExperienceShow(true, kLocked);
    ASSERT_TRUE(shown(Popup::Experience));
    EXPECT_EQ(offer().message()->getString(), "Unlocks at level 10.");
    EXPECT_EQ(offer().price()->getString(), "500");
    ASSERT_TRUE(offer().videoButton()->isVisible());
    EXPECT_FALSE(offer().startButton()->isVisible());

    tapOn(*offer().videoButton());
    game->wait(0.5F);
    EXPECT_FALSE(shown(Popup::Experience));
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::TryOut);
    EXPECT_EQ(hub().getEN_Select_Game(), kLocked);
    EXPECT_EQ(hub().getEN_Select_Package(), 0);
    EXPECT_TRUE(shown(Popup::SelectStage));

    // After a restart the trial needs no video: the start button goes straight in.
    start().wait(3);
    popups().fnExperienceShow(true, kLocked);
    EXPECT_FALSE(offer().videoButton()->isVisible());
    ASSERT_TRUE(offer().startButton()->isVisible());
    // The first video was asked for before the restart, so the calls are compared with a count
    // taken just before the tap rather than with zero.
    const std::size_t videos = game->host().callsTo(host_method::ShowADs).size();
    tapOn(*offer().startButton());
    EXPECT_EQ(game->host().callsTo(host_method::ShowADs).size(), videos);
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::TryOut);
    EXPECT_FALSE(shown(Popup::Experience));
}

/// The try-out's three clears become exactly stages 1 to 3 of the first package, and the last played stage stays the
/// one the player left.
TEST_F(TryOutTest, BuyingAfterThreeTrialClearsMarksExactlyTheFirstThreeStages) {
    // The three trial clears are laid down as a setting before the game starts, which spares the
    // test from playing them.
    runOptions.settings = {{"nExperienceClearStage_7", "3"}};
    startGame();
    // The price is 500, so 499 is the largest sum that must still be refused: the shop opens, the
    // offer stays and no coin is taken.
    saved().m_nCoin = 499;
    saved().fnLastGameSave(VUVERIDUR, 2, 7);
    TestPopup& shop = attach(Popup::PopupShop, false);
    popups().fnExperienceShow(true, kLocked);
    tapOn(*offer().buyButton());
    EXPECT_TRUE(shop.isVisible()) << "one coin short";
    EXPECT_TRUE(shown(Popup::Experience));
    EXPECT_EQ(saved().m_nCoin, 499);
    shop.setVisible(false);

    saved().m_nCoin = 500;
    tapOn(*offer().buyButton());
    EXPECT_FALSE(shown(Popup::Experience));
    EXPECT_EQ(saved().m_nCoin, 0);
    EXPECT_TRUE(CGameDataMgr::getShareGameDataManager()->fnGameOpenCheck(kLocked));
    start();
    // Stage indexes count from 0 here, so 0 to 2 are stages 1 to 3, and index 3 proves that stage
    // 4 was not marked as well.
    EXPECT_EQ(saved().m_cStageState[kLocked][0][0], 1);
    EXPECT_EQ(saved().m_cStageState[kLocked][0][1], 1);
    EXPECT_EQ(saved().m_cStageState[kLocked][0][2], 1);
    EXPECT_EQ(saved().m_cStageState[kLocked][0][3], 0);
    EXPECT_EQ(store().getInt("LastPlayedGame"), VUVERIDUR);
    EXPECT_EQ(store().getInt("LastPlayedGameStage"), 7);
    EXPECT_EQ(saved().m_nCoin, 0);
}

TEST_F(TryOutTest, TheGiftGetCelebrationHoldsInputAndIgnoresTapsUntilItEnds) {
    startGame();
    // Its end starts the clear of a bulb-and-wire board, which only a stage of that game has.
    hub().setEN_Select_Game(kGame);
    popups().setShow_Effect_GiftBox(true);
    auto& gift = *dynamic_cast<UIEffect_GiftBox*>(popups().popup(Popup::EffectGiftBox));
    ASSERT_TRUE(gift.isVisible());
    EXPECT_TRUE(gift.isAnimating());
    EXPECT_FALSE(popups().isTouchEnabled());
    EXPECT_TRUE(popups().IsPopupTouched());
    // The waits add up around the caption swap: 1.2 s is just before it, 1.3 s just after, and by
    // 2.6 s the celebration has closed and given the input back.
    game->wait(1.2F);
    EXPECT_TRUE(gift.firstCaption()->isVisible());
    gift.UITouchEnded({});
    EXPECT_TRUE(gift.isVisible()) << "a tap during the animation only clicks";
    game->wait(0.1F);
    EXPECT_FALSE(gift.firstCaption()->isVisible()) << "the captions swap at 1.25 s";
    EXPECT_TRUE(gift.secondCaption()->isVisible());
    game->wait(1.3F);
    EXPECT_FALSE(gift.isVisible());
    EXPECT_FALSE(gift.isAnimating());
    EXPECT_TRUE(popups().isTouchEnabled());
}

} // namespace
} // namespace lumidor
