/*
 * Plays the pair-linking layer from the outside: the stage file, the host, the popups and the save
 * data are those of a started game. In each test stages() writes the records before play() loads
 * them, and startAndSettle() comes before play(). drag() turns cells into screen points through
 * the board's own transform, so the touches take the path of a real finger. The checks then read
 * the layer's rules, the saved stage state, the coins and the hub's counters, often with no wait
 * in between, to pin down at which moment a clear or a hint is booked.
 */
#include "LinkFixture.h"
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/link/vuveridur/GamePlay.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Colour k owns row k - 1, from its bulb in column 0 to the one in column 4, so the five solutions
// fill all 25 cells and drawing the rows in turn solves the board.
tagBAGICDATA fiveRows(int number) {
    std::vector<std::vector<GridPos>> paths;
    for (int row = 0; row < 5; ++row) paths.push_back({{0, row}, {1, row}, {2, row}, {3, row}, {4, row}});
    return linkStage(5, paths, number);
}

/// The pair-linking game over a stage file of the test's own, played through the host and real touches.
class GamePlayTest : public CoreTest {
protected:
    GamePlayTest() {
        // The package row names linkdata, the base name of the file that stages() writes.
        gameTable();
        table("data/datafile.csv",
              {"index,datafilename,packagetitle,packagetext,packopen,stageopen", "0,linkdata,130,-1,1,0"});
    }

    void stages(const std::vector<tagBAGICDATA>& rows) const {
        // The columns stand in the order in which linkRow() prints its four values.
        std::string text = "stage,size_w,size_h,dot\r\n";
        for (const tagBAGICDATA& row : rows) text += linkRow(row) + "\r\n";
        // Encodes the text in place, so it has to follow the last appended row and precede the
        // write.
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/linkdata.csv", text);
    }

    // Loads the stage table again on every call, so a file written by stages() just before is the
    // one played. A second call in one test replaces the running stage.
    GamePlay& play(EN_PACKAGE_NAME package, int stage) {
        GameData::getShareGameData()->fnLoadStageTable(VUVERIDUR);
        startStage(VUVERIDUR, package, stage);
        game->advance(1);
        auto* running = dynamic_cast<GamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A finger over the cells, in design points.
    void drag(const GamePlay& board, const std::vector<GridPos>& cells) {
        // The points are worked out anew for each drag, from where the board stands at that
        // moment. A list of one cell makes a tap.
        std::vector<Vec2> points;
        for (const GridPos p : cells)
            points.push_back(HeadlessGame::toDesign(board.board()->convertToWorldSpace(board.cellCentre(p))));
        game->drag(points);
    }

    // Starts from row 0 on every call. Rows joined by an earlier call are drawn again from their
    // first bulb, which restarts the line and ends with it joined once more.
    void solveRows(const GamePlay& board, int rows = 5) {
        for (int row = 0; row < rows; ++row) drag(board, {{0, row}, {1, row}, {2, row}, {3, row}, {4, row}});
    }
};

TEST_F(GamePlayTest, SolvingTheBoardSavesTheClearOnceAndMovesTheBoardToTheResult) {
    stages({fiveRows(1), fiveRows(2)});
    startAndSettle();
    // Stage 2, because stage 1 of package 0 runs as the tutorial and would accept one colour at a
    // time.
    GamePlay& board = play(0, 2);
    ASSERT_EQ(board.tiles().size(), 25U);
    EXPECT_THAT(board.gridLines(), testing::SizeIs(12)) << "package 0 stage 2 shows its grid";
    // Four rows join four of the five pairs and fill 20 of 25 cells, which must neither save a
    // clear nor block input.
    solveRows(board, 4);
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 0);
    EXPECT_TRUE(popups().isTouchEnabled());
    solveRows(board, 5);
    // Read straight after the drag, with no frame waited: the save belongs to the solving touch
    // and not to the result screen.
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 1);
    EXPECT_TRUE(hub().getbIsFirstStageClear());
    EXPECT_FALSE(popups().isTouchEnabled()) << "input waits for the result screen";
    EXPECT_TRUE(board.completeRunning());

    // Touches during the clear change nothing; the board then settles at the result height.
    popups().setTouchEnabled(true);
    // Touch was switched on again by hand, so it is the board itself that has to refuse this tap.
    // On an unsolved board, a tap on the bulb (4, 0) would cut colour 1 back to that one cell.
    drag(board, {{4, 0}});
    EXPECT_TRUE(board.rules()->fnComplateCheck());
    game->wait(1.7F);
    EXPECT_TRUE(board.stageEnded());
    EXPECT_NEAR(board.board()->getScale(), 0.735F, 1e-4F);
    EXPECT_FLOAT_EQ(board.board()->getPosition().y, popups().fResultUICenterValue());
    EXPECT_EQ(hub().getGameClearCount(), 1);
}

