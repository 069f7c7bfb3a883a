/*
 * Drives the game host from outside: a test puts a game, package, stage and mode into the hub,
 * changes the host's state, and reads back the running game, the saved progress, the popups and
 * the calls that reached the platform. The hub has to be filled first, because a stage start takes
 * its choice from there. The boards are test games whose steps land in a shared journal, so the
 * order of init, restart and destroy can be compared as a list. Timed effects need the headless
 * run's clock to move, so the waits in a test decide what has already taken place.
 */
#include "CoreFixture.h"

#include "data/CGameDataMgr.h"
#include "engine/Services.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hands over the base pointer that a creator has to return. Tests that need the switches of the
// test game cast the running game back to TestGame.
std::unique_ptr<GameLayer> makeTestGame() {
    return std::make_unique<TestGame>();
}

class GameHostTest : public CoreTest {
protected:
    // The constructor runs before the test body, so the game table is in place when startAndSettle
    // begins the run.
    GameHostTest() { gameTable(); }

    /// Starts a stage of a game of the test's own in the VUVERIDUR slot.
    void play(EN_PACKAGE_NAME package, int stage, eGAME_TYPE mode = eGAME_TYPE::Normal, EN_GAME_NAME as = VUVERIDUR) {
        // The creator has to be set before the state change at the end, which makes the game at
        // once: a test finds init in the journal right after this call, without a wait.
        host().setCreator(as, makeTestGame);
        hub().setEN_Select_Game(as);
        // Packages count from 0 and stages from 1, so play(2, 7) means the seventh stage of the
        // third package.
        hub().setEN_Select_Package(package);
        hub().setEN_Select_Stage(stage);
        hub().setGameType(mode);
        host().fnChangeState(eGAME_STATE::StartStage);
    }
};

TEST_F(GameHostTest, EachStartMakesAFreshGameAndLeavingDestroysIt) {
    HeadlessGame& run = startAndSettle();
    // Drops the calls recorded during start-up, so that the count of join events below covers the
    // stage start alone.
    run.host().takeCalls();
    play(2, 7);
    EXPECT_THAT(journal, ElementsAre("init"));
    GameLayer* first = host().getRunningGame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), kGameZOrder);
    EXPECT_EQ(first->getContentSize(), run.director().getVisibleSize());
    EXPECT_EQ(saved().m_nStage, 7);
    EXPECT_EQ(popups().fnGetScreenViewType(), 3);
    const auto joins = run.host().callsTo(host_method::FirebaseAnalyticsSendLog);
    ASSERT_EQ(joins.size(), 1U);
    // The stage is padded to two digits, so 7 is sent as 07. The empty package name leaves its two
    // underscores side by side between the game's name and the word stage.
    EXPECT_EQ(
        joins[0].text(),
        R"(FirebaseAnalyticsSendLog("Join_Event", "Try_Event", "Number Link__stage_07", "Empty", "Empty", "Empty", "Empty"))")
        << "package 2 has no name in this table";

    play(0, 3, eGAME_TYPE::Normal, HONEYCELL);
    // The old game's destroy comes before the new game's init, so the two are not alive on the
    // board together, even when the second start is for another game.
    EXPECT_THAT(journal, ElementsAre("init", "destroy", "init"));
    EXPECT_EQ(host().getRunningGameName(), HONEYCELL);

    host().leaveStage();
    EXPECT_THAT(journal, ElementsAre("init", "destroy", "init", "destroy"));
    // Leaving clears the host's pointers to the game and to its background, so callers have to
    // expect null from both between stages.
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(host().getMapImg(), nullptr);
}

