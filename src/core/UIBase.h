// The base of every screen and popup: the touches the popup manager offers, its show, and the lift of the front set.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <string>

namespace lumidor {

/// What an opener hands a popup that shows a message: its kind, texts, picture and amount.
struct PopupContent {
    int type = 0;
    std::string title;
    std::string text;
    std::string image;
    int value = 0;
    bool flag = false;
};

class UIBase : public Node {
public:
    /// The ask box is lifted by its openers, after it shows; every other front popup lifts itself as it shows.
    enum class FrontLift { OnShow, ByOpener };

    explicit UIBase(FrontLift lift = FrontLift::OnShow) : m_lift(lift) {}

    /// True claims the touch.
    virtual bool UITouchBegan(const Touch&) { return true; }
    virtual void UITouchEnded(const Touch&) {}
    virtual void UIShow() { setVisible(true); }
    virtual void initPosition() {}
    /// Shows the popup with the message of its opener.
    virtual void UIShowWith(const PopupContent&) { UIShow(); }
    /// For a modal popup: whether being visible is enough to hold the game's touches. The roulette holds them only
    /// while its wheel turns.
    virtual bool holdsTouchesWhileVisible() const { return true; }

    /// A finished video that this popup was waiting for: true when it took the reward.
    virtual bool fnTakeVideoReward() { return false; }
    /// The popup's own back button, which the back key presses on the selection screens and in a stage.
    virtual void fnStepBack() {}
    /// The popup's own home button.
    virtual void fnGoHome() {}
    /// True while the popup lets the back key do nothing, as the result screen does during its level-up.
    virtual bool fnHoldsBackKey() const { return false; }
    /// The HUD's roulette button, offered when a stage starts.
    virtual void fnRouleteBtnShow(bool /*show*/) {}
    /// The HUD's flight of coin icons to its counter; an empty icon is the coin.
    virtual void fnPlayCoinFly(const std::string& /*icon*/, int /*count*/, bool /*bonus*/, int /*extra*/) {}
    /// Brings the popup's figures (coins, progress, album) up to date with the saved data.
    virtual void fnRefresh() {}

    void setVisible(bool visible) override;

private:
    FrontLift m_lift;
};

} // namespace lumidor
