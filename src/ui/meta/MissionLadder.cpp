/*
 * Works out mission state afresh from the design tables and the save on each call. The saved
 * number of claimed tiers is also the index of the tier to play for, which is what currentTier,
 * tierBefore and claim rest on. progress picks a counter by the tier's clear type, complete
 * compares the count with the tier's limit, and claim pays and moves the kind on. Reading progress
 * can also write: the hint counter stores a starting value when it has none.
 */
#include "ui/meta/MissionLadder.h"

#include "core/GameManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"

#include <algorithm>

namespace lumidor::mission {
namespace {

// A kind indexes both the mission table and the saved tier array, so it is checked here before
// either is read.
bool isKind(int kind) {
    return kind >= 0 && kind < kMissionTypeCount;
}

int clearedFirstTabPackages(int game) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    if (!info) return 0;
    const UserSaveData& saved = *UserSaveData::getInstance();
    int packages = 0;
    for (int package = 0; package < kPackagesPerTab; ++package) {
        // A game with no stages starts as not cleared, otherwise its empty packages would count as
        // done.
        bool all = info->StageCount > 0;
        for (int stage = 1; all && stage <= info->StageCount; ++stage) {
            const int digit = saved.stageState(game, package, stage);
            all = digit == eCLEAR_FIRST_TAB || digit == eCLEAR_BOTH;
        }
        if (all) ++packages;
    }
    return packages;
}

// Clears of 12, 0 and 5 in three games give 17, or 2 when games are counted.
int clearsOverPackages(const GameManager& manager, bool countGames) {
    const CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    int total = 0;
    for (const EN_GAME_NAME game : kAllGames) {
        const GameInfoData* info = tables.getGameInfoData_at_GameType(game);
        if (!info) continue;
        int clears = 0;
        for (int package = 0; package < info->PackageCount; ++package)
            clears += manager.GetMapClearCount(0, game, static_cast<EN_PACKAGE_NAME>(package));
        total += countGames ? (clears > 0 ? 1 : 0) : clears;
    }
    return total;
}

/// A player who used hints before the count was kept starts from what the hint mission already paid for.
int hintsUsed(GameManager& manager) {
    // A count of 0 is taken as not yet kept, so a player without hints passes through the seeding
    // too.
    if (const int used = manager.getHistoryHintCount(); used != 0) return used;
    const MissionData* before = tierBefore(kHintSeedKind);
    // No seed is given before the first claim or once the whole ladder is claimed. With tiers of
    // 10, 30 and 60 hints and two claimed, the seed is 30.
    if (!currentTier(kHintSeedKind) || !before) return 0;
    const int seed = before->ClearLimitCount;
    // The seed goes to the manager and to the store, so that later calls, also after a restart,
    // find a count and skip this.
    manager.setHistoryHintCount(seed);
    store().setInt("HistoryHint", seed);
    return seed;
}

} // namespace

std::vector<const MissionData*> tiers(int kind) {
    if (!isKind(kind)) return {};
    return CGameDataMgr::getShareGameDataManager()->getMissionData_atIndex(kind);
}

int claimedTiers(int kind) {
    if (!isKind(kind)) return 0;
    const int count = static_cast<int>(tiers(kind).size());
    // The byte comes from the store or the cloud unchecked.
    return std::clamp(static_cast<int>(UserSaveData::getInstance()->m_cMissionTier[static_cast<std::size_t>(kind)]), 0,
                      count);
}

const MissionData* currentTier(int kind) {
    const std::vector<const MissionData*> list = tiers(kind);
    const int claimed = claimedTiers(kind);
    // With two tiers claimed the current one is list[2], the third; a count equal to the size
    // means that none is left.
    return claimed < std::ssize(list) ? list[static_cast<std::size_t>(claimed)] : nullptr;
}

const MissionData* tierBefore(int kind) {
    const std::vector<const MissionData*> list = tiers(kind);
    const int claimed = claimedTiers(kind);
    return claimed >= 1 ? list[static_cast<std::size_t>(claimed - 1)] : nullptr;
}

std::vector<int> kindsInTable() {
    std::vector<int> kinds;
    for (int kind = 0; kind < kMissionTypeCount; ++kind)
        if (!tiers(kind).empty()) kinds.push_back(kind);
    return kinds;
}

int kindAtRow(int row) {
    // front() needs a ladder with a tier in it, which kindsInTable guarantees. If two kinds share
    // a sort index, the lower kind wins.
    for (const int kind : kindsInTable())
        if (tiers(kind).front()->SortIndex == row) return kind;
    return -1;
}

int progress(const MissionData& tier) {
    GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return 0;
    switch (static_cast<MissionClearType>(tier.ClearType)) {
    case MissionClearType::FirstTabPackages: return clearedFirstTabPackages(tier.GameType);
    case MissionClearType::HintsUsed: return hintsUsed(*manager);
    case MissionClearType::VideosWatched: return manager->getHistoryShowAdCount();
    case MissionClearType::PlayerLevel:
        return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
    case MissionClearType::StagesCleared: return clearsOverPackages(*manager, false);
    case MissionClearType::PackageRowStages: {
        // The range is checked before the subtraction, so that the row cannot leave the package
        // rows: kind 13 gives row 2.
        if (tier.MissionType < kFirstPackageRowKind || tier.MissionType > kLastPackageRowKind) return 0;
        const auto row = static_cast<EN_PACKAGE_NAME>(tier.MissionType - kFirstPackageRowKind);
        int total = 0;
        for (const EN_GAME_NAME game : kAllGames) total += manager->GetMapClearCount(0, game, row);
        return total;
    }
    case MissionClearType::GamesStarted: return clearsOverPackages(*manager, true);
    }
    // Reached by a clear type outside the enum, whose tier then shows no progress.
    return 0;
}

bool complete(const MissionData& tier) {
    return progress(tier) >= tier.ClearLimitCount;
}

bool anyClaimable() {
    return std::ranges::any_of(kindsInTable(), [](int kind) {
        const MissionData* tier = currentTier(kind);
        return tier && complete(*tier);
    });
}

// Neither completion nor the tier being the current one is tested here, so the caller must have
// made sure of both.
void claim(const MissionData& tier) {
    UserSaveData& saved = *UserSaveData::getInstance();
    saved.addCoins(tier.RewardCount);
    saved.Save_UserDataLight();
    // The count goes on from the clamped value, not the raw byte, so a saved -3 becomes 1.
    const int kind = tier.MissionType;
    if (isKind(kind))
        saved.m_cMissionTier[static_cast<std::size_t>(kind)] = static_cast<signed char>(claimedTiers(kind) + 1);
    saved.Save_MissionData();
}

int rank(const MissionData& tier) {
    const std::vector<const MissionData*> list = tiers(tier.MissionType);
    // Tiers are matched by address, so the argument must be the table's own record; a copy of it
    // ranks 0.
    const auto found = std::ranges::find(list, &tier);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

} // namespace lumidor::mission