TEST_F(GameHostTest, ReplayKeepsTheGameAndItsHintsAndNextStageFollowsTheDigits) {
    HeadlessGame& run = startAndSettle();
    play(2, 7);
    hub().setUseHintCount(2);
    host().restartStage();
    // The restart reaches the board with a delay, which 0.6 s covers. The journal then gains a
    // restart but no destroy and no second init, so it is still the same game object.
    run.wait(0.6F);
    EXPECT_THAT(journal, ElementsAre("init", "restart"));
    EXPECT_EQ(hub().getUseHintCount(), 2);

    // Stage 7, just played, has no digit: stage 7 again, with the hints of the new start at 0.
    host().nextStage();
    // The hint count is read before the clock moves: it drops to 0 within the call, while the
    // stage number is looked at after the wait.
    EXPECT_EQ(hub().getUseHintCount(), 0);
    run.wait(0.6F);
    EXPECT_EQ(hub().getEN_Select_Stage(), 7);
    // Digits are indexed from 0 and stages from 1, so [2][6] belongs to stage 7 of package 2. The
    // value 2 is the mark of the second tab, yet it lets this package of the first tab move on to
    // stage 8.
    saved().m_cStageState[VUVERIDUR][2][6] = 2;
    host().nextStage();
    run.wait(0.6F);
    EXPECT_EQ(hub().getEN_Select_Stage(), 8);
    EXPECT_EQ(saved().m_nStage, 8);
}

TEST_F(GameHostTest, TheNextStageDependsOnThePlayMode) {
    startAndSettle();
    // Stage 7 of the third package, and of its second-tab twin, is cleared; stage 6 is not.
    saved().m_cStageState[PIPE][2][6] = 1;
    struct Case {
        eGAME_TYPE mode;
        EN_PACKAGE_NAME package;
        int stage;
        int next;
    };
    // Package 11 reads the same digit as package 2, because 11 % 9 = 2, so both go from 7 to 8.
    // Package 3 has no digit at stage 7 and stays there. Stage 1 moves on to 2 without a digit
    // being written here, and so does the try-out from 3 to 4. Daily play stays on 7 although that
    // stage is cleared.
    for (const Case& c : {Case{eGAME_TYPE::Normal, 2, 1, 2}, Case{eGAME_TYPE::Normal, 2, 7, 8},
                          Case{eGAME_TYPE::Normal, 11, 7, 8}, Case{eGAME_TYPE::Normal, 3, 7, 7},
                          Case{eGAME_TYPE::TryOut, 0, 3, 4}, Case{eGAME_TYPE::DailyMission, 2, 7, 7}})
        EXPECT_EQ(nextStageAfter(c.mode, PIPE, c.package, c.stage), c.next)
            << static_cast<int>(c.mode) << " " << c.package << " " << c.stage;
}

TEST_F(GameHostTest, BackgroundsFollowTheGameOrTheStage) {
    // Package and stage both enter the choice: stage 4 is red in package 0 but brown in package 1.
    EXPECT_EQ(backgroundForStage(0, 1), "ui/bg_color_brown.png");
    EXPECT_EQ(backgroundForStage(0, 5), "ui/bg_color_blue.png");
    EXPECT_EQ(backgroundForStage(0, 2), "ui/bg_color_green.png");
    EXPECT_EQ(backgroundForStage(0, 3), "ui/bg_color_pupple.png");
    EXPECT_EQ(backgroundForStage(0, 4), "ui/bg_color_red.png");
    EXPECT_EQ(backgroundForStage(1, 4), "ui/bg_color_brown.png");
    EXPECT_EQ(backgroundForStage(0, 50), "ui/bg_color_brown.png");

    // Only ROLLER_SPLAT's background takes a tint.
    const auto blue = readFile(std::filesystem::path(LUMIDOR_ASSETS_DIR) / "img/night/ui/bg_color_blue.png");
    ASSERT_TRUE(blue);
    // The blue picture is copied under the name that ROLLER_SPLAT's row asks for, before the run
    // starts, so that the sprite has a file to load.
    assets.write("img/night/ui/bg_color.png", *blue);
    HeadlessGame& run = startAndSettle();
    EXPECT_STREQ(gameRow(ROLLER_SPLAT).background, "ui/bg_color.png");
    EXPECT_STREQ(gameRow(HONEYCELL).background, "ui/bg_color_blue.png");
    play(0, 5, eGAME_TYPE::Normal, ROLLER_SPLAT);
    Sprite* background = host().getMapImg();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), kBackgroundZOrder);
    // Compares the drawn width, scale times content width, with the screen's width, so the check
    // holds whatever size the picture has.
    EXPECT_FLOAT_EQ(background->getScaleX() * background->getContentSize().width,
                    run.director().getVisibleSize().width * kBackgroundOverscan);
    host().fnCahngeMapImgColor({10, 20, 30});
    EXPECT_EQ(background->getColor(), (Rgb{10, 20, 30}));
    play(0, 5, eGAME_TYPE::Normal, HONEYCELL);
    host().fnCahngeMapImgColor({10, 20, 30});
    ASSERT_NE(host().getMapImg(), nullptr);
    // White is the colour of an untinted sprite: the same call that coloured the background of
    // ROLLER_SPLAT leaves this one as it was. The sprite is fetched again because the second start
    // made a new background.
    EXPECT_EQ(host().getMapImg()->getColor(), (Rgb{255, 255, 255}));
}

