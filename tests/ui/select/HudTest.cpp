#include "HudFixture.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(HudTest, EachScreenShowsItsOwnButtonsAndTitles) {
    HeadlessGame& run = startAndSettle();
    struct Case {
        int mode;
        eGAME_TYPE type;
        bool inStage, coins, title, daily, gauge, back, reward;
    };
    // clang-format off
    const Case cases[] = {
        {kGameSelectMode,  eGAME_TYPE::Normal,       false, true,  false, false, true,  false, false},
        {kPackageListMode, eGAME_TYPE::Normal,       false, true,  false, false, false, true,  false},
        {kStageListMode,   eGAME_TYPE::Normal,       false, false, false, false, false, true,  false},
        {kInStageMode,     eGAME_TYPE::Normal,       true,  true,  true,  false, false, false, true},
        {kInStageMode,     eGAME_TYPE::DailyMission, true,  true,  false, true,  false, false, false},
        {kInStageMode,     eGAME_TYPE::TryOut,       true,  true,  true,  false, false, false, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The type has to be set before the mode: the three in-stage rows differ only in their
        // type, and the HUD chooses between title, daily step and reward box when it is shown.
        hub().setGameType(c.type);
        hud().setShow_MainHud(c.mode);
        run.advance(1);
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " type " << static_cast<int>(c.type));
        EXPECT_TRUE(hud().isVisible());
        EXPECT_EQ(popups().fnGetScreenViewType(), c.mode);
        EXPECT_EQ(hud().hintButton()->isVisible(), c.inStage);
        EXPECT_EQ(hud().undoButton()->isVisible(), c.inStage);
        EXPECT_EQ(hud().coinLabel()->isVisible(), c.coins);
        EXPECT_EQ(hud().stageTitle()->isVisible(), c.title);
        EXPECT_EQ(hud().dailyStepLabel()->isVisible(), c.daily);
        EXPECT_EQ(hud().stageRewardBox()->isVisible(), c.reward);
        EXPECT_EQ(hud().topNodes()[3]->isVisible(), c.gauge) << "the experience gauge";
    }
    // An unknown mode shows the HUD and changes nothing else.
    hud().Tutorial_LB_setting(2);
    // The loop ended inside a stage, so the hint button it left showing must still be there after
    // mode 4, while the caption label must not be visible.
    hud().setShow_MainHud(4);
    EXPECT_FALSE(hud().tutorialLabel()->isVisible());
    EXPECT_TRUE(hud().hintButton()->isVisible());
}

// Compares each axis within 0.01, since the places come out of float conversions and slides. The
// node must not be null.
void expectAt(const Node* node, Vec2 place) {
    EXPECT_NEAR(node->getPosition().x, place.x, 0.01F);
    EXPECT_NEAR(node->getPosition().y, place.y, 0.01F);
}

TEST_F(HudTest, TheGaugeAndCounterSlideInAfreshOnEverySwitch) {
    HeadlessGame& run = startAndSettle();
    const Vec2 counterFrom = GameMath::fnDisPlaySizeToPos({678, 1219}) + Vec2{0, 120};
    const Vec2 counterTo = GameMath::fnDisPlaySizeToPos({662, 1219});
    const Node* gauge = hud().topNodes()[3];
    // The second round starts with both nodes at rest in their final places, so it fails if a
    // switch does not first put them back at the start of the slide. The start is checked with no
    // wait in between, the end after 2 s.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        hud().setShow_MainHud(kGameSelectMode);
        expectAt(gauge, GameManager::Change_Position({130, 881}));
        expectAt(hud().coinLabel(), counterFrom);
        run.wait(2);
        expectAt(gauge, GameManager::Change_Position({130, 763}));
        expectAt(hud().coinLabel(), counterTo);
    }
    // The package list has no gauge, so only the counter is followed here.
    hud().setShow_MainHud(kPackageListMode);
    expectAt(hud().coinLabel(), counterFrom);
    run.wait(2);
    expectAt(hud().coinLabel(), counterTo);
}

