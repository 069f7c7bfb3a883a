// The screen after every cleared stage: it praises the clear, fills the experience gauge or shows the daily step,
// and leads on with a tap to the next stage, the package celebration, the lists or the next daily mission.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"
#include "ui/result/ResultProgress.h"

#include <memory>
#include <vector>

namespace lumidor {

class Label;
class ProgressTimer;
class Sprite;

class UIGameResult final : public UIBase, public ResultBoard {
public:
    static constexpr int kPraiseCount = 15;
    /// Where the gauge stands, on the popup grid.
    static constexpr Vec2 kGaugeHolderAt{250, 235};

    /// One reward of the daily step, as the box shows it; it removes its nodes as it goes.
    struct tagUIDAILYMISSIONREWARD {
        tagUIDAILYMISSIONREWARD() = default;
        tagUIDAILYMISSIONREWARD(const tagUIDAILYMISSIONREWARD&) = delete;
        tagUIDAILYMISSIONREWARD& operator=(const tagUIDAILYMISSIONREWARD&) = delete;
        ~tagUIDAILYMISSIONREWARD();
        Sprite* back = nullptr;
        Sprite* coin = nullptr;
        Sprite* check = nullptr;
        Label* amount = nullptr;
    };

    void initUI() override;
    void UIShow() override;
    bool UITouchBegan(const Touch&) override { return true; }
    void UITouchEnded(const Touch& touch) override;
    void setVisible(bool visible) override;
    bool fnHoldsBackKey() const override { return m_bLevelUpRewardWait; }
    float fnGameLayerCenterValue() const override;
    void fnEXPUpdateEffect(Vec2 from) override;

    void Exit_ResultUI();
    void fnDelayShow(float);
    void Play_Percent_Action();

    // The experience gauge
    void fnEXPUpdateEffectStart();
    void CBExpUpdateStarEffectAnimation();
    void CBActionCompleteImageRelese(Node& node);
    void tick_for_percent_action(float);
    void CBLevelUpRewardUIOpen();
    void fnLevelUpEffectBoxInit();
    void fnLevelUpEffectBoxLibActionStop();

    // The daily-mission box
    void fnDailyMissionBtnInit();
    void fnDailyMissionShow(bool show);
    void fnDailyMissionTick(float dt);

    // What the screen's state and parts look like from outside
    const GaugeFill& gauge() const { return m_gauge; }
    bool addedExperience() const { return m_bAddExp; }
    bool levelUpRewardWait() const { return m_bLevelUpRewardWait; }
    bool levelUpRewardOpened() const { return m_bLevelUpRewardOpen; }
    bool isLeaving() const { return m_bResultExit; }
    bool starsFlying() const { return m_bStarEffect; }
    float dailyTargetPercent() const { return m_fDailyTargetPercent; }
    Label* prompt() const { return m_pPrompt; }
    Label* levelLabel() const { return m_pLevelLabel; }
    ProgressTimer* gaugeBar() const { return m_pGaugeBar; }
    Sprite* gaugeStar() const { return m_pStarIcon; }
    Sprite* giftBox() const { return m_pGiftBox; }
    ProgressTimer* dailyBar() const { return m_pDailyBar; }
    Node* gaugeHolder() const { return m_pGaugeHolder; }
    Sprite* dailyBox() const { return m_pDailyBack; }
    /// The praise of this showing, and its word; none while the screen is hidden.
    Sprite* praise() const { return m_pPraise; }
    Label* praiseWord() const { return m_pPraiseWord; }
    const std::vector<std::unique_ptr<tagUIDAILYMISSIONREWARD>>& dailyRewards() const { return m_vecDailyReward; }

private:
    void buildGauge();
    /// The gauge's scale: 1, or less on a screen too narrow for it and its gift box.
    float gaugeFit() const;
    void resetForShowing();
    /// Adds the stage's experience and sets the gauge from the level before to the level after.
    void showRecordedGain();
    /// The gauge standing at the current experience.
    void standStill();
    void showGaugeParts(bool show);
    void showGauge();
    /// Sets the bar where the gauge starts, shows it, and sends the stars on their way.
    void startGauge();
    /// Today's daily step as the box and the tap count it; no record counts as nothing done.
    static DailyProgress todaysProgress();
    void showDailyProgress();
    void sendSuccessEvents() const;
    void praiseTheClear();
    /// Makes the caption and word of one praise in place of the last, and has its picture made ahead of its pop.
    void makePraise(int index);
    void dropPraise();
    void offerReview() const;
    void fadeInPrompt();
    void payDailyReward();
    /// True when the tap only opened the first notice of the skins.
    bool offerSkinsFirst();
    void continueByPlayMode();
    void nextStage();
    void leaveClearedStage();
    void onLevelWrapped();
    void buildDailyRewards(const DailyProgress& progress);

    // Only the praise shown is made: the fifteen with their words would hold a large share of the pictures'
    // video memory on every board.
    Sprite* m_pPraise = nullptr;
    /// The caption's word, in the display language, drawn on its picture's light.
    Label* m_pPraiseWord = nullptr;
    Label* m_pPrompt = nullptr;
    Node* m_pGaugeHolder = nullptr;
    Sprite* m_pGaugeBack = nullptr;
    ProgressTimer* m_pGaugeBar = nullptr;
    Sprite* m_pStarIcon = nullptr;
    Label* m_pLevelLabel = nullptr;
    Sprite* m_pLevelUpCaption = nullptr;
    Sprite* m_pGiftBox = nullptr;
    Sprite* m_pGiftLid = nullptr;
    Sprite* m_pDailyBack = nullptr;
    Label* m_pDailyStep = nullptr;
    Sprite* m_pDailyGaugeBack = nullptr;
    ProgressTimer* m_pDailyBar = nullptr;
    std::vector<std::unique_ptr<tagUIDAILYMISSIONREWARD>> m_vecDailyReward;

    GaugeFill m_gauge;
    bool m_bLevelUpRewardWait = false;
    bool m_bLevelUpRewardOpen = false;
    bool m_bResultExit = false;
    bool m_bAddExp = false;
    bool m_bStarEffect = false;
    float m_fDailyTargetPercent = 0;
    float m_fDailyWaitTime = 0;
};

} // namespace lumidor
