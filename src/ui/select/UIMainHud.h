// The heads-up display over every screen and stage: its bars, counters, captions, reward buttons and coin flight.
#pragma once

#include "core/Hud.h"
#include "core/UIBase.h"
#include "data/GameTypes.h"

#include <string>
#include <vector>

namespace lumidor {

class Button;
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;

/// The in-stage captions: a caption code, its text and where it stands on the popup grid.
struct TutorialCaption {
    int code;
    int text;
    Vec2 place;
};

class UIMainHud final : public UIBase, public Hud {
public:
    UIMainHud() = default;

    void initUI() override;
    bool UITouchBegan(const Touch& touch) override;
    void UITouchEnded(const Touch&) override {}

    // Construction, layout and modes
    void setShow_MainHud(int mode) override;
    void Resetting_Position() override;
    void fnDestroy();
    void fnEndAction();
    void fnLevelUpImgVisible(bool /*show*/) override {}
    int getHudMode() const { return m_nHudMode; }
    /// The shop shows the coins and the how-to pages their title where the HUD's counter and stage title stand,
    /// through a dimmer; those step aside while the popup shows, so that only one text stands in each place.
    void fnCoinCounterCovered(bool covered);
    void fnStageTitleCovered(bool covered);

    MenuItem* getQuestItemMenuBtn() const { return m_pQuestItemMenuBtn; }
    void setQuestItemMenuBtn(MenuItem* button) { m_pQuestItemMenuBtn = button; }
    float getPlayTimer() const { return m_fPlayTimer; }
    void setPlayTimer(float seconds) { m_fPlayTimer = seconds; }
    Sprite* getMissionIndication() const { return m_pMissionIndication; }
    void setMissionIndication(Sprite* mark) { m_pMissionIndication = mark; }
    Sprite* getAlbumIndication() const { return m_pAlbumIndication; }
    void setAlbumIndication(Sprite* mark) { m_pAlbumIndication = mark; }
    int getTutorialIndex() const override { return m_nTutorialIndex; }
    void setTutorialIndex(int index) { m_nTutorialIndex = index; }

    // Information
    void setting_Info(float dt);
    void setting_ReFlash_Exp_HintCount();
    void fnAlbumIndicatorVisible() override;
    void fnAlbumActivate() override;
    void fnMissionIndicatorAction(bool on);
    void fnRefresh() override;
    float fnProgressBackImagePosY() const override;

    // Reward buttons and the coin flight
    void fnRouletBtnInit();
    void fnRouleteBtnShow(bool show) override;
    bool isRouletteOffered() const override;
    void menuCloseCallback_RouleteGift();
    void fnStageClearRewardInit();
    void fnStageClearRewardShow(bool show);
    void CBStageClearRewardBtn();
    void Make_GetAction(const std::string& icon, int amount, bool bonus, int count);
    void fnPlayCoinFly(const std::string& icon, int count, bool bonus, int extra) override {
        Make_GetAction(icon, count, bonus, extra);
    }
    void fnSetCoinLock() override { m_bCoinLock = true; }
    bool isCoinLocked() const { return m_bCoinLock; }
    void Delete_ActionImage(Node* icon);
    /// A flying coin reached the counter of whichever HUD shows by then.
    static void coinLanded(Node* icon);
    void fnCoinSound();

    // Buttons
    void menuCloseCallback_Home();
    void menuCloseCallback_Reset();
    void menuCloseCallback_Movie();
    void menuCloseCallback_Game_Option();
    void menuCloseCallback_Quest();
    void menuCloseCallback_Undo();
    void menuCloseCallback_Hint();
    void menuCloseCallback_Album();
    void menuCloseCallback_Mission();
    void menuCloseCallback_Shop();
    void menuCloseCallback_Option();
    void menuCloseCallback_MoreGame();
    void menuCloseCallback_Email() {}
    void menuCloseCallback_Back();
    void fnStepBack() override { menuCloseCallback_Back(); }
    void fnGoHome() override { menuCloseCallback_Home(); }
    void fnHelpHandAction(bool on) override;
    void fnMoreGameAction(Node* lamp);
    void Action_GoGameSelect();
    void fnGameReset() override;

    // Services for the games
    void Clear_Action() override;
    void setting_ReFlash_Hint_Count() override;
    void Undo_Controller(bool enabled) override;
    bool isUndoLit() const override { return m_bUndoLit; }
    void Tutorial_LB_setting(int code) override;
    void StartAction_HintBtn() override;
    void fnTutorialTextInit() override;
    void fnSetStringTutorialText(const std::string& text) override;
    void fnTutorialTextDestroy() override;

