#include "CoreFixture.h"
#include "support/ShippedTexts.h"

#include "data/Achievements.h"
#include "engine/Services.h"
#include "platform/Natives.h"

#include <fmt/format.h>

#include <set>

namespace lumidor {
namespace {

using testing::IsEmpty;

class RewardsTest : public CoreTest {
protected:
    // Runs before each test body, so the tables are in place when a test starts its game.
    RewardsTest() {
        gameTable();
        assets.write("Language/Language_en.csv", standInTexts({}, "Text"));
    }
};

TEST_F(RewardsTest, AFreeVideoPaysTwentyFiveCoinsOnceAndAWaitingPopupTakesItInstead) {
    HeadlessGame& run = startAndSettle();
    TestPopup& effect = attach(Popup::EffectGiftAd, false);
    const int coins = saved().m_nCoin;
    callNative("RewardTypeCall", {0});
    EXPECT_EQ(saved().m_nCoin, coins + 25);
    EXPECT_EQ(store().getInt("UserCoinData"), coins + 25);
    EXPECT_TRUE(effect.isVisible());
    EXPECT_EQ(hub().getHistoryShowAdCount(), 1);

    // A reward type that pays nothing shows and reports nothing.
    effect.setVisible(false);
    run.host().takeCalls();
    callNative("RewardTypeCall", {7});
    EXPECT_EQ(saved().m_nCoin, coins + 25);
    EXPECT_FALSE(effect.isVisible());
    EXPECT_THAT(run.host().callsTo(host_method::fnGameAnalyticsResourceEventJNI), IsEmpty());

    // The first visible popup that waits takes the reward, the level-up before the try-out; the blue popup's wait
    // then ends.
    TestPopup& levelUp = attach(Popup::LevelUpReward);
    TestPopup& tryOut = attach(Popup::Experience);
    TestPopup& blue = attach(Popup::BluePopupBox);
    // The blue popup is offered the reward but turns it down: its own count rises to 1, the
    // level-up popup gets the reward next, and the wait flag stays set. No coins are paid, because
    // a popup took the video.
    blue.takesReward = false;
    hub().setBluePopupADSReward(true);
    callNative("RewardTypeCall", {0});
    EXPECT_EQ(blue.rewards, 1);
    EXPECT_EQ(levelUp.rewards, 1);
    EXPECT_EQ(saved().m_nCoin, coins + 25);
    EXPECT_TRUE(hub().getBluePopupADSReward());
    blue.takesReward = true;
    callNative("RewardTypeCall", {0});
    EXPECT_FALSE(hub().getBluePopupADSReward());
    EXPECT_EQ(levelUp.rewards, 1);
    EXPECT_EQ(tryOut.rewards, 0);
    EXPECT_EQ(saved().m_nCoin, coins + 25);
    // Four calls have come in, 0, 7, 0 and 0, and each counts as a watched ad, even type 7, which
    // paid nothing, and the two that went to popups.
    EXPECT_EQ(hub().getHistoryShowAdCount(), 4);
}

TEST_F(RewardsTest, TwentyEightRemindersAtFiveEachWithItsOwnBody) {
    runOptions.startTime = mondayMorning();
    HeadlessGame& run = start();
    const auto planned = run.host().callsTo(host_method::fnNotification);
    ASSERT_EQ(planned.size(), 28U);
    std::set<std::string> bodies;
    for (std::size_t day = 0; day < planned.size(); ++day) {
        const auto& arguments = planned[day].arguments;
        EXPECT_EQ(std::get<std::string>(arguments[0]), "Text 259");
        bodies.insert(std::get<std::string>(arguments[1]));
        EXPECT_EQ(std::get<std::string>(arguments[2]), std::to_string(day + 1));
        const std::time_t at = std::stoll(std::get<std::string>(arguments[3]));
        const std::tm local = localTime(at);
        EXPECT_EQ(local.tm_hour, 17);
        EXPECT_EQ(local.tm_min, 0);
        // The first reminder falls 7.5 h after the start, so the start is 09:30 local time and the
        // offset 27000 s; the second comes at 113400 s. Fixed steps of 86400 s agree with 17:00
        // local time only while no clock change falls within the 28 days.
        EXPECT_EQ(at - runOptions.startTime, 7.5 * 3600 + static_cast<double>(day) * 86400);
    }
    // A set drops duplicates, so 28 entries mean that no two reminders share a body.
    EXPECT_EQ(bodies.size(), 28U);
    EXPECT_EQ(*bodies.begin(), "Text 261");

    runOptions.settings = {{"IsPushOff", "1"}};
    EXPECT_THAT(start().host().callsTo(host_method::fnNotification), IsEmpty());
}

TEST_F(RewardsTest, ClearCountsWeighBothTabsAndOpenTheFirstPlayGate) {
    startAndSettle();
    saved().m_cStageState[PIPE][0][0] = 1;
    saved().m_cStageState[PIPE][0][1] = 3;
    saved().m_cStageState[PIPE][3][4] = 2;
    // Digit 1 is a clear in the first tab, 2 in the second and 3 in both. Index 0 is the first tab
    // of package 0, where digits 1 and 3 give 2; index 9 is its second tab, where only the 3
    // counts; index 12 is the second tab of package 3. The whole game is 1 + 2 + 1 = 4.
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 0), 2);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 9), 1);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 12), 1);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 18), 4) << "the whole game";
    EXPECT_EQ(hub().fnGameTotalClearCount(), 4);

    hub().fnFirstADSStageCheck();
    EXPECT_FALSE(hub().getIsStartAD());
    saved().m_cStageState[HUE][1][1] = 1;
    hub().fnFirstADSStageCheck();
    EXPECT_FALSE(hub().getIsStartAD()) << "five clears are not more than five";
    saved().m_cStageState[HUE][1][1] = 3;
    hub().fnFirstADSStageCheck();
    EXPECT_TRUE(hub().getIsStartAD());
    EXPECT_TRUE(store().getBool("FirstLoginForADs"));
}

