/*
 * Checks how the shop popup opens and closes and when an offer of 25 coins follows in the blue
 * popup box. The second argument of setShow_Popup_Shop carries the reason: true stands for a lack
 * of coins and leads to the offer, false does not. Edition two leaves out the shop itself. A
 * double takes the place of the blue box and records requests, which the tests clear between two
 * openings.
 */
#include "ui/UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "ui/PopupKit.h"
#include "ui/meta/UIPopup_Shop.h"
#include "ui/select/UIMainHud.h"

namespace lumidor {
namespace {

/// The blue popup box as the shop sees it: the requests that reach it.
class BlueBoxDouble final : public UIBase {
public:
    // Becomes visible like a real popup, so a test must hide it again before the next opening.
    void UIShowWith(const PopupContent& content) override {
        requests.push_back(content);
        setVisible(true);
    }
    std::vector<PopupContent> requests;
};

class ShopTest : public UiTest {
protected:
    static UIPopup_Shop& shop() { return *dynamic_cast<UIPopup_Shop*>(popups().popup(Popup::PopupShop)); }

    // Call it after startGame, which sets up the popups this one replaces. The popup list owns the
    // box, so the reference ends with the game.
    BlueBoxDouble& watchTheBlueBox() {
        auto made = std::make_unique<BlueBoxDouble>();
        BlueBoxDouble& box = *made;
        popups().attachPopup(Popup::BluePopupBox, std::move(made));
        box.setVisible(false);
        return box;
    }

    static void expectFreeCoinOffer(const BlueBoxDouble& box) {
        // Stops this helper if there is no request, so that requests[0] is not read from an empty
        // list.
        ASSERT_EQ(box.requests.size(), 1U);
        EXPECT_EQ(box.requests[0].type, 3);
        EXPECT_EQ(box.requests[0].title, "text 581") << "the title of the album's offer of the same coins";
        EXPECT_EQ(box.requests[0].value, 25);
    }
};

TEST_F(ShopTest, OpenedForLackOfCoinsItsCloseOffersTwentyFiveCoinsAndFromTheHudItDoesNot) {
    startGame();
    BlueBoxDouble& box = watchTheBlueBox();
    saved().m_nCoin = 10;
    // What every caller does when the player lacks the coins for something.
    popups().setShow_Popup_Shop(true, true);
    // Under the HUD, which refreshes the counter every frame, the counter still drops into place.
    game->wait(0.55);
    const Vec2 rest = gridPoint({420, 761});
    // One unit of margin shows that the counter is really moving and not merely off by rounding.
    EXPECT_GT(shop().coinLabel()->getPosition().y, rest.y + 1) << "the counter is on its way down";
    game->wait(1.5);
    ASSERT_TRUE(shown(Popup::PopupShop));
    EXPECT_NEAR(shop().coinLabel()->getPosition().y, rest.y, 0.5F);
    EXPECT_EQ(shop().coinLabel()->getString(), "10");
    EXPECT_TRUE(popups().IsPopupTouched()) << "the game under it takes no touches";
    tapOn(*shop().closeButton());
    EXPECT_FALSE(shown(Popup::PopupShop));
    expectFreeCoinOffer(box);

    // Without this the offer from the first half would still be in the list at the last check.
    box.requests.clear();
    box.setVisible(false);
    auto* hud = dynamic_cast<UIMainHud*>(popups().popup(Popup::MainHud));
    ASSERT_NE(hud, nullptr);
    hud->menuCloseCallback_Shop();
    game->wait(2);
    ASSERT_TRUE(shown(Popup::PopupShop));
    EXPECT_FALSE(hud->coinLabel()->isVisible()) << "one count of the coins shows, the shop's own";
    // The coins are changed behind the popup's back; Refrech_Coins_UI is what brings the new
    // number to the label.
    saved().m_nCoin = 35;
    popups().Refrech_Coins_UI();
    EXPECT_EQ(shop().coinLabel()->getString(), "35") << "the counter follows the coins while open";
    tapOn(*shop().closeButton());
    EXPECT_FALSE(shown(Popup::PopupShop));
    EXPECT_TRUE(hud->coinLabel()->isVisible());
    EXPECT_TRUE(box.requests.empty());
}

TEST_F(ShopTest, EditionTwoGoesStraightToTheOffer) {
    runOptions.edition = 2;
    startGame();
    BlueBoxDouble& box = watchTheBlueBox();
    popups().setShow_Popup_Shop(true, true);
    game->wait(1);
    EXPECT_FALSE(shown(Popup::PopupShop));
    expectFreeCoinOffer(box);

    // The box stays visible from the first offer, but the check below looks at new requests alone.
    box.requests.clear();
    popups().setShow_Popup_Shop(true, false);
    game->wait(1);
    EXPECT_FALSE(shown(Popup::PopupShop));
    EXPECT_TRUE(box.requests.empty()) << "the HUD's shop button shows nothing in this edition";
}

} // namespace
} // namespace lumidor
