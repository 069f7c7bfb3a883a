/*
 * Plays UNCROSS in a headless game: a test writes its own encoded stage table, starts a stage
 * through the host, drags points with touches and checks line colours, the solved state, saved
 * progress and coins. Lines turn red while they cross, and they are tested again as the game
 * ticks, so the drag helper lets time pass between its moves. Letting go decides whether a drag
 * has solved the board, while a hint can solve it by itself. The table must be written before a
 * stage is started, as starting loads it.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/uncross/UnCrossGamePlay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::HasSubstr;

/// A four-sided ring whose fourth point starts inside out: one crossing, opened by dragging it by (342, 184).
const std::string kRing = "1,4,1,0,0,250#650#250#300^250#300#600#300^600#300#198#456^198#456#250#650";
/// Two crossing lines, a third from the first line's first point, which thus ends two red lines, and a fourth line
/// that crosses the first two.
const std::string kCross = "2,7,4,0,0,100#100#500#500^100#500#500#100^100#100#300#600^350#50#350#450";

/// UNCROSS over a stage table of the test's own, played through the host and the game's own touches.
class UnCrossGamePlayTest : public CoreTest {
protected:
    UnCrossGamePlayTest() { gameTable(); }

    // Rows are written as given, with the number they carry. A stage is found by the place of its
    // row, so copies of one row can stand for many stages.
    void stages(const std::vector<std::string>& lines) const {
        std::string text = "Index,PointCount,CrossCount,RemakeCount,SuffleCount,LineInfo\n";
        for (const std::string& line : lines) text += line + "\n";
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/uncross.csv", text);
    }

    // The wait of one second lets the start of the stage pass before a test touches the board.
    UnCrossGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_PACKAGE_NAME package = 0) {
        GameData::getShareGameData()->fnLoadStageTable(UNCROSS);
        startStage(UNCROSS, package, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<UnCrossGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        game->wait(1);
        return *running;
    }

    // Positions in the tests are in the board's own space and touches are in world space; both
    // values of the touch get the same point.
    static Touch at(const UnCrossGamePlay& board, Vec2 onBoard) {
        const Vec2 world = board.board()->convertToWorldSpace(onBoard);
        return {world, world};
    }

    /// Presses the point, moves it by the step in two halves and lets go, with ticks between.
    void dragPoint(UnCrossGamePlay& board, std::size_t point, Vec2 step, bool release = true) {
        // Read before the press, so that both halves of the step are measured from where the point
        // started.
        const Vec2 from = board.points()[point]->getPosition();
        EXPECT_TRUE(board.onTouchBegan(at(board, from)));
        // The pause gives the game ticks in which to follow the finger and test the lines again.
        game->wait(0.15F);
        board.onTouchMoved(at(board, from + step * 0.5F));
        game->wait(0.15F);
        board.onTouchMoved(at(board, from + step));
        game->wait(0.15F);
        if (release) board.onTouchEnded(at(board, from + step));
    }

    static int redLines(const UnCrossGamePlay& board) {
        return static_cast<int>(std::ranges::count_if(
            board.lines(), [](const auto& line) { return line->m_pLine->getColor() == kUncrossRed; }));
    }
};

// The ring's line from (600,300) to (198,456) passes x = 250 at a height of about 436 and so cuts
// the first line, which makes two red lines. Moving the fourth point to (540,640) opens the ring.
TEST_F(UnCrossGamePlayTest, TheTutorialDragSolvesTheRingOnReleaseOnlyAndSavesOnce) {
    stages({kRing});
    startAndSettle();
    UnCrossGamePlay& board = play(1);
    EXPECT_TRUE(board.fnIsTutorial());
    // Four lines have eight ends, but ends at the same place share one point.
    ASSERT_EQ(board.points().size(), 4U);
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_EQ(redLines(board), 2);
    dragPoint(board, 3, {342, 184}, false);
    EXPECT_EQ(redLines(board), 0) << "the tick re-tests during the drag";
    EXPECT_FALSE(board.fnIsSolved()) << "only the release solves";
    EXPECT_FALSE(board.tutorialHand()->isVisible());
    board.onTouchEnded(at(board, {}));
    EXPECT_TRUE(board.fnIsSolved());
    // The save must not wait for the result screen, which comes later.
    game->wait(0.2F);
    EXPECT_EQ(saved().stageState(UNCROSS, 0, 1), 1);
    // The board moves so that the middle of the points' box would come to the result screen's height.
    float low = 1e4F, high = 0, left = 1e4F, right = 0;
    // The box around the points is measured in world space before the board starts to move.
    for (const Sprite* point : board.points()) {
        const Vec2 at = board.board()->convertToWorldSpace(point->getPosition());
        low = std::min(low, at.y);
        high = std::max(high, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    // Also read before the move, as the expected place is worked out from where the board stood.
    const float boardX = board.board()->getPosition().x, boardY = board.board()->getPosition().y;
    host().restartStage();
    game->wait(3);
    // The board moves up or down by the distance from the middle of the box to the result height,
    // so the new y is the old y plus that height minus the middle.
    EXPECT_NEAR(board.board()->getPosition().y, popups().fResultUICenterValue() + boardY - (low + high) / 2, 0.01F);
    // The same sideways, with the board's own x as the target: boardX + (boardX - middle) gives 2
    // * boardX - middle.
    EXPECT_NEAR(board.board()->getPosition().x, 2 * boardX - (left + right) / 2, 0.01F)
        << "and the middle of its width to the board's own x";
    EXPECT_TRUE(board.fnIsSolved()) << "the reset came after the solve and is ignored";
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(saved().stageState(UNCROSS, 0, 1), 1);
}

TEST_F(UnCrossGamePlayTest, TheClearAndItsExperienceAreKeptWhenTheStageIsLeftRightAfterTheSolvingRelease) {
    // Package 1 stage 1 is stage 51.
    stages(std::vector<std::string>(51, kRing));
    startAndSettle();
    UnCrossGamePlay& board = play(1, eGAME_TYPE::Normal, 1);
    // Read before the solve, as the amount paid is measured against it.
    const int exp = saved().m_nExp;
    const Vec2 from = board.points()[3]->getPosition();
    game->press(HeadlessGame::toDesign(at(board, from).location));
    game->moveHeld(HeadlessGame::toDesign(at(board, from + Vec2{342, 184}).location));
    // No wait separates the release from leaving the stage below, so the clear has to be recorded
    // without help from a later animation.
    game->release();
    ASSERT_TRUE(board.fnIsSolved());
    hub().deleteRunningStages();
    game->advance(1);
    EXPECT_EQ(saved().stageState(UNCROSS, 1, 1) & ownDigitOf(1), ownDigitOf(1));
    expectExperiencePaidOnce(exp);
}

TEST_F(UnCrossGamePlayTest, ADraggedPointStopsInsideTheBoardAndDroppingOnAPointIsNoCrossing) {
    stages({kRing, kCross});
    startAndSettle();
    UnCrossGamePlay& board = play(1);
    // The step would take the point from (198,456) to (-702,1356); it is held 20 units inside the
    // left and the upper edge instead.
    dragPoint(board, 3, {-900, 900}, false);
    EXPECT_EQ(board.points()[3]->getPosition(), (Vec2{20, board.board()->getContentSize().height - 20}));
    board.onTouchEnded(at(board, {}));
    // The fourth point dropped onto the first: the lines that meet there are not red for it.
    dragPoint(board, 3, board.points()[0]->getPosition() - board.points()[3]->getPosition());
    EXPECT_EQ(redLines(board), 0);
    EXPECT_TRUE(board.fnIsSolved());
}

// In kCross the second line crosses the other three and the first also crosses the fourth, so all
// four are red. The first point ends two of them, more than any other point, and is the one a hint
// takes.
TEST_F(UnCrossGamePlayTest, AHintTakesTheBusiestPointEndsADragAndIsReplayedFreeOnRestart) {
    stages({kRing, kCross});
    startAndSettle();
    saved().m_nCoin = 200;
    UnCrossGamePlay& board = play(2);
    ASSERT_EQ(board.points().size(), 7U);
    EXPECT_EQ(redLines(board), 4);
    // A drag is running when the hint comes; the hint removes the dragged point.
    dragPoint(board, 0, {5, 0}, false);
    ASSERT_NE(board.touchPoint(), nullptr);
    const int history = hub().getHistoryHintCount();
    EXPECT_TRUE(host().hint(50));
    EXPECT_EQ(board.touchPoint(), nullptr);
    // The finger goes on moving after its point has been removed; the move must find no point to
    // act on.
    board.onTouchMoved(at(board, {200, 200}));
    // Seven points less (100,100), (500,500) and (300,600) leave the ends of the second and the
    // fourth line.
    EXPECT_EQ(board.points().size(), 4U) << "the point and the far ends of its two lines went";
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(board.hintCount(), 1);
    EXPECT_EQ(hub().getHistoryHintCount(), history + 1);
    // Each restart takes the same point away again, for nothing and without counting it as a hint.
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(0.6F);
        EXPECT_EQ(board.points().size(), 4U);
    }
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(board.hintCount(), 1);
    expectHintCountedOnce(history);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    // The two lines that are left still cross at (350,250), so the hint has not solved the stage.
    EXPECT_EQ(redLines(board), 2);
    EXPECT_FALSE(board.fnIsSolved());
}

// Two lines with one crossing: whichever point is taken, its line goes with it and nothing is left
// to cross. The hint therefore clears the stage without a drag.
TEST_F(UnCrossGamePlayTest, AHintThatLeavesNoCrossingClearsAndASolvedBoardGivesNone) {
    const std::string single = "2,4,1,0,0,100#100#500#500^100#500#500#100";
    stages({kRing, single});
    startAndSettle();
    saved().m_nCoin = 200;
    UnCrossGamePlay& board = play(2);
    EXPECT_TRUE(host().hint(50));
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_FALSE(host().hint(50));
    // 200 less one hint at 50; the refused second one costs nothing.
    EXPECT_EQ(saved().m_nCoin, 150);
    game->wait(0.2F);
    EXPECT_EQ(saved().stageState(UNCROSS, 0, 2), 1);
}

// Stage 2 has a line whose two ends are the same point, stage 3 has the same line twice with its
// ends swapped, and stage 4 has no row at all.
TEST_F(UnCrossGamePlayTest, AMissingOrBrokenStageNeverClearsOrSaves) {
    stages({kRing, "2,2,0,0,0,100#100#100#100", "3,2,0,0,0,100#100#200#200^200#200#100#100"});
    startAndSettle();
    saved().m_nCoin = 200;
    for (const int stage : {2, 3, 4}) {
        // Drops errors from before, so that those read below belong to this stage.
        game->takeErrors();
        UnCrossGamePlay& board = play(stage);
        EXPECT_FALSE(board.hasStage());
        EXPECT_TRUE(board.points().empty()) << stage;
        EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "; ")),
                    testing::AllOf(HasSubstr("uncross.csv"), HasSubstr(fmt::format("stage {}", stage))));
        // The touch is accepted though there is no point to take.
        EXPECT_TRUE(board.onTouchBegan(at(board, {100, 100})));
        board.onTouchEnded(at(board, {100, 100}));
        EXPECT_FALSE(host().hint(50));
        // Having no lines means having no crossings, and this wait shows that an empty board is
        // not taken for a solved one.
        game->wait(3);
        EXPECT_FALSE(board.fnIsSolved()) << stage;
        EXPECT_EQ(saved().stageState(UNCROSS, 0, stage), 0) << stage;
        EXPECT_FALSE(popups().isShown(Popup::GameResult));
    }
    EXPECT_EQ(saved().m_nCoin, 200);
}

// The clear works as in normal play and the result screen opens, but the stage state stays 0 and
// the next stage is not locked.
TEST_F(UnCrossGamePlayTest, TryOutAndDailyPlayWriteNoProgress) {
    stages({kRing, kRing, kRing});
    startAndSettle();
    for (const eGAME_TYPE mode : {eGAME_TYPE::TryOut, eGAME_TYPE::DailyMission}) {
        // Puts away the result of the mode before, so that the check at the end sees the screen
        // opened by this play.
        popups().setShowGameResultUI(false);
        UnCrossGamePlay& board = play(3, mode);
        dragPoint(board, 3, {342, 184});
        EXPECT_TRUE(board.fnIsSolved());
        game->wait(3);
        EXPECT_EQ(saved().stageState(UNCROSS, 0, 3), 0) << static_cast<int>(mode);
        EXPECT_TRUE(popups().isShown(Popup::GameResult));
        EXPECT_FALSE(popups().isNextStageLocked());
    }
}

} // namespace
} // namespace lumidor
