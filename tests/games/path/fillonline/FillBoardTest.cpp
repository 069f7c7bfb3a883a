// The FILL_ONE_LINE board played through the host and real touches, over a stage table of the test's own.
#include "core/CoreFixture.h"
#include "support/LoggedLines.h"

#include "data/GameData.h"
#include "engine/scene/Sprite.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"

namespace lumidor {
namespace {

using testing::HasSubstr;

/// The HUD's place, taken by a double that counts the clear action.
class HudDouble final : public TestHud {
public:
    // Counts the calls, so a test can tell one clear action from two.
    void Clear_Action() override { ++clears; }
    int clears = 0;
};

/// Stage 2 (package 0): a 3 by 3 board whose top right cell (8) is a hole; the solution snakes up from the bottom left.
constexpr std::string_view kHoled = "2,3,3,0#1#2#5#4#3#6#7";
/// Stage 3: a row of eight, for the hints.
constexpr std::string_view kRow = "3,8,1,0#1#2#3#4#5#6#7";
/// Stage 1: the tutorial's board.
constexpr std::string_view kTutorial = "1,3,3,0#1#2#5#4#3#6#7#8";

// Runs the real stage layer; a test writes its records with stages() and starts the game before
// play() opens one of them.
class FillBoardTest : public CoreTest {
protected:
    FillBoardTest() { gameTable(); }

    void stages(std::initializer_list<std::string_view> rows) const {
        // The header goes first, and the records follow in the order given. The finished text is
        // encoded in place before it is written.
        std::vector<std::string_view> lines{"stage,w,h,data"};
        lines.insert(lines.end(), rows);
        std::string text;
        for (const std::string_view line : lines) (text += line) += "\r\n";
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/fillonline.csv", text);
    }

    HudDouble& hud() {
        auto made = std::make_unique<HudDouble>();
        // The reference is taken before the pointer moves into the popups. Moving it hands over
        // ownership but leaves the object where it is, so the reference holds as long as the
        // popups keep the double.
        HudDouble& double_ = *made;
        popups().attachPopup(Popup::MainHud, std::move(made));
        return double_;
    }

    FillOneLineGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_PACKAGE_NAME package = 0) {
        // Loaded again on each call, so that the file written last by stages() is the one played.
        GameData::getShareGameData()->fnLoadStageTable(FILL_ONE_LINE);
        // The result screen of the last clear leaves as its continue makes it.
        popups().setShowGameResultUI(false);
        startStage(FILL_ONE_LINE, package, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<FillOneLineGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A finger over the cells, in design points.
    void drag(const FillOneLineGamePlay& board, const std::vector<FillCell>& cells) {
        std::vector<Vec2> points;
        // A cell's centre lies half a pitch past its lower left corner: column 2 of row 0 is at
        // 2.5 widths and 0.5 heights on the map node. Row 0 is the bottom row.
        const Size pitch = board.tileSize();
        for (const FillCell cell : cells)
            points.push_back(HeadlessGame::toDesign(
                board.mapNode()->convertToWorldSpace({(static_cast<float>(cell.col) + 0.5F) * pitch.width,
                                                      (static_cast<float>(cell.row) + 0.5F) * pitch.height})));
        game->drag(points);
    }

    // Lists the 3x3 cells from the bottom row up, so entry row * 3 + col has the number the stage
    // data uses. A cell without a tile or back picture counts as not shown.
    static std::vector<bool> shownBacks(const FillOneLineGamePlay& board) {
        std::vector<bool> shown;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const tagFILLTILEINFO* tile = board.tileAt({col, row});
                shown.push_back(tile && tile->m_pBack && tile->m_pBack->isVisible());
            }
        return shown;
    }

    // Counts pictures and not cells: a tile can add its block and its end cap, and either may be
    // missing.
    static int shownHints(const FillOneLineGamePlay& board) {
        int shown = 0;
        for (const tagFILLTILEINFO* tile : board.stageTiles())
            for (const Sprite* piece : {tile->m_pHintBlock, tile->m_pHintEnd})
                shown += piece && piece->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(FillBoardTest, BuildsOnlyTheStageCellsAtTheLargestGridAndShowsTheStart) {
    // The second record is there for its width: its eight columns make the grid wider than the
    // stage being played.
    stages({kHoled, kRow});
    startAndSettle();
    FillOneLineGamePlay& board = play(2);
    // The one false entry is cell 8, the hole, at 2 * 3 + 2.
    EXPECT_EQ(shownBacks(board), (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
    EXPECT_EQ(board.stageTiles().size(), 8U);
    const tagFILLTILEINFO& start = *board.stageTiles().front();
    ASSERT_NE(start.m_pBlockStart, nullptr);
    EXPECT_TRUE(start.m_pBlockStart->isVisible());
    EXPECT_EQ(start.m_pBack->getOpacity(), 25) << "night draws the backs faint";
    // The grid is as wide as the widest stage of the file; this stage uses three of its columns.
    EXPECT_NE(board.tileAt({7, 0}), nullptr);
    // The map node covers the played stage's three columns, not the eight of the grid.
    EXPECT_FLOAT_EQ(board.mapNode()->getContentSize().width, 3 * board.tileSize().width);
    EXPECT_LE(board.mapNode()->getScale(), 1.0F);
}

TEST_F(FillBoardTest, TouchesExtendCutBackAndAnyCoveringPathClearsAtItsEnd) {
    stages({kHoled});
    startAndSettle();
    HudDouble& panel = hud();
    FillOneLineGamePlay& board = play(2);
    // (1, 1) touches the start at a corner only, so the path stays at its first cell.
    drag(board, {{0, 0}, {1, 1}});
    EXPECT_EQ(board.rules()->path().size(), 1U) << "a diagonal adds nothing";
    drag(board, {{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(board.rules()->path().size(), 4U);
    // (1, 0) is the second of four cells, so the cut leaves two.
    drag(board, {{1, 0}});
    EXPECT_EQ(board.rules()->path().size(), 2U) << "touching an earlier cell cuts back to it";
    const tagFILLTILEINFO& second = *board.tileAt({1, 0});
    EXPECT_TRUE(second.m_pBlockEnd->isVisible());
    EXPECT_FLOAT_EQ(second.m_pBlockEnd->getRotation(), 0) << "the end opens back toward the start on its left";

    // Up the left side first, then right and down: not the stored solution.
    drag(board, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 0}});
    EXPECT_FALSE(board.fnIsSolved());
    // Goes on from the path's end. Any order that covers the eight cells counts, and this one ends
    // elsewhere than the stored solution.
    drag(board, {{2, 0}, {2, 1}});
    ASSERT_TRUE(board.fnIsSolved());
    EXPECT_EQ(panel.clears, 1);
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 1) << "the clear is recorded at the solve";
    EXPECT_TRUE(hub().getbIsFirstStageClear());

    // Touches, a hint and a restart on the solved board change nothing and charge nothing.
    const int coins = saved().m_nCoin = 100;
    drag(board, {{0, 0}});
    host().hint(50);
    host().restartStage();
    game->wait(0.6F);
    EXPECT_EQ(board.rules()->path().size(), 8U);
    EXPECT_EQ(saved().m_nCoin, coins);

    // Together with the wait after the restart this makes two seconds, by which time the result
    // screen is up.
    game->wait(1.4F);
    EXPECT_NEAR(board.board()->getScale(), 0.65F, 1e-4F);
    EXPECT_FLOAT_EQ(board.board()->getPosition().y, popups().fResultUICenterValue());
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(hub().getGameClearCount(), 1);
}

TEST_F(FillBoardTest, HintsRevealFiveCellsChargeOnceAndStayOverAReplay) {
    stages({kRow});
    startAndSettle();
    FillOneLineGamePlay& board = play(3);
    saved().m_nCoin = 200;
    // A path of three cells, so that the hint has something to reset.
    drag(board, {{0, 0}, {1, 0}, {2, 0}});
    host().hint(50);
    // The start counts as revealed, and five more cells make six.
    EXPECT_EQ(board.rules()->revealed(), 6);
    EXPECT_EQ(board.rules()->path().size(), 1U) << "a hint starts the path again";
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    EXPECT_EQ(shownHints(board), 6) << "five pieces and the end cap of the revealed part";
    // Follows the revealed part to its last cell, column 5.
    drag(board, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    EXPECT_EQ(shownHints(board), 0) << "followed, the pieces hide";
    // The path is cut to four cells, short of the six revealed.
    drag(board, {{3, 0}});
    EXPECT_EQ(shownHints(board), 6) << "cut back before their end, they show again";

    // Called on the board itself, so the result can be read at once without the wait that a
    // restart through the host gets in the other tests.
    board.fnRestart();
    EXPECT_EQ(board.rules()->revealed(), 6) << "a replay keeps what was bought";
    EXPECT_EQ(shownHints(board), 6);
    EXPECT_EQ(saved().m_nCoin, 150);
    host().hint(50);
    // Two cells were left in the row of eight, so a hint of five stops at 8 and still costs the
    // full price.
    EXPECT_EQ(board.rules()->revealed(), 8);
    EXPECT_EQ(saved().m_nCoin, 100);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 100) << "nothing left to reveal: no charge";
}

TEST_F(FillBoardTest, ABoughtHintCountsOnceInTheHistoryOverThreeRestarts) {
    stages({kRow});
    startAndSettle();
    saved().m_nCoin = 100;
    const FillOneLineGamePlay& board = play(3);
    // Read before the purchase, as the baseline for the check at the end.
    const int history = hub().getHistoryHintCount();
    ASSERT_TRUE(host().hint(50));
    // Each round shows the bought cells again. Neither the coins nor the counters may move,
    // whatever the number of restarts.
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_EQ(board.rules()->revealed(), 6) << "the bought cells are shown again";
    EXPECT_EQ(saved().m_nCoin, 50);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
}

TEST_F(FillBoardTest, BackPressedAsTheLastCellIsDrawnKeepsTheClearAndItsExperience) {
    // Stage 29 of the second package: a long row, whose path takes long to light.
    stages({"79,12,1,0#1#2#3#4#5#6#7#8#9#10#11"});
    // Record 79 is stage 29 after the fifty stages of the first package.
    startAndSettle();
    const FillOneLineGamePlay& board = play(29, eGAME_TYPE::Normal, 1);
    // Taken before the touch, because the experience is added in the frame that solves the board.
    const int exp = saved().m_nExp;
    const auto at = [&board](int col) {
        const Size pitch = board.tileSize();
        return HeadlessGame::toDesign(board.mapNode()->convertToWorldSpace(
            {(static_cast<float>(col) + 0.5F) * pitch.width, 0.5F * pitch.height}));
    };
    game->press(at(0));
    // One move from column 0 to column 11: the ten cells between must be filled in from this
    // single step for the board to be solved.
    game->moveHeld(at(11));
    ASSERT_TRUE(board.fnIsSolved());
    // Back in the very frame of the last cell, before the finger lifts.
    game->back();
    EXPECT_EQ(host().getRunningGame(), nullptr) << "the stage was left";
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 1, 29), 1);
    EXPECT_EQ(saved().m_nExp, exp + hub().GetAddExp()) << "the first clear's experience is earned at the solve";
    // The finger lifts after its stage is gone, which ends the touch that began on it.
    game->release();
}

TEST_F(FillBoardTest, TheTutorialHandTracesTheSolutionAndTheStageGivesNoHint) {
    stages({kTutorial});
    startAndSettle();
    FillOneLineGamePlay& board = play(1);
    EXPECT_TRUE(board.fnIsTutorial());
    EXPECT_TRUE(host().fnTutorialCheck());
    ASSERT_NE(board.tutorialHand(), nullptr);
    const Vec2 first = board.tutorialHand()->getPosition();
    // Long enough for the hand to leave its first position.
    game->wait(0.35F);
    EXPECT_NE(board.tutorialHand()->getPosition(), first) << "the hand moves on along the solution";
    saved().m_nCoin = 100;
    // A price of 0 rules out the coins as the reason for the refusal.
    host().hint(0);
    EXPECT_EQ(board.rules()->revealed(), 0);
    drag(board, {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr) << "the hand goes with the clear";

    // The screens rebuilt over the solved board (a skin or language change) neither bring the hand back nor lay
    // fresh cell backs over the lit path.
    board.fnTutorialAction();
    board.fnSkinChange();
    EXPECT_EQ(board.tutorialHand(), nullptr);
    EXPECT_EQ(shownBacks(board), std::vector<bool>(9, false));
}

TEST_F(FillBoardTest, AStageThatCannotBePlayedIsLoggedNeverClearsAndChargesNothing) {
    // One record per case, with a part of the message that its fault has to log.
    struct Case {
        const char* name;
        std::string_view row;
        const char* logged;
    };
    // Cells are numbered row * width + column. In the 3x3 cases 0 and 4 are (0, 0) and (1, 1), a
    // diagonal step, and a 2x2 board ends at cell 3, so 7 lies outside. The first record is stage
    // 9, which leaves stage 2 without one.
    const Case cases[] = {
        {"no record", "9,3,3,0#1#2", "no such stage"},
        {"one cell", "2,3,3,4", "fewer than two cells"},
        {"a diagonal step", "2,3,3,0#4#8", "not side by side"},
        {"a cell twice", "2,3,3,0#1#0#1", "comes twice"},
        {"a cell beyond the rectangle", "2,2,2,0#1#3#2#7", "outside the board"},
        {"a board too tall to lay out", "2,3,13,0#1#2", "larger than 12 by 12"},
    };
    for (const Case& c : cases) {
        stages({c.row});
        startAndSettle();
        // Starts listening after the game has started and before the stage opens, so the first
        // line caught is the one about the stage.
        LoggedLines logged;
        FillOneLineGamePlay& board = play(2);
        EXPECT_TRUE(board.stageTiles().empty()) << c.name;
        saved().m_nCoin = 100;
        drag(board, {{0, 0}, {1, 0}, {2, 0}});
        host().hint(50);
        // As long as a solved board needs to bring up its result, so a clear that came late would
        // show below.
        game->wait(2);
        EXPECT_FALSE(board.fnIsSolved()) << c.name;
        EXPECT_EQ(saved().m_nCoin, 100) << c.name;
        EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 0) << c.name;
        EXPECT_FALSE(popups().isShown(Popup::GameResult)) << c.name;
        ASSERT_FALSE(logged.lines.empty()) << c.name;
        EXPECT_THAT(logged.lines.front(), HasSubstr("fillonline.csv stage 2")) << c.name;
        EXPECT_THAT(logged.lines.front(), HasSubstr(c.logged)) << c.name;
    }
}

TEST_F(FillBoardTest, OnlyNormalPlayWritesTheDigitOnceAndTheRouletteLockIsReleased) {
    stages({kHoled});
    // The stored solution of kHoled as columns and rows: its cell 5 is (2, 1), and its last cell 7
    // is (1, 2).
    const std::vector<FillCell> solution{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}};
    startAndSettle();
    drag(play(2, eGAME_TYPE::TryOut), solution);
    game->wait(2);
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 0) << "try-out play writes nothing";
    drag(play(2, eGAME_TYPE::DailyMission), solution);
    game->wait(2);
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 0) << "daily play completes the mission alone";

