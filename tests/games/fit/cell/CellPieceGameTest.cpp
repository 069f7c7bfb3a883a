/*
 * Two cell puzzles are driven here from a finger on the screen to the saved progress, coins and
 * popups. The fixture's constructor writes the stage tables; every test then calls startAndSettle
 * and opens a stage with play, which hands back the running board. Helpers work out where a cell
 * or piece stands on the screen, and hold, carry and move turn that into a press, a lift and a
 * drop. Results are read from the board and from the state of the game around it.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/Services.h"
#include "engine/scene/Sprite.h"
#include "games/fit/cell/CellPieceGame.h"

#include <fmt/format.h>

namespace lumidor::cell {
namespace {

using testing::HasSubstr;

// Two hexagon pieces of one shape and a decoy; stage 1 teaches with the two alone, stage 3 has a piece whose tray
// cells are turned against its targets.
constexpr std::string_view kPieces = "4$0$0#9#1$21#38#22!9$0$10#19#20$25#42#26";
// The targets 0#9#1 of piece 4 in kPieces as column and row, nine cells to a row, so 9 is {0, 1}.
// The first entry is the one by which the tests aim a piece.
constexpr GridCell kTargets4[] = {{0, 0}, {0, 1}, {1, 0}};
// The targets 10#19#20 of piece 9. The shape begins in an odd column, which stands half a cell
// higher, so its right-hand cell is {2, 2} and not {2, 1}.
constexpr GridCell kTargets9[] = {{1, 1}, {1, 2}, {2, 2}};

/// HONEYCELL and REZIVIVEDUZ over stage tables of the test's own, played through the host by touches.
class CellPieceGameTest : public CoreTest {
protected:
    // In a Data field "!" parts the pieces and "$" the fields of one: id, decoy flag, targets and
    // tray cells; a decoy has no targets. Cells are numbered along the rows. Hexagon targets count
    // 9 to a row and tray cells 17, so tray cell 38 is column 4, row 2; squares count 10 and 24,
    // so tray cell 74 is column 2, row 3.
    CellPieceGameTest() {
        gameTable();
        table("data/Honeycell.csv",
              {"StageName,Stage,Lock,Data", fmt::format("a,1,,{}", kPieces), fmt::format("b,2,3,{}!2$1$29#46", kPieces),
               "c,3,,4$0$0#9#1$21#22#38"},
              true);
        // An L of three squares and a bar of two, with a decoy bar.
        table("data/Square.csv",
              {"StageName,Stage,Lock,Data", "a,1,,1$0$0#1#10$50#51#74!2$0$11#21$54#78",
               "b,2,,1$0$0#1#10$50#51#74!2$0$11#21$54#78!3$1$58#82"},
              true);
    }

    // The table of the asked game is loaded before the stage starts, and one frame runs before the
    // host is asked for the board. Tests go on using the returned reference after restartStage, so
    // a replay has to keep the same board object.
    CellPieceGame& play(EN_GAME_NAME which, int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(which);
        startStage(which, 0, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<CellPieceGame*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    static const tagCELLTILEINFO& boardTile(const CellPieceGame& board, GridCell cell) {
        for (const auto& tile : board.boardTiles())
            if (tile->m_vMapPos == cell) return *tile;
        throw std::logic_error("no such cell");
    }

    static Vec2 onBoard(const CellPieceGame& board, GridCell cell) {
        return HeadlessGame::toDesign(board.board()->convertToWorldSpace(boardTile(board, cell).m_vPos));
    }

    static Vec2 inTray(const CellPieceGame& board, int piece) {
        const Sprite& first = *board.pieces()[static_cast<std::size_t>(piece)].m_vecTrayTile.front()->m_pCell;
        return HeadlessGame::toDesign(board.tray()->convertToWorldSpace(first.getPosition()));
    }

    /// Presses the piece in the tray, waits for the lift, and holds it where its first cell lies over the cell.
    Vec2 hold(const CellPieceGame& board, int piece, GridCell first) {
        // The lift can shift the piece away from the finger, so the way still to go is measured
        // after it. With a press at (100, 900), the cell lifted to (100, 980) and a target at
        // (300, 500), the finger goes to (300, 420).
        const Vec2 at = inTray(board, piece);
        game->press(at);
        game->advance(4);
        const Vec2 lifted = inTray(board, piece);
        const Vec2 over = at + (onBoard(board, first) - lifted);
        game->moveHeld(over);
        return over;
    }

    /// As hold, and lets it go there.
    void carry(const CellPieceGame& board, int piece, GridCell first) {
        hold(board, piece, first);
        game->release();
        game->wait(0.1F);
    }

    /// Presses a lying piece's cell, waits for the lift, and lets it go with that cell over another.
    void move(const CellPieceGame& board, GridCell from, Vec2 to) {
        // The same correction as in hold, but measured from the sprite that the board tile still
        // holds during the drag. It has to be read before the drop, since a tile whose piece has
        // left holds no sprite.
        const Vec2 at = onBoard(board, from);
        game->press(at);
        game->advance(4);
        const Sprite& lifted = *boardTile(board, from).m_pCell;
        const Vec2 now = HeadlessGame::toDesign(board.board()->convertToWorldSpace(lifted.getPosition()));
        game->moveHeld(at + (to - now));
        game->release();
        game->wait(0.1F);
    }
};

TEST_F(CellPieceGameTest, SwappedPiecesOfOneShapeClearWithTheDecoyLeftAndTheResultComesAtTwoAndAHalfSeconds) {
    startAndSettle();
    CellPieceGame& board = play(HONEYCELL, 2);
    ASSERT_TRUE(board.valid());
    carry(board, 0, kTargets9[0]);
    EXPECT_FALSE(board.rules().inTray(0));
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().stageState(HONEYCELL, 0, 2), 0);
    carry(board, 1, kTargets4[0]);
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_TRUE(board.rules().inTray(2)) << "the decoy";
    EXPECT_EQ(saved().stageState(HONEYCELL, 0, 2), 1) << "recorded at the drop";
    // carry has already waited 0.1 seconds after the solving drop, so the two checks fall at about
    // 2.2 and 2.6 seconds, either side of the 2.5 at which the result is due.
    game->wait(2.1F);
    EXPECT_FALSE(popups().isShown(Popup::GameResult));
    game->wait(0.4F);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
}

TEST_F(CellPieceGameTest, ALyingPieceMovesOverItsOwnCellsAndABadDropSendsItBackToTheTray) {
    startAndSettle();
    CellPieceGame& board = play(HONEYCELL, 2);
    carry(board, 0, kTargets4[0]);
    ASSERT_EQ(board.rules().lying(0).size(), 3U);
    // Onto the other piece's targets, whose first cell is one of its own old cells' neighbours.
    move(board, kTargets4[0], onBoard(board, kTargets9[0]));
    EXPECT_EQ(board.rules().lying(0), std::vector<GridCell>(std::begin(kTargets9), std::end(kTargets9)));
    EXPECT_TRUE(board.rules().isOpen(kTargets4[0]));
    move(board, kTargets9[0], Vec2{360, 1150});
    EXPECT_TRUE(board.rules().inTray(0));
    EXPECT_EQ(board.rules().openTargets().size(), 6U);
    EXPECT_TRUE(board.pieces()[0].m_vecTrayTile.front()->m_pCell->isVisible());
    EXPECT_EQ(boardTile(board, kTargets9[0]).m_pCell, nullptr);
}

TEST_F(CellPieceGameTest, HintsSkipDecoysAndPlacedPiecesAndAreChargedAndCountedOnceAcrossReplays) {
    startAndSettle();
    saved().m_nCoin = 1000;
    CellPieceGame& board = play(REZIVIVEDUZ, 2);
    EXPECT_GT(board.trayZoom(), 1) << "a small tray is zoomed up to its backdrop";
    const int history = hub().getHistoryHintCount();
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 950);
    // Either real piece may be hinted first, so the test goes by whichever it was, and 1 - first
    // is the other one. Index 2 is the decoy.
    const int first = board.rules().hinted(0) ? 0 : 1;
    EXPECT_TRUE(board.rules().hinted(first));
    EXPECT_FALSE(board.rules().hinted(2));
    // Each replay shows the bought hint again, for nothing and uncounted.
    for (int replay = 0; replay < 3; ++replay) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_TRUE(board.rules().hinted(first));
    EXPECT_FALSE(board.rules().hinted(1 - first));
    EXPECT_EQ(saved().m_nCoin, 950);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
    // The opacity is read at a single moment of the blink, so the length of this wait decides
    // whether the hint is seen lit.
    game->wait(1.2F);
    const Sprite* hint = boardTile(board, board.rules().piece(first).targets[0]).m_pHint;
    EXPECT_TRUE(hint->isVisible());
    EXPECT_GT(hint->getOpacity(), 0) << "the kept hint blinks again";
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 900);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 900);
    EXPECT_TRUE(popups().isShown(Popup::MessageBox));
}

TEST_F(CellPieceGameTest, TheTutorialLiftsOnlyItsPieceAcceptsItOnlyOnItsTargetsAndChargesNothing) {
    startAndSettle();
    saved().m_nCoin = 1000;
    CellPieceGame& board = play(HONEYCELL, 1);
    ASSERT_TRUE(board.fnIsTutorial());
    ASSERT_NE(board.tutorialHand(), nullptr);
    game->press(inTray(board, 1));
    game->advance(4);
    EXPECT_EQ(board.draggedPiece(), -1) << "not the scripted piece";
    game->release();
    // In stage 2 this same drop is accepted, because the two pieces have one shape; here the
    // refusal comes from the tutorial's stricter rule.
    carry(board, 0, kTargets9[0]);
    EXPECT_TRUE(board.rules().inTray(0)) << "the same shape, but not its own targets";
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 1000);
    carry(board, 0, kTargets4[0]);
    EXPECT_FALSE(board.rules().inTray(0));
    game->press(onBoard(board, kTargets4[0]));
    game->advance(4);
    EXPECT_EQ(board.draggedPiece(), -1) << "a placed tutorial piece stays";
    game->release();
    carry(board, 1, kTargets9[0]);
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr);
}

TEST_F(CellPieceGameTest, LeavingRightAfterTheSolvingDropKeepsTheClearAndItsExperience) {
    startAndSettle();
    struct Case {
        EN_GAME_NAME game;
        GridCell first;
        GridCell last;
    };
    for (const auto& [which, first, last] :
         {Case{HONEYCELL, kTargets9[0], kTargets4[0]}, Case{REZIVIVEDUZ, {0, 0}, {1, 1}}}) {
        CellPieceGame& board = play(which, 2);
        const int before = saved().m_nExp;
        carry(board, 0, first);
        // hold stops short of the drop and returns the finger's place, so the test can end the
        // touch itself. carry would wait 0.1 seconds after the drop and let frames pass before the
        // stage is left.
        const Vec2 up = hold(board, 1, last);
        // The finger lifts and the stage is left within the one frame.
        game->director().touch(TouchEventType::Ended, HeadlessGame::toScene(up));
        hub().deleteRunningStages();
        EXPECT_EQ(saved().stageState(which, 0, 2), 1) << which;
        EXPECT_EQ(saved().m_nExp, before + hub().GetAddExp()) << which;
        game->advance(1);
        EXPECT_EQ(store().getInt("UserExpData"), saved().m_nExp) << which;
    }
}

TEST_F(CellPieceGameTest, TryOutPlayClearsWithoutADigitAndTheResultStillComes) {
    startAndSettle();
    CellPieceGame& board = play(REZIVIVEDUZ, 2, eGAME_TYPE::TryOut);
    const int clears = hub().getGameClearCount();
    carry(board, 0, {0, 0});
    carry(board, 1, {1, 1});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(hub().getGameClearCount(), clears + 1);
    game->wait(3);
    EXPECT_EQ(saved().stageState(REZIVIVEDUZ, 0, 2), 0);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
}

TEST_F(CellPieceGameTest, ABrokenOrMissingRecordShowsNothingAndNeverClears) {
    startAndSettle();
    saved().m_nCoin = 1000;
    // Stage 3 has a record whose tray cells 21 and 22 lie side by side, where the matching targets
    // 0 and 9 lie one above the other; stage 30 has no record at all. Both must end in the same
    // refusal.
    for (const int stage : {3, 30}) {
        CellPieceGame& board = play(HONEYCELL, stage);
        EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "\n")),
                    testing::AllOf(HasSubstr("Honeycell.csv"), HasSubstr(fmt::format("{}", stage))));
        EXPECT_FALSE(board.valid());
        const std::array points{Vec2{300, 700}, Vec2{420, 900}};
        game->drag(points);
        host().hint(50);
        game->wait(1);
        EXPECT_FALSE(board.fnIsSolved());
        EXPECT_EQ(saved().m_nCoin, 1000);
        EXPECT_EQ(saved().stageState(HONEYCELL, 0, stage), 0);
        EXPECT_FALSE(popups().isShown(Popup::GameResult));
    }
}

TEST_F(CellPieceGameTest, ACarriedPieceSurvivesACancelledTouchASecondFingerAndAReplay) {
    startAndSettle();
    CellPieceGame& board = play(HONEYCELL, 2);
    game->press(inTray(board, 0));
    game->advance(4);
    ASSERT_EQ(board.draggedPiece(), 0);
    // A second finger does not steal the piece.
    EXPECT_FALSE(board.onTouchBegan({.location = HeadlessGame::toScene(inTray(board, 1)), .startLocation = {}}));
    // The second finger was sent to the board directly, because through the host a new touch first
    // cancels the held one, and the board's own refusal would not be reached.
    EXPECT_EQ(board.draggedPiece(), 0);
    // A new touch while one is held cancels the held one, through the host, and starts afresh.
    game->press(inTray(board, 1));
    game->advance(4);
    EXPECT_EQ(board.draggedPiece(), 1);
    EXPECT_TRUE(board.pieces()[0].m_vecTrayTile.front()->m_pCell->isVisible());
    board.onTouchCancelled({});
    EXPECT_EQ(board.draggedPiece(), -1);
    EXPECT_TRUE(board.pieces()[1].m_vecTrayTile.front()->m_pCell->isVisible());
    game->release();
    carry(board, 0, kTargets4[0]);
    EXPECT_FALSE(board.rules().inTray(0)) << "it can be picked up again";
    game->press(inTray(board, 1));
    game->advance(4);
    // The replay comes while piece 1 is in the air and piece 0 lies on its targets. The rest of
    // the gesture must find nothing to drop, or piece 1 would land on the emptied board.
    board.fnRestart();
    game->moveHeld(onBoard(board, kTargets9[0]));
    game->release();
    EXPECT_TRUE(board.rules().inTray(0));
    EXPECT_TRUE(board.rules().inTray(1));
    EXPECT_FALSE(board.fnIsSolved());
}

} // namespace
} // namespace lumidor::cell
