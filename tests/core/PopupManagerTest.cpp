/*
 * Drives the popup manager through a headless run of the game and checks what it shows, blocks,
 * closes and rebuilds. Each test starts the run, then puts test popups into slots, and their
 * counters and visibility tell which of them a touch, the back key or an opener reached. Options
 * and tables that the start reads have to be set before it, and popups attached after it, because
 * the start fills some slots itself. The manager, the game hub, the host of the running stage and
 * the store are shared, so a step often relies on what earlier lines left visible.
 */
#include "CoreFixture.h"

#include "engine/scene/Sprite.h"
#include "present/GameButtonMgr.h"

#include <functional>

namespace lumidor {
namespace {

TEST_F(CoreTest, EveryPopupSlotButTheHudStartsEmptyAndTheOverlaysWaitHidden) {
    startAndSettle();
    // Start-up makes the home screen, the HUD and, hidden, the shop and the missions, which the HUD's marks and
    // counters ask; every other slot whose class exists waits for its first use.
    EXPECT_TRUE(popups().isShown(Popup::GameSelect));
    for (const Popup hidden : {Popup::PopupShop, Popup::Mission}) {
        // Start-up may leave these two slots empty or fill them with a hidden popup, and both
        // outcomes pass. What must not happen is that one of them is on screen.
        const UIBase* made = popups().popup(hidden);
        EXPECT_TRUE(!made || !made->isVisible());
    }
    // The loop runs over slot numbers up to the count, so a slot added later is checked as well.
    // If start-up makes its popup, it has to join the exceptions below.
    for (int slot = 0; slot < kPopupCount; ++slot) {
        const auto popup = static_cast<Popup>(slot);
        if (popup == Popup::GameSelect || popup == Popup::MainHud || popup == Popup::PopupShop ||
            popup == Popup::Mission)
            continue;
        EXPECT_EQ(popups().popup(popup), nullptr) << "slot " << slot;
    }
    EXPECT_NE(popups().popup(Popup::MainHud), nullptr);
    EXPECT_EQ(popups().fnGetScreenViewType(), 0);
    // These two stop the test on null, since the lines below dereference the cut image.
    ASSERT_NE(popups().cutImage(), nullptr);
    ASSERT_NE(popups().cutDimmer(), nullptr);
    EXPECT_FALSE(popups().cutImage()->isVisible());
    EXPECT_EQ(popups().cutImage()->getLocalZOrder(), kCutZOrder);
    EXPECT_FLOAT_EQ(popups().cutImage()->getScale(), kCutOpenScale);
}

// The beginning of a touch goes up through the visible popups until one claims it, while its end
// goes to the visible ones whether or not they saw it begin. A popup can therefore receive an end
// without a beginning, as the result popup does here.
TEST_F(CoreTest, TheLowestVisiblePopupThatClaimsATouchGetsItAndAllGetItsEnd) {
    startAndSettle();
    TestPopup& gameSelect = attach(Popup::GameSelect);
    TestPopup& result = attach(Popup::GameResult);
    TestPopup& hud = attach(Popup::MainHud);
    const Touch touch{{10, 10}, {10, 10}};
    EXPECT_TRUE(popups().onTouchBegan(touch));
    popups().onTouchEnded(touch);
    EXPECT_EQ(gameSelect.began, 1);
    EXPECT_EQ(result.began, 0);
    EXPECT_EQ(hud.began + hud.ended, 0) << "the HUD has its own buttons";
    // One end for each of the two popups, including the one whose count of beginnings is still 0.
    EXPECT_EQ(gameSelect.ended + result.ended, 2);

    // One that does not claim passes the touch up; a hidden one is passed over.
    gameSelect.setVisible(false);
    TestPopup& passing = attach(Popup::SelectPackage, true, false);
    // The package list counts the touch but lets it through, so it reaches the result popup, whose
    // count goes from 0 to 1. The home screen's 1 is left over from the first touch, as it is
    // hidden now.
    popups().onTouchBegan(touch);
    EXPECT_EQ(passing.began, 1);
    EXPECT_EQ(result.began, 1);
    EXPECT_EQ(gameSelect.began, 1);
}

// Two separate ways to a popup are closed here: the touch handlers, seen in the counters, and the
// touches for child buttons, asked through passesTouchToChildren. Both have to agree, or a button
// could react under a popup that holds the screen.
TEST_F(CoreTest, AModalPopupKeepsTouchesAndButtonPressesFromThoseBeneathIt) {
    startAndSettle();
    TestPopup& gameSelect = attach(Popup::GameSelect);
    TestPopup& mission = attach(Popup::Mission);
    TestPopup& blue = attach(Popup::BluePopupBox);
    TestPopup& theme = attach(Popup::ThemeChange);
    const Touch touch{{10, 10}, {10, 10}};
    popups().onTouchBegan(touch);
    popups().onTouchEnded(touch);
    EXPECT_EQ(gameSelect.began + gameSelect.ended + mission.began + mission.ended, 0);
    EXPECT_EQ(blue.began, 1) << "the topmost modal popup";
    EXPECT_EQ(theme.began + theme.ended, 0) << "nor a popup beneath it that is not modal";
    EXPECT_TRUE(popups().isBeneathModal(&mission));
    EXPECT_FALSE(mission.passesTouchToChildren({10, 10})) << "nor do its buttons take the touch";
    EXPECT_TRUE(blue.passesTouchToChildren({10, 10}));

    // A modal popup that holds no touches while it shows, such as the roulette at rest, blocks nothing.
    blue.holds = false;
    // With the blue box no longer holding touches, nothing above the mission popup blocks it,
    // although the box is still visible.
    EXPECT_FALSE(popups().isBeneathModal(&mission));
    blue.holds = true;
    blue.setVisible(false);
    EXPECT_FALSE(popups().isBeneathModal(&mission));
    // Hiding the blue box frees the mission popup, but that one is modal too, so the home screen
    // stays blocked beneath it.
    EXPECT_TRUE(popups().isBeneathModal(&gameSelect));
    EXPECT_TRUE(mission.passesTouchToChildren({10, 10}));
}

// Showing a popup of the front set lifts it, and between equal orders the one shown last wins. A
// popup that lifts by its opener keeps its order until fnUIFrontSetting is called for it.
TEST_F(CoreTest, TheFrontPopupShownLastIsDrawnAboveTheOthers) {
    startAndSettle();
    TestPopup& shop = attach(Popup::PopupShop);
    EXPECT_EQ(shop.getLocalZOrder(), 3001);
    TestPopup& ask = attach(Popup::AskBox);
    // The ask box lifts only through its openers.
    EXPECT_EQ(ask.getLocalZOrder(), 3000);
    popups().fnUIFrontSetting(&ask);
    // One above the shop's 3001.
    EXPECT_EQ(ask.getLocalZOrder(), 3002);
    shop.setVisible(true);
    // Showing the shop again brings it to 3002, the same order as the ask box. The order alone no
    // longer decides, which is why the next line asks isDrawnBefore: the ask box is drawn first
    // and the shop over it.
    EXPECT_EQ(shop.getLocalZOrder(), 3002);
    EXPECT_TRUE(ask.isDrawnBefore(shop));
    // A popup outside the front set is never moved.
    TestPopup& album = attach(Popup::Album);
    popups().fnUIFrontSetting(&album);
    EXPECT_EQ(album.getLocalZOrder(), 2018);
}

// A result of true means that the press is refused. The argument is the popup whose button was
// pressed, and null stands for buttons outside the popups, such as the HUD's.
TEST_F(CoreTest, TheButtonGateBlocksPressesUnderAnotherPopup) {
    startAndSettle();
    attach(Popup::GameSelect);
    attach(Popup::MainHud);
    EXPECT_FALSE(popups().getPossible_ChildUIOpen(nullptr)) << "home screen";
    TestPopup& stages = attach(Popup::SelectStage);
    EXPECT_TRUE(popups().getPossible_ChildUIOpen(nullptr)) << "the HUD's buttons under the stage list";
    // The same moment gives another answer for the stage list itself, because a popup does not
    // block its own buttons.
    EXPECT_FALSE(popups().getPossible_ChildUIOpen(&stages)) << "the stage list's own";
    stages.setVisible(false);

    TestPopup& shop = attach(Popup::PopupShop);
    EXPECT_FALSE(popups().getPossible_ChildUIOpen(&shop));
    // A hidden message box that kept a higher lift still outranks the shop.
    TestPopup& message = attach(Popup::MessageBox);
    message.setVisible(false);
    // Here too true means that something stands in front. The message box was lifted after the
    // shop, and hiding it does not take that lift back.
    EXPECT_TRUE(popups().fnUIFrontCheckTouch(&shop));
    TestPopup& options = attach(Popup::PopupOption);
    EXPECT_TRUE(popups().getPossible_ChildUIOpen(&shop));
    EXPECT_TRUE(popups().getPossible_ChildUIOpen(&options));
}

TEST_F(CoreTest, ModalPopupsHoldTheGamesTouchesAndTheRouletteOnlyWhileItTurns) {
    startAndSettle();
    attach(Popup::GameSelect);
    attach(Popup::GameResult);
    attach(Popup::ThemeChange);
    // The home screen, the result and the theme popup are all visible, yet none of them holds the
    // game's touches.
    EXPECT_FALSE(popups().IsPopupTouched());
    TestPopup& roulette = attach(Popup::GameResultGift);
    // At rest the roulette is visible but does not count as holding. Setting the flag back below
    // stands for the wheel turning.
    roulette.holds = false;
    EXPECT_FALSE(popups().IsPopupTouched());
    roulette.holds = true;
    EXPECT_TRUE(popups().IsPopupTouched());
    // The number has to match exactly. While the roulette alone holds touches, 1 gives true and 2
    // gives false; once the language list is open as well, 1 gives false too.
    EXPECT_FALSE(popups().fnOtherUIOpenCheck(2));
    EXPECT_TRUE(popups().fnOtherUIOpenCheck(1));
    attach(Popup::LanguageChange);
    EXPECT_FALSE(popups().fnOtherUIOpenCheck(1));
}

TEST_F(CoreTest, BackClosesTheOpenPopupsTheMessageBoxIncluded) {
    startAndSettle();
    attach(Popup::GameSelect);
    TestPopup& attendance = attach(Popup::AskBox);
    TestPopup& message = attach(Popup::MessageBox);
    // A result of true tells the caller that Back has been used up. This single call closes both
    // boxes, so the next one finds just the home screen and returns false.
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_FALSE(attendance.isVisible());
    EXPECT_FALSE(message.isVisible());
    EXPECT_FALSE(popups().getPossible_ChildUIOpen_forBackButton()) << "the home screen: the caller asks to quit";

    // The turning roulette keeps Back for itself; the terms popup leaves it to the caller.
    TestPopup& roulette = attach(Popup::GameResultGift);
    TestPopup& options = attach(Popup::PopupOption);
    // True without closing anything: the turning roulette swallows the key, and the options
    // beneath it stay open.
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_TRUE(options.isVisible());
    roulette.setVisible(false);
    attach(Popup::TermsOfUse);
    // The options are still open at this point, but the terms popup decides first and the key goes
    // back to the caller.
    EXPECT_FALSE(popups().getPossible_ChildUIOpen_forBackButton());
}

TEST_F(CoreTest, BackClosesTheLanguageListThenTheOptionsThenAsksToQuit) {
    HeadlessGame& run = startAndSettle();
    // Built by hand because it needs the ByOpener lift. The reference is taken before the pointer
    // moves into the manager and stays good afterwards, since only the ownership moves and not the
    // object.
    auto ask = std::make_unique<TestPopup>(true, UIBase::FrontLift::ByOpener);
    TestPopup& quit = *ask;
    popups().attachPopup(Popup::AskBox, std::move(ask));
    // Hidden after attaching, so that its being visible after the third press proves that Back
    // opened it.
    quit.setVisible(false);
    attach(Popup::GameSelect);
    TestPopup& options = attach(Popup::PopupOption);
    TestPopup& languages = attach(Popup::LanguageChange);
    run.back();
    EXPECT_FALSE(languages.isVisible());
    EXPECT_TRUE(options.isVisible());
    run.back();
    EXPECT_FALSE(options.isVisible());
    EXPECT_FALSE(quit.isVisible());
    run.back();
    EXPECT_TRUE(quit.isVisible());

    // With input switched off the back key does nothing at all.
    quit.setVisible(false);
    // The quit box is hidden first and the home screen is on top, the same state in which the
    // press before opened it. Only the input switch differs.
    popups().setTouchEnabled(false);
    run.back();
    EXPECT_FALSE(quit.isVisible());
}

TEST_F(CoreTest, BackOverTheThemePopupClosesItEvenInAStage) {
    startAndSettle();
    attach(Popup::MainHud);
    TestPopup& theme = attach(Popup::ThemeChange);
    // The theme popup does not hold the game's touches, but Back still counts it as open and
    // closes it before anything else.
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_FALSE(theme.isVisible());
}

TEST_F(CoreTest, BackInAStageGivesItUpAndReportsHowLongAndWithHowManyHints) {
    // The table has to be in place before the start; the names in the report below, such as
    // Hue_Beginner A, depend on the game's data.
    gameTable();
    HeadlessGame& run = startAndSettle();
    // In a stage the home screen is hidden, as the stage list's tap leaves it.
    popups().popup(Popup::GameSelect)->setVisible(false);
    attach(Popup::MainHud);
    TestPopup& stages = attach(Popup::SelectStage, false);
    playStage(HUE, 0, 3);
    run.wait(25);
    hub().setUseHintCount(2);
    // Drops the calls recorded so far, so that the counts below hold just what Back itself sends.
    run.host().takeCalls();
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_TRUE(stages.isVisible());
    EXPECT_FALSE(popups().isTouchEnabled()) << "the cut runs";
    const auto events = run.host().callsTo(host_method::FirebaseAnalyticsSendLog);
    ASSERT_EQ(events.size(), 1U);
    // The stage number is written with two digits, 3 as 03. The second value ends in the grade for
    // the play time, which is 3 after these 25 seconds, and the third in the hint count set above,
    // 2.
    EXPECT_EQ(events[0].text(), R"(FirebaseAnalyticsSendLog("Fail_stage", "Fail_Event", "Hue_Beginner A_stage_03", )"
                                R"("Fail_PlayTimeGrade", "Hue_Beginner A_stage_03_3", "Fail_Hint", )"
                                R"("Hue_Beginner A_stage_03_2"))");
    EXPECT_EQ(run.host().callsTo(host_method::fnAppsFlyerStageInfoJNI).size(), 1U);

    // Left within its first second, the stage still goes, but nothing reports it.
    playStage(HUE, 0, 4);
    stages.setVisible(false);
    run.wait(2);
    // Moves the start of the stage to the present. The two seconds just waited no longer count, so
    // the play time is under one second and the reports are left out.
    hub().setStartTime(static_cast<std::uint32_t>(wallTime()));
    run.host().takeCalls();
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    EXPECT_EQ(host().getRunningGame(), nullptr);
    EXPECT_TRUE(stages.isVisible());
    EXPECT_TRUE(run.host().callsTo(host_method::FirebaseAnalyticsSendLog).empty());
    EXPECT_TRUE(run.host().callsTo(host_method::fnAppsFlyerStageInfoJNI).empty());
}

TEST_F(CoreTest, BackOnTheResultScreenEndsTheClearedStageFirst) {
    startAndSettle();
    // In a stage the home screen is hidden, as the stage list's tap leaves it.
    popups().popup(Popup::GameSelect)->setVisible(false);
    // Makes the host build a TestGame for HUE, which writes its life cycle into the journal read
    // below.
    host().setCreator(HUE, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
    hub().setEN_Select_Game(HUE);
    hub().setGameType(eGAME_TYPE::Normal);
    host().fnChangeState(eGAME_STATE::StartStage);
    attach(Popup::MainHud);
    TestPopup& result = attach(Popup::GameResult);
    TestPopup& roulette = attach(Popup::GameResultGift);
    // A turning roulette would keep Back for itself, so it has to be at rest for the key to reach
    // the result screen.
    roulette.holds = false;
    TestPopup& stages = attach(Popup::SelectStage, false);
    EXPECT_TRUE(popups().getPossible_ChildUIOpen_forBackButton());
    // The first entry comes from starting the stage, the second from Back. The stage list must not
    // return while the cleared stage is still running.
    EXPECT_THAT(journal, testing::ElementsAre("init", "destroy"));
    EXPECT_FALSE(result.isVisible());
    EXPECT_FALSE(roulette.isVisible());
    EXPECT_TRUE(stages.isVisible());
}

/// A popup whose one button rebuilds the interface from inside the button's own callback, which removes the popup
/// and the button with it.
class RebuildingPopup final : public UIBase {
public:
    explicit RebuildingPopup(std::function<void()> rebuild) {
        std::unique_ptr<Button> button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(kButtonImage);
        button->setPosition(kButtonAt);
        // The listener owns its copy of the callback and runs it when the touch ends. The callback
        // may ask for this popup and its button to be removed, so nothing here touches either of
        // them after the call.
        button->addTouchEventListener([rebuild = std::move(rebuild)](Button&, TouchEventType type) {
            if (type == TouchEventType::Ended) rebuild();
        });
        // The parent takes over the button and hands back a plain pointer, valid as long as the
        // popup keeps that child. The listener has to be set before this, while the local pointer
        // still holds the button.
        m_pButton = addChild(std::move(button));
    }
    // A button without a picture would make the later tap meaningless, so the test asks for its
    // image first.
    bool hasButton() const { return m_pButton->getNormalImage() != nullptr; }

    static constexpr const char* kButtonImage = "ui/black_popup_small_b.png";
    static constexpr Vec2 kButtonAt{360, 640};

private:
    Button* m_pButton;
};

TEST_F(CoreTest, RebuildsFromInsideAButtonKeepTheStageAndItsMode) {
    HeadlessGame& run = startAndSettle();
    // In a stage the home screen is hidden, as the stage list's tap leaves it.
    popups().popup(Popup::GameSelect)->setVisible(false);
    host().setCreator(HUE, [] { return std::unique_ptr<GameLayer>(std::make_unique<TestGame>()); });
    hub().setEN_Select_Game(HUE);
    hub().setGameType(eGAME_TYPE::Normal);
    host().fnChangeState(eGAME_STATE::StartStage);
    auto list = std::make_unique<RebuildingPopup>([] { popups().fnLanguageChange(true); });
    ASSERT_TRUE(list->hasButton());
    // Kept for comparing addresses only. The tap below removes the popup, so this pointer must not
    // be dereferenced afterwards.
    const UIBase* pressed = list.get();
    popups().attachPopup(Popup::LanguageChange, std::move(list));
    attach(Popup::PopupOption);
    attach(Popup::MessageBox, false);
    run.tap(RebuildingPopup::kButtonAt);
    // The checks wait until the run has advanced, which also leaves room for a rebuild that is put
    // off until the button's callback has returned.
    run.advance(2);
    EXPECT_NE(popups().popup(Popup::LanguageChange), pressed) << "a list of the game's own class stands in its place";
    EXPECT_EQ(popups().fnGetScreenViewType(), 3);
    EXPECT_NE(host().getRunningGame(), nullptr);

    // Attached only now, because the language rebuild has just replaced popups. The slot then
    // holds the second probe, whose button sits at the same place as the first one's.
    popups().attachPopup(Popup::SkinChange, std::make_unique<RebuildingPopup>([] { popups().fnSkinChange(); }));
    Sprite* oldCut = popups().cutImage();
    const UIBase* oldChooser = popups().popup(Popup::SkinChange);
    run.tap(RebuildingPopup::kButtonAt);
    run.advance(2);
    EXPECT_NE(popups().popup(Popup::SkinChange), oldChooser) << "the chooser comes back in the new look";
    EXPECT_TRUE(popups().isShown(Popup::SkinChange));
    EXPECT_EQ(popups().fnGetScreenViewType(), 3);
    // The same game lives through both rebuilds: no second init and no destroy. The language
    // change leaves no entry, while the skin change adds one.
    EXPECT_THAT(journal, testing::ElementsAre("init", "skin"));
    ASSERT_NE(popups().cutImage(), nullptr);
    EXPECT_NE(popups().cutImage(), oldCut);
    EXPECT_FALSE(popups().getSkinChanging());
    EXPECT_TRUE(popups().isTouchEnabled());
}

/// An ask box that keeps the modes it was given.
class AskProbe final : public UIBase {
public:
    // With this lift, showing the box does not raise it; its opener has to do that.
    AskProbe() : UIBase(FrontLift::ByOpener) {}
    // Keeps the mode and shows itself at once. An opener that wants the box hidden has to hide it
    // after this call.
    void UIShowWith(const PopupContent& content) override {
        modes.push_back(content.type);
        setVisible(true);
    }
    std::vector<int> modes;
};

TEST_F(CoreTest, AskBoxOpenersSetTheModeEvenWhenTheyHide) {
    startAndSettle();
    auto made = std::make_unique<AskProbe>();
    AskProbe& ask = *made;
    popups().attachPopup(Popup::AskBox, std::move(made));
    TestPopup& shop = attach(Popup::PopupShop);
    // The mode is handed over although the box ends up hidden, so FreeCoins is the first entry in
    // the list checked below.
    popups().setShowAskBox_AD(false);
    EXPECT_FALSE(ask.isVisible());
    popups().setShowAskBox_GameEnd(true);
    EXPECT_TRUE(ask.isVisible());
    EXPECT_TRUE(shop.isDrawnBefore(ask)) << "lifted above the shop";
    popups().setShowAskBox_ResumeWnd(false);
    // Three openers ran but two modes arrived: hiding the resume window passes none on.
    EXPECT_THAT(ask.modes,
                testing::ElementsAre(static_cast<int>(AskMode::FreeCoins), static_cast<int>(AskMode::GameEnd)));
}

TEST_F(CoreTest, TheCutHoldsInputForItsWholeLength) {
    HeadlessGame& run = startAndSettle();
    // The length given is that of one part of the cut, not of the whole. Input is still off after
    // 0.3 + 0.55 = 0.85 seconds and back on after 0.95.
    popups().PlayBackCutAction(0.25F);
    EXPECT_FALSE(popups().isTouchEnabled());
    run.wait(0.3F);
    EXPECT_TRUE(popups().cutDimmer()->isVisible()) << "the board changes behind the closed cut";
    run.wait(0.55F);
    EXPECT_FALSE(popups().isTouchEnabled());
    run.wait(0.1F);
    EXPECT_TRUE(popups().isTouchEnabled());
    EXPECT_FALSE(popups().cutImage()->isVisible());
    EXPECT_FALSE(popups().cutDimmer()->isVisible());

    // While a skin change is marked as running, the same call leaves input switched on.
    popups().setSkinChanging(true);
    popups().PlayBackCutAction(0.25F);
    EXPECT_TRUE(popups().isTouchEnabled());
}

TEST_F(CoreTest, TheCutCoversTheWholeScreenButItsOpeningAsItClosesAndOpens) {
    HeadlessGame& run = startAndSettle();
    Sprite& cut = *popups().cutImage();
    // The cover is the colour of its picture's corner; the opening is a circle of 42 pixels in the picture's middle,
    // its edge blurred over two pixels or so, as large as the picture is scaled.
    const std::optional<Image> picture = Image::load(LUMIDOR_ASSETS_DIR "/img/night/ui/eff_change_01.png");
    ASSERT_TRUE(picture);
    const Rgb cover = picture->at(0, 0).rgb();
    constexpr float kOpeningPixels = 42;
    constexpr float kEdgePixels = 2.5F;
    popups().PlayBackCutAction(0.25F);
    // Closing, closing, closed before the dimmer covers it, and opening after it.
    for (const float wait : {0.06F, 0.06F, 0.08F, 0.4F}) {
        // The waits add up, so the pictures are taken 0.06, 0.12, 0.2 and 0.6 seconds into the
        // cut.
        run.wait(wait);
        SCOPED_TRACE(cut.getScale());
        const std::optional<Image> shot = run.screenshot();
        ASSERT_TRUE(shot);
        const Viewport& view = run.director().viewport();
        const Vec2 middle = cut.getContentSize().centre();
        const Vec2 centre = view.toPixels(cut.convertToWorldSpace(middle));
        // The opening scales with the picture and with the pixels per point. At scale 0.5 and one
        // pixel per point its radius is 21 and the blurred edge 1.25, so cover is required beyond
        // 22.25 and looked for within 19.75.
        const float opening = kOpeningPixels * cut.getScale() * view.pixelsPerPoint();
        const float edge = kEdgePixels * cut.getScale() * view.pixelsPerPoint();
        int uncovered = 0;
        int coveredInside = 0;
        for (int y = 0; y < shot->size().height; ++y)
            for (int x = 0; x < shot->size().width; ++x) {
                // Takes the middle of the pixel and turns the row around, as the picture counts
                // rows from the top and the view from the bottom. In a picture 100 high, row 0
                // becomes 99.5 and row 99 becomes 0.5.
                const Vec2 pixel{static_cast<float>(x) + 0.5F, static_cast<float>(shot->size().height - y) - 0.5F};
                const float away = (pixel - centre).length();
                const bool isCover = shot->at(x, y).rgb() == cover;
                if (away > opening + edge && !isCover) ++uncovered;
                if (away < opening - edge && isCover) ++coveredInside;
            }
        EXPECT_EQ(uncovered, 0);
        // The screen behind may itself have pixels in the cover's colour, so some are allowed. The
        // limit, the radius squared, is a little under a third of the circle's area. It also fails
        // when the opening has shrunk to nothing.
        EXPECT_LT(coveredInside, opening * opening) << "the screen shows through the opening";
    }
}

/// A HUD that keeps the coin flights it was asked to play.
class HudProbe final : public TestHud {
public:
    // Notes the icon and the count without playing anything, so a flight is recorded at the moment
    // the manager asks for it.
    void fnPlayCoinFly(const std::string& icon, int count, bool, int) override { flights.emplace_back(icon, count); }
    std::vector<std::pair<std::string, int>> flights;
};

TEST_F(CoreTest, QueuedCoinFlightsOfOneIconLeaveASecondApart) {
    HeadlessGame& run = startAndSettle();
    auto made = std::make_unique<HudProbe>();
    HudProbe& hud = *made;
    popups().attachPopup(Popup::MainHud, std::move(made));
    // The third argument sends a flight through the queue. Flights wait only for others with the
    // same icon, so the star does not wait behind the coins.
    popups().Make_Get_Action(nullptr, 100, true, false, 0);
    popups().Make_Get_Action(nullptr, 0, true, false, 0);
    popups().Make_Get_Action(nullptr, 300, true, false, 0);
    popups().Make_Get_Action("icon_star.png", 5, true, false, 0);
    run.advance(2);
    // A null icon reaches the HUD as an empty string. Of the queued coins just the first 100 have
    // left by now.
    EXPECT_THAT(hud.flights, testing::ElementsAre(std::pair<std::string, int>{"", 100},
                                                  std::pair<std::string, int>{"icon_star.png", 5}));
    run.wait(0.9F);
    EXPECT_EQ(hud.flights.size(), 2U);
    run.wait(0.15F);
    // The second and third coin flights leave together; the one of 0 coins without a flight.
    EXPECT_EQ(hud.flights.size(), 3U);
    EXPECT_EQ(hud.flights.back(), (std::pair<std::string, int>{"", 300}));
    EXPECT_EQ(popups().queuedCoinFlies(), 0U);
    // Without queueing the flight is played inside the call itself, so no time has to pass before
    // the check.
    popups().Make_Get_Action(nullptr, 7, false, false, 0);
    EXPECT_EQ(hud.flights.back(), (std::pair<std::string, int>{"", 7}));
}

TEST_F(CoreTest, TheWeeklyBoxOpensOnANewDayOfTheMonthOnly) {
    runOptions.startTime = mondayMorning();
    startAndSettle();
    // The store keeps what this start wrote; the ask box had no class to show.
    EXPECT_EQ(store().getInt("LastLoginTimestamp"), runOptions.startTime) << "written by the start's own check";

    TestPopup& ask = attach(Popup::AskBox, false);
    TestPopup& notice = attach(Popup::WhitePopupBox, false);
    // The start falls on day 5 of the month, so 5 stands for a login earlier the same day and the
    // 4 set further down for one on another day.
    store().setInt("LastLoginDay", 5);
    saved().m_nLastGame = 14;
    game->wait(1);
    popups().setShowAskBox_WeekReward(true);
    EXPECT_FALSE(ask.isVisible()) << "same day of the month";
    EXPECT_FALSE(notice.isVisible()) << "nothing to continue";
    store().setInt("LastLoginDay", 4);
    game->wait(1);
    popups().setShowAskBox_WeekReward(true);
    EXPECT_TRUE(ask.isVisible());
}

// The manager remembers the package and stage it last gave the notice for. A repeated call for
// that stage even hides a notice that is still open, a new stage shows it again, and the mode 0
// closes it.
TEST_F(CoreTest, TheNotFilledNoticeShowsOncePerStage) {
    startAndSettle();
    TestPopup& notice = attach(Popup::WhitePopupBox, false);
    hub().setEN_Select_Package(1);
    hub().setEN_Select_Stage(4);
    popups().fnWhitePopupShow(1, "", "", "");
    EXPECT_TRUE(notice.isVisible());
    popups().fnWhitePopupShow(1, "", "", "");
    EXPECT_FALSE(notice.isVisible());
    hub().setEN_Select_Stage(5);
    popups().fnWhitePopupShow(1, "", "", "");
    EXPECT_TRUE(notice.isVisible());
    popups().fnWhitePopupShow(0, "", "", "");
    EXPECT_FALSE(notice.isVisible());
}

} // namespace
} // namespace lumidor
