/*
 * Checks how GameData finds, reads and frees the stage tables and keeps the state of their stages.
 * The remote configuration chooses a folder for each game, loading reads from that folder, and
 * going back to the game list frees tables so that the next load can choose again. The host double
 * supplies the selected game, package and stage, and records the loads and frees passed on to it.
 */
#include "data/GameData.h"
#include "DataFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameDataTest : public DataTest {
protected:
    GameDataTest() {
        gameTable();
        start();
    }

    GameData& data() { return *GameData::getShareGameData(); }

    // The stage name tells a test which folder was read: the suffix \"/remote\" writes
    // data/remote/Slide.csv, an empty one data/Slide.csv.
    void slideTable(std::string_view suffix, std::string_view name) const {
        hiddenTable(fmt::format("data{}/Slide.csv", suffix),
                    {"stage,stageneme,SizeW,SizeH,Data", fmt::format("1,{},3,3,1#0#0#0#0#0#0#0#0#0", name)});
    }
};

TEST_F(GameDataTest, RemoteConfigurationPicksEachGamesFolder) {
    data().fnPuzzleGameDataRemoteConfig("0#0#0#0#1");
    // A shorter text changes only the games it reaches, so game 4 keeps the folder that the first
    // call gave it.
    data().fnPuzzleGameDataRemoteConfig("1#0#1");
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(0), "/remote");
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(1), "");
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(2), "/remote");
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(4), "/remote");
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(99), "");

    data().fnPuzzleGameDataRemoteConfig("1#1#1#1#1#1#1#1#1#1#1#1#1#yes#1#1");
    for (int game = 0; game < 13; ++game) EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(game), "/remote");
    // Position 13 holds \"yes\" and names no folder; the cool time reads 60 after this text.
    EXPECT_EQ(data().fnGetPuzzleGameDataRemoteConfigAtGameIndex(13), "");
    EXPECT_EQ(data().fnGetNoRewardADSCoolTime(), 60);
}

TEST_F(GameDataTest, StageTablesLoadOnEntryAndGoOnTheWayBackToTheList) {
    slideTable("", "first");
    slideTable("/remote", "remote");
    const std::string uncross = "Index,PointCount,CrossCount,RemakeCount,SuffleCount,LineInfo";
    hiddenTable("data/uncross.csv", {uncross, "1,4,1,0,0,0#0#1#1"});
    hiddenTable("data/remote/uncross.csv", {uncross, "1,5,1,0,0,0#0#2#2"});

    data().fnLoadStageTable(SLIDE);
    data().fnLoadStageTable(UNCROSS);
    data().fnPuzzleGameDataRemoteConfig("0#0#0#0#1#0#0#0#0#0#0#1");
    // The table is loaded already, so this call reads nothing: the new folder takes effect only
    // after the table has been freed.
    data().fnLoadStageTable(SLIDE);
    EXPECT_EQ(data().fnGetSlideStageList().at(0).stageneme, "first");

    data().fnFreeStageTablesForGameList();
    EXPECT_TRUE(data().fnGetSlideStageList().empty());
    EXPECT_THAT(host.takeCalls(), ElementsAre("free 2", "free 1"));
    data().fnLoadStageTable(SLIDE);
    data().fnLoadStageTable(UNCROSS);
    data().fnLoadStageTable(HONEYCELL);
    data().fnLoadStageTable(DEZADIRI);
    EXPECT_EQ(data().fnGetSlideStageList().at(0).stageneme, "remote");
    // UNCROSS keeps what it read first.
    EXPECT_THAT(data().fnGetUncrossLineList(), ElementsAre("1,4,1,0,0,0#0#1#1\r\n"));
    // Of the four loads just one is passed to the host; SLIDE and UNCROSS are held by GameData
    // itself.
    EXPECT_THAT(host.takeCalls(), ElementsAre("load 1"));
}

TEST_F(GameDataTest, ARemoteFolderWithoutTheFileLeavesTheGameItsOwnStages) {
    slideTable("", "own");
    data().fnPuzzleGameDataRemoteConfig("0#0#0#0#1");
    // The configuration names the remote folder, but only data/Slide.csv exists, so the load falls
    // back to it.
    data().fnLoadStageTable(SLIDE);
    ASSERT_EQ(data().fnGetSlideStageList().size(), 1U);
    EXPECT_EQ(data().fnGetSlideStageList().at(0).stageneme, "own");
}

