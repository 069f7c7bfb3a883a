/*
 * Tests the daily missions: three steps of five missions a day, with rewards paid from one popup.
 * A test puts the day into a chosen state, opens the popup and presses its button, which pays a
 * reward if one is due and otherwise starts the next open mission. The paid reward number runs on
 * across the steps, so comparing it with the missions done prevents a second payment. Restarts
 * show that payments, marks and the finished day are kept.
 */
#include "ui/UiFixture.h"

#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "ui/dialog/UIBluePopupBox.h"
#include "ui/meta/UIDailyMission.h"

namespace lumidor {
namespace {

class DailyMissionTest : public UiTest {
protected:
    // All of this has to be in place before a start. The fixed start time makes the day known, so
    // a later test can move on by exactly one day.
    DailyMissionTest() {
        // Every day, every step: five stages of the test's own game.
        std::string missions = "Day,Mission\r\n";
        // Missions are joined with ^, and the number after # is the stage. The fourth entry, 0#6,
        // is therefore stage 6, which the first test expects to start once three missions are
        // done.
        for (int day = 0; day < 400; ++day) missions += fmt::format("{},0#3^0#4^0#5^0#6^0#7\r\n", day);
        for (int step = 1; step <= 3; ++step) assets.write(fmt::format("data/DailyMIssion{}.csv", step), missions);
        // Past the first day's own games, and past the teaching stage of a game's first daily mission.
        runOptions.settings = {{"DailyMissionFirstReward", "1"}, {"DailyMissionTuto0", "1"}};
        runOptions.startTime = mondayMorning();
    }

    static UIDailyMission& daily() { return *dynamic_cast<UIDailyMission*>(popups().popup(Popup::DailyMission)); }

    /// Today at a step with some of its missions done and rewards paid up to a number, as the store keeps them.
    static void setDay(int step, int done, int paid) {
        CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
        tables.fnGetDailyMissionData();
        tables.setDailyMissionClearStep(step);
        for (int earlier = 1; earlier <= step; ++earlier)
            for (int i = 0; i < 5; ++i)
                store().setBool(fmt::format("DailyMission{}_{}", earlier, i), earlier < step || i < done);
        GameData::getShareGameData()->fnSetDailuMissionRewardNumber(paid);
    }

    void open() {
        popups().fnDailyMissionVisible(true);
        game->wait(1);
    }

    void press() {
        tapOn(*daily().startButton());
        game->wait(0.5F);
    }
};

TEST_F(DailyMissionTest, AtThreeDoneTheFirstPressPaysTwentyAndTheSecondStartsAStage) {
    startGame();
    setDay(1, 3, 0);
    open();
    EXPECT_EQ(daily().caption()->getString(), "Get Reward");
    // Three of five missions done is 60 percent.
    EXPECT_FLOAT_EQ(daily().gauge()->getPercentage(), 60);
    ASSERT_EQ(daily().markers().size(), 2U);
    EXPECT_FALSE(daily().markers()[0].check->isVisible());
    // Payments are measured against the coins held just before the press, so the tests do not
    // depend on the amount a run starts with.
    const int coins = saved().m_nCoin;

    press();
    EXPECT_EQ(saved().m_nCoin, coins + 20);
    EXPECT_EQ(store().getInt("DailyMissionRewardNumber"), 3);
    EXPECT_TRUE(daily().markers()[0].check->isVisible()) << "the refreshed popup shows the reward paid";
    EXPECT_EQ(daily().caption()->getString(), "text 353");
    EXPECT_TRUE(shown(Popup::DailyMission));
    // The reward's notice stands over the popup until it is closed.
    const auto* notice = dynamic_cast<UIBluePopupBox*>(popups().popup(Popup::BluePopupBox));
    ASSERT_TRUE(notice && notice->isVisible());
    tapOn(*notice->closeButton());
    ASSERT_FALSE(notice->isVisible());

    press();
    EXPECT_EQ(saved().m_nCoin, coins + 20) << "nothing is paid twice";
    EXPECT_FALSE(shown(Popup::DailyMission));
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::DailyMission);
    EXPECT_EQ(hub().getEN_Select_Stage(), 6) << "the fourth mission's stage";
    ASSERT_NE(host().getRunningGame(), nullptr);

