#include "CoreFixture.h"

#include "engine/Services.h"
#include "platform/Natives.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

using testing::ElementsAre;

TEST_F(CoreTest, FirstRunTakesTheDeviceLanguageOnceAndKeepsIt) {
    struct Case {
        const char* device;
        const char* held;
    };
    for (const Case& c : {Case{"ja", "ja"}, Case{"zh-CN", "en"}, Case{"JA", "en"}, Case{"", "en"}, Case{"ru", "ru"}}) {
        game.reset();
        std::filesystem::remove_all(runOptions.profile);
        runOptions.language = c.device;
        start();
        EXPECT_EQ(hub().currentLanguage(), c.held) << c.device;
        EXPECT_EQ(store().getString("Language"), c.held) << c.device;
    }

    // A held language wins over the device's, and a stored code that is none of the eight becomes "en".
    runOptions.language = "ko";
    start();
    EXPECT_EQ(hub().currentLanguage(), "ru");
    store().setString("Language", "../../etc");
    store().commit();
    start();
    EXPECT_EQ(hub().currentLanguage(), "en");
}

TEST_F(CoreTest, ReadsTheTextsOfTheHeldLanguageByKeptRow) {
    table("Language/Language_en.csv", {"Index,Text", "1,One", "2,-1", "3,Three", "4", "5,\"Four, quoted\""});
    start();
    EXPECT_EQ(hub().getText_at_Index(0), nullptr);
    EXPECT_STREQ(hub().getText_at_Index(1), "One");
    // Rows without text shift the later ones up.
    EXPECT_STREQ(hub().getText_at_Index(2), "Three");
    EXPECT_STREQ(hub().getText_at_Index(3), "Four, quoted");
    EXPECT_EQ(hub().getText_at_Index(4), nullptr);
    EXPECT_EQ(hub().textAt(4), "");

    EXPECT_TRUE(hub().fnChangeLangeuage("ja"));
    EXPECT_STREQ(hub().getText_at_Index(1), "Ichi");
    EXPECT_EQ(store().getString("Language"), "ja");
    // A language whose table is empty leaves no texts, and a restart holds the switch.
    assets.write("Language/Language_de.csv", "");
    EXPECT_FALSE(hub().fnChangeLangeuage("de"));
    EXPECT_EQ(hub().getText_at_Index(1), nullptr);
    EXPECT_TRUE(hub().fnChangeLangeuage("ja"));
    EXPECT_TRUE(hub().fnChangeLangeuage(""));
    runOptions.language = "ko";
    start();
    EXPECT_EQ(hub().currentLanguage(), "ja");
}

TEST_F(CoreTest, InputStaysOffUntilTheProgressDialogCloses) {
    HeadlessGame& run = start();
    EXPECT_FALSE(run.director().input().isEnabled());
    EXPECT_FALSE(popups().isTouchEnabled() && hub().getGameStart());
    run.wait(1.9F);
    EXPECT_FALSE(hub().getGameStart());
    EXPECT_FALSE(run.director().input().isEnabled());
    run.wait(0.2F);
    EXPECT_TRUE(hub().getGameStart());
    EXPECT_TRUE(popups().isTouchEnabled());
    EXPECT_TRUE(run.director().input().isEnabled());

    // The host opens and closes its dialog around its own work; twice open and once closed is closed.
    callNative("fnProgressStart");
    callNative("fnProgressStart");
    EXPECT_FALSE(run.director().input().isEnabled());
    callNative("fnProgressEnd");
    EXPECT_TRUE(run.director().input().isEnabled());
}

TEST_F(CoreTest, AHostWithoutTheDialogDoesNotLockTheGame) {
    missingMethods = {"DismissProgress", "ShowProgress"};
    HeadlessGame& run = start();
    run.wait(2.1F);
    EXPECT_TRUE(run.director().input().isEnabled());

    // Signed out, no merge ends the start, so the 40 s fallback runs once more, then stops.
    run.host().takeCalls();
    missingMethods.clear();
    runOptions.signedOut = true;
    start().wait(40.1F);
    EXPECT_EQ(game->host().callsTo(host_method::DismissProgress).size(), 2U);
    game->wait(80);
    EXPECT_EQ(game->host().callsTo(host_method::DismissProgress).size(), 2U);
}

TEST_F(CoreTest, TouchesReachTheRunningGameOnlyWithoutAModalPopup) {
    startAndSettle();
    host().setCreator(VUVERIDUR, []() -> std::unique_ptr<GameLayer> { return std::make_unique<TestGame>(); });
    hub().setEN_Select_Game(VUVERIDUR);
    host().fnChangeState(eGAME_STATE::StartStage);
    journal.clear();

    const Touch touch{{100, 100}, {100, 100}};
    EXPECT_TRUE(hub().onTouchBegan(touch));
    EXPECT_THAT(journal, ElementsAre("touch"));

    TestPopup& options = attach(Popup::PopupOption);
    EXPECT_FALSE(hub().onTouchBegan(touch));
    options.setVisible(false);
    popups().setTouchEnabled(false);
    EXPECT_TRUE(hub().onTouchBegan(touch));
    host().touchBegan(touch);
    EXPECT_THAT(journal, ElementsAre("touch")) << "no touch reaches the game while the popups take none";
    popups().setTouchEnabled(true);

    // With no game selected the touch is claimed and goes nowhere.
    hub().setEN_Select_Game(NO_GAME);
    EXPECT_TRUE(hub().onTouchBegan(touch));
    EXPECT_THAT(journal, ElementsAre("touch"));
}

