// Package achievements: the flags that say one was reported, and progress restored from those the host reports.
#include "data/Achievements.h"

#include "data/CCSVReader.h"
#include "data/DataHost.h"
#include "data/TextParse.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace lumidor {
namespace {

// Says which half of a matching entry lookUp hands back; a value outside these two makes it return
// -1.
enum eACHIEVE_ASK { eASK_GAME = 1, eASK_PACKAGE = 2 };

constexpr std::string_view kServiceTable = "data/GamesService.csv";

// Ties one service identifier to the game and package it stands for. For a single stage's
// achievement, the stage number is kept beside the entry instead of in it.
struct AchievementEntry {
    std::string id;
    int game = NO_GAME;
    int package = 0;
};

/// The games service's achievement identifiers, as its configuration lists them: the two lookups of package
/// achievements (the second was added later) and the achievements of single stages.
struct ServiceIds {
    ServiceIds();

    // Position 0 holds the rows whose lookup column is 1, position 1 those with 2. Callers search
    // position 0 first, so it wins when both have an answer.
    std::vector<AchievementEntry> lookups[2];
    std::vector<std::pair<AchievementEntry, int>> stages;
};

// Sorts the table's rows into the lists by their kind. If the file cannot be read the lists stay
// empty, so the lookups then answer with an empty text or -1 and need no check of their own.
ServiceIds::ServiceIds() {
    CCSVReader table;
    if (!table.openFile(kServiceTable)) {
        logError("{} cannot be read: no achievements this run", kServiceTable);
        return;
    }
    // Row 0 holds the column headings, so the data starts at row 1.
    for (int row = 1; row < static_cast<int>(table.rows().size()); ++row) {
        const char* kind = table.getDataChar(row, "kind");
        const char* id = table.getDataChar(row, "id");
        if (!kind || !id) continue;
        const std::string_view what = kind;
        // The entry copies the id into its own string, because the pointer leads into the table,
        // which is gone when the constructor returns.
        const AchievementEntry entry{id, static_cast<int>(table.getDataVal(row, "game")),
                                     static_cast<int>(table.getDataVal(row, "package"))};
        // A missing lookup cell reads as 0, which matches neither list, so such a package row is
        // dropped without a log line.
        const int lookup = static_cast<int>(table.getDataVal(row, "lookup"));
        if (what == "package" && (lookup == 1 || lookup == 2)) {
            // A reported id marks stages of its game and package, so one that names neither is no achievement.
            if (isGame(entry.game) && entry.package >= 0 && entry.package < kMaxPackages)
                lookups[lookup - 1].push_back(entry);
            else
                logError("{}: achievement {} names no game and package", kServiceTable, entry.id);
        } else if (what == "stage")
            stages.emplace_back(entry, static_cast<int>(table.getDataVal(row, "stage")));
    }
}

/// Read once a run.
const ServiceIds& serviceIds() {
    static std::unique_ptr<ServiceIds> ids;
    return *sharedInstance(ids);
}

// Finds the first entry with this id and returns the half that was asked for. An unknown id gives
// -1, which the caller takes as the sign to try the other lookup.
int lookUp(const std::vector<AchievementEntry>& entries, std::string_view id, int kind) {
    const auto entry = std::ranges::find(entries, id, &AchievementEntry::id);
    if (entry == entries.end()) return -1;
    if (kind == eASK_GAME) return entry->game;
    if (kind == eASK_PACKAGE) return entry->package;
    return -1;
}

// One stored text per game, so game 3 uses the key AchieveGetData3. Loading and saving both build
// the key here and must keep agreeing on it.
std::string achieveKey(int game) {
    return fmt::format("AchieveGetData{}", game);
}

} // namespace

// Searches the lookups in order and returns the first match, so a game and package listed in both
// get the identifier from the first.
std::string achievementId(int game, int package) {
    for (const auto& entries : serviceIds().lookups)
        for (const AchievementEntry& entry : entries)
            if (entry.game == game && entry.package == package) return entry.id;
    return {};
}

std::string stageAchievementId(int game, int package, int stage) {
    for (const auto& [entry, itsStage] : serviceIds().stages)
        if (entry.game == game && entry.package == package && itsStage == stage) return entry.id;
    return {};
}

int UserSaveData::fnGetGameNameFromAchievementID(std::string_view id, int kind) {
    return lookUp(serviceIds().lookups[0], id, kind);
}

int UserSaveData::fnGetGameNameFromAchievementID1(std::string_view id, int kind) {
    return lookUp(serviceIds().lookups[1], id, kind);
}