TEST_F(GameDataTest, VuveridurPacksHoldTheirStagesAndPaths) {
    table("data/datafile.csv", {"index,datafilename,packagetitle,packagetext,packopen,stageopen", "0,pack0,11,12,1,0",
                                "1,pack1,13,14,0,7", "2,missing,15,16,0,0"});
    hiddenTable("data/pack0.csv", {"stage,size_w,size_h,dot", "1,3,3,0#1#2^8#7", "2,3,3,-1", "3,3,3,0#1^5#9^4"});
    hiddenTable("data/pack1.csv", {"stage,size_w,size_h,dot", "1,2,2,0#1", "2,2,2,2#3"});
    data().fnLoadStageTable(VUVERIDUR);

    const auto& packs = data().getPackList();
    ASSERT_EQ(packs.size(), 3U);
    EXPECT_EQ(packs[0].packagetitle, 11);
    EXPECT_EQ(packs[0].datafilename, "pack0");
    EXPECT_THAT(std::vector<int>({packs[0].m_vecStage[0].m_eState, packs[0].m_vecStage[1].m_eState}),
                ElementsAre(eSTAGE_STATE_OPEN, eSTAGE_STATE_LOCK));
    // The table says 7, but the pack has two stages, so the value is held to the last index, 1.
    // That stage is then open.
    EXPECT_EQ(packs[1].stageopen, 1);
    EXPECT_EQ(packs[1].m_vecStage[1].m_eState, eSTAGE_STATE_OPEN);
    // A pack whose file is absent keeps its place in the list, so the indexes of the others do not
    // shift.
    EXPECT_TRUE(packs[2].m_vecStage.empty());

    const auto& dots = packs[0].m_vecStage[0].dot;
    ASSERT_EQ(dots.size(), 2U);
    EXPECT_EQ(dots[0].m_nColor, 1);
    EXPECT_EQ(dots[0].m_Color, GameData::fnGetColorForIndex(0));
    // Cells count along the rows: on a board 3 wide, cell 2 is (2, 0) and cell 7 is (1, 2). Colour
    // numbers begin at 1, but the index into the colours at 0.
    EXPECT_THAT(dots[0].m_vecMapPos, ElementsAre(Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}));
    EXPECT_EQ(dots[1].m_vStartPos, (Vec2{2, 2}));
    EXPECT_EQ(dots[1].m_vEndPos, (Vec2{1, 2}));
    EXPECT_EQ(dots[1].m_Color, GameData::fnGetColorForIndex(1));
    EXPECT_TRUE(packs[0].m_vecStage[1].dot.empty());
    // A path through a cell off the board is left out; the others keep their colours.
    const auto& partly = packs[0].m_vecStage[2].dot;
    ASSERT_EQ(partly.size(), 2U);
    EXPECT_EQ(partly[1].m_nColor, 3);

    // Indexes 0 to 11 have colours; outside them the answer is white.
    EXPECT_NE(GameData::fnGetColorForIndex(11), (Rgb{255, 255, 255}));
    EXPECT_EQ(GameData::fnGetColorForIndex(12), (Rgb{255, 255, 255}));
    EXPECT_EQ(GameData::fnGetColorForIndex(-1), (Rgb{255, 255, 255}));
}

TEST_F(GameDataTest, TheSelectedStageIsFoundByItsPlaceInTheFirstPack) {
    std::vector<std::string> rows{"stage,size_w,size_h,dot"};
    for (int stage = 1; stage <= 460; ++stage) rows.push_back(fmt::format("{},5,5,0#1", stage));
    writeTable("data/all.csv", rows, true);
    table("data/datafile.csv", {"index,datafilename", "0,all"});
    data().fnReadPackData();

    host.game = VUVERIDUR;
    host.package = 9;
    host.stage = 7;
    ASSERT_NE(data().fnGetCurrentBagicData(), nullptr);
    // Each package covers 50 stages of the one pack: 9 * 50 + 7 = 457. Stage 11 would be 461, past
    // the 460 rows, and gives null.
    EXPECT_EQ(data().fnGetCurrentBagicData()->stage, 457);
    host.stage = 11;
    EXPECT_EQ(data().fnGetCurrentBagicData(), nullptr);
    host.game = TANGRAM;
    host.stage = 1;
    // The lookup goes to the first pack for another game as well.
    EXPECT_EQ(data().fnGetCurrentBagicData()->stage, 451);

    host.game = VUVERIDUR;
    data().fnClearSave();
    EXPECT_EQ(data().getPackList()[0].m_vecStage[450].m_eState, eSTAGE_STATE_CLEAR);
    EXPECT_THAT(host.takeCalls(), IsEmpty()) << "the host records the clear itself";
    EXPECT_FALSE(data().fnCurrentPackageClearCheck());
}

TEST_F(GameDataTest, StageStatesFromTextOnlyRise) {
    table("data/datafile.csv", {"index,datafilename", "3,p"});
    hiddenTable("data/p.csv", {"stage,size_w,size_h,dot", "1,2,2,0", "2,2,2,0", "3,2,2,0"});
    data().fnReadPackData();
    // Pack 3 lists its stages as number#state, in no fixed order, with 1 for open and 2 for clear.
    // Pack 4 is not in the table and is passed over.
    data().fnSetStageInfoFromGoogleCloud("key", "3_c*2#2,3#1,1#2^4_c*1#2");
    // Stage 2 is clear already, so 2#1 does not lower it and the repeated 2#2 does not raise the
    // clear count above 2.
    data().fnSetStageInfoFromGoogleCloud("key", "3_c*2#1,2#2");
    const auto& stages = data().getPackList()[0].m_vecStage;
    EXPECT_THAT(std::vector<int>({stages[0].m_eState, stages[1].m_eState, stages[2].m_eState}),
                ElementsAre(eSTAGE_STATE_CLEAR, eSTAGE_STATE_CLEAR, eSTAGE_STATE_OPEN));
    EXPECT_EQ(data().getPackList()[0].m_nClearCount, 2);
}

TEST_F(GameDataTest, PageTitlesAppend) {
    table("data/stage_page_name.csv", {"packageindex,pageindex,pagetitleindex", "1,2,300"});
    data().fnReadStagePageName();
    // A second read adds the rows again instead of replacing them, so a caller that wants one copy
    // must read once.
    data().fnReadStagePageName();
    ASSERT_EQ(data().getStagePageTitleList().size(), 2U);
    EXPECT_EQ(data().getStagePageTitleList()[1].pagetitleindex, 300);
}

} // namespace
} // namespace lumidor