TEST_F(RewardsTest, CoinChangesAndStagesHaveTheirLabels) {
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    hub().fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, eFIREBASE_COIN_CHANGE_KIND::Video, 25);
    const auto events = run.host().callsTo(host_method::FirebaseAnalyticsSendLog);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(std::get<std::string>(events[0].arguments[2]), "get_video_25");
    EXPECT_EQ(GameManager::fnFirebaseLogPackageName(134), "");
    EXPECT_EQ(GameManager::fnFirebaseLogPackageName(192), "Variety A");
    EXPECT_EQ(GameManager::fnFirebaseLogGameName(NO_GAME), "");
    EXPECT_EQ(stageLabel(TANGRAM, 0, 4), "Tangram_Beginner A_stage_04");
    EXPECT_EQ(stageLabel(TANGRAM, 1, 4), "Tangram__stage_04") << "a short name list gives the empty label";
}

TEST_F(RewardsTest, TheSeventhAttendanceDayPaysSixHundredAndStartsTheWeekAgain) {
    HeadlessGame& run = startAndSettle();
    TestPopup& ask = attach(Popup::AskBox);
    // The stored day counts from 0, so 6 is the seventh day. The second counter runs on across
    // weeks: the payment takes it from 13 to 14 while the first one falls back to 0.
    store().setInt("WeekRewardNumber", 6);
    store().setInt("StaticWeekRewardNumber", 13);
    const int coins = saved().m_nCoin;
    run.host().takeCalls();
    callNative("RewardTypeCall", {0});
    EXPECT_EQ(saved().m_nCoin, coins) << "paid a moment later";
    run.wait(0.15F);
    EXPECT_EQ(saved().m_nCoin, coins + 600);
    EXPECT_EQ(store().getInt("WeekRewardNumber"), 0);
    EXPECT_EQ(store().getInt("StaticWeekRewardNumber"), 14);
    EXPECT_FALSE(ask.isVisible());
    std::vector<std::string> events;
    for (const auto& call : run.host().callsTo(host_method::FirebaseAnalyticsSendLog))
        events.push_back(std::get<std::string>(call.arguments[2]));
    EXPECT_THAT(events, testing::Contains("get_attendance_600"));
    EXPECT_THAT(events, testing::Contains("14_600"));

    // The payment hid the popup, and a hidden one takes no reward, so it has to be shown again.
    // The new week's first day then pays 100, which makes 700 with the 600 from before.
    ask.setVisible(true);
    callNative("RewardTypeCall", {0});
    run.wait(0.15F);
    EXPECT_EQ(saved().m_nCoin, coins + 700);
    EXPECT_EQ(store().getInt("WeekRewardNumber"), 1);
}