TEST_F(HudTest, TheSecondEditionStandsItsGameListButtonsInARowAtTheTop) {
    HeadlessGame& run = startAndSettle();
    // The category must be set before the HUD is shown, because the switch to the game list is
    // what lays the buttons out.
    hub().setBuildCategory(eBUILD_CATEGORY::NoAccount);
    hud().setShow_MainHud(kGameSelectMode);
    run.wait(2);
    EXPECT_FALSE(hud().shopButton()->isVisible());
    EXPECT_FALSE(hud().moreGameButton()->isVisible());
    // All three buttons share this height. They stand about 92 apart from right to left: option at
    // 627, mission at 624 less 92, album at 627 less 184.
    const float y = GameManager::Change_Position({130, 761}).y - 72;
    expectAt(hud().optionButton(), {GameMath::fnDisPlaySizeToPos({627, 0}).x, y});
    expectAt(hud().missionButton(), {GameMath::fnDisPlaySizeToPos({624, 0}).x - 92, y});
    expectAt(hud().albumButton(), {GameMath::fnDisPlaySizeToPos({627, 0}).x - 184, y});
    for (const MenuItem* shown : {hud().optionButton(), hud().missionButton(), hud().albumButton()})
        EXPECT_TRUE(shown->isVisible());
    hub().setBuildCategory(eBUILD_CATEGORY::Standard);
    hud().setShow_MainHud(kGameSelectMode);
    EXPECT_TRUE(hud().shopButton()->isVisible());
    EXPECT_TRUE(hud().moreGameButton()->isVisible());
}

TEST_F(HudTest, TheTitlesNameThePackageAndTheDailyStepTakesOnlyItsNumbers) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.advance(1);
    EXPECT_EQ(hud().stageTitle()->getString(), "Beginner A-7");
    // A package that the game's row does not name gives an empty name rather than another game's.
    play(VUVERIDUR, 5, 2);
    EXPECT_EQ(hud().stageTitle()->getString(), "-2");
    // The text's own %s and line break are left as written; a day without missions counts none.
    play(VUVERIDUR, 0, 3, eGAME_TYPE::DailyMission);
    // The regex has to match the whole text, so the leftover %s and the line break count too. The
    // step and the first number are fixed at 1, and only the total may be any number.
    EXPECT_THAT(hud().dailyStepLabel()->getString(), testing::MatchesRegex("Step 1 \\(1/[0-9]+\\) %s\n"));
}

TEST_F(HudTest, AClearSendsTheBarsAwayAndTheNextStageBringsThemBackInPlace) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    // Places are noted after a second of play, when the bars have come to rest, top nodes first
    // and then bottom ones. The later loops walk the same order with one shared index, so the two
    // orders must stay alike.
    std::vector<Vec2> places;
    for (const Node* node : hud().topNodes()) places.push_back(node->getPosition());
    for (const Node* node : hud().bottomNodes()) places.push_back(node->getPosition());
    hud().Clear_Action();
    run.wait(0.2F);
    EXPECT_TRUE(hud().isVisible());
    EXPECT_GT(hud().topNodes()[0]->getPosition().y, places[0].y);
    run.wait(0.2F);
    EXPECT_FALSE(hud().isVisible()) << "hidden 0.3 s after the clear";
    // By 0.7 s after the clear the hidden bars must be back exactly where they were and fully
    // opaque; otherwise the next stage would show them displaced or faded.
    run.wait(0.3F);
    std::size_t i = 0;
    for (const Node* node : hud().topNodes()) EXPECT_EQ(node->getPosition(), places[i++]);
    for (const Node* node : hud().bottomNodes()) {
        EXPECT_EQ(node->getPosition(), places[i++]);
        EXPECT_EQ(node->getOpacity(), 255);
    }
    play(VUVERIDUR, 0, 8);
    run.advance(1);
    EXPECT_TRUE(hud().isVisible());
    for (const Node* node : hud().bottomNodes()) EXPECT_TRUE(node->isShown());
}

TEST_F(HudTest, LeavingRightAfterAClearDoesNotBlankTheNextScreen) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    hud().Clear_Action();
    // The clear hides the HUD after 0.3 s, so at 0.1 s that hiding is still pending. Opening the
    // stage list must call it off, and the wait of 1 s runs well past the moment it would have
    // struck.
    run.wait(0.1F);
    popups().setShow_SelectStageUI(true);
    run.wait(1);
    EXPECT_TRUE(hud().isVisible());
}

