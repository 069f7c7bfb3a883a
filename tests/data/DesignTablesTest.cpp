/*
 * Checks what CGameDataMgr makes of the design tables: levels, the opening of games, missions and
 * the daily missions. A test writes its tables, starts a run, loads the save and then asks the
 * manager, comparing the answers with the save, the store and the calls the host recorded. Time
 * comes from the fixture's clock, which the run reads through a reference, so a test can change
 * the day without a new start.
 */
#include "DataFixture.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;

class DesignTablesTest : public DataTest {
protected:
    DesignTablesTest() {
        table("data/UserLevelData.csv", {"UserLevel,NeedExp", "1,100", "2,300", "3,600"});
        table("data/GameInfoData.csv",
              {"GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex", "0,18,50,0,0,130^131^",
               "4,9,50,5,100,130^131", "5,9,50,0,0,", "6,9,50,0,0,", "7,9,50,2,0,", "8,9,50,0,0,", "10,9,50,0,0,"});
    }

    // Starts a run only if there is none, so tables written before the first call are found. After
    // start() the tests call this again, because start() alone does not load the save.
    CGameDataMgr& tables() {
        if (!services) start();
        UserSaveData::getInstance()->Get_UserGameData();
        return *CGameDataMgr::getShareGameDataManager();
    }

    static std::vector<int> games(const tagDAILYMISSIONDATA* record) {
        std::vector<int> list;
        for (const tagBASICDAILYMISSION& mission : record->Mission) list.push_back(mission.game);
        return list;
    }
};

// The gauge measures from the level's own threshold to the next: 450 lies 150 into the 300 between
// 300 and 600, so 50 percent. The top level has no next one and shows 0.
TEST_F(DesignTablesTest, LevelsAndTheirGauge) {
    const CGameDataMgr& levels = tables();
    // Experience, level, percent of the way to the next.
    for (const auto& [exp, level, percent] : {std::tuple{0, 0, 0.F},
                                              {50, 0, 50.F},
                                              {100, 1, 0.F},
                                              {450, 2, 50.F},
                                              {599, 2, 99.666F},
                                              {600, 3, 0.F},
                                              {100000, 3, 0.F}}) {
        EXPECT_EQ(levels.getLevel_at_Exp(exp), level) << exp;
        EXPECT_NEAR(levels.getPercent_at_Exp(exp), percent, 0.01) << exp;
    }
}

TEST_F(DesignTablesTest, GamesOpenByLevelByAClearOrForCoins) {
    CGameDataMgr& manager = tables();
    UserSaveData& save = *UserSaveData::getInstance();
    EXPECT_TRUE(manager.fnGameOpenCheck(VUVERIDUR));
    EXPECT_FALSE(manager.fnGameOpenCheck(SLIDE));
    EXPECT_FALSE(manager.fnGameOpenCheck(TANGRAM));
    EXPECT_FALSE(manager.fnGameOpenCheck(NO_GAME));
    EXPECT_EQ(manager.fnHowMuchGameOpenCoinCost(SLIDE), 100);
    EXPECT_EQ(manager.fnHowMuchGameOpenCoinCost(PIPE), 0);
    EXPECT_EQ(manager.fnHowMuchGameOpenCoinCost(TANGRAM), 0);

    // This reaches level 3, the highest in the table, while SLIDE asks for 5.
    save.m_nExp = 600;
    EXPECT_FALSE(manager.fnGameOpenCheck(SLIDE));
    // One cleared stage opens the game whatever the level. It is taken back below so that the
    // purchase is tested alone.
    save.m_cStageState[SLIDE][4][10] = eCLEAR_SECOND_TAB;
    EXPECT_TRUE(manager.fnGameOpenCheck(SLIDE));
    save.m_cStageState[SLIDE][4][10] = eCLEAR_NONE;

    save.m_nCoin = 40;
    host.takeCalls();
    // With 40 coins for a price of 100, the shop opens and nothing is paid.
    manager.fnGameOpenUseCoin(SLIDE);
    EXPECT_THAT(host.takeCalls(), ElementsAre("shop"));
    EXPECT_EQ(save.m_nCoin, 40);
    save.m_nCoin = 150;
    manager.fnGameOpenUseCoin(SLIDE);
    EXPECT_EQ(save.m_nCoin, 50);
    // The new balance is in the store at once, without a separate save.
    EXPECT_EQ(store().getInt("UserCoinData"), 50);
    EXPECT_EQ(manager.fnHowMuchGameOpenCoinCost(SLIDE), 0);

    start();
    EXPECT_TRUE(tables().fnGameOpenCheck(SLIDE));
}

