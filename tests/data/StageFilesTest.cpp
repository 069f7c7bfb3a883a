/*
 * Checks that GameData turns the stage tables of the puzzle games into stage records. Each test
 * writes small tables, calls a loader, directly or through fnLoadStageTable, and reads the result
 * back through the getters. Nested data is packed into one cell of the table and cut by separators
 * that differ from game to game, and board cells are mostly single numbers that become x = number
 * % width and y = number / width. Short or faulty input is part of most tables, to pin down
 * whether a stage, a piece or just one value is dropped.
 */
#include "DataFixture.h"
#include "data/GameData.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAre;

class StageFilesTest : public DataTest {
protected:
    StageFilesTest() {
        gameTable();
        start();
    }

    GameData& data() { return *GameData::getShareGameData(); }
};

TEST_F(StageFilesTest, SlideTilesTakeTheirTenNumbers) {
    // The board is 4 wide, so start cell 9 becomes (1, 2) and answer cell 2 becomes (2, 0). Stage
    // 8 has no tile data and is left out altogether.
    hiddenTable("data/Slide.csv",
                {"stage,stageneme,SizeW,SizeH,Data", "7,seven,4,3,1#2#3#4#5#6#9#2#1#0^4#0#1", "8,eight,4,3"});
    data().fnLoadSlideMap();
    // Loading a second time must not add the stage again; the count below would be 2.
    data().fnLoadSlideMap();
    const auto& stages = data().fnGetSlideStageList();
    ASSERT_EQ(stages.size(), 1U);
    EXPECT_EQ(stages[0].stage, 7);
    EXPECT_EQ(stages[0].stageneme, "seven");
    const tagSLIDEBASEDATA& tile = stages[0].Data.at(0);
    EXPECT_THAT(
        std::vector<int>({tile.m_nType, tile.m_nKind, tile.m_nShape, tile.m_nDirect, tile.m_nValue5, tile.m_nValue6}),
        ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(tile.m_vStartPos, (Vec2{1, 2}));
    EXPECT_EQ(tile.m_vAnswerPos, (Vec2{2, 0}));
    EXPECT_TRUE(tile.m_bShowLine);
    EXPECT_FALSE(tile.m_bAnswerMark);
    // The second tile has three of its ten numbers. The others read as 0, and start cell 0 is (0,
    // 0).
    const tagSLIDEBASEDATA& shortTile = stages[0].Data.at(1);
    EXPECT_EQ(shortTile.m_nType, 4);
    EXPECT_EQ(shortTile.m_nShape, 1);
    EXPECT_EQ(shortTile.m_vStartPos, (Vec2{0, 0}));
}

TEST_F(StageFilesTest, SquarePiecesFindTheirTrayOffsets) {
    // A piece is number, fixed flag, board cells and tray cells, parted by '$', and pieces are
    // parted by '!'. The lone -1 of stage 4 means no value.
    hiddenTable("data/Square.csv",
                {"StageName,Stage,Lock,Data", "one,3,5#-1#12,3$0$12#13$30#31#54!4$1$25#26$99!5$0$-2#1", "two,4,-1,-1"});
    data().fnLoadSquareMap();
    const auto& stages = data().fnGetSquareMapList();
    ASSERT_EQ(stages.size(), 2U);
    // Lock cells count ten to a row, so 12 is (2, 1). The negative cell is skipped and leaves no
    // gap.
    EXPECT_THAT(stages[0].Lock, ElementsAre(Vec2{5, 0}, Vec2{2, 1}));
    const auto& pieces = stages[0].Data;
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].m_nID, 3);
    EXPECT_THAT(pieces[0].m_vecBoardPos, ElementsAre(Vec2{2, 1}, Vec2{3, 1}));
    // Tray cells count 24 to a row: 30 is (6, 1) and 54 is (6, 2).
    EXPECT_THAT(pieces[0].m_vecTrayPos, ElementsAre(Vec2{6, 1}, Vec2{7, 1}, Vec2{6, 2}));
    // Offsets are measured from the piece's first tray cell: the next column is 75 across and 43
    // down, the next row 86 down.
    EXPECT_THAT(pieces[0].m_vecOffset, ElementsAre(Vec2{0, 0}, Vec2{75, 43}, Vec2{0, 86}));
    EXPECT_TRUE(pieces[1].m_bFixed);
    // A fixed piece has its board cells counted 24 to a row as well, so 25 is (1, 1) and not (5,
    // 2). Its tray cells repeat the board cells, and the 99 in the table is not used.
    EXPECT_THAT(pieces[1].m_vecBoardPos, ElementsAre(Vec2{1, 1}, Vec2{2, 1}));
    EXPECT_EQ(pieces[1].m_vecTrayPos, pieces[1].m_vecBoardPos);
    EXPECT_TRUE(pieces[1].m_vecOffset.empty());
    EXPECT_THAT(pieces[2].m_vecBoardPos, ElementsAre(Vec2{1, 0}));
    EXPECT_TRUE(pieces[2].m_vecTrayPos.empty());
    // A stage without locks or pieces is still kept, unlike a slide stage without tiles.
    EXPECT_TRUE(stages[1].Lock.empty());
    EXPECT_TRUE(stages[1].Data.empty());
}

