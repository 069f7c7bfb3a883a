// A short celebration of a stage's gift: a box wobbles and turns into coins on a sliding panel, then the bulb-and-wire
// board plays its clear. It grants nothing by itself.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Label;
class Sprite;

class UIEffect_GiftBox final : public UIBase {
public:
    void initUI() override;
    void UIShow() override;
    bool UITouchBegan(const Touch&) override { return true; }
    void UITouchEnded(const Touch& touch) override;

    void End_Action();
    void menuCloseCallback_Ok();

    bool isAnimating() const { return m_bAnimating; }
    Label* firstCaption() const { return m_pFirstCaption; }
    Label* secondCaption() const { return m_pSecondCaption; }
    Sprite* panel() const { return m_pPanel; }

private:
    Sprite* m_pOverlay = nullptr;
    Sprite* m_pPanel = nullptr;
    Label* m_pFirstCaption = nullptr;
    Label* m_pSecondCaption = nullptr;
    Sprite* m_pBox = nullptr;
    Sprite* m_pCoin = nullptr;
    bool m_bAnimating = false;
};

} // namespace lumidor
