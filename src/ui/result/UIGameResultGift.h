// The roulette and gift box: a six-slot wheel or a gift box that wins a reward, offered during a stage from the HUD
// (the wheel, free) and after a clear over the result screen (wheel and box by turns, started by a video).
#pragma once

#include "core/GameManager.h"
#include "core/UIBase.h"
#include "data/DesignRecords.h"
#include "data/GameTypes.h"
#include "ui/result/RouletteWheel.h"

#include <array>
#include <memory>
#include <vector>

namespace lumidor {

class Button;
class Label;
class Sprite;

class UIGameResultGift final : public UIBase {
public:
    static constexpr int kLampCount = 11;
    enum Mode { kWheelMode = 1, kBoxMode = 2 };

    /// One slot of the wheel or the box: its nodes (each may be missing) and the row it shows (none for a box slot
    /// without a row). It removes its nodes as it goes.
    struct tagROULETEITEM {
        tagROULETEITEM() = default;
        tagROULETEITEM(const tagROULETEITEM&) = delete;
        tagROULETEITEM& operator=(const tagROULETEITEM&) = delete;
        ~tagROULETEITEM();
        Node* icon = nullptr;
        Node* picture = nullptr;
        Node* label = nullptr;
        const tagROULETEDATA* row = nullptr;
        int slot = 0;
    };

    UIGameResultGift();
    ~UIGameResultGift() override;

    void initUI() override;
    /// The type is the where of the showing.
    void UIShowWith(const PopupContent& content) override {
        fnGameResultRouletteShow(static_cast<eROULETE_WHERE_TYPE>(content.type));
    }
    void UIShow() override {}
    bool holdsTouchesWhileVisible() const override { return m_bActive; }
    bool fnTakeVideoReward() override;

    // Showings and states
    void fnGameResultRouletteShow(eROULETE_WHERE_TYPE where);
    void fnRouleteChoiseShow();
    void fnGiftBoxChoiseShow();
    void fnGameResultGiftStartShow();
    void fnRouleteShow();
    void fnGiftBoxShow();

    // Buttons, all on the touch-ended event
    void CBRouletteStartBtn();
    void fnRouleteChoiseViewTouch();
    void CBRouletteBtn();
    void CBADSBtn();
    void CBCloseBtn();

    // Pick and reveal
    void fnRouleteItemUISetting(eROULETE_WHERE_TYPE where);
    void fnGiftResult();
    void fnBoardRotation(float dt);
    void fnArrowAction();
    void fnGiftBaxOpenAction();
    void fnGiftBoxResultSetting(const tagROULETEDATA* row);
    void fnResultBoardShow();

    // Rewards
    void fnADSReward();
    void fnDelayADSReward();
    void fnRouleteResultSettting(const tagROULETEDATA* row);
    void fnADSBtnSetting();
    void fnADSAfterUseHint();
    void fnADSAfterFreeCoinUseHint();
    void fnADSAfterHalfCoinUseHint();

    // Closing
    void fnClosing();
    void fnGameBoardVisibe();
    void CBNextStage();

    // What the popup's state and parts look like from outside
    eROULETE_WHERE_TYPE where() const { return m_eWhere; }
    int mode() const { return m_nMode; }
    bool isActive() const { return m_bActive; }
    const tagROULETEDATA* result() const { return m_pResult; }
    const RouletteSpin& spin() const { return m_spin; }
    const std::vector<std::unique_ptr<tagROULETEITEM>>& items() const { return m_vecItems; }
    int baseCoins() const { return m_nBaseCoins; }
    int bonusCoins() const { return m_nBonusCoins; }
    Button* startButton() const { return m_pStartBtn; }
    Button* spinButton() const { return m_pSpinBtn; }
    Button* rewardButton() const { return m_pRewardBtn; }
    Button* closeButton() const { return m_pCloseBtn; }
    Button* wheel() const { return m_pWheel; }
    Button* giftBox() const { return m_pGiftBox; }
    Sprite* turningBoard() const { return m_pTurningBoard; }
    Label* titleLabel() const { return m_pTitleLabel; }
    Label* startLabel() const { return m_pStartLabel; }

private:
    void buildButtons();
    /// The wheel or the gift box: a picture in the pick's place that picks when touched.
    Button* addPickButton(const char* image);
    void buildWheel();
    void buildGiftBox();
    void buildEventMarks();
    void startEventMarks();
    void showEventText(bool show);
    void startLamps();
    void popChoice(Node* node, Vec2 at, float peak, float rest);
    void enterPlay(Node* node, Vec2 at, float from);
    void showCloseButton();
    /// Hides the result screen's prompt while a play after a clear holds the taps, and shows it again after.
    static void holdResultPrompt(bool hold);
    /// Pays a base amount: the save, the analytics and, at the HUD, the coin fly at once.
    void pay(int base, int reported, bool bonusMarked);
    eFIREBASE_COIN_CHANGE_KIND coinKind() const;
    bool wheelInPlay() const { return m_eWhere == eROULETE_WHERE_TYPE::Hud || m_nMode == kWheelMode; }
    void clearResultNodes();
    void addIconEventMark(Node& icon, Vec2 at, float scale, const std::string& text, float textSize);
    /// Hides the popup and gives a hint half a second later, from the hidden popup.
    void hintAfterClose(void (UIGameResultGift::*grant)());

    Sprite* m_pOverlay = nullptr;
    Button* m_pWheel = nullptr;
    Sprite* m_pTurningBoard = nullptr;
    Button* m_pStartBtn = nullptr;
    Label* m_pStartLabel = nullptr;
    Sprite* m_pTitleBack = nullptr;
    Label* m_pTitleLabel = nullptr;
    Button* m_pSpinBtn = nullptr;
    Sprite* m_pGreySpinBtn = nullptr;
    Button* m_pRewardBtn = nullptr;
    Button* m_pCloseBtn = nullptr;
    Sprite* m_pResultRay = nullptr;
    Sprite* m_pArrow = nullptr;
    std::array<std::array<Sprite*, 2>, kLampCount> m_aLamps{};
    Sprite* m_pResultPanel = nullptr;
    std::vector<std::unique_ptr<tagROULETEITEM>> m_vecItems;
    Button* m_pGiftBox = nullptr;
    Sprite* m_pLid = nullptr;
    Sprite* m_pLight = nullptr;
    Sprite* m_pWonPicture = nullptr;
    Sprite* m_pEventText = nullptr;
    /// The event's name over the roulette, on its picture's light.
    Label* m_pEventWord = nullptr;
    Sprite* m_pEventMark = nullptr;
    Label* m_pEventLabel = nullptr;
    float m_fEventWordsRest = 1;
    std::array<Node*, 6> m_aResultNodes{};
    Vec2 m_lidPlace;
    float m_fLidHinge = 0;

    eROULETE_WHERE_TYPE m_eWhere = eROULETE_WHERE_TYPE::None;
    const tagROULETEDATA* m_pResult = nullptr;
    RouletteSpin m_spin;
    bool m_bActive = false;
    bool m_bArrowBusy = false;
    int m_nMode = kWheelMode;
    int m_nBaseCoins = 0;
    int m_nBonusCoins = 0;
    /// Whether the event decorations were built, which construction decides once.
    bool m_bEventBuilt = false;
};

} // namespace lumidor
