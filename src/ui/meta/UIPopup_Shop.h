// The coin shop: the coins held, free coins for a video and, when it opened because coins ran short, a word of that
// and an offer of free coins as it closes.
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
    /// The free-coins button: the day's first press asks in the ask box, a later one starts the video at once; with
    /// no video ready the player is told so.
    void menuCloseCallback_FreeADs();

    Button* closeButton() const { return m_pCloseBtn; }
    Button* videoButton() const { return m_pVideoBtn; }
    Label* shortLabel() const { return m_pShortLabel; }
    Label* coinLabel() const { return m_pCoinLabel; }
    Label* title() const { return m_pTitle; }

private:
    void tick_for_shop();
    void buildVideoOffer();
    /// The blue box's offer of free coins for a video.
    static void offerFreeCoins();

    Sprite* m_pBackdrop = nullptr;
    Label* m_pTitle = nullptr;
    Button* m_pCloseBtn = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pCoinIcon = nullptr;
    /// That coins ran short, shown when the shop opened for that.
    Label* m_pShortLabel = nullptr;
    Label* m_pOfferLabel = nullptr;
    Button* m_pVideoBtn = nullptr;
    bool m_bCloseBluePopup = false;
};

} // namespace lumidor