TEST_F(StageFilesTest, FillPipeAndUnblockStages) {
    // A stage too tall to be played does not swell the board of the others.
    hiddenTable("data/fillonline.csv", {"stage,w,h,data", "1,4,2,0#1#5", "2,3,6,0", "3,4,132,0"});
    hiddenTable("data/pipedata.csv", {"stage,w,h,data", "5,4,4,2#3!1#1^1#2^3^4#1^5#6#7"});
    hiddenTable("data/unblock.csv", {"Goal,stage,size_w,size_h,data", "17,9,6,6,2@1@12#13!1@2!1@2@0#6"});
    data().fnFillReadData();
    // The second load replaces the stages: stage 1 takes its new size and stage 2 is gone.
    hiddenTable("data/fillonline.csv", {"stage,w,h,data", "1,2,2,0"});
    data().fnFillReadData();
    data().fnPipeReadData();
    data().fnUnblockDataRead();

    // The width 4 comes from the first table's stage 1 and the height 6 from its stage 2. The
    // second load, with a 2 by 2 stage, does not shrink this size.
    EXPECT_EQ(data().fnGetFillMaxSize(), (Size{4, 6}));
    ASSERT_NE(data().fnFillMapData(1), nullptr);
    EXPECT_EQ(data().fnFillMapData(1)->size, (Size{2, 2}));
    EXPECT_EQ(data().fnFillMapData(2), nullptr);

    // Groups are parted by '^' in the order position, types, answers, starts, colours. The first
    // tile has a position alone and the second a single answer; what is absent reads as 0.
    const auto& tiles = data().fnGetPipeStageList().at(0).data;
    ASSERT_EQ(tiles.size(), 2U);
    EXPECT_THAT(std::vector<int>({tiles[0].m_nX, tiles[0].m_nY, tiles[0].m_nType0, tiles[0].m_nColor1}),
                ElementsAre(2, 3, 0, 0));
    EXPECT_THAT(std::vector<int>({tiles[1].m_nX, tiles[1].m_nY, tiles[1].m_nType0, tiles[1].m_nType1,
                                  tiles[1].m_nAnswer0, tiles[1].m_nAnswer1, tiles[1].m_nStart0, tiles[1].m_nStart1,
                                  tiles[1].m_nColor0, tiles[1].m_nColor1}),
                ElementsAre(1, 1, 1, 2, 3, 0, 4, 1, 5, 6));

    const tagUNBLOCKSTAGEINFO& unblock = data().fnGetUnblockStageList().at(0);
    // Goal 17 on a board 6 wide is (5, 2), as 17 = 2 * 6 + 5.
    EXPECT_EQ(unblock.Goal, (Vec2{5, 2}));
    // The block without its cells is left out.
    ASSERT_EQ(unblock.data.size(), 2U);
    EXPECT_EQ(unblock.data[0].m_nType, 2);
    EXPECT_THAT(unblock.data[0].m_vecPos, ElementsAre(Vec2{0, 2}, Vec2{1, 2}));
    EXPECT_THAT(unblock.data[1].m_vecPos, ElementsAre(Vec2{0, 0}, Vec2{0, 1}));
}

