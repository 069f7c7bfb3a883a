/*
 * Plays the sliding puzzle from stage record to result screen: small boards written as CSV text
 * are started through the host, pieces are moved by simulated finger drags, and the outcome is
 * read from the board, its rules, the save data, the popups and the error log. The fixture puts
 * the tables in place, play starts a stage and hands back the running game, and slide turns two
 * cell numbers into a drag. Tests call startAndSettle before play. Some checks hang on elapsed
 * time, since a solve is recorded at once while lighting and the result follow later.
 */
#include "core/CoreFixture.h"

#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "games/rearrange/slide/SlideGamePlay.h"

namespace lumidor {
namespace {

using testing::HasSubstr;

// Seconds to let a started or restarted stage come to rest. It also outlasts the lighting of a
// line with one piece, whose end bulb comes on at 0.33 s.
constexpr float kSettle = 0.5F;

// 3 by 3, cells numbered column by column from the bottom. The start bulb in cell 1 faces right, the end bulb in cell
// 7 opens to the left, cell 4 between them is the gap, and a level straight waits below it in cell 3.
constexpr const char* kTutorial = "1,Slide 1,3,3,0#0#0#0#0#1#0#0#0#0^1#1#1#1#2#2#1#1#1#1^0#0#2#1#0#1#3#3#0#1^"
                                  "2#1#0#0#1#0#4#4#1#0^4#3#4#3#2#2#7#7#1#1^0#0#0#0#0#1#8#8#0#0";
// The same with spare blocks in cells 0 and 8, which hints may take.
constexpr const char* kSpares = "2,Slide 2,3,3,0#0#0#0#0#1#0#0#0#0^1#1#1#1#2#2#1#1#1#1^0#0#2#1#0#1#3#3#0#1^"
                                "2#1#0#0#1#0#4#4#1#0^4#3#4#3#2#2#7#7#1#1^0#0#3#2#0#1#8#8#0#0";
// The end bulb turned away: the line reaches its closed side.
constexpr const char* kClosed = "3,Slide 3,3,3,1#1#1#1#2#2#1#1#1#1^0#0#2#1#0#1#3#3#0#1^2#1#0#0#1#0#4#4#1#0^"
                                "4#1#4#1#2#2#7#7#1#1";
// Two rows and three columns: the bulbs in the top row, the straight below the gap.
constexpr const char* kWide = "4,Slide 4,2,3,1#1#1#1#2#2#1#1#1#1^0#0#2#1#0#1#2#2#0#1^2#1#0#0#1#0#3#3#1#0^"
                              "4#3#4#3#2#2#5#5#1#1";

// Boards that no screen can show, each with the bulbs of the wide stage.
constexpr const char* kHuge = "5,Huge,2147483647,2147483647,1#1#1#1#2#2#1#1#1#1^4#3#4#3#2#2#5#5#1#1";
// 3 by 100000 makes 300000 cells, a number an int holds easily, so a guard against overflow alone
// would let this board through.
constexpr const char* kLong = "6,Long,3,100000,1#1#1#1#2#2#1#1#1#1^4#3#4#3#2#2#5#5#1#1";
// A side of zero leaves no cell for the bulbs to stand in, so the lower bound matters as much as
// the upper one.
constexpr const char* kNoRows = "7,No rows,0,3,1#1#1#1#2#2#1#1#1#1^4#3#4#3#2#2#5#5#1#1";
constexpr const char* kTooWide = "8,Too wide,3,13,1#1#1#1#2#2#1#1#1#1^4#3#4#3#2#2#5#5#1#1";

/// SLIDE over a stage file of the test's own, played through the host and real drags.
class SlideGamePlayTest : public CoreTest {
protected:
    // The tables are set in the constructor, before a test body calls startAndSettle, so a test
    // can still put in another game table of its own first.
    SlideGamePlayTest() {
        gameTable();
        table("data/Slide.csv",
              {"stage,stageneme,SizeW,SizeH,Data", kTutorial, kSpares, kClosed, kWide, kHuge, kLong, kNoRows, kTooWide},
              true);
    }

