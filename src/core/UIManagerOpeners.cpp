// The openers through which the game opens, closes and refreshes its screens and popups.
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

namespace lumidor {
namespace {

constexpr float kGameSelectResetDelay = 0.2F;
/// The HUD's modes.
constexpr int kPackageListMode = 1;
constexpr int kInStageMode = 3;

} // namespace

void UIManager::showPopup(Popup which, bool show) {
    UIBase* shown = createPopup(which);
    if (!shown) return;
    if (show)
        shown->UIShow();
    else
        shown->setVisible(false);
}

void UIManager::setShow_ResettingGameSelectUI(bool) {
    runAction(sequence({delay(kGameSelectResetDelay), call([this] {
                            if (UIBase* hud = popup(Popup::MainHud)) hud->fnRefresh();
                            if (isShown(Popup::GameSelect)) popup(Popup::GameSelect)->fnRefresh();
                        })}));
}

void UIManager::Refrech_Coins_UI() {
    if (UIBase* hud = popup(Popup::MainHud)) hud->fnRefresh();
}

void UIManager::fnAlbumActivate() {
    if (UIBase* gameSelect = popup(Popup::GameSelect)) gameSelect->fnRefresh();
}

void UIManager::setShow_Effect_GiftAd(bool show, int coins, bool) {
    logDebug("### setShow_Effect_GiftAd {} ###", coins);
    showPopup(Popup::EffectGiftAd, show);
}

void UIManager::setShowMainWnd(bool show) {
    m_nScreenViewType = kInStageMode;
    if (UIBase* hud = createPopup(Popup::MainHud, false)) {
        hud->setVisible(show);
        hud->setVisible(true);
    }
}

void UIManager::fnNextStageLock(bool lock) {
    createPopup(Popup::GameResult);
    logDebug("### fnNextStageLock {} ###", lock);
    m_bNextStageLock = lock;
}

void UIManager::fnpRouletteShow(bool show, eROULETE_WHERE_TYPE where) {
    UIBase* roulette = createPopup(Popup::GameResultGift);
    if (!roulette) return;
    if (show && where != eROULETE_WHERE_TYPE::None) {
        if (!roulette->isVisible()) roulette->UIShow();
        return;
    }
    roulette->setVisible(false);
}

float UIManager::fResultUICenterValue() {
    createPopup(Popup::GameResult);
    // The result screen keeps the middle of the visible area free for the board.
    return director().getVisibleOrigin().y + director().getVisibleSize().height / 2;
}

void UIManager::fnOneBtnMessagePopupShow(const std::string& title, const std::string& text, float, bool,
                                         bool wifiButton) {
    UIBase* box = createPopup(Popup::MessageBox);
    if (!box) {
        logInfo("### {}: {} ###", title, text);
        return;
    }
    box->UIShowWith({.type = wifiButton ? 1 : 0, .title = title, .text = text});
    box->setVisible(true);
    fnUIFrontSetting(box);
}

void UIManager::setShow_DailyMissionUI(bool show) {
    for (const Popup screen : {Popup::GameSelect, Popup::SelectPackage, Popup::SelectStage})
        if (UIBase* shown = popup(screen)) shown->setVisible(show);
}

void UIManager::setShow_SelectPackageUI(bool show) {
    m_nScreenViewType = kPackageListMode;
    if (UIBase* gameSelect = popup(Popup::GameSelect)) gameSelect->setVisible(!show);
    showPopup(Popup::SelectPackage, show);
    if (UIBase* stages = popup(Popup::SelectStage)) stages->setVisible(!show);
}

void UIManager::fnPackageTapInit() {
    if (UIBase* packages = popup(Popup::SelectPackage)) packages->fnRefresh();
}

void UIManager::fnWhitePopupShow(int type, const std::string& title, const std::string& text,
                                 const std::string& image) {
    UIBase* notice = createPopup(Popup::WhitePopupBox);
    if (!notice) return;
    if (type == 0) {
        notice->setVisible(false);
        return;
    }
    notice->UIShowWith({.type = type, .title = title, .text = text, .image = image});
}

} // namespace lumidor