TEST_F(GameHostTest, DailyPlayOnTheTutorialStageExplainsItselfAndSendsNoJoinEvent) {
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    // Attached hidden before the stage starts, so that its being visible afterwards can come from
    // the start alone.
    TestPopup& message = attach(Popup::MessageBox, false);
    play(0, 1, eGAME_TYPE::DailyMission);
    EXPECT_TRUE(message.isVisible());
    EXPECT_THAT(run.host().callsTo(host_method::FirebaseAnalyticsSendLog), IsEmpty());
}

TEST_F(GameHostTest, TheTutorialTestAsksTheRunningGameInNormalPlayOnly) {
    startAndSettle();
    play(0, 1);
    // Stage 1 is not enough by itself: the answer stays false until the running game says that it
    // is a tutorial.
    EXPECT_FALSE(hub().fnTutorialCheck());
    static_cast<TestGame*>(host().getRunningGame())->tutorial = true;
    EXPECT_TRUE(hub().fnTutorialCheck());
    // A hidden game does not count as a running tutorial, even though its flag is still set.
    host().getRunningGame()->setVisible(false);
    EXPECT_FALSE(hub().fnTutorialCheck());
    host().getRunningGame()->setVisible(true);
    hub().setGameType(eGAME_TYPE::TryOut);
    EXPECT_FALSE(hub().fnTutorialCheck());

    // DEZADIRI's are its first package's stages 1 to 4 and 6.
    hub().setGameType(eGAME_TYPE::Normal);
    // The running VUVERIDUR game still has its tutorial flag set and is visible, so the false
    // answers at stages 5 and 7 show that DEZADIRI is judged by the saved package and stage and
    // not by the game on the board.
    hub().setEN_Select_Game(DEZADIRI);
    saved().m_nPackage = 1;
    for (int stage = 1; stage <= 7; ++stage) {
        saved().m_nStage = stage;
        EXPECT_EQ(hub().fnTutorialCheck(), stage != 5 && stage != 7) << stage;
    }
}