TEST_F(RewardsTest, TheBluePopupTakesAVideoOnlyWhileItWaitsForOne) {
    startAndSettle();
    // Visible, but setBluePopupADSReward() was not called, so the video passes it by and reaches
    // the try-out popup.
    TestPopup& blue = attach(Popup::BluePopupBox);
    TestPopup& tryOut = attach(Popup::Experience);
    callNative("RewardTypeCall", {0});
    EXPECT_EQ(blue.rewards, 0);
    EXPECT_EQ(tryOut.rewards, 1);
}

TEST_F(RewardsTest, AVideoRequestRecordsItsPlaceAndTime) {
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    hub().fnFireBaseADSWatch(6);
    hub().Show_AD_RewardVideo();
    EXPECT_EQ(run.host().callsTo(host_method::ShowADs).size(), 1U);
    EXPECT_EQ(store().getInt("RewardADTime"), static_cast<int>(wallTime()));
    EXPECT_TRUE(hub().getIsNoShowAdResume());
    callNative("RewardTypeCall", {0});
    hub().fnFireBaseADSWatch(12);
    callNative("RewardTypeCall", {0});
    std::vector<std::string> places;
    for (const auto& call : run.host().callsTo(host_method::FirebaseAnalyticsSendLog))
        if (std::get<std::string>(call.arguments[0]) == "Watch_video")
            places.push_back(std::get<std::string>(call.arguments[2]));
    EXPECT_THAT(places, testing::ElementsAre("roulette1_hint", ""));

    // The host is asked to reload its videos every ten seconds.
    run.host().takeCalls();
    run.wait(20.5F);
    EXPECT_EQ(run.host().callsTo(host_method::fnErrorADSReLoadJNI).size(), 2U);
}

TEST_F(RewardsTest, APacingSlotOpensOncePerPauseAfterTheStartLock) {
    runOptions.settings = {{"FirstLoginForADs", "1"}};
    HeadlessGame& run = startAndSettle();
    EXPECT_FALSE(hub().ShowAd_TimeCheck()) << "the start lock";
    run.wait(kStartAdLock);
    EXPECT_TRUE(hub().ShowAd_TimeCheck());
    // A check that returns true also takes the slot, so the second of two calls in a row already
    // has to wait out the pause.
    EXPECT_FALSE(hub().ShowAd_TimeCheck());
    run.wait(59);
    // A refused check does not restart the pause: after this one at 59 s the slot still opens at
    // 60.1 s.
    EXPECT_FALSE(hub().ShowAd_TimeCheck());
    run.wait(1.1F);
    EXPECT_TRUE(hub().ShowAd_TimeCheck());

    // Without the gate no slot opens, and edition 3 opens the gate for the run and takes no slot.
    runOptions.settings.clear();
    // The gate is also kept in the profile, so clearing the settings alone would leave it open.
    std::filesystem::remove_all(runOptions.profile);
    start().wait(200);
    EXPECT_FALSE(hub().ShowAd_TimeCheck());
    hub().setBuildCategory(eBUILD_CATEGORY::Television);
    EXPECT_FALSE(hub().ShowAd_TimeCheck());
    EXPECT_TRUE(hub().getIsStartAD());
    EXPECT_FALSE(store().getBool("FirstLoginForADs"));
}