TEST_F(DesignTablesTest, GameRowsCarryTheirNamesAndTryOuts) {
    CGameDataMgr& manager = tables();
    EXPECT_THAT(manager.getGameInfoData_at_GameType(VUVERIDUR)->PackageNameIndex, ElementsAre(130, 131));
    // Each number needs its closing ^: this row ends in 131 without one, so only 130 is kept,
    // while the row of VUVERIDUR yields both.
    EXPECT_THAT(manager.getGameInfoData_at_GameType(SLIDE)->PackageNameIndex, ElementsAre(130));
    EXPECT_EQ(manager.getGameInfoData_at_GameType(TANGRAM), nullptr);
    EXPECT_EQ(manager.fnGetGameInfoData_at_Level(5)->GameType, SLIDE);
    EXPECT_EQ(manager.fnGetGameLockLevel(PIPE), 2);

    manager.fnExperienceStageClear(SLIDE, 4);
    // A lower stage after a higher one does not replace it, so 4 is what the next run reads.
    manager.fnExperienceStageClear(SLIDE, 3);
    manager.fnExperienceADSView(SLIDE);
    manager.fnExperienceStageClear(TANGRAM, 3);
    start();
    EXPECT_EQ(tables().getGameInfoData_at_GameType(SLIDE)->experienceClearStage, 4);
    EXPECT_TRUE(tables().getGameInfoData_at_GameType(SLIDE)->experienceADS);
}

TEST_F(DesignTablesTest, MissionsGoByKind) {
    table("data/MissionData.csv", {"MissionType,SortIndex,GameType,ClearType,ClearLimitCount,RewardCount",
                                   "3,0,1,2,10,5", "3,1,1,2,20,6", "0,0,0,1,3,2", "40,0,0,0,0,0"});
    const CGameDataMgr& manager = tables();
    // Counts kinds, here 0 and 3; the row of kind 40 adds none. Asking for the unknown kind 99
    // gives the rows of kind 0.
    EXPECT_EQ(manager.getMissionData_Count(), 2);
    ASSERT_EQ(manager.getMissionData_atIndex(3).size(), 2U);
    EXPECT_EQ(manager.getMissionData_atIndex(3)[1]->ClearLimitCount, 20);
    EXPECT_EQ(manager.getMissionData_atIndex(99)[0]->ClearLimitCount, 3);
}

TEST_F(DesignTablesTest, ALockedGameInADailyMissionGivesWayToAnOpenOne) {
    // Open: 0, 5, 6, 8 (10 never stands in). Locked: 4, 7 and the games without a row.
    table("data/DailyMIssion1.csv", {"Day,Mission", "0,0#1", "1,4#20^0#21^7#22", "2,0#1^5#2^6#3^8#4^13#5^4#6"});
    table("data/DailyMIssion2.csv", {"Day,Mission", "0,0#1"});
    table("data/DailyMIssion3.csv", {"Day,Mission"});
    start();
    now = 1'767'268'800; // 1 January 2026, noon: day 0 of the year, row 1.
    CGameDataMgr& manager = tables();
    // Without this the first step would show the introductory games instead of the table's row.
    manager.fnDailyMissionFirstRewardUserDefaultSave();
    const tagDAILYMISSIONDATA* today = manager.fnGetDailyMissionData();
    ASSERT_NE(today, nullptr);
    // Game 4 gives way to 5, since 0 is in the row already, and 7 to 6. Only the game changes: the
    // third mission keeps its count of 22.
    EXPECT_THAT(games(today), ElementsAre(5, 0, 6));
    EXPECT_EQ(today->Mission[2].count, 22);
    EXPECT_EQ(manager.getDailyMissionIndex(), 1);
    EXPECT_EQ(manager.getDailyMissionClearStep(), 1);

    // Every open game is used already: the first ones come again.
    now += 86400;
    EXPECT_THAT(games(manager.fnGetDailyMissionData()), ElementsAre(0, 5, 6, 8, 0, 5));
    // The third file has no row for today.
    manager.setDailyMissionClearStep(3);
    EXPECT_EQ(manager.fnGetDailyMissionData(), nullptr);
}

