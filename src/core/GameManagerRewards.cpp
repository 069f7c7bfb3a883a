// The roulette offers, the tutorial test and daily-mission play.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Saturating.h"
#include "platform/GameJniHelper.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kHudRouleteClears = 3;
constexpr int kResultRouleteClears = 2;
// Serves both the choice of the step reward and the running mission number sent to the statistics,
// so the two change together.
constexpr int kMissionsPerStep = 5;
constexpr int kDailyRewardPopup = 2;
constexpr int kDailyRewardTitle = 235;
constexpr int kDailyRewardText = 361;

} // namespace

// Both waits stop at exactly 0. fnRouleteShow compares them with 0 for equality, so without the
// lower bound a timer would pass below it and the roulette would stay blocked.
void GameManager::fnRouleteTimer(float dt) {
    m_fGameRouleteTimer = std::max(0.0F, m_fGameRouleteTimer - dt);
    m_fResultRouleteTimer = std::max(0.0F, m_fResultRouleteTimer - dt);
}

// A yes also spends the offer: it resets that place's clear count, restarts its wait and calls
// fnEventPercentChoise. Ask only when the roulette will really be shown, since asking a second
// time normally gives no.
bool GameManager::fnRouleteShow(eROULETE_WHERE_TYPE where) {
    if (m_eGameType == eGAME_TYPE::DailyMission) return false;
    const bool television = m_eBuildCategory == eBUILD_CATEGORY::Television;
    // Television builds skip the first-play gate here and can get the offer in the HUD, but the
    // result screen refuses them further down.
    if (!television && !m_bIsStartAD) return false;
    if (fnTutorialCheck()) return false;
    // The HUD needs 3 clears and an expired wait. If either is lacking, the next test returns
    // false for it, so the rules below concern the result screen alone.
    if (where == eROULETE_WHERE_TYPE::Hud && m_nGameClearCount >= kHudRouleteClears && m_fGameRouleteTimer == 0) {
        m_fGameRouleteTimer = kGameRouleteWait;
        m_nGameClearCount = 0;
        GameData::getShareGameData()->fnEventPercentChoise();
        return true;
    }
    if (where != eROULETE_WHERE_TYPE::Result) return false;
    // The clear's experience is recorded before this is asked, so a level-up reward due now keeps the roulette back.
    if (GameData::getShareGameData()->fnLevelUpRewardCheck(false) || television) return false;
    if (m_nGameResultClearCount < kResultRouleteClears || m_fResultRouleteTimer != 0) return false;
    m_nGameResultClearCount = 0;
    m_fResultRouleteTimer = kResultRouleteWait;
    GameData::getShareGameData()->fnEventPercentChoise();
    return true;
}

bool GameManager::fnTutorialCheck() const {
    // Stages played in another mode, such as a daily mission, count as outside the tutorial
    // whatever the stage host would say.
    if (m_eGameType != eGAME_TYPE::Normal) return false;
    const StageHost* host = stageHost();
    return host && host->inTutorial();
}

// With checkOnly the call just tells whether a mission is still open and changes nothing.
// Otherwise it starts the first open mission, or closes the step when all are done. Closing a step
// returns false, because no stage was started.
bool GameManager::fnDailyMissionStart(bool checkOnly) {
    if (m_bDailyMissionCompleteReward) return false;
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    tagDAILYMISSIONDATA* today = tables.fnGetDailyMissionData();
    if (!today || today->Mission.empty()) return false;
    const auto open = std::ranges::find_if(today->Mission, [](const tagBASICDAILYMISSION& m) { return !m.done; });
    if (open != today->Mission.end()) {
        if (checkOnly) return true;
        startDailyMission(*open);
        return true;
    }
    if (!checkOnly) finishDailyStep();
    return false;
}

void GameManager::startDailyMission(const tagBASICDAILYMISSION& mission) {
    if (!isGame(mission.game)) return;
    const auto game = static_cast<EN_GAME_NAME>(mission.game);
    // The number names a stage of the first tab: 100 is package 2, stage 50.
    EN_PACKAGE_NAME package = (mission.count / kStagesPerPackage) % kPackagesPerTab;
    int stage = mission.count % kStagesPerPackage == 0 ? kStagesPerPackage : mission.count % kStagesPerPackage;
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    const std::string tutorialKey = fmt::format("DailyMissionTuto{}", mission.game);
    // A player with no clear in any package of this game begins at package 0, stage 1, in place of
    // the mission's own stage. The stored key limits this to one time per game, even if that stage
    // is never cleared.
    if (info && GetMapClearCount(0, game, info->PackageCount) == 0 && !store().getBool(tutorialKey)) {
        store().setBool(tutorialKey, true);
        store().commit();
        package = 0;
        stage = 1;
    }
    m_eSelectPackage = package;
    m_nSelectStage = stage;
    m_eGameType = eGAME_TYPE::DailyMission;
    m_eSelectGame = game;
    if (m_pUIManager) m_pUIManager->setShow_DailyMissionUI(false);
    GameData& data = *GameData::getShareGameData();
    // The selection is set and the game's table loaded before startSelectedStage, which is given
    // no arguments.
    data.fnFreeStageTablesForGameList();
    data.fnLoadStageTable(game);
    startSelectedStage();
}

