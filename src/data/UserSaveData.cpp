#include "data/UserSaveData.h"

#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/ProgressDigits.h"
#include "data/TextParse.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace lumidor {

std::unique_ptr<UserSaveData> UserSaveData::m_pInstance;

namespace {

constexpr int kFirstUserCoinFloor = 10;
constexpr int kCoinMigrationFactor = 10;
constexpr int kTelevisionStartCoins = 2500;
constexpr int kMinProgressLength = 10;
constexpr int kNoProgressSlot = 999;

/// The slot of a game in the key names: the games are numbered in the order they were added.
int progressSlot(int game) {
    switch (game) {
    case VUVERIDUR: return 0;
    case ONELINE: return 1;
    case DEZADIRI: return 2;
    case HONEYCELL: return 3;
    default: return isGame(game) ? game : kNoProgressSlot;
    }
}

/// Coins and experience never fall below nothing; a store that holds less is damaged there, and nothing is read.
int storedCount(std::string_view key) {
    return std::max(0, store().getInt(key));
}

} // namespace

namespace {

constexpr const char* kGiftDatesKey = "WeekGiftDates";
constexpr const char* kGiftDayKey = "LastLoginDay";
constexpr const char* kLatestTimeKey = "LastLoginTimestamp";
// The dates of the last month of gifts are kept, so that a clock moved back and forth pays no date twice.
constexpr std::size_t kKeptGiftDates = 31;

/// A calendar date as one number, such as 20240305.
int dateNumber(const std::tm& at) {
    constexpr int kYearDigits = 10000, kMonthDigits = 100;
    return (at.tm_year + 1900) * kYearDigits + (at.tm_mon + 1) * kMonthDigits + at.tm_mday;
}

/// The date of the last gift, from a store that kept only its day of the month and the latest time seen, which a
/// gift also moved: that time's date when its day is the gift's. Nothing when no date can be told.
std::optional<int> keptGiftDate() {
    const int day = store().getInt(kGiftDayKey);
    const std::time_t latest = store().getInt(kLatestTimeKey);
    if (day == 0 || latest <= 0) return std::nullopt;
    const std::tm at = localTime(latest);
    return at.tm_mday == day ? std::optional(dateNumber(at)) : std::nullopt;
}

/// The dates on which the gift was taken, oldest first.
std::vector<int> giftDates() {
    std::vector<int> dates = parseIntList(store().getString(kGiftDatesKey), ',');
    if (dates.empty())
        if (const auto kept = keptGiftDate()) dates.push_back(*kept);
    return dates;
}

} // namespace

bool weekGiftDue(std::time_t now) {
    // A clock that was never set tells no date.
    if (now <= 0) return false;
    const std::tm today = localTime(now);
    if (const std::vector<int> dates = giftDates(); !dates.empty())
        return std::ranges::count(dates, dateNumber(today)) == 0;
    // Without a date to go by, the day of the month is all there is.
    return store().getInt(kGiftDayKey) != today.tm_mday;
}

void markWeekGiftTaken(std::time_t now) {
    const std::tm today = localTime(now);
    std::vector<int> dates = giftDates();
    if (std::ranges::count(dates, dateNumber(today)) == 0) dates.push_back(dateNumber(today));
    if (dates.size() > kKeptGiftDates) dates.erase(dates.begin(), dates.end() - kKeptGiftDates);
    store().setString(kGiftDatesKey, fmt::format("{}", fmt::join(dates, ",")));
    // Kept as well, for what an older version reads.
    store().setInt(kGiftDayKey, today.tm_mday);
    if (now > store().getInt(kLatestTimeKey)) store().setInt(kLatestTimeKey, static_cast<int>(now));
}

int storedWeekGiftDay() {
    const int day = store().getInt("WeekRewardNumber");
    return day >= 0 && day < kWeekGiftDays ? day : 0;
}

std::string progressKey(int game) {
    return fmt::format("Brisko_{}", progressSlot(game));
}

std::string snapshotName(int game) {
    return fmt::format("BrisKo_{}", progressSlot(game));
}

EN_GAME_NAME gameOfSnapshot(std::string_view name) {
    for (const EN_GAME_NAME game : kAllGames)
        if (name == snapshotName(game)) return game;
    return NO_GAME;
}

UserSaveData::UserSaveData()
    : m_nCoin(storedCount("UserCoinData")), m_nExp(storedCount("UserExpData")), m_nTheme(store().getInt("Theme")),
      m_nStageClearCount(store().getInt("StageClearCount")) {}

UserSaveData* UserSaveData::getInstance() {
    return sharedInstance(m_pInstance);
}

void UserSaveData::Get_UserGameData() {
    m_nCoin = storedCount("UserCoinData");
    m_nExp = storedCount("UserExpData");
    get_MissionData();
    for (int game = 0; game < kGameCount; ++game) {
        const std::string text = widenOldProgress(game, store().getString(progressKey(game)));
        if (game == VUVERIDUR) {
            if (text.empty() && m_nCoin < kFirstUserCoinFloor) {
                store().setBool("IsNotFirstUser", true);
                m_nCoin = kFirstUserCoinFloor;
            }
            fnRaiseCoins10Times();
        }
        if (!text.empty()) m_strGameData[game] = text;
        applyStoredProgress(game, text);
    }
    Save_All_Data();
    loadAchieveData();
}

