// The DEZADIRI board played through real touches on the headless game, over maps of the test's own.
#include "core/CoreFixture.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/CLightMap.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"

#include <array>

namespace lumidor {
namespace {

using dezadiri::CellPos;

/// The HUD's place, taken by a double that keeps what the board asks of it.
class HudDouble final : public TestHud {
public:
    void Tutorial_LB_setting(int code) override { captions.push_back(code); }
    void Undo_Controller(bool enabled) override { undo = enabled; }
    void Clear_Action() override { ++clears; }

    std::vector<int> captions;
    bool undo = false;
    int clears = 0;
};

// Lets a test play by cells instead of screen positions: it starts a stage with play, drags or
// taps, and reads the outcome from the board, the manager and the saved data.
class DezBoardTest : public CoreTest {
protected:
    // The popups own the double. The reference is taken before the move, because made is null
    // afterwards, and it is good only as long as the double lives. Tests call this before the
    // stage starts so that its first captions are kept.
    HudDouble& hud() {
        auto made = std::make_unique<HudDouble>();
        HudDouble& double_ = *made;
        popups().attachPopup(Popup::MainHud, std::move(made));
        return double_;
    }

    /// A map of package folder 2 (selected package 1), no tutorial there.
    void map(int stage, std::initializer_list<std::string_view> records) const {
        table(fmt::format("map/2/{}.map", stage), records, true);
    }

    // Packages count from 0 and stages from 1. The first two stages of package 0 get 2.3 seconds,
    // since stage 1 refuses touches until its introduction is over; the others get 0.1.
    void play(EN_PACKAGE_NAME package, int stage) {
        startStage(DEZADIRI, package, stage);
        game->wait(package == 0 && stage <= 2 ? 2.3F : 0.1F);
    }

    static DezAdiriGameManager& dez() { return *DezAdiriGameManager::_sm_SharedDezadiriGameManager; }
    // Dereferences the light map, so it may only be called while a game is up; after DeleteGame
    // the pointer is null.
    static CLightMap& board() { return *dez().getLightMap(); }

    // Goes from cell to board points, then to the world, then to the design coordinates in which
    // touches are given, so the board's own position and scale are counted in.
    static Vec2 at(CellPos cell) {
        return HeadlessGame::toDesign(board().convertToWorldSpace(
            {static_cast<float>(cell.x * dezadiri::kCellPoints), static_cast<float>(cell.y * dezadiri::kCellPoints)}));
    }
    void drag(CellPos from, CellPos to) {
        const std::array points{at(from), at(to)};
        game->drag(points);
    }
    /// A drag by so many board points to the right.
    void nudge(CellPos from, float points) {
        const Vec2 start = at(from);
        const std::array path{start, start + Vec2{points * board().getScale(), 0}};
        game->drag(path);
    }

