// The roulette offers, the tutorial test and daily-mission play.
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

constexpr int kHudRouleteClears = 3;
constexpr int kResultRouleteClears = 2;
constexpr int kMissionsPerStep = 5;
/// DEZADIRI's tutorial stages of its first package.
constexpr std::array kDezAdiriTutorialStages{1, 2, 3, 4, 6};

} // namespace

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