TEST_F(DesignTablesTest, ADailyDayKeepsItsProgressAndAClockSetBackKeepsTheDay) {
    table("data/DailyMIssion1.csv", {"Day,Mission", "0,0#1", "1,0#10^5#40", "2,6#3"});
    now = 1'767'268'800;
    start();
    CGameDataMgr& manager = tables();
    tagDAILYMISSIONDATA* today = manager.fnGetDailyMissionData();
    ASSERT_NE(today, nullptr);
    // Until the first reward the first step shows the introductory games, past their tutorials.
    EXPECT_THAT(games(today), ElementsAre(VUVERIDUR, FILL_ONE_LINE));
    // The row's 10 gives way to a number from 16 to 50, while its 40 stays.
    EXPECT_GE(today->Mission[0].count, 16);
    EXPECT_LE(today->Mission[0].count, 50);
    EXPECT_EQ(today->Mission[1].count, 40);
    EXPECT_EQ(manager.fnLastClearGameIconName(), "");

    store().setBool("DailyMission1_1", true);
    // Sets the flag in the record only. The step counts as complete from the record, but the next
    // fetch fills it from the store, where just mission 1 is done.
    today->Mission[0].done = true;
    today->Mission[1].done = true;
    EXPECT_THAT(manager.fnGetCompleteStep(), ElementsAre(1));
    // The same day reads the flags back from the store.
    EXPECT_TRUE(manager.fnGetDailyMissionData()->Mission[1].done);
    EXPECT_FALSE(manager.fnGetDailyMissionData()->Mission[0].done);

    now -= 86400; // The clock goes back a day.
    // The clock now says 31 December, whose day of the year is higher than that of 1 January, and
    // still the record stays.
    EXPECT_EQ(manager.fnGetDailyMissionData()->Day, 1);
    now += 2 * 86400;
    EXPECT_EQ(manager.fnGetDailyMissionData()->Day, 2);
    EXPECT_FALSE(store().getBool("DailyMission1_0"));
}

TEST_F(DesignTablesTest, TheNextStepShowsTheGameThatEndedTheLastOne) {
    table("data/DailyMIssion1.csv", {"Day,Mission", "0,0#1", "1,0#20^5#20^6#20^4#20^8#21"});
    table("data/DailyMIssion2.csv", {"Day,Mission", "0,0#1", "1,0#30^5#30^6#30^8#30^5#31"});
    now = 1'767'268'800;
    CGameDataMgr& manager = tables();
    manager.fnDailyMissionFirstRewardUserDefaultSave();
    manager.fnGetDailyMissionData();
    // Marks all five missions as done; the last is game 8, and the icon's number is the game's
    // plus one.
    for (int i = 0; i < 5; ++i) store().setBool(fmt::format("DailyMission1_{}", i), true);
    // UNBLOCK, game 8, ended the first step.
    EXPECT_EQ(manager.fnLastClearGameIconName(), "title_gameicon0009.png");
    manager.setDailyMissionClearStep(2);
    EXPECT_EQ(manager.fnLastClearGameIconName(), "title_gameicon0009.png");
    EXPECT_THAT(manager.fnGetCompleteStep(), ElementsAre(1));
    store().setBool("DailyMission2_0", true);
    // One finished mission in the second step is enough to end the display of the first step's
    // game.
    EXPECT_EQ(manager.fnLastClearGameIconName(), "");
}

} // namespace
} // namespace lumidor