// Pays the reward of the step just completed, shows it and moves on to the next step. It is
// reached only when each mission of the day is marked done.
void GameManager::finishDailyStep() {
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    if (std::ssize(tables.fnGetCompleteStep()) >= kDailySteps) {
        // From here on fnDailyMissionStart returns at its first line. The stored copy keeps the
        // fact beyond this run.
        m_bDailyMissionCompleteReward = true;
        store().setBool("m_isDailyMissionCompleteReward", true);
        store().commit();
    }
    if (m_pUIManager) m_pUIManager->setShowTutorialUI(false, false, false);
    deleteRunningStages();
    GameData& data = *GameData::getShareGameData();
    // The step is read once, before it is advanced below, so the reward lookup and the advance
    // both work from the completed step.
    const int step = tables.getDailyMissionClearStep();
    int amount = 0;
    // The step's closing reward is the first whose number divides by 5: 10 qualifies, 12 does not.
    // If none does, the amount stays 0 and the popup still appears.
    for (const tagDAILYMISSIONREWARDINFO* reward : data.fnGetCurrentStepDailyReward(step))
        if (reward && reward->m_nRewardNumber % kMissionsPerStep == 0) {
            amount = reward->m_nRewardCoin;
            data.fnSetDailuMissionRewardNumber(reward->m_nRewardNumber);
            break;
        }
    const int event = data.fnGetCurrentEventInfo();
    const bool doubled = event == 1 || event == 2;
    // The popup gets the plain amount and the doubled flag separately, so only the coins paid are
    // multiplied here. A reward of 50 during event 1 pays 100 and is passed on as 50.
    UserSaveData::getInstance()->addCoins(doubled ? saturatingTimes(amount, 2) : amount);
    UserSaveData::getInstance()->Save_UserDataLight();
    if (m_pUIManager) {
        m_pUIManager->fnUpdateCoinLock();
        m_pUIManager->fnBluePopupShow(kDailyRewardPopup, textAt(kDailyRewardTitle), textAt(kDailyRewardText), amount,
                                      doubled);
    }
    // The step stops at kDailySteps; a step already there is not raised again.
    if (step <= kDailySteps - 1) tables.setDailyMissionClearStep(step + 1);
    if (m_pUIManager) {
        m_pUIManager->setShow_GameSelectUI(true);
        m_pUIManager->fnDailyMissionResetUI();
    }
}

// Marks the first open mission as done, provided it belongs to the given game. Missions are thus
// completed strictly in list order, and a later mission for the same game has to wait its turn.
void GameManager::fnDailyMissionComplete(EN_GAME_NAME game) {
    CGameDataMgr* tables = CGameDataMgr::getShareGameDataManager();
    tagDAILYMISSIONDATA* today = tables->fnGetDailyMissionData();
    if (!today || today->Mission.empty()) return;
    auto& missions = today->Mission;
    const auto done = std::ranges::count_if(missions, &tagBASICDAILYMISSION::done);
    const std::tm local = localTime(wallTime());
    // The number runs on across steps: with one step complete and two missions done in the current
    // one, it is 2 + 1 + 5 × 1 = 8.
    const auto number =
        static_cast<int>(done) + 1 + kMissionsPerStep * static_cast<int>(tables->fnGetCompleteStep().size());
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "DailyMissionComplete", "Day_CompleteNumber",
        fmt::format("{}m{}d_{}", local.tm_mon + 1, local.tm_mday, number));
    const auto open = std::ranges::find_if(missions, [](const tagBASICDAILYMISSION& m) { return !m.done; });
    if (open == missions.end() || open->game != game) return;
    // The key joins the step and the mission's index counted from 0, so the third mission of step
    // 1 is stored as DailyMission1_2.
    store().setBool(fmt::format("DailyMission{}_{}", tables->getDailyMissionClearStep(), open - missions.begin()),
                    true);
    store().commit();
    // today points into the manager's own data, so this mark is what fnDailyMissionStart sees when
    // it next looks for an open mission.
    open->done = true;
}

} // namespace lumidor
