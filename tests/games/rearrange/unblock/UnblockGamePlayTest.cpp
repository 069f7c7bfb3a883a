/*
 * Plays UNBLOCK in a headless game: a test writes its own encoded stage table, starts a stage
 * through the host, drags blocks with touches and then reads the tiles, the saved progress, the
 * popups and the sprites. The rows have to be written before a stage is started, because starting
 * is what loads the table. Drags are given in cells and turned into world points, so one test can
 * run at several board sizes. Results that come with a delay, such as the result screen, are
 * checked after waiting in game time.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/unblock/UnblockGamePlay.h"
#include "present/GameImageMgr.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using namespace unblock;

/// The teaching board: the goal block on (0,2)-(1,2), block 2 upright on (2,2)-(2,3), the exit on the right of row 2.
const std::string kTeaching = "17,x,6,6,2@1@12#13!1@2@14#20";
/// Goal block on (3,2)-(4,2) with the exit on the left of row 2; block 2 upright on (1,1)-(1,2) in its way, block 3
/// lying on (0,4)-(2,4) above it, so block 2 can only leave downwards.
const std::string kLeftExit = "12,x,6,6,2@1@15#16!1@2@7#13!1@1@24#25#26";

/// UNBLOCK over a stage table of the test's own, played through the host and real drags.
class UnblockGamePlayTest : public CoreTest {
protected:
    UnblockGamePlayTest() { gameTable(); }

    // The first x of a row is replaced by the row's 1-based number, so the same row can be passed
    // many times. Cells are written as y * 6 + x on these six-wide boards: 14#20 is (2,2) and
    // (2,3), and the leading 17 is the exit cell (5,2).
    void stages(const std::vector<std::string>& lines) const {
        std::string text = "Goal,stage,size_w,size_h,data\r\n";
        int number = 0;
        for (const std::string& line : lines) {
            const std::size_t mark = line.find('x');
            text += line.substr(0, mark) + std::to_string(++number) + line.substr(mark + 1) + "\r\n";
        }
        // The buffer is encoded in place, so all rows must have been added by now.
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/unblock.csv", text);
    }

    // Loading the table here picks up the rows written by stages, which must therefore run first.
    // Callers take the returned reference anew for each start, as the running game changes with
    // it.
    UnblockGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_PACKAGE_NAME package = 0) {
        GameData::getShareGameData()->fnLoadStageTable(UNBLOCK);
        startStage(UNBLOCK, package, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<UnblockGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    // A tile's vPos is in the board's own space while touches are in world space, hence the
    // conversion.
    static Vec2 centre(const UnblockGamePlay& board, UnblockPoint cell) {
        return board.board()->convertToWorldSpace(board.tileAt(cell)->vPos);
    }

    /// Takes the block at the cell and moves the finger through the offsets, in cells from the start, a fifth of a
    /// cell per move event.
    void drag(UnblockGamePlay& board, UnblockPoint cell, std::initializer_list<Vec2> offsets, bool release = true) {
        const Vec2 from = centre(board, cell);
        // Measured between two converted centres, so the board's scale is already in it and an
        // offset of one cell stays one cell on any screen.
        const float pitch = centre(board, {1, 0}).x - centre(board, {0, 0}).x;
        board.onTouchBegan({from, from});
        constexpr float kSteps = 5;
        Vec2 at = from;
        for (const Vec2 offset : offsets) {
            // Offsets count from the start and not from the previous stop: {{0, -1}, {0, 0}} goes
            // down one cell and comes back.
            const Vec2 to = from + offset * pitch;
            // Half a cell gives ceil(0.5 * 5) = 3 events. The lower bound of one still sends an
            // event when the finger is already there, and keeps the divisor below from being zero.
            const int moves = std::max(1, static_cast<int>(std::ceil(at.distance(to) / pitch * kSteps)));
            const Vec2 was = at;
            for (int i = 1; i <= moves; ++i) {
                at = was + (to - was) * (static_cast<float>(i) / static_cast<float>(moves));
                // The second value stays at the point of the press; the finger's present place is
                // the first.
                board.onTouchMoved({at, from});
                game->advance(1);
            }
        }
        // Without the release the touch stays open, which lets a test look at the board while the
        // finger is still down.
        if (release) board.onTouchEnded({at, from});
        game->wait(0.5F);
    }

    static std::vector<UnblockPoint> cellsOf(const UnblockGamePlay& board, int id) { return board.rules().cellsOf(id); }
};

// Stage 2 is kLeftExit. The finger regularly asks for more cells than are free, so the checks show
// where a block is stopped as well as how many undo entries a touch leaves.
TEST_F(UnblockGamePlayTest, BlocksNeverPassEachOtherAndADragOfManyCellsIsOneUndo) {
    stages({kTeaching, kLeftExit});
    startAndSettle();
    UnblockGamePlay& board = play(2);
    EXPECT_FALSE(board.fnIsTutorial());
    drag(board, {3, 2}, {{-3, 0}});
    EXPECT_THAT(cellsOf(board, 1), testing::ElementsAre(UnblockPoint{2, 2}, UnblockPoint{3, 2}))
        << "block 2 stops the goal block";
    // The finger went on to three cells while the block could move one; after the release the
    // piece must rest exactly on its tile, not somewhere towards the finger.
    EXPECT_EQ(board.tileAt({2, 2})->pBlockSprite->getPosition(), board.tileAt({2, 2})->vPos);
    EXPECT_EQ(board.undoCount(), 1U);
    // Down and back up again in one touch moves the block but records nothing.
    drag(board, {1, 1}, {{0, -1}, {0, 0}});
    EXPECT_THAT(cellsOf(board, 2), testing::ElementsAre(UnblockPoint{1, 1}, UnblockPoint{1, 2}));
    EXPECT_EQ(board.undoCount(), 1U);
    // A vertical block ignores a sideways finger.
    drag(board, {1, 1}, {{2, 0}});
    EXPECT_THAT(cellsOf(board, 2), testing::ElementsAre(UnblockPoint{1, 1}, UnblockPoint{1, 2}));
    // A three-cell slide up to the edge, undone in one step with the pieces in place at once.
    drag(board, {0, 4}, {{4, 0}});
    // Four cells were asked for, but a three-cell block that starts at x = 0 meets the edge after
    // three.
    EXPECT_THAT(cellsOf(board, 3), testing::ElementsAre(UnblockPoint{3, 4}, UnblockPoint{4, 4}, UnblockPoint{5, 4}));
    EXPECT_EQ(board.undoCount(), 2U);
    drag(board, {3, 4}, {{-2, 0}});
    EXPECT_THAT(cellsOf(board, 3), testing::ElementsAre(UnblockPoint{1, 4}, UnblockPoint{2, 4}, UnblockPoint{3, 4}))
        << "a slide to the left crosses every cell edge it meets";
    // Three entries are on the stack now: the goal block's move, the slide to the right and the
    // slide to the left. They come back in reverse order.
    board.fnUndo();
    EXPECT_THAT(cellsOf(board, 3), testing::ElementsAre(UnblockPoint{3, 4}, UnblockPoint{4, 4}, UnblockPoint{5, 4}));
    // Checked with no wait after the undo, so the sprite has to be moved at once and not by an
    // animation.
    EXPECT_EQ(board.tileAt({3, 4})->pBlockSprite->getPosition(), board.tileAt({3, 4})->vPos);
    board.fnUndo();
    EXPECT_THAT(cellsOf(board, 3), testing::ElementsAre(UnblockPoint{0, 4}, UnblockPoint{1, 4}, UnblockPoint{2, 4}));
    EXPECT_EQ(board.undoCount(), 1U);
    board.fnUndo();
    EXPECT_THAT(cellsOf(board, 1), testing::ElementsAre(UnblockPoint{3, 2}, UnblockPoint{4, 2}));
    EXPECT_EQ(board.undoCount(), 0U);
    EXPECT_FALSE(board.fnIsSolved());
}

// Stage 2 is solved in normal play, where the clear is saved. Stage 3, the same board without
// block 3, then serves the two modes that must save nothing.
TEST_F(UnblockGamePlayTest, TheExitNeedsEveryCellUpToItFreeAndTheClearSavesOnceAndIgnoresAReset) {
    stages({kTeaching, kLeftExit, "12,x,6,6,2@1@15#16!1@2@7#13"});
    startAndSettle();
    UnblockGamePlay& board = play(2);
    drag(board, {3, 2}, {{-1, 0}});
    // The goal block now lies next to block 2: half a cell away from the exit slides it on and lets nothing out.
    drag(board, {2, 2}, {{0.6F, 0}});
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_THAT(cellsOf(board, 1), testing::ElementsAre(UnblockPoint{3, 2}, UnblockPoint{4, 2}));
    // Block 2 goes from (1,1)-(1,2) to (1,0)-(1,1), which frees (1,2), the cell that kept the goal
    // block from the exit at (0,2).
    drag(board, {1, 1}, {{0, -1}});
    EXPECT_FALSE(board.fnIsSolved()) << "an ordinary block never clears";
    // The touch is kept open to show that the block is let out during the move, before the finger
    // is lifted.
    drag(board, {3, 2}, {{-0.6F, 0}}, false);
    ASSERT_TRUE(board.fnIsSolved()) << "half a cell with a free line lets the block out";
    // The release that arrives after the solve must leave the result as it is.
    board.onTouchEnded({centre(board, {3, 2}), {}});
    const std::size_t undos = board.undoCount();
    board.fnUndo();
    // With 200 coins in the purse, a hint that still went through would be possible, so its
    // refusal can come only from the solved state.
    saved().m_nCoin = 200;
    host().hint(0);
    EXPECT_EQ(board.undoCount(), undos) << "no undo once solved";
    EXPECT_TRUE(board.hintBlocks().empty()) << "no hint once solved";
    host().restartStage();
    game->wait(4);
    EXPECT_TRUE(board.fnIsSolved()) << "the reset came after the solve and is ignored";
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(saved().stageState(UNBLOCK, 0, 2), 1);
    EXPECT_EQ(saved().m_nCoin, 200);

    for (const eGAME_TYPE mode : {eGAME_TYPE::TryOut, eGAME_TYPE::DailyMission}) {
        // The result screen of the play before is still up and is put away before the next stage
        // starts.
        popups().setShowGameResultUI(false);
        UnblockGamePlay& other = play(3, mode);
        host().hint(0); // the one ordinary block, in the goal block's way, goes
        drag(other, {3, 2}, {{-0.6F, 0}});
        EXPECT_TRUE(other.fnIsSolved());
        game->wait(4);
        EXPECT_EQ(saved().stageState(UNBLOCK, 0, 3), 0) << static_cast<int>(mode);
        // These modes must not leave the next stage locked once their result is up.
        EXPECT_FALSE(popups().isNextStageLocked());
    }
}

TEST_F(UnblockGamePlayTest, TheClearAndItsExperienceAreKeptWhenTheStageIsLeftAsTheGoalBlockGoes) {
    // Package 1 stage 1 is stage 51.
    stages(std::vector<std::string>(51, kTeaching));
    startAndSettle();
    UnblockGamePlay& board = play(1, eGAME_TYPE::Normal, 1);
    // Block 2 moves to (2,0)-(2,1), so row 2 is free from the goal block to the exit.
    drag(board, {2, 2}, {{0, -2}});
    // Read before the solve, as the amount paid is measured against it.
    const int exp = saved().m_nExp;
    const Vec2 from = centre(board, {1, 2}), next = centre(board, {2, 2});
    game->press(HeadlessGame::toDesign(from));
    // A little over half a cell is enough to let the block out; the finger stays down, so the
    // stage is left in the middle of a touch.
    game->moveHeld(HeadlessGame::toDesign(from + (next - from) * 0.55F));
    ASSERT_TRUE(board.fnIsSolved()) << "the goal block is on its way out";
    hub().deleteRunningStages();
    // The finger is lifted after its stage has gone, which must do no harm. The checks from here
    // on read saved data and not the board.
    game->release();
    // The mask limits the check to the digit for package 1, so other bits in the state do not
    // matter.
    EXPECT_EQ(saved().stageState(UNBLOCK, 1, 1) & ownDigitOf(1), ownDigitOf(1));
    expectExperiencePaidOnce(exp);
}

// Leaving by the exit changes the rules' cells and the sprites together: the goal block starts on
// (0,2)-(1,2), is let out from there, and must be held by (4,2)-(5,2) afterwards with its start
// tiles empty.
TEST_F(UnblockGamePlayTest, TheResultBoardShowsTheGoalBlockAtTheExitItLeftBy) {
    stages({kTeaching, kTeaching});
    startAndSettle();
    UnblockGamePlay& board = play(2);
    drag(board, {2, 2}, {{0, -2}});
    // Let out from the far end of its row: its cells run up to the exit on the right.
    drag(board, {1, 2}, {{0.6F, 0}});
    ASSERT_TRUE(board.fnIsSolved());
    EXPECT_THAT(cellsOf(board, 1), testing::ElementsAre(UnblockPoint{4, 2}, UnblockPoint{5, 2}));
    for (const UnblockPoint start : {UnblockPoint{0, 2}, UnblockPoint{1, 2}})
        EXPECT_EQ(board.tileAt(start)->pBlockSprite, nullptr);
    // The result screen is up and the block comes back into sight where it left the board, never at its start.
    game->wait(2);
    ASSERT_TRUE(popups().isShown(Popup::GameResult));
    bool seen = false;
    // Twelve samples, a quarter of a second apart, follow the piece while it returns.
    for (float waited = 0; waited < 3; waited += 0.25F) {
        for (const UnblockPoint cell : {UnblockPoint{4, 2}, UnblockPoint{5, 2}}) {
            const Sprite* piece = board.tileAt(cell)->pBlockSprite;
            ASSERT_NE(piece, nullptr);
            // Positive means further right, beyond the exit. A value under zero would show the
            // piece coming from inside the board.
            const float out = piece->getPosition().x - board.tileAt(cell)->vPos.x;
            EXPECT_GE(out, -0.01F) << "at " << waited << " s the piece stands " << out << " from its exit cell";
            // One sample is enough in which the piece both stands on its cell and can be seen;
            // without it the loop would also pass for a block that stays hidden.
            seen = seen || (out < 0.01F && piece->getOpacity() > 0);
        }
        game->wait(0.25F);
    }
    EXPECT_TRUE(seen);
}

// The three hub values make the roulette due before the stage starts. The test then follows the
// lock on the next stage from the result screen until the roulette is over.
TEST_F(UnblockGamePlayTest, WithTheRouletteDueTheResultOpensLockedAndTheLockIsReleased) {
    stages({kTeaching, kTeaching});
    startAndSettle();
    hub().setIsStartAD(true);
    hub().setResultRouleteTimer(0);
    hub().setGameResultClearCount(5);
    UnblockGamePlay& board = play(2);
    drag(board, {2, 2}, {{0, -2}});
    // Touches are sent directly, because drag waits half a second at its end and would shift the
    // times measured below.
    board.onTouchBegan({centre(board, {1, 2}), {}});
    board.onTouchMoved({centre(board, {1, 2}) + Vec2{60, 0}, {}});
    ASSERT_TRUE(board.fnIsSolved());
    // From the exit: the lights at 1.0 s, the count at 1.175 s, the result screen at 1.925 s.
    game->wait(1.8F);
    EXPECT_FALSE(popups().isShown(Popup::GameResult));
    game->wait(0.2F);
    // The two waits enclose the expected moment: 1.8 s is before 1.925 s and 2.0 s is after it.
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_TRUE(popups().isNextStageLocked());
    // Block 2 was dragged down two cells, so one of its pieces now stands on (2,0).
    EXPECT_NE(board.tileAt({2, 0})->pLightSprite, nullptr) << "the night skin lights the blocks left behind";
    game->wait(1);
    EXPECT_FALSE(board.board()->isVisible()) << "the roulette takes the board's place";
    game->wait(1);
    EXPECT_FALSE(popups().isNextStageLocked());
    board.fnGameVisible();
    EXPECT_TRUE(board.board()->isVisible());
}

TEST_F(UnblockGamePlayTest, TheClearedBoardShrinksToSevenTenthsOfItsSizeOnEveryScreenShape) {
    // The board's own size already follows the screen, so a short screen must not shrink it a second time.
    for (const PixelSize screen : {PixelSize{720, 1280}, PixelSize{1080, 1620}, PixelSize{720, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        // The size has to be set before the game starts, so each pass starts it again with its own
        // screen.
        runOptions.size = screen;
        stages({kTeaching, kTeaching});
        startAndSettle();
        UnblockGamePlay& board = play(2);
        // Taken before the solve, since the factor applies to the scale the board has on this
        // screen and not to 1.
        const float before = board.board()->getScale();
        drag(board, {2, 2}, {{0, -2}});
        drag(board, {1, 2}, {{0.6F, 0}});
        ASSERT_TRUE(board.fnIsSolved());
        game->wait(4);
        EXPECT_FLOAT_EQ(board.board()->getScale(), 0.7F * before);
        EXPECT_FLOAT_EQ(board.board()->getPosition().y, popups().fResultUICenterValue());
    }
}

// Stage 2 holds two ordinary blocks and the goal block. Two hints take both ordinary ones, a third
// finds nothing to take, and the restarts then show that the removal lasts for as long as this
// play does.
TEST_F(UnblockGamePlayTest, AHintTakesAnOrdinaryBlockWithItsUndoEntriesAndKeepsItAwayAfterRestart) {
    stages({kTeaching, kLeftExit});
    startAndSettle();
    saved().m_nCoin = 200;
    UnblockGamePlay& board = play(2);
    drag(board, {3, 2}, {{-1, 0}});
    drag(board, {1, 1}, {{0, -1}});
    ASSERT_EQ(board.undoCount(), 2U);
    // The argument is the price. The second hint is free, so the purse falls from 200 to 175 and
    // not further.
    host().hint(25);
    host().hint(0);
    EXPECT_EQ(saved().m_nCoin, 175);
    // Which of the two blocks goes first is left open.
    EXPECT_THAT(board.hintBlocks(), testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(board.undoCount(), 1U) << "block 2's move is gone, the goal block's stays";
    EXPECT_EQ(board.tileAt({1, 0})->pBlockSprite, nullptr);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 175) << "the goal block is never taken";
    EXPECT_EQ(cellsOf(board, 1).size(), 2U);
    // Restarts keep the blocks away without charging or counting them again.
    const int history = hub().getHistoryHintCount();
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_EQ(hub().getHistoryHintCount(), history);
    EXPECT_EQ(hub().getUseHintCount(), 2);
    EXPECT_EQ(saved().m_nCoin, 175);
    // A restart empties the undo list, including the goal block's move that outlived the hints.
    EXPECT_EQ(board.undoCount(), 0U);
    EXPECT_TRUE(cellsOf(board, 2).empty());
    EXPECT_TRUE(cellsOf(board, 3).empty());
    EXPECT_THAT(cellsOf(board, 1), testing::ElementsAre(UnblockPoint{3, 2}, UnblockPoint{4, 2}));
    // The way to the exit is free after the restart, yet a free line alone does not clear; the
    // goal block has to be dragged.
    EXPECT_FALSE(board.fnIsSolved());
    saved().m_nCoin = 20;
    UnblockGamePlay& fresh = play(2);
    EXPECT_EQ(cellsOf(fresh, 3).size(), 3U) << "a new start shows every block again";
    host().hint(50);
    EXPECT_EQ(cellsOf(fresh, 3).size(), 3U) << "a hint the purse cannot pay changes nothing";
    EXPECT_EQ(saved().m_nCoin, 20);
}

TEST_F(UnblockGamePlayTest, TheTutorialShowsBlockTwoThenTheGoalBlockAlsoWhenAHintTookBlockTwo) {
    stages({kTeaching});
    startAndSettle();
    UnblockGamePlay& board = play(1);
    ASSERT_TRUE(board.fnIsTutorial());
    // The step is the id of the block the hand points at: 2 first, then the goal block 1.
    EXPECT_EQ(board.tutorialStep(), 2);
    ASSERT_NE(board.tutorialHand(), nullptr);
    game->wait(1.2F);
    const Vec2 pressed = board.tutorialHand()->getPosition(), target = board.tileAt({2, 0})->vPos;
    // In the board's own units, unlike the pitch in drag, because the hand's position is compared
    // with vPos.
    const float pitch = board.tileAt({1, 0})->vPos.x - board.tileAt({0, 0})->vPos.x;
    EXPECT_NEAR(pressed.x, target.x, 0.01F);
    EXPECT_NEAR(pressed.y, target.y + pitch / 2, 0.01F) << "the hand ends on the top edge of cell (2, 0)";
    drag(board, {2, 2}, {{0, -2}});
    EXPECT_EQ(board.tutorialStep(), 1);
    // The goal block is let out well before three cells, so the later moves and the release arrive
    // on a solved board.
    drag(board, {1, 2}, {{3, 0}});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr);

    // In try-out play the hint is open on the teaching stage; it takes block 2, and the hand goes on to the goal block.
    UnblockGamePlay& tryOut = play(1, eGAME_TYPE::TryOut);
    host().hint(0);
    game->wait(1.5F);
    EXPECT_EQ(tryOut.tutorialStep(), 1);
    ASSERT_NE(tryOut.tutorialHand(), nullptr);
}

// The table has one row and stage 4 is asked for. With 200 coins the hint could be paid, so an
// unchanged purse shows that it was refused for lack of a stage.
TEST_F(UnblockGamePlayTest, AMissingStageTakesNoTouchNoHintAndNeverClears) {
    stages({kTeaching});
    startAndSettle();
    saved().m_nCoin = 200;
    UnblockGamePlay& board = play(4);
    EXPECT_FALSE(board.hasStage());
    // Plain world points are used because there is no tile to take a centre from.
    board.onTouchBegan({{360, 700}, {}});
    board.onTouchMoved({{460, 700}, {}});
    board.onTouchEnded({{460, 700}, {}});
    host().hint(50);
    board.fnUndo();
    game->wait(2);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().m_nCoin, 200);
    EXPECT_EQ(saved().stageState(UNBLOCK, 0, 4), 0);
}

TEST_F(UnblockGamePlayTest, ThePaperSkinDrawsInnerCellsAndClearsWithoutLights) {
    stages({kTeaching, kTeaching});
    startAndSettle();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const auto listed = std::ranges::find(images.getSkinList(), kPaperSkin, &tagSKININFO::index);
    ASSERT_NE(listed, images.getSkinList().end());
    // The skin is changed before the stage starts, so that the board is built with it.
    images.fnChangeSkinInfo(&*listed);
    UnblockGamePlay& board = play(2);
    EXPECT_NE(board.tileAt({2, 2})->pEdgeSprite, nullptr);
    EXPECT_NE(board.tileAt({5, 2})->pEntrySprite, nullptr);
    drag(board, {2, 2}, {{0, -2}});
    drag(board, {1, 2}, {{0.6F, 0}});
    EXPECT_TRUE(board.fnIsSolved());
    game->wait(4);
    // The same cell carries a light with the night skin; here block 2 stands on it and stays
    // unlit.
    EXPECT_EQ(board.tileAt({2, 0})->pLightSprite, nullptr);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(saved().stageState(UNBLOCK, 0, 2), 1);
}

} // namespace
} // namespace lumidor
