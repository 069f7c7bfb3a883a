/*
 * Plays small figures on a running game and compares three things: the line and bulb sprites the
 * layer shows, the rules object behind them, and what ends up in the save. The constructor writes
 * the stage table, play() loads it and returns the layer the host is running, and touches then go
 * through the game with drag() or straight to the layer with swipe(). Figures are given as grid
 * cells and turned into board points by cellCentre, so a figure's touches follow the layout.
 */
#include "core/CoreFixture.h"

#include "data/GameData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "games/path/oneline/GamePlayOneLine.h"

namespace lumidor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// A, M and B share row 4, with M halfway between A and B and kBeyondB six columns past B. The
// swipe tests need them in line: with B on another row, a straight finger from A would no longer
// cross the bulb in between.
constexpr OneLineCell kA{4, 4}, kB{12, 4}, kC{8, 12}, kD{12, 12}, kE{4, 12}, kM{8, 4}, kBeyondB{18, 4};
constexpr float kSettle = 0.7F;

int number(OneLineCell cell) {
    return cell.column + kOneLineGridColumns * cell.row;
}

/// A stage row: its bulbs, and its lines as (from, to, kind).
std::string row(int stage, std::initializer_list<OneLineCell> bulbs,
                std::initializer_list<std::tuple<OneLineCell, OneLineCell, int>> lines) {
    std::string text = fmt::format("{},Figure,", stage);
    // The last character written decides the separator: right after a comma the list is still
    // empty, so the first entry gets no '^'. Bulbs numbered 5 and 9 come out as "5^9".
    for (const OneLineCell bulb : bulbs) text += fmt::format("{}{}", text.back() == ',' ? "" : "^", number(bulb));
    text += ',';
    for (const auto& [a, b, kind] : lines)
        text += fmt::format("{}{}#{}#{}", text.back() == ',' ? "" : "^", number(a), number(b), kind);
    return text;
}

/// ONELINE over a stage file of the test's own, played through the host and real touches.
class GamePlayOneLineTest : public CoreTest {
protected:
    GamePlayOneLineTest() {
        gameTable();
        const std::string tutorial = row(1, {kA, kB, kC}, {{kA, kB, 0}, {kB, kC, 0}, {kC, kA, 0}});
        // A doubled side A-B and a one-way side A to C: the stroke runs A, B, A, C, B.
        const std::string doubled = row(2, {kA, kB, kC}, {{kA, kB, 0}, {kB, kA, 0}, {kA, kC, 1}, {kC, kB, 0}});
        const std::string pair = row(3, {kA, kB}, {{kA, kB, 0}});
        // Four sides and the diagonal A-D make five lines and six steps, A, B, D, E, A, D, which
        // is exactly two hints of three steps.
        const std::string square =
            row(4, {kA, kB, kD, kE}, {{kA, kB, 0}, {kB, kD, 0}, {kD, kE, 0}, {kE, kA, 0}, {kA, kD, 0}});
        // Its only line ends at C, which is not among its bulbs, so the stage has bulbs to touch
        // but no line to light.
        const std::string broken = row(5, {kA, kB}, {{kA, kC, 0}});
        // The line A-B runs straight over the bulb M, which only C joins.
        const std::string over = row(6, {kA, kM, kB, kC}, {{kA, kB, 0}, {kB, kC, 0}, {kC, kM, 0}});
        table("data/OneLine.csv", {"stage,stageneme,bulb,line", tutorial, doubled, pair, square, broken, over}, true);
    }

