/*
 * Tangram stages written by the tests are played here with touches in world coordinates, and
 * checked by where the pieces end, what is saved and what is charged. The order is the same
 * throughout: stages or boards writes the rows, startAndSettle brings the game up, and play loads
 * the table and returns the board. lay works out the finger's path from where a piece's corner
 * stands after the lift, and drop adds a frame to it. Some touches go to the board's own handlers
 * and others through the host.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/Services.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "games/fit/tangram/TangramGamePlay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace lumidor::tangram {
namespace {

using testing::HasSubstr;

/// A board of two cells a side: a tall left half (1), two squares on the right (2 below, 3 above) and a decoy
/// triangle (4), each waiting on the tray grid of 17 by 7 points.
const std::string kBoard = "0@1@0#1#7#6@34#35#69#68!0@2@1#2#5#4@37#38#55#54!0@3@4#5#8#7@57#58#75#74!1@4@0#1#3@43#44#60";

using Corners = std::vector<Vec2>;

/// TANGRAM over a stage table of the test's own, played by touches through the host or its own handlers.
class TangramGamePlayTest : public CoreTest {
protected:
    TangramGamePlayTest() {
        gameTable();
        table("data/TangramColor.csv", {"index,R,G,B", "1,200,40,40", "2,40,200,40", "3,40,40,200"});
    }

    // In a row's Data "!" parts the pieces and "@" the fields of one: decoy flag, id, corners on
    // the board and corners on the tray. Corners are grid points numbered along the rows. A board
    // two cells wide has three points to a row, so 5 is {2, 1}; on its tray of 17 to a row, 69 is
    // {1, 4}. Rows are passed in plain text and enciphered here.
    void stages(const std::vector<std::string>& rows) const {
        std::string text = "stage,MapSizeW,MapSizeH,Data\n";
        for (const std::string& row : rows) text += row + "\n";
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/TangramData.csv", text);
    }

    /// Stage 1 teaches; stage 2 is the same board in plain play.
    void boards() const { stages({"1,2,2," + kBoard, "2,2,2," + kBoard}); }

    TangramGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(TANGRAM);
        startStage(TANGRAM, 0, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<TangramGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    // Ids have to start at 1 and follow the order of the records, for id 3 is looked up at index
    // 2. stageInfo must not be null, so the test of broken stages does without this helper.
    static tagTANGRAMOBJINFO& piece(const TangramGamePlay& board, int id) {
        return *board.stageInfo()->m_vecObject.at(static_cast<std::size_t>(id - 1));
    }

    static Touch touchAt(Vec2 world) { return {world, world}; }

    /// Where the finger takes the piece: the middle of its tray box, or inside its outline on the board.
    static Vec2 grip(const TangramGamePlay& board, const tagTANGRAMOBJINFO& shown) {
        // A piece on the board is found from its current corners, one in the tray from its box
        // there. Piece 2 lying from {1, 0} to {2, 1} is gripped at {1.5, 0.5} in cells, and a
        // quarter point further along both axes.
        if (shown.onBoard(board.board())) {
            const auto [low, high] = boxOf(board.stageInfo()->positionsOf(shown.m_vecCurKey, true));
            return board.board()->convertToWorldSpace((low + high) * 0.5F + Vec2{0.25F, 0.25F});
        }
        return board.tray()->convertToWorldSpace(shown.m_vMin + shown.m_size.asVec2() * 0.5F);
    }

    /// Takes the piece and lets it go where its first corner lies over the given board point, give or take a step,
    /// all within the frame.
    static void lay(TangramGamePlay& board, int id, Vec2 firstCornerKey, Vec2 nudge = {}) {
        tagTANGRAMOBJINFO& shown = piece(board, id);
        const Vec2 down = grip(board, shown);
        host().touchBegan(touchAt(down));
        ASSERT_EQ(board.dragPiece(), &shown);
        const bool fromBoard = shown.onBoard(board.board());
        // Measured after the lift and through the piece's own node, so that any shift or change of
        // size is included. The keys must belong to the grid the piece is on, since board and tray
        // are converted separately.
        const Vec2 corner = shown.m_pClip->convertToWorldSpace(
            board.stageInfo()->fnMapPosToRealPos(fromBoard ? shown.m_vecCurKey[0] : shown.m_vecTrayKey[0], fromBoard));
        const Vec2 target =
            board.board()->convertToWorldSpace(board.stageInfo()->fnMapPosToRealPos(firstCornerKey, true) + nudge);
        // The finger moves by what the corner still lacks: a corner at (200, 300) that is wanted
        // at (260, 500) moves it by (60, 200) from wherever it went down.
        const Vec2 up = down + (target - corner);
        host().touchMoved(touchAt((down + up) * 0.5F));
        host().touchMoved(touchAt(up));
        host().touchEnded(touchAt(up));
    }

    /// As lay, and a frame after it.
    void drop(TangramGamePlay& board, int id, Vec2 firstCornerKey, Vec2 nudge = {}) {
        lay(board, id, firstCornerKey, nudge);
        game->advance(1);
    }

    static bool placed(const TangramGamePlay& board, int id) { return piece(board, id).onBoard(board.board()); }
};

TEST_F(TangramGamePlayTest, SharedSidesFitAndTheLastPieceClearsWithTheDecoyLeftInTheTray) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    ASSERT_NE(board.stageInfo(), nullptr);
    const float cell = board.stageInfo()->m_sizeCell.width;
    EXPECT_EQ(cell, std::floor(cell)) << "a cell is a whole number of points";
    drop(board, 2, {1, 0});
    EXPECT_TRUE(placed(board, 2));
    EXPECT_EQ(piece(board, 2).m_vecCurKey, (Corners{{1, 0}, {2, 0}, {2, 1}, {1, 1}}));
    // Half a cell up and right goes down and left.
    drop(board, 3, {1, 1}, {cell / 2, cell / 2});
    EXPECT_EQ(piece(board, 3).m_vecCurKey, (Corners{{1, 1}, {2, 1}, {2, 2}, {1, 2}}));
    EXPECT_FALSE(board.fnIsSolved());
    // The half shares its right side, {1, 0} to {1, 2}, with both squares, and touching does not
    // count as overlapping. The cover is now 2 + 1 + 1 = 4 cells, the whole board.
    drop(board, 1, {0, 0});
    EXPECT_TRUE(placed(board, 1));
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_FALSE(placed(board, 4));
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 2), 1);
    game->wait(3);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
}

TEST_F(TangramGamePlayTest, LeavingRightAfterTheSolvingDropKeepsTheClearAndItsExperience) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    const int before = saved().m_nExp;
    drop(board, 2, {1, 0});
    drop(board, 3, {1, 1});
    // With lay instead of drop, no frame passes between the solving touch and the end of the
    // stage, so the drop itself must record the clear and the experience. The stored value is read
    // one frame later.
    lay(board, 1, {0, 0});
    hub().deleteRunningStages();
    EXPECT_EQ(saved().stageState(TANGRAM, 0, 2), 1);
    EXPECT_EQ(saved().m_nExp, before + hub().GetAddExp());
    game->advance(1);
    EXPECT_EQ(store().getInt("UserExpData"), saved().m_nExp);
}

TEST_F(TangramGamePlayTest, AnOverlappingDropGoesHomeAndAMoveOntoAnotherPieceGoesBackToTheTray) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    drop(board, 1, {0, 0});
    ASSERT_TRUE(placed(board, 1));
    // The decoy's corner would lie inside the half already placed.
    drop(board, 4, {0, 0});
    EXPECT_FALSE(placed(board, 4));
    EXPECT_EQ(piece(board, 4).m_pClip->getScale(), 1) << "home at tray size";
    drop(board, 2, {1, 0});
    ASSERT_TRUE(placed(board, 2));
    // This would lay the square from {0, 1} to {1, 2}, on the upper part of piece 1. After the
    // refusal its current keys must be the tray keys again, with nothing left of the place at {1,
    // 0}.
    drop(board, 2, {0, 1});
    EXPECT_FALSE(placed(board, 2)) << "not back at its earlier place but in the tray";
    EXPECT_EQ(piece(board, 2).m_vecCurKey, piece(board, 2).m_vecTrayKey);
    // The decoy on the board keeps the solution from covering it.
    drop(board, 4, {1, 1});
    drop(board, 2, {1, 0});
    EXPECT_TRUE(placed(board, 4));
    EXPECT_FALSE(placed(board, 2) && placed(board, 3));
    // Pieces 1 and 2 and the triangle cover 2 + 1 + 0.5 cells at the most, short of the 4 that
    // make up the board.
    EXPECT_FALSE(board.fnIsSolved());
    // A piece dropped off the board goes home.
    drop(board, 3, {3, 3});
    EXPECT_FALSE(placed(board, 3));
}

TEST_F(TangramGamePlayTest, ASecondTouchIsIgnoredAndATakenAwayTouchSendsThePieceToTheTray) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    drop(board, 2, {1, 0});
    ASSERT_TRUE(placed(board, 2));
    // Both touches go straight to the board, so its own guard against a second piece is what
    // answers. The cancel that follows carries no real position, and the piece must still come
    // home from it.
    board.onTouchBegan(touchAt(grip(board, piece(board, 2))));
    ASSERT_EQ(board.dragPiece(), &piece(board, 2));
    board.onTouchBegan(touchAt(grip(board, piece(board, 3))));
    EXPECT_EQ(board.dragPiece(), &piece(board, 2)) << "the drag keeps its piece";
    host().touchCancelled(touchAt({}));
    EXPECT_EQ(board.dragPiece(), nullptr);
    EXPECT_FALSE(placed(board, 2)) << "a lifted piece goes to the tray, where it can be taken again";
    board.onTouchBegan(touchAt(grip(board, piece(board, 2))));
    EXPECT_EQ(board.dragPiece(), &piece(board, 2));
    board.onTouchCancelled(touchAt({}));
    EXPECT_EQ(piece(board, 2).m_pClip->getScale(), 1);
}

TEST_F(TangramGamePlayTest, ATouchOnAPieceInTheTrayTakesItBeforeANeighbourWhoseMiddleIsNearer) {
    // A bar four cells long, a square one step to its right, and the rest of the board.
    stages({"1,2,2," + kBoard,
            "2,4,4,0@1@0#4#9#5@0#4#37#33!0@2@5#6#11#10@5#6#39#38!0@3@6#9#24#20#10#11@9#12#111#107#41#42"});
    startAndSettle();
    TangramGamePlay& board = play(2);
    ASSERT_NE(board.stageInfo(), nullptr);
    // A board four cells wide has five points to a row, and its tray 33, so tray corner 37 is {4,
    // 1}. Across the tray the bar spans 0 to 4, the square 5 to 6, and the third piece's box 8 to
    // 12, with a height of 3.
    const auto trayPoint = [&board](Vec2 key) {
        return board.tray()->convertToWorldSpace(board.stageInfo()->fnMapPosToRealPos(key, false));
    };
    // The point is 1.9 steps from the bar's middle at 2 but only 1.6 from the square's at 5.5, so
    // a choice by the nearest middle alone would take the wrong piece.
    board.onTouchBegan(touchAt(trayPoint({3.9F, 0.5F})));
    EXPECT_EQ(board.dragPiece(), &piece(board, 1)) << "on the bar, near its end";
    board.onTouchCancelled(touchAt({}));
    board.onTouchBegan(touchAt(trayPoint({4.6F, 0.5F})));
    EXPECT_EQ(board.dragPiece(), &piece(board, 2)) << "between the two, nearer the square";
    board.onTouchCancelled(touchAt({}));
    // Half a step to the left of that box and half a step above it, so about 0.7 steps away from
    // its corner.
    board.onTouchBegan(touchAt(trayPoint({7.5F, 3.5F})));
    EXPECT_EQ(board.dragPiece(), &piece(board, 3)) << "within three steps of the rest's box";
    board.onTouchCancelled(touchAt({}));
}

TEST_F(TangramGamePlayTest, TheBoardTileFadesAsTheScreenBrightens) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    ASSERT_NE(board.boardTile(), nullptr);
    // No answer, or brighter than the host's top, gives the faintest tile.
    const std::pair<int, int> cases[] = {{-1, 40}, {0, 190}, {50, 115}, {100, 40}, {120, 40}, {151, 40}, {255, 40}};
    // From 0 to 100 the expected opacity is 190 less one and a half times the brightness: 50 gives
    // 190 - 75 = 115, and 100 gives 40, which is also the floor beyond it.
    for (const auto& [brightness, opacity] : cases) {
        game->host().brightness = brightness;
        board.fnTick();
        EXPECT_EQ(board.boardTile()->getOpacity(), opacity) << brightness;
    }
}

TEST_F(TangramGamePlayTest, HintsAreCountedOnceAndFollowOneOrderAcrossRestartsAndSayWhenNoneIsLeft) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(2);
    saved().m_nCoin = 500;
    ASSERT_EQ(board.hintOrder().size(), 3U) << "the decoy is never hinted";
    // A copy, so that the comparison after the restarts is with the order as it stood before them.
    const std::vector<int> order = board.hintOrder();
    const int history = hub().getHistoryHintCount();
    host().hint(50);
    EXPECT_EQ(hub().getHistoryHintCount(), history + 1);
    // Each replay shows the bought outline again, for nothing and uncounted.
    for (int replay = 0; replay < 3; ++replay) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_EQ(saved().m_nCoin, 450);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 400);
    host().restartStage();
    game->wait(1);
    EXPECT_EQ(board.hintOrder(), order);
    EXPECT_THAT(board.hintedIds(), testing::ElementsAre(order[0], order[1]));
    for (const int id : {order[0], order[1]}) EXPECT_TRUE(piece(board, id).m_pHintTile->isVisible()) << id;
    EXPECT_FALSE(piece(board, order[2]).m_pHintTile->isVisible());
    // This buys the outline of the last real piece and takes the coins from 400 to 350. The call
    // after it finds no piece left to show.
    host().hint(50);
    EXPECT_TRUE(piece(board, order[2]).m_pHintTile->isVisible());
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 350) << "nothing is charged when no hint is left";
    EXPECT_TRUE(popups().isShown(Popup::MessageBox));
}

TEST_F(TangramGamePlayTest, TheTeachingStageTakesOnlyTheAskedPieceOnlyAtItsPlaceAndSellsNoHint) {
    boards();
    startAndSettle();
    TangramGamePlay& board = play(1, eGAME_TYPE::TryOut);
    ASSERT_TRUE(board.fnIsTutorial());
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_EQ(board.tutorialPieceId(), 1);
    board.onTouchBegan(touchAt(grip(board, piece(board, 2))));
    EXPECT_EQ(board.dragPiece(), nullptr) << "only the asked piece lifts";
    board.onTouchEnded(touchAt({}));
    // One row too high. The piece must still lift, since lay asserts the drag, and be refused only
    // when it is let go.
    drop(board, 1, {0, 1});
    EXPECT_FALSE(placed(board, 1)) << "one cell away from its place";
    drop(board, 1, {0, 0});
    EXPECT_TRUE(placed(board, 1));
    EXPECT_EQ(board.tutorialPieceId(), 2);
    board.onTouchBegan(touchAt(grip(board, piece(board, 1))));
    EXPECT_EQ(board.dragPiece(), nullptr) << "a placed piece stays";
    board.onTouchEnded(touchAt({}));
    saved().m_nCoin = 100;
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(popups().isShown(Popup::MessageBox));
}

TEST_F(TangramGamePlayTest, AMissingOrBrokenStageGivesAnEmptyBoardThatNeverClears) {
    // Stage 2 puts the pieces on a board of 2 by 3, where they cover 4 of 6 cells; stage 3 numbers
    // its second piece 9 and covers 3 of 4; stage 4 has only a decoy; stage 5 has neither size nor
    // pieces. Stage 9, also played below, has no row.
    stages({"1,2,2," + kBoard, "2,2,3," + kBoard, "3,2,2,0@1@0#1#7#6@34#35#69#68!0@9@1#2#5#4@37#38#55#54",
            "4,2,2,1@1@0#1#7#6@34#35#69#68", "5,0,0,"});
    startAndSettle();
    for (const int stage : {2, 3, 4, 5, 9}) {
        game->takeErrors();
        TangramGamePlay& board = play(stage);
        EXPECT_EQ(board.stageInfo(), nullptr) << stage;
        EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "; ")),
                    testing::AllOf(HasSubstr("TangramData.csv"), HasSubstr(fmt::format("stage {}", stage))));
        // Touches and a hint still reach a board whose stageInfo is null, and must pass without a
        // clear or a saved state.
        board.onTouchBegan(touchAt({360, 370}));
        board.onTouchEnded(touchAt({360, 370}));
        host().hint(0);
        EXPECT_FALSE(board.fnIsSolved()) << stage;
        EXPECT_EQ(saved().stageState(TANGRAM, 0, stage), 0) << stage;
    }
}

} // namespace
} // namespace lumidor::tangram
