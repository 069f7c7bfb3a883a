// The daily mission popup: today's step with its next game, gauge and coin markers, the button that pays a due
// reward or starts the next daily stage, the change from one step to the next and the all-clear view of a done day.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"
#include "data/DesignRecords.h"

#include <array>
#include <optional>
#include <vector>

namespace lumidor {

class Button;
class Label;
class ProgressTimer;
class Sprite;

/// Today's daily step as numbers: the step, its missions and the rewards paid.
struct DailyStepState {
    int step = 0;     ///< s, 1 to 3
    int missions = 0; ///< n
    int done = 0;     ///< e
    int paid = 0;     ///< p, the highest reward number paid today
    bool allClear = false;
    std::vector<tagBASICDAILYMISSION> list;
    std::vector<tagDAILYMISSIONREWARDINFO> rewards;

    /// c: the missions done today over all steps.
    int reached() const { return (step - 1) * missions + done; }
    bool due(const tagDAILYMISSIONREWARDINFO& reward) const {
        return reached() >= reward.m_nRewardNumber && paid < reward.m_nRewardNumber;
    }
    bool paidOut(const tagDAILYMISSIONREWARDINFO& reward) const {
        return reached() >= reward.m_nRewardNumber && paid >= reward.m_nRewardNumber;
    }
    bool anyDue() const;
    /// The mid-step reward that the button pays now; null when none is, and always once the step is finished.
    const tagDAILYMISSIONREWARDINFO* payableNow() const;
};

/// Today's step; empty when there is none, or when its record holds no missions.
std::optional<DailyStepState> todaysDailyStep();
/// The medal of a day whose steps are all done has a page of its own, which is made on another thread from here on, so
/// that the popup can show the medal without waiting.
void readyDailyMedalSoon();

class UIDailyMission final : public UIBase, public DailyMissions {
public:
    /// One coin marker on the gauge.
    struct tagUIDAILYMISSIONREWARD {
        Sprite* back = nullptr;
        Sprite* coin = nullptr;
        Sprite* check = nullptr;
        Label* amount = nullptr;
    };

    void initUI() override;
    void UIShow() override;
    void fnHodingCoinUpdate() override { fnHaveCoinSetting(); }
    void fnNextStepShow() override;
    void fnDailyMissionAllClearIconAction() override;
    bool fnCloseByBack() override {
        CBCloseBtn();
        return true;
    }

    void CBCloseBtn();
    void CBDailyMissionStartBtn();
    void fnHaveCoinSetting();
    void fnSetDailyMissionProgressPercent(float percent);
    void fnChangeInfomation();
    void fnNextStepActionComplete();
    void fnDailyMissionAllClearIconStarAction();

    Button* startButton() const { return m_pStartBtn; }
    Label* caption() const { return m_pCaption; }
    Sprite* greyButton() const { return m_pGreyBtn; }
    Button* closeButton() const { return m_pCloseBtn; }
    ProgressTimer* gauge() const { return m_pGauge; }
    Label* gameName() const { return m_pGameName; }
    Label* stepLabel() const { return m_pStepLabel; }
    Sprite* congratulation() const { return m_pCongrats; }
    Sprite* centreIcon() const { return m_pCentreIcon; }
    const std::vector<tagUIDAILYMISSIONREWARD>& markers() const { return m_vecRewards; }
    bool allClearShown() const { return m_bAllClear; }

private:
    void buildButtons();
    void buildStepParts();
    void showStepView(const DailyStepState& day);
    void showAllClearView();
    void buildMarkers(const DailyStepState& day, bool fadeIn);
    void removeMarkers();
    void removeLeaves();
    void setCentreIcon(int game);
    void setGameName(int game);
    void setStepViewShown(bool shown);
    void setAllClearPartsShown(bool shown);
    void makeClearIcon();

    Sprite* m_pBackground = nullptr;
    Button* m_pCloseBtn = nullptr;
    Label* m_pTitle = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pCoinIcon = nullptr;
    Button* m_pStartBtn = nullptr;
    Label* m_pCaption = nullptr;
    Sprite* m_pStartGlow = nullptr;
    Sprite* m_pGreyBtn = nullptr;
    Sprite* m_pGaugeBack = nullptr;
    ProgressTimer* m_pGauge = nullptr;
    Label* m_pGameName = nullptr;
    Sprite* m_pCentreIcon = nullptr;
    Sprite* m_pClearGlow = nullptr;
    std::array<Sprite*, 6> m_aLeaves{};
    std::vector<tagUIDAILYMISSIONREWARD> m_vecRewards;
    Label* m_pHintLabel = nullptr;
    Sprite* m_pTab = nullptr;
    Label* m_pStepLabel = nullptr;
    Sprite* m_pCongrats = nullptr;
    Label* m_pDoneLabel = nullptr;
    Label* m_pTomorrowLabel = nullptr;
    bool m_bAllClear = false;
};

} // namespace lumidor
