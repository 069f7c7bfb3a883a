// Sign-in answers, the cloud flow around the snapshots, the legacy progress import and the support mail.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageClear.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/TextParse.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "platform/GameJniHelper.h"
#include "platform/Host.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

// Seconds between a sign-in or sign-out answer and the moment delay_State_Change_End lifts the
// Google resume flag.
constexpr float kStateChangeDelay = 0.5F;
/// The numbers of a legacy field that mean something: package, stage, an unused one, the digit.
constexpr std::size_t kLegacyNumbers = 4;
/// The legacy fields before the first that holds progress.
constexpr std::size_t kLegacyHeaderFields = 2;

/// Writes one legacy field into DEZADIRI's digits; a field that names no stage of the game, or no digit a stage can
/// hold, changes nothing.
void importLegacyField(std::string_view field, UserSaveData& saved) {
    // Zero-filled, so a field with too few numbers leaves stage or digit at 0 and is turned down
    // by the range test below.
    std::array<int, kLegacyNumbers> numbers{};
    const auto items = splitTerminated(field, '#');
    for (std::size_t i = 0; i < items.size() && i < kLegacyNumbers; ++i) numbers[i] = parseInt(items[i]);
    const auto [package, stage, unused, digit] = numbers;
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(DEZADIRI);
    if (!info) return;
    // The counts come from the game's data row, while the save array has fixed dimensions; the
    // smaller of the two keeps the write inside the array.
    const int packages = std::min(info->PackageCount, kPackagesPerTab);
    const int stages = std::min(info->StageCount, kStageRowCells);
    // Packages count from 0 but stages from 1, hence the stage - 1 in the write. The numbers 0, 5,
    // 9, 3 put digit 3 in package 0, cell 4; the 9 is ignored.
    if (package < 0 || package >= packages || stage < 1 || stage > stages || digit < 1 || digit > 3) return;
    saved.m_cStageState[DEZADIRI][package][stage - 1] = static_cast<signed char>(digit);
}

} // namespace

// A host that gives no answer counts as signed out.
bool GameManager::IsGoogleLogin() const {
    return askHost(host_method::GetIsGoogleLogin).value_or(false);
}

// The file is only tested for existence; the progress itself comes from the "UserMapData" string
// in the store. The import changes the save object in memory, and nothing here writes it out.
void GameManager::Read_UserData() {
    if (!files().exists("UserData.data")) {
        showMessage("Name fail", "file name error");
        return;
    }
    const std::string legacy = store().getString("UserMapData");
    if (legacy.empty()) return;
    const auto fields = splitTerminated(legacy, ',');
    // Testing the flag first means the store is written and committed only the first time.
    if (fields.size() >= kLegacyHeaderFields && !store().getBool("IsVevuzivoUpdate")) {
        store().setBool("IsVevuzivoUpdate", true);
        store().commit();
    }
    UserSaveData& saved = *UserSaveData::getInstance();
    for (std::size_t i = kLegacyHeaderFields; i < fields.size(); ++i) importLegacyField(fields[i], saved);
}

// Closes the loading phase that fnGoogleConnected and fnGoogleDisconnected open by clearing
// m_bIsLoadingComplete. The upload happens only when signed in; the flags, the progress display
// and the game list are settled either way. uploadProgress leads here too.
void GameManager::LoginAfterSave_MapData() {
    m_bIsLoadingComplete = true;
    m_bSaveTickDone = true;
    ShowProgress(false);
    if (IsGoogleLogin()) callHost(host_method::SaveGame1, UserSaveData::getInstance()->m_strAllData);
    if (m_pUIManager) m_pUIManager->setShow_ResettingGameSelectUI(true);
}

void GameManager::uploadProgress() {
    LoginAfterSave_MapData();
}

void GameManager::Load_OtherMap() {
    callHost(host_method::LoadOtherMap);
}

void GameManager::delay_State_Change() {
    runAfter(kStateChangeDelay, [this] { delay_State_Change_End(); });
}

void GameManager::delay_State_Change_End() {
    m_bIsNoShowAdResumeGoogle = false;
    // The error-popup flag is used up here: it is cleared and carried over into
    // m_bIsNoShowAdResume, so the resume ad stays held back under the general flag after the
    // Google one is lifted.
    if (m_bIsNoShowAdErrorSystemPopup) {
        m_bIsNoShowAdErrorSystemPopup = false;
        m_bIsNoShowAdResume = true;
    }
}

void GameManager::fnGoogleConnected() {
    if (m_pUIManager) {
        // The panel pointer may be null, so it is tested before use; the sign-in popup is fetched
        // only once isShown has confirmed it.
        if (AccountPanel* account = m_pUIManager->popup<AccountPanel>()) account->Change_Btn_Google(true);
        if (m_pUIManager->isShown(Popup::PopupGoogleSignIn))
            m_pUIManager->popup(Popup::PopupGoogleSignIn)->setVisible(false);
    }
    m_bGoogleLoginResult = true;
    m_bIsLoadingComplete = false;
    m_fAdShowTime = 0;
    delay_State_Change();
}

void GameManager::fnGoogleDisconnected() {
    m_bIsLoadingComplete = false;
    m_fAdShowTime = 0;
    if (m_pUIManager)
        if (AccountPanel* account = m_pUIManager->popup<AccountPanel>()) account->Change_Btn_Google(false);
    store().setBool("IsGoogleLogin", false);
    store().commit();
    delay_State_Change();
    // Set to true as in fnGoogleConnected, so this flag alone does not tell a sign-in from a
    // sign-out.
    m_bGoogleLoginResult = true;
}

void GameManager::fnSupportMail(const std::string& systemVersion, const std::string& appVersion) {
    // Both formats take the app version first and the system version second, the reverse of the
    // parameter order. Since the format is picked at run time, fmt::runtime is needed to pass it
    // to fmt::format.
    const char* format = m_eBuildCategory == eBUILD_CATEGORY::NoAccount ? "[CRM] Lumidor v{}, Android {} Support China"
                                                                        : "[CRM] Lumidor v{}, Android {} Support";
    callHost(host_method::SendMail, fmt::format(fmt::runtime(format), appVersion, systemVersion), " ");
}

void GameManager::reportRetention() {
    GameJniHelper::getShareGameJniHelper()->fnAppsFlyerRetention();
}

void GameManager::refreshGameSelect() {
    if (m_pUIManager) m_pUIManager->setShow_ResettingGameSelectUI(true);
}

void GameManager::refreshMissions() {
    if (!m_pUIManager) return;
    if (UIBase* missions = m_pUIManager->popup(Popup::Mission)) missions->fnRefresh();
}

void GameManager::openShop() {
    if (m_pUIManager) m_pUIManager->setShow_Popup_Shop(true, true);
}

// Loads only a table that is not there yet, so repeated calls are cheap. Games other than these
// two, and calls before the game host exists, do nothing.
void GameManager::loadHostStageTable(EN_GAME_NAME game) {
    if (!m_pGameBase) return;
    if (game == ONELINE && !m_pGameBase->oneLineLoaded()) m_pGameBase->fnMapLoad();
    if (game == HONEYCELL && !m_pGameBase->honeycellLoaded()) m_pGameBase->fnMapDataLoad_Honeycell();
}

void GameManager::freeHostStageTable(EN_GAME_NAME game) {
    if (!m_pGameBase) return;
    if (game == ONELINE) m_pGameBase->fnOneLineDataDestroy();
    if (game == HONEYCELL) m_pGameBase->fnHexaMapDataDestroy();
}

} // namespace lumidor
