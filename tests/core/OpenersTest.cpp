/*
 * Checks the popup manager's openers by the steps they ask of popups, mostly with probes that
 * write each request into one journal. A probe is attached to a slot, an opener is called, and the
 * journal must match a list, so a missing, extra or reordered step fails. Since the probes share
 * the journal, the order across popups is checked as well. The later tests cover what a list of
 * steps cannot show: the HUD mode, waiting during a cut, the answers of forwarders and the path of
 * the back key.
 */
#include "CoreFixture.h"

#include "platform/HostMethods.h"
#include "platform/Natives.h"

#include <functional>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A popup that writes each step the openers ask of it into one journal, under its own name; its shows make it
/// visible, as every popup's do. It answers as any of the screens would.
class StepProbe final : public TestHud,
                        public GameList,
                        public OptionsPanel,
                        public AccountPanel,
                        public PackageList,
                        public CoinShop,
                        public AlbumBook {
public:
    // The journal is held by reference, so it has to outlive the probe; the fixture's own is used.
    StepProbe(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal) {}
    void UIShow() override {
        note("show");
        // Goes through the virtual setter, so a show normally writes two lines, the show and then
        // visible. An opener that sets the visibility itself adds one more.
        setVisible(true);
    }
    void UIShowWith(const PopupContent& content) override {
        note(fmt::format("show {} {} {}", content.type, content.value, content.flag));
        setVisible(true);
    }
    void fnPrepare(const PopupContent& content) override {
        note(fmt::format("prepare {} {}", content.type, content.flag));
    }
    void fnNoActionUIShow() override {
        note("show still");
        setVisible(true);
    }
    void fnRefresh() override { note("refresh"); }
    void fnSetCoinLock() override { note("coin lock"); }
    void fnHelpHandAction(bool show) override { note(fmt::format("hand {}", show)); }
    void fnAlbumIndicatorVisible() override { note("album indicator"); }
    void fnAlbumActivate() override { note("album on"); }
    void fnGameOpenCheckUI() override { note("locks"); }
    void fnDailyMissionShow(bool show) override { note(fmt::format("daily {}", show)); }
    void fnDailyMissionAllCompeteAction() override { note("daily done"); }
    void fnEventTimerUpdate(const std::string& timeLeft) override { note("event " + timeLeft); }
    void fnHodingCoinUpdate() override { note("coins"); }
    // The comma operator writes the line and then hands the argument back, so a test can tell this
    // answer from the false of an empty slot.
    bool fnPackageUnlockBuyCheck(bool flag) override { return note("buy"), flag; }
    void fnPackageTapInit() override { note("tab"); }
    void setCloseBloePopup(bool closeBlue) override { note(fmt::format("close blue {}", closeBlue)); }
    void fnPhotoInfoInit() override { note("photo"); }
    void Resetting_Position() override { note("position"); }
    void Change_Btn_Google(bool signedIn) override { note(fmt::format("signed in {}", signedIn)); }
    void Undo_Controller(bool enabled) override { note(fmt::format("undo {}", enabled)); }
    void StartAction_HintBtn() override { note("hint attention"); }
    bool fnCloseByBack() override {
        note("own close");
        // Calls the base setter on purpose: the close leaves no hidden line, which tells it apart
        // from a close by the opener. The returned value says whether the popup has dealt with the
        // key itself.
        if (closesItself) UIBase::setVisible(false);
        return closesItself;
    }
    bool closesItself = false;
    void setVisible(bool visible) override {
        // The switch is off at first, so the visibility set up by a test does not count as a step
        // of the opener.
        if (m_noteVisibility) note(visible ? "visible" : "hidden");
        UIBase::setVisible(visible);
    }
    void noteVisibility() { m_noteVisibility = true; }

private:
    void note(const std::string& what) { m_journal.push_back(m_name + ": " + what); }
    std::string m_name;
    std::vector<std::string>& m_journal;
    bool m_noteVisibility = false;
};

class OpenersTest : public CoreTest {
protected:
    // Attaches a probe in a given state and starts noting its visibility last, so that the setup
    // writes no lines. The reference is taken before the popup is moved into the manager, which
    // owns it from then on, so it is good until the slot is emptied or filled again.
    StepProbe& probe(Popup slot, std::string name, bool visible = false) {
        auto made = std::make_unique<StepProbe>(std::move(name), journal);
        StepProbe& popup = *made;
        popups().attachPopup(slot, std::move(made));
        popup.setVisible(visible);
        popup.noteVisibility();
        return popup;
    }
};

