// The start-up of the hub and the chain that loads the language, the interface and the data.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "platform/Host.h"
#include "present/GameLabelMgr.h"
#include "present/GameSound.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

constexpr int kUIManagerZOrder = 1000;
constexpr int kGameHostZOrder = 0;
constexpr float kSaveTickInterval = 40;
constexpr float kLanguageLoadDelay = 0.1F;
constexpr float kProgressHideDelay = 2;

} // namespace

// Builds the hub in a fixed order: saved data, interface, game hosts, timers, then the loading
// chain. The interface and the game base must exist by the time that chain runs, since it skips
// whichever of them is null and does not run a second time.
void GameManager::initGameManager() {
    callHost(host_method::fnCurrentCountry);
    // A host that gives no answer counts as category 1.
    m_eBuildCategory = static_cast<eBUILD_CATEGORY>(askHost(host_method::fnWhatVersion).value_or(1));
    listenForInput();
    for (const char* effect : {kButtonSound, kBulbSound}) director().audio().preloadEffect(effect);
    UserSaveData::getInstance()->Get_UserGameData();
    Read_UserData();
    if (!m_pUIManager) {
        m_pUIManager = addChild(std::make_unique<UIManager>(), kUIManagerZOrder);
        m_pUIManager->initUIManager();
    }
    // Input stays off during loading. It returns through ShowProgress(false) or through the host's
    // call to fnProgressEnd.
    director().input().setEnabled(false);
    // Only games whose row supplies a maker get a host of their own here. Both arrays receive the
    // same pointer.
    for (const EN_GAME_NAME game : kAllGames)
        if (const auto make = gameRow(game).ownHost)
            m_madeHosts[static_cast<std::size_t>(game)] = m_ownHosts[static_cast<std::size_t>(game)] = make(*this);
    m_pGameBase = addChild(std::make_unique<GameBase>(), kGameHostZOrder);
    schedule("AdShowTime_Tick", [this](float dt) { AdShowTime_Tick(dt); });
    schedule(
        "tick_for_save", [this](float dt) { tick_for_save(dt); }, kSaveTickInterval);
    const std::string storedProgress = store().getString("Brisko_0");
    fnLanguageAndUILoading();
    if (askHost(host_method::GetIsGoogleLogin).value_or(false) || !storedProgress.empty()) m_bIsLoadingComplete = true;
    m_pUnlockGameInfo = nullptr;
}

// Accepts a language only while none is chosen, so a later report from the host cannot override
// the player's choice. An empty code falls back to the first supported one.
void GameManager::fnLanguageAndUILoadingAction(const std::string& lang) {
    if (!m_czCurrentOptionLanguage.empty()) return;
    m_czCurrentOptionLanguage = lang.empty() ? std::string(kLanguageCodes.front()) : lang;
    store().setString("Language", m_czCurrentOptionLanguage);
    store().commit();
    GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(m_czCurrentOptionLanguage);
    runAfter(kLanguageLoadDelay, [this] { fnLanguageAndUILoading(); });
}

// Can be reached both from the start-up and from the delayed call above; the flag lets only the
// first arrival through.
void GameManager::fnLanguageAndUILoading() {
    if (m_bLanguageLoaded) return;
    m_bLanguageLoaded = true;
    if (m_czCurrentOptionLanguage.empty()) m_czCurrentOptionLanguage = kLanguageCodes.front();
    GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(m_czCurrentOptionLanguage);
    // Texts are read before the interface is loaded, because textAt gives empty strings until the
    // table is filled.
    CSV_ReadScriptInfo(fmt::format("Language_{}.csv", m_czCurrentOptionLanguage));
    fnNotificationSetting();
    fnLoadingUIAndData();
}

void GameManager::fnLoadingUIAndData() {
    if (m_pUIManager) m_pUIManager->fnUILoading();
    if (m_pGameBase) {
        m_pGameBase->fnReadData();
        m_pGameBase->fnReadData1();
    }
    if (m_pUIManager) m_pUIManager->setShow_ResettingGameSelectUI(true);
    callHost(host_method::fnCloudDataLoadJNI);
    runAfter(kProgressHideDelay, [this] { fnUICompleteProgressHide(); });
}

void GameManager::fnUICompleteProgressHide() {
    // ShowProgress(false) returns without effect until this flag is set, so it has to come first.
    m_bGameStart = true;
    ShowProgress(false);
}

void GameManager::ShowProgress(bool show) {
    if (show) {
        callHost(host_method::ShowProgress);
        return;
    }
    if (!m_bGameStart) return;
    if (m_pUIManager) m_pUIManager->setTouchEnabled(true);
    // Input comes back when the host reports the dialog closed; a host without the dialog never will, so it comes
    // back here.
    if (!callHost(host_method::DismissProgress)) director().input().setEnabled(true);
}

// Acts as a fallback for the progress display: the first tick, 40 seconds in, asks to hide it, and
// the second removes the timer. If loading has not finished by the first tick, that request does
// nothing.
void GameManager::tick_for_save(float) {
    if (m_bSaveTickDone) {
        unschedule("tick_for_save");
        return;
    }
    ShowProgress(false);
    m_bSaveTickDone = true;
}

} // namespace lumidor
