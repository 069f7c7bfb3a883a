#include "core/CoreFixture.h"

#include "core/GameBase.h"
#include "core/StageClear.h"
#include "data/GameData.h"
#include "games/rearrange/pipe/PipeGamePlay.h"
#include "present/GameImageMgr.h"

#include <gmock/gmock.h>

#include <set>

namespace lumidor {
namespace {

using namespace pipe;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// Source, a straight that starts across, a straight in place, the goal: one tap solves it.
const std::string kLine = "x,4,1,0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^1#0^0#0!2#0^3#0^0#0^0#0^0#0!3#0^2#0^2#0^2#0^1#0";
/// A straight that starts across, then a junction turned by half whose branch must reach the upper goal: a hint can
/// fix the straight but never the junction, which takes two taps.
const std::string kJunction = "x,4,3,0#1^1#0^0#0^0#0^1#0!2#1^3#5^0#3^2#1^0#0!1#1^3#0^0#0^1#0^0#0!"
                              "3#1^2#0^2#0^2#0^1#0!2#2^2#0^1#0^1#0^1#0";

/// Nine sources in a row, each of a colour of its own.
const std::string kNineSources =
    "x,9,1,0#0^1#0^0#0^0#0^1#0!1#0^1#0^0#0^0#0^2#0!2#0^1#0^0#0^0#0^3#0!3#0^1#0^0#0^0#0^4#0!"
    "4#0^1#0^0#0^0#0^5#0!5#0^1#0^0#0^0#0^6#0!6#0^1#0^0#0^0#0^7#0!7#0^1#0^0#0^0#0^8#0!"
    "8#0^1#0^0#0^0#0^9#0";

/// PIPE over a stage table of the test's own, played through the host and real taps.
class PipeGamePlayTest : public CoreTest {
protected:
    PipeGamePlayTest() { gameTable(); }

    void stages(const std::vector<std::string>& lines) const {
        std::string text = "stage,w,h,data\r\n";
        int number = 0;
        for (const std::string& line : lines) text += std::to_string(++number) + line.substr(1) + "\r\n";
        CHMXMLEncryptHelper::_instance.encodeBuffer(text);
        assets.write("data/pipedata.csv", text);
    }

    PipeGamePlay& play(int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_PACKAGE_NAME package = 0) {
        GameData::getShareGameData()->fnLoadStageTable(PIPE);
        startStage(PIPE, package, stage, mode);
        game->advance(1);
        auto* running = dynamic_cast<PipeGamePlay*>(host().getRunningGame());
        EXPECT_NE(running, nullptr);
        return *running;
    }

    void tap(PipeGamePlay& board, int x, int y) {
        board.onTouchBegan({board.cellCentre(x + board.rules().width() * y), {}});
        game->wait(0.2F);
    }