// One row of the table: the slots to fill, each with its first visibility, the opener to call, and
// the exact lines expected. A slot that is not listed stays empty, which tests that openers pass
// over missing popups.
struct OpenerCase {
    const char* what;
    std::vector<std::pair<Popup, bool>> present;
    std::function<void(UIManager&)> open;
    std::vector<std::string> steps;
};

// Names a probe after the number of its slot, so p8 in the expected lines is PopupOption.
// Reordering the Popup values would change these names.
std::string nameOf(Popup slot) {
    return fmt::format("p{}", static_cast<int>(slot));
}

TEST_F(OpenersTest, EachOpenerAsksItsPopupForItsOwnSteps) {
    using P = Popup;
    // Read a row by the probe's habits. For the language list, show and visible come from its own
    // show and hidden from the opener, so it is laid out before it disappears. For the daily
    // missions, the first visible is the opener's and the one after show is the popup's. A show
    // line carries type, value and flag, so the coin gift's 0 25 true is type 0 with 25 as the
    // value. Where several popups are present, the lines follow the opener's order and not the
    // order in which they were attached.
    const std::vector<OpenerCase> cases{
        {"options without the slide-in",
         {{P::PopupOption, false}},
         [](UIManager& ui) { ui.setShow_Popup_Option(true, false); },
         {"p8: show still", "p8: visible"}},
        {"the shop told whether it closes the blue popup",
         {{P::PopupShop, false}},
         [](UIManager& ui) { ui.setShow_Popup_Shop(true, true); },
         {"p10: close blue true", "p10: show", "p10: visible"}},
        {"the coin gift locks the HUD's counter, hiding too",
         {{P::MainHud, true}, {P::EffectGiftAd, true}},
         [](UIManager& ui) { ui.setShow_Effect_GiftAd(false, 25, false); },
         {"p3: coin lock", "p4: hidden"}},
        {"the coin gift is given its amount",
         {{P::EffectGiftAd, false}},
         [](UIManager& ui) { ui.setShow_Effect_GiftAd(true, 25, true); },
         {"p4: show 0 25 true", "p4: visible"}},
        {"the mission list readies itself before it hides",
         {{P::Mission, true}},
         [](UIManager& ui) { ui.setShow_MissionUI(false); },
         {"p15: prepare 0 false", "p15: hidden"}},
        {"the language list is laid out even as it hides",
         {{P::LanguageChange, true}},
         [](UIManager& ui) { ui.setShow_LanguageUI(false); },
         {"p16: show", "p16: visible", "p16: hidden"}},
        {"the daily missions show before their show runs",
         {{P::DailyMission, false}},
         [](UIManager& ui) { ui.fnDailyMissionVisible(true); },
         {"p22: visible", "p22: show", "p22: visible"}},
        {"the try-out is told its game",
         {{P::Experience, false}},
         [](UIManager& ui) { ui.fnExperienceShow(true, ONELINE); },
         {"p27: visible", "p27: show 0 2 false", "p27: visible"}},
        {"closing the album refreshes the HUD's indicator and forgets the photo",
         {{P::MainHud, true}, {P::Album, true}},
         [](UIManager& ui) { ui.fnAlbumShow(false); },
         {"p3: album indicator", "p25: photo", "p25: hidden"}},
        {"the album's how-to-play page is prepared even when it hides",
         {{P::Tutorial, true}},
         [](UIManager& ui) { ui.setShowTutorialUI(false, true, true); },
         {"p14: prepare 2 false", "p14: hidden"}},
        {"the second page of the how-to-play",
         {{P::Tutorial, false}},
         [](UIManager& ui) { ui.setShowTutorialUI(true, true, false); },
         {"p14: prepare 1 false", "p14: visible"}},
        {"the roulette is told where it was offered",
         {{P::GameResultGift, false}},
         [](UIManager& ui) { ui.fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result); },
         {"p18: visible", "p18: show 2 0 false", "p18: visible"}},
        {"a visible roulette is left alone",
         {{P::GameResultGift, true}},
         [](UIManager& ui) { ui.fnpRouletteShow(true, eROULETE_WHERE_TYPE::Hud); },
         {}},
        {"no place hides the roulette",
         {{P::GameResultGift, true}},
         [](UIManager& ui) { ui.fnpRouletteShow(true, eROULETE_WHERE_TYPE::None); },
         {"p18: hidden"}},
        {"the single-game offer is a mode of the ask box with its game",
         {{P::AskBox, false}},
         [](UIManager& ui) { ui.fnGoSingleGame(false, SLIDE); },
         {fmt::format("p12: show {} {} false", static_cast<int>(AskMode::GoSingleGame), static_cast<int>(SLIDE)),
          "p12: visible", "p12: hidden"}},
        {"the event details",
         {{P::AskBox, false}},
         [](UIManager& ui) { ui.fnEventInfoPopupShow(); },
         {fmt::format("p12: show {} 0 false", static_cast<int>(AskMode::EventInfo)), "p12: visible", "p12: visible"}},
        {"the coins held reach every holder, in order",
         {{P::Album, false},
          {P::DailyMission, false},
          {P::SelectPackage, false},
          {P::PopupShop, false},
          {P::Mission, false}},
         [](UIManager& ui) { ui.fnHodingCoinUpdate(); },
         {"p15: coins", "p10: coins", "p1: coins", "p22: coins", "p25: coins"}},
        {"the event's time left reaches the home screen and the ask box",
         {{P::AskBox, false}, {P::GameSelect, true}},
         [](UIManager& ui) { ui.fnEventTimerUpdate("01:02"); },
         {"p0: event 01:02", "p12: event 01:02"}},
        {"the HUD's album button and the games' locks",
         {{P::MainHud, true}, {P::GameSelect, true}},
         [](UIManager& ui) {
             ui.fnAlbumActivate();
             ui.fnUpdateGameSelectUnlock();
             // No SelectPackage popup is present in this row, so the call adds no line: a
             // forwarder without its target does nothing.
             ui.fnPackageTapInit();
         },
         {"p3: album on", "p0: locks"}},
        {"the coins on the HUD and in the shop",
         {{P::MainHud, true}, {P::PopupShop, false}},
         [](UIManager& ui) { ui.Refrech_Coins_UI(); },
         {"p3: refresh", "p10: coins"}},
        {"the daily-mission reset on a visible home screen",
         {{P::GameSelect, true}},
         [](UIManager& ui) { ui.fnGameSelectDailyMissionReset(true); },
         {"p0: daily false", "p0: daily done"}},
        {"nor on a hidden one",
         {{P::GameSelect, false}},
         [](UIManager& ui) { ui.fnGameSelectDailyMissionReset(true); },
         {}},
        {"the delayed reset of the home screen",
         {{P::MainHud, true}, {P::GameSelect, true}},
         [](UIManager& ui) { ui.fnResetGameSelectUI(); },
         {"p3: refresh", "p0: refresh", "p0: daily false"}},
        {"a change of the visible area",
         {{P::MainHud, true}, {P::SelectPackage, false}, {P::GameSelect, true}},
         [](UIManager& ui) { ui.Resetting_Position(); },
         {"p3: position", "p1: position", "p0: show", "p0: visible"}},
        {"the terms are never made by their opener", {}, [](UIManager& ui) { ui.fnSetTermsOfUse(true); }, {}},
        {"a screen that a switch shows redraws itself through its own show",
         {{P::GameSelect, true}, {P::SelectPackage, false}, {P::SelectStage, false}},
         [](UIManager& ui) { ui.setShow_GameSelectUI(false); },
         {"p0: hidden", "p1: show", "p1: visible", "p2: show", "p2: visible"}},
        {"the daily missions' switch shows the screens that exist through their own shows",
         {{P::GameSelect, false}, {P::SelectStage, false}},
         [](UIManager& ui) { ui.setShow_DailyMissionUI(true); },
         {"p0: show", "p0: visible", "p2: show", "p2: visible"}},
    };
    startAndSettle();
    for (const OpenerCase& each : cases) {
        // Empties the slots first, so that no popup from the row before, or from start-up, can
        // answer in this one.
        for (int slot = 0; slot < kPopupCount; ++slot) popups().removePopup(static_cast<Popup>(slot));
        for (const auto& [slot, visible] : each.present) probe(slot, nameOf(slot), visible);
        // Drops the lines of the row before, leaving just what the opener causes.
        journal.clear();
        each.open(popups());
        // Compares the whole list, order and repeats included. An empty list is a real expectation
        // too: it says that the opener leaves the popup untouched.
        EXPECT_EQ(journal, each.steps) << each.what;
    }
}

