// The player's saved progress: coins, experience, a digit for every stage, mission tiers and achievement flags.
#pragma once

#include "data/DesignRecords.h"
#include "engine/base/Saturating.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace lumidor {

constexpr int kStageRowCells = 150;
/// One game's progress string: nine rows of 50 digits.
constexpr int kProgressLength = kPackagesPerTab * kStagesPerPackage;
/// The progress string before the tabs had nine packages.
constexpr int kOldProgressLength = 7 * kStagesPerPackage;
constexpr int kNoStage = -1;
constexpr int kMaxStageClearCount = 10;
constexpr int kDataVersion = 109;
/// Far beyond the top level. A snapshot that claims more is read as this, so that later gains cannot overflow.
constexpr int kMostExperience = 1'000'000'000;

/// A progress digit: which tabs' packages have the stage cleared. Package p and p + 9 share a cell.
enum eCLEAR_DIGIT : signed char { eCLEAR_NONE, eCLEAR_FIRST_TAB, eCLEAR_SECOND_TAB, eCLEAR_BOTH };

/// The key of a game's progress string, numbered in the order the games were added.
std::string progressKey(int game);
/// The snapshot name under which the cloud holds the same.
std::string snapshotName(int game);
/// The game whose progress a snapshot of that name holds; NO_GAME for any other name.
EN_GAME_NAME gameOfSnapshot(std::string_view name);

/// Days in the weekly attendance gift.
constexpr int kWeekGiftDays = 7;
/// The day of the weekly gift to be paid next, 0 to 6; a damaged store's value outside the week starts it again.
int storedWeekGiftDay();
/// Whether the weekly gift is due: the calendar date of now is not that of the last day it was taken.
bool weekGiftDue(std::time_t now);
/// Records now's date as the day the gift was taken, and now as the latest time seen when it is.
void markWeekGiftTaken(std::time_t now);

class UserSaveData {
public:
    UserSaveData();
    static UserSaveData* getInstance();

    void Get_UserGameData();
    /// Coins and experience gained; a purse or experience at the top stays there.
    void addCoins(int coins) { m_nCoin = saturatingAdd(m_nCoin, coins); }
    void addExperience(int experience) { m_nExp = saturatingAdd(m_nExp, experience); }
    void Save_UserDataLight();
    void Save_UserGameData(EN_GAME_NAME game, const std::string& text);
    void Save_Now_GameData();
    /// Stores a game's progress string from its digits and leaves the continue record alone.
    void Save_GameProgress(EN_GAME_NAME game);
    void fnLastGameSave(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage);
    void Save_MissionData();
    void Save_MissionData_Server() {}
    void get_MissionData();
    void fnChangeTheme(int theme);
    void fnUpdateStageClearCount();
    void fnStageClearCountInit();

    // The combined string and the cloud merges
    void Save_All_Data();
    void GetUserMapdata_from_Cloud(EN_GAME_NAME game, const char* data);
    void GetUserUserdata_from_Cloud(std::string_view data);
    void get_MissionData_for_cloud(std::string_view data);
    void setting_UserMapData(EN_GAME_NAME game, std::string_view text);

    // Achievements
    void Save_AchieveData();
    static int fnGetGameNameFromAchievementID(std::string_view id, int kind);
    static int fnGetGameNameFromAchievementID1(std::string_view id, int kind);
    /// Marks the packages of the host's unlocked achievements cleared, stores them and sends the whole up.
    void fnCheckAchievementDataSetting(const char* ids);

    /// The digit of a package from 0 and a stage from 1; 0 outside the board.
    int stageState(int game, int package, int stage) const;
    /// The game's digits as its progress string, StageCount to a row; empty without a game-info row.
    std::string progressString(int game) const;
    /// Whether any stage of the game is cleared, on either tab.
    bool anyStageCleared(int game) const;

    int m_nStage = 1;
    int m_nPackage = 1;
    int m_nMoveCount = 0;
    int m_nCoin = 0;
    int m_nExp = 0;
    int m_nLastGame = NO_GAME;
    int m_nLastPackage = kNoPackage;
    int m_nLastStage = kNoStage;
    std::array<std::string, kGameCount> m_strGameData;
    std::string m_strAllData;
    signed char m_cStageState[kGameCount][kPackagesPerTab][kStageRowCells] = {};
    std::array<signed char, kMissionTypeCount> m_cMissionTier{};
    signed char m_cAchieve[kGameCount][kPackagesPerTab] = {};
    signed char m_cAchieve2[kGameCount][kPackagesPerTab] = {};
    int m_nTheme = 0;
    int m_nStageClearCount = 0;

private:
    /// The experience of a snapshot, when it is more than held.
    void raiseExperience(int experience) { m_nExp = std::max(m_nExp, std::min(experience, kMostExperience)); }
    void fnRaiseCoins10Times();
    void applyStoredProgress(int game, std::string_view text);
    void loadAchieveData();
    void mergeCombinedSnapshot(std::string_view text);

    static std::unique_ptr<UserSaveData> m_pInstance;
};

} // namespace lumidor