    // The payment and what it marked are there after a restart.
    start().wait(3);
    EXPECT_EQ(saved().m_nCoin, coins + 20);
    EXPECT_EQ(GameData::getShareGameData()->fnGetDailyMissionRewardNumber(), 3);
}

TEST_F(DailyMissionTest, FinishingStepOneWithRowThreeUnclaimedPaysOnlyThirty) {
    startGame();
    // All five are done and the reward at three was never collected. The press pays 30 and not 20
    // + 30, and sets the paid number to 5, so the skipped reward is not offered later.
    setDay(1, 5, 0);
    open();
    EXPECT_EQ(daily().caption()->getString(), "Get Reward");
    const int coins = saved().m_nCoin;
    press();
    EXPECT_EQ(saved().m_nCoin, coins + 30);
    EXPECT_EQ(GameData::getShareGameData()->fnGetDailyMissionRewardNumber(), 5);
    EXPECT_EQ(CGameDataMgr::getShareGameDataManager()->getDailyMissionClearStep(), 2);

    // Closing the reward moves the popup on to step two, with the tags of rows 8 and 10.
    popups().fnDailyMIssionNextStepActionStart();
    game->wait(4);
    EXPECT_TRUE(daily().startButton()->isVisible());
    EXPECT_FALSE(daily().greyButton()->isVisible());
    ASSERT_EQ(daily().markers().size(), 2U);
    EXPECT_FLOAT_EQ(daily().markers()[0].back->getPosition().x, 270);
    EXPECT_FLOAT_EQ(daily().markers()[1].back->getPosition().x, 486);
    EXPECT_EQ(daily().stepLabel()->getString(), "text 355");
    EXPECT_FLOAT_EQ(daily().gauge()->getPercentage(), 0);
}

TEST_F(DailyMissionTest, StepThreePaysNinetyOnceAndTheAllClearViewLastsUntilTheNextDay) {
    startGame();
    // The two earlier steps take ten missions, so 10 stands for every reward up to the start of
    // step three.
    setDay(3, 5, 10);
    open();
    const int coins = saved().m_nCoin;
    press();
    EXPECT_EQ(saved().m_nCoin, coins + 90);
    EXPECT_TRUE(hub().getDailyMissionCompleteReward());
    EXPECT_TRUE(store().getBool("m_isDailyMissionCompleteReward"));
    // The step stays at 3 after the last reward, as there is no fourth. The separate complete flag
    // is what marks the day as finished.
    EXPECT_EQ(CGameDataMgr::getShareGameDataManager()->getDailyMissionClearStep(), 3);

    popups().fnDailyMIssionNextStepActionStart();
    game->wait(3);
    EXPECT_TRUE(daily().allClearShown());
    EXPECT_TRUE(daily().congratulation()->isVisible());
    EXPECT_FALSE(daily().startButton()->isVisible());
    // The button is hidden by now, so the handler is called directly to show that it also refuses
    // on its own to pay again.
    daily().CBDailyMissionStartBtn();
    EXPECT_EQ(saved().m_nCoin, coins + 90) << "a done day pays nothing more";

    start().wait(3);
    open();
    EXPECT_TRUE(daily().congratulation()->isVisible()) << "the same day after a restart";
    EXPECT_FALSE(daily().startButton()->isVisible());

    // One day in seconds is added to the start time. The finished view must then give way to step
    // one, although the complete flag was stored the day before.
    runOptions.startTime = mondayMorning() + 24 * 60 * 60;
    start().wait(3);
    open();
    EXPECT_FALSE(daily().congratulation()->isVisible()) << "a new day starts at step one";
    EXPECT_TRUE(daily().startButton()->isVisible());
    EXPECT_EQ(daily().caption()->getString(), "text 353");
}

TEST_F(DailyMissionTest, ADayWithoutMissionsShowsNothingAndPaysNothing) {
    startGame();
    setDay(1, 0, 0);
    open();
    // The missions are emptied after the popup has opened, so its methods meet a day without any.
    // They are then called one after another, and none may pay coins or start a daily mission.
    CGameDataMgr::getShareGameDataManager()->fnGetDailyMissionData()->Mission.clear();
    EXPECT_FALSE(todaysDailyStep().has_value());
    const int coins = saved().m_nCoin;
    daily().UIShow();
    daily().CBDailyMissionStartBtn();
    daily().fnNextStepShow();
    daily().fnChangeInfomation();
    EXPECT_EQ(saved().m_nCoin, coins);
    EXPECT_NE(hub().getGameType(), eGAME_TYPE::DailyMission);
}

} // namespace
} // namespace lumidor
