// The global missions popup: one row per mission kind with its current tier, claimed one by one or all at once.
#pragma once

#include "core/UIBase.h"
#include "data/DesignRecords.h"
#include "engine/input/Touch.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class ProgressTimer;
class ScrollView;
class Sprite;

class UIMission final : public UIBase {
public:
    /// The parts of one row of the list.
    struct MissionRow {
        int kind = -1;
        const MissionData* tier = nullptr;
        Button* slot = nullptr;
        ProgressTimer* gauge = nullptr;
        Sprite* clearMark = nullptr;
        Label* name = nullptr;
        Label* description = nullptr;
        Label* completeLabel = nullptr;
        Sprite* coinIcon = nullptr;
        Label* progress = nullptr;
        Sprite* numberBack = nullptr;
        Sprite* completeNumberBack = nullptr;
        Label* reward = nullptr;
        Sprite* icon = nullptr;
    };

    void initUI() override;
    /// The opener's show flag: on show the entrance, the rows and the coin tick.
    void fnPrepare(const PopupContent& content) override { setShow_MissionUI(content.flag); }
    /// The HUD's mark follows what is claimable.
    void fnRefresh() override { setting_Mission_for_MainHud(); }
    void fnHodingCoinUpdate() override { fnUpdateCoin(); }
    void UITouchEnded(const Touch&) override {}

    void setShow_MissionUI(bool show);
    void setting_UI();
    void setting_Mission();
    void setting_Have_Coin_LB();
    void fnUpdateCoin();
    void setting_Mission_for_MainHud();
    void touchEvent_Button(MissionRow& row);
    void menuCloseCallback_Cancel();
    void menuCloseCallback_GetAll();
    /// Claims every complete tier, several of one kind where its progress covers them, with one coin fly.
    void get_All();

    /// The bar of two tabs, daily on the left and missions on the right, above the list.
    void fnMissionTapInit();
    void CBMIssionBtn(int tab, TouchEventType type);
    /// Tab 2 shows the missions list; tab 1 hides it for a daily summary this popup does not build.
    void fnMissionUISetting(int tab);
    /// Sets the tab, then swings the bar in from the right.
    void fnMissionTapShow(int tab);
    /// Coins of the sender's reward scatter from the sender and fly to the coin label, which counts up as they land.
    void ClearAction_Coin(Node* sender);
    void Delete_ActionImage(Node* coin);

    /// The parts of the tab bar, left tab first.
    struct TabBar {
        Sprite* back = nullptr;
        std::array<Sprite*, 2> on{};
        std::array<Button*, 2> off{};
        std::array<Label*, 2> label{};
        Sprite* mark = nullptr;
    };
    const TabBar& tabBar() const { return m_tabBar; }
    bool counting() const { return m_bCounting; }

    const std::array<MissionRow, kMissionTypeCount>& rows() const { return m_rows; }
    int rowCount() const { return m_nRows; }
    Label* title() const { return m_pTitle; }
    Label* counter() const { return m_pCounter; }
    Button* getAllButton() const { return m_pGetAllBtn; }
    Button* closeButton() const { return m_pCloseBtn; }
    Label* coinLabel() const { return m_pCoinLabel; }
    ScrollView* list() const { return m_pList; }

private:
    void buildHeader();
    void buildRow(MissionRow& row, int index, Size inner);
    void tick_for_Mission();
    /// Claims the first complete tier found; false when none was.
    bool claimNext();
    void placeCoinIcon();
    /// The HUD's mark and the tab's mark say whether any tier waits to be claimed.
    void showClaimable(bool any);
    /// A place of the header's row in grid points: lower while the tab bar stands above it.
    Vec2 rowPlace(Vec2 place) const;
    /// Where the list's middle rests: lower, as its top gives way to the header's row, while the tab bar is in.
    Vec2 listHome() const;
    /// Steps the header's row down below the tab bar and shortens the list from its top to make room for it.
    void makeRoomForTabBar();

    Sprite* m_pBackground = nullptr;
    Label* m_pTitle = nullptr;
    Sprite* m_pMissionIcon = nullptr;
    Label* m_pCounter = nullptr;
    Button* m_pCloseBtn = nullptr;
    Button* m_pGetAllBtn = nullptr;
    Label* m_pGetAllLabel = nullptr;
    Label* m_pCoinLabel = nullptr;
    Sprite* m_pCoinIcon = nullptr;
    ScrollView* m_pList = nullptr;
    std::array<MissionRow, kMissionTypeCount> m_rows{};
    int m_nRows = 0;
    float m_fSlotHeight = 0;
    int m_nGetAllCoins = 0;
    bool m_bCounting = false;
    TabBar m_tabBar;
    /// How far, in grid points, the header's row and the middle of the list stand lower for the tab bar.
    float m_fRowDrop = 0;
    float m_fListDrop = 0;
};

} // namespace lumidor