    // The list may hold empty slots, which are passed over; comparing the result with a vector
    // checks both the number and the types of the wires.
    std::vector<int> types() const {
        std::vector<int> found;
        for (const LineInfo* line : board().placedLines())
            if (line) found.push_back(line->nLineType);
        return found;
    }
    static int moves() { return saved().m_nMoveCount; }
};

TEST_F(DezBoardTest, DragsMakeSingleDoubleAndNoneWhileCrossingsAndTapsCountNoMove) {
    // Objects are x, y, type, number; wires are a type and two ends in points, with 96 points to a
    // cell. Here the battery is at (1, 1) and a bulb of 3 at (5, 1), where the wire's end 480, 96
    // lies. Among wire types 100 is a single and 102 a double.
    map(1, {"1#1#1#0#,", "5#1#2#3#,", "3#3#2#1#,", "3#0#2#2#,", "1#4#2#2#,", "100#96#96#480#96#,"});
    startAndSettle();
    play(1, 1);
    drag({1, 1}, {5, 1});
    EXPECT_EQ(types(), (std::vector{100}));
    drag({1, 1}, {5, 1});
    EXPECT_EQ(types(), (std::vector{102}));
    EXPECT_EQ(board().undoDepth(), 2);
    // Drawn from the other end it is still the same wire, so the third drag goes on from double to
    // none, and the undo history is emptied.
    drag({5, 1}, {1, 1});
    EXPECT_TRUE(types().empty());
    EXPECT_EQ(board().undoDepth(), 0);
    EXPECT_EQ(moves(), 3);

    drag({1, 1}, {5, 1});
    // This drag would cut row 1 at x = 3, so it is refused and the move count stays at 4.
    drag({3, 3}, {3, 0});
    EXPECT_EQ(types(), (std::vector{100})) << "the drag down crosses the wire";
    EXPECT_EQ(moves(), 4);

    drag({1, 1}, {5, 1});
    game->tap(at({3, 1}));
    EXPECT_EQ(types(), (std::vector{100})) << "a tap between the two lowers the double";
    EXPECT_EQ(moves(), 5);
    game->tap(at({4, 1}));
    EXPECT_TRUE(types().empty());
    EXPECT_EQ(moves(), 5);

    nudge({1, 1}, 20);
    EXPECT_TRUE(types().empty()) << "20 points pick no direction";
    // One point more picks right, and the wire then runs to the nearest object that way, four
    // cells off.
    nudge({1, 1}, 21);
    EXPECT_EQ(types(), (std::vector{100}));
}

TEST_F(DezBoardTest, AHintUpgradesAWrongSingleInPlaceLocksItAndComesBackFreeAfterARestart) {
    map(2, {"0#4#1#0#,", "4#4#2#2#,", "0#0#2#1#,", "102#0#384#384#384#,", "100#0#384#0#0#,"});
    startAndSettle();
    saved().m_nCoin = 120;
    play(1, 2);
    drag({0, 4}, {4, 4});
    dez().hint(50);
    EXPECT_EQ(types(), (std::vector{102}));
    EXPECT_EQ(board().undoDepth(), 0) << "a given wire cannot be undone";
    EXPECT_EQ(saved().m_nCoin, 70);
    EXPECT_EQ(dez().hintLineIndices(), (std::vector{0}));
    drag({0, 4}, {4, 4});
    game->tap(at({2, 4}));
    EXPECT_EQ(types(), (std::vector{102})) << "neither a drag nor a tap changes it";

    // A restart keeps the paid wire and takes no coins for it.
    dez().ResetGame();
    game->wait(0.6F);
    EXPECT_EQ(types(), (std::vector{102}));
    EXPECT_EQ(saved().m_nCoin, 70);
    dez().hint(50);
    EXPECT_TRUE(dez().solved()) << "the second hint solves the board";
    EXPECT_EQ(saved().m_nCoin, 20);
    dez().hint(50);
    EXPECT_EQ(saved().m_nCoin, 20) << "nothing is sold once the board is solved";
}

TEST_F(DezBoardTest, AHintForAMissingWireTakesBothWiresThatCrossIt) {
    // The solution runs along row 2; two wrong wires cross it, placed with a good one between them.
    map(6, {"0#2#1#0#,", "4#2#2#1#,", "1#4#2#1#,", "1#0#2#1#,", "3#4#2#1#,", "3#0#2#1#,", "0#0#1#0#,",
            "100#0#192#384#192#,", "100#96#384#288#384#,", "100#96#0#288#0#,", "100#0#0#96#0#,"});
    startAndSettle();
    saved().m_nCoin = 100;
    play(1, 6);
    // The wires on columns 1 and 3 cross the solution at (1, 2) and (3, 2). They lie first and
    // last in the list, so removing one must not shift the index used for the other.
    drag({1, 4}, {1, 0});
    drag({1, 4}, {3, 4});
    drag({3, 4}, {3, 0});
    ASSERT_EQ(types().size(), 3U);
    dez().hint(50);
    ASSERT_EQ(types().size(), 2U) << "both crossing wires gone, the hint's copy added";
    EXPECT_EQ(board().placedLines().front()->wire().start, (CellPos{1, 4}));
    EXPECT_EQ(board().placedLines().back()->wire().start, (CellPos{0, 2}));
    EXPECT_EQ(saved().m_nCoin, 50);
    // The hint's wire ties (4, 2) to the battery at (0, 2), while the kept wire joins two bulbs
    // that no battery reaches.
    EXPECT_TRUE(dezadiri::isLit(board().cellAt({4, 2}).nState));
    EXPECT_FALSE(dezadiri::isLit(board().cellAt({3, 4}).nState));
}

TEST_F(DezBoardTest, TwoFastDragsInTheSecondTeachingStageClearItOnce) {
    startAndSettle();
    play(0, 2);
    drag({1, 2}, {3, 2});
    // Comes before the check of the first drag has run, so it is dropped instead of making a
    // double.
    drag({1, 2}, {3, 2});
    EXPECT_EQ(types(), (std::vector{100})) << "the board waits for its check";
    game->wait(1.6F);
    drag({1, 2}, {3, 2});
    game->wait(1.6F);
    drag({1, 2}, {3, 2});
    game->wait(3);
    EXPECT_TRUE(dez().solved());
    EXPECT_EQ(hub().getGameResultClearCount(), 1);
    EXPECT_EQ(saved().stageState(DEZADIRI, 0, 2), 1);
    EXPECT_EQ(dez().getMode1State(), 1);
}

TEST_F(DezBoardTest, AMapWithoutWiresOrMissingPlaysOnWithoutHintOrRecord) {
    map(3, {"1#1#1#0#,", "3#1#2#1#,"});
    // Room for every package a game may have; DEZADIRI's stages fill fewer folders, so the last holds no map.
    gameTable({}, {}, {{DEZADIRI, kMaxPackages}});
    startAndSettle();
    saved().m_nCoin = 100;
    play(1, 3);
    dez().hint(50);
    EXPECT_EQ(saved().m_nCoin, 100) << "no wire to give, nothing charged";

    // Map folders count from 1, so the last package, index 17, looks for its map in folder 18.
    play(kMaxPackages - 1, 4);
    const std::vector<std::string> errors = game->takeErrors();
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("map/18/4.map"))) << "the log names the file";
    dez().hint(50);
    drag({1, 1}, {3, 1});
    game->wait(2);
    EXPECT_EQ(saved().m_nCoin, 100);
    EXPECT_FALSE(dez().solved());
    EXPECT_TRUE(board().placedLines().empty());
    dez().DeleteGame();
    EXPECT_EQ(dez().getLightMap(), nullptr) << "the player can leave";
    EXPECT_EQ(saved().stageState(DEZADIRI, 9, 4), 0);
}

