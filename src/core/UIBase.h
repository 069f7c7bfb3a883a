// The base of every screen and popup: the touches the popup manager offers, its show, and the lift of the front set.
#pragma once

#include "engine/base/Geometry.h"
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
    /// Where the popup's board stands off its place, in screen points.
    Vec2 offset;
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
    /// Builds the popup's content; the manager calls it once, before or after attaching, as the popup's row says.
    virtual void initUI() {}
    /// Back's close-all: the popup's own close path (the weekly box's normal close, a close or answer button, the
    /// album's photo back). True when that closed it; false lets the manager hide it.
    virtual bool fnCloseByBack() { return false; }
    /// Shows the popup with the message of its opener.
    virtual void UIShowWith(const PopupContent&) { UIShow(); }
    /// For a modal popup: whether being visible is enough to hold the game's touches. The roulette holds them only
    /// while its wheel turns.
    virtual bool holdsTouchesWhileVisible() const { return true; }

    /// A finished video that this popup was waiting for: true when it took the reward.
    virtual bool fnTakeVideoReward() { return false; }
    /// Brings the popup's figures (coins, progress, album) up to date with the saved data.
    virtual void fnRefresh() {}
    /// Readies the popup's content before an opener sets its visibility: the page of the how-to-play popup, the
    /// list of the mission popup. Runs when the opener hides it too.
    virtual void fnPrepare(const PopupContent&) {}
    /// Puts the popup's own controls back in place after the visible area changed.
    virtual void Resetting_Position() {}

    // Steps that the forwarders ask of every screen or popup that has them.
    /// Game-select screen and ask box: the running event's time left.
    virtual void fnEventTimerUpdate(const std::string& /*timeLeft*/) {}
    /// Mission, shop, package list, daily missions and album: the coins held.
    virtual void fnHodingCoinUpdate() {}

    void setVisible(bool visible) override;
    /// A popup beneath a modal one passes no touch to its buttons.
    bool passesTouchToChildren(Vec2 world) const override;
    /// A popup beneath one that fills the screen is not drawn.
    bool isHiddenBehind() const override;

private:
    FrontLift m_lift;
};

} // namespace lumidor
