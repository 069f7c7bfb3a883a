#include "ui/UiFixture.h"

#include "engine/scene/Label.h"
#include "engine/widget/Button.h"
#include "ui/result/UIEffect_GiftAd.h"

namespace lumidor {
namespace {

/// The HUD's coin counter, which only counts the coins that fly to it.
class CounterDouble final : public TestHud {
public:
    void fnPlayCoinFly(const std::string& /*icon*/, int count, bool /*bonus*/, int /*extra*/) override {
        flown += count;
    }
    int flown = 0;
};

class GiftAdTest : public UiTest {
protected:
    static UIEffect_GiftAd& gift() { return *dynamic_cast<UIEffect_GiftAd*>(popups().popup(Popup::EffectGiftAd)); }
};

TEST_F(GiftAdTest, OkFliesTheCoinsThatWerePaidWithoutPayingThemAgain) {
    startGame();
    auto counter = std::make_unique<CounterDouble>();
    CounterDouble& hud = *counter;
    popups().attachPopup(Popup::MainHud, std::move(counter));
    const int before = saved().m_nCoin;
    // A finished video that nobody waited for pays 25 coins and shows them.
    hub().get_AD_Reward_Type(0);
    ASSERT_TRUE(shown(Popup::EffectGiftAd));
    EXPECT_EQ(saved().m_nCoin, before + 25);
    EXPECT_EQ(gift().amount()->getString(), "+25");
    EXPECT_EQ(gift().caption()->getString(), "Your coins are here!");

    // A tap beside OK only clicks; OK, pressed before the entrance has ended, closes it and flies the coins.
    game->wait(0.5F);
    tapAside();
    EXPECT_TRUE(shown(Popup::EffectGiftAd));
    tapOn(*gift().okButton());
    EXPECT_FALSE(shown(Popup::EffectGiftAd));
    game->wait(2);
    EXPECT_EQ(hud.flown, 25);
    EXPECT_EQ(saved().m_nCoin, before + 25);
    EXPECT_EQ(store().getInt("UserCoinData"), before + 25);
}

TEST_F(GiftAdTest, TwentyCoinsHaveTheirOwnCaption) {
    startGame();
    popups().setShow_Effect_GiftAd(true, 20, false);
    game->wait(2);
    EXPECT_EQ(gift().caption()->getString(), "20 coins for you!");
    EXPECT_EQ(gift().giftCoins(), 20);
}

} // namespace
} // namespace lumidor