void UserSaveData::loadAchieveData() {
    // sizeof gives bytes, which equals the number of flags only because each flag is one byte
    // wide. With a wider element type the fill would run past the end.
    std::ranges::fill(&m_cAchieve[0][0], &m_cAchieve[0][0] + sizeof(m_cAchieve), 0);
    std::ranges::fill(&m_cAchieve2[0][0], &m_cAchieve2[0][0] + sizeof(m_cAchieve2), 0);
    // Flags stored before this version were not kept reliably, so they are read as unset once.
    const bool stale = store().getInt("UpdateVersion") < kDataVersion;
    // The new version is stored at once, so the next load takes the stored flags as they are.
    if (stale) store().setInt("UpdateVersion", kDataVersion);
    for (int game = 0; game < kGameCount; ++game) {
        const std::string flags = stale ? std::string(kPackagesPerTab + 1, '0') : store().getString(achieveKey(game));
        // Any character but '0' sets the flag, so a text of 0100 sets only flag 1. A shorter text
        // leaves the remaining flags at the 0 filled in above, and characters beyond
        // kPackagesPerTab are ignored.
        for (std::size_t j = 0; j < flags.size() && j < kPackagesPerTab; ++j) m_cAchieve[game][j] = flags[j] != '0';
    }
}

void UserSaveData::Save_AchieveData() {
    for (int game = 0; game < kGameCount; ++game) {
        std::string flags;
        // fmt prints a signed char as a number, so a flag of 1 becomes the character '1', which is
        // what loading compares with '0'. Loading reads one character per flag, so a flag must
        // stay a single digit.
        for (const signed char flag : m_cAchieve[game]) flags += fmt::format("{}", flag);
        store().setString(achieveKey(game), flags);
    }
}

// Turns the identifiers reported by the host into cleared packages. Each id is resolved to a game
// and package, every stage cell of that package is marked, and only then are the touched games
// saved and sent up.
void UserSaveData::fnCheckAchievementDataSetting(const char* ids) {
    logDebug("### fnCheckAchievementDataSetting IN ###");
    if (!ids) {
        logDebug("### fnCheckAchievementDataSetting czAchivement = NULL ###");
        return;
    }
    // The ids arrive as one text joined by '#', so a#b names two achievements.
    const std::vector<std::string_view> list = splitList(ids, '#');
    logDebug("### fnCheckAchievementDataSetting vtmp.size() = {} ###", list.size());
    // Remembers which games changed, so that only those are saved below, once each however many of
    // their packages were restored.
    std::array<bool, kGameCount> restored{};
    for (const std::string_view id : list) {
        int game = fnGetGameNameFromAchievementID(id, eASK_GAME);
        int package = fnGetGameNameFromAchievementID(id, eASK_PACKAGE);
        if (game == -1 || package == -1) {
            game = fnGetGameNameFromAchievementID1(id, eASK_GAME);
            package = fnGetGameNameFromAchievementID1(id, eASK_PACKAGE);
        }
        // An id that neither lookup knows is passed over, and the rest of the list is still
        // handled.
        if (game == -1 || package == -1) continue;
        logDebug("### complete achievement = {} nGameName = {} nPackage = {} ###", id, game, package);
        // Two packages share one row of cells, told apart by the tab's mark: package
        // kPackagesPerTab + 2 uses row 2 with the second tab's mark. It is or-ed in, so whatever a
        // cell already holds stays set.
        const signed char tab = package < kPackagesPerTab ? eCLEAR_FIRST_TAB : eCLEAR_SECOND_TAB;
        for (int cell = 0; cell < kStagesPerPackage; ++cell)
            m_cStageState[game][package % kPackagesPerTab][cell] |= tab;
        restored[static_cast<std::size_t>(game)] = true;
    }
    // With nothing restored there is nothing to store or upload, and only the game selection is
    // refreshed.
    if (std::ranges::none_of(restored, std::identity())) {
        dataHost().refreshGameSelect();
        return;
    }
    // Stored and sent up at once, as after a merge, so that a restart or another device finds the packages cleared.
    for (const EN_GAME_NAME game : kAllGames)
        if (restored[static_cast<std::size_t>(game)]) Save_GameProgress(game);
    // Comes after the progress of the single games and before the upload, so the local store is up
    // to date before anything is sent.
    Save_All_Data();
    dataHost().uploadProgress();
    logDebug("### fnCheckAchievementDataSetting END ###");
}

} // namespace lumidor
