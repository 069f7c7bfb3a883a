// The home screen: the fourteen games in their order with counters, marks and locks, the daily-mission strip above
// them and, during an event, its banner; a tap opens a game's packages or a locked game's try-out.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"
#include "data/GameTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace lumidor {

class Button;
class Label;
class ProgressTimer;
class ScrollView;
class Sprite;

/// The games in the order the list shows them when all are open, by edition.
const std::array<EN_GAME_NAME, kGameCount>& gameOrderTable(eBUILD_CATEGORY edition);
/// The display order: the open games in table order, then the locked ones by the level that opens them, lowest
/// first, in the list's own exchange order.
std::vector<EN_GAME_NAME> gameDisplayOrder(const std::array<EN_GAME_NAME, kGameCount>& table,
                                           const std::function<bool(EN_GAME_NAME)>& open,
                                           const std::function<int(EN_GAME_NAME)>& unlockLevel);

/// What a daily reward marker shows.
struct DailyMarkerLook {
    float x = 0;
    /// The reward has just become due and is not paid yet.
    bool pulses = false;
    bool checked = false;
};
/// The marker of mission `mission` with `done` missions done over today's steps and `paid` the last reward paid.
DailyMarkerLook dailyMarkerLook(int mission, int done, int paid, bool allComplete);

class UIGameSelect final : public UIBase, public GameList {
public:
    static constexpr int kRows = kGameCount + 1;
    static constexpr int kClosedRow = kGameCount;

    /// One game's row: its open look, its locked look and the y of each tracked node as laid out.
    struct GameRow {
        Button* slot = nullptr;
        Label* stageCounter = nullptr;
        Sprite* ribbon = nullptr;
        Sprite* trophy1Icon = nullptr;
        Label* trophy1 = nullptr;
        Sprite* trophy2Icon = nullptr;
        Label* trophy2 = nullptr;
        Sprite* stageIcon = nullptr;
        Sprite* light = nullptr;
        Sprite* icon = nullptr;
        Label* name = nullptr;
        Sprite* badge = nullptr;
        Sprite* lockIcon = nullptr;

        Button* lockButton = nullptr;
        Label* greyCounter = nullptr;
        Sprite* greyTrophy1Icon = nullptr;
        Label* greyTrophy1 = nullptr;
        Sprite* greyTrophy2Icon = nullptr;
        Label* greyTrophy2 = nullptr;
        Sprite* greyStageIcon = nullptr;
        Sprite* lockedIcon = nullptr;
        Label* greyName = nullptr;

        static constexpr std::size_t kTracked = 13;
        std::array<int, kTracked> recordedY{};
        /// The nodes whose y the record holds, in its order; the badge only while it lies on the list.
        std::array<Node*, kTracked> tracked(bool badgeOnList) const;
    };

    /// One reward marker of the strip.
    struct tagUIDAILYMISSIONREWARD {
        Sprite* back = nullptr;
        Sprite* coin = nullptr;
        Sprite* check = nullptr;
        Label* amount = nullptr;
    };

    UIGameSelect();
    ~UIGameSelect() override;

    void initUI() override;
    void UIShow() override { setShow_GameSelectUI(true); }
    bool UITouchBegan(const Touch&) override { return true; }
    void UITouchEnded(const Touch&) override {}
    void fnRefresh() override { setShow_ResettingGameSelectUI(true); }
    void fnGameOpenCheckUI() override;
    void fnDailyMissionShow(bool slideIn) override;
    void fnDailyMissionAllCompeteAction() override;
    void fnEventTimerUpdate(const std::string& timeLeft) override;

    void setShow_GameSelectUI(bool show);
    void setting_UI();
    void setShow_ResettingGameSelectUI(bool refresh);
    void fnCloseGameSlotUIInit();
    void fnGameOrderChange();
    void touchEvent_Button(int row, TouchEventType type);
    void GameSelectUnlockButton(EN_GAME_NAME game, TouchEventType type);

    void fnDailyMissionBtnInit();
    void fnDailyMissionAllCompleteActionEnd();
    void fnDailyMissionMedalStarEffect();
    static void fnDeleteImg(Node* node);
    void CBDailyMissionBtn(TouchEventType type);
    void fnOtherGameUrlOpen(TouchEventType type);

    const GameRow& row(int r) const { return m_rows[static_cast<std::size_t>(r)]; }
    ScrollView* list() const { return m_pList; }
    Sprite* background() const { return m_pBackground; }
    Button* strip() const { return m_pStrip; }
    Button* banner() const { return m_pEventBanner; }
    Label* bannerLabel() const { return m_pBannerLabel; }
    const std::vector<tagUIDAILYMISSIONREWARD>& rewardMarkers() const { return m_vecRewards; }

private:
    void buildRow(int r, float rowHeight, float narrowFactor);
    void placeRow(int r, float rowHeight, float narrowFactor);
    void refreshCounters(EN_GAME_NAME game);
    void fnEventBannerInit();
    /// Where the list's bottom lies when no event banner stands under it.
    Vec2 listFloor() const;
    Vec2 listPlace() const;
    Vec2 bannerPlace() const;
    float stripHeight() const;
    void deleteRewards();
    void startTwinkles();
    bool narrowScreen() const;

    Sprite* m_pBackground = nullptr;
    int m_nTappedGame = NO_GAME;
    std::array<GameRow, kRows> m_rows{};
    ScrollView* m_pList = nullptr;
    Button* m_pEventBanner = nullptr;
    Label* m_pBannerLabel = nullptr;
    bool m_bLeaderBoardSent = false;

    Button* m_pStrip = nullptr;
    Sprite* m_pGaugeBack = nullptr;
    ProgressTimer* m_pGauge = nullptr;
    std::vector<tagUIDAILYMISSIONREWARD> m_vecRewards;
    Sprite* m_pMedal = nullptr;
    Sprite* m_pMedalGlow = nullptr;
    std::array<Sprite*, 3> m_twinkles{};
    Sprite* m_pLowLevelIcon = nullptr;
    Sprite* m_pStripIcon = nullptr;
    Label* m_pTitleLabel = nullptr;
    Label* m_pStepLabel = nullptr;
    Sprite* m_pStripGlow = nullptr;
    Sprite* m_pCongrats = nullptr;
    Label* m_pCongratsLabel = nullptr;
};

} // namespace lumidor