    // The roulette is due: it opens over the result screen and frees the next stage a second later.
    hub().setIsStartAD(true);
    hub().setResultRouleteTimer(0);
    hub().setGameResultClearCount(5);
    FillOneLineGamePlay& board = play(2);
    drag(board, solution);
    // At 1.5 seconds the result is up and the next stage is locked. At 2 seconds the roulette has
    // replaced the board, and at 3.2 seconds the lock is gone.
    game->wait(1.5F);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_TRUE(popups().isNextStageLocked());
    game->wait(0.5F);
    EXPECT_FALSE(board.board()->isVisible()) << "the roulette takes the board's place";
    EXPECT_TRUE(popups().isNextStageLocked());
    game->wait(1.2F);
    EXPECT_FALSE(popups().isNextStageLocked());
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 1);
    // Still one after three solves: the try-out and the daily play did not count.
    EXPECT_EQ(saved().m_nStageClearCount, 1);
    // Switched off so that the last solve ends in a plain result, without the roulette.
    hub().setIsStartAD(false);
    drag(play(2), solution);
    game->wait(2);
    EXPECT_EQ(saved().stageState(FILL_ONE_LINE, 0, 2), 1);
    EXPECT_EQ(saved().m_nStageClearCount, 1) << "a stage cleared again is no first clear";
}

} // namespace
} // namespace lumidor