TEST_F(HudTest, NoStageButtonActsOnceTheBoardIsSolved) {
    HeadlessGame& run = startAndSettle();
    // Enough coins for a hint, so a silent hint button cannot be put down to an empty purse.
    saved().m_nCoin = 500;
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    // Home comes last, because a Home that did act would take the stage away from the other three
    // buttons.
    const auto pressAll = [] {
        hud().menuCloseCallback_Reset();
        hud().menuCloseCallback_Hint();
        hud().menuCloseCallback_Undo();
        hud().menuCloseCallback_Home();
    };
    // Solved by the last move, before the game's clear has reached the HUD.
    HudGame::solved = true;
    pressAll();
    run.wait(1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_NE(host().getRunningGame(), nullptr);
    // Once the HUD's clear has run, the same holds whatever the game says.
    HudGame::solved = false;
    hud().Clear_Action();
    pressAll();
    run.wait(1);
    EXPECT_THAT(journal, IsEmpty());
    // The next stage takes the buttons again.
    play(VUVERIDUR, 0, 8);
    // The game that the new stage replaces can note its own destroy, so the journal is emptied
    // before the press under test.
    journal.clear();
    hud().menuCloseCallback_Undo();
    EXPECT_THAT(journal, ElementsAre("undo"));
}

TEST_F(HudTest, HintOpensTheShopWhenShortAndIsSilentOnANormalTutorial) {
    HeadlessGame& run = startAndSettle();
    TestPopup& shop = attach(Popup::PopupShop, false);
    play(VUVERIDUR, 0, 7);
    // Taking the calls empties the host's list, so nothing from starting the stage is left. The
    // events helper takes them as well: a call for one name also drops the events of every other
    // name.
    run.host().takeCalls();
    // A hint costs 50 coins, so 49 is one short and must lead to the shop, with no hint given and
    // none reported.
    saved().m_nCoin = 49;
    hud().menuCloseCallback_Hint();
    EXPECT_TRUE(shop.isVisible());
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(events("useHint"), IsEmpty());
    shop.setVisible(false);

    // A board with nothing left to give sells nothing and reports no hint used.
    saved().m_nCoin = 50;
    HudGame::hintLeft = false;
    hud().menuCloseCallback_Hint();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(events("useHint"), IsEmpty());
    EXPECT_EQ(saved().m_nCoin, 50);

    HudGame::hintLeft = true;
    hud().menuCloseCallback_Hint();
    EXPECT_THAT(journal, ElementsAre("hint"));
    EXPECT_EQ(saved().m_nCoin, 0);
    EXPECT_THAT(events("fnGameAnalyticsResourceEventJNI"),
                ElementsAre(HasSubstr("(1, \"Coin\", 5, \"Coin\", \"useHint\")")));
    // The purse is filled again, so that only the tutorial can be the reason for the silence that
    // follows.
    saved().m_nCoin = 50;

    journal.clear();
    // The flag is static and read on each question, so the stage already running turns into a
    // tutorial at once, without a new start.
    HudGame::tutorial = true;
    hud().menuCloseCallback_Hint();
    EXPECT_THAT(journal, IsEmpty()) << "a tutorial stage in normal play";
    play(VUVERIDUR, 0, 1, eGAME_TYPE::DailyMission);
    // A daily mission on a teaching stage opens with a notice, which the player closes first.
    ASSERT_TRUE(popups().isShown(Popup::MessageBox));
    popups().popup(Popup::MessageBox)->setVisible(false);
    journal.clear();
    hud().menuCloseCallback_Hint();
    EXPECT_THAT(journal, ElementsAre("hint")) << "the same stage in daily play";
}

TEST_F(HudTest, HomeReportsAGivenUpStageAndEndsDailyPlay) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    hub().setUseHintCount(2);
    run.host().takeCalls();
    // The 25 s of play come out as grade 3 at the end of the play time entry, and the two hints
    // set above as the 2 at the end of the hint entry. Stage 7 is written with two digits.
    run.wait(25);
    hud().menuCloseCallback_Home();
    EXPECT_THAT(events("Fail_stage"),
                ElementsAre(HasSubstr("\"Fail_PlayTimeGrade\", \"Number Link_Beginner A_stage_07_3\", "
                                      "\"Fail_Hint\", \"Number Link_Beginner A_stage_07_2\"")));
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(popups().fnGetScreenViewType(), kGameSelectMode);

    // The same 25 s in a try-out must report no failure, and leaving must keep the try-out type,
    // whereas leaving daily play below sets the type back to Normal.
    play(VUVERIDUR, 0, 7, eGAME_TYPE::TryOut);
    run.wait(25);
    run.host().takeCalls();
    hud().menuCloseCallback_Home();
    EXPECT_THAT(events("Fail_stage"), IsEmpty());
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::TryOut);

    play(VUVERIDUR, 0, 7, eGAME_TYPE::DailyMission);
    hud().menuCloseCallback_Home();
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::Normal);
}