TEST_F(GamePlayTest, ARestartDuringTheClearIsRefusedAndTheClearGoesOnToTheResult) {
    stages({fiveRows(1), fiveRows(2)});
    startAndSettle();
    GamePlay& board = play(0, 2);
    solveRows(board);
    ASSERT_TRUE(board.completeRunning());
    // The restart lands while the board is on its way to the result.
    game->wait(0.6F);
    // The test above finds the board settled after 1.7 seconds, so a restart at 0.6 seconds falls
    // inside the clear.
    host().restartStage();
    game->wait(2);
    EXPECT_TRUE(board.rules()->fnComplateCheck()) << "the solved board is never rebuilt";
    EXPECT_TRUE(board.stageEnded());
    EXPECT_NEAR(board.board()->getScale(), 0.735F, 1e-4F);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(hub().getGameClearCount(), 1);
}

TEST_F(GamePlayTest, LeavingRightAfterTheLastLineKeepsTheClearAndItsExperience) {
    stages({fiveRows(1), fiveRows(2)});
    startAndSettle();
    const GamePlay& board = play(0, 2);
    // Read before the solve, since the experience is added during the last drag.
    const int exp = saved().m_nExp;
    solveRows(board);
    // Leaves without a single wait after the last line, so whatever is found saved below was saved
    // by the solving touch.
    hub().deleteRunningStages();
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 1);
    EXPECT_EQ(saved().m_nExp, exp + hub().GetAddExp()) << "the first clear's experience is earned at the solve";
}

TEST_F(GamePlayTest, AllPairsJoinedWithACellLeftEmptyMarksItAndShowsTheCaptionWithoutAClear) {
    // The solution runs round the edge of the 3x3 board and ends in the centre, which also lets
    // the pair be joined by a short cut.
    const tagBAGICDATA loop =
        linkStage(3, {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 1}}}, 2);
    stages({fiveRows(1), loop});
    startAndSettle();
    GamePlay& board = play(0, 2);
    // The short cut fills 3 of 9 cells, which leaves the 6 that are marked below.
    drag(board, {{0, 0}, {0, 1}, {1, 1}});
    EXPECT_TRUE(board.rules()->fnAllLineCheck());
    EXPECT_EQ(board.markerCount(), 6U);
    EXPECT_TRUE(board.caption()->isVisible());
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 0);
    EXPECT_TRUE(popups().isTouchEnabled());
    ASSERT_TRUE(popups().isShown(Popup::WhitePopupBox)) << "the first time in a stage, the notice explains it";
    // The notice is closed first, as the next touch is meant for the board.
    popups().popup(Popup::WhitePopupBox)->fnCloseByBack();

    drag(board, {{1, 1}});
    EXPECT_EQ(board.markerCount(), 0U) << "the next touch takes the marks away";
    EXPECT_FALSE(board.caption()->isVisible());
}

TEST_F(GamePlayTest, HintsAreChargedOnceEachSurviveARestartAndTheSolvingOneIsChargedToo) {
    stages({fiveRows(1), fiveRows(2)});
    startAndSettle();
    // One coin short of the price of 50.
    saved().m_nCoin = 49;
    GamePlay& board = play(0, 2);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 49) << "too few coins give nothing";
    EXPECT_EQ(hub().getUseHintCount(), 0);

    // Exactly five hints at 50, one for each colour: two now leave 150, and the three after the
    // restart bring it to 0.
    saved().m_nCoin = 250;
    host().hint(50);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(hub().getUseHintCount(), 2);
    EXPECT_EQ(board.rules()->fnConnectLineCount(), 2);

    host().restartStage();
    game->wait(0.6F);
    // Fetched from the host again, so that the comparison with board shows whether the restart
    // made a new layer.
    const GamePlay& again = *dynamic_cast<GamePlay*>(host().getRunningGame());
    EXPECT_EQ(&again, &board) << "a restart keeps the layer";
    EXPECT_EQ(again.rules()->fnConnectLineCount(), 2) << "the bought lines are drawn again, free";
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(again.hintColors().size(), 2U);

    // These three draw the remaining colours, and the third of them solves the board.
    host().hint(50);
    host().hint(50);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 0) << "the hint that solves is charged too";
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 1);
    // Enough coins for one more hint, so a refusal can come from the solved board alone and not
    // from an empty purse.
    saved().m_nCoin = 50;
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 50) << "a solved board takes no hint";
}

TEST_F(GamePlayTest, ABoughtHintCountsOnceInTheHistoryOverThreeRestarts) {
    stages({fiveRows(1), fiveRows(2)});
    startAndSettle();
    saved().m_nCoin = 100;
    const GamePlay& board = play(0, 2);
    // The baseline is taken before the purchase; the helper at the end compares against it.
    const int history = hub().getHistoryHintCount();
    ASSERT_TRUE(host().hint(50));
    // Each restart draws the bought line again. If that went through the paid path, the coins and
    // both counters would move with every round.
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_EQ(board.rules()->fnConnectLineCount(), 1) << "the bought line is drawn again";
    EXPECT_EQ(saved().m_nCoin, 50);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
}