    // The layer belongs to the host, not to the test. A test that starts a second stage must take
    // a new reference from the second call.
    GamePlayOneLine& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal) {
        GameData::getShareGameData()->fnLoadStageTable(ONELINE);
        startStage(ONELINE, 0, stage, mode);
        game->wait(kSettle);
        auto* running = dynamic_cast<GamePlayOneLine*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    /// A finger from bulb to bulb, in design points.
    void drag(const GamePlayOneLine& board, std::initializer_list<OneLineCell> cells) {
        std::vector<Vec2> points;
        for (const OneLineCell cell : cells)
            points.push_back(
                HeadlessGame::toDesign(board.board()->convertToWorldSpace(GamePlayOneLine::cellCentre(cell))));
        game->drag(points);
    }

    /// A finger too fast for the screen to see between: one move to each board point, straight to the layer.
    static void swipe(GamePlayOneLine& board, std::initializer_list<Vec2> local) {
        // The layer gets only the positions given here and must work out for itself what lay
        // between them. Two points make one began, one moved and one ended at the same place as
        // the move. The list must not be empty, since front() and back() are read.
        std::vector<Touch> touches;
        for (const Vec2 p : local) touches.push_back({board.board()->convertToWorldSpace(p), {}});
        board.onTouchBegan(touches.front());
        for (std::size_t i = 1; i < touches.size(); ++i) board.onTouchMoved(touches[i]);
        board.onTouchEnded(touches.back());
    }

    // A line without a light sprite reads as unlit. The index is the line's place in the stage
    // row, so the two halves of a double are asked for separately.
    static bool lit(const GamePlayOneLine& board, std::size_t line) {
        const Sprite* sprite = board.lines()[line].m_pLightLine;
        return sprite && sprite->isVisible();
    }
};

TEST_F(GamePlayOneLineTest, ADoubleTakesTwoPassesAndRefusesAThirdAnArrowRefusesTheReverseAndUndoWalksBack) {
    startAndSettle();
    GamePlayOneLine& board = play(2);
    ASSERT_EQ(board.lines().size(), 4U);
    EXPECT_EQ(board.lines()[0].m_pGrayLine, nullptr) << "the pair shows one dotted unlit line";
    drag(board, {kA, kB});
    EXPECT_TRUE(lit(board, 0)) << "dotted after the first pass";
    drag(board, {kA, kB, kA});
    EXPECT_FALSE(lit(board, 0));
    EXPECT_TRUE(lit(board, 1)) << "solid after the second";
    drag(board, {kA, kB});
    EXPECT_EQ(board.rules()->history().size(), 2U) << "a third pass is refused";
    EXPECT_EQ(board.rules()->strokeEnd(), kA);
    drag(board, {kA, kC, kA});
    EXPECT_EQ(board.rules()->strokeEnd(), kC) << "the arrow points from A to C only";
    EXPECT_TRUE(lit(board, 2));

    board.fnUndo();
    EXPECT_FALSE(lit(board, 2));
    board.fnUndo();
    EXPECT_TRUE(lit(board, 0)) << "undo returns the double to dotted";
    EXPECT_FALSE(lit(board, 1));
    EXPECT_EQ(saved().stageState(ONELINE, 0, 2), 0);
    // After the undos the stroke ends at B, so the finger takes up there: B-A is the double's
    // second pass, then come A-C and C-B.
    drag(board, {kB, kA, kC, kB});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(saved().stageState(ONELINE, 0, 2), 1);
}

TEST_F(GamePlayOneLineTest, ASwipePastAJoinedBulbLightsTheLineWithNoTouchOnTheBulb) {
    startAndSettle();
    GamePlayOneLine& board = play(3);
    swipe(board, {GamePlayOneLine::cellCentre(kA), GamePlayOneLine::cellCentre(kBeyondB)});
    EXPECT_TRUE(lit(board, 0));
    EXPECT_TRUE(board.fnIsSolved());
    // The swipe came straight to the layer; the host sees the solve in the next frame.
    game->advance(1);
    EXPECT_EQ(saved().stageState(ONELINE, 0, 3), 1);
    EXPECT_FALSE(popups().isTouchEnabled()) << "input waits for the result screen";
}

TEST_F(GamePlayOneLineTest, ASwipeCatchesABulbThatAnotherLineRunsOverOnlyThroughItsMiddle) {
    startAndSettle();
    GamePlayOneLine& board = play(6);
    // The finger crosses M on its way from A to B, yet the pass goes to B, because no line joins A
    // and M.
    drag(board, {kA, kB, kC});
    ASSERT_EQ(board.rules()->strokeEnd(), kC);
    const Vec2 m = GamePlayOneLine::cellCentre(kM);
    const float pitch = GamePlayOneLine::cellCentre({1, 0}).x - GamePlayOneLine::cellCentre({0, 0}).x;
    const Vec2 c = GamePlayOneLine::cellCentre(kC);
    // C is on row 12 and the finger ends two rows below M's row 4, so it passes M's height after 8
    // of 10 rows. By then it has 8/10 of the half-pitch shift and runs 0.4 pitch beside M's
    // middle, too far off to catch it.
    swipe(board, {c, m + Vec2{pitch / 2, -2 * pitch}});
    EXPECT_EQ(board.rules()->strokeEnd(), kC) << "past M's side, between the cells around it";
    swipe(board, {c, m + Vec2{0, -2 * pitch}});
    EXPECT_EQ(board.rules()->strokeEnd(), kM) << "straight through its middle";
    EXPECT_TRUE(board.fnIsSolved());
}