TEST_F(HudTest, HomeIsPressedByItsOwnButton) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    // A real tap at the button's place, so this also fails if the button is moved, covered or
    // wired to another callback. The wait before it lets the bars slide in first.
    run.tap(HeadlessGame::toDesign(GameManager::Change_Position({53.5F, 87})));
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_EQ(popups().fnGetScreenViewType(), kGameSelectMode);
}

TEST_F(HudTest, TheGameListButtonsOpenTheirPopupsAndALockedAlbumItsNoticeOnlyWithNothingInFront) {
    startAndSettle();
    // The last row below expects the locked album's notice, so the test makes sense only while the
    // album is locked.
    ASSERT_FALSE(GameData::getShareGameData()->fnAlbumLockCheck());
    using Press = void (UIMainHud::*)();
    const std::initializer_list<std::pair<Press, Popup>> buttons{
        {&UIMainHud::menuCloseCallback_Mission, Popup::Mission},
        {&UIMainHud::menuCloseCallback_Shop, Popup::PopupShop},
        {&UIMainHud::menuCloseCallback_Option, Popup::PopupOption},
        {&UIMainHud::menuCloseCallback_MoreGame, Popup::MoreGame},
        {&UIMainHud::menuCloseCallback_Album, Popup::BluePopupBox}};
    // Stands in for any popup in front. Each button is pressed twice, once with it showing, when
    // nothing may open, and once with it hidden. Both popups are hidden again before the next
    // button, or they would block its press.
    TestPopup& front = attach(Popup::LanguageChange, false);
    for (const auto& [press, slot] : buttons) {
        TestPopup& popup = attach(slot, false);
        front.setVisible(true);
        (hud().*press)();
        EXPECT_FALSE(popup.isVisible()) << "a popup in front takes the press: " << static_cast<int>(slot);
        front.setVisible(false);
        (hud().*press)();
        EXPECT_TRUE(popup.isVisible()) << static_cast<int>(slot);
        popup.setVisible(false);
    }
}

TEST_F(HudTest, EveryResetCountsTowardsTheRouletteAndStopsTheHelpHands) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    // Taken after the stage has started, so the check covers just the two resets, whatever the
    // start itself did to the count.
    const int before = hub().getGameClearCount();
    hud().fnHelpHandAction(true);
    hud().menuCloseCallback_Reset();
    run.wait(1);
    hud().menuCloseCallback_Reset();
    run.wait(1);
    EXPECT_EQ(hub().getGameClearCount(), before + 2);
    EXPECT_THAT(journal, ElementsAre("restart", "restart"));
    EXPECT_FALSE(hud().helpHand(0)->isVisible() || hud().helpHand(1)->isVisible());
}

TEST_F(HudTest, BackGoesToThePackageListOrInTryOutToTheGameList) {
    startAndSettle();
    for (const auto& [type, mode] :
         {std::pair{eGAME_TYPE::Normal, kPackageListMode}, std::pair{eGAME_TYPE::TryOut, kGameSelectMode}}) {
        // The type is set before the stage list opens, and Back then decides by it: package list
        // in normal play, game list in a try-out, which passes over the packages.
        hub().setGameType(type);
        popups().setShow_SelectStageUI(true);
        hud().menuCloseCallback_Back();
        EXPECT_EQ(popups().fnGetScreenViewType(), mode);
    }
}

