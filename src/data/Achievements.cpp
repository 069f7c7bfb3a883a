// Package achievements: the flags that say one was reported, and progress restored from those the host reports.
#include "data/Achievements.h"

#include "data/DataHost.h"
#include "data/TextParse.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <vector>

namespace lumidor {
namespace {

enum eACHIEVE_ASK { eASK_GAME = 1, eASK_PACKAGE = 2 };

struct AchievementEntry {
    std::string id;
    int game = NO_GAME;
    int package = 0;
};

/// The games of each lookup with how many packages have an achievement; the second lookup was added later.
struct GamePackages {
    EN_GAME_NAME game;
    int packages;
};
constexpr GamePackages kFirstLookup[] = {
    {VUVERIDUR, kMaxPackages}, {HONEYCELL, kMaxPackages},   {ONELINE, kMaxPackages},      {DEZADIRI, kPackagesPerTab},
    {SLIDE, kMaxPackages},     {REZIVIVEDUZ, kMaxPackages}, {FILL_ONE_LINE, kMaxPackages}};
constexpr GamePackages kSecondLookup[] = {{PIPE, kPackagesPerTab},
                                          {UNBLOCK, kPackagesPerTab},
                                          {MAZEDASH, kMaxPackages},
                                          {HUE, kMaxPackages},
                                          {UNCROSS, kMaxPackages}};

template <std::size_t N>
std::vector<AchievementEntry> makeLookup(const GamePackages (&games)[N], std::string_view prefix) {
    std::vector<AchievementEntry> entries;
    for (const auto& [game, packages] : games)
        for (int package = 0; package < packages; ++package)
            entries.push_back({fmt::format("{}g{:02}p{:02}", prefix, static_cast<int>(game), package), game, package});
    return entries;
}

const std::vector<AchievementEntry>& firstLookup() {
    static const std::vector<AchievementEntry> entries = makeLookup(kFirstLookup, "lumidor-ach-");
    return entries;
}

const std::vector<AchievementEntry>& secondLookup() {
    static const std::vector<AchievementEntry> entries = makeLookup(kSecondLookup, "lumidor-ach2-");
    return entries;
}

int lookUp(const std::vector<AchievementEntry>& entries, std::string_view id, int kind) {
    const auto entry = std::ranges::find(entries, id, &AchievementEntry::id);
    if (entry == entries.end()) return -1;
    if (kind == eASK_GAME) return entry->game;
    if (kind == eASK_PACKAGE) return entry->package;
    return -1;
}

std::string achieveKey(int game) {
    return fmt::format("AchieveGetData{}", game);
}

} // namespace

std::string achievementId(int game, int package) {
    for (const auto* entries : {&firstLookup(), &secondLookup()})
        for (const AchievementEntry& entry : *entries)
            if (entry.game == game && entry.package == package) return entry.id;
    return {};
}

int UserSaveData::fnGetGameNameFromAchievementID(std::string_view id, int kind) {
    return lookUp(firstLookup(), id, kind);
}

int UserSaveData::fnGetGameNameFromAchievementID1(std::string_view id, int kind) {
    return lookUp(secondLookup(), id, kind);
}

void UserSaveData::loadAchieveData() {
    std::ranges::fill(&m_cAchieve[0][0], &m_cAchieve[0][0] + sizeof(m_cAchieve), 0);
    std::ranges::fill(&m_cAchieve2[0][0], &m_cAchieve2[0][0] + sizeof(m_cAchieve2), 0);
    // Flags stored before this version were not kept reliably, so they are read as unset once.
    const bool stale = store().getInt("UpdateVersion") < kDataVersion;
    if (stale) store().setInt("UpdateVersion", kDataVersion);
    for (int game = 0; game < kGameCount; ++game) {
        const std::string flags = stale ? std::string(kPackagesPerTab + 1, '0') : store().getString(achieveKey(game));
        for (std::size_t j = 0; j < flags.size() && j < kPackagesPerTab; ++j) m_cAchieve[game][j] = flags[j] != '0';
    }
}

void UserSaveData::Save_AchieveData() {
    for (int game = 0; game < kGameCount; ++game) {
        std::string flags;
        for (const signed char flag : m_cAchieve[game]) flags += fmt::format("{}", flag);
        store().setString(achieveKey(game), flags);
    }
}

void UserSaveData::fnCheckAchievementDataSetting(const char* ids) {
    logDebug("### fnCheckAchievementDataSetting IN ###");
    if (!ids) {
        logDebug("### fnCheckAchievementDataSetting czAchivement = NULL ###");
        return;
    }
    const std::vector<std::string_view> list = splitList(ids, '#');
    logDebug("### fnCheckAchievementDataSetting vtmp.size() = {} ###", list.size());
    for (const std::string_view id : list) {
        int game = fnGetGameNameFromAchievementID(id, eASK_GAME);
        int package = fnGetGameNameFromAchievementID(id, eASK_PACKAGE);
        if (game == -1 || package == -1) {
            game = fnGetGameNameFromAchievementID1(id, eASK_GAME);
            package = fnGetGameNameFromAchievementID1(id, eASK_PACKAGE);
        }
        if (game == -1 || package == -1) continue;
        logDebug("### complete achievement = {} nGameName = {} nPackage = {} ###", id, game, package);
        const signed char tab = package < kPackagesPerTab ? eCLEAR_FIRST_TAB : eCLEAR_SECOND_TAB;
        for (int cell = 0; cell < kStagesPerPackage; ++cell)
            m_cStageState[game][package % kPackagesPerTab][cell] |= tab;
    }
    dataHost().refreshGameSelect();
    logDebug("### fnCheckAchievementDataSetting END ###");
}

} // namespace lumidor