TEST_F(GamePlayOneLineTest, TwoHintsSurviveARestartFreeAndNoHintIsTakenOnceSolved) {
    startAndSettle();
    saved().m_nCoin = 250;
    GamePlayOneLine& board = play(4);
    host().hint(50);
    game->wait(1.5F);
    host().hint(50);
    game->wait(1.5F);
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(hub().getUseHintCount(), 2);

    host().restartStage();
    game->wait(3);
    // The reference taken before the restart is read again below, so the test has to stop here if
    // the host made a new layer.
    ASSERT_EQ(&board, dynamic_cast<GamePlayOneLine*>(host().getRunningGame())) << "a restart keeps the layer";
    EXPECT_EQ(saved().m_nCoin, 150) << "bought hints come back free";
    EXPECT_EQ(board.rules()->hintsGiven(), 2);
    int shown = 0;
    for (std::size_t i = 0; i < board.bulbs().size(); ++i) {
        // One bulb can carry several numbers: A has steps 1 and 5, D has 3 and 6, B and E have one
        // each, so four bulbs add up to 6.
        shown += board.rules()->bulbs()[i].shown;
        EXPECT_TRUE(board.bulbs()[i].m_pNumberLabel->isVisible()) << "bulb " << i;
    }
    EXPECT_EQ(shown, 6) << "steps 1 to 6";

    host().hint(50);
    EXPECT_EQ(saved().m_nCoin, 150) << "a hint past the last step is not charged";
    game->back();
    game->wait(1);
    drag(board, {kA, kB, kD, kE, kA, kD});
    EXPECT_TRUE(board.fnIsSolved());
}

TEST_F(GamePlayOneLineTest, ABoughtHintCountsOnceInTheHistoryOverThreeRestarts) {
    startAndSettle();
    saved().m_nCoin = 100;
    const GamePlayOneLine& board = play(4);
    const int history = hub().getHistoryHintCount();
    ASSERT_TRUE(host().hint(50));
    for (int restart = 0; restart < 3; ++restart) {
        game->wait(1.5F);
        host().restartStage();
    }
    game->wait(1.5F);
    EXPECT_EQ(board.rules()->hintsGiven(), 1) << "the bought numbers are shown again";
    EXPECT_EQ(saved().m_nCoin, 50);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    expectHintCountedOnce(history);
}

TEST_F(GamePlayOneLineTest, LeavingRightAfterTheLastPassKeepsTheClearAndItsExperience) {
    startAndSettle();
    const GamePlayOneLine& board = play(3);
    const int exp = saved().m_nExp;
    drag(board, {kA, kB});
    // The stage is deleted without waiting for the result screen, so neither the clear nor its
    // experience may depend on that screen being reached.
    hub().deleteRunningStages();
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(saved().stageState(ONELINE, 0, 3), 1);
    EXPECT_EQ(saved().m_nExp, exp + hub().GetAddExp()) << "the first clear's experience is earned at the solve";
}

TEST_F(GamePlayOneLineTest, TheTutorialTakesOnlyItsLineInTurnAndUndoGivesTheLineBackToTheHand) {
    startAndSettle();
    GamePlayOneLine& board = play(1, eGAME_TYPE::TryOut);
    ASSERT_NE(board.tutorialHand(), nullptr);
    EXPECT_TRUE(board.fnIsTutorial());
    drag(board, {kB, kC});
    EXPECT_FALSE(board.rules()->hasStroke()) << "only the first line's start begins the stroke";
    // A and C are joined, but by the tutorial's third line. C is refused while the first line is
    // due, and the lone bulb A does not survive the touch as a stroke.
    drag(board, {kA, kC});
    EXPECT_FALSE(board.rules()->hasStroke()) << "and only its end continues it";
    drag(board, {kA, kB, kC});
    EXPECT_EQ(board.rules()->tutorialStep(), 2U);
    board.fnUndo();
    board.fnUndo();
    EXPECT_EQ(board.rules()->tutorialStep(), 0U);
    game->wait(0.1F);
    EXPECT_EQ(board.tutorialHand()->getPosition(), GamePlayOneLine::cellCentre(kA)) << "the hand shows line 1 again";
    drag(board, {kA, kB, kC, kA});
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr);
    EXPECT_TRUE(host().solved());
}