TEST_F(DezBoardTest, AClearInTheSecondTabWritesItsOwnDigitInTheSharedRow) {
    gameTable({}, {});
    table("data/GameInfoData.csv",
          {"GameType,PackageCount,StageCount,UnlockLevel,UnlockCoin,PackageNameIndex", "3,18,50,0,0,130^"});
    table("map/11/5.map", {"1#1#1#0#,", "3#1#2#1#,", "100#96#96#288#96#,"}, true);
    startAndSettle();
    // Row 1, index 4 stands for stage 5 of package index 1 and, in the second tab, of package
    // index 10, as 10 - 9 = 1. The first tab's clear is worth 1 and the second adds 2, hence the 3
    // below.
    saved().m_cStageState[DEZADIRI][1][4] = 1;
    play(10, 5);
    drag({1, 1}, {3, 1});
    game->wait(2);
    EXPECT_EQ(saved().m_cStageState[DEZADIRI][1][4], 3) << "package 11 shares row 1 of package 2";
}

TEST_F(DezBoardTest, TheFirstStageIntroducesItsBatteryThenShowsTheHandAndTheGuide) {
    startAndSettle();
    HudDouble& captions = hud();
    // The play helper would wait until the battery is already shown, so the stage is started step
    // by step to look at it half a second in.
    hub().setEN_Select_Game(DEZADIRI);
    hub().setGameType(eGAME_TYPE::TryOut);
    hub().setEN_Select_Package(0);
    hub().setEN_Select_Stage(1);
    dez().ResetGame_SelectStage(1);
    game->wait(0.5F);
    const MapInfo& battery = board().cellAt({1, 2});
    EXPECT_FALSE(battery.pObjectImg->isVisible());
    EXPECT_TRUE(board().getNoTouch_For_Tuto());
    EXPECT_EQ(captions.captions, (std::vector{static_cast<int>(eTUTO_CAPTION::Stage1)}));
    game->wait(1.8F);
    EXPECT_TRUE(battery.pObjectImg->isVisible()) << "also in try-out play";
    EXPECT_FALSE(board().getNoTouch_For_Tuto());
    ASSERT_NE(board().tutorialGuide(), nullptr);
    EXPECT_TRUE(board().tutorialGuide()->isVisible());
    EXPECT_EQ(board().tutorialGuide()->getPosition(), (Vec2{288, 288}));
    game->wait(0.6F);
    EXPECT_TRUE(board().tutorialHand()->isVisible());
    EXPECT_GT(board().tutorialHand()->getPosition().x, 144 + board().tutorialHand()->getContentSize().width / 2);
}

TEST_F(DezBoardTest, TheFourthStageTakesItsMovesInTheHandsOrderOnly) {
    startAndSettle();
    HudDouble& captions = hud();
    play(0, 4);
    ASSERT_EQ(types(), (std::vector{100})) << "the wire from the battery lies there";
    // Refused for now: the first move asked for is doubling the wire from (2, 2) to (4, 2), then a
    // tap lowers it, and only then is this drag taken.
    drag({0, 2}, {2, 2});
    game->wait(1.6F);
    EXPECT_EQ(types(), (std::vector{100})) << "the other wire waits";
    drag({2, 2}, {4, 2});
    EXPECT_EQ(types(), (std::vector{102}));
    game->wait(1.6F);
    EXPECT_EQ(captions.captions.back(), static_cast<int>(eTUTO_CAPTION::Stage4Tap));
    game->tap(at({3, 2}));
    game->wait(1.6F);
    EXPECT_EQ(types(), (std::vector{100}));
    EXPECT_EQ(board().getTutoPlayCount(), 2);
    EXPECT_EQ(captions.captions.back(), static_cast<int>(eTUTO_CAPTION::Stage4Second));
    drag({0, 2}, {2, 2});
    game->wait(2);
    EXPECT_TRUE(dez().solved());
    EXPECT_EQ(captions.clears, 1);
}

