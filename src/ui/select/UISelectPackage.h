// The package list: the packages of the chosen game on one or two tabs of nine, with counters, trophies and locks;
// an open package leads to its stages, a locked one, or the closed second tab, is offered for coins.
#pragma once

#include "core/Screens.h"
#include "core/UIBase.h"
#include "data/GameTypes.h"

#include <array>

namespace lumidor {

class Button;
class Label;
class ScrollView;
class Sprite;

/// The tab of the package list: 1 shows packages 1 to 9, 2 shows 10 to 18.
using ePACKAGE_TAP = int;
constexpr ePACKAGE_TAP kFirstTab = 1;
constexpr ePACKAGE_TAP kSecondTab = 2;

/// A game has a second tab unless its package-open table holds exactly nine rules.
bool hasSecondTab(EN_GAME_NAME game);
/// The name of a package from the game's list of package names; empty where the list has none.
std::string packageName(EN_GAME_NAME game, EN_PACKAGE_NAME package);
/// Whether every stage of the package is cleared on its own tab.
bool packageComplete(EN_GAME_NAME game, EN_PACKAGE_NAME package);

class UISelectPackage final : public UIBase, public PackageList {
public:
    /// One package slot.
    struct SelectPackageInfo {
        Button* button = nullptr;
        Sprite* trophy = nullptr;
        Sprite* lock = nullptr;
        Sprite* openLock = nullptr;
        Sprite* glowA = nullptr;
        Sprite* glowB = nullptr;
        Label* title = nullptr;
        Sprite* stageIcon = nullptr;
        Label* counter = nullptr;
        EN_PACKAGE_NAME package = 0;
    };

    void initUI() override;
    void UIShow() override { setShow_SelectPackageUI(true); }
    bool UITouchBegan(const Touch&) override { return true; }
    void UITouchEnded(const Touch&) override {}
    /// The popup manager's reset when another game is chosen: the next showing starts on the first tab.
    void fnPackageTapInit() override { m_nCurrentTab = kFirstTab; }
    bool fnPackageUnlockBuyCheck(bool confirmed) override;
    /// The tabs take touches also under a question, which a change of tab ends.
    bool passesTouchToChildren(Vec2 world) const override;
    /// The screen shows no coins.
    void fnHodingCoinUpdate() override {}
    void Resetting_Position() override;

    void setShow_SelectPackageUI(bool show);
    void fnPackageTapShow(ePACKAGE_TAP tab);
    void fnPackageUISetting(ePACKAGE_TAP tab);
    void setting_UI(bool slideIn);
    void touchEvent_Button(const SelectPackageInfo& slot, TouchEventType type);
    void CBPackageBtn(ePACKAGE_TAP tab, TouchEventType type);
    static void fnUnlockSound();

    ePACKAGE_TAP currentTab() const { return m_nCurrentTab; }
    EN_PACKAGE_NAME pendingPackage() const { return m_nPendingPackage; }
    bool questionOpen() const;
    const SelectPackageInfo& slot(EN_PACKAGE_NAME package) const { return m_slots[static_cast<std::size_t>(package)]; }
    Button* tabButton(ePACKAGE_TAP tab) const { return tab == kFirstTab ? m_pTab1Button : m_pTab2Button; }
    Sprite* cover() const { return m_pCover; }
    ScrollView* list() const { return m_pList; }

private:
    /// Builds the tab bar and the cover, each part once.
    void fnPackageTapBarInit();
    void makeSlot(SelectPackageInfo& slot, float width, float height, float slotHeight);
    void placeSlot(SelectPackageInfo& slot, float width, float height, float slotHeight) const;
    void setTabLook(EN_GAME_NAME game);
    void playUnlock(SelectPackageInfo& slot);
    void askToOpen(EN_GAME_NAME game, EN_PACKAGE_NAME package, int kind);
    float tabBarHeight() const;
    float slotPictureHeight() const;

    Sprite* m_pBackground = nullptr;
    std::array<SelectPackageInfo, kMaxPackages> m_slots{};
    ScrollView* m_pList = nullptr;
    Sprite* m_pTabBack = nullptr;
    Button* m_pTab1Selected = nullptr;
    Button* m_pTab1Button = nullptr;
    Button* m_pTab2Selected = nullptr;
    Button* m_pTab2Button = nullptr;
    Label* m_pTab1Caption = nullptr;
    Label* m_pTab2Caption = nullptr;
    ePACKAGE_TAP m_nCurrentTab = kFirstTab;
    Sprite* m_pCover = nullptr;
    Sprite* m_pSingleTabBack = nullptr;
    EN_PACKAGE_NAME m_nPendingPackage = kNoPackage;
};

} // namespace lumidor