TEST_F(GameHostTest, ReadsTheOneLineAndHoneycellStageFiles) {
    // Cells are single numbers on a grid 33 wide, x being the remainder and y the quotient: 70 = 2
    // * 33 + 4 gives (4, 2), and 35 gives (2, 1). A caret separates entries. In a line, the hash
    // separates start, end and type, so 34#35#2 runs from (1, 1) to (2, 1) with type 2. A lone -1
    // means no lines.
    table("data/OneLine.csv", {"stage,stageneme,bulb,line", "1,First,70^35,34#35#2^35#70#0", "51,Second,3,-1"}, true);
    // An exclamation mark separates pieces, and a dollar sign the id, the fixed flag, the cells
    // and the optional tray cells. Piece cells lie on a grid 17 wide, so 18 is (1, 1) and 20 is
    // (3, 1). Locks use a grid 9 wide, so 10 is (1, 1) and 80 is (8, 8), and the -1 between them
    // is dropped.
    table("data/Honeycell.csv",
          {"Stage,StageName,Data,Lock", "1,Comb,3$1$18#19!4$0$0#1$20#21,10#-1#80", "2,Empty,-1,-1"}, true);
    startAndSettle();
    host().fnMapLoad();
    // Loading a second time must not add to what is there: stage 1 still has two lines below, not
    // four.
    host().fnMapLoad();
    const tagMAPINFO* first = host().fnGetMapInfoAtStageNum(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "First");
    EXPECT_THAT(first->bulbs, ElementsAre(Vec2{4, 2}, Vec2{2, 1}));
    ASSERT_EQ(first->lines.size(), 2U);
    EXPECT_EQ(first->lines[0].from, (Vec2{1, 1}));
    EXPECT_EQ(first->lines[0].to, (Vec2{2, 1}));
    EXPECT_EQ(first->lines[0].type, 2);
    ASSERT_NE(host().fnGetMapInfoAtStageNum(51), nullptr);
    EXPECT_THAT(host().fnGetMapInfoAtStageNum(51)->lines, IsEmpty());
    // A stage without a row gives null, unlike stage 51, which has a row and merely an empty list
    // of lines.
    EXPECT_EQ(host().fnGetMapInfoAtStageNum(2), nullptr);

    host().fnMapDataLoad_Honeycell();
    const tagHCMAPDATA* comb = host().fnGetMapInfoAtStageNum_Honeycell(1);
    ASSERT_NE(comb, nullptr);
    EXPECT_THAT(comb->locks, ElementsAre(Vec2{1, 1}, Vec2{8, 8}));
    ASSERT_EQ(comb->pieces.size(), 2U);
    EXPECT_TRUE(comb->pieces[0].fixed);
    EXPECT_EQ(comb->pieces[0].id, 3);
    EXPECT_THAT(comb->pieces[0].cells, ElementsAre(Vec2{1, 1}, Vec2{2, 1}));
    // The fixed piece names no tray cells, so its board cells are used for them.
    EXPECT_EQ(comb->pieces[0].trayCells, comb->pieces[0].cells);
    EXPECT_THAT(comb->pieces[1].cells, ElementsAre(Vec2{0, 0}, Vec2{1, 0}));
    EXPECT_THAT(comb->pieces[1].trayCells, ElementsAre(Vec2{3, 1}, Vec2{4, 1}));
    // A row whose data is -1 still makes a stage, just without pieces, so the pointer is valid
    // here.
    EXPECT_THAT(host().fnGetMapInfoAtStageNum_Honeycell(2)->pieces, IsEmpty());

    // The data classes load a host table only while it is empty, and free it with the game list.
    hub().freeHostStageTable(ONELINE);
    EXPECT_FALSE(host().oneLineLoaded());
    hub().loadHostStageTable(ONELINE);
    EXPECT_TRUE(host().oneLineLoaded());
}

