/*
 * Checks how achievement flags and stage progress pass between UserSaveData and the store, and how
 * reported achievement ids turn back into cleared packages. Ids number a game's packages from 0 to
 * 8 for the first tab and from 9 to 17 for the second, so restoring one adds that tab's clear to
 * all 50 stages of the package.
 */
#include "DataFixture.h"
#include "data/Achievements.h"
#include "data/UserSaveData.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

class AchievementTest : public DataTest {
protected:
    AchievementTest() {
        gameTable();
        // The last two rows are broken: 14 is no game, and package 18 lies past the two tabs of
        // nine.
        table("data/GamesService.csv", {"kind,lookup,id,game,package,stage,title", "package,1,first-g00p12,0,12,50,a",
                                        "package,1,first-g04p02,4,2,50,b", "package,2,second-g11p00,11,0,50,c",
                                        "stage,0,stage-g03p01s04,3,1,4,d", "leaderboard,0,board,-1,-1,-1,e",
                                        "package,1,no-game,14,0,50,f", "package,2,no-package,9,18,50,g"});
    }
};

TEST_F(AchievementTest, FlagsFromBeforeTheDataVersionAreReadAsUnsetOnce) {
    start();
    store().setString("AchieveGetData13", "101000000");
    EXPECT_EQ(loadSave().m_cAchieve[13][0], 0);
    EXPECT_EQ(store().getInt("UpdateVersion"), kDataVersion);

    // The first load ignored the digits but left them stored and wrote the version, so this load
    // reads them as flags.
    const UserSaveData& save = loadSave();
    EXPECT_THAT(std::vector<int>(std::begin(save.m_cAchieve[13]), std::end(save.m_cAchieve[13])),
                testing::ElementsAre(1, 0, 1, 0, 0, 0, 0, 0, 0));
}

TEST_F(AchievementTest, FlagsStoreAsNineDigitsAGame) {
    UserSaveData& save = loadSave();
    save.m_cAchieve[5][8] = 1;
    save.Save_AchieveData();
    EXPECT_EQ(store().getString("AchieveGetData5"), "000000001");
    EXPECT_EQ(store().getString("AchieveGetData0"), "000000000");
}

TEST_F(AchievementTest, ReportedAchievementsRestoreTheirPackages) {
    UserSaveData& save = loadSave();
    save.m_cStageState[VUVERIDUR][3][0] = eCLEAR_FIRST_TAB;
    save.m_cStageState[UNCROSS][0][4] = eCLEAR_SECOND_TAB;
    // An unknown id, an empty entry and a known id with a letter too many: ids must match whole,
    // and the entries around a bad one still count.
    const std::string ids = "nonsense#" + achievementId(VUVERIDUR, 12) + "##" + achievementId(UNCROSS, 0) + "#" +
                            achievementId(SLIDE, 2) + "x";
    save.fnCheckAchievementDataSetting(ids.c_str());

    EXPECT_EQ(save.stageState(VUVERIDUR, 3, 1), eCLEAR_BOTH);
    for (int stage = 2; stage <= 50; ++stage) EXPECT_EQ(save.stageState(VUVERIDUR, 3, stage), eCLEAR_SECOND_TAB);
    EXPECT_EQ(save.stageState(VUVERIDUR, 2, 1), eCLEAR_NONE);
    EXPECT_EQ(save.stageState(UNCROSS, 0, 5), eCLEAR_BOTH);
    EXPECT_EQ(save.stageState(UNCROSS, 0, 50), eCLEAR_FIRST_TAB);
    EXPECT_EQ(save.stageState(SLIDE, 2, 1), eCLEAR_NONE);
    // Stored at once, so that a restart keeps them.
    EXPECT_EQ(store().getString(progressKey(VUVERIDUR))[150], '3');
    // The position is package * 50 + stage - 1, so 150 above is package 3, stage 1, and 4 is
    // package 0, stage 5.
    EXPECT_EQ(store().getString(progressKey(UNCROSS))[4], '3');

    // Ids whose row names no game or package are known to neither lookup and mark nothing.
    for (const char* broken : {"no-game", "no-package"})
        for (const int kind : {1, 2}) {
            EXPECT_EQ(UserSaveData::fnGetGameNameFromAchievementID(broken, kind), -1);
            EXPECT_EQ(UserSaveData::fnGetGameNameFromAchievementID1(broken, kind), -1);
        }
    save.fnCheckAchievementDataSetting("no-game#no-package");
    // The "no-package" row names game 9, MAZEDASH, which would show a mark here if the package
    // were not checked.
    EXPECT_EQ(save.stageState(MAZEDASH, 0, 1), eCLEAR_NONE);

    save.fnCheckAchievementDataSetting(nullptr);
    EXPECT_EQ(save.stageState(VUVERIDUR, 3, 1), eCLEAR_BOTH);
}

} // namespace
} // namespace lumidor
