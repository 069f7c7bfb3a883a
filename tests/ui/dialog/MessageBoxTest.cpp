/*
 * Drives the one message box through its two fillings, the no-network notice raised at the start
 * and the one-button message, and checks what its button and its cross do. The host records every
 * call made to it, so the tests count recorded calls instead of looking for a settings screen.
 */
#include "ui/UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "ui/dialog/UIMessageBox.h"

namespace lumidor {
namespace {

class MessageBoxTest : public UiTest {
protected:
    // Needs a message box to exist, as the cast result is dereferenced; call it after a start or a
    // request that has made one.
    static UIMessageBox& box() { return *dynamic_cast<UIMessageBox*>(popups().popup(Popup::MessageBox)); }
    std::size_t wifiCalls() { return game->host().callsTo(host_method::fnOpenWifiSettingJNI).size(); }
};

TEST_F(MessageBoxTest, WithoutANetworkTheStartSaysSoAndOffersTheWifiSettings) {
    runOptions.network = false;
    startGame();
    ASSERT_TRUE(shown(Popup::MessageBox));
    EXPECT_EQ(box().title()->getString(), "Can't Connect");
    EXPECT_EQ(box().body()->getString(), "No videos right now.");
    EXPECT_EQ(box().caption()->getString(), "Wi-Fi Settings");
    EXPECT_TRUE(box().closeCross()->isVisible());
    EXPECT_TRUE(popups().IsPopupTouched()) << "the game under it takes no touches";

    tapOn(*box().button());
    EXPECT_EQ(wifiCalls(), 1U);
    EXPECT_FALSE(shown(Popup::MessageBox));
}

TEST_F(MessageBoxTest, EachFillingReplacesTheLastAndOnlyTheNetworkNoticeOpensTheSettings) {
    runOptions.network = false;
    startGame();
    UIMessageBox* first = &box();
    tapOn(*box().closeCross());
    EXPECT_FALSE(shown(Popup::MessageBox));
    EXPECT_EQ(wifiCalls(), 0U) << "the cross only closes";

    popups().fnOneBtnMessagePopupShow("No hints", "This stage has no hint left.", 127.5F, true, false);
    game->wait(1.5F);
    EXPECT_EQ(&box(), first) << "one box for the run";
    EXPECT_EQ(box().title()->getString(), "No hints");
    EXPECT_EQ(box().body()->getString(), "This stage has no hint left.");
    EXPECT_EQ(box().caption()->getString(), "OK");
    EXPECT_FALSE(box().closeCross()->isVisible());
    EXPECT_FALSE(box().isSettingsMode());
    tapOn(*box().button());
    EXPECT_FALSE(shown(Popup::MessageBox));
    EXPECT_EQ(wifiCalls(), 0U);
}

TEST_F(MessageBoxTest, TheButtonsActWhileInputIsOff) {
    startGame();
    popups().fnOneBtnMessagePopupShow("Title", "Text", 127.5F, false, true);
    // With touch off for the popups, the handler is called directly: closing and opening the
    // settings must not depend on the touch switch. The settings open here because the last
    // argument above is true; the test before passes false and counts no call.
    popups().setTouchEnabled(false);
    box().CBBtn();
    EXPECT_FALSE(shown(Popup::MessageBox));
    EXPECT_EQ(wifiCalls(), 1U);
}

} // namespace
} // namespace lumidor
