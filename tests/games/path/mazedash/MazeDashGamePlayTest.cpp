/*
 * Plays maze stages through the running host with drags, hints, restarts and Back, and checks the
 * board's nodes, the saved progress and the coins. The fixture writes a small stage table from
 * drawn mazes, and each test starts a stage from it and gets the running game to look at. Moves
 * take game time, so tests wait for a dash to end before they read the face, or leave the wait out
 * on purpose to act in the middle of a dash.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "games/path/mazedash/MazeDashGamePlay.h"

#include <fmt/format.h>

namespace lumidor::mazedash {
namespace {

using testing::HasSubstr;

/// One row of the maze table from drawn rows, top first: the objects ('S' start, '#' cell, 'B' block, 'W' warp, 'K'
/// key, 'L' lock, '<' '>' '^' 'v' arrows, '.' none), the sequence digits and the order digits.
std::string mazeRow(int index, int rotate, const std::vector<std::string>& cells,
                    const std::vector<std::string>& sequences, const std::vector<std::string>& orders) {
    const int height = static_cast<int>(cells.size());
    const int width = static_cast<int>(cells.front().size());
    std::vector<std::string> data, numbers, objects;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The table lists cells from the bottom row up while the drawing starts at the top, so
            // the rows are flipped: with a height of 4, y = 0 reads drawn row 3.
            const auto row = static_cast<std::size_t>(height - 1 - y);
            const auto column = static_cast<std::size_t>(x);
            const char c = cells[row][column];
            // A hole gets 0 in all three lists, whatever stands at its place in the digit rows.
            data.push_back(c == '.' ? "0" : std::string(1, sequences[row][column]));
            numbers.push_back(c == '.' ? "0" : std::string(1, orders[row][column]));
            // The start is written as 0, like a plain cell. In the stages below it stands out by
            // its digits alone: sequence 1 and order 0.
            const char* object = c == 'B'   ? "1"
                                 : c == 'W' ? "50"
                                 : c == 'K' ? "60"
                                 : c == 'L' ? "61"
                                 : c == '^' ? "100"
                                 : c == 'v' ? "101"
                                 : c == '<' ? "102"
                                 : c == '>' ? "103"
                                            : "0";
            objects.emplace_back(object);
        }
    // The three lists are joined by '#' because commas separate the columns. The six counts are
    // written as 0 even for mazes that have such objects.
    return fmt::format("{},{},{},{},0,0,0,0,0,0,{},{},{}", width, height, index, rotate, fmt::join(data, "#"),
                       fmt::join(numbers, "#"), fmt::join(objects, "#"));
}

// The values of a row are written by position, so these names must stay in the order of the format
// string in mazeRow.
constexpr const char* kHeader = "Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,"
                                "KeyboxCount,MapData,MapNumber,MapObjectData";

// Every kind of object: the key on the first dash, a block that stops it, an arrow that turns the third into a
// warp, and the lock the key opened on the last.
const std::vector<std::string> kEveryObject{"###W..", "L.....", "#..W#<", "SK##B#"};
// A cell's digit is the dash that covers it plus one, as the start holds 1. The dashes go right to
// the block, right through it to the corner, up into the arrow and through the warps to the top
// left, then down through the lock. That makes four dashes and a last sequence of 5.
const std::vector<std::string> kEveryObjectSequences{"4444..", "5.....", "5..444", "122233"};
// Orders count the cells within one dash. The third dash runs from 1 on the arrow to 3 on the
// first warp, goes on with 4 on its partner in the top row and ends with 7.
const std::vector<std::string> kEveryObjectOrders{"7654..", "1.....", "2..321", "012312"};

/// MAZEDASH over a stage table of the test's own, played through the host.
class MazeDashGamePlayTest : public CoreTest {
protected:
    MazeDashGamePlayTest() {
        gameTable();
        table("data/MazeRun.csv",
              {kHeader,
               mazeRow(1, 0, {"####", "#..#", "#..#", "S..#"}, {"2333", "2..4", "2..4", "1..4"},
                       {"3123", "2..2", "1..1", "0..3"}),
               mazeRow(7, 90, {"#.", "S#"}, {"2.", "13"}, {"1.", "01"}),
               mazeRow(8, 0, kEveryObject, kEveryObjectSequences, kEveryObjectOrders),
               mazeRow(9, 0, {"S###"}, {"1222"}, {"0123"}),
               mazeRow(10, 0, {"....#", "SW.W#"}, {"....3", "12.22"}, {"....0", "01.23"})},
              true);
    }

    // Loads the test's table, starts the stage and returns the game that the host is running. The
    // reference goes with that game: tests stop using it once they start another stage or leave
    // with Back.
    MazeDashGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(MAZEDASH);
        startStage(MAZEDASH, 0, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<MazeDashGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A swipe across the middle of the screen, in design points.
    void swipe(Vec2 by) {
        const std::array points{Vec2{360, 700}, Vec2{360, 700} + by};
        game->drag(points);
        // Gives the dash time to end, so that callers see the face at rest. Tests that need a
        // moving face drag or touch for themselves.
        game->wait(1);
    }

    static MazePoint facePoint(const MazeDashGamePlay& board) {
        return board.rules().cells()[board.rules().face()].pos;
    }
};

TEST_F(MazeDashGamePlayTest, OnATurnedBoardARightSwipeMovesUpTheMap) {
    startAndSettle();
    MazeDashGamePlay& board = play(7);
    EXPECT_FLOAT_EQ(board.board()->getRotation(), 90);
    swipe({200, 0});
    EXPECT_EQ(facePoint(board), (MazePoint{0, 1}));
    // Tiles share their index with the cells of the rules, and the drawn face must end on the tile
    // where the rules put it.
    EXPECT_TRUE(board.face()->m_pClip->getPosition() == board.tiles()[board.rules().face()]->m_vPos);
}

TEST_F(MazeDashGamePlayTest, TheBoardFitsItsMazeAndKeepsItsPicturesUpright) {
    startAndSettle();
    MazeDashGamePlay& turned = play(7);
    // Two cells across fill the 640-point board; the backgrounds turn back against the board's quarter turn.
    EXPECT_FLOAT_EQ(turned.boardScale(), 4);
    EXPECT_FLOAT_EQ(turned.tiles()[0]->m_pBack->getRotation(), 270);
    EXPECT_FLOAT_EQ(turned.face()->m_pMouth->getRotation(), 270);

    MazeDashGamePlay& board = play(8);
    // Six cells of 80 points must fit into 640 points, which gives a scale of about 1.33.
    EXPECT_FLOAT_EQ(board.boardScale(), 640.0F / (6 * 80));
    std::vector<std::size_t> pieces;
    int clips = 0;
    // Blocks and locks are built from pieces and the other objects from a clip, so the two are
    // counted apart.
    for (const auto& tile : board.tiles()) {
        if (tile->m_pObjectBlock) pieces.push_back(tile->m_pObjectBlock->m_vecPiece.size());
        clips += tile->m_pObjectClip ? 1 : 0;
    }
    EXPECT_THAT(pieces, testing::UnorderedElementsAre(9U, 6U)) << "a block and a lock";
    EXPECT_EQ(clips, 4) << "the key, two warps and the arrow";
}

TEST_F(MazeDashGamePlayTest, AClearIsRecordedOnlyInNormalPlay) {
    struct Case {
        eGAME_TYPE mode;
        int digit;
    };
    for (const Case c : {Case{eGAME_TYPE::Normal, 1}, Case{eGAME_TYPE::DailyMission, 0}, Case{eGAME_TYPE::TryOut, 0}}) {
        startAndSettle();
        // The array counts stages from 0, so index 8 is stage 9. Without this reset the clear from
        // the normal case would still be there when the other modes expect 0.
        saved().m_cStageState[MAZEDASH][0][8] = 0;
        MazeDashGamePlay& board = play(9, c.mode);
        swipe({0, 30});
        EXPECT_FALSE(board.fnIsSolved()) << "a short swipe starts nothing";
        swipe({200, 0});
        EXPECT_TRUE(board.fnIsSolved());
        host().restartStage();
        game->wait(2);
        EXPECT_TRUE(board.fnIsSolved()) << "a restart after the solve is ignored";
        EXPECT_EQ(saved().stageState(MAZEDASH, 0, 9), c.digit) << static_cast<int>(c.mode);
        // The result is shown in all three modes, even where nothing is recorded.
        EXPECT_TRUE(popups().isShown(Popup::GameResult));
    }
}

TEST_F(MazeDashGamePlayTest, TheSolvingSwipeIsKeptWhenTheStageIsLeftWhileTheFaceStillDashes) {
    startAndSettle();
    MazeDashGamePlay& board = play(9);
    const int exp = saved().m_nExp;
    const int gain = hub().GetAddExp();
    // Drags without the helper, because its wait would let the dash end before Back is pressed.
    const std::array points{Vec2{360, 700}, Vec2{560, 700}};
    game->drag(points);
    ASSERT_TRUE(board.moving()) << "the face is still on its way to the last cell";
    EXPECT_TRUE(board.fnIsSolved()) << "the rules know the dash covers the maze";
    game->back();
    ASSERT_EQ(host().getRunningGame(), nullptr) << "Back left the stage";
    EXPECT_EQ(saved().stageState(MAZEDASH, 0, 9), 1);
    EXPECT_EQ(saved().m_nExp, exp + gain);
    // Checks the stored value as well as the one in memory, so the gain must have been written by
    // the time the stage is gone.
    EXPECT_EQ(store().getInt("UserExpData"), exp + gain);
}

TEST_F(MazeDashGamePlayTest, ARestartReplaysABoughtHintForNothing) {
    startAndSettle();
    saved().m_nCoin = 1000;
    MazeDashGamePlay& board = play(8);
    // Taken before the hint, so that the check at the end can tell whether the history grew by
    // one.
    const int history = hub().getHistoryHintCount();
    host().hint(50);
    game->wait(1.5F);
    // Three rounds make a repeated charge plain: paying at each restart would leave 800 coins
    // instead of 950.
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(1.5F);
        EXPECT_EQ(board.rules().faceSequence(), 2) << "the hinted dash replays";
    }
    EXPECT_EQ(board.hintCount(), 1);
    EXPECT_EQ(saved().m_nCoin, 950);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
}

TEST_F(MazeDashGamePlayTest, RepeatedHintsAloneSolveAStageWithEveryObject) {
    startAndSettle();
    saved().m_nCoin = 1000;
    MazeDashGamePlay& board = play(8);
    for (int hint = 1; hint <= 4; ++hint) {
        host().hint(50);
        EXPECT_EQ(board.hintCount(), hint);
        // Must outlast the replay of all the dashes revealed so far, which grows with each hint.
        game->wait(1.5F);
        EXPECT_EQ(board.rules().faceSequence(), hint + 1) << "hint " << hint;
    }
    EXPECT_TRUE(board.fnIsSolved());
    // Four hints at 50 coins each.
    EXPECT_EQ(saved().m_nCoin, 800);
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 800) << "no hint and no charge once solved";
}

TEST_F(MazeDashGamePlayTest, AHintDuringTheReplayRevealsOneMore) {
    startAndSettle();
    saved().m_nCoin = 1000;
    MazeDashGamePlay& board = play(8);
    host().hint(0);
    EXPECT_EQ(saved().m_nCoin, 1000) << "the gift's free hint charges nothing";
    // A free hint still counts as a used one.
    EXPECT_EQ(hub().getUseHintCount(), 1);
    game->wait(1.5F);
    host().hint(50);
    game->wait(1.5F);
    ASSERT_EQ(board.hintCount(), 2);
    host().hint(50);
    // Moves on just far enough for the replay to be under way when the next hint comes.
    game->advance(1);
    ASSERT_TRUE(board.moving()) << "the revealed dashes replay";
    host().hint(50);
    EXPECT_EQ(board.hintCount(), 4) << "the second press adds one, wherever the replay has got to";
    // Three of the four hints were paid for: 1000 - 3 * 50.
    EXPECT_EQ(saved().m_nCoin, 850);
    game->wait(2);
    EXPECT_TRUE(board.fnIsSolved());
}

TEST_F(MazeDashGamePlayTest, TheTutorialTakesOnlyItsSwipeAndHintsCostNothingThere) {
    startAndSettle();
    saved().m_nCoin = 1000;
    MazeDashGamePlay& board = play(1);
    ASSERT_TRUE(board.fnIsTutorial());
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_EQ(board.tutorialDirect(), kDirectUp);
    // During the tutorial a hint is refused outright: it neither reveals a dash nor takes coins.
    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 1000);
    EXPECT_EQ(board.hintCount(), 0);
    swipe({200, 0});
    EXPECT_EQ(board.rules().path().size(), 1U) << "only the hand's swipe is taken";
    // Positive y is up on the screen. The expected swipe then follows the ring: up the left side,
    // right along the top and down the right side, which covers the maze.
    swipe({0, 200});
    EXPECT_EQ(facePoint(board), (MazePoint{0, 3}));
    EXPECT_EQ(board.tutorialDirect(), kDirectRight);
    swipe({200, 0});
    swipe({0, -200});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr);
}

TEST_F(MazeDashGamePlayTest, ATouchBegunDuringADashIsNoSwipe) {
    startAndSettle();
    MazeDashGamePlay& board = play(8);
    // Calls the touch handlers directly, because the test has to choose where the start and the
    // end of a touch fall in relation to the dash.
    board.onTouchBegan({.location = {0, 0}, .startLocation = {}});
    board.onTouchEnded({.location = {200, 0}, .startLocation = {}});
    ASSERT_TRUE(board.moving());
    board.onTouchBegan({.location = {0, 0}, .startLocation = {}});
    game->wait(1);
    ASSERT_FALSE(board.moving());
    const std::size_t before = board.rules().path().size();
    // The dash is over by now, but the touch began while it ran, so it must not count. The face
    // rests at (3,0) below an unvisited warp, so an accepted swipe up would make the path longer
    // and show here.
    board.onTouchEnded({.location = {0, 300}, .startLocation = {}});
    game->wait(1);
    EXPECT_EQ(board.rules().path().size(), before);
}

TEST_F(MazeDashGamePlayTest, WarpParticlesLeaveTheSourceFarOnlyOnTheirFirstFlight) {
    startAndSettle();
    // The swipe covers the row but leaves the cell above its right end, so the stage stays
    // unsolved while the particles are watched.
    MazeDashGamePlay& board = play(10);
    swipe({200, 0});
    ASSERT_EQ(facePoint(board), (MazePoint{4, 0})) << "through the warp and on to the wall";
    // The source is the warp that the dash entered, and the partner is the one it came out of.
    // They stand two cells apart, which is 160 points.
    const int source = board.rules().cellAt({1, 0});
    const int partner = board.rules().cellAt({3, 0});
    Sprite* tail = board.tiles()[static_cast<std::size_t>(source)]->m_pWarpTail;
    ASSERT_NE(tail, nullptr);
    ASSERT_NE(board.tiles()[static_cast<std::size_t>(partner)]->m_pWarpTail, nullptr);
    ASSERT_EQ(tail->getChildrenCount(), 20);
    // Every particle has begun (within 2 s) and ended (within 1 s) its first flight; the later ones end within
    // 0.4 of a cell and 7 points of the root.
    game->wait(2);
    float furthest = 0;
    // Takes 60 samples, 0.05 s apart, so 3 s of flights are watched and the largest distance is
    // kept.
    for (int sample = 0; sample < 60; ++sample) {
        game->wait(0.05F);
        for (Node* particle : tail->getChildren()) furthest = std::max(furthest, particle->getPosition().x);
    }
    // Shows that particles did move; if they all rested at the root, the upper limit below would
    // hold without proving anything.
    EXPECT_GT(furthest, 0);
    // Comes to 39 points, far short of the partner.
    EXPECT_LE(furthest, 0.4F * 80 + 7);
}

TEST_F(MazeDashGamePlayTest, AMissingStageShowsNothingAndNeverClears) {
    startAndSettle();
    saved().m_nCoin = 1000;
    // The table has no stage 30, so the game runs without a maze and the error names both the
    // table and the stage.
    MazeDashGamePlay& board = play(30);
    EXPECT_THAT(fmt::format("{}", fmt::join(game->takeErrors(), "\n")),
                testing::AllOf(HasSubstr("MazeRun.csv"), HasSubstr("30")));
    EXPECT_TRUE(board.tiles().empty());
    // Input on the empty board must do nothing: no dash, no clear and no charge for the hint.
    swipe({200, 0});
    host().hint(50);
    game->wait(1);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().m_nCoin, 1000);
    EXPECT_EQ(saved().stageState(MAZEDASH, 0, 30), 0);
}

} // namespace
} // namespace lumidor::mazedash