TEST_F(HudTest, DezadiriIsReachedThroughItsOwnHost) {
    startAndSettle();
    // Puts itself in DEZADIRI's place on construction and withdraws on destruction, so it must
    // live until the last press. It writes to the same journal as the test's game.
    HudOwnHost own(journal);
    saved().m_nCoin = 80;
    hub().setEN_Select_Game(DEZADIRI);
    hub().setEN_Select_Package(1);
    hub().setEN_Select_Stage(10);
    hub().setGameType(eGAME_TYPE::Normal);
    saved().m_nPackage = 2;
    saved().m_nStage = 10;
    hud().setShow_MainHud(kInStageMode);
    hud().menuCloseCallback_Hint();
    hud().menuCloseCallback_Undo();
    hud().menuCloseCallback_Reset();
    // The hint reaches the host with its price of 50, and 80 coins are enough to pay for it.
    EXPECT_THAT(journal, ElementsAre("dez hint 50", "dez undo", "dez reset"));
    journal.clear();
    own.clearing = true;
    hud().menuCloseCallback_Undo();
    hud().menuCloseCallback_Reset();
    own.clearing = false;
    // Unlike the solved flag, this lock is about input held by the host; Home must wait for it
    // too, and works as soon as it is lifted.
    own.tutorialLock = true;
    hud().menuCloseCallback_Home();
    EXPECT_THAT(journal, IsEmpty());
    own.tutorialLock = false;
    hud().menuCloseCallback_Home();
    EXPECT_THAT(journal, ElementsAre("dez delete"));
}

TEST_F(HudTest, ARebuildKeepsTheScreenAndTheCaption) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    hud().Tutorial_LB_setting(4);
    // Code 4 shows the caption from row 316 of the texts. Code 5 has none, so the index moves on
    // to 5 while the label keeps its words.
    hud().Tutorial_LB_setting(5);
    EXPECT_EQ(hud().getTutorialIndex(), 5);
    EXPECT_EQ(hud().tutorialLabel()->getString(), "Caption four") << "a code without a caption keeps the last one";
    hud().Tutorial_LB_setting(2);
    // The language change rebuilds the HUD, which has to restore mode, caption code, words and
    // place by itself, as nothing here sets them again.
    popups().fnLanguageChange(false);
    run.advance(1);
    EXPECT_EQ(hud().getHudMode(), kInStageMode);
    EXPECT_EQ(hud().getTutorialIndex(), 2);
    EXPECT_TRUE(hud().tutorialLabel()->isVisible());
    EXPECT_EQ(hud().tutorialLabel()->getString(), "Caption two");
    EXPECT_EQ(hud().tutorialLabel()->getPosition(), GameManager::Change_Position({240, 640}));
    hud().Tutorial_LB_setting(0);
    hud().Tutorial_LB_setting(15);
    // After codes 0 and 15 the label is hidden, yet the index still follows the last code given.
    EXPECT_FALSE(hud().tutorialLabel()->isVisible());
    EXPECT_EQ(hud().getTutorialIndex(), 15);

    popups().setShow_SelectPackageUI(true);
    // A change of skin rebuilds the HUD as well, this time outside a stage, and must not fall back
    // to another screen.
    popups().fnSkinChange();
    EXPECT_EQ(hud().getHudMode(), kPackageListMode);
}

TEST_F(HudTest, TheHintButtonCallsForAttentionExceptOnTheFirstStagesOfLampPairs) {
    HeadlessGame& run = startAndSettle();
    // Stage 5 is the first of VUVERIDUR on which the button moves. PIPE has no such quiet start
    // and moves on stage 1 already.
    for (const auto& [which, stage, jumps] :
         {std::tuple{VUVERIDUR, 4, false}, std::tuple{VUVERIDUR, 5, true}, std::tuple{PIPE, 1, true}}) {
        play(which, 0, stage);
        run.advance(1);
        EXPECT_EQ(hud().hintButton()->hasRunningActions(), jumps) << which << " stage " << stage;
    }
}

TEST_F(HudTest, TheUndoTintFollowsTheSkin) {
    startAndSettle();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    for (const auto& [skin, on, off] : {std::tuple{kNightSkin, Rgb{255, 255, 255}, Rgb{130, 130, 130}},
                                        std::tuple{kPaperSkin, Rgb{217, 189, 150}, Rgb{207, 211, 215}}}) {
        const auto listed = std::ranges::find(images.getSkinList(), skin, &tagSKININFO::index);
        // Stops the test before a missing skin's end iterator is dereferenced on the next line.
        ASSERT_NE(listed, images.getSkinList().end());
        images.fnChangeSkinInfo(&*listed);
        hud().Undo_Controller(true);
        EXPECT_EQ(hud().undoButton()->getColor(), on);
        hud().Undo_Controller(false);
        // Switching off twice must give the same tint as switching off once, so the colour is set
        // outright and does not build on the one before.
        hud().Undo_Controller(false);
        EXPECT_EQ(hud().undoButton()->getColor(), off);
    }
}