void UserSaveData::applyStoredProgress(int game, std::string_view text) {
    if (text.size() < kMinProgressLength) return;
    mergeDigits(m_cStageState[game], text.substr(0, kProgressLength));
}

void UserSaveData::setting_UserMapData(EN_GAME_NAME game, std::string_view text) {
    if (isGame(game)) applyStoredProgress(game, text);
}

void UserSaveData::fnRaiseCoins10Times() {
    if (store().getBool("Coins10Times")) {
        m_nLastGame = store().getInt("LastPlayedGame");
        m_nLastPackage = store().getInt("LastPlayedGamePackage");
        m_nLastStage = store().getInt("LastPlayedGameStage");
        // A damaged record means there is nothing to continue; the selection must never index past the games. A
        // record written after a package's last stage names its game with nothing to continue, and the game stays.
        if (!isGame(m_nLastGame)) m_nLastGame = NO_GAME;
        if (m_nLastGame == NO_GAME || m_nLastPackage < 0 || m_nLastPackage >= kMaxPackages || m_nLastStage < 1 ||
            m_nLastStage > kStagesPerPackage) {
            m_nLastPackage = kNoPackage;
            m_nLastStage = kNoStage;
        }
    } else {
        m_nLastGame = NO_GAME;
        m_nLastPackage = kNoPackage;
        m_nLastStage = kNoStage;
        fnLastGameSave(NO_GAME, kNoPackage, kNoStage);
        m_nCoin = dataHost().buildCategory() == eBUILD_CATEGORY::Television
                      ? kTelevisionStartCoins
                      : saturatingTimes(m_nCoin, kCoinMigrationFactor);
        Save_UserDataLight();
        store().setBool("Coins10Times", true);
        store().setInt("RetentionCount", 1);
    }
    dataHost().selectGame(static_cast<EN_GAME_NAME>(m_nLastGame));
    dataHost().reportRetention();
}

void UserSaveData::Save_UserDataLight() {
    store().setInt("UserCoinData", m_nCoin);
    store().setInt("UserExpData", m_nExp);
}

void UserSaveData::Save_UserGameData(EN_GAME_NAME game, const std::string& text) {
    if (!isGame(game)) return;
    m_strGameData[game] = text;
    logDebug("### Save_UserGameData = {} = {} ###", progressKey(game), text);
    store().setString(progressKey(game), text);
    Save_UserDataLight();
}

void UserSaveData::Save_Now_GameData() {
    const EN_GAME_NAME game = dataHost().selectedGame();
    if (!isGame(game) || !CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game)) return;
    Save_GameProgress(game);
    const int stage = dataHost().selectedStage();
    if (stage < kStagesPerPackage)
        fnLastGameSave(game, dataHost().selectedPackage(), stage + 1);
    else
        fnLastGameSave(game, kNoPackage, kNoStage);
}

void UserSaveData::Save_GameProgress(EN_GAME_NAME game) {
    Save_UserGameData(game, progressString(game));
}

void UserSaveData::fnLastGameSave(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage) {
    store().setInt("LastPlayedGame", game);
    store().setInt("LastPlayedGamePackage", package);
    store().setInt("LastPlayedGameStage", stage);
}

void UserSaveData::Save_MissionData() {
    std::string tiers;
    for (const signed char tier : m_cMissionTier) tiers += fmt::format("{}", tier);
    store().setString("MissionData", tiers);
}

void UserSaveData::get_MissionData() {
    const std::string tiers = store().getString("MissionData");
    for (std::size_t i = 0; i < tiers.size() && i < kMissionTypeCount; ++i)
        if (const auto tier = tierValue(tiers[i])) m_cMissionTier[i] = *tier;
}

void UserSaveData::fnChangeTheme(int theme) {
    if (theme == m_nTheme) return;
    m_nTheme = theme;
    store().setInt("Theme", theme);
}

void UserSaveData::fnUpdateStageClearCount() {
    if (m_nStageClearCount >= kMaxStageClearCount) return;
    ++m_nStageClearCount;
    store().setInt("StageClearCount", m_nStageClearCount);
}

void UserSaveData::fnStageClearCountInit() {
    m_nStageClearCount = 0;
    store().setInt("StageClearCount", 0);
}

int UserSaveData::stageState(int game, int package, int stage) const {
    if (!isGame(game) || package < 0 || package >= kMaxPackages || stage < 1 || stage > kStageRowCells) return 0;
    return m_cStageState[game][package % kPackagesPerTab][stage - 1];
}

std::string UserSaveData::progressString(int game) const {
    if (!isGame(game)) return {};
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    return digitsText(m_cStageState[game], info ? info->StageCount : kStagesPerPackage);
}

bool UserSaveData::anyStageCleared(int game) const {
    if (!isGame(game)) return false;
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    const int stages = info ? std::clamp(info->StageCount, 0, kStageRowCells) : 0;
    for (const auto& row : m_cStageState[game])
        for (int cell = 0; cell < stages; ++cell)
            if (row[cell] != eCLEAR_NONE) return true;
    return false;
}

} // namespace lumidor
