/*
 * Checks what UserSaveData makes of the stored profile when it loads and what it writes back on
 * saving. The tests put raw values into store(), call loadSave() and compare the members with the
 * stored strings, or they change live members and look at what a save wrote. The cases range from
 * a new player over older forms of coins and progress to broken values, which have to load as
 * nothing earned. Several tests load more than once to show that a migration does not run twice.
 */
#include "data/UserSaveData.h"
#include "DataFixture.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;

class UserSaveDataTest : public DataTest {
protected:
    UserSaveDataTest() { gameTable(); }

    static std::string repeat(std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

TEST_F(UserSaveDataTest, ANewPlayerStartsWithCoinsAndAnEmptyBoard) {
    for (const auto& [edition, coins] :
         {std::pair{eBUILD_CATEGORY::Standard, 100}, {eBUILD_CATEGORY::Television, 2500}}) {
        // The profile and the edition have to be set before each load, or the second round would
        // find the first round's coins and flags.
        forgetProfile();
        host.edition = edition;
        const UserSaveData& save = loadSave();
        EXPECT_EQ(save.m_nCoin, coins);
        EXPECT_EQ(store().getInt("UserCoinData"), coins);
        EXPECT_TRUE(store().getBool("IsNotFirstUser"));
        EXPECT_TRUE(store().getBool("Coins10Times"));
        EXPECT_EQ(store().getInt("RetentionCount"), 1);
        EXPECT_EQ(store().getInt("LastPlayedGame"), NO_GAME);
        EXPECT_EQ(store().getInt("LastPlayedGamePackage"), kNoPackage);
        EXPECT_EQ(store().getInt("LastPlayedGameStage"), kNoStage);
        EXPECT_EQ(store().getInt("UpdateVersion"), kDataVersion);
        for (int game = 0; game < kGameCount; ++game)
            EXPECT_EQ(store().getString(progressKey(game)), std::string(kProgressLength, '0')) << game;
        EXPECT_EQ(host.game, NO_GAME);
        // A first start tells the host about retention once and asks nothing else of it.
        EXPECT_THAT(host.takeCalls(), ElementsAre("retention"));
    }
}

TEST_F(UserSaveDataTest, TheCoinMigrationRunsOnceAndKeepsWhatWasEarned) {
    start();
    // Coins and a cleared stage mark an older profile whose coins are not yet multiplied: 37
    // becomes 370. A second load must leave it at 370, not raise it to 3700.
    store().setInt("UserCoinData", 37);
    store().setString("Brisko_0", "1" + std::string(449, '0'));
    EXPECT_EQ(loadSave().m_nCoin, 370);
    EXPECT_FALSE(store().getBool("IsNotFirstUser"));
    EXPECT_EQ(loadSave().m_nCoin, 370);

    forgetProfile();
    start();
    // No coins and no progress count as a new player, who gets the starting 100 instead of ten
    // times 0.
    store().setInt("UserCoinData", 0);
    EXPECT_EQ(loadSave().m_nCoin, 100);
}

TEST_F(UserSaveDataTest, OlderProgressStringsWidenToNinePackages) {
    start();
    const std::string old(kOldProgressLength, '1');
    store().setString(progressKey(VUVERIDUR), old);
    store().setString(progressKey(DEZADIRI), old);
    // Nine digits fit no known form and load as zeros, while the 500 digits for PIPE are cut to
    // the first 450.
    store().setString(progressKey(SLIDE), "111111111");
    store().setString(progressKey(PIPE), std::string(500, '2'));
    const UserSaveData& save = loadSave();

    // The seven old packages go to 0 to 4, 6 and 8 of the nine. Packages 5 and 7 are filled in as
    // empty.
    EXPECT_EQ(save.m_strGameData[VUVERIDUR],
              repeat("1", 250) + repeat("0", 50) + repeat("1", 50) + repeat("0", 50) + repeat("1", 50));
    EXPECT_EQ(save.stageState(VUVERIDUR, 5, 1), 0);
    EXPECT_EQ(save.stageState(VUVERIDUR, 6, 50), 1);
    EXPECT_EQ(save.stageState(VUVERIDUR, 7, 1), 0);
    EXPECT_EQ(save.stageState(VUVERIDUR, 8, 1), 1);
    // DEZADIRI never had seven packages a tab: its 350 digits stay where they are.
    EXPECT_EQ(save.stageState(DEZADIRI, 6, 50), 1);
    EXPECT_EQ(save.stageState(DEZADIRI, 7, 1), 0);
    EXPECT_EQ(save.stageState(SLIDE, 0, 1), 0);
    EXPECT_EQ(save.stageState(PIPE, 8, 50), 2);
    EXPECT_EQ(store().getString(progressKey(PIPE)), std::string(kProgressLength, '2'));

    // The widened form is what is stored, so the next start finds nothing to widen.
    const std::string widened = save.m_strGameData[VUVERIDUR];
    EXPECT_EQ(store().getString(progressKey(VUVERIDUR)), widened);
    // The widened string has 450 digits, not the old 350, so loading it again must not shift the
    // packages a second time.
    EXPECT_EQ(loadSave().m_strGameData[VUVERIDUR], widened);
    EXPECT_EQ(store().getString(progressKey(VUVERIDUR)), widened);
}

TEST_F(UserSaveDataTest, StoredGarbageLoadsAsNothingEarned) {
    start();
    // The string has the full 450 characters, so it is read cell by cell: '9' counts as 1, '3'
    // stays 3, and 'x', '-' and ':' count as 0.
    store().setString(progressKey(HUE), "1x-93" + std::string(445, ':'));
    // Tiers keep the whole range of a digit, so the '9' is 9 here and not 1. What lies past the 28
    // tiers is of no use.
    store().setString("MissionData", "3a9/" + std::string(30, '1'));
    store().setInt("Coins10Times", 1);
    // 40 is no game, so package and stage are dropped with it, although 2 and 7 would do for a
    // real one.
    store().setInt("LastPlayedGame", 40);
    store().setInt("LastPlayedGamePackage", 2);
    store().setInt("LastPlayedGameStage", 7);
    const UserSaveData& save = loadSave();

    EXPECT_THAT(std::vector<int>({save.stageState(HUE, 0, 1), save.stageState(HUE, 0, 2), save.stageState(HUE, 0, 4),
                                  save.stageState(HUE, 0, 5), save.stageState(HUE, 0, 6)}),
                ElementsAre(1, 0, 1, 3, 0));
    EXPECT_EQ(store().getString(progressKey(HUE)).size(), kProgressLength);
    EXPECT_THAT(std::vector<int>(save.m_cMissionTier.begin(), save.m_cMissionTier.begin() + 5),
                ElementsAre(3, 0, 9, 0, 1));
    EXPECT_EQ(save.m_nLastGame, NO_GAME);
    EXPECT_EQ(save.m_nLastPackage, kNoPackage);
    EXPECT_EQ(save.m_nLastStage, kNoStage);
    EXPECT_EQ(host.game, NO_GAME);

    // After a package's last stage the record names its game with nothing to continue; that game is selected.
    for (const auto& [package, stage] : {std::pair{kNoPackage, kNoStage}, {4, 51}}) {
        store().setInt("LastPlayedGame", PIPE);
        store().setInt("LastPlayedGamePackage", package);
        store().setInt("LastPlayedGameStage", stage);
        const UserSaveData& ended = loadSave();
        EXPECT_EQ(ended.m_nLastGame, PIPE);
        EXPECT_EQ(ended.m_nLastPackage, kNoPackage);
        EXPECT_EQ(ended.m_nLastStage, kNoStage);
        EXPECT_EQ(host.game, PIPE);
    }
}

TEST_F(UserSaveDataTest, AStageClearSavesTheGameAndWhereToContinue) {
    UserSaveData& save = loadSave();
    // Cells count from 0 and the host's stages from 1, so cell 11 is stage 12. It is stored as
    // digit 3 * 50 + 11 = 161.
    save.m_cStageState[ONELINE][3][11] = eCLEAR_FIRST_TAB;
    host.game = ONELINE;
    // The record names the stage to play next: after 12 comes 13, but after stage 50 the package
    // is over and both values are emptied.
    for (const auto& [package, stage, storedPackage, storedStage] :
         {std::tuple{3, 12, 3, 13}, {12, 50, kNoPackage, kNoStage}}) {
        host.package = package;
        host.stage = stage;
        save.Save_Now_GameData();
        EXPECT_EQ(store().getInt("LastPlayedGame"), ONELINE);
        EXPECT_EQ(store().getInt("LastPlayedGamePackage"), storedPackage);
        EXPECT_EQ(store().getInt("LastPlayedGameStage"), storedStage);
    }
    EXPECT_EQ(store().getString("Brisko_1")[3 * 50 + 11], '1');
    // The record kept from the start of this run is not what the saves write.
    EXPECT_EQ(save.m_nLastGame, NO_GAME);
}

TEST_F(UserSaveDataTest, SavingAnotherGamesProgressLeavesTheContinueRecord) {
    UserSaveData& save = loadSave();
    host.game = PIPE;
    host.stage = 4;
    save.Save_Now_GameData();
    save.m_cStageState[HUE][0][2] = eCLEAR_FIRST_TAB;
    // This writes the digits of HUE alone. The record still points to PIPE, where stage 5 follows
    // the saved stage 4.
    save.Save_GameProgress(HUE);
    EXPECT_EQ(store().getString(progressKey(HUE)).substr(0, 4), "0010");
    EXPECT_EQ(store().getInt("LastPlayedGame"), PIPE);
    EXPECT_EQ(store().getInt("LastPlayedGameStage"), 5);
}

TEST_F(UserSaveDataTest, AGameWithoutItsTableRowIsNotSaved) {
    // The table has a row for game 0 alone, so TANGRAM has no package or stage counts.
    folder.write("data/GameInfoData.csv", "GameType,PackageCount,StageCount\r\n0,18,50\r\n");
    UserSaveData& save = loadSave();
    host.game = TANGRAM;
    // Emptied first, so that any write by the save would show.
    store().setString("LastPlayedGame", "");
    save.Save_Now_GameData();
    EXPECT_EQ(store().getString("LastPlayedGame"), "");
    EXPECT_EQ(store().getString(progressKey(TANGRAM)), "");
}

TEST_F(UserSaveDataTest, CountersAndThemeStoreOnlyChanges) {
    UserSaveData& save = loadSave();
    // Eleven clears go past the limit, and the stored count has to stop at it.
    for (int i = 0; i < 11; ++i) save.fnUpdateStageClearCount();
    EXPECT_EQ(store().getInt("StageClearCount"), kMaxStageClearCount);
    save.fnStageClearCountInit();
    EXPECT_EQ(save.m_nStageClearCount, 0);
    EXPECT_EQ(store().getString("StageClearCount"), "0");

    // Theme 0 is already in use, so nothing is written; an empty text shows the key was not
    // touched.
    save.fnChangeTheme(0);
    EXPECT_EQ(store().getString("Theme"), "");
    save.fnChangeTheme(3);
    EXPECT_EQ(store().getInt("Theme"), 3);

    // The last of the 28 tiers is set, to show that the whole row is written, one digit a tier in
    // index order.
    save.m_cMissionTier[27] = 9;
    save.m_cMissionTier[1] = 4;
    save.Save_MissionData();
    EXPECT_EQ(store().getString("MissionData"), "0400000000000000000000000009");
}

} // namespace
} // namespace lumidor