// Both modes play stage 3, the daily one first: the 0 after it shows that it wrote nothing, and
// the 1 can then come only from the normal clear.
TEST_F(GamePlayOneLineTest, AClearInDailyPlayWritesNoDigitAndANormalClearWritesItOnce) {
    startAndSettle();
    GamePlayOneLine& daily = play(3, eGAME_TYPE::DailyMission);
    drag(daily, {kA, kB});
    ASSERT_TRUE(daily.fnIsSolved());
    EXPECT_EQ(saved().stageState(ONELINE, 0, 3), 0);
    game->wait(3);
    GamePlayOneLine& normal = play(3);
    drag(normal, {kA, kB});
    ASSERT_TRUE(normal.fnIsSolved());
    EXPECT_EQ(saved().stageState(ONELINE, 0, 3), 1);
    EXPECT_TRUE(hub().getbIsFirstStageClear());
    saved().m_nCoin = 100;
    host().hint(0);
    host().hint(50);
    EXPECT_EQ(normal.rules()->hintsGiven(), 0);
    EXPECT_EQ(saved().m_nCoin, 100) << "a solved board takes no hint, nor the gift's";
    host().restartStage();
    game->wait(0.6F);
    EXPECT_TRUE(normal.fnIsSolved()) << "a restart after the solve is refused";
    game->wait(3);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
}

// Counted from the end of the drag, the checks fall at 1.3, 2.8 and 3.8 seconds: result open with
// the lock held, board hidden, lock released. If the timing of the clear changes, each check must
// stay inside its phase.
TEST_F(GamePlayOneLineTest, TheRouletteHidesTheClearedBoardOverTheResultAndItsLockIsReleased) {
    startAndSettle();
    hub().setIsStartAD(true);
    hub().setResultRouleteTimer(0);
    hub().setGameResultClearCount(5);
    GamePlayOneLine& board = play(3);
    drag(board, {kA, kB});
    ASSERT_TRUE(board.fnIsSolved());
    game->wait(1.3F);
    EXPECT_TRUE(popups().isShown(Popup::GameResult)) << "the result opens as the board starts to move";
    EXPECT_TRUE(popups().isNextStageLocked());
    EXPECT_TRUE(board.board()->isVisible());
    game->wait(1.5F);
    EXPECT_FALSE(board.board()->isVisible()) << "the roulette takes the board's place";
    game->wait(1);
    EXPECT_FALSE(popups().isNextStageLocked());
}

TEST_F(GamePlayOneLineTest, AMissingOrBrokenStageIsLoggedLeavesTheBoardEmptyAndNeverClears) {
    startAndSettle();
    game->takeErrors();
    saved().m_nCoin = 100;
    GamePlayOneLine& broken = play(5);
    EXPECT_THAT(game->takeErrors(), testing::ElementsAre(HasSubstr("stage 5 of data/OneLine.csv cannot be played")));
    EXPECT_THAT(broken.lines(), IsEmpty());
    // Its bulbs still stand, but no stroke between them ever counts as a solve.
    drag(broken, {kA, kB});
    host().hint(50);
    // A stage without lines has nothing left to light, and a bare test that every line is lit
    // would hold for an empty list. The layer must still not count it as solved.
    EXPECT_FALSE(broken.fnIsSolved());
    EXPECT_EQ(saved().stageState(ONELINE, 0, 5), 0);
    EXPECT_TRUE(popups().isTouchEnabled());
    GamePlayOneLine& board = play(40);
    EXPECT_THAT(game->takeErrors(), testing::ElementsAre(HasSubstr("data/OneLine.csv has no stage 40")));
    EXPECT_THAT(board.bulbs(), IsEmpty());
    host().hint(50);
    game->drag(std::vector<Vec2>{{100, 500}, {300, 500}});
    game->wait(2);
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().stageState(ONELINE, 0, 40), 0);
    host().leaveStage();
    EXPECT_EQ(host().getRunningGame(), nullptr) << "the empty stage can be left";
}

} // namespace
} // namespace lumidor