TEST_F(DezBoardTest, FromTheEighthStageTheHudHearsOfTooManyEndsAndOfACutOffGroup) {
    map(8, {"0#0#1#0#,", "2#0#2#1#,", "5#5#2#1#,", "7#5#2#1#,", "100#0#0#192#0#,", "100#480#480#672#480#,"});
    startAndSettle();
    HudDouble& captions = hud();
    play(1, 8);
    // Two drags make a double, which puts two ends on a bulb of 1.
    drag({0, 0}, {2, 0});
    drag({0, 0}, {2, 0});
    EXPECT_EQ(captions.captions.back(), static_cast<int>(eTUTO_CAPTION::TooMany));
    EXPECT_TRUE(captions.undo);
    dez().undo();
    drag({5, 5}, {7, 5});
    EXPECT_EQ(captions.captions.back(), static_cast<int>(eTUTO_CAPTION::CutOff));
    EXPECT_FALSE(dez().solved());
    EXPECT_TRUE(dezadiri::isLit(board().cellAt({2, 0}).nState));
    EXPECT_FALSE(dezadiri::isLit(board().cellAt({5, 5}).nState)) << "no battery reaches it";
}

TEST_F(DezBoardTest, TheNextStageMovesOnThroughPackagesAndStopsAtTheLast) {
    gameTable(); // nine packages, whatever the shipped table gives
    startAndSettle();
    play(2, 50);
    dez().nextStage();
    game->wait(1);
    EXPECT_EQ(hub().getEN_Select_Package(), 3);
    EXPECT_EQ(hub().getEN_Select_Stage(), 1);
    EXPECT_EQ(saved().m_nPackage, 4) << "the map of folder 4";
    EXPECT_FALSE(board().solutionLines().empty());
    // Package index 8 is the last of nine, so the next stage stays in it and goes back to stage 1.
    play(8, 50);
    dez().nextStage();
    game->wait(1);
    EXPECT_EQ(hub().getEN_Select_Package(), 8);
    EXPECT_EQ(hub().getEN_Select_Stage(), 1);
}

TEST_F(DezBoardTest, ATenthPackageKeepsItsClearsInTheNineRowsThatEveryRecordHas) {
    gameTable({}, {}, {{DEZADIRI, kPackagesPerTab + 1}});
    table("map/10/1.map", {"1#1#1#0#,", "3#1#2#1#,", "100#96#96#288#96#,"}, true);
    startAndSettle();
    play(kPackagesPerTab, 1);
    drag({1, 1}, {3, 1});
    game->wait(2);
    ASSERT_TRUE(dez().solved());
    EXPECT_EQ(saved().m_cStageState[DEZADIRI][0][0], eCLEAR_SECOND_TAB) << "in the row of package 1";
    const std::string record = store().getString(progressKey(DEZADIRI));
    ASSERT_EQ(record.size(), static_cast<std::size_t>(kProgressLength));
    EXPECT_EQ(record[0], '2');
    // The combined snapshot takes records of that length only; another would go to the cloud as zeros.
    saved().Save_All_Data();
    const std::string all = store().getString("AllDataSave");
    // The game records follow the @ back to back, all of the same length, so this game's first
    // digit lies at its index times that length.
    const std::size_t games = all.find('@') + 1;
    ASSERT_GE(all.size(), games + kGameCount * kProgressLength);
    EXPECT_EQ(all[games + DEZADIRI * kProgressLength], '2');
}

TEST_F(DezBoardTest, ClearingTheLastStageRecordsThePackageAndCountsDigitsOfBothTabs) {
    table("map/2/50.map", {"1#1#1#0#,", "3#1#2#1#,", "100#96#96#288#96#,"}, true);
    startAndSettle();
    // A 3 holds the clears of both tabs and counts as two; with the stage cleared below the total
    // is 3.
    saved().m_cStageState[DEZADIRI][5][7] = 3;
    play(1, 50);
    drag({1, 1}, {3, 1});
    game->wait(2);
    EXPECT_TRUE(hub().getbIsNowPackageClear());
    EXPECT_EQ(saved().m_nLastPackage, kMaxPackages);
    EXPECT_EQ(saved().m_nLastStage, -1);
    EXPECT_EQ(dez().getClearMapCount_AllPackage(), 3);
    EXPECT_EQ(dez().getMode1State(), 1);
    play(1, 50);
    drag({1, 1}, {3, 1});
    game->wait(2);
    EXPECT_EQ(dez().getMode1State(), 1) << "a replay is no first clear";
    EXPECT_EQ(dez().getClearMapCount_AllPackage(), 3);
}

} // namespace
} // namespace lumidor
