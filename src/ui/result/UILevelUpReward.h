// The level-up reward: coins for every level gained since the last payment, paid as it shows, from a gift box that
// opens under the level-up title; from level 10 on a video adds five times as much again.
#pragma once

#include "core/UIBase.h"

namespace lumidor {

class Button;
class Label;
class ParticleSystem;
class Sprite;

class UILevelUpReward final : public UIBase {
public:
    static constexpr int kTitleFrames = 12;

    void initUI() override;
    void UIShow() override;
    bool fnTakeVideoReward() override;
    /// The back key closes it as the close cross does.
    bool fnCloseByBack() override;

    void CBCloseBtn();
    void CBADSBtn();
    void fnADSResult();
    void fnBoxLibOpenAction();
    void fnGameBoardVisibe();
    void CBNextStage();

    int reward() const { return m_nReward; }
    Button* videoButton() const { return m_pVideoBtn; }
    Button* okButton() const { return m_pOkBtn; }
    Button* closeButton() const { return m_pCloseBtn; }
    Label* amountLabel() const { return m_pAmount; }

private:
    void buildBox();
    void buildTitle();
    void buildButtons();
    /// The close's steps: the board again, the next stage half a second later, the popup hidden.
    void closeAndGoOn();

    Sprite* m_pDimmer = nullptr;
    Button* m_pCloseBtn = nullptr;
    Sprite* m_pBox = nullptr;
    Sprite* m_pLid = nullptr;
    Sprite* m_pLight = nullptr;
    ParticleSystem* m_pParticles = nullptr;
    Sprite* m_pTitlePlayer = nullptr;
    Label* m_pTitlePlayerWord = nullptr;
    Sprite* m_pTitleImage = nullptr;
    Sprite* m_pCoin = nullptr;
    Label* m_pAmount = nullptr;
    Button* m_pVideoBtn = nullptr;
    Button* m_pOkBtn = nullptr;
    int m_nReward = 0;
};

} // namespace lumidor