    // Loads the stage table, starts the stage and waits until it is at rest, so that tile
    // positions can be used for drags. The reference is to the host's running game: use it no
    // later than the next play or leaveStage.
    SlideGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(SLIDE);
        startStage(SLIDE, 0, stage, mode);
        game->wait(kSettle);
        auto* running = dynamic_cast<SlideGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A finger that takes the piece of one cell into the next.
    void slide(const SlideGamePlay& board, int from, int to) {
        // A tile's place is given in the space of the board node, while the finger works in design
        // coordinates, hence the way through world space.
        const auto at = [&](int cell) {
            return HeadlessGame::toDesign(
                board.board()->convertToWorldSpace(board.tiles()[static_cast<std::size_t>(cell)].posScreen));
        };
        // Both ends are worked out before the finger goes down, and the halfway point gives the
        // drag a step between the cells.
        const Vec2 a = at(from), b = at(to);
        game->drag(std::vector<Vec2>{a, a + (b - a) * 0.5F, b});
        // Long enough for the drop to be carried out, yet short of the 0.33 s at which the end
        // bulb lights.
        game->wait(0.1F);
    }
};

// The straight goes up from cell 3 into the gap in cell 4. The save digit is there at once, while
// the result popup is looked for after the long wait at the end; in between, hints, undo and
// restart must all leave the solved board as it is.
TEST_F(SlideGamePlayTest, AMoveIntoTheGapClearsOnceAndASolvedBoardTakesNoHintNorReset) {
    startAndSettle();
    SlideGamePlay& board = play(2);
    slide(board, 3, 4);
    ASSERT_TRUE(board.fnIsSolved());
    EXPECT_EQ(saved().stageState(SLIDE, 0, 2), 1);
    EXPECT_TRUE(hub().getbIsFirstStageClear());
    game->wait(kSettle);
    const auto* light = dynamic_cast<const ProgressTimer*>(board.tiles()[4].pLineOn);
    ASSERT_NE(light, nullptr) << "the light sweeps along the moved straight";
    EXPECT_TRUE(light->isVisible());
    EXPECT_EQ(light->getPercentage(), 100);
    saved().m_nCoin = 100;
    host().hint(0);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 100) << "a solved board takes no hint, nor the gift's";
    EXPECT_EQ(board.hintCount(), 0);
    board.fnUndo();
    EXPECT_EQ(board.moveCount(), 1) << "no undo during the clear";
    host().restartStage();
    game->wait(3);
    EXPECT_TRUE(board.fnIsSolved()) << "a restart after the solve is ignored";
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
}

TEST_F(SlideGamePlayTest, TheSolvingMoveIsKeptWhenTheStageIsLeftAsTheLineLights) {
    startAndSettle();
    SlideGamePlay& board = play(2);
    // Read before the solve, so that the expected sum does not depend on anything the clear
    // changes.
    const int exp = saved().m_nExp;
    const int gain = hub().GetAddExp();
    const auto at = [&](int cell) {
        return HeadlessGame::toDesign(
            board.board()->convertToWorldSpace(board.tiles()[static_cast<std::size_t>(cell)].posScreen));
    };
    // The drag is made here without slide, whose extra wait would let the lighting run on before
    // the stage is deleted.
    game->drag(std::vector<Vec2>{at(3), at(4)});
    ASSERT_TRUE(board.fnIsSolved());
    EXPECT_FALSE(popups().isShown(Popup::GameResult)) << "the line is still lighting";
    // Deleting the stage cuts off the lighting, so digit and experience must not depend on that
    // animation ending. The experience is checked in memory and in the store.
    hub().deleteRunningStages();
    EXPECT_EQ(saved().stageState(SLIDE, 0, 2), 1);
    EXPECT_EQ(saved().m_nExp, exp + gain);
    EXPECT_EQ(store().getInt("UserExpData"), exp + gain);
}

TEST_F(SlideGamePlayTest, TheClosedSideOfTheEndBulbNeverClearsAndUndoTakesTheMoveBack) {
    startAndSettle();
    SlideGamePlay& board = play(3);
    // The straight does fill the gap, so the move counts; what keeps the stage unsolved is the
    // side to which the end bulb opens.
    slide(board, 3, 4);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(board.moveCount(), 1);
    EXPECT_EQ(board.rules()->tiles()[4].piece.lineType, kSlideStraight);
    board.fnUndo();
    EXPECT_EQ(board.moveCount(), 0);
    EXPECT_EQ(board.rules()->tiles()[3].piece.lineType, kSlideStraight);
    EXPECT_EQ(saved().stageState(SLIDE, 0, 3), 0);
}

TEST_F(SlideGamePlayTest, AHintRewindsEveryMoveTakesASpareForGoodAndSaysWhenNoneIsLeft) {
    startAndSettle();
    saved().m_nCoin = 200;
    SlideGamePlay& board = play(2);
    const int history = hub().getHistoryHintCount();
    // Cell 6 is the free bottom cell of the last column, right of cell 3. The move solves nothing
    // but gives the hint something to rewind.
    slide(board, 3, 6);
    ASSERT_EQ(board.moveCount(), 1);
    host().hint(50);
    EXPECT_EQ(board.rules()->tiles()[3].piece.lineType, kSlideStraight) << "the move was rewound";
    EXPECT_TRUE(board.rules()->undoList().empty());
    // Unlike fnUndo, which lowers the count, the hint's rewind leaves it at 1.
    EXPECT_EQ(board.moveCount(), 1);
    // Two spares, cells 0 and 8, less the one just taken.
    EXPECT_EQ(board.rules()->hintCandidates().size(), 1U);
    EXPECT_EQ(saved().m_nCoin, 150);
    // Several restarts in a row show that the removal is kept through each rebuild and that the
    // hint is not counted again.
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(kSettle + 0.1F);
        EXPECT_EQ(board.rules()->hintCandidates().size(), 1U) << "the removed spare stays gone";
    }
    EXPECT_EQ(hub().getHistoryHintCount(), history + 1) << "a restart takes nothing for the hint it keeps";
    host().hint(50);
    EXPECT_EQ(board.hintCount(), 2);
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_EQ(store().getInt("HistoryHint"), history + 2);
    // The third hint finds no spare: the coins stay at 100 after 200 - 50 - 50, and a message box
    // opens instead.
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 100) << "no spare left, nothing charged";
    EXPECT_TRUE(popups().isShown(Popup::MessageBox));
    EXPECT_EQ(board.rules()->tiles()[3].piece.lineType, kSlideStraight) << "the needed piece is never taken";
}