    // What the tests look at
    Label* coinLabel() const { return m_pCoinLabel; }
    Sprite* coinIcon() const { return m_pCoinImg; }
    Label* stageTitle() const { return m_pStageTitleLabel; }
    Label* dailyStepLabel() const { return m_pDailyStepLabel; }
    Label* tutorialLabel() const { return m_pTutoLabel; }
    Label* tutorialTextLabel() const { return m_pTutoTextLabel; }
    Label* stageRewardCountLabel() const { return m_pStageRewardCountLabel; }
    Button* stageRewardBox() const { return m_pStageRewardBtn; }
    MenuItem* rouletteButton() const { return m_pRouletteGiftBtn; }
    MenuItem* undoButton() const { return m_pUndoBtn; }
    MenuItem* homeButton() const { return m_pHomeBtn; }
    MenuItem* hintButton() const { return m_pHintBtn; }
    MenuItem* albumButton() const { return m_pAlbumBtn; }
    MenuItem* missionButton() const { return m_pMissionBtn; }
    MenuItem* optionButton() const { return m_pOptionBtn; }
    MenuItem* shopButton() const { return m_pShopBtn; }
    MenuItem* moreGameButton() const { return m_pMoreGameBtn; }
    Sprite* helpHand(int which) const { return which == 0 ? m_pHelpHand1 : m_pHelpHand2; }
    const std::vector<Node*>& topNodes() const { return m_vecTopNodes; }
    const std::vector<Node*>& bottomNodes() const { return m_vecBottomNodes; }

private:
    void buildBottomBar();
    void buildTopBar();
    void buildGameSelectBar();
    void buildTitles();
    MenuItem* addMenuButton(const std::string& image, void (UIMainHud::*callback)(), Vec2 place, int z,
                            const std::string& disabled = {});
    Sprite* addFile(Node& parent, const std::string& path, Vec2 place, int z = 0);
    Label* addLabel(const std::string& text, float size, Size box, Vec2 place, int z);
    void placeCoinIcon();
    void placeHintPrice();
    void slideFromAbove(Node* node, Vec2 from, Vec2 to);
    void writeLevel();
    void writeInStageTitles();
    void setModeVisibility(int mode);
    /// The coin counter and the stage title, as the mode and the popups over them let them show.
    void showTopTexts(int mode);
    void stopHelpHands();
    void hideCaptions();
    /// The gates of the buttons; each plays the click when it lets the tap through.
    bool inputOn() const;
    bool noBlockingPopup() const;
    bool nothingInFront() const;
    bool noBoardClearing() const;
    bool fullGate() const;
    /// No stage button acts once the running board is solved.
    bool boardSolved() const;
    static void playClick();

    Sprite* m_pFrameImg = nullptr;
    Label* m_pStageTitleLabel = nullptr;
    Sprite* m_pCoinImg = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pTutoTextImg = nullptr;
    Sprite* m_pTutoTextImg2 = nullptr;
    Label* m_pTutoLabel = nullptr;
    std::vector<Node*> m_vecTopNodes;
    std::vector<Node*> m_vecBottomNodes;
    MenuItem* m_pHintBtn = nullptr;
    Sprite* m_pHintCoinImg = nullptr;
    Label* m_pHintCostLabel = nullptr;
    MenuItem* m_pUndoBtn = nullptr;
    MenuItem* m_pHomeBtn = nullptr;
    MenuItem* m_pResetBtn = nullptr;
    MenuItem* m_pVideoBtn = nullptr;
    MenuItem* m_pGameOptionBtn = nullptr;
    MenuItem* m_pQuestItemMenuBtn = nullptr;
    float m_fPlayTimer = 0;
    MenuItem* m_pAlbumBtn = nullptr;
    MenuItem* m_pMailBtn = nullptr;
    MenuItem* m_pMissionBtn = nullptr;
    MenuItem* m_pShopBtn = nullptr;
    MenuItem* m_pOptionBtn = nullptr;
    Sprite* m_pMissionIndication = nullptr;
    Sprite* m_pAlbumIndication = nullptr;
    MenuItem* m_pBackBtn = nullptr;
    Label* m_pPackageTitleLabel = nullptr;
    Label* m_pGameTitleLabel = nullptr;
    Sprite* m_pExpGaugeBack = nullptr;
    ProgressTimer* m_pExpGauge = nullptr;
    Label* m_pLevelLabel = nullptr;
    MenuItem* m_pRouletteGiftBtn = nullptr;
    MenuItem* m_pMoreGameBtn = nullptr;
    std::vector<Sprite*> m_vecMoreGameLamps;
    bool m_bVideoBtnJump = false;
    bool m_bCoinLock = false;
    /// The undo button is drawn lit until a stage says it has nothing to undo.
    bool m_bUndoLit = true;
    int m_nHudMode = 0;
    bool m_bCoinCounterCovered = false;
    bool m_bStageTitleCovered = false;
    int m_nTutorialIndex = 0;
    Label* m_pDailyStepLabel = nullptr;
    Label* m_pDailyGameLabel = nullptr;
    Sprite* m_pRouletteEventImg = nullptr;
    Label* m_pRouletteEventLabel = nullptr;
    Sprite* m_pMissionEventImg = nullptr;
    Label* m_pMissionEventLabel = nullptr;
    Label* m_pTutoTextLabel = nullptr;
    Sprite* m_pHelpHand1 = nullptr;
    Sprite* m_pHelpHand2 = nullptr;
    Button* m_pStageRewardBtn = nullptr;
    Sprite* m_pStageRewardBoxImg = nullptr;
    Sprite* m_pStageRewardGlow = nullptr;
    Label* m_pStageRewardCountLabel = nullptr;
    int m_nShownCoins = 0;
    /// Set by the clear of the running stage; the next stage's mode switch clears it.
    bool m_bStageCleared = false;
    /// The node that runs the hide of the stage clear, so that a mode switch can call it off.
    Node* m_pClearHideTimer = nullptr;
};

} // namespace lumidor
