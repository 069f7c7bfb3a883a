// Clear counts, the first-play gate, rewarded videos, the roulette offers, the tutorial test and daily-mission clears.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "platform/GameJniHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

/// More clears than this over all games open the first-play gate.
constexpr int kFirstPlayClears = 5;
constexpr int kVideoCoins = 25;
constexpr int kLastVideoRewardType = 4;
constexpr int kHudRouleteClears = 3;
constexpr int kResultRouleteClears = 2;
constexpr int kMissionsPerStep = 5;
/// DEZADIRI's tutorial stages of its first package.
constexpr std::array kDezAdiriTutorialStages{1, 2, 3, 4, 6};

/// The popups that may be waiting for a video, in the order in which they are asked.
constexpr std::array kVideoReceivers{Popup::AskBox, Popup::BluePopupBox, Popup::GameResultGift, Popup::LevelUpReward,
                                     Popup::Experience};

} // namespace

void GameManager::fnFirstADSStageCheck() {
    if (m_bIsStartAD || fnGameTotalClearCount() <= kFirstPlayClears) return;
    m_bIsStartAD = true;
    store().setBool("FirstLoginForADs", true);
    store().commit();
}

void GameManager::Increase_HistoryCount(int which) {
    if (which == 0) {
        store().setInt("HistoryHint", ++m_nHistoryHintCount);
    } else if (which == 1) {
        store().setInt("HistoryShowAD", ++m_nHistoryShowAdCount);
    } else {
        return;
    }
    store().commit();
}

void GameManager::get_AD_Reward_Type(int rewardType) {
    Increase_HistoryCount(1);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Watch_video", "video_where", m_strVideoPlace);
    if (m_pUIManager)
        for (const Popup receiver : kVideoReceivers)
            if (UIBase* waiting = m_pUIManager->popup(receiver); waiting && waiting->isVisible()) {
                if (!waiting->fnTakeVideoReward()) continue;
                if (receiver == Popup::BluePopupBox) m_bBluePopupADSReward = false;
                return;
            }
    // Only a reward that is paid is shown and reported.
    if (rewardType < 0 || rewardType > kLastVideoRewardType) return;
    UserSaveData::getInstance()->m_nCoin += kVideoCoins;
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE::Source, "Coin",
                                                                            kVideoCoins, "reward", "videoAd");
    UserSaveData::getInstance()->Save_UserDataLight();
    if (m_pUIManager) m_pUIManager->setShow_Effect_GiftAd(true, kVideoCoins, false);
    fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, eFIREBASE_COIN_CHANGE_KIND::Video, kVideoCoins);
}

void GameManager::fnRouleteTimer(float dt) {
    m_fGameRouleteTimer = std::max(0.0F, m_fGameRouleteTimer - dt);
    m_fResultRouleteTimer = std::max(0.0F, m_fResultRouleteTimer - dt);
}

bool GameManager::fnRouleteShow(eROULETE_WHERE_TYPE where) {
    if (m_eGameType == eGAME_TYPE::DailyMission) return false;
    const bool television = m_eBuildCategory == eBUILD_CATEGORY::Television;
    if (!television && !m_bIsStartAD) return false;
    if (fnTutorialCheck()) return false;
    if (where == eROULETE_WHERE_TYPE::Hud && m_nGameClearCount >= kHudRouleteClears && m_fGameRouleteTimer == 0) {
        m_fGameRouleteTimer = kGameRouleteWait;
        m_nGameClearCount = 0;
        GameData::getShareGameData()->fnEventPercentChoise();
        return true;
    }
    if (where != eROULETE_WHERE_TYPE::Result) return false;
    if (GameData::getShareGameData()->fnLevelUpRewardCheck(true) || television) return false;
    if (m_nGameResultClearCount < kResultRouleteClears || m_fResultRouleteTimer != 0) return false;
    m_nGameResultClearCount = 0;
    m_fResultRouleteTimer = kResultRouleteWait;
    GameData::getShareGameData()->fnEventPercentChoise();
    return true;
}

bool GameManager::fnTutorialCheck() const {
    if (m_eGameType != eGAME_TYPE::Normal) return false;
    if (m_eSelectGame != DEZADIRI) return m_pGameBase && m_pGameBase->fnTutorialCheck();
    const UserSaveData& saved = *UserSaveData::getInstance();
    return saved.m_nPackage == 1 &&
           std::ranges::find(kDezAdiriTutorialStages, saved.m_nStage) != kDezAdiriTutorialStages.end();
}

void GameManager::fnDailyMissionComplete(EN_GAME_NAME game) {
    CGameDataMgr* tables = CGameDataMgr::getShareGameDataManager();
    tagDAILYMISSIONDATA* today = tables->fnGetDailyMissionData();
    if (!today) return;
    auto& missions = today->Mission;
    const auto done = std::ranges::count_if(missions, &tagBASICDAILYMISSION::done);
    const std::tm local = localTime(wallTime());
    const auto number =
        static_cast<int>(done) + 1 + kMissionsPerStep * static_cast<int>(tables->fnGetCompleteStep().size());
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "DailyMissionComplete", "Day_CompleteNumber",
        fmt::format("{}m{}d_{}", local.tm_mon + 1, local.tm_mday, number));
    const auto open = std::ranges::find_if(missions, [](const tagBASICDAILYMISSION& m) { return !m.done; });
    if (open == missions.end() || open->game != game) return;
    store().setBool(fmt::format("DailyMission{}_{}", tables->getDailyMissionClearStep(), open - missions.begin()),
                    true);
    store().commit();
    open->done = true;
}

} // namespace lumidor