TEST_F(OpenersTest, TheScreenOpenersSetTheHudModeAndSwapTheSelectionScreens) {
    startAndSettle();
    TestPopup& gameSelect = attach(Popup::GameSelect);
    TestPopup& packages = attach(Popup::SelectPackage, false);
    TestPopup& stages = attach(Popup::SelectStage, false);
    popups().setShow_SelectStageUI(true);
    EXPECT_EQ(popups().fnGetScreenViewType(), kStageListMode);
    EXPECT_TRUE(stages.isVisible());
    EXPECT_FALSE(gameSelect.isVisible() || packages.isVisible());
    // Hiding the game list shows both other screens together, whereas the stage list opener above
    // shows the stages alone and hides the packages.
    popups().setShow_GameSelectUI(false);
    EXPECT_EQ(popups().fnGetScreenViewType(), kGameSelectMode);
    EXPECT_TRUE(stages.isVisible() && packages.isVisible());
    EXPECT_FALSE(gameSelect.isVisible());
    // The daily missions' switch leaves the mode alone.
    popups().setShow_DailyMissionUI(false);
    EXPECT_FALSE(stages.isVisible() || packages.isVisible());
    EXPECT_EQ(popups().fnGetScreenViewType(), kGameSelectMode);
}

/// A VUVERIDUR board that counts the hint animations it was asked for.
class HintGame final : public GameLayer {
public:
    void fnInit() override {}
    void fnDestroy() override {}
    void fnRestart() override {}
    bool fnIsTutorial() const override { return false; }
    bool fnIsSolved() const override { return false; }
    // Offers no real hint, so the counter can grow only through the request for the animation.
    HintOffer hintOffer() const override { return HintOffer::NoneLeft; }
    void giveHint() override {}
    void playClearEffect(ClearCues&) override {}
    void fnGameVisible() override {}
    void fnNotAllFillActionStart() override { ++hints; }
    // Static because the host makes and owns the board, and the test keeps no pointer to it. It
    // therefore outlives a board and has to be set to 0 by the test that uses it.
    static inline int hints = 0;
};

