/*
 * Plays the colour-sorting game from start to clear with simulated touches, over small stage
 * tables that the fixture writes. A test starts a stage with play, waits out the opening shuffle
 * with settle, then drags between tile centres and reads the outcome from the board's rules, its
 * sprites and the saved data. The order matters, because the board takes no drag until its start
 * has ended. Restarts, hints and coins go mostly through the host, so charging and recording are
 * covered together with the board.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/hue/HueGamePlay.h"

#include <fmt/format.h>

namespace lumidor::hue {
namespace {

using testing::HasSubstr;

/// HUE over a stage table of the test's own, played through the host: stage 1 teaches on a 3 by 4 board, stage 2
/// is a 4 by 3 board, both with their corners locked.
class HueGamePlayTest : public CoreTest {
protected:
    // Lock positions count along the rows from the bottom, x + w * y. On the 4 by 3 board 0, 3, 8
    // and 11 are the corners; on the 3 by 4 board the corners are 0, 2, 9 and 11.
    HueGamePlayTest() {
        gameTable();
        table("data/HueData.csv",
              {"stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3",
               "1,3,4,1,232#64#120,248#184#40,120#40#232,40#200#160", "2,4,3,2,0#0#0,200#0#0,0#0#240,200#0#240"},
              true);
        table("data/HueLockData.csv", {"lock_index,lock_w,lock_h,lock_pos", "1,3,4,0#2#9#11", "2,4,3,0#3#8#11"}, true);
    }

    // Loads the stage table before starting the stage and then runs a single step, so the board
    // comes back while its start is still running. Call settle before dragging.
    HueGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(HUE);
        startStage(HUE, 0, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<HueGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    // Waits at most 40 x 0.25 = 10 seconds, so a start that does not end fails here instead of
    // hanging. The ASSERT leaves only this helper; the calling test goes on.
    void settle(const HueGamePlay& board) {
        for (int i = 0; i < 40 && board.starting(); ++i) game->wait(0.25F);
        ASSERT_FALSE(board.starting());
    }

    // Goes from the board's own coordinates through world space to design coordinates, which
    // game->drag takes. It uses the place's m_vCenter, not the sprite's position.
    Vec2 centreOf(const HueGamePlay& board, int index) const {
        return HeadlessGame::toDesign(
            board.board()->convertToWorldSpace(board.tiles()[static_cast<std::size_t>(index)]->m_vCenter));
    }

    // The wait lets the dropped tile finish its flight, so positions can be compared right after
    // the call.
    void dragTile(const HueGamePlay& board, int from, int to) {
        const std::array points{centreOf(board, from), centreOf(board, to)};
        game->drag(points);
        game->wait(0.3F);
    }

    /// Drags tiles into place until the board is solved, the way a player would.
    void solveByDrags(HueGamePlay& board) {
        // Each drag brings one wrong place its own colour, so a board needs no more drags than it
        // has tiles. The bound also ends the loop if a drag has no effect. The wrong tiles are
        // read anew each time, since a swap changes who holds what.
        for (int moves = 0; moves < board.rules().size() && !board.fnIsSolved(); ++moves) {
            const HueBoard& rules = board.rules();
            const std::vector<int> wrong = rules.wrongTiles();
            ASSERT_FALSE(wrong.empty());
            const int to = wrong.front();
            const auto from = rules.holderOf(to);
            ASSERT_TRUE(from);
            dragTile(board, *from, to);
        }
    }
};

TEST_F(HueGamePlayTest, TheStartShufflesOnlyMovableTilesAndIgnoresTouchesMeanwhile) {
    startAndSettle();
    HueGamePlay& board = play(2);
    ASSERT_TRUE(board.valid());
    ASSERT_EQ(board.tiles().size(), 12U);
    EXPECT_TRUE(board.starting());
    game->wait(0.5F);
    // Tile 1 is movable, so a refusal here can only come from the start still running and not from
    // a lock.
    board.onTouchBegan({.location = HeadlessGame::toScene(centreOf(board, 1)), .startLocation = {}});
    EXPECT_FALSE(board.dragging()) << "no drag during the start";
    settle(board);
    EXPECT_FALSE(board.rules().solved()) << "eight movable tiles shuffled";
    for (const int corner : {0, 3, 8, 11}) {
        EXPECT_FALSE(board.rules().wrong(corner));
        EXPECT_NE(board.tiles()[static_cast<std::size_t>(corner)]->m_pLockDot, nullptr);
    }
    // The shuffle changes the rules and the sprites; this catches a sprite left showing another
    // place's colour.
    for (int i = 0; i < board.rules().size(); ++i)
        EXPECT_EQ(board.tiles()[static_cast<std::size_t>(i)]->m_pTile->getColor(), board.rules().colour(i)) << i;
}

TEST_F(HueGamePlayTest, ADropOnALockedTileReturnsAndADropOnAMovableTileSwaps) {
    startAndSettle();
    HueGamePlay& board = play(2);
    settle(board);
    const std::vector<Rgb> before = board.rules().colours();
    dragTile(board, 1, 0);
    EXPECT_EQ(board.rules().colours(), before) << "the locked corner takes no drop";
    // The pointer is kept to show that a swap moves the sprites between places instead of
    // recolouring them: after the second drag this sprite belongs to place 2.
    const Sprite* tile = board.tiles()[1]->m_pTile;
    EXPECT_EQ(tile->getPosition(), board.tiles()[1]->m_vCenter) << "the tile flew back";
    dragTile(board, 1, 2);
    EXPECT_EQ(board.rules().colour(1), before[2]);
    EXPECT_EQ(board.rules().colour(2), before[1]);
    EXPECT_EQ(board.tiles()[2]->m_pTile, tile) << "the carried tile stays at its drop";
}

TEST_F(HueGamePlayTest, AClearIsRecordedOnceInNormalPlayAndAResetAfterTheSolveIsIgnored) {
    struct Case {
        eGAME_TYPE mode;
        int digit;
    };
    for (const Case c : {Case{eGAME_TYPE::Normal, 1}, Case{eGAME_TYPE::DailyMission, 0}, Case{eGAME_TYPE::TryOut, 0}}) {
        startAndSettle();
        // Index 1 holds stage 2. Clearing it starts each mode from 0, so a clear recorded by the
        // Normal pass cannot be taken for one of the later modes.
        saved().m_cStageState[HUE][0][1] = 0;
        HueGamePlay& board = play(2, c.mode);
        settle(board);
        solveByDrags(board);
        EXPECT_TRUE(board.fnIsSolved());
        // The restart comes straight after the solve, before the clear has played out; the wait
        // then gives the wave and the result popup time to appear.
        host().restartStage();
        game->wait(3);
        EXPECT_TRUE(board.fnIsSolved()) << "a reset after the solve is ignored";
        EXPECT_EQ(saved().stageState(HUE, 0, 2), c.digit) << static_cast<int>(c.mode);
        EXPECT_TRUE(popups().isShown(Popup::GameResult));
        EXPECT_EQ(board.completeState(), 2) << "the wave runs";
    }
}

TEST_F(HueGamePlayTest, AHintFixesOneRowForOneChargeAndTheRowSurvivesRestart) {
    startAndSettle();
    saved().m_nCoin = 1000;
    HueGamePlay& board = play(2);
    settle(board);
    host().hint(50);
    ASSERT_NE(board.hintRow(), -1);
    // Read while the hint is running, because hintRow goes back to -1 when it ends.
    const int row = board.hintRow();
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 950) << "a press while the hint runs only shows its marks";
    game->wait(2.5F);
    ASSERT_EQ(board.hintRow(), -1);
    std::vector<int> pinned;
    // Columns 1 and 2 are movable in all three rows, while columns 0 and 3 hold locked corners in
    // rows 0 and 2. The check therefore works whichever row the hint picks.
    for (int x = 1; x <= 2; ++x) {
        const int index = *board.rules().indexOf({x, row});
        EXPECT_FALSE(board.rules().wrong(index));
        EXPECT_TRUE(board.rules().hinted(index));
        ASSERT_NE(board.tiles()[static_cast<std::size_t>(index)]->m_pHintIcon, nullptr);
        EXPECT_TRUE(board.tiles()[static_cast<std::size_t>(index)]->m_pHintIcon->isVisible());
        pinned.push_back(index);
    }
    // The two tiles have different colours, so a swap would make pinned[0] wrong.
    dragTile(board, pinned[1], pinned[0]);
    EXPECT_FALSE(board.rules().wrong(pinned[0])) << "hinted tiles take no drag";

    // The restart shuffles again, and the hinted row has to come through it still pinned and
    // right.
    board.fnRestart();
    settle(board);
    for (const int index : pinned) {
        EXPECT_TRUE(board.rules().hinted(index));
        EXPECT_FALSE(board.rules().wrong(index));
    }
    EXPECT_EQ(saved().m_nCoin, 950) << "kept hints cost nothing";
}

TEST_F(HueGamePlayTest, TheTutorialHandShowsAMoveThatHelps) {
    startAndSettle();
    HueGamePlay& board = play(1);
    ASSERT_TRUE(board.fnIsTutorial());
    settle(board);
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_TRUE(board.tutorialHand()->isVisible());
    // Taken before any drag, since the suggested move depends on where the colours lie now.
    const auto move = board.rules().tutorialMove();
    ASSERT_TRUE(move);
    EXPECT_EQ(board.tutorialHand()->getPosition(), board.tiles()[static_cast<std::size_t>(move->from)]->m_vCenter);
    solveByDrags(board);
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_FALSE(board.tutorialHand()->isVisible());
}

TEST_F(HueGamePlayTest, AMissingStageShowsNothingAndNeverClears) {
    startAndSettle();
    saved().m_nCoin = 1000;
    HueGamePlay& board = play(30);
    // The table holds only stages 1 and 2. The error has to name both the file and the stage asked
    // for.
    EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "\n")),
                testing::AllOf(HasSubstr("HueData.csv"), HasSubstr("30")));
    EXPECT_TRUE(board.tiles().empty());
    // There are no tiles whose centres could be used, so the drag runs between fixed points.
    const std::array points{Vec2{300, 700}, Vec2{420, 700}};
    game->drag(points);
    host().hint(50);
    game->wait(1);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().m_nCoin, 1000);
    EXPECT_EQ(saved().stageState(HUE, 0, 30), 0);
    EXPECT_FALSE(popups().isShown(Popup::GameResult));
}

} // namespace
} // namespace lumidor::hue