TEST_F(StageFilesTest, MazeDashSequencesAndObjects) {
    // MapData gives each cell the number of its sequence and MapNumber its order there, both row
    // by row. On this 3 by 2 map sequence 2 owns cells 2, 4 and 5, which are (2, 0), (1, 1) and
    // (2, 1).
    hiddenTable("data/MazeRun.csv",
                {"Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,KeyboxCount,"
                 "MapData,MapNumber,MapObjectData",
                 "3,2,4,90,1,2,3,4,5,6,1#1#2#0#2#2,1#2#1#0#2,50#51#52#99#1#103", "2,1,5,0,0,0,0,0,0,0,1#3,1#1,-1"});
    data().fnReadMazeDashData();
    data().fnReadMazeDashData();
    const tagMAZEDASHDATA* maze = data().fnGetMazeDashStageInfo(4);
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->Rotate, 90);
    EXPECT_EQ(maze->m_CsvData.GatewayCount, 5);
    ASSERT_EQ(maze->m_vecSequence.size(), 2U);
    const auto& second = maze->m_vecSequence[1].m_vecOrder;
    ASSERT_EQ(second.size(), 3U);
    EXPECT_EQ(second[0].m_vPos, (Vec2{2, 0}));
    EXPECT_EQ(second[1].m_vPos, (Vec2{1, 1}));
    EXPECT_EQ(second[2].m_nOrder, 0); // MapNumber is one short.
    EXPECT_EQ(maze->m_vecSequence[0].m_vecOrder[1].m_nOrder, 2);
    std::vector<int> types;
    // Six object numbers yield four obstacles, so some numbers stand for none. The position still
    // comes from the place in the list: 103 is the sixth number and lands on (2, 1).
    for (const tagOBSTACLEDATA& obstacle : maze->m_vecObstacle) types.push_back(obstacle.m_eType);
    EXPECT_THAT(types, ElementsAre(eOBSTACLE_WARP, eOBSTACLE_WARP, eOBSTACLE_BLOCK, eOBSTACLE_ARROW_3));
    EXPECT_EQ(maze->m_vecObstacle[3].m_vPos, (Vec2{2, 1}));

    const tagMAZEDASHDATA* skipping = data().fnGetMazeDashStageInfo(5);
    // The cells name sequences 1 and 3. With 2 absent just one sequence is kept, so the numbers
    // have to run without a gap.
    ASSERT_EQ(skipping->m_vecSequence.size(), 1U);
    EXPECT_TRUE(skipping->m_vecObstacle.empty());
    EXPECT_EQ(data().fnGetMazeDashStageInfo(6), nullptr);
}

TEST_F(StageFilesTest, HueCornersAndLocks) {
    hiddenTable("data/HueData.csv",
                {"stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3", "2,5,6,3,10#20#30,10#20,-1,300#1#2"});
    hiddenTable("data/HueLockData.csv", {"lock_index,lock_w,lock_h,lock_pos", "3,5,6,0#4#29"});
    // This one call loads the lock table together with the stages, and fnFreeStageTable below
    // drops the locks as well.
    data().fnLoadStageTable(HUE);
    const tagHUESTAGEINFO* hue = data().fnGetHueStageInfo(2);
    ASSERT_NE(hue, nullptr);
    EXPECT_EQ(hue->size, (Size{5, 6}));
    // A missing colour part becomes 255, and a cell of -1 gives white. 300 keeps its low byte, 300
    // - 256 = 44.
    EXPECT_THAT(hue->Color, ElementsAre(Rgb{10, 20, 30}, Rgb{10, 20, 255}, Rgb{255, 255, 255}, Rgb{44, 1, 2}));
    ASSERT_NE(data().fnGetHueLockInfo(hue->lock_index), nullptr);
    EXPECT_THAT(data().fnGetHueLockInfo(3)->lock_pos, ElementsAre(Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 5}));
    EXPECT_EQ(data().fnGetHueLockInfo(4), nullptr);
    data().fnFreeStageTable(HUE);
    EXPECT_EQ(data().fnGetHueLockInfo(3), nullptr);
}

TEST_F(StageFilesTest, LineFilesKeepOneStageALine) {
    std::string text = "Index,PointCount\r\n1,4,1\r\n2,5,1\n3,6";
    // The text is enciphered in place, so it has to be complete before this call.
    CHMXMLEncryptHelper::_instance.encodeBuffer(text);
    folder.write("data/rollersplat.csv", text);
    data().fnLoadStageTable(ROLLER_SPLAT);
    // The heading line is dropped, and each stage keeps its own line ending, or none at the end of
    // the file.
    EXPECT_THAT(data().fnGetRollerSplatLineList(), ElementsAre("1,4,1\r\n", "2,5,1\n", "3,6"));

    // No table was written for UNCROSS: the list stays empty and the host is asked to show a
    // message.
    data().fnLoadStageTable(UNCROSS);
    EXPECT_TRUE(data().fnGetUncrossLineList().empty());
    EXPECT_THAT(host.takeCalls(), ElementsAre("message file name error: Name fail"));
}

