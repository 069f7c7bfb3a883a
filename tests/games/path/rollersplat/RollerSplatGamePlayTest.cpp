/*
 * Rolls the ball over small boards in a running stage and checks the painted cells, the hints, the
 * save and the end of a clear. A test first writes its rows with stages(), then play() loads that
 * table and starts one of them, so the order of the two matters. After that, swipe() sends a touch
 * and lets time pass for the roll, while some tests leave out that wait to look at a ball still on
 * its way. Most expectations read the ball's cell and the number of visible paint sprites.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/path/rollersplat/RollerSplatGamePlay.h"
#include "present/GameImageMgr.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::HasSubstr;

/// Floor up the left, along the top and down the right of 5 by 5, in rows of 8.
const std::string kRingMap = "0"
                             "10001000"
                             "10001000"
                             "10001000"
                             "10001000"
                             "11111000";
// A solution entry is column#row#direction, here with 0 for up, 3 for right and 1 for down: up
// from (0,0), right from (0,4), down from (4,4). The moves bring the painted cells to 5, then 9,
// then all 13, and the counts expected in the tests come from this.
const std::string kRing = "x,5,5,13,3,5," + kRingMap + ",0#0#0^0#4#3^4#4#1";
/// A corridor of 12 along the bottom with one cell above each end, which no roll along the bottom paints.
const std::string kCorridor = "x,12,2,14,1,1,0" + std::string(12, '1') + "100000000001,0#0#3^11#0#0";

/// ROLLER_SPLAT over a stage table of the test's own, played through the host and real swipes.
class RollerSplatGamePlayTest : public CoreTest {
protected:
    RollerSplatGamePlayTest() { gameTable(); }

    // The row's place in the list is its stage number, counted from 1; the first field is just
    // "x". The text is encoded before it is written, and it has to be in place before play() loads
    // the table.
    void stages(const std::vector<std::string>& lines) const {
        std::string text = "Index,Width,Height,PaintCount,MoveCount,Level,Map,Solution\r\n";
        for (const std::string& line : lines) text += line + "\r\n";
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/rollersplat.csv", text);
    }

    RollerSplatGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_PACKAGE_NAME package = 0) {
        GameData::getShareGameData()->fnLoadStageTable(ROLLER_SPLAT);
        startStage(ROLLER_SPLAT, package, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<RollerSplatGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A finger from the board's middle, 120 points one way and then, in the same touch, on along `then`.
    void swipe(Vec2 way, Vec2 then = {}) {
        // Both legs belong to one touch, so `then` tests whether a finger that keeps moving can
        // cause a second roll. The half second afterwards is enough for a roll along one side of
        // the ring, so the next swipe finds the ball at rest.
        const Vec2 from{360, 640};
        std::vector<Vec2> points{from, from + way * 120};
        if (then != Vec2{}) points.push_back(points.back() + then * 120);
        game->drag(points);
        game->wait(0.5F);
    }

    static SplatCell ballCell(const RollerSplatGamePlay& board) {
        return board.rules()->cellNear(board.ball()->getPosition());
    }
    static int shownPaint(const RollerSplatGamePlay& board) {
        return static_cast<int>(std::ranges::count_if(board.paint(), [](const Sprite* s) { return s->isVisible(); }));
    }
    // The paint sprites stand in the same order as the rules' paint cells, so a cell's place in
    // one list finds its sprite in the other. A cell that is not in the list reads as unpainted.
    static bool painted(const RollerSplatGamePlay& board, SplatCell cell) {
        const auto& cells = board.rules()->paintCells();
        const auto at = std::ranges::find(cells, cell);
        return at != cells.end() && board.paint()[static_cast<std::size_t>(at - cells.begin())]->isVisible();
    }

    static constexpr Vec2 kUp{0, 1};
    static constexpr Vec2 kDown{0, -1};
    static constexpr Vec2 kRight{1, 0};
};

TEST_F(RollerSplatGamePlayTest, OneTouchMakesOneMoveAndTheStartIsPaintedAtOnce) {
    stages({kRing, kRing});
    startAndSettle();
    RollerSplatGamePlay& board = play(2);
    ASSERT_NE(board.ball(), nullptr);
    EXPECT_EQ(shownPaint(board), 1) << "the start cell shows its paint as the stage is shown";
    EXPECT_EQ(board.colourIndex(), 3);
    swipe(kUp, kRight);
    EXPECT_EQ(ballCell(board), (SplatCell{0, 4})) << "dragging on after the roll began does nothing";
    EXPECT_EQ(board.endSplats().size(), 1U);
    swipe(kRight);
    EXPECT_EQ(ballCell(board), (SplatCell{4, 4}));
    // Five cells up the left side and four more along the top. The corner at (0,4) belongs to both
    // rolls but has one paint sprite, so it counts once.
    EXPECT_EQ(shownPaint(board), 9);
    EXPECT_FALSE(board.fnIsSolved());
}

TEST_F(RollerSplatGamePlayTest, LongFramesSkipNoCellAndLeaveTheCellsBesideThePath) {
    stages({kRing, kCorridor});
    startAndSettle();
    RollerSplatGamePlay& board = play(2);
    const Vec2 from{360, 640};
    const std::array points{from, from + kRight * 60};
    game->drag(points); // the roll has begun and is on its way
    ASSERT_EQ(board.moveState(), kSplatRight);
    // Half a second per tick is far longer than a normal frame, so the ball may cross several
    // cells in one step, and each of them must still be painted. The limit of 40 ticks ends the
    // loop if the roll never stops.
    for (int frame = 0; frame < 40 && board.moveState() == kSplatRight; ++frame) board.tick(0.5F);
    EXPECT_EQ(ballCell(board), (SplatCell{11, 0}));
    for (int col = 0; col < 12; ++col) EXPECT_TRUE(painted(board, {col, 0})) << "column " << col;
    EXPECT_FALSE(painted(board, {0, 1}));
    EXPECT_FALSE(painted(board, {11, 1}));
}

TEST_F(RollerSplatGamePlayTest, AHintWipesThePlayersPaintRollsTheNextMoveAndIsRefusedWhileRolling) {
    stages({kRing, kRing});
    startAndSettle();
    saved().m_nCoin = 200;
    RollerSplatGamePlay& board = play(2);
    swipe(kUp);
    swipe(kRight);
    ASSERT_EQ(shownPaint(board), 9);
    EXPECT_TRUE(host().hint(50));
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(board.moveState(), kSplatUp) << "the first move rolls again from the start";
    // Of the 9 cells painted by hand only the start cell may remain, and perhaps the next one if
    // the hinted roll has already reached it.
    EXPECT_LE(shownPaint(board), 2) << "the player's paint is wiped";
    EXPECT_FALSE(host().hint(50)) << "refused while the ball rolls";
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(board.hintCount(), 1);
    game->wait(0.6F);
    EXPECT_EQ(ballCell(board), (SplatCell{0, 4}));
    EXPECT_EQ(shownPaint(board), 5);
}

TEST_F(RollerSplatGamePlayTest, TheSolvingSwipeIsKeptWhenTheStageIsLeftWhileTheBallStillRolls) {
    stages({kRing, kRing});
    startAndSettle();
    RollerSplatGamePlay& board = play(2);
    swipe(kUp);
    swipe(kRight);
    const int exp = saved().m_nExp;
    const int gain = hub().GetAddExp();
    const Vec2 from{360, 640};
    // The finger is pressed and moved without a wait or a release, so the stage is left in the
    // middle of the roll. The clear must be saved from what the rules know, not from the ball's
    // arrival, and letting go after the layer is gone must do no harm.
    game->press(from);
    game->moveHeld(from + kDown * 120);
    ASSERT_EQ(board.moveState(), kSplatDown) << "the ball is still on its way down";
    EXPECT_TRUE(board.fnIsSolved()) << "the rules know the roll paints the last cells";
    hub().deleteRunningStages();
    game->release();
    EXPECT_EQ(saved().stageState(ROLLER_SPLAT, 0, 2), 1);
    EXPECT_EQ(saved().m_nExp, exp + gain);
    EXPECT_EQ(store().getInt("UserExpData"), exp + gain);
}

TEST_F(RollerSplatGamePlayTest, RestartsReplayTheBoughtHintsForNothing) {
    stages({kRing, kRing});
    startAndSettle();
    saved().m_nCoin = 200;
    RollerSplatGamePlay& board = play(2);
    const int history = hub().getHistoryHintCount();
    EXPECT_TRUE(host().hint(50));
    game->wait(0.6F);
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(1.2F);
        EXPECT_EQ(ballCell(board), (SplatCell{0, 4})) << "the hinted move rolls again";
        EXPECT_EQ(shownPaint(board), 5);
    }
    EXPECT_EQ(board.hintCount(), 1);
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);

    EXPECT_TRUE(host().hint(50));
    game->wait(0.6F);
    host().restartStage();
    // With two hints bought, the restart does not roll both moves: the first is already painted
    // and only the second is in motion at this point. The next 0.6 seconds let it finish, giving
    // the 9 cells of two moves.
    game->wait(0.55F);
    EXPECT_EQ(board.moveState(), kSplatRight) << "the first hinted move is painted and the second rolls again";
    game->wait(0.6F);
    EXPECT_EQ(shownPaint(board), 9);
    EXPECT_EQ(board.hintCount(), 2);
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_EQ(hub().getHistoryHintCount(), history + 2);
}

TEST_F(RollerSplatGamePlayTest, AMissingOrBrokenStageNeverRollsClearsOrSaves) {
    const std::string badDirection = "x,5,5,13,3,5," + kRingMap + ",0#0#0^0#4#7^4#4#1";
    const std::string offBoard = "x,5,5,13,3,5," + kRingMap + ",9#0#0";
    stages({kRing, badDirection, offBoard});
    startAndSettle();
    saved().m_nCoin = 200;
    // Three ways to fail: stage 2 has a direction of 7, stage 3 starts its solution at column 9 of
    // a board 5 wide, and stage 4 has no row. In each case no ball is made, and neither a swipe
    // nor a hint may change anything.
    for (const int stage : {2, 3, 4}) {
        game->takeErrors();
        RollerSplatGamePlay& board = play(stage);
        EXPECT_EQ(board.ball(), nullptr) << stage;
        EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "; ")),
                    testing::AllOf(HasSubstr("rollersplat.csv"), HasSubstr(fmt::format("stage {}", stage))));
        swipe(kUp);
        EXPECT_FALSE(host().hint(50));
        game->wait(2);
        EXPECT_FALSE(board.fnIsSolved()) << stage;
        EXPECT_EQ(saved().stageState(ROLLER_SPLAT, 0, stage), 0) << stage;
        EXPECT_FALSE(popups().isShown(Popup::GameResult));
    }
    EXPECT_EQ(saved().m_nCoin, 200);
}

TEST_F(RollerSplatGamePlayTest, TheTutorialHandsFollowTheRingAndGoWithTheClear) {
    stages({kRing});
    startAndSettle();
    RollerSplatGamePlay& board = play(1);
    EXPECT_TRUE(board.fnIsTutorial());
    EXPECT_NE(board.tutorialHands()[0], nullptr);
    EXPECT_EQ(board.tutorialStep(), 0);
    swipe(kUp);
    EXPECT_EQ(board.tutorialStep(), 1);
    swipe(kRight);
    EXPECT_EQ(board.tutorialStep(), 2);
    swipe(kDown);
    EXPECT_TRUE(board.fnIsSolved());
    // The clear removes the hand at once; no wait follows the last swipe beyond its own half
    // second.
    EXPECT_EQ(board.tutorialHands()[0], nullptr);
}

TEST_F(RollerSplatGamePlayTest, ANormalClearSavesOnceAndIgnoresAResetAndOtherModesSaveNothing) {
    stages({kRing, kRing, kRing, kRing});
    startAndSettle();
    RollerSplatGamePlay& board = play(2);
    swipe(kUp);
    swipe(kRight);
    swipe(kDown);
    ASSERT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.moveState(), kSplatCleared);
    EXPECT_EQ(saved().stageState(ROLLER_SPLAT, 0, 2), 1);
    EXPECT_TRUE(hub().getbIsFirstStageClear());
    host().restartStage();
    game->wait(4);
    EXPECT_TRUE(board.fnIsSolved()) << "the reset came after the solve and is ignored";
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_FALSE(popups().isNextStageLocked());
    EXPECT_EQ(saved().stageState(ROLLER_SPLAT, 0, 2), 1);

    for (const eGAME_TYPE mode : {eGAME_TYPE::TryOut, eGAME_TYPE::DailyMission}) {
        // The result of the clear before is still open and has to be closed before another stage
        // is played. Both modes use stage 3, which no normal clear has touched, so its digit stays
        // 0 only if neither mode writes it.
        popups().setShowGameResultUI(false);
        RollerSplatGamePlay& other = play(3, mode);
        swipe(kUp);
        swipe(kRight);
        swipe(kDown);
        EXPECT_TRUE(other.fnIsSolved());
        game->wait(4);
        EXPECT_EQ(saved().stageState(ROLLER_SPLAT, 0, 3), 0) << static_cast<int>(mode);
        EXPECT_FALSE(popups().isNextStageLocked());
    }
}

TEST_F(RollerSplatGamePlayTest, AReplayAfterASkinChangeTakesThatSkinsBoardAndKeepsTheColour) {
    stages({kRing, kRing});
    startAndSettle();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const auto skin = [&](int index) {
        const auto listed = std::ranges::find(images.getSkinList(), index, &tagSKININFO::index);
        ASSERT_NE(listed, images.getSkinList().end());
        // The address handed over is that of the entry in the manager's own list, not of a copy
        // made here.
        images.fnChangeSkinInfo(&*listed);
    };
    skin(kNightSkin);
    RollerSplatGamePlay& board = play(2);
    EXPECT_FLOAT_EQ(board.board()->getContentSize().width, kSplatBoardSide);
    skin(kPaperSkin);
    // The same layer is restarted rather than started anew, so the board size and the rules' cell
    // size must both be worked out again for the new skin, while the colour index stays at 3.
    board.fnRestart();
    EXPECT_FLOAT_EQ(board.board()->getContentSize().width, kSplatPaperBoardSide);
    EXPECT_FLOAT_EQ(board.rules()->cellSize(), kSplatPaperBoardSide / 7);
    EXPECT_EQ(board.colourIndex(), 3);
    ASSERT_NE(host().getMapImg(), nullptr);
    EXPECT_EQ(host().getMapImg()->getColor(), kWhite) << "paper shows its background untinted";
}

TEST_F(RollerSplatGamePlayTest, WhenTheRouletteFollowsItReplacesTheBoardAndTheLockIsReleased) {
    stages({kRing, kRing});
    startAndSettle();
    hub().setIsStartAD(true);
    hub().setGameResultClearCount(5);
    hub().setResultRouleteTimer(0);
    RollerSplatGamePlay& board = play(2);
    swipe(kUp);
    swipe(kRight);
    swipe(kDown);
    ASSERT_TRUE(board.fnIsSolved());
    // Three splats: the board rises from 1.59 s and the result opens as it arrives, 0.5 s later.
    game->wait(2.05F);
    // The last swipe has already waited half a second, so this is about 2.55 seconds after its
    // drag, past the 2.09 at which the result opens. The later checks, after 0.4 and 1.0 seconds
    // more, see the board hidden and then the lock released.
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_TRUE(popups().isNextStageLocked());
    game->wait(0.4F);
    EXPECT_FALSE(board.board()->isVisible()) << "the roulette took the board's place";
    game->wait(1.0F);
    EXPECT_FALSE(popups().isNextStageLocked());
    board.fnGameVisible();
    EXPECT_TRUE(board.board()->isVisible());
}

} // namespace
} // namespace lumidor
