#include "CoreFixture.h"

#include "engine/Services.h"
#include "platform/Natives.h"

#include <set>

namespace lumidor {
namespace {

using testing::IsEmpty;

class RewardsTest : public CoreTest {
protected:
    RewardsTest() {
        std::string text = "GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex\r\n";
        for (int g = 0; g < kGameCount; ++g)
            text += std::to_string(g) + (g == DEZADIRI ? ",9" : ",18") + ",50,0,0,130^\r\n";
        assets.write("data/GameInfoData.csv", text);
        std::vector<std::string> rows{"Index,Text"};
        for (int i = 1; i <= 300; ++i) rows.push_back(fmt::format("{},Text {}", i, i));
        std::string language;
        for (const std::string& row : rows) (language += row) += "\r\n";
        assets.write("Language/Language_en.csv", language);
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

    // The first visible popup that waits takes the reward; the blue popup's wait then ends.
    TestPopup& levelUp = attach(Popup::LevelUpReward);
    TestPopup& blue = attach(Popup::BluePopupBox);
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
    EXPECT_EQ(hub().getHistoryShowAdCount(), 4);
}

TEST_F(RewardsTest, TwentyEightRemindersAtFiveEachWithItsOwnBody) {
    runOptions.startTime = 1'767'605'400; // 2026-01-05 09:30 UTC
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
        EXPECT_EQ(at - runOptions.startTime, 7.5 * 3600 + static_cast<double>(day) * 86400);
    }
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
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 0), 2);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 9), 1);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 12), 1);
    EXPECT_EQ(hub().GetMapClearCount(0, PIPE, 18), 4) << "the whole game";
    EXPECT_EQ(hub().fnGameTotalClearCount(), 4);

    hub().fnFirstADSStageCheck();
    EXPECT_FALSE(hub().getIsStartAD());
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

} // namespace
} // namespace lumidor