TEST_F(GameHostTest, AClearWritesTheDigitOfItsTabAndSaysWhatKindOfClearItWas) {
    startAndSettle();
    struct Case {
        EN_PACKAGE_NAME package;
        int stage;
        int before;
        int after;
        bool first;
        bool packageClear;
    };
    // The digit is a pair of bits, 1 for packages 0 to 8 and 2 for their twins from 9 on. Package
    // 12 shares the digits of package 3 (12 % 9 = 3), so clearing its stage 12 turns 1 into 3, and
    // the clear still counts as a first one for that tab. A first clear of stage 50 is reported as
    // a package clear instead of a first stage clear. Repeating a clear, 1 to 1 or 3 to 3, reports
    // neither.
    for (const Case& c :
         {Case{3, 12, 0, 1, true, false}, Case{12, 12, 1, 3, true, false}, Case{3, 50, 2, 3, false, true},
          Case{3, 50, 1, 1, false, false}, Case{12, 20, 3, 3, false, false}}) {
        hub().setEN_Select_Game(PIPE);
        hub().setEN_Select_Package(c.package);
        hub().setEN_Select_Stage(c.stage);
        hub().setGameType(eGAME_TYPE::Normal);
        // Both flags live in the hub and outlast a case, so they are reset here; otherwise a case
        // could pass on what the one before it left.
        hub().setbIsFirstStageClear(false);
        hub().setbIsNowPackageClear(false);
        // A reference into the saved array, so that the same name shows the value before
        // recordClear and the one written by it.
        signed char& digit = saved().m_cStageState[PIPE][c.package % kPackagesPerTab][c.stage - 1];
        digit = static_cast<signed char>(c.before);
        const int clears = saved().m_nStageClearCount;
        recordClear(PIPE);
        EXPECT_EQ(digit, c.after) << c.package << "/" << c.stage;
        EXPECT_EQ(hub().getbIsFirstStageClear(), c.first) << c.package << "/" << c.stage;
        EXPECT_EQ(hub().getbIsNowPackageClear(), c.packageClear) << c.package << "/" << c.stage;
        // The total of clears changes exactly when one of the two flags is raised; a repeated
        // clear leaves it alone.
        EXPECT_EQ(saved().m_nStageClearCount != clears, c.first || c.packageClear) << c.package << "/" << c.stage;
        EXPECT_EQ(store().getString(progressKey(PIPE)), saved().progressString(PIPE)) << "saved at once";
    }

    // Daily and try-out clears write no digit, first stages and package ends alike; only the last free stage of a
    // try-out, whose level may open the game, does (below).
    const std::string before = saved().progressString(PIPE);
    for (const auto& [mode, stage] : {std::pair{eGAME_TYPE::DailyMission, 1}, std::pair{eGAME_TYPE::DailyMission, 12},
                                      std::pair{eGAME_TYPE::DailyMission, 50}, std::pair{eGAME_TYPE::TryOut, 12},
                                      std::pair{eGAME_TYPE::TryOut, 50}}) {
        hub().setGameType(mode);
        // No case above touched package 4, so a digit written there would show as a change in the
        // progress string.
        hub().setEN_Select_Package(4);
        hub().setEN_Select_Stage(stage);
        hub().setbIsFirstStageClear(false);
        hub().setbIsNowPackageClear(false);
        recordClear(PIPE);
        EXPECT_EQ(saved().progressString(PIPE), before) << static_cast<int>(mode) << " stage " << stage;
        EXPECT_FALSE(hub().getbIsFirstStageClear() || hub().getbIsNowPackageClear());
    }
    EXPECT_EQ(store().getString(progressKey(PIPE)), before);

    // The try-out's last free stage pays its experience, and at the level that opens the game its trial counts as
    // cleared in the first package, which normal play goes on from.
    hub().setGameType(eGAME_TYPE::TryOut);
    hub().setEN_Select_Package(0);
    hub().setEN_Select_Stage(1);
    // Taken before the clear, since recordClear adds to it; the stored total must then be the old
    // value plus the gain it returns.
    const int exp = saved().m_nExp;
    const ClearRecord record = recordClear(PIPE);
    EXPECT_EQ(record.expGained, hub().GetAddExp());
    EXPECT_EQ(store().getInt("UserExpData"), exp + record.expGained);
    EXPECT_EQ(saved().stageState(PIPE, 0, 1), 1);
    // The clear itself switches the mode from try-out to normal play, so code that runs after
    // recordClear can no longer tell from the hub that it was a try-out.
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
}