TEST_F(RewardsTest, DailyMissionsStartInOrderAndRecordOnlyTheirOwnGame) {
    // Each row holds the same two missions, so the outcome does not hang on the date. A "^"
    // divides the missions and a "#" splits each into game and stage number; game 7 is PIPE and
    // game 9 is MAZEDASH.
    std::string missions = "Day,Mission\r\n";
    for (int day = 0; day < 400; ++day) missions += fmt::format("{},7#100^9#451\r\n", day);
    assets.write("data/DailyMIssion1.csv", missions);
    // Past the very first day, whose missions are fixed.
    runOptions.settings = {{"DailyMissionFirstReward", "1"}};
    startAndSettle();
    host().setCreator(PIPE, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
    EXPECT_TRUE(hub().fnDailyMissionStart(true));
    EXPECT_THAT(journal, IsEmpty()) << "only asked";

    // PIPE was never played, so its first daily mission is its tutorial stage.
    EXPECT_TRUE(hub().fnDailyMissionStart(false));
    EXPECT_EQ(hub().getEN_Select_Game(), PIPE);
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::DailyMission);
    EXPECT_EQ(hub().getEN_Select_Package(), 0);
    EXPECT_EQ(hub().getEN_Select_Stage(), 1);
    EXPECT_THAT(journal, testing::ElementsAre("init"));
    // Stored as soon as the tutorial stage opens, so the next start goes on to the planned mission
    // even though the tutorial was not cleared.
    EXPECT_TRUE(store().getBool("DailyMissionTuto7"));
    EXPECT_TRUE(hub().fnDailyMissionStart(false));
    EXPECT_EQ(hub().getEN_Select_Package(), 2);
    EXPECT_EQ(hub().getEN_Select_Stage(), 50);

    // A clear of another game records nothing; the clear of the open mission's game does.
    hub().fnDailyMissionComplete(MAZEDASH);
    EXPECT_FALSE(store().getBool("DailyMission1_0"));
    recordClear(PIPE);
    EXPECT_TRUE(store().getBool("DailyMission1_0"));
    EXPECT_EQ(saved().stageState(PIPE, 2, 50), 0) << "daily play writes no digit";
    EXPECT_TRUE(hub().fnDailyMissionStart(false));
    EXPECT_EQ(hub().getEN_Select_Game(), MAZEDASH);
    EXPECT_EQ(hub().getEN_Select_Package(), 0);
    EXPECT_EQ(hub().getEN_Select_Stage(), 1) << "451 is package 0, stage 1";
}

TEST_F(RewardsTest, ADayWithoutMissionsReportsNoMissionDone) {
    std::string missions = "Day,Mission\r\n";
    // A mission field of -1 stands for a day without missions. Zero missions done out of zero must
    // not be reported as a finished day.
    for (int day = 0; day < 400; ++day) missions += fmt::format("{},-1\r\n", day);
    assets.write("data/DailyMIssion1.csv", missions);
    runOptions.settings = {{"DailyMissionFirstReward", "1"}};
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    EXPECT_FALSE(hub().fnDailyMissionStart(false));
    hub().fnDailyMissionComplete(PIPE);
    for (const auto& call : run.host().callsTo(host_method::FirebaseAnalyticsSendLog))
        EXPECT_NE(std::get<std::string>(call.arguments[0]), "DailyMissionComplete");
}

TEST_F(RewardsTest, APackageAchievementIsSentOnceAcrossRestarts) {
    runOptions.signedOut = true;
    HeadlessGame& run = startAndSettle();
    // Stage indexes start at 0, so 49 is stage 50. That digit alone earns the package's
    // achievement, though the other 49 stages are still open; HUE's index 48 is only stage 49 and
    // earns nothing. In the ids expected below, 10 is 9 + 1, the second tab of package 1.
    saved().m_cStageState[PIPE][2][49] = 3;
    saved().m_cStageState[VUVERIDUR][1][49] = 2;
    saved().m_cStageState[HUE][4][48] = 1;
    hub().CheckAchieve();
    EXPECT_THAT(run.host().callsTo(host_method::unlockAchievementItem), IsEmpty()) << "not signed in";
    run.host().signedIn = true;
    // The check made while signed out marked nothing as sent, so this one still sends both.
    hub().CheckAchieve();
    std::vector<std::string> sent;
    for (const auto& call : run.host().callsTo(host_method::unlockAchievementItem))
        sent.push_back(std::get<std::string>(call.arguments[0]));
    EXPECT_THAT(sent, testing::UnorderedElementsAre(achievementId(PIPE, 2), achievementId(VUVERIDUR, 10)));
    saved().Save_GameProgress(PIPE);
    saved().Save_GameProgress(VUVERIDUR);

    // start() replaces the game, so run must not be used from here on; the new one is reached
    // through game.
    start().host().signedIn = true;
    ASSERT_EQ(saved().stageState(PIPE, 2, 50), 3) << "the progress came back";
    hub().CheckAchieve();
    // The second tab's flags are kept for the run only, so that one is sent again, which the service ignores.
    const auto again = game->host().callsTo(host_method::unlockAchievementItem);
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(std::get<std::string>(again[0].arguments[0]), achievementId(VUVERIDUR, 10));
}

} // namespace
} // namespace lumidor