TEST_F(SlideGamePlayTest, TheTutorialMovesOnlyItsPieceTakesNoHintAndATryOutRecordsOnlyItsTrial) {
    gameTable({{SLIDE, 5}});
    startAndSettle();
    saved().m_nCoin = 100;
    SlideGamePlay& board = play(1, eGAME_TYPE::TryOut);
    EXPECT_TRUE(board.fnIsTutorial());
    ASSERT_NE(board.tutorialHand(), nullptr);
    // The record has no tile in cell 5, so it is the tutorial, and not a full cell, that stops
    // this block.
    slide(board, 8, 5);
    EXPECT_EQ(board.moveCount(), 0) << "only the taught piece moves";
    host().hint(0);
    EXPECT_EQ(board.hintCount(), 0);
    slide(board, 3, 4);
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr);
    EXPECT_EQ(saved().stageState(SLIDE, 0, 1), 0) << "try-out play writes no digit";
    EXPECT_EQ(CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(SLIDE)->experienceClearStage, 1)
        << "the trial stage is recorded at the solve";
}

TEST_F(SlideGamePlayTest, ANonSquareBoardHasSizeHColumnsAndAMissingStageIsLoggedAndNeverClears) {
    startAndSettle();
    SlideGamePlay& wide = play(4);
    ASSERT_EQ(wide.tiles().size(), 6U);
    // With two rows, cells 0 and 1 form the first column, 2 and 3 the second, 4 and 5 the third.
    // Taking SizeW for the columns would put cell 2 in the first column.
    EXPECT_LT(wide.tiles()[0].posScreen.x, wide.tiles()[2].posScreen.x) << "cell 2 stands in the next column";
    EXPECT_EQ(wide.tiles()[0].posScreen.x, wide.tiles()[1].posScreen.x) << "cell 1 stands above cell 0";
    EXPECT_LT(wide.tiles()[0].posScreen.y, wide.tiles()[1].posScreen.y);
    // Cell 3 lies right above cell 2, so the piece moves straight up into the top row between the
    // bulbs.
    slide(wide, 2, 3);
    EXPECT_TRUE(wide.fnIsSolved());
    game->wait(3);
    // The line runs along the top row, and that row, not the board's middle, comes to the result screen's height.
    const float topRow = wide.board()->convertToWorldSpace(wide.tiles()[1].posScreen).y;
    EXPECT_NEAR(topRow, popups().fResultUICenterValue(), 0.01F);
    // Empties the log, so that the exact match below sees the message of stage 40 alone.
    game->takeErrors();
    // Enough for a hint of 50, so an unchanged balance means the hint was refused and not that it
    // could not be paid.
    saved().m_nCoin = 100;
    SlideGamePlay& board = play(40);
    EXPECT_THAT(game->takeErrors(), testing::ElementsAre(HasSubstr("data/Slide.csv has no stage 40")));
    EXPECT_TRUE(board.tiles().empty());
    host().hint(50);
    board.fnUndo();
    game->drag(std::vector<Vec2>{{200, 600}, {400, 600}});
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().stageState(SLIDE, 0, 40), 0);
    host().leaveStage();
    EXPECT_EQ(host().getRunningGame(), nullptr) << "the empty stage can be left";
}

