// The forwarders through which the game refreshes the screens and popups that happen to exist.
#include "core/UIManager.h"

#include "data/CGameDataMgr.h"
#include "engine/base/Log.h"

namespace lumidor {

// Reaches the coin lock through hud(), so nothing happens while no main HUD exists. Most
// forwarders here test for null the same way and never make a popup just to update it.
void UIManager::fnUpdateCoinLock() {
    if (Hud* panel = hud()) panel->fnSetCoinLock();
}

void UIManager::Refrech_Coins_UI() {
    if (UIBase* hud = popup(Popup::MainHud)) hud->fnRefresh();
    if (UIBase* shop = popup(Popup::PopupShop)) shop->fnHodingCoinUpdate();
}

// Tells the popups that show a coin balance to read it again, hidden ones included. The main HUD
// is not in this list; Refrech_Coins_UI() covers it, together with the shop.
void UIManager::fnHodingCoinUpdate() {
    for (const Popup each : {Popup::Mission, Popup::PopupShop, Popup::SelectPackage, Popup::DailyMission, Popup::Album})
        if (UIBase* holder = popup(each)) holder->fnHodingCoinUpdate();
}

void UIManager::fnMainHudRouleteShow(bool show) {
    if (Hud* panel = hud()) panel->fnRouleteBtnShow(show);
}

void UIManager::fnLevelUpImgVisible(bool show) {
    if (Hud* panel = hud()) panel->fnLevelUpImgVisible(show);
}

void UIManager::fnHelpHandAction(bool show) {
    if (Hud* panel = hud()) panel->fnHelpHandAction(show);
}

void UIManager::fnAlbumActivate() {
    if (Hud* panel = hud()) panel->fnAlbumActivate();
}

void UIManager::fnUpdateGameSelectUnlock() {
    if (GameList* gameSelect = popup<GameList>()) gameSelect->fnGameOpenCheckUI();
}

void UIManager::fnEventTimerUpdate(const std::string& timeLeft) {
    if (UIBase* gameSelect = popup(Popup::GameSelect)) gameSelect->fnEventTimerUpdate(timeLeft);
    if (UIBase* ask = popup(Popup::AskBox)) ask->fnEventTimerUpdate(timeLeft);
}

void UIManager::fnGameResultEXPUpdateEffect(Vec2 point) {
    if (ResultBoard* result = popup<ResultBoard>()) result->fnEXPUpdateEffect(point);
}

// Without a package list the answer is false, the same as a refusal from the list itself.
bool UIManager::fnPackageUnlockBuyCheck(bool flag) {
    PackageList* packages = popup<PackageList>();
    return packages && packages->fnPackageUnlockBuyCheck(flag);
}

void UIManager::fnPackageTapInit() {
    if (PackageList* packages = popup<PackageList>()) packages->fnPackageTapInit();
}

void UIManager::fnBluePopupClose() {
    if (BlueBox* blue = popup<BlueBox>()) blue->fnBluePopupClose();
}

void UIManager::fnDailyMissionResetUI() {
    if (UIBase* daily = popup(Popup::DailyMission)) daily->setVisible(true);
}

// Brings the daily missions up before the step moves on, whereas fnDailyMissionAllClearAction()
// plays only if they are shown already.
void UIManager::fnDailyMIssionNextStepActionStart() {
    DailyMissions* daily = popup<DailyMissions>();
    // Without a cleared game of the step there is no icon to move on from.
    if (!daily || CGameDataMgr::getShareGameDataManager()->fnLastClearGameIconName().empty()) return;
    popup(Popup::DailyMission)->setVisible(true);
    daily->fnNextStepShow();
}

void UIManager::fnDailyMissionAllClearAction() {
    if (DailyMissions* daily = popup<DailyMissions>(); daily && isShown(Popup::DailyMission))
        daily->fnDailyMissionAllClearIconAction();
}

// The caller needs a position at once, so this one makes the HUD first instead of skipping. The
// result is 0 if there is still no HUD.
float UIManager::fnMainHUDProgressBackImagePosY() {
    createPopup(Popup::MainHud, false);
    const Hud* panel = hud();
    return panel ? panel->fnProgressBackImagePosY() : 0;
}

void UIManager::Resetting_Position() {
    logInfo("### Resetting_Position in ###");
    if (UIBase* hud = popup(Popup::MainHud)) hud->Resetting_Position();
    if (UIBase* packages = popup(Popup::SelectPackage)) packages->Resetting_Position();
    // UIShow() is also what opens a screen in showPopup(), so the game list is laid out again only
    // while shown; otherwise a reset could bring it up over another screen.
    if (isShown(Popup::GameSelect)) popup(Popup::GameSelect)->UIShow();
}

} // namespace lumidor
