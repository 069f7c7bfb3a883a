// The try-out offer of a locked game: its icon, the level that opens it and its price, with two ways in: open it
// now for coins, or try its first package after one rewarded video.
#pragma once

#include "core/UIBase.h"
#include "data/GameTypes.h"

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIExperience final : public UIBase {
public:
    void initUI() override;
    /// The value is the game.
    void UIShowWith(const PopupContent& content) override {
        fnExperienceShow(static_cast<EN_GAME_NAME>(content.value));
    }
    void UIShow() override {}
    bool fnTakeVideoReward() override;

    void fnExperienceShow(EN_GAME_NAME game);
    void CBCloseBtn();
    void CBpBuyGameBtn();
    void CBADSForOpenExperienceBtn();
    void CBOpenExperienceBtn();
    void fnExperienceGameStart(bool afterVideo);

    EN_GAME_NAME game() const { return m_eGame; }
    Button* buyButton() const { return m_pBuyBtn; }
    Button* videoButton() const { return m_pVideoBtn; }
    Button* startButton() const { return m_pStartBtn; }
    Button* closeButton() const { return m_pCloseBtn; }
    Label* message() const { return m_pMessage; }
    Label* price() const { return m_pPrice; }

private:
    void buildBuyButton(Size board);
    Button* buildTryButton(Size board, bool withMark);

    Sprite* m_pDimmer = nullptr;
    Sprite* m_pBoard = nullptr;
    Button* m_pCloseBtn = nullptr;
    Label* m_pTitle = nullptr;
    Sprite* m_pIcon = nullptr;
    Label* m_pMessage = nullptr;
    Button* m_pBuyBtn = nullptr;
    Label* m_pPrice = nullptr;
    Button* m_pVideoBtn = nullptr;
    Button* m_pStartBtn = nullptr;
    EN_GAME_NAME m_eGame = NO_GAME;
};

} // namespace lumidor
