// The openers through which the game opens, closes and refreshes its screens and popups.
#include "core/UIManager.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr float kGameSelectResetDelay = 0.2F;
constexpr int kNotFilledNotice = 1;
constexpr int kContinueNotice = 2;
// Base index of the game names: game 3 reads text 203.
constexpr int kGameNameTexts = 200;
constexpr int kContinueText = 529;
/// Queued coin flights of one icon leave this many seconds apart, in whole seconds.
constexpr float kCoinFlyStagger = 0.5F;

} // namespace

// Opening is left wholly to the popup's own UIShow(), with no setVisible(true) here. Popups that
// must be visible before they lay themselves out go through showVisibleFirst() instead. Hiding
// also passes through createPopup(), and a popup that cannot be made is skipped.
void UIManager::showPopup(Popup which, bool show) {
    UIBase* shown = createPopup(which);
    if (!shown) return;
    if (show)
        shown->UIShow();
    else
        shown->setVisible(false);
}

void UIManager::setShowAskBox(AskMode mode, bool show, int value) {
    UIBase* ask = createPopup(Popup::AskBox);
    if (!ask) return;
    // The mode is set even when the box hides, because the back key reads it.
    ask->UIShowWith({.type = static_cast<int>(mode), .value = value});
    // Set after UIShowWith(), so that the caller's choice has the last word on visibility.
    ask->setVisible(show);
    if (show) fnUIFrontSetting(ask);
}

void UIManager::fnEventInfoPopupShow() {
    if (UIBase* ask = createPopup(Popup::AskBox)) {
        ask->UIShowWith({.type = static_cast<int>(AskMode::EventInfo)});
        ask->setVisible(true);
    }
}

void UIManager::Show_Direct_Video() {
    // Runs ahead of the input check, so the box is requested even when the call then does nothing.
    UIBase* ask = createPopup(Popup::AskBox);
    // The box's watch button, pressed for the caller: nothing while a cut or a video holds input.
    if (!isTouchEnabled()) return;
    if (_pParentGameManager) _pParentGameManager->Show_AD_RewardVideo();
    if (ask) ask->setVisible(false);
}

void UIManager::setShowAskBox_ResumeWnd(bool show) {
    if (show) {
        setShowAskBox(AskMode::Resume, true);
    } else if (UIBase* ask = createPopup(Popup::AskBox)) {
        // Hides directly rather than through setShowAskBox(), which would also change the box's
        // mode to Resume.
        ask->setVisible(false);
    }
}

// Puts the refresh off by 0.2 seconds. The argument has no effect: what gets refreshed is decided
// by what is shown when the delay ends, not when the call is made.
void UIManager::setShow_ResettingGameSelectUI(bool) {
    runAction(sequence({delay(kGameSelectResetDelay), call([this] { fnResetGameSelectUI(); })}));
}

void UIManager::fnResetGameSelectUI() {
    // The HUD is refreshed even when the game list is not on screen; the rest applies only to a
    // shown list.
    if (UIBase* hud = popup(Popup::MainHud)) hud->fnRefresh();
    if (!isShown(Popup::GameSelect)) return;
    UIBase* gameSelect = popup(Popup::GameSelect);
    gameSelect->fnRefresh();
    // Visibility is asked again here because fnRefresh() has run since the first check.
    if (GameList* list = popup<GameList>(); list && gameSelect->isVisible()) list->fnDailyMissionShow(false);
}

void UIManager::fnGameSelectDailyMissionReset(bool allComplete) {
    if (!isShown(Popup::GameSelect)) return;
    GameList* gameSelect = popup<GameList>();
    if (!gameSelect) return;
    gameSelect->fnDailyMissionShow(false);
    // Comes after the daily mission display has been switched off, and only when the whole set is
    // complete. With no shown game list the method has already returned and this action is not
    // kept for later.
    if (allComplete) gameSelect->fnDailyMissionAllCompeteAction();
}

void UIManager::setShow_Effect_GiftAd(bool show, int coins, bool flag) {
    logDebug("### setShow_Effect_GiftAd {} ###", coins);
    UIBase* gift = createPopup(Popup::EffectGiftAd);
    // Stands before the null check, so the HUD's coin lock is updated on showing, on hiding and
    // even when the popup could not be made.
    fnUpdateCoinLock();
    if (!gift) return;
    if (show)
        gift->UIShowWith({.value = coins, .flag = flag});
    else
        gift->setVisible(false);
}

// The plain UIShow() is also the fallback when no OptionsPanel can be had, so asking for no
// animation still opens the options.
void UIManager::setShow_Popup_Option(bool show, bool animated) {
    UIBase* options = createPopup(Popup::PopupOption);
    if (!options) return;
    OptionsPanel* panel = popup<OptionsPanel>();
    if (!show)
        options->setVisible(false);
    else if (animated || !panel)
        options->UIShow();
    else
        panel->fnNoActionUIShow();
}

