// The openers through which the game opens, closes and refreshes its screens and popups.
#include "core/UIManager.h"

#include "core/GameManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr float kGameSelectResetDelay = 0.2F;
constexpr int kNotFilledNotice = 1;
constexpr int kContinueNotice = 2;
constexpr int kGameNameTexts = 200;
constexpr int kContinueText = 529;
/// Queued coin flights of one icon leave this many seconds apart, in whole seconds.
constexpr float kCoinFlyStagger = 0.5F;

} // namespace

void UIManager::showPopup(Popup which, bool show) {
    UIBase* shown = createPopup(which);
    if (!shown) return;
    if (show)
        shown->UIShow();
    else
        shown->setVisible(false);
}

void UIManager::setShowAskBox(AskMode mode, bool show) {
    UIBase* ask = createPopup(Popup::AskBox);
    if (!ask) return;
    // The mode is set even when the box hides, because the back key reads it.
    ask->UIShowWith({.type = static_cast<int>(mode)});
    ask->setVisible(show);
    if (show) fnUIFrontSetting(ask);
}

void UIManager::setShowAskBox_ResumeWnd(bool show) {
    if (show) {
        setShowAskBox(AskMode::Resume, true);
    } else if (UIBase* ask = createPopup(Popup::AskBox)) {
        ask->setVisible(false);
    }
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

void UIManager::setShow_GameSelectUI(bool show) {
    m_nScreenViewType = kGameSelectMode;
    showPopup(Popup::GameSelect, show);
    if (UIBase* packages = popup(Popup::SelectPackage)) packages->setVisible(!show);
    if (UIBase* stages = popup(Popup::SelectStage)) stages->setVisible(!show);
}

void UIManager::fnBluePopupShow(int type, const std::string& title, const std::string& text, int value, bool flag) {
    if (UIBase* blue = createPopup(Popup::BluePopupBox))
        blue->UIShowWith({.type = type, .title = title, .text = text, .value = value, .flag = flag});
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
    if (type == kNotFilledNotice && _pParentGameManager) {
        const EN_PACKAGE_NAME package = _pParentGameManager->getEN_Select_Package();
        const int stage = _pParentGameManager->getEN_Select_Stage();
        // Asked again for the same stage, the board's own hint plays rather than the notice.
        if (package == m_nNotAllFillPackage && stage == m_nNotAllFillStage) {
            notice->setVisible(false);
            return;
        }
        m_nNotAllFillPackage = package;
        m_nNotAllFillStage = stage;
    }
    notice->UIShowWith({.type = type, .title = title, .text = text, .image = image});
    if (notice->isVisible()) fnUIFrontSetting(notice);
}

void UIManager::fn_Effect_GiftAdUILoading() {
    createPopup(Popup::EffectGiftAd);
    createPopup(Popup::Mission);
}

void UIManager::Make_Get_Action(const char* icon, int count, bool queued, bool bonus, int extra) {
    const std::string name = icon ? icon : "";
    UIBase* hud = popup(Popup::MainHud);
    if (!queued) {
        if (hud) hud->fnPlayCoinFly(name, count, bonus, extra);
        return;
    }
    const auto same = std::ranges::count(m_vecCoinEffect, name, &tagCOINEFFECT::icon);
    m_vecCoinEffect.push_back({.count = count,
                               .delay = static_cast<int>(kCoinFlyStagger * static_cast<float>(same + 1)),
                               .extra = extra,
                               .bonus = bonus,
                               .icon = name});
    if (!isScheduled("fnCoinActionTick")) schedule("fnCoinActionTick", [this](float dt) { fnCoinActionTick(dt); });
}

void UIManager::fnCoinActionTick(float dt) {
    std::vector<tagCOINEFFECT> due;
    std::erase_if(m_vecCoinEffect, [&](tagCOINEFFECT& flight) {
        if (flight.elapsed >= static_cast<float>(flight.delay)) {
            due.push_back(flight);
            return true;
        }
        flight.elapsed += dt;
        return false;
    });
    for (const tagCOINEFFECT& flight : due)
        if (UIBase* hud = popup(Popup::MainHud); hud && flight.count > 0)
            hud->fnPlayCoinFly(flight.icon, flight.count, flight.bonus, flight.extra);
    if (m_vecCoinEffect.empty()) unschedule("fnCoinActionTick");
}

void UIManager::setShowAskBox_WeekReward(bool show) {
    const auto now = static_cast<int>(wallTime());
    if (now > store().getInt("LastLoginTimestamp")) {
        store().setInt("LastLoginTimestamp", now);
        store().commit();
        // The day of the month alone decides, as the weekly box itself records it.
        if (store().getInt("LastLoginDay") != localTime(now).tm_mday) {
            setShowAskBox(AskMode::WeekReward, show);
            return;
        }
    }
    fnLastGameStartPopup();
}

void UIManager::fnLastGameStartPopup() {
    const UserSaveData& saved = *UserSaveData::getInstance();
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(saved.m_nLastGame);
    // A stored position outside the game's ranges is nothing to continue.
    if (!info || saved.m_nLastPackage < 0 || saved.m_nLastPackage >= info->PackageCount || saved.m_nLastStage < 1 ||
        saved.m_nLastStage > info->StageCount || !_pParentGameManager) {
        if (UIBase* notice = createPopup(Popup::WhitePopupBox)) notice->setVisible(false);
        return;
    }
    fnWhitePopupShow(kContinueNotice, _pParentGameManager->textAt(kGameNameTexts + saved.m_nLastGame),
                     _pParentGameManager->textAt(kContinueText),
                     fmt::format("title_gameicon{:04d}.png", saved.m_nLastGame + 1));
}

} // namespace lumidor
