/*
 * Drives the blue popup through a headless game: a test starts it, puts doubles into the popup
 * slots the box leads to, sends a request and taps, then checks the balance, the coins flown and
 * the popups on show. The box shows one request at a time and stacks the one it covers, so closing
 * brings the earlier one back. Doubles go in after the start, because they are attached to the
 * running game's popups. Several tests start again at the end to prove that the balance was saved.
 */
#include "ui/dialog/BluePopupFixture.h"

#include "data/CGameDataMgr.h"
#include "engine/scene/Sprite.h"
#include "ui/dialog/UIMessageBox.h"

namespace lumidor {
namespace {

using namespace bluebox;

class BluePopupBoxTest : public BlueDialogTest {
protected:
    // The meaning of amount depends on the kind: the price for a package offer, the coins of a
    // reward, the game's number for eBLUE_GAME_UNLOCK. Here text comes last so that it can be left
    // out, though fnBluePopupShow takes it before amount.
    void request(int kind, const std::string& title, int amount, const std::string& text = "") {
        popups().fnBluePopupShow(kind, title, text, amount, false);
    }
    // The video button is also the action button: it pays for an unlock offer and asks for the
    // video on a reward.
    void tapVideo() { tapOn(*blue().videoButton()); }
    void tapClose() { tapOn(*blue().closeButton()); }
};

TEST_F(BluePopupBoxTest, APackageOfferShortOfCoinsLeadsToTheShopAndComesBackWithItsPrice) {
    startGame();
    ShopDouble& shop = attachDouble<ShopDouble>(Popup::PopupShop);
    PackageListDouble& packages = attachDouble<PackageListDouble>(Popup::SelectPackage);
    // 60 coins do not cover the price of 100, so the tap goes to the shop instead of paying.
    // ShopDouble requests the free-coin offer as it opens, which puts the package offer on the
    // stack.
    saved().m_nCoin = 60;
    request(eBLUE_PACKAGE_UNLOCK, "Beginner B", 100, "Open it now?");
    ASSERT_EQ(blue().kind(), eBLUE_PACKAGE_UNLOCK);
    EXPECT_EQ(blue().priceLabel()->getString(), "100");
    EXPECT_EQ(blue().captionLabel()->getString(), "Unlock");

    tapVideo();
    EXPECT_EQ(shop.shown, 1);
    EXPECT_EQ(saved().m_nCoin, 60) << "nothing is paid";
    ASSERT_EQ(blue().kind(), eBLUE_FREE_COIN) << "the shop's free-coin offer covers the package offer";
    EXPECT_EQ(blue().videoCaption()->getString(), "Collect");
    EXPECT_EQ(blue().stackedRequests(), 1U);

    tapClose();
    shop.setVisible(false);
    ASSERT_EQ(blue().kind(), eBLUE_PACKAGE_UNLOCK);
    EXPECT_EQ(blue().titleLabel()->getString(), "Beginner B");
    EXPECT_EQ(blue().textLabel()->getString(), "Open it now?");
    EXPECT_EQ(blue().priceLabel()->getString(), "100");
    EXPECT_TRUE(packages.answers.empty());

    // 150 - 100 leaves 50. The list is asked only now, and it answers true, so the price is taken.
    saved().m_nCoin = 150;
    tapVideo();
    EXPECT_EQ(packages.answers, std::vector<bool>{true});
    EXPECT_EQ(saved().m_nCoin, 50);
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    start();
    EXPECT_EQ(saved().m_nCoin, 50) << "the price stays paid after a restart";
}

// The payment hangs on the package list: with none in the slot, the price of 300 is not taken.
// Back counts as declining and reaches the list as false.
TEST_F(BluePopupBoxTest, APaidPackageThatDoesNotOpenCostsNothingAndADeclinedOneTellsTheList) {
    startGame();
    saved().m_nCoin = 500;
    // Without a package list nothing opens, so nothing is taken.
    request(eBLUE_SECOND_TAB_UNLOCK, "Tab", 300);
    tapVideo();
    EXPECT_EQ(saved().m_nCoin, 500);
    EXPECT_FALSE(shown(Popup::BluePopupBox));

    PackageListDouble& packages = attachDouble<PackageListDouble>(Popup::SelectPackage);
    request(eBLUE_SECOND_TAB_UNLOCK, "Tab", 300);
    game->back();
    EXPECT_EQ(packages.answers, std::vector<bool>{false});
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_EQ(saved().m_nCoin, 500);
}

// Expected numbers for a reward that is closed once and then, requested again, watched once. For
// the mission reward of 30, closing flies the 30 its opener paid; the video adds another 30 to the
// balance and flies 60, both shares together.
struct RewardCase {
    int kind;
    int amount;
    int flownOnClose;
    int addedByVideo;
    int flownAfterVideo;
};

TEST_F(BluePopupBoxTest, ClosingARewardAddsNothingAndItsVideoAddsTheRewardOnce) {
    // Mission and stage-clear rewards were paid by their openers; the free-coin offer pays only by its video, and
    // its gift effect flies the coins when the player takes them.
    for (const RewardCase& reward :
         {RewardCase{eBLUE_GLOBAL_MISSION_REWARD, 30, 30, 30, 60}, RewardCase{eBLUE_STAGE_CLEAR_REWARD, 20, 20, 20, 40},
          RewardCase{eBLUE_FREE_COIN, 25, 0, 25, 0}}) {
        SCOPED_TRACE(reward.kind);
        startGame();
        CoinCounter& counter = countFlights();
        saved().m_nCoin = 100;
        request(reward.kind, "Reward", reward.amount);
        game->wait(2.5F);
        tapClose();
        game->wait(2);
        EXPECT_EQ(saved().m_nCoin, 100);
        EXPECT_EQ(counter.flown, reward.flownOnClose);
        EXPECT_FALSE(shown(Popup::BluePopupBox));

        counter.flown = 0;
        request(reward.kind, "Reward", reward.amount);
        game->wait(2.5F);
        tapVideo();
        EXPECT_EQ(videosAsked(), 1U);
        game->wait(3);
        EXPECT_EQ(saved().m_nCoin, 100 + reward.addedByVideo);
        EXPECT_EQ(counter.flown, reward.flownAfterVideo);
        EXPECT_FALSE(shown(Popup::BluePopupBox));
        EXPECT_EQ(shown(Popup::EffectGiftAd), reward.kind == eBLUE_FREE_COIN);
        // The flag marks a reward that waits for its video. It has to be down again by now, or a
        // later report could be taken for this reward.
        EXPECT_FALSE(hub().getBluePopupADSReward());
        start();
        EXPECT_EQ(saved().m_nCoin, 100 + reward.addedByVideo) << "after a restart";
        game.reset();
    }
}

TEST_F(BluePopupBoxTest, AVideoThatIsNotReadyOrNeverReportsLeavesTheRewardToItsCross) {
    startGame();
    CoinCounter& counter = countFlights();
    saved().m_nCoin = 100;
    game->host().videoReady = false;
    request(eBLUE_GLOBAL_MISSION_REWARD, "Mission Reward", 30);
    tapVideo();
    EXPECT_TRUE(shown(Popup::MessageBox)) << "the network notice";
    EXPECT_EQ(videosAsked(), 0U);
    EXPECT_EQ(blue().kind(), eBLUE_GLOBAL_MISSION_REWARD) << "the reward stays";
    popups().popup(Popup::MessageBox)->setVisible(false);

    game->host().videoReady = true;
    // This time the video is asked for but no report comes, so five seconds pass without a payment
    // and the reward stays open.
    game->host().videoFinishes = false;
    tapVideo();
    game->wait(5);
    EXPECT_EQ(videosAsked(), 1U);
    EXPECT_EQ(blue().kind(), eBLUE_GLOBAL_MISSION_REWARD);
    game->back();
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_EQ(counter.flown, 30) << "back flies the reward as the cross does";
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(hub().getBluePopupADSReward()) << "a late report pays no later request";
}

TEST_F(BluePopupBoxTest, AfterTheNetworkNoticeTheRewardOverTheMissionListStillAsksForItsVideo) {
    // The notice is lifted above the reward and keeps that height once closed; the reward's own buttons still act.
    startGame();
    // The list is left visible under the reward, unlike the doubles that attachDouble hides by
    // default.
    attachDouble<ScreenDouble>(Popup::Mission, false);
    game->host().videoReady = false;
    request(eBLUE_GLOBAL_MISSION_REWARD, "Mission Reward", 30);
    tapVideo();
    auto& notice = *dynamic_cast<UIMessageBox*>(popups().popup(Popup::MessageBox));
    ASSERT_TRUE(notice.isVisible());
    tapOn(*notice.closeCross());
    ASSERT_FALSE(notice.isVisible());

    game->host().videoReady = true;
    tapVideo();
    EXPECT_EQ(videosAsked(), 1U);
}

// Back acts as the second button on the offer, which declines, and as the first button on the
// reminder, which is its OK. Both ways are walked to the end, because declining opens another
// popup that must close too.
TEST_F(BluePopupBoxTest, DecliningTheSkinOfferAlsoByBackShowsTheReminder) {
    startGame();
    for (const bool byBack : {false, true}) {
        request(eBLUE_SKINS_OFFERED, "", 0);
        ASSERT_NE(blue().secondExtraButton(), nullptr);
        EXPECT_EQ(blue().titleLabel()->getString(), "Try a New Look");
        if (byBack)
            game->back();
        else
            tapOn(*blue().secondExtraButton());
        ASSERT_EQ(blue().kind(), eBLUE_SKINS_LATER);
        EXPECT_EQ(blue().titleLabel()->getString(), "Skins");
        EXPECT_FALSE(blue().closeButton()->isVisible()) << "the reminder has no cross";
        ASSERT_NE(blue().firstExtraButton(), nullptr);
        EXPECT_EQ(blue().firstExtraButton()->getTitleLabel()->getString(), "OK");
        if (byBack)
            game->back();
        else
            tapOn(*blue().firstExtraButton());
        EXPECT_FALSE(shown(Popup::BluePopupBox));
    }
    request(eBLUE_SKINS_OFFERED, "", 0);
    tapOn(*blue().firstExtraButton());
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_TRUE(shown(Popup::SkinChange)) << "yes opens the skin list";
}

// No request here matches the kind on show when it arrives, so all three are kept, even the third,
// whose kind equals that of the first. One back closes one request, and the loop ends when the
// stack is empty.
TEST_F(BluePopupBoxTest, InterruptedRequestsComeBackNewestFirst) {
    startGame();
    request(eBLUE_PHOTO_LOCKED, "A", 0);
    request(eBLUE_DAILY_MISSION_LIMIT, "B", 0);
    request(eBLUE_PHOTO_LOCKED, "A again", 0);
    std::vector<std::string> seen;
    while (shown(Popup::BluePopupBox)) {
        seen.push_back(blue().titleLabel()->getString());
        game->back();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A again", "B", "A"}));

    // A second request of the kind on show is not recorded, so only the one it covered comes back.
    request(eBLUE_PHOTO_LOCKED, "First", 0);
    request(eBLUE_PHOTO_LOCKED, "Second", 0);
    // This request covers "Second", which is lost, so three requests give only two titles.
    request(eBLUE_ALBUM_LOCKED, "", 0);
    seen.clear();
    while (shown(Popup::BluePopupBox)) {
        seen.push_back(blue().titleLabel()->getString());
        game->back();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Locked", "First"}));
}

TEST_F(BluePopupBoxTest, TheActionSideWaitsForInputAndTheCloseSideDoesNot) {
    startGame();
    request(eBLUE_PHOTO_LOCKED, "Photo", 0);
    EXPECT_EQ(blue().captionLabel()->getString(), "OK");
    // The handlers are called directly, so the test reaches their own check of the input state
    // without a tap that could be stopped earlier.
    popups().setTouchEnabled(false);
    blue().CBBtn();
    EXPECT_TRUE(shown(Popup::BluePopupBox));
    blue().CBCloseBtn();
    EXPECT_FALSE(shown(Popup::BluePopupBox));
}

TEST_F(BluePopupBoxTest, AGameBoughtAtTheTryOutsResultGoesOnInNormalPlay) {
    gameTable({{kGame, 5}});
    startGame();
    saved().m_nCoin = 700;
    play(0, 5, eGAME_TYPE::TryOut);
    clearAndSettle();
    // The amount passed is the game's number; the price of 500 on the box does not come from the
    // request. 700 - 500 leaves 200.
    request(eBLUE_GAME_UNLOCK, "Locked", kGame);
    EXPECT_EQ(blue().priceLabel()->getString(), "500");
    tapVideo();
    EXPECT_EQ(saved().m_nCoin, 200);
    EXPECT_EQ(CGameDataMgr::getShareGameDataManager()->fnHowMuchGameOpenCoinCost(kGame), 0) << "the game is open";
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
    // Buying also marks stages up to the one tried out: indices 0, 1 and 4 carry eCLEAR_FIRST_TAB
    // and index 5 does not. Indices count from 0 and stages from 1, so index 5 is stage 6, the one
    // that runs next.
    const std::vector<int> firstStages{saved().m_cStageState[kGame][0][0], saved().m_cStageState[kGame][0][1],
                                       saved().m_cStageState[kGame][0][4], saved().m_cStageState[kGame][0][5]};
    EXPECT_EQ(firstStages, (std::vector<int>{eCLEAR_FIRST_TAB, eCLEAR_FIRST_TAB, eCLEAR_FIRST_TAB, eCLEAR_NONE}));
    game->wait(2);
    EXPECT_EQ(hub().getEN_Select_Stage(), 6) << "the next stage runs";
    start();
    EXPECT_EQ(saved().m_nCoin, 200);
    EXPECT_EQ(saved().m_cStageState[kGame][0][2], eCLEAR_FIRST_TAB);
}

TEST_F(BluePopupBoxTest, AGameDeclinedGoesHome) {
    gameTable({{kGame, 5}});
    startGame();
    saved().m_nCoin = 100;
    request(eBLUE_GAME_UNLOCK, "Locked", kGame);
    tapVideo();
    EXPECT_TRUE(shown(Popup::BluePopupBox)) << "short of coins, and no shop yet";
    // The shop opens over the offer, and the player leaves it before the offer beneath takes a tap.
    ASSERT_TRUE(shown(Popup::PopupShop));
    // While the shop is up, a tap on the cross does not yet decline the game. Once the shop is
    // hidden, the cross does so and leads to the game list.
    tapClose();
    EXPECT_TRUE(shown(Popup::BluePopupBox));
    popups().popup(Popup::PopupShop)->setVisible(false);
    tapClose();
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_TRUE(shown(Popup::GameSelect));
    EXPECT_EQ(saved().m_nCoin, 100);
}

TEST_F(BluePopupBoxTest, ADailyRewardClosedInTheFirstDailyStageExplainsTheStageAndTheMissionsComeBackOverAStackedOne) {
    startGame();
    ScreenDouble& missions = attachDouble<ScreenDouble>(Popup::Mission);
    CoinCounter& counter = countFlights();
    play(0, 1, eGAME_TYPE::DailyMission);
    // A second daily reward over the first is not recorded, so closing it brings the first back.
    request(eBLUE_DAILY_MISSION_REWARD, "Reward", 31, "First");
    request(eBLUE_DAILY_MISSION_REWARD, "Reward", 31, "Second");
    game->wait(2.5F);
    tapClose();
    EXPECT_EQ(counter.flown, 31);
    EXPECT_TRUE(shown(Popup::MessageBox)) << "the first daily stage is explained";
    EXPECT_EQ(dynamic_cast<UIMessageBox*>(popups().popup(Popup::MessageBox))->title()->getString(), "Notices");
    ASSERT_EQ(blue().kind(), eBLUE_DAILY_MISSION_REWARD);
    EXPECT_EQ(blue().textLabel()->getString(), "First");
    EXPECT_FALSE(missions.isVisible());
    // 0.6 seconds outlast the half-second delay; until then the missions stay hidden.
    game->wait(0.6F);
    EXPECT_TRUE(missions.isVisible()) << "half a second later the missions open over the reward on show";

    // Closed at another stage, nothing is explained and nothing opens, since no reward is on show by then.
    popups().popup(Popup::MessageBox)->setVisible(false);
    missions.setVisible(false);
    hub().setEN_Select_Stage(2);
    blue().CBCloseBtn();
    game->wait(0.6F);
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_FALSE(shown(Popup::MessageBox));
    EXPECT_FALSE(missions.isVisible());
    // This test sets no balance, so 100 is what the game started with.
    EXPECT_EQ(saved().m_nCoin, 100) << "closing pays nothing: the opener had paid";
}

TEST_F(BluePopupBoxTest, InAnEventADailyRewardFliesInTwoHalvesAndItsVideoPaysDoubleAgain) {
    // An event runs from the start of the clock.
    assets.write("data/EventInfo.csv", "StartTime,EndTime,EventType,EventPercent\r\n0,100000,1,50#50\r\n");
    startGame();
    CoinCounter& counter = countFlights();
    saved().m_nCoin = 100;
    request(eBLUE_DAILY_MISSION_REWARD, "Reward", 31, "Well done");
    game->wait(2.5F);
    tapClose();
    game->wait(3);
    // 31 / 2 gives 15 in whole numbers, and 15 + 15 = 30 coins fly. Only the flight is rounded.
    EXPECT_EQ(counter.flown, 30) << "two halves of 15, the odd coin dropped";
    EXPECT_EQ(saved().m_nCoin, 100);

    counter.flown = 0;
    request(eBLUE_DAILY_MISSION_REWARD, "Reward", 31, "Well done");
    game->wait(2.5F);
    tapVideo();
    game->wait(3);
    // The event doubles 31 to 62, so 100 + 62 = 162. The counter gets 62 twice, 124: the share
    // already paid and the one the video adds.
    EXPECT_EQ(saved().m_nCoin, 162) << "the event's double reward, doubled by the video";
    EXPECT_EQ(counter.flown, 124);
}

TEST_F(BluePopupBoxTest, TheAlbumShowcaseLeadsFromTheResultToTheAlbumOrLetsTheResultGoOn) {
    startGame();
    ScreenDouble& album = attachDouble<ScreenDouble>(Popup::Album);
    // Without a result screen the later button only closes.
    request(eBLUE_ALBUM_OPENED, "", 0);
    ASSERT_NE(blue().secondExtraButton(), nullptr);
    tapOn(*blue().secondExtraButton());
    EXPECT_FALSE(shown(Popup::BluePopupBox));

    // A cleared stage brings up the result screen. The first button then leaves it behind: the
    // result and the running stage go, and the game list and the album open.
    play(0, 3);
    clearAndSettle();
    ASSERT_TRUE(shown(Popup::GameResult));
    request(eBLUE_ALBUM_OPENED, "", 0);
    tapOn(*blue().firstExtraButton());
    EXPECT_FALSE(shown(Popup::BluePopupBox));
    EXPECT_FALSE(shown(Popup::GameResult));
    EXPECT_EQ(host().getRunningGame(), nullptr) << "the stage is dropped";
    EXPECT_TRUE(shown(Popup::GameSelect));
    // A single showing also proves that the later button above did not open the album.
    EXPECT_EQ(album.shown, 1);
}

} // namespace
} // namespace lumidor