void UIManager::setShow_Popup_Shop(bool show, bool closeBlue) {
    UIBase* shop = createPopup(Popup::PopupShop);
    if (!shop) return;
    if (!show) {
        shop->setVisible(false);
        return;
    }
    // Handed over before UIShow(), so the shop already knows on opening whether to close the blue
    // popup. Hiding returns earlier and leaves the last value in place.
    if (CoinShop* offer = popup<CoinShop>()) offer->setCloseBloePopup(closeBlue);
    shop->UIShow();
}

void UIManager::setShow_MissionUI(bool show) {
    if (UIBase* missions = createPopup(Popup::Mission)) {
        // The popup is told whether it is opening or closing before its visibility changes, in
        // both directions.
        missions->fnPrepare({.flag = show});
        missions->setVisible(show);
    }
}

void UIManager::setShow_LanguageUI(bool show) {
    // The list is laid out afresh even when it hides, so that it opens at the current language.
    if (UIBase* list = createPopup(Popup::LanguageChange)) {
        list->UIShow();
        list->setVisible(show);
    }
}

void UIManager::setShow_ThemeUI(bool show) {
    if (UIBase* theme = createPopup(Popup::ThemeChange)) theme->setVisible(show);
}

void UIManager::fnDailyMissionVisible(bool show) {
    showVisibleFirst(Popup::DailyMission, show);
}

void UIManager::fnLevelUpRewardVisible(bool show) {
    showVisibleFirst(Popup::LevelUpReward, show);
}

void UIManager::fnExperienceShow(bool show, EN_GAME_NAME game) {
    UIBase* experience = createPopup(Popup::Experience);
    if (!experience) return;
    // Visible first, then filled, the order showVisibleFirst() uses; it is written out here
    // because the game has to go along as the value.
    experience->setVisible(show);
    if (show) experience->UIShowWith({.value = game});
}

void UIManager::fnMoreGameShow() {
    if (UIBase* more = createPopup(Popup::MoreGame)) more->setVisible(true);
}

// Closing takes more than hiding: the HUD's album indicator is updated and the open photo's info
// is reset. The back key therefore closes the album through this method and not with a bare
// setVisible(false).
void UIManager::fnAlbumShow(bool show) {
    UIBase* album = createPopup(Popup::Album);
    if (!album) return;
    if (show) {
        showVisibleFirst(Popup::Album, true);
        return;
    }
    if (Hud* panel = hud()) panel->fnAlbumIndicatorVisible();
    if (AlbumBook* book = popup<AlbumBook>()) book->fnPhotoInfoInit();
    album->setVisible(false);
}

void UIManager::fnSKinShow(bool show) {
    UIBase* skins = createPopup(Popup::SkinChange);
    if (!skins) return;
    skins->setVisible(show);
    if (!show) return;
    // The first showing is remembered, so that the skin offer is not made again.
    if (GameImageMgr* images = GameImageMgr::getShareGameImageMgr(); images && !images->getFirstSkinPopup())
        images->fnFirstSkinPopupView();
}

void UIManager::fnSetTermsOfUse(bool show) {
    // Uses popup(), not createPopup(), so the terms appear only if they have been made elsewhere.
    if (UIBase* terms = popup(Popup::TermsOfUse)) {
        terms->setVisible(show);
        if (show) terms->UIShow();
    }
}

void UIManager::setShowTutorialUI(bool show, bool secondPage, bool album) {
    // Closing a tutorial that was never made ends here, so that it is not built merely to be
    // hidden.
    if (!popup(Popup::Tutorial) && !show) return;
    UIBase* pages = createPopup(Popup::Tutorial);
    if (!pages) return;
    // The album flag wins over secondPage; with both false the pages are those of the running
    // game.
    const TutorialPage page = album        ? TutorialPage::Album
                              : secondPage ? TutorialPage::SecondPage
                                           : TutorialPage::RunningGame;
    pages->fnPrepare({.type = static_cast<int>(page)});
    pages->setVisible(show);
}

void UIManager::showVisibleFirst(Popup which, bool show) {
    UIBase* shown = createPopup(which);
    if (!shown) return;
    shown->setVisible(show);
    if (show) shown->UIShow();
}

// The mode becomes in-stage even when show is false; only the HUD's visibility follows the
// argument. Unlike setHudMode(), this makes the HUD first, which is why fnSkinChange() can call it
// after taking the screens down.
void UIManager::setShowMainWnd(bool show) {
    m_nScreenViewType = kInStageMode;
    if (UIBase* shown = createPopup(Popup::MainHud, false)) shown->setVisible(show);
    if (Hud* panel = hud()) panel->setShow_MainHud(kInStageMode);
}