TEST_F(HudTest, TheRouletteButtonStaysAwayFromTheFirstStages) {
    startAndSettle();
    struct Case {
        EN_GAME_NAME game;
        int package, stage;
        eGAME_TYPE type;
        bool shown;
    };
    // VUVERIDUR hides the button on 1-1 only in normal play, as the daily row shows. The DEZADIRI
    // rows close in on 1-6: both the stage before it and stage 6 of the next package show the
    // button.
    const Case cases[] = {
        {VUVERIDUR, 1, 1, eGAME_TYPE::Normal, false}, {VUVERIDUR, 1, 2, eGAME_TYPE::Normal, true},
        {DEZADIRI, 1, 5, eGAME_TYPE::Normal, true},   {DEZADIRI, 1, 6, eGAME_TYPE::Normal, false},
        {DEZADIRI, 2, 6, eGAME_TYPE::Normal, true},   {VUVERIDUR, 1, 1, eGAME_TYPE::DailyMission, true}};
    for (const Case& c : cases) {
        hub().setEN_Select_Game(c.game);
        hub().setGameType(c.type);
        saved().m_nPackage = c.package;
        saved().m_nStage = c.stage;
        // Passing true only asks for the button; the HUD still decides from the game, the type and
        // the saved package and stage.
        hud().fnRouleteBtnShow(true);
        EXPECT_EQ(hud().rouletteButton()->isVisible(), c.shown) << c.game << " " << c.package << "-" << c.stage;
    }
}

TEST_F(HudTest, AFullRewardBoxPaysOncePerTapAndTheCounterWaitsForTheCoins) {
    HeadlessGame& run = startAndSettle();
    TestPopup& reward = attach(Popup::BluePopupBox, false);
    TestPopup& notice = attach(Popup::WhitePopupBox, false);
    saved().m_nCoin = 100;
    saved().m_nStageClearCount = 9;
    play(VUVERIDUR, 0, 7);
    run.advance(2);
    EXPECT_EQ(hud().stageRewardCountLabel()->getString(), "9/10");
    // At 9 of 10 the box is not full, so the press brings up the notice and pays nothing.
    hud().CBStageClearRewardBtn();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(saved().m_nCoin, 100);
    notice.setVisible(false);

    saved().m_nStageClearCount = 10;
    // The saved count is changed behind the HUD's back, so the box has to be shown again for its
    // label to turn from the count to the claim text.
    hud().fnStageClearRewardShow(true);
    EXPECT_EQ(hud().stageRewardCountLabel()->getString(), "Claim!");
    hud().CBStageClearRewardBtn();
    EXPECT_EQ(saved().m_nCoin, 120);
    EXPECT_EQ(saved().m_nStageClearCount, 0);
    EXPECT_EQ(hud().stageRewardCountLabel()->getString(), "0/10");
    EXPECT_TRUE(reward.isVisible());
    // The saved sum is already 120, and the open reward popup has to swallow this second press, or
    // one tap could be handled twice.
    hud().CBStageClearRewardBtn();
    EXPECT_EQ(saved().m_nCoin, 120) << "the rest of the tap meets the open reward popup";

    // The reward popup's close flies the coins; the counter shows the old sum until the first one lands.
    reward.setVisible(false);
    run.advance(5);
    EXPECT_EQ(hud().coinLabel()->getString(), "100");
    popups().Make_Get_Action(nullptr, 20, false, false, 0);
    // The counter is locked at the old sum while the coins fly: still 100 after 2.8 s, and free at
    // 120 by 4.8 s. The saved sum was right all along.
    run.wait(2.8F);
    EXPECT_EQ(hud().coinLabel()->getString(), "100");
    run.wait(2);
    EXPECT_FALSE(hud().isCoinLocked());
    EXPECT_EQ(hud().coinLabel()->getString(), "120");
}

TEST_F(HudTest, ACoinFlightFliesTenIconsOrTheBonusCount) {
    HeadlessGame& run = startAndSettle();
    // The count matters only for a bonus: 3 gives ten icons without one and three with one, and a
    // bonus of 0 falls back to ten.
    for (const auto& [bonus, count, icons] :
         {std::tuple{false, 3, 10}, std::tuple{true, 3, 3}, std::tuple{true, 0, 10}}) {
        Node& flights = popups().coinFlightLayer();
        // Icons are counted against what the layer held before, and after 5 s each flight must
        // have removed its own.
        const int before = flights.getChildrenCount();
        hud().Make_GetAction("", 20, bonus, count);
        run.advance(1);
        EXPECT_EQ(flights.getChildrenCount() - before, icons) << bonus << " " << count;
        run.wait(5);
        EXPECT_EQ(flights.getChildrenCount(), before);
    }
}