TEST_F(GameHostTest, AHintIsChargedOnlyWhenGivenAndAlwaysCounted) {
    HeadlessGame& run = startAndSettle();
    TestPopup& shop = attach(Popup::PopupShop, false);
    // Asks the host anew each time, because each playStage makes a new game and a pointer kept
    // from the one before would dangle.
    const auto board = [] { return dynamic_cast<TestGame*>(host().getRunningGame()); };
    saved().m_nCoin = 40;
    playStage(PIPE, 0, 3);
    // The purse holds 40 and the hint costs 50. PIPE refuses, opens the shop and keeps its hint,
    // while HONEYCELL gives the hint and the purse stops at 0 instead of -10.
    EXPECT_FALSE(host().hint(50));
    EXPECT_TRUE(shop.isVisible()) << "PIPE tests the purse first";
    EXPECT_EQ(board()->hintsLeft, 1);
    shop.setVisible(false);
    playStage(HONEYCELL, 0, 3);
    EXPECT_TRUE(host().hint(50)) << "HONEYCELL leaves the purse to the button";
    EXPECT_EQ(saved().m_nCoin, 0) << "the purse never goes below nothing";

    TestPopup& message = attach(Popup::MessageBox, false);
    saved().m_nCoin = 40;
    const int history = hub().getHistoryHintCount();
    // With no hints left on the board, HUE refuses in silence and SLIDE shows the message box.
    // Neither charges nor counts.
    for (const auto& [which, says] : {std::pair{HUE, false}, std::pair{SLIDE, true}}) {
        playStage(which, 0, 3);
        board()->hintsLeft = 0;
        EXPECT_FALSE(host().hint(0));
        EXPECT_EQ(message.isVisible(), says) << "game " << static_cast<int>(which);
        message.setVisible(false);
    }
    EXPECT_EQ(saved().m_nCoin, 40) << "nothing is charged for a hint not given";
    EXPECT_EQ(hub().getHistoryHintCount(), history);

    run.host().takeCalls();
    playStage(PIPE, 0, 3);
    // One hint for the free request and one for the paid request that follows.
    board()->hintsLeft = 2;
    EXPECT_TRUE(host().hint(0));
    EXPECT_EQ(saved().m_nCoin, 40);
    EXPECT_EQ(hub().getHistoryHintCount(), history + 1);
    EXPECT_EQ(store().getInt("HistoryHint"), history + 1);
    // The purse goes from 40 to 15 and is stored at once. The count of the stage reaches 2, as the
    // free hint was counted too.
    EXPECT_TRUE(host().hint(25));
    EXPECT_EQ(saved().m_nCoin, 15);
    EXPECT_EQ(store().getInt("UserCoinData"), 15);
    EXPECT_EQ(hub().getUseHintCount(), 2) << "a new stage counts its hints from none";
    const auto events = run.host().callsTo(host_method::FirebaseAnalyticsSendLog);
    ASSERT_GE(events.size(), 2U);
    // A free hint also sends its coin event, with 0 as the price, so the last two events belong to
    // the two hints in the order they were given.
    EXPECT_THAT(events[events.size() - 2].text(), testing::HasSubstr(R"("coin_Event", "coin_change", "use_hint_0")"));
    EXPECT_THAT(events.back().text(), testing::HasSubstr(R"("use_hint_25")"));

    // A solved board takes no hint.
    board()->solved = true;
    run.advance(1);
    EXPECT_FALSE(host().hint(0));
    EXPECT_EQ(board()->hintsLeft, 0);
}

TEST_F(GameHostTest, AClearedBoardMovesToTheResultAndTheRouletteReplacesIt) {
    HeadlessGame& run = startAndSettle();
    TestPopup& result = attach(Popup::GameResult, false);
    TestPopup& roulette = attach(Popup::GameResultGift, false);
    Node& board = *host().addChild(std::make_unique<Node>());
    board.setPosition({100, 100});
    const ResultMotion& motion = gameRow(FILL_ONE_LINE).result;
    // The cue is told that a roulette follows. The board first slides to the result's height and
    // shrinks, keeping its x, and the result opens. After the roulette delay the board is hidden
    // and the roulette shown, and the continue stays locked until up to a second later.
    ClearCues(true).leave(board, motion);
    run.wait(motion.delay + motion.duration + 0.05F);
    EXPECT_TRUE(result.isVisible());
    EXPECT_FLOAT_EQ(board.getPosition().x, 100);
    EXPECT_FLOAT_EQ(board.getPosition().y, popups().fResultUICenterValue());
    EXPECT_FLOAT_EQ(board.getScale(), 0.65F) << "a 720 by 1280 screen takes the fixed scale";
    EXPECT_TRUE(popups().isNextStageLocked());
    run.wait(motion.rouletteDelay);
    EXPECT_FALSE(board.isVisible());
    EXPECT_TRUE(roulette.isVisible());
    EXPECT_TRUE(popups().isNextStageLocked());
    run.wait(1);
    EXPECT_FALSE(popups().isNextStageLocked());

    // Without the roulette the continue is never held.
    Node& next = *host().addChild(std::make_unique<Node>());
    // Hidden again by hand, so that the last checks see whether the second clear would bring it
    // back.
    roulette.setVisible(false);
    ClearCues(false).leave(next, motion);
    run.wait(3);
    EXPECT_TRUE(next.isVisible());
    EXPECT_FALSE(roulette.isVisible());
    EXPECT_FALSE(popups().isNextStageLocked());
}