void UIManager::setHudMode(int mode) {
    // Stored whether or not a HUD exists. hudState() reads it back, and the language and skin
    // rebuilds pick their screens by it.
    m_nScreenViewType = mode;
    if (Hud* panel = hud()) panel->setShow_MainHud(mode);
}

void UIManager::fnNextStageLock(bool lock) {
    // Makes sure the result screen is requested before the lock is set; the lock itself is stored
    // even if that fails.
    createPopup(Popup::GameResult);
    logDebug("### fnNextStageLock {} ###", lock);
    m_bNextStageLock = lock;
}

void UIManager::fnpRouletteShow(bool show, eROULETE_WHERE_TYPE where) {
    UIBase* roulette = createPopup(Popup::GameResultGift);
    if (!roulette) return;
    if (show && where != eROULETE_WHERE_TYPE::None) {
        // A second request while the roulette is open is ignored, so it neither restarts nor
        // changes the place it was opened from.
        if (roulette->isVisible()) return;
        roulette->setVisible(true);
        roulette->UIShowWith({.type = static_cast<int>(where)});
        return;
    }
    // Reached by a hide request and also by a show request whose place is None.
    roulette->setVisible(false);
}

float UIManager::fResultUICenterValue() {
    createPopup(Popup::GameResult);
    if (const ResultBoard* result = popup<ResultBoard>()) return result->fnGameLayerCenterValue();
    // Without a result screen the board rises to the middle of the visible area.
    return director().getVisibleOrigin().y + director().getVisibleSize().height / 2;
}

void UIManager::fnOneBtnMessagePopupShow(const std::string& title, const std::string& text, float dimOpacity,
                                         bool animate, bool wifiButton) {
    UIBase* box = createPopup(Popup::MessageBox);
    if (!box) {
        // The message still reaches the log when there is no box to show it in.
        logInfo("### {}: {} ###", title, text);
        return;
    }
    // The box's kind is its button: 1 opens the Wi-Fi settings; the value is its dimmer's opacity.
    box->UIShowWith({.type = wifiButton ? 1 : 0,
                     .title = title,
                     .text = text,
                     .value = static_cast<int>(dimOpacity),
                     .flag = animate});
    box->setVisible(true);
    fnUIFrontSetting(box);
}

// Touches only screens that already exist, so switching between lists does not build the ones
// being left.
void UIManager::showIfMade(Popup which, bool show) {
    // A screen shown through its own show redraws itself, as it does when it is the one asked for.
    if (UIBase* screen = popup(which)) {
        if (show)
            screen->UIShow();
        else
            screen->setVisible(false);
    }
}

// Shows or hides the three list screens together, and only those already made. The daily mission
// popup itself is opened by fnDailyMissionVisible().
void UIManager::setShow_DailyMissionUI(bool show) {
    for (const Popup screen : {Popup::GameSelect, Popup::SelectPackage, Popup::SelectStage}) showIfMade(screen, show);
}

// The HUD mode is set first and whatever the value of show. Passing false hides the package list
// and shows both neighbouring screens, as far as they exist.
void UIManager::setShow_SelectPackageUI(bool show) {
    setHudMode(kPackageListMode);
    showIfMade(Popup::GameSelect, !show);
    showPopup(Popup::SelectPackage, show);
    showIfMade(Popup::SelectStage, !show);
}

void UIManager::setShow_GameSelectUI(bool show) {
    setHudMode(kGameSelectMode);
    showPopup(Popup::GameSelect, show);
    showIfMade(Popup::SelectPackage, !show);
    showIfMade(Popup::SelectStage, !show);
}

void UIManager::fnBluePopupShow(int type, const std::string& title, const std::string& text, int value, bool flag,
                                Vec2 offset) {
    if (UIBase* blue = createPopup(Popup::BluePopupBox))
        blue->UIShowWith({.type = type, .title = title, .text = text, .value = value, .flag = flag, .offset = offset});
}

void UIManager::fnWhitePopupShow(int type, const std::string& title, const std::string& text,
                                 const std::string& image) {
    UIBase* notice = createPopup(Popup::WhitePopupBox);
    if (!notice) return;
    // Type 0 is a request to close, so the texts and image are not used.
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
            fnHelpHandAction(true);
            if (const GameBase* host = GameBase::getShareGameBase(); host && host->getRunningGameName() == VUVERIDUR)
                if (GameLayer* board = host->getRunningGame()) board->fnNotAllFillActionStart();
            return;
        }
        // Remembered only when the notice is about to show. The first request on package 2, stage
        // 15 stores that pair and shows the notice; the next one there finds it and plays the
        // hint. Another stage overwrites the pair, so coming back to stage 15 later shows the
        // notice again.
        m_nNotAllFillPackage = package;
        m_nNotAllFillStage = stage;
    }
    notice->UIShowWith({.type = type, .title = title, .text = text, .image = image});
    // UIShowWith() decides whether the notice becomes visible, so it is brought to the front only
    // if it did.
    if (notice->isVisible()) fnUIFrontSetting(notice);
}