TEST_F(GamePlayTest, AMissingOrBrokenStageIsLoggedWithItsFileAndStageAndLeavesTheBoardEmpty) {
    tagBAGICDATA wide = fiveRows(2);
    // Six columns against five rows: the record is there but not square. linkRow() numbers the
    // cells with this width too, so (1, 2) is written as 2 * 6 + 1 = 13.
    wide.size_w = 6;
    stages({fiveRows(1), wide});
    startAndSettle();
    // Drops what the start may have logged, so that the exact match below sees the errors of this
    // stage alone.
    game->takeErrors();
    const GamePlay& broken = play(0, 2);
    EXPECT_THAT(game->takeErrors(), ElementsAre(HasSubstr("stage 2 of data/linkdata.csv cannot be played")));
    EXPECT_THAT(broken.tiles(), IsEmpty());
    // Plain design points, because an empty board has no cells to aim at.
    game->drag(std::vector<Vec2>{{100, 500}, {300, 500}});
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 2), 0);

    play(0, 40);
    EXPECT_THAT(game->takeErrors(), ElementsAre(HasSubstr("data/linkdata.csv has no stage 40")));
    host().leaveStage();
    EXPECT_EQ(host().getRunningGame(), nullptr) << "the empty stage can be left";
}

TEST_F(GamePlayTest, TheTutorialLetsOnlyTheNextColourBeDrawnAndOnlyOverItsSolution) {
    std::vector<tagBAGICDATA> rows;
    // The second package starts at record 51, after the fifty of the first, so play(1, 1) needs
    // that many rows.
    for (int stage = 1; stage <= 51; ++stage) rows.push_back(fiveRows(stage));
    stages(rows);
    startAndSettle();
    GamePlay& board = play(0, 1);
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_TRUE(board.fnIsTutorial());
    // Row 1 is colour 2's own solution, but colour 1 comes first, so nothing may be drawn.
    drag(board, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    EXPECT_THAT(lineCells(*board.rules(), 2), IsEmpty());
    // The step to (1, 1) leaves colour 1's solution; the line keeps the two cells before it.
    drag(board, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_THAT(lineCells(*board.rules(), 1), ElementsAre(GridPos{0, 0}, GridPos{1, 0}));
    // Picks the line up at its last cell, which extends it, where a touch on a bulb would start it
    // afresh.
    drag(board, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_TRUE(board.rules()->fnCompleteLineCheck(1));
    EXPECT_EQ(board.rules()->tutorialColor(), 2);

    const GamePlay& later = play(1, 1);
    EXPECT_FALSE(later.fnIsTutorial());
    EXPECT_EQ(later.tutorialHand(), nullptr);
    EXPECT_THAT(later.gridLines(), IsEmpty()) << "only the first package draws its grid";
}

TEST_F(GamePlayTest, EachSkinBuildsItsOwnCellPicturesOnTheSameLayout) {
    stages({fiveRows(1), fiveRows(2)});
    for (const int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        // Set before startAndSettle(), which starts the game anew for each skin with these
        // settings.
        runOptions.settings = {{"CurrentSkin", std::to_string(skin)}};
        startAndSettle();
        GamePlay& board = play(0, 2);
        const bool paper = skin == 1;
        const tagTILEINFO& bulb = *board.tiles()[0];
        // Bulbs stand in columns 0 and 4; tile 7 lies between them, at 1 * 5 + 2 when counted
        // along the rows.
        const tagTILEINFO& free = *board.tiles()[7];
        EXPECT_EQ(bulb.m_pTouchCircle == nullptr, paper);
        EXPECT_EQ(bulb.m_pBulbGlowA == nullptr, paper);
        EXPECT_EQ(bulb.m_pBulbEffect != nullptr, paper);
        EXPECT_EQ(free.m_pDotA->getOpacity(), paper ? 255 : 120);
        EXPECT_GT(bulb.m_fBulbScale, 0);
        // Rows run along x and columns up: column 4 of row 0 stands at the top of the left-most column.
        const Vec2 corner = board.cellCentre({4, 0});
        EXPECT_FLOAT_EQ(corner.x, board.cellCentre({0, 0}).x);
        EXPECT_GT(corner.y, board.cellCentre({3, 0}).y);
        EXPECT_GT(board.cellCentre({0, 1}).x, corner.x);

        const Size side = board.board()->getContentSize();
        EXPECT_FLOAT_EQ(board.caption()->getPosition().y, side.height);
        board.fnChangeLanguage();
        EXPECT_FLOAT_EQ(board.caption()->getPosition().y, side.height + 50);
        EXPECT_FALSE(board.caption()->isVisible());
    }
}

} // namespace
} // namespace lumidor