TEST_F(GameHostTest, EachGameOpensTheResultAtItsOwnMoment) {
    HeadlessGame& run = startAndSettle();
    TestPopup& result = attach(Popup::GameResult, false);
    // game, the last moment without the result screen, counted from the clear
    for (const auto& [which, before] : {std::pair{VUVERIDUR, 0.0F}, std::pair{FILL_ONE_LINE, 0.75F},
                                        std::pair{UNBLOCK, 0.7F}, std::pair{PIPE, 1.15F}, std::pair{UNCROSS, 2.45F}}) {
        result.setVisible(false);
        Node& board = *host().addChild(std::make_unique<Node>());
        ClearCues().leave(board, gameRow(which).result);
        // VUVERIDUR opens the result with no delay, so there is no earlier moment to test. For the
        // others the pair of waits brackets the opening: PIPE's is still closed at 1.15 s and open
        // at 1.25 s.
        if (before > 0) {
            run.wait(before);
            EXPECT_FALSE(result.isVisible()) << "game " << static_cast<int>(which);
        }
        run.wait(0.1F);
        EXPECT_TRUE(result.isVisible()) << "game " << static_cast<int>(which);
    }
    // Only VUVERIDUR frees the continue when no roulette follows.
    popups().fnNextStageLock(true);
    Node& board = *host().addChild(std::make_unique<Node>());
    ClearCues().leave(board, gameRow(VUVERIDUR).result);
    run.wait(0.1F);
    EXPECT_FALSE(popups().isNextStageLocked());
}

TEST_F(GameHostTest, TheRouletteIsOfferedAfterEnoughClearsAndTime) {
    HeadlessGame& run = startAndSettle();
    play(0, 9);
    // Opens the first-play gate, so that the refusals that follow are due to the clears and the
    // time alone.
    hub().setIsStartAD(true);
    hub().setGameClearCount(2);
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud)) << "two clears";
    hub().setGameClearCount(3);
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud)) << "too soon";
    run.wait(kGameRouleteWait);
    EXPECT_TRUE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    // An accepted offer spends the clears and winds the timer back to its full length, so both
    // conditions have to be met anew.
    EXPECT_EQ(hub().getGameClearCount(), 0);
    EXPECT_EQ(hub().getGameRouleteTimer(), kGameRouleteWait);

    // The result offer counts its own clears, as they are recorded.
    EXPECT_FALSE(recordClear(PIPE).roulette);
    EXPECT_TRUE(recordClear(PIPE).roulette);
    EXPECT_FALSE(recordClear(PIPE).roulette) << "its timer started again";

    // The next HUD offer waits the whole 180 s again.
    hub().setGameClearCount(3);
    // Refused at 179 s and given at 180.1 s, with three clears counted the whole time.
    run.wait(kGameRouleteWait - 1);
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    run.wait(1.1F);
    EXPECT_TRUE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));

    // Never in daily play or a tutorial, and never before the first-play gate opens outside edition 3.
    run.wait(kGameRouleteWait);
    hub().setGameClearCount(3);
    hub().setGameType(eGAME_TYPE::DailyMission);
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    hub().setGameType(eGAME_TYPE::Normal);
    static_cast<TestGame*>(host().getRunningGame())->tutorial = true;
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    static_cast<TestGame*>(host().getRunningGame())->tutorial = false;
    hub().setIsStartAD(false);
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    hub().setBuildCategory(eBUILD_CATEGORY::Television);
    // The clears have not been set again since the refusals, so a refused offer spends nothing.
    EXPECT_TRUE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
    hub().setGameResultClearCount(5);
    // Under the same settings that let the HUD's offer through, the result offer stays closed,
    // even with five clears.
    EXPECT_FALSE(hub().fnRouleteShow(eROULETE_WHERE_TYPE::Result));
}

} // namespace
} // namespace lumidor