    static int rotAt(const PipeGamePlay& board, int x, int y, int layer = 0) {
        return board.rules().tiles()[board.rules().tileAt(x, y)].layer[layer].rot;
    }
};

TEST_F(PipeGamePlayTest, ATapTurnsUndoTurnsBackAndTheSolvingTapSavesOnceAndIgnoresAReset) {
    stages({kLine, kLine, kLine});
    startAndSettle();
    PipeGamePlay& board = play(2);
    tap(board, 0, 0); // a source turns nothing and records nothing
    EXPECT_EQ(board.undoCount(), 0U);
    tap(board, 2, 0);
    EXPECT_EQ(rotAt(board, 2, 0), 1);
    EXPECT_EQ(board.undoCount(), 1U);
    board.fnUndo();
    game->wait(0.2F);
    EXPECT_EQ(rotAt(board, 2, 0), 0);
    EXPECT_EQ(board.undoCount(), 0U);
    EXPECT_FALSE(board.fnIsSolved());
    tap(board, 1, 0);
    ASSERT_TRUE(board.fnIsSolved());
    host().restartStage();
    game->wait(4);
    EXPECT_TRUE(board.fnIsSolved()) << "the reset came after the solve and is ignored";
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(saved().stageState(PIPE, 0, 2), 1);

    for (const eGAME_TYPE mode : {eGAME_TYPE::TryOut, eGAME_TYPE::DailyMission}) {
        popups().setShowGameResultUI(false);
        PipeGamePlay& other = play(3, mode);
        tap(other, 1, 0);
        EXPECT_TRUE(other.fnIsSolved());
        game->wait(4);
        EXPECT_EQ(saved().stageState(PIPE, 0, 3), 0) << static_cast<int>(mode);
        EXPECT_FALSE(popups().isNextStageLocked());
    }
}

TEST_F(PipeGamePlayTest, TheClearAndItsExperienceAreKeptWhenTheStageIsLeftAtTheSolvingTap) {
    // Package 1 stage 1 is stage 51; the tile still turns when the stage goes.
    stages(std::vector<std::string>(51, kLine));
    startAndSettle();
    PipeGamePlay& board = play(1, eGAME_TYPE::Normal, 1);
    const int exp = saved().m_nExp;
    game->press(HeadlessGame::toDesign(board.cellCentre(board.rules().tileAt(1, 0))));
    EXPECT_TRUE(board.fnIsSolved()) << "solved from the tap, before the tile has turned";
    hub().deleteRunningStages();
    game->release();
    EXPECT_EQ(saved().stageState(PIPE, 1, 1) & ownDigitOf(1), ownDigitOf(1));
    expectExperiencePaidOnce(exp);
}

TEST_F(PipeGamePlayTest, AHintedTileIgnoresTapsLosesItsUndoEntriesAndSurvivesRestart) {
    stages({kLine, kJunction});
    startAndSettle();
    saved().m_nCoin = 200;
    PipeGamePlay& board = play(2);
    tap(board, 1, 1);
    tap(board, 1, 1);
    EXPECT_EQ(board.undoCount(), 2U);
    host().hint(50);
    game->wait(0.3F);
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(rotAt(board, 1, 1), 0);
    EXPECT_EQ(board.undoCount(), 0U);
    EXPECT_TRUE(board.rules().tiles()[board.rules().tileAt(1, 1)].hint);
    tap(board, 1, 1);
    EXPECT_EQ(rotAt(board, 1, 1), 0) << "a fixed tile takes no tap";
    // Nothing else is wrong in the hint's eyes: the junction's straight lies right, its branch does not.
    host().hint(50);
    game->wait(0.3F);
    EXPECT_EQ(saved().m_nCoin, 150);

    // Restarts bring the bought hint back without charge and without counting it again.
    const int history = hub().getHistoryHintCount();
    for (int restart = 0; restart < 3; ++restart) {
        host().restartStage();
        game->wait(0.6F);
    }
    EXPECT_EQ(rotAt(board, 1, 1), 0);
    EXPECT_TRUE(board.rules().tiles()[board.rules().tileAt(1, 1)].hint);
    EXPECT_EQ(saved().m_nCoin, 150);
    EXPECT_EQ(hub().getHistoryHintCount(), history);
    EXPECT_EQ(hub().getUseHintCount(), 1);
    tap(board, 2, 1);
    tap(board, 2, 1);
    EXPECT_TRUE(board.fnIsSolved());
}

TEST_F(PipeGamePlayTest, TheTutorialHandPassesOverAHintedTile) {
    // The hand starts at the record's last pipe, the straight; a hint fixes it, and after a restart the hand must
    // not rest there, or no tap would be taken.
    const std::string tutorial = "x,4,3,0#1^1#0^0#0^0#0^1#0!2#1^3#5^0#3^2#1^0#0!1#1^3#0^0#0^1#0^0#0!"
                                 "3#1^2#0^2#0^2#0^1#0!2#2^2#0^1#0^1#0^1#0";
    stages({tutorial});
    startAndSettle();
    saved().m_nCoin = 200;
    PipeGamePlay& board = play(1, eGAME_TYPE::TryOut);
    ASSERT_TRUE(board.fnIsTutorial());
    EXPECT_EQ(board.tutorialStep(), 1);
    tap(board, 2, 1);
    EXPECT_EQ(rotAt(board, 2, 1), 2) << "only the tile under the hand turns";
    host().hint(0);
    game->wait(0.3F);
    EXPECT_EQ(board.tutorialStep(), 0);
    board.fnRestart();
    game->advance(1);
    EXPECT_EQ(board.tutorialStep(), 0);
    tap(board, 2, 1);
    tap(board, 2, 1);
    EXPECT_TRUE(board.fnIsSolved());
    EXPECT_EQ(board.tutorialHand(), nullptr) << "the hand goes with the clear";
}

TEST_F(PipeGamePlayTest, TheClearBringsTheTilesBoxNotTheBoardToTheResultCentre) {
    // The line fills the left four of six columns, so the board must shift right to centre it.
    std::string wide = kLine;
    wide.replace(2, 1, "6");
    stages({kLine, wide});
    startAndSettle();
    PipeGamePlay& board = play(2);
    const Vec2 before = board.board()->getPosition();
    const float left = board.tileInfo()[0].vPos.x, right = board.tileInfo()[3].vPos.x;
    const float scale = resultBoardScale(gameRow(PIPE).result);
    const float shift = (board.board()->getContentSize().width / 2 - (left + right) / 2) * scale;
    const float lift = (board.board()->getContentSize().height / 2 - board.tileInfo()[0].vPos.y) * scale;
    ASSERT_GT(shift, 0);
    tap(board, 1, 0);
    ASSERT_TRUE(board.fnIsSolved());
    game->wait(4);
    EXPECT_NEAR(board.board()->getPosition().x, before.x + shift, 0.01F);
    EXPECT_NEAR(board.board()->getPosition().y, popups().fResultUICenterValue() + lift, 0.01F);
}

TEST_F(PipeGamePlayTest, ColoursLeaveOutThoseTooCloseToASourcesOwnUnlessNoDrawCan) {
    stages({kLine, kNineSources});
    startAndSettle();
    // Each start draws anew.
    for (int start = 0; start < 5; ++start) {
        const std::vector<int> one = play(1).colours();
        EXPECT_THAT(one.size(), AllOf(Ge(8U), Le(9U))) << "the source's colour puts away one or two others";
        EXPECT_THAT(std::set<int>(one.begin(), one.end()), AllOf(SizeIs(one.size()), Each(AllOf(Ge(1), Le(10)))));
        // Every colour puts another away, so no draw keeps ten for nine sources: they take all ten as drawn.
        EXPECT_THAT(play(2).colours(), UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    }
}

TEST_F(PipeGamePlayTest, AMissingStageTakesNoTapNoHintAndNeverClears) {
    stages({kLine});
    startAndSettle();
    saved().m_nCoin = 200;
    PipeGamePlay& board = play(4);
    EXPECT_FALSE(board.hasStage());
    board.onTouchBegan({{360, 700}, {}});
    host().hint(50);
    game->wait(2);
    EXPECT_FALSE(board.fnIsSolved());
    EXPECT_EQ(saved().m_nCoin, 200);
    EXPECT_EQ(saved().stageState(PIPE, 0, 4), 0);
}

TEST_F(PipeGamePlayTest, ThePaperSkinClearsWithoutLitBulbs) {
    stages({kLine, kLine});
    startAndSettle();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const auto listed = std::ranges::find(images.getSkinList(), kPaperSkin, &tagSKININFO::index);
    ASSERT_NE(listed, images.getSkinList().end());
    images.fnChangeSkinInfo(&*listed);
    PipeGamePlay& board = play(2);
    const tagPIPEGAMETILEINFO& goal = board.tileInfo()[static_cast<std::size_t>(board.rules().tileAt(3, 0))];
    EXPECT_EQ(goal.pGoalLight, nullptr);
    EXPECT_NE(goal.pGoalSprite, nullptr);
    tap(board, 1, 0);
    EXPECT_TRUE(board.fnIsSolved());
    game->wait(4);
    EXPECT_TRUE(popups().isShown(Popup::GameResult));
    EXPECT_EQ(saved().stageState(PIPE, 0, 2), 1);
}

} // namespace
} // namespace lumidor
