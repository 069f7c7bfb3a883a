// The coin shop: the coins held and, when it opened because coins ran short, an offer of free coins as it closes.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIPopup_Shop final : public UIBase, public CoinShop {
public:
    void initUI() override;
    void UIShow() override;
    void UITouchEnded(const Touch&) override {}
    /// The HUD's coin counter stands under the shop's own, so it steps aside while the shop shows.
    void setVisible(bool visible) override;
    void fnHodingCoinUpdate() override { setting_Have_Coin_LB(false); }
    void setCloseBloePopup(bool offer) override { m_bCloseBluePopup = offer; }
    bool getCloseBloePopup() const { return m_bCloseBluePopup; }

    void menuCloseCallback_Cancel();
    void setting_Have_Coin_LB(bool animate);
    /// The day's free coins for a video; no button of this build is bound to it.
    void menuCloseCallback_FreeADs();

    Button* closeButton() const { return m_pCloseBtn; }
    Label* coinLabel() const { return m_pCoinLabel; }
    Label* title() const { return m_pTitle; }

private:
    void tick_for_shop();
    /// The blue box's offer of free coins for a video.
    static void offerFreeCoins();

    Sprite* m_pBackdrop = nullptr;
    Label* m_pTitle = nullptr;
    Button* m_pCloseBtn = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pCoinIcon = nullptr;
    bool m_bCloseBluePopup = false;
};

} // namespace lumidor
