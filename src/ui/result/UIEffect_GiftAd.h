// The celebration of coins that a video has just paid: a gift box wobbles, a big coin with its amount replaces it,
// rays turn behind it, and OK sends the coins flying to the counter. The coins are already in the save.
#pragma once

#include "core/UIBase.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIEffect_GiftAd final : public UIBase {
public:
    static constexpr int kRays = 18;

    void initUI() override;
    /// The value is the coins shown, the flag whether a mission paid them.
    void UIShowWith(const PopupContent& content) override { UIShow(content.value, content.flag); }
    virtual void UIShow(int coins, bool fromMission);
    bool UITouchBegan(const Touch&) override;
    void UITouchEnded(const Touch& touch) override;

    void menuCloseCallback_Ok();
    void CBBulePopupDailyMissionCoinEffectAction();

    int giftCoins() const { return m_nGiftCoin; }
    Button* okButton() const { return m_pOkBtn; }
    Label* caption() const { return m_pCaption; }
    Label* amount() const { return m_pAmount; }

private:
    using UIBase::UIShow;

    Sprite* m_pBackdrop = nullptr;
    Label* m_pCaption = nullptr;
    Button* m_pOkBtn = nullptr;
    std::array<Sprite*, kRays> m_aRays{};
    Sprite* m_pGiftBox = nullptr;
    Sprite* m_pCoin = nullptr;
    Label* m_pAmount = nullptr;
    Sprite* m_pThanks = nullptr;
    Label* m_pThanksWord = nullptr;
    int m_nGiftCoin = 0;
};

} // namespace lumidor