void UIManager::fn_Effect_GiftAdUILoading() {
    createPopup(Popup::EffectGiftAd);
    createPopup(Popup::Mission);
}

// An unqueued flight starts at once, or is lost if there is no HUD. A queued one waits in
// m_vecCoinEffect for fnCoinActionTick(). A null icon becomes an empty name, since building a
// std::string from a null pointer is undefined.
void UIManager::Make_Get_Action(const char* icon, int count, bool queued, bool bonus, int extra) {
    const std::string name = icon ? icon : "";
    Hud* panel = hud();
    if (!queued) {
        if (panel) panel->fnPlayCoinFly(name, count, bonus, extra);
        return;
    }
    if (panel) panel->fnSetCoinLock();
    // Counts flights of this icon still waiting, and the cast drops the fraction of the delay. The
    // first gets 0.5, cut to 0 seconds, the second 1, the third 1.5, cut to 1, and the fourth 2.
    // Flights already gone no longer count, so a later one starts from 0 again.
    const auto same = std::ranges::count(m_vecCoinEffect, name, &tagCOINEFFECT::icon);
    m_vecCoinEffect.push_back({.count = count,
                               .delay = static_cast<int>(kCoinFlyStagger * static_cast<float>(same + 1)),
                               .extra = extra,
                               .bonus = bonus,
                               .icon = name});
    // One tick serves the whole queue; the check keeps a second flight from scheduling it twice.
    if (!isScheduled("fnCoinActionTick")) schedule("fnCoinActionTick", [this](float dt) { fnCoinActionTick(dt); });
}

void UIManager::fnCoinActionTick(float dt) {
    // Due flights are copied out and played only after the erase, so that a flight which queues
    // another cannot change the vector while it is being walked.
    std::vector<tagCOINEFFECT> due;
    std::erase_if(m_vecCoinEffect, [&](tagCOINEFFECT& flight) {
        // Tested before dt is added, so a delay of 0 leaves on the first tick. With ticks of 0.25
        // seconds, a delay of 1 leaves on the fifth.
        if (flight.elapsed >= static_cast<float>(flight.delay)) {
            due.push_back(flight);
            return true;
        }
        flight.elapsed += dt;
        return false;
    });
    for (const tagCOINEFFECT& flight : due)
        if (Hud* panel = hud(); panel && flight.count > 0)
            panel->fnPlayCoinFly(flight.icon, flight.count, flight.bonus, flight.extra);
    // Stops the tick once nothing waits; Make_Get_Action() schedules it again with the next queued
    // flight.
    if (m_vecCoinEffect.empty()) unschedule("fnCoinActionTick");
}

void UIManager::setShowAskBox_WeekReward(bool show) {
    const std::time_t now = wallTime();
    // Asked before the latest time moves on, as a store that kept only the gift's day of the month needs it.
    const bool due = weekGiftDue(now);
    // The stored time only moves forward, so a clock set back does not overwrite it.
    if (now > store().getInt("LastLoginTimestamp")) {
        store().setInt("LastLoginTimestamp", static_cast<int>(now));
        store().commit();
    }
    // The calendar date decides, so a clock set back or a month's gap still finds the gift, once a date.
    if (due) {
        setShowAskBox(AskMode::WeekReward, show);
        return;
    }
    // With no gift due, the offer to continue the last game takes its place, whatever the value of
    // show.
    fnLastGameStartPopup();
}

void UIManager::fnLastGameStartPopup() {
    const UserSaveData& saved = *UserSaveData::getInstance();
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(saved.m_nLastGame);
    // A stored position outside the game's ranges is nothing to continue.
    if (!info || saved.m_nLastPackage < 0 || saved.m_nLastPackage >= info->PackageCount || saved.m_nLastStage < 1 ||
        saved.m_nLastStage > info->StageCount || !_pParentGameManager) {
        if (UIBase* notice = popup(Popup::WhitePopupBox)) notice->setVisible(false);
        return;
    }
    // Names are indexed from 0 but icon files from 1: last game 3 takes its title from text 203
    // and its image from title_gameicon0004.png.
    fnWhitePopupShow(kContinueNotice, _pParentGameManager->textAt(kGameNameTexts + saved.m_nLastGame),
                     _pParentGameManager->textAt(kContinueText),
                     fmt::format("title_gameicon{:04d}.png", saved.m_nLastGame + 1));
}

} // namespace lumidor
