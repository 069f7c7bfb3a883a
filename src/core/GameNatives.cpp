/*
 * Receives the host platform's calls and passes them on to the hub, the save data, the remote
 * settings and the input switch. The hub may not exist when a call arrives, so it is looked up and
 * tested each time; without it, its share of the work is dropped, while save data is still taken
 * in. Texts are optional values, and each handler settles for itself whether a missing one ends
 * the call or is replaced by a default.
 */
#include "core/GameNatives.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "data/TextParse.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "platform/GameJniHelper.h"

namespace lumidor {
namespace {

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

constexpr std::string_view kGameSnapshotPrefix = "BrisKo_";

} // namespace

void GameNatives::RewardTypeCall(int rewardType) {
    if (GameManager* manager = hub()) manager->get_AD_Reward_Type(rewardType);
}

void GameNatives::GoogleConnectedCall() {
    if (GameManager* manager = hub()) manager->fnGoogleConnected();
}

void GameNatives::GoogleDisConnectedCall() {
    if (GameManager* manager = hub()) manager->fnGoogleDisconnected();
}

void GameNatives::ResumeAdsLock() {
    if (GameManager* manager = hub()) manager->setIsNoShowAdErrorSystemPopup(true);
}

// Missing versions become empty texts, so the mail request still goes through.
void GameNatives::ReciveAdId(const HostText& systemVersion, const HostText& appVersion) {
    if (GameManager* manager = hub()) manager->fnSupportMail(systemVersion.value_or(""), appVersion.value_or(""));
}

// The name decides where the data goes: the prefix marks one game's progress, and the other names
// are matched exactly. An unknown name stores nothing, yet the album is still refreshed at the
// end.
void GameNatives::ReciveSaveGameVer2(const HostText& name, const HostText& data) {
    if (!name || !data) return;
    UserSaveData* saved = UserSaveData::getInstance();
    if (name->starts_with(kGameSnapshotPrefix)) {
        // A name with the right prefix that matches no game is ignored, so no progress is written
        // under an invalid game number.
        if (const EN_GAME_NAME game = gameOfSnapshot(*name); isGame(game)) {
            saved->GetUserMapdata_from_Cloud(game, data->c_str());
            if (game == VUVERIDUR) GameJniHelper::getShareGameJniHelper()->fnGetAchievementState();
        }
    } else if (*name == "UserData1") {
        // The text is committed before Read_UserData is called, as that method is handed no data
        // of its own.
        store().setString("UserMapData", *data);
        store().commit();
        if (GameManager* manager = hub()) manager->Read_UserData();
    } else if (*name == "UserSaveData") {
        saved->GetUserUserdata_from_Cloud(*data);
    } else if (*name == "UserMissionData") {
        saved->get_MissionData_for_cloud(*data);
    }
    if (GameManager* manager = hub(); manager && manager->getUIManager()) manager->getUIManager()->fnAlbumActivate();
}

void GameNatives::fnResume() {
    if (GameManager* manager = hub()) manager->setOnceResume(true);
}

void GameNatives::fnAchievementUnlock(const HostText& ids) {
    if (ids) UserSaveData::getInstance()->fnCheckAchievementDataSetting(ids->c_str());
}

void GameNatives::BackKeyCall() {
    if (GameManager* manager = hub()) manager->fnBackAction();
}

void GameNatives::fnProgressStart() {
    director().input().setEnabled(false);
}

// When the host closes its progress dialog, input comes back through this call.
// GameManager::ShowProgress turns it on itself only if the host has no such dialog.
void GameNatives::fnProgressEnd() {
    director().input().setEnabled(true);
}

// May start the loading chain, since the language offered here goes to
// fnLanguageAndUILoadingAction. A missing language gives the first supported code; a missing
// country leaves the stored one untouched.
void GameNatives::fnCurrentCountry(const HostText& country, const HostText& language) {
    GameManager* manager = hub();
    if (country && manager) manager->setCountry(*country);
    // Only an exact code counts: a region suffix or capitals give the default.
    const std::string_view offered = language ? supportedLanguage(*language) : kLanguageCodes.front();
    if (manager) manager->fnLanguageAndUILoadingAction(std::string(offered));
}

void GameNatives::fnPuzzleGameData(const HostText& config, const HostText& coolTime) {
    // Without the configuration the cool time is ignored as well, even if it was sent.
    if (!config) return;
    GameData* data = GameData::getShareGameData();
    data->fnPuzzleGameDataRemoteConfig(*config);
    if (coolTime) data->setNoRewardADSCoolTime(parseInt(*coolTime));
}

} // namespace lumidor