TEST_F(CoreTest, EnterAndTheReleasedBackKeyEachStepBackOnce) {
    startAndSettle();
    TestPopup& shop = attach(Popup::PopupShop);
    hub().onKeyPressed(KeyCode::Back);
    EXPECT_TRUE(shop.isVisible()) << "a back key that is only pressed does nothing";
    hub().onKeyReleased(KeyCode::Back);
    EXPECT_FALSE(shop.isVisible());
    shop.setVisible(true);
    hub().onKeyPressed(KeyCode::Enter);
    EXPECT_FALSE(shop.isVisible());
}

TEST_F(CoreTest, TimeInTheBackgroundDoesNotCountAsPlay) {
    startAndSettle();
    hub().setStartTime(1000);
    hub().setBackGroundInTime(5000);
    EXPECT_TRUE(hub().Add_BackGroundTime(5030));
    EXPECT_EQ(hub().getStartTime(), 1030U);
    hub().setBackGroundInTime(5030);
    EXPECT_FALSE(hub().Add_BackGroundTime(5040));
    EXPECT_EQ(hub().getStartTime(), 1040U);
}

TEST_F(CoreTest, ThirtySecondsInTheBackgroundDoNotCountAsPlay) {
    gameTable();
    HeadlessGame& run = startAndSettle();
    // In a stage the home screen is hidden, as the stage list's tap leaves it.
    popups().popup(Popup::GameSelect)->setVisible(false);
    attach(Popup::MainHud);
    attach(Popup::SelectStage, false);
    playStage(HUE, 0, 3);
    run.wait(12);
    run.director().enterBackground();
    run.wait(30);
    run.director().enterForeground();
    run.wait(5);
    run.host().takeCalls();
    run.back();
    // 17 s of play make the second ten-second grade; with the pause it would be the fifth.
    const auto events = run.host().callsTo(host_method::FirebaseAnalyticsSendLog);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(std::get<std::string>(events[0].arguments[4]), "Hue_Beginner A_stage_03_2");
}

/// A popup that keeps what its opener asked it to show and counts the touches it is offered.
class ContentProbe final : public UIBase {
public:
    explicit ContentProbe(FrontLift lift = FrontLift::OnShow) : UIBase(lift) {}
    void UIShowWith(const PopupContent& content) override {
        shown.push_back(content);
        setVisible(true);
    }
    bool UITouchBegan(const Touch&) override { return ++began, true; }
    std::vector<PopupContent> shown;
    int began = 0;
};

TEST_F(CoreTest, WithoutANetworkTheStartSaysSoAboveTheAttendanceBoardAndNothingActsUntilTheDialogGoes) {
    std::string language = "Index,Text\r\n";
    for (int i = 1; i <= 251; ++i) language += fmt::format("{},Text {}\r\n", i, i);
    assets.write("Language/Language_en.csv", language);
    runOptions.startTime = mondayMorning();
    HeadlessGame& run = start();

    // The start's loading once more, while the host's dialog is still up, now that the attendance board and the
    // message box have stand-ins; a second later, so that the day's board is due again.
    auto made = std::make_unique<ContentProbe>(UIBase::FrontLift::ByOpener);
    ContentProbe& attendance = *made;
    popups().attachPopup(Popup::AskBox, std::move(made));
    attendance.setVisible(false);
    auto box = std::make_unique<ContentProbe>();
    ContentProbe& message = *box;
    popups().attachPopup(Popup::MessageBox, std::move(box));
    message.setVisible(false);
    store().setInt("LastLoginDay", 4);
    // Only the two stand-ins take touches here.
    popups().popup(Popup::GameSelect)->setVisible(false);
    run.wait(1);
    run.host().network = false;
    popups().fnUILoading();

    ASSERT_TRUE(attendance.isVisible());
    ASSERT_TRUE(message.isVisible());
    ASSERT_EQ(message.shown.size(), 1U);
    EXPECT_EQ(message.shown[0].title, "Text 249");
    EXPECT_EQ(message.shown[0].text, "Text 250");
    EXPECT_EQ(message.shown[0].type, 1) << "its button opens the Wi-Fi settings";
    EXPECT_EQ(message.shown[0].value, 255) << "an opaque dimmer";
    EXPECT_FALSE(message.shown[0].flag) << "it does not slide in";
    EXPECT_TRUE(attendance.isDrawnBefore(message));

    run.tap({360, 640});
    EXPECT_EQ(attendance.began + message.began, 0);
    run.wait(1.1F);
    ASSERT_TRUE(hub().getGameStart());
    ASSERT_TRUE(run.director().input().isEnabled());
    run.tap({360, 640});
    EXPECT_EQ(attendance.began + message.began, 1);
}

TEST_F(CoreTest, AFreshHubSelectsDezAdiriAndWaitsForItsRoulettes) {
    startAndSettle();
    EXPECT_EQ(hub().getEN_Select_Package(), 0);
    EXPECT_EQ(hub().getEN_Select_Stage(), 1);
    EXPECT_EQ(hub().getGameType(), eGAME_TYPE::None);
    EXPECT_EQ(hub().getBuildCategory(), eBUILD_CATEGORY::Standard);
    EXPECT_EQ(hub().getBannerHeight(), 0);
    EXPECT_FALSE(hub().getiPhoneX());
    // The timers count down from the start; three seconds have gone.
    EXPECT_NEAR(hub().getGameRouleteTimer(), kGameRouleteWait - 3, 0.1);
    EXPECT_NEAR(hub().getResultRouleteTimer(), kResultRouleteWait - 3, 0.1);

    runOptions.size = {600, 1280};
    start();
    EXPECT_TRUE(hub().getiPhoneX());
}

} // namespace
} // namespace lumidor
