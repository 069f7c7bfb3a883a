/*
 * Checks the extras that GameData offers beside the puzzles: themes, timed events, the roulette,
 * the album and rewards. Each test writes a small table where it needs one, sets the clock,
 * experience or coins, and compares the answer with the store or the host's recorded calls.
 * Several values may only rise, so the tests send a lower one after a higher one, and some start a
 * second run to see what was kept.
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

constexpr std::time_t kDay = 86400;
/// Noon, so that the local date is the same in every time zone a test machine may have.
constexpr std::time_t kJanuary15 = 1'768'478'400;

class ExtrasTest : public DataTest {
protected:
    ExtrasTest() {
        gameTable();
        std::vector<std::string> levels{"UserLevel,NeedExp"};
        // Level n begins at 100 * (n - 1) experience, so level 1 at 0 and level 7 at 600.
        for (int level = 1; level <= 20; ++level) levels.push_back(fmt::format("{},{}", level, 100 * (level - 1)));
        writeTable("data/UserLevelData.csv", levels);
    }

    GameData& data() {
        if (!services) start();
        UserSaveData::getInstance()->Get_UserGameData();
        host.takeCalls(); // What the load tells the host is not what these tests watch.
        return *GameData::getShareGameData();
    }

    void events(std::initializer_list<std::string_view> rows) const {
        std::vector<std::string> lines{"StartTime,EndTime,EventType,EventPercent"};
        lines.insert(lines.end(), rows.begin(), rows.end());
        writeTable("data/EventInfo.csv", lines);
    }
};

TEST_F(ExtrasTest, ThemePeriodsGoByMonthAndDay) {
    table("data/ThemeChangeInfo.csv", {"themeindex,start_month,start_day,end_month,end_day", "5,11,10,12,20",
                                       "2,12,24,12,26", "7,12,28,1,3", "8,3,5,3,9"});
    // Days from 15 January; the theme that day.
    const std::vector<std::pair<int, int>> cases{{0, 1},   {-13, 7}, {-11, 1}, {-45, 5}, {-21, 2},
                                                 {-65, 5}, {-67, 1}, {49, 8},  {45, 1},  {54, 1}};
    for (const auto& [days, theme] : cases) {
        // Day -13 is 2 January, inside the period from 28 December to 3 January that crosses the
        // year's end. Day 49 is 5 March, the first day of its period, which counts; day 54 is 10
        // March, one past the last.
        now = kJanuary15 + days * kDay;
        EXPECT_EQ(data().fnGetCurrentTheme(), theme) << days;
    }
}

TEST_F(ExtrasTest, AnEventRunsInItsPeriodUnlessTheClockWentBack) {
    events({fmt::format("{},{},2,50#100@50#200", kJanuary15 - kDay, kJanuary15 + kDay + 3601)});
    now = kJanuary15;
    GameData& running = data();
    EXPECT_TRUE(running.isEventOn());
    EXPECT_EQ(running.fnGetCurrentEventInfo(), 2);
    // The store keeps the time at which the event was seen, which the clock change below is
    // measured against.
    EXPECT_EQ(store().getInt("EventInfoTime"), kJanuary15);

    // Seconds left and the text that shows them.
    for (const auto& [left, text] :
         {std::pair{kDay + 3601, "1d:1h"}, {3599, "59m:59s"}, {3600, "1h:0m"}, {59, "59s"}}) {
        // Places the clock so that exactly this many seconds remain. The text shows the two
        // largest units, so 3600 is \"1h:0m\" and one second less is \"59m:59s\".
        now = kJanuary15 + kDay + 3601 - left;
        running.fneventInfoTime();
        EXPECT_THAT(host.takeCalls(), ElementsAre(std::string("event ") + text));
    }
    // A language writes the units in its own words, and may put them before or after the numbers.
    host.texts = {{749, "%d일 %d시간"}, {750, "%d Std. %d Min."}, {751, "%dмин %dс"}, {752, "%d秒"}};
    for (const auto& [left, text] :
         {std::pair{kDay + 3601, "1일 1시간"}, {3599, "59мин 59с"}, {3600, "1 Std. 0 Min."}, {59, "59秒"}}) {
        // The host now has formats for each pair of units: 3599 seconds take number 751, minutes
        // and seconds, and 59 seconds take 752, which has one number.
        now = kJanuary15 + kDay + 3601 - left;
        running.fneventInfoTime();
        EXPECT_THAT(host.takeCalls(), ElementsAre(std::string("event ") + text));
    }

    // Still inside the period, but ten seconds before the stored time, so the new run treats the
    // event as off and shows no time left.
    now = kJanuary15 - 10;
    start();
    GameData& afterClockChange = data();
    EXPECT_FALSE(afterClockChange.isEventOn());
    afterClockChange.fneventInfoTime();
    EXPECT_THAT(host.takeCalls(), ElementsAre());
}

TEST_F(ExtrasTest, TheEventPercentIsDrawnByWeight) {
    events({fmt::format("{},{},1,101#50", kJanuary15 - kDay, kJanuary15 + kDay), "0,1,1,101#7"});
    now = kJanuary15;
    GameData& running = data();
    // Before the draw the percentage is 0, so there is no bonus. Afterwards it is 50, and half of
    // 25 is cut to 12. The second row ended long ago and its 7 must not be drawn.
    EXPECT_EQ(running.fnEventPercentValue(25), 0);
    running.fnEventPercentChoise();
    EXPECT_EQ(running.fnGetEventPercent(), 50);
    EXPECT_EQ(running.fnEventPercentValue(25), 12);

    events({fmt::format("{},{},1,", kJanuary15 - kDay, kJanuary15 + kDay)});
    start();
    data().fnEventPercentChoise();
    EXPECT_EQ(data().fnGetEventPercent(), 0);
}

TEST_F(ExtrasTest, TheRouletteTableFollowsTheEdition) {
    const std::string header = "rewardtype,where,rewardpercent,rewardvalue,adsvalue,dgree,label,img1,img2";
    table("data/RouleteData.csv", {header, "1,1,30,50,2,0,0,coin.png,-1", "2,2,10,1,0,0,0,hint.png,x.png"});
    table("data/RouleteData_TV.csv", {header, "1,1,30,500,2,0,0,tv.png,"});
    data().fnReadRouleteData();
    ASSERT_NE(data().fnGetRouletData(eROULETE_WHERE_TYPE::Hud, 0), nullptr);
    EXPECT_EQ(data().fnGetRouletData(eROULETE_WHERE_TYPE::Hud, 0)->rewardvalue, 50);
    // A -1 in the image column means no image and reads as empty text.
    EXPECT_EQ(data().fnGetRouletData(eROULETE_WHERE_TYPE::Hud, 0)->img2, "");
    EXPECT_EQ(data().fnGetRouletData(eROULETE_WHERE_TYPE::Result, 0)->img2, "x.png");
    // The index counts within one place, so the Result list ends after its single row although the
    // table has two.
    EXPECT_EQ(data().fnGetRouletData(eROULETE_WHERE_TYPE::Result, 1), nullptr);

    host.edition = eBUILD_CATEGORY::Television;
    start();
    data().fnReadRouleteData();
    EXPECT_EQ(data().fnGetRouletData(eROULETE_WHERE_TYPE::Hud, 0)->img1, "tv.png");
}

TEST_F(ExtrasTest, AlbumProgressOnlyRisesAndTravelsWithTheCloud) {
    table("data/AlbumData.csv",
          {"Index,SortIndex,OpenLevel,Name,OpenNeedCoin,DecoPos1,DecoPos2,DecoTime1,DecoTime3,Folder",
           "3,0,5,40,10#20#500,10#20,7,150,,001_sea", "6,1,30,41,5,,,,,002_hill"});
    GameData& album = data();
    const auto& entries = album.fnGetAlbumDataList();
    ASSERT_EQ(entries.size(), 2U);
    // DecoPos2 holds one number, which makes no position and is left out. Times are in hundredths,
    // so 150 is 1.5; the absent DecoTime2 column and the empty DecoTime3 give 0.
    EXPECT_THAT(entries[0].m_vecDecoPos, ElementsAre(Vec2{10, 20}));
    EXPECT_THAT(entries[0].m_vecDecoTime, ElementsAre(1.5F, 0.F, 0.F));
    EXPECT_EQ(entries[0].Folder, "001_sea");
    EXPECT_EQ(album.fnGetAlbumCloudData(), "3!0$6!0");

    // Only 3!2 counts: 6 has no progress, 9 is not in the table and the last piece has no index.
    // None of them stops the reading.
    album.fnSetAlbumCloudData("3!2$6$9!4$!1");
    EXPECT_EQ(entries[0].m_nProgress, 2);
    EXPECT_TRUE(store().getBool("AlbumFirstOpen"));
    album.fnSetAlbumCloudData("3!1");
    EXPECT_EQ(album.fnGetAlbumCloudData(), "3!2$6!0");

    UserSaveData& save = *UserSaveData::getInstance();
    save.m_nExp = 600; // level 7
    save.m_nCoin = 499;
    // Album 3 has progress 2, so its third price, 500, is due and 499 is too little. Album 6 would
    // cost 5 but asks for level 30.
    EXPECT_FALSE(album.fnAlbumObjOpenCheck());
    save.m_nCoin = 500;
    EXPECT_TRUE(album.fnAlbumObjOpenCheck());
    start();
    EXPECT_EQ(data().fnGetAlbumDataList()[0].m_nProgress, 2);
}

TEST_F(ExtrasTest, TheAlbumOpensOnceByLevel) {
    table("data/AlbumData.csv", {"Index,OpenNeedCoin", "1,10"});
    GameData& album = data();
    UserSaveData::getInstance()->m_nExp = 900; // level 10
    EXPECT_FALSE(album.fnFirstAlbumOpen());
    EXPECT_FALSE(album.fnAlbumLockCheck());
    UserSaveData::getInstance()->m_nExp = 1000;
    // True means that the album is open, which takes level 11; level 10 was not enough.
    EXPECT_TRUE(album.fnAlbumLockCheck());
    EXPECT_TRUE(album.fnFirstAlbumOpen());
    EXPECT_FALSE(album.fnFirstAlbumOpen());
}

TEST_F(ExtrasTest, DailyAndLevelUpRewards) {
    GameData& rewards = data();
    const auto coins = [](const std::vector<const tagDAILYMISSIONREWARDINFO*>& rows) {
        std::vector<int> list;
        list.reserve(rows.size());
        for (const auto* row : rows) list.push_back(row->m_nRewardCoin);
        return list;
    };
    EXPECT_THAT(coins(rewards.fnGetCurrentStepDailyReward(1)), ElementsAre(20, 30));
    EXPECT_THAT(coins(rewards.fnGetCurrentStepDailyReward(3)), ElementsAre(60, 90));
    EXPECT_THAT(coins(rewards.fnGetCurrentStepDailyReward(4)), ElementsAre());
    rewards.fnSetDailuMissionRewardNumber(8);
    // The lower number does not replace the 8.
    rewards.fnSetDailuMissionRewardNumber(5);
    EXPECT_EQ(store().getInt("DailyMissionRewardNumber"), 8);
    rewards.fnDailyMissionRewardNumberInit();
    EXPECT_EQ(rewards.fnGetDailyMissionRewardNumber(), 0);

    UserSaveData::getInstance()->m_nExp = 1150; // level 12
    EXPECT_TRUE(rewards.fnLevelUpRewardCheck(false));
    // Level 12 is eleven levels above the first: eight pay 5 and three pay 10, 70 coins in all.
    // Saving then marks them as paid.
    EXPECT_EQ(rewards.fnLevelUpRewardCoinValue(), 5 * 8 + 10 * 3);
    rewards.fnLevelUpRewardSaveUpdate();
    EXPECT_FALSE(rewards.fnLevelUpRewardCheck(false));
    EXPECT_EQ(rewards.fnLevelUpRewardCoinValue(), 0);
    EXPECT_FALSE(rewards.fnLevelUpRewardCheck(true));
    host.pending = 60;
    // With true the pending experience counts too: 1150 + 60 = 1210 is level 13, one above the
    // level already paid.
    EXPECT_TRUE(rewards.fnLevelUpRewardCheck(true));
    EXPECT_EQ(GameData::fnCoinCountPerLevel(1), 0);
    EXPECT_EQ(GameData::fnCoinCountPerLevel(20), 15);
}

} // namespace
} // namespace lumidor