TEST_F(SlideGamePlayTest, ABoardTooLargeOrEmptyIsRefusedLikeAMissingStage) {
    startAndSettle();
    for (const int stage : {5, 6, 7, 8}) {
        SCOPED_TRACE(stage);
        // Drops what earlier rounds logged; exactly one message per refused stage is expected.
        game->takeErrors();
        saved().m_nCoin = 100;
        SlideGamePlay& board = play(stage);
        EXPECT_THAT(game->takeErrors(), testing::ElementsAre(HasSubstr(fmt::format("stage {} of", stage))));
        EXPECT_TRUE(board.tiles().empty());
        host().hint(50);
        game->drag(std::vector<Vec2>{{200, 600}, {400, 600}});
        EXPECT_EQ(saved().m_nCoin, 100);
        EXPECT_FALSE(board.fnIsSolved());
        EXPECT_EQ(saved().stageState(SLIDE, 0, stage), 0);
        host().leaveStage();
    }
}

TEST_F(SlideGamePlayTest, DailyPlayOnlyCompletesTheMissionAndTheRouletteLockIsReleased) {
    startAndSettle();
    hub().setIsStartAD(true);
    hub().setResultRouleteTimer(0);
    hub().setGameResultClearCount(5);
    SlideGamePlay& board = play(2);
    slide(board, 3, 4);
    ASSERT_TRUE(board.fnIsSolved());
    // One lit piece: the end bulb lights at 0.33 s, the spares fly from 0.83 s and the board moves from 1.33 s.
    game->wait(1.3F);
    // The 0.1 s inside slide and the 1.3 s here add up to 1.4 s, just past the 1.33 s mark.
    EXPECT_TRUE(popups().isShown(Popup::GameResult)) << "the result opens as the board starts to move";
    EXPECT_TRUE(popups().isNextStageLocked());
    game->wait(1);
    EXPECT_FALSE(board.board()->isVisible()) << "the roulette takes the board's place";
    game->wait(1);
    EXPECT_FALSE(popups().isNextStageLocked());
    // Stage 2 is kept at index 1. The normal solve above set its digit, which would make the check
    // after the daily solve fail.
    saved().m_cStageState[SLIDE][0][1] = 0;
    SlideGamePlay& daily = play(2, eGAME_TYPE::DailyMission);
    slide(daily, 3, 4);
    ASSERT_TRUE(daily.fnIsSolved());
    EXPECT_EQ(saved().stageState(SLIDE, 0, 2), 0) << "daily play writes no digit";
}

} // namespace
} // namespace lumidor