TEST_F(HudTest, FlyingCoinsPassBeneathADialogInFrontAndOverAShopThatFillsTheScreen) {
    HeadlessGame& run = startAndSettle();
    // The global order decides first, and only when both nodes share it does the order of drawing
    // within the scene count.
    const auto beneath = [](const Node& lower, const Node& upper) {
        return lower.getGlobalZOrder() == upper.getGlobalZOrder() ? lower.isDrawnBefore(upper)
                                                                  : lower.getGlobalZOrder() < upper.getGlobalZOrder();
    };
    popups().setShow_Popup_Shop(true, false);
    hud().Make_GetAction("", 20, false, 0);
    // The dialog opens after the coins have set off, so it has to cover a flight that is already
    // under way.
    popups().setShowAskBox_GameEnd(true);
    run.wait(0.5F);
    const UIBase* shop = popups().popup(Popup::PopupShop);
    const UIBase* box = popups().popup(Popup::AskBox);
    ASSERT_TRUE(shop && box && box->isVisible());
    Node& flights = popups().coinFlightLayer();
    // Without a coin in the air the loop below would pass without checking anything, so the 0.5 s
    // wait must fall within the flight.
    ASSERT_GT(flights.getChildrenCount(), 0);
    for (const Node* coin : flights.getChildren()) {
        EXPECT_TRUE(beneath(*shop, *coin)) << "the coins fly to the shop's own counter";
        EXPECT_TRUE(beneath(*coin, *box)) << "the dialog in front stays in front of them";
    }
}

TEST_F(HudTest, AFlightWithNoCoinToFlyLeavesTheCounterFree) {
    HeadlessGame& run = startAndSettle();
    // Two ways to end up with no icon: a count of -1, which is not treated like the 0 that gives
    // ten, and an image that does not exist.
    for (const auto& [icon, count] : {std::pair{std::string{}, -1}, std::pair{std::string{"no_such_coin.png"}, 3}}) {
        saved().m_nCoin = 100;
        run.advance(1);
        // Locked while the counter shows 100. Usually a landing coin frees it, but here none will
        // land, so Make_GetAction has to release the lock itself or the counter would stay at 100.
        hud().fnSetCoinLock();
        saved().m_nCoin = 120;
        const int before = popups().coinFlightLayer().getChildrenCount();
        hud().Make_GetAction(icon, 20, true, count);
        EXPECT_EQ(popups().coinFlightLayer().getChildrenCount(), before) << icon;
        EXPECT_FALSE(hud().isCoinLocked()) << icon;
        run.advance(1);
        EXPECT_EQ(hud().coinLabel()->getString(), "120") << icon;
    }
}

TEST_F(HudTest, ATapOnAFullBoxPaysOnceEvenWithNoPopupInFront) {
    HeadlessGame& run = startAndSettle();
    saved().m_nCoin = 100;
    saved().m_nStageClearCount = 10;
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    const Node* box = hud().stageRewardBox();
    // Taps the centre of the box, taken from its own size and turned into world and then design
    // coordinates, so the test follows the box if the layout moves. No popup is attached here to
    // absorb a second press, and a double payment would show as 140.
    run.tap(HeadlessGame::toDesign(box->convertToWorldSpace(box->getContentSize().asVec2() * 0.5F)));
    run.wait(1);
    EXPECT_EQ(saved().m_nCoin, 120);
    EXPECT_EQ(saved().m_nStageClearCount, 0);
}

TEST_F(HudTest, AResetRebuildsTheStageWithoutTheClearThatWasOnItsWay) {
    HeadlessGame& run = startAndSettle();
    play(VUVERIDUR, 0, 7);
    run.wait(1);
    // The game chains its clear on its own layer; a restart asked for before the board was solved ends that chain.
    host().getRunningGame()->runAction(sequence({delay(1), call([this] { journal.push_back("result"); })}));
    hud().menuCloseCallback_Reset();
    run.wait(2);
    EXPECT_THAT(journal, ElementsAre("restart"));
    EXPECT_EQ(hub().getGameClearCount(), 1) << "a restart counts towards the roulette like a clear";
}

} // namespace
} // namespace lumidor
