/*
 * Loads the game tables and answers from them which games are open, what level an amount of
 * experience gives, and which daily missions apply today. The shared manager first restores its
 * stored flags and then reads the tables, with the daily missions last because they depend on the
 * others. Changes such as a game bought with coins or a finished trial stage go to memory and to
 * the store together, so they survive a restart. fnGetDailyMissionData moves the missions on to a
 * new day and loads their done flags, so it must run before completed steps are counted.
 */
#include "data/CGameDataMgr.h"

#include "data/DataHost.h"
#include "data/FirstMatch.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"

#include <algorithm>
#include <fmt/core.h>

namespace lumidor {

std::unique_ptr<CGameDataMgr> CGameDataMgr::_sm_SharedGameDataManager;

namespace {

constexpr int kPercent = 100;
constexpr int kFirstDayMissionCount = 5;
/// Until the first daily reward is taken, the first step introduces these games with stages past the tutorials.
constexpr EN_GAME_NAME kFirstDayGames[kFirstDayMissionCount] = {VUVERIDUR, FILL_ONE_LINE, REZIVIVEDUZ, UNBLOCK, SLIDE};
// First-day missions with this count or less get a new one drawn from the range below. The range
// starts above this limit, so a count once drawn is kept by later calls in the same run.
constexpr int kFirstDaySmallCount = 15;
constexpr int kFirstDayLowest = 16;
constexpr int kFirstDayHighest = 50;
constexpr int kIconStepLimit = 10;

// The position counts from 0, so the first mission of step 2 is DailyMission2_0. The key holds no
// date, which is why a new day has to reset the flags.
std::string dailyDoneKey(int step, std::size_t position) {
    return fmt::format("DailyMission{}_{}", step, position);
}

GameInfoData readGameInfo(const TableRow& row) {
    GameInfoData info{.GameType = row.number("GameType"),
                      .PackageCount = row.number("PackageCount"),
                      .StageCount = row.number("StageCount"),
                      .UnlockLevel = row.number("UnlockLevel"),
                      .UnlockCoin = row.number("UnlockCoin")};
    // The player's own progress is joined to the table row here. The keys are built from GameType
    // and must match those written by fnExperienceStageClear and fnExperienceADSView.
    info.experienceClearStage = store().getInt(fmt::format("nExperienceClearStage_{}", info.GameType));
    info.experienceADS = store().getBool(fmt::format("isExperienceADS_{}", info.GameType));
    // Each name is ended by "^"; an unfinished last one is left out.
    for (const std::string_view entry : splitTerminated(row.text("PackageNameIndex"), '^'))
        info.PackageNameIndex.push_back(parseInt(entry));
    return info;
}

MissionData readMission(const TableRow& row) {
    return {.MissionType = row.number("MissionType"),
            .SortIndex = row.number("SortIndex"),
            .GameType = row.number("GameType"),
            .MissionNameIndex = row.number("MissionNameIndex"),
            .MissionTextIndex = row.number("MissionTextIndex"),
            .ClearType = row.number("ClearType"),
            .ClearLimitCount = row.number("ClearLimitCount"),
            .RewardCount = row.number("RewardCount")};
}

} // namespace

// Restores only what the store holds. The tables wait for readTables, since reading them needs a
// manager that can already be reached.
CGameDataMgr::CGameDataMgr()
    : m_nDailyMissionIndex(store().getInt("DailyMissionIndex")),
      m_nDailyMissionClearStep(store().getInt("DailyMissionClearStep")),
      m_bDailyMissionFirstReward(store().getBool("DailyMissionFirstReward")) {
    for (int game = 0; game < kGameCount; ++game)
        m_bOpenWithCoin[game] = store().getBool(fmt::format("OpenTheGameWithCoin{}", game));
}

CGameDataMgr* CGameDataMgr::getShareGameDataManager() {
    if (_sm_SharedGameDataManager) return _sm_SharedGameDataManager.get();
    // Published before the tables load: reading the daily missions asks which games are open, which asks us.
    CGameDataMgr* manager = sharedInstance(_sm_SharedGameDataManager);
    // Runs once, as later calls return above. A call made from inside it gets the same manager
    // with its tables partly filled.
    manager->readTables();
    return manager;
}

void CGameDataMgr::readTables() {
    m_vecPackageOpen = loadRecords("data/package_opendata.csv", TableForm::Plain, [](const TableRow& row) {
        return PackageOpenData{row.number("packIndex"), row.number("CheckType"), std::string(row.text("CheckValue"))};
    });
    m_vecUserExp = loadRecords("data/UserLevelData.csv", TableForm::Plain, [](const TableRow& row) {
        return UserExpData{row.number("UserLevel"), row.number("NeedExp")};
    });
    m_vecGameInfo = loadRecords("data/GameInfoData.csv", TableForm::Plain, readGameInfo);
    // MissionType is used as an array index, so rows with a type outside the range are dropped.
    for (MissionData& mission : loadRecords("data/MissionData.csv", TableForm::Plain, readMission))
        if (mission.MissionType >= 0 && mission.MissionType < kMissionTypeCount)
            m_vecMission[mission.MissionType].push_back(mission);
    // Must stay last: fnGameOpenCheck needs the level and game tables, and without a game's row it
    // reports the game closed unless it was opened with coins.
    readDailyMissions();
}

// Builds the list of days for each step and swaps out games the player cannot open. This is
// decided once, at load, so a game opened later does not change the lists until the next start.
void CGameDataMgr::readDailyMissions() {
    std::vector<int> openGames;
    // These two games are never offered as replacements, though a day's own list may still name
    // them.
    for (const EN_GAME_NAME game : kAllGames)
        if (game != DEZADIRI && game != HUE && fnGameOpenCheck(game)) openGames.push_back(game);

    for (int step = 1; step <= kDailySteps; ++step) {
        const std::string text = loadText(fmt::format("data/DailyMIssion{}.csv", step), TableForm::Plain);
        // The step files must be numbered without a gap, because reading stops at the first one
        // that gives no text.
        if (text.empty()) break;
        const Table table(text);
        for (const TableRow& row : table) {
            tagDAILYMISSIONDATA record{.Day = row.number("Day")};
            // Missions are separated by '^' and their two numbers by '#': 3#10^5#20 gives game 3
            // with count 10 and game 5 with count 20.
            for (const std::string_view mission : splitList(row.text("Mission"), '^')) {
                const Parts parts(mission, '#');
                record.Mission.push_back({parts.has(0) ? parts.number(0) : NO_GAME, parts.number(1)});
            }
            // A locked game gives way to an open one that the day does not use yet.
            std::vector<int> unused = openGames;
            // Games the day already names are taken out, so that a replacement does not repeat one
            // of them.
            for (const tagBASICDAILYMISSION& mission : record.Mission)
                if (const auto found = std::ranges::find(unused, mission.game); found != unused.end())
                    unused.erase(found);
            // When the day uses every open game, repeats are accepted. With games 1, 2 and 3 open
            // and a day of 1, 7 and 8, the closed 7 and 8 become 2 and 3; once the list runs out,
            // VUVERIDUR fills in.
            const std::vector<int>& replacements = unused.empty() ? openGames : unused;
            std::size_t next = 0;
            for (tagBASICDAILYMISSION& mission : record.Mission)
                if (!fnGameOpenCheck(static_cast<EN_GAME_NAME>(mission.game)))
                    mission.game = next < replacements.size() ? replacements[next++] : VUVERIDUR;
            m_vecDailyMission[step - 1].push_back(std::move(record));
        }
    }
}

const GameInfoData* CGameDataMgr::getGameInfoData_at_GameType(int game) const {
    return firstWith(m_vecGameInfo, game, &GameInfoData::GameType);
}

// Gives the class's own methods a writable row. The cast is allowed because the rows themselves
// are not const.
GameInfoData* CGameDataMgr::gameInfo(int game) {
    return const_cast<GameInfoData*>(getGameInfoData_at_GameType(game));
}

// Looks for exactly this unlock level and returns the first such game, or null when no game opens
// at that level.
const GameInfoData* CGameDataMgr::fnGetGameInfoData_at_Level(int level) const {
    return firstWith(m_vecGameInfo, level, &GameInfoData::UnlockLevel);
}

int CGameDataMgr::fnGetGameLockLevel(EN_GAME_NAME game) const {
    const GameInfoData* info = getGameInfoData_at_GameType(game);
    return info ? info->UnlockLevel : 0;
}

// Finds the first row that needs more than exp and returns the level before it, so the rows must
// be in rising order of NeedExp. With 100 for level 1 and 300 for level 2, 50 gives 0, 150 gives 1
// and 300 gives 2.
int CGameDataMgr::getLevel_at_Exp(int exp) const {
    const auto row =
        std::ranges::find_if(m_vecUserExp, [exp](const UserExpData& level) { return level.NeedExp > exp; });
    if (row != m_vecUserExp.end()) return row->UserLevel - 1;
    // Past the last row the player stays at the top level rather than falling back to none.
    return m_vecUserExp.empty() ? 0 : m_vecUserExp.back().UserLevel;
}

float CGameDataMgr::getPercent_at_Exp(int exp) const {
    if (m_vecUserExp.empty()) return 0;
    // The first level is measured from no experience at all, so the gauge never runs below empty.
    if (exp < m_vecUserExp[0].NeedExp)
        return exp <= 0 ? 0 : static_cast<float>(exp) / static_cast<float>(m_vecUserExp[0].NeedExp) * kPercent;
    // With needs of 100 and 300, an exp of 150 lies 50 into a span of 200 and gives 25. The
    // divisor cannot be 0: the row found needs more than exp and the row before it does not.
    for (std::size_t i = 1; i < m_vecUserExp.size(); ++i) {
        if (m_vecUserExp[i].NeedExp <= exp) continue;
        const int from = m_vecUserExp[i - 1].NeedExp;
        return static_cast<float>(exp - from) / static_cast<float>(m_vecUserExp[i].NeedExp - from) * kPercent;
    }
    // Past the last row there is no next level to measure against, so the gauge shows 0.
    return 0;
}

// A game is open if it was bought, if any of its stages was cleared, or if the player's level is
// high enough. The range check comes first because the game is used as an index.
bool CGameDataMgr::fnGameOpenCheck(EN_GAME_NAME game) const {
    if (!isGame(game)) return false;
    if (m_bOpenWithCoin[game]) return true;
    const GameInfoData* info = getGameInfoData_at_GameType(game);
    if (!info) return false;
    const UserSaveData* save = UserSaveData::getInstance();
    // A cleared stage keeps a game open even when the level is below the one the table asks for.
    if (save->anyStageCleared(game)) return true;
    return getLevel_at_Exp(save->m_nExp) >= info->UnlockLevel;
}

// 0 means either that the game is already open or that it cannot be bought, so the result alone
// does not tell the two apart.
int CGameDataMgr::fnHowMuchGameOpenCoinCost(EN_GAME_NAME game) const {
    if (fnGameOpenCheck(game)) return 0;
    const GameInfoData* info = getGameInfoData_at_GameType(game);
    return info && info->UnlockLevel >= 1 ? info->UnlockCoin : 0;
}

// Buys a locked game. Nothing happens when it is already open or has no unlock level or price.
void CGameDataMgr::fnGameOpenUseCoin(EN_GAME_NAME game) {
    if (fnGameOpenCheck(game)) return;
    const GameInfoData* info = getGameInfoData_at_GameType(game);
    if (!info || info->UnlockLevel < 1 || info->UnlockCoin < 1) return;
    UserSaveData* save = UserSaveData::getInstance();
    // With too few coins the shop opens and nothing is charged; the purchase is not resumed
    // afterwards, so the caller has to ask again.
    if (save->m_nCoin < info->UnlockCoin) {
        dataHost().openShop();
        return;
    }
    // The payment is saved before the game is marked as open.
    save->m_nCoin -= info->UnlockCoin;
    save->Save_UserDataLight();
    m_bOpenWithCoin[game] = true;
    store().setBool(fmt::format("OpenTheGameWithCoin{}", static_cast<int>(game)), true);
}

void CGameDataMgr::fnExperienceADSView(EN_GAME_NAME game) {
    if (GameInfoData* info = gameInfo(game)) {
        info->experienceADS = true;
        store().setBool(fmt::format("isExperienceADS_{}", static_cast<int>(game)), true);
    }
}

void CGameDataMgr::fnExperienceStageClear(EN_GAME_NAME game, int stage) {
    GameInfoData* info = gameInfo(game);
    // The stored stage only ever grows, so replaying an earlier stage changes nothing.
    if (!info || info->experienceClearStage >= stage) return;
    info->experienceClearStage = stage;
    store().setInt(fmt::format("nExperienceClearStage_{}", static_cast<int>(game)), stage);
}

const PackageOpenData* CGameDataMgr::getPackageData_at_SubIndex(int packIndex) const {
    return firstWith(m_vecPackageOpen, packIndex, &PackageOpenData::packIndex);
}

// A type out of range falls back to type 0. The pointers lead into the manager's own lists, which
// are filled once at load.
std::vector<const MissionData*> CGameDataMgr::getMissionData_atIndex(int type) const {
    const auto& missions = m_vecMission[type >= 0 && type < kMissionTypeCount ? type : 0];
    std::vector<const MissionData*> list;
    for (const MissionData& mission : missions) list.push_back(&mission);
    return list;
}

// Counts the types that have at least one mission, not the missions: three missions of type 0 and
// one of type 2 give 2.
int CGameDataMgr::getMissionData_Count() const {
    return static_cast<int>(std::ranges::count_if(m_vecMission, [](const auto& kind) { return !kind.empty(); }));
}

// The day index selects a record by its position in the step's list, not by its Day value. A step
// out of range or a list too short for the index gives null, which callers must expect.
const tagDAILYMISSIONDATA* CGameDataMgr::todaysRecord(int step) const {
    if (step < 1 || step > kDailySteps) return nullptr;
    const auto& list = m_vecDailyMission[step - 1];
    return m_nDailyMissionIndex >= 0 && m_nDailyMissionIndex < std::ssize(list) ? &list[m_nDailyMissionIndex] : nullptr;
}

void CGameDataMgr::setDailyMissionClearStep(int step) {
    m_nDailyMissionClearStep = step;
    store().setInt("DailyMissionClearStep", step);
}

// Returns today's record for the step the player has reached, starting a new day first when the
// date has changed. Null when the step's list has no record for today.
tagDAILYMISSIONDATA* CGameDataMgr::fnGetDailyMissionData() {
    const int stamp = store().getInt("DailyMissionLastTimeStamp");
    const std::time_t now = wallTime();
    // tm_yday counts from 0, so 1 January gives index 1 and the stored index of a started day is
    // at least 1.
    const int dayOfYear = localTime(now).tm_yday;
    // A clock set back keeps the current day.
    if (m_nDailyMissionIndex == dayOfYear + 1 || now <= stamp) {
        for (int step = 1; step <= kDailySteps; ++step)
            if (auto* record = todaysRecord(step))
                for (std::size_t i = 0; i < record->Mission.size(); ++i)
                    record->Mission[i].done = store().getBool(dailyDoneKey(step, i));
    } else {
        // Set before the loop below, because todaysRecord uses it to pick the records whose flags
        // are cleared.
        m_nDailyMissionIndex = dayOfYear + 1;
        store().setInt("DailyMissionIndex", m_nDailyMissionIndex);
        setDailyMissionClearStep(1);
        store().setInt("DailyMissionLastTimeStamp", static_cast<int>(now));
        store().setBool("m_isDailyMissionCompleteReward", false);
        GameData::getShareGameData()->fnDailyMissionRewardNumberInit();
        dataHost().resetDailyRewardTaken();
        for (int step = 1; step <= kDailySteps; ++step)
            if (auto* record = todaysRecord(step))
                for (std::size_t i = 0; i < record->Mission.size(); ++i) {
                    record->Mission[i].done = false;
                    // The keys are shared by all days, so flags left from the day before would
                    // show the new missions as done.
                    store().setBool(dailyDoneKey(step, i), false);
                }
    }
    if (!m_bDailyMissionFirstReward)
        if (auto* first = todaysRecord(1))
            for (std::size_t i = 0; i < first->Mission.size(); ++i) {
                // The five games repeat when the step has more missions, so a sixth gets the first
                // game again. They are set without asking whether they are open.
                first->Mission[i].game = kFirstDayGames[i % kFirstDayMissionCount];
                if (first->Mission[i].count <= kFirstDaySmallCount)
                    first->Mission[i].count = randomInt(kFirstDayLowest, kFirstDayHighest);
            }
    return todaysRecord(m_nDailyMissionClearStep);
}

// Relies on the done flags in memory, which fnGetDailyMissionData loads. A record without missions
// counts as complete.
std::vector<int> CGameDataMgr::fnGetCompleteStep() const {
    std::vector<int> steps;
    for (int step = 1; step <= kDailySteps; ++step)
        if (const tagDAILYMISSIONDATA* record = todaysRecord(step))
            if (std::ranges::all_of(record->Mission, &tagBASICDAILYMISSION::done)) steps.push_back(step);
    return steps;
}

// Names the icon of the game that ended the last completed step, but only while no mission of the
// next step is done; otherwise the result is empty.
std::string CGameDataMgr::fnLastClearGameIconName() {
    const tagDAILYMISSIONDATA* current = fnGetDailyMissionData();
    // Called first for its effect on the done flags, which the count of complete steps depends on.
    if (!current) return {};
    const int complete = static_cast<int>(fnGetCompleteStep().size());
    const int missions = static_cast<int>(current->Mission.size());
    const int done = static_cast<int>(std::ranges::count_if(current->Mission, &tagBASICDAILYMISSION::done));
    // The number of the next mission over all steps, taking each step to be as long as the current
    // one. With five missions, one step complete and none done in the next, it is 6, and 6 % 5 is
    // 1, so an icon is named; after two more missions it is 8 and none is.
    const int n = complete * missions + done + 1;
    if (n % kFirstDayMissionCount != 1 || complete < 1 || complete > kIconStepLimit) return {};
    // The number of complete steps serves as the number of the last one, which holds while steps
    // are finished in order.
    const tagDAILYMISSIONDATA* finished = todaysRecord(complete);
    if (!finished || finished->Mission.empty()) return {};
    // Icon numbers start at 1 and have four digits, so game 4 gives title_gameicon0005.png.
    return fmt::format("title_gameicon{:04}.png", finished->Mission.back().game + 1);
}

// From here on fnGetDailyMissionData no longer puts the first-day games in. Records it has already
// changed keep them until the tables are read again.
void CGameDataMgr::fnDailyMissionFirstRewardUserDefaultSave() {
    if (m_bDailyMissionFirstReward) return;
    m_bDailyMissionFirstReward = true;
    store().setBool("DailyMissionFirstReward", true);
}

} // namespace lumidor