TEST_F(StageFilesTest, TangramPiecesAndColours) {
    hiddenTable("data/TangramData.csv", {"stage,MapSizeW,MapSizeH,Data", "1,2,2,1@4@0#2#8@0#16#288!0@5@1", "2,2,2"});
    table("data/TangramColor.csv", {"index,R,G,B", "4,255,256,-1"});
    data().fnLoadStageTable(TANGRAM);
    const auto& stages = data().fnGetTangramStageList();
    ASSERT_EQ(stages.size(), 2U);
    // The piece without its outlines is left out.
    ASSERT_EQ(stages[0].Data.size(), 1U);
    const tagTANGRAMOBJECTINFO& piece = stages[0].Data[0];
    EXPECT_TRUE(piece.m_bFixed);
    EXPECT_EQ(piece.m_nID, 4);
    // Corner points count one more to a row than the cells: with 3 points a row, 8 is (2, 2). The
    // finer outline below has 17 points a row on this board, so 288 is (16, 16).
    EXPECT_THAT(piece.m_vecVertex, ElementsAre(Vec2{0, 0}, Vec2{2, 0}, Vec2{2, 2}));
    EXPECT_THAT(piece.m_vecFineVertex, ElementsAre(Vec2{0, 0}, Vec2{16, 0}, Vec2{16, 16}));
    EXPECT_TRUE(stages[1].Data.empty());
    ASSERT_EQ(data().fnGetTangramColorList().size(), 1U);
    // Colour parts keep their low byte: 256 becomes 0 and -1 becomes 255.
    EXPECT_EQ(data().fnGetTangramColorList()[0].color, (Rgb{255, 0, 255}));
}

TEST_F(StageFilesTest, TablesOfExtremeValuesLoadWithoutFault) {
    const std::string huge = "99999999999";
    const std::string low = "-99999999999";
    // The mix holds a number below and one above the range of an int, a plain negative, a word and
    // empty pieces.
    const std::string cells = low + "#" + huge + "#-1#x##";
    hiddenTable("data/Slide.csv", {"stage,stageneme,SizeW,SizeH,Data", "1,-1,-1,0," + cells + "^^", "2,,0,0,"});
    hiddenTable("data/Square.csv", {"StageName,Stage,Lock,Data", "a,1," + cells + ",$$$!" + cells + "!1$1$" + cells});
    hiddenTable("data/fillonline.csv", {"stage,w,h,data", "1," + huge + "," + low + "," + cells});
    hiddenTable("data/pipedata.csv", {"stage,w,h,data", "1,0,0,!^^^^^^#!" + cells + "^" + cells});
    hiddenTable("data/unblock.csv", {"Goal,stage,size_w,size_h,data", low + ",1,-1,0,@@!1@1@" + cells + "!@"});
    hiddenTable("data/MazeRun.csv",
                {"Width,Height,MapIndex,MapData,MapNumber,MapObjectData", low + ",0,1," + cells + ",#,50#" + huge});
    hiddenTable("data/HueData.csv", {"stage,w,h,lock_index,Color_0", "1,nan,inf,0,###"});
    hiddenTable("data/HueLockData.csv", {"lock_index,lock_w,lock_h,lock_pos", "0,-1,0," + cells});
    hiddenTable("data/TangramData.csv",
                {"stage,MapSizeW,MapSizeH,Data", "1," + huge + ",1,1@1@" + cells + "@" + cells});
    // The pack game's stages come through a second file: this row names p, and data/p.csv then
    // holds the stages themselves.
    table("data/datafile.csv", {"index,datafilename", "0,p"});
    hiddenTable("data/p.csv", {"stage,size_w,size_h,dot", "1," + huge + "," + huge + "," + cells, "2,-3,0," + cells});
    // Every game is loaded, so each loader has to get through its table without a fault. The
    // counts below show that usable rows survive beside the broken parts.
    for (const EN_GAME_NAME game : kAllGames) data().fnLoadStageTable(game);

    EXPECT_EQ(data().fnGetSlideStageList().size(), 1U);
    EXPECT_EQ(data().fnGetSquareMapList().size(), 1U);
    EXPECT_EQ(data().fnGetUnblockStageList().at(0).data.size(), 1U);
    EXPECT_EQ(data().fnGetTangramStageList().at(0).Data.size(), 1U);
    EXPECT_EQ(data().fnGetMazeDashStageInfo(1)->m_vecObstacle.size(), 1U);
    ASSERT_EQ(data().getPackList().at(0).m_vecStage.size(), 2U);
    // Cells off a board that big are still off it.
    EXPECT_TRUE(data().getPackList()[0].m_vecStage[0].dot.empty());
}

} // namespace
} // namespace lumidor
