// The design tables other than the stage files: levels, games, missions, daily missions and package conditions.
#pragma once

#include "data/DesignRecords.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace lumidor {

// One shared object holds the tables in its own vectors and hands records out by pointer or
// reference, not by copy. A caller borrows such a record: it must not delete it, nor keep it past
// a change to the vector behind it.
class CGameDataMgr {
public:
    CGameDataMgr();
    virtual ~CGameDataMgr() = default;
    /// Reads every table on first use, which must come after the saved data are loaded.
    static CGameDataMgr* getShareGameDataManager();

    virtual bool getDailyMissionIndicationCheck() const { return m_bDailyMissionIndication; }
    // Sets the flag in memory and stores nothing, so it starts as false again with a new object.
    virtual void setDailyMissionIndicationCheck(bool check) { m_bDailyMissionIndication = check; }

    const GameInfoData* getGameInfoData_at_GameType(int game) const;
    const GameInfoData* fnGetGameInfoData_at_Level(int level) const;
    int fnGetGameLockLevel(EN_GAME_NAME game) const;
    int getLevel_at_Exp(int exp) const;
    float getPercent_at_Exp(int exp) const;
    bool fnGameOpenCheck(EN_GAME_NAME game) const;
    int fnHowMuchGameOpenCoinCost(EN_GAME_NAME game) const;
    void fnGameOpenUseCoin(EN_GAME_NAME game);
    // The range test comes first because the game number indexes m_bOpenWithCoin directly; NO_GAME
    // or another number outside the games answers false and touches no element.
    bool isOpenedWithCoins(EN_GAME_NAME game) const { return isGame(game) && m_bOpenWithCoin[game]; }
    void fnExperienceADSView(EN_GAME_NAME game);
    void fnExperienceStageClear(EN_GAME_NAME game, int stage);
    const PackageOpenData* getPackageData_at_SubIndex(int packIndex) const;
    std::vector<const MissionData*> getMissionData_atIndex(int type) const;
    int getMissionData_Count() const;
    tagDAILYMISSIONDATA* fnGetDailyMissionData();
    std::vector<int> fnGetCompleteStep() const;
    std::string fnLastClearGameIconName();
    void fnDailyMissionFirstRewardUserDefaultSave();

    int getDailyMissionIndex() const { return m_nDailyMissionIndex; }
    int getDailyMissionClearStep() const { return m_nDailyMissionClearStep; }
    /// The daily screens advance the step.
    void setDailyMissionClearStep(int step);
    bool getDailyMissionFirstReward() const { return m_bDailyMissionFirstReward; }
    const std::vector<UserExpData>& getLevelList() const { return m_vecUserExp; }

private:
    void readTables();
    void readDailyMissions();
    GameInfoData* gameInfo(int game);
    const tagDAILYMISSIONDATA* todaysRecord(int step) const;
    // Runs the const overload and casts the const away from its result, so the search is written
    // once. The cast is valid because this overload is called on an object that is not const.
    tagDAILYMISSIONDATA* todaysRecord(int step) {
        return const_cast<tagDAILYMISSIONDATA*>(std::as_const(*this).todaysRecord(step));
    }

    std::vector<PackageOpenData> m_vecPackageOpen;
    std::vector<UserExpData> m_vecUserExp;
    std::vector<GameInfoData> m_vecGameInfo;
    // The mission type is the index, so it must lie from 0 to 27.
    std::array<std::vector<MissionData>, kMissionTypeCount> m_vecMission;
    // One list of days per step, with 0 to 2 as the valid indices.
    std::array<std::vector<tagDAILYMISSIONDATA>, kDailySteps> m_vecDailyMission;
    int m_nDailyMissionIndex = 0;
    int m_nDailyMissionClearStep = 0;
    bool m_bDailyMissionIndication = false;
    bool m_bDailyMissionFirstReward = false;
    std::array<bool, kGameCount> m_bOpenWithCoin{};

    // Owns the shared object; the pointer from getShareGameDataManager is borrowed from it.
    static std::unique_ptr<CGameDataMgr> _sm_SharedGameDataManager;
};

} // namespace lumidor