TEST_F(OpenersTest, TheNotFilledNoticeAskedAgainPointsTheHandAndStartsTheBoardsHint) {
    startAndSettle();
    HintGame::hints = 0;
    // The return type is written out so that the lambda returns the base pointer, as the host's
    // creators do.
    host().setCreator(VUVERIDUR, []() -> std::unique_ptr<GameLayer> { return std::make_unique<HintGame>(); });
    hub().setEN_Select_Game(VUVERIDUR);
    hub().setEN_Select_Package(0);
    hub().setEN_Select_Stage(3);
    host().fnChangeState(eGAME_STATE::StartStage);
    // The HUD probe is attached after the stage start, so the steps that a start asks of the HUD
    // do not reach it.
    probe(Popup::MainHud, "hud", true);
    TestPopup& notice = attach(Popup::WhitePopupBox, false);
    popups().fnWhitePopupShow(1, "", "", "");
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(HintGame::hints, 0);
    // The first request shows the notice and nothing more. The second finds it visible, closes it,
    // points the HUD's hand and asks the board for its animation once.
    popups().fnWhitePopupShow(1, "", "", "");
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(HintGame::hints, 1);
    EXPECT_THAT(journal, testing::Contains("hud: hand true"));
}

TEST_F(OpenersTest, TheDirectVideoStartsAVideoOnlyWhileInputIsOn) {
    HeadlessGame& run = startAndSettle();
    TestPopup& ask = attach(Popup::AskBox);
    run.host().takeCalls();
    // The cut turns input off while it runs, which is the state that the next call must respect.
    popups().PlayBackCutAction(kStageCutTime);
    popups().Show_Direct_Video();
    EXPECT_THAT(run.host().callsTo(host_method::ShowADs), IsEmpty()) << "during the cut";
    EXPECT_TRUE(ask.isVisible());
    // By now the cut is over. The total of one video below also shows that the request made during
    // the cut was dropped and not kept for later.
    run.wait(1);
    popups().Show_Direct_Video();
    EXPECT_EQ(run.host().callsTo(host_method::ShowADs).size(), 1U);
    // The ask box closes together with the start of the video; during the cut it stayed open, so
    // the player could ask again.
    EXPECT_FALSE(ask.isVisible());
}

