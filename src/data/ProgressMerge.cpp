// The combined progress string and the merges of the snapshots that come back from the cloud.
#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/GameData.h"
#include "data/ProgressDigits.h"
#include "data/TextParse.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <cstring>

namespace lumidor {
namespace {

// A snapshot shorter than this counts as no progress, and the device's own is sent up in its
// place.
constexpr std::size_t kMinSnapshotLength = 10;
constexpr int kUserRecordNumbers = 3;

} // namespace

// Builds experience#tiers^album@digits, the layout that mergeCombinedSnapshot takes apart. The
// digits come from m_strGameData, not from the cells, so a caller that changed cells must refresh
// those strings first.
void UserSaveData::Save_All_Data() {
    m_strAllData = fmt::format("{}#", m_nExp);
    for (const signed char tier : m_cMissionTier) m_strAllData += fmt::format("{}", tier);
    m_strAllData += '^';
    m_strAllData += GameData::getShareGameData()->fnGetAlbumCloudData();
    m_strAllData += '@';
    // A text of any other length is replaced by zeros, because a reader finds game n at n *
    // kProgressLength and one odd length would shift all later games.
    for (const std::string& progress : m_strGameData)
        m_strAllData += progress.size() == kProgressLength ? progress : std::string(kProgressLength, '0');
    store().setString("AllDataSave", m_strAllData);

    const CGameDataMgr* tables = CGameDataMgr::getShareGameDataManager();
    for (const EN_GAME_NAME game : kAllGames)
        if (tables->getGameInfoData_at_GameType(game)) Save_GameProgress(game);
}

// Takes one game's digits or a combined snapshot and tells them apart by length alone. The
// progress display is dismissed first, so that it goes away on the early returns too.
void UserSaveData::GetUserMapdata_from_Cloud(EN_GAME_NAME game, const char* data) {
    logDebug("### GetUserMapdata_from_Cloud in ###");
    dataHost().dismissProgress();
    if (!data) {
        logDebug("### GetUserMapdata_from_Cloud pData = null ###");
        return;
    }
    if (std::strlen(data) < kMinSnapshotLength) {
        logDebug("### GetUserMapdata_from_Cloud strlen(pData) < 10 ###");
        Save_All_Data();
        dataHost().uploadProgress();
        return;
    }
    if (!isGame(game)) return;
    // Widening comes before the length test, or a text of the older form would be taken for a
    // combined snapshot.
    const std::string text = widenOldProgress(game, data);
    if (text.size() != kProgressLength) {
        mergeCombinedSnapshot(text);
        return;
    }
    logDebug(" GetUserMapdata_from_Cloud = NotAllSave");
    mergeDigits(m_cStageState[game], text);
    // This refreshes the game's string, from which Save_All_Data below builds the combined text.
    Save_GameProgress(game);
    if (game == VUVERIDUR) dataHost().loadOtherSnapshots();
    Save_All_Data();
    // HONEYCELL's snapshot is the last of a sign-in's and sends the whole up, which refreshes the game list too.
    if (game == HONEYCELL)
        dataHost().uploadProgress();
    else
        dataHost().refreshGameSelect();
    dataHost().refreshMissions();
}

// Works in two passes: the loop reads the fields up to '@', each ended by its own mark, then the
// digits behind the mark are merged game by game.
void UserSaveData::mergeCombinedSnapshot(std::string_view text) {
    logDebug(" GetUserMapdata_from_Cloud = AllSave ");
    std::string buffer;
    for (const char c : text) {
        if (c == '#') {
            raiseExperience(parseInt(buffer));
        } else if (c == '^') {
            // A tier only rises here: 2 on the device and 1 in the snapshot stays 2. A character
            // that is no digit leaves its tier alone.
            for (std::size_t i = 0; i < buffer.size() && i < kMissionTypeCount; ++i)
                if (const auto tier = tierValue(buffer[i]); tier && *tier > m_cMissionTier[i])
                    m_cMissionTier[i] = *tier;
            Save_MissionData();
        } else if (c == '@') {
            GameData::getShareGameData()->fnSetAlbumCloudData(buffer);
            break;
        } else {
            buffer += c;
            continue;
        }
        buffer.clear();
    }

    // Without '@' the digits start after '^'. With neither mark the function ends here, without
    // the save and upload below.
    std::size_t digitsAt = text.find('@');
    if (digitsAt == std::string_view::npos) digitsAt = text.find('^');
    if (digitsAt == std::string_view::npos) return;
    logDebug("### cloud nUserDatas {} ###", digitsAt);
    const std::string_view digits = text.substr(digitsAt + 1);
    for (int game = 0; game < kGameCount; ++game) {
        const std::size_t from = static_cast<std::size_t>(game) * kProgressLength;
        // A short text leaves the remaining games as they are. The test also keeps substr from
        // throwing on a start past the end.
        if (from >= digits.size()) break;
        mergeDigits(m_cStageState[game], digits.substr(from, kProgressLength));
    }
    // The strings must follow the merged cells before Save_All_Data copies them.
    for (int game = 0; game < kGameCount; ++game) m_strGameData[game] = progressString(game);
    Save_All_Data();
    dataHost().uploadProgress();
    dataHost().refreshMissions();
}

// A number counts only when '#' follows it: "120#3" gives 120, 0, 0. Just the first is applied;
// the others are logged.
void UserSaveData::GetUserUserdata_from_Cloud(std::string_view data) {
    logDebug("GetUserUserdata_from_Cloud :: {}", data);
    const std::vector<std::string_view> numbers = splitTerminated(data, '#');
    int values[kUserRecordNumbers] = {};
    for (std::size_t i = 0; i < numbers.size() && i < kUserRecordNumbers; ++i) values[i] = parseInt(numbers[i]);
    logDebug("GetUserUserdata_from_Cloud :: {}, {}, {}", values[0], values[1], values[2]);
    raiseExperience(values[0]);
    dataHost().refreshGameSelect();
}

// Fills only tiers that are still 0, unlike the combined merge, which takes the higher one: 1 here
// and 3 in the data stays 1.
void UserSaveData::get_MissionData_for_cloud(std::string_view data) {
    for (std::size_t i = 0; i < data.size() && i < kMissionTypeCount; ++i)
        if (const auto tier = tierValue(data[i]); tier && m_cMissionTier[i] == 0) m_cMissionTier[i] = *tier;
    Save_MissionData();
    dataHost().refreshMissions();
}

} // namespace lumidor