TEST_F(OpenersTest, QueuedCoinFlightsHoldTheHudsCounter) {
    startAndSettle();
    probe(Popup::MainHud, "hud", true);
    popups().Make_Get_Action(nullptr, 0, false, false, 0);
    EXPECT_THAT(journal, IsEmpty()) << "a flight at once leaves the counter free";
    // Of the two calls, just this one, which queues its flight, locks the counter, and it does so
    // before any time has passed.
    popups().Make_Get_Action(nullptr, 10, true, false, 0);
    EXPECT_THAT(journal, ElementsAre("hud: coin lock"));
}

TEST_F(OpenersTest, ForwardersWithoutTheirTargetAnswerNo) {
    startAndSettle();
    // With the slot empty the answer is false whatever is passed in. Once the probe is there, its
    // own answer comes through, which is the argument handed back.
    EXPECT_FALSE(popups().fnPackageUnlockBuyCheck(true));
    EXPECT_FALSE(popups().fnBluePopupVIsible());
    probe(Popup::SelectPackage, "packages");
    EXPECT_TRUE(popups().fnPackageUnlockBuyCheck(true));
    attach(Popup::BluePopupBox);
    EXPECT_TRUE(popups().fnBluePopupVIsible());
    probe(Popup::MainHud, "hud");
    EXPECT_EQ(popups().fnMainHUDProgressBackImagePosY(), 0);
}

TEST_F(OpenersTest, BackClosesEachPopupByItsOwnPathOrByItsOpener) {
    startAndSettle();
    probe(Popup::MainHud, "hud", true);
    probe(Popup::AskBox, "ask", true);
    // Just the notice closes itself; the other three answer that they have not, and are then
    // closed by their openers.
    probe(Popup::WhitePopupBox, "notice", true).closesItself = true;
    probe(Popup::Tutorial, "pages", true);
    probe(Popup::Album, "album", true);
    journal.clear();
    // One call deals with the four popups in turn, and its true says that something was closed.
    // Each is asked for its own close first. After a no, the opener's full path follows, so the
    // how-to-play is prepared before it hides, and the album updates the HUD's indicator and
    // forgets its photo.
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_THAT(journal, ElementsAre("ask: own close", "ask: hidden", "notice: own close", "pages: own close",
                                     "pages: prepare 0 false", "pages: hidden", "album: own close",
                                     "hud: album indicator", "album: photo", "album: hidden"));
    // The notice wrote no hidden line, so its state is checked here directly.
    EXPECT_FALSE(popups().isShown(Popup::WhitePopupBox));
}

TEST_F(OpenersTest, AStageStartDisablesTheHudsUndoAndDrawsTheEyeToItsHint) {
    startAndSettle();
    probe(Popup::MainHud, "hud", true);
    host().setCreator(PIPE, []() -> std::unique_ptr<GameLayer> { return std::make_unique<TestGame>(); });
    hub().setEN_Select_Game(PIPE);
    hub().setEN_Select_Stage(2);
    // Drops what the HUD was asked before, so that the two steps below belong to the stage start.
    journal.clear();
    host().fnChangeState(eGAME_STATE::StartStage);
    // A start may ask more of the HUD than these two steps, so their presence is checked but not
    // their order.
    EXPECT_THAT(journal, testing::IsSupersetOf({"hud: undo false", "hud: hint attention"}));
}

TEST_F(OpenersTest, SignInAnswersReachTheAccountPopups) {
    startAndSettle();
    probe(Popup::PopupGoogle, "account");
    // The sign-in popup starts visible because a successful sign-in has to hide it. The account
    // popup is hidden and is told of both answers all the same.
    probe(Popup::PopupGoogleSignIn, "sign-in", true);
    journal.clear();
    callNative("GoogleConnectedCall");
    callNative("GoogleDisConnectedCall");
    // The disconnect adds a single line, so it leaves the sign-in popup alone.
    EXPECT_THAT(journal, ElementsAre("account: signed in true", "sign-in: hidden", "account: signed in false"));
}

} // namespace
} // namespace lumidor
