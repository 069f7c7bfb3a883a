// The global missions as plain values: each kind's ladder of tiers, the tier the player stands on, and progress.
#pragma once

#include "data/DesignRecords.h"

#include <vector>

namespace lumidor {

/// How a tier's progress is counted.
enum class MissionClearType {
    FirstTabPackages = 0,
    HintsUsed = 1,
    VideosWatched = 2,
    PlayerLevel = 3,
    StagesCleared = 4,
    PackageRowStages = 5,
    GamesStarted = 6
};

/// The kind whose hint mission seeds a new hint count.
constexpr int kHintSeedKind = 4;
/// The kinds that count one package row of every game; the row is the kind less this.
constexpr int kFirstPackageRowKind = 11;
constexpr int kLastPackageRowKind = 19;

namespace mission {

/// The kind's tiers in table order; empty for a kind outside the table.
std::vector<const MissionData*> tiers(int kind);
/// The claimed tiers of a kind, as saved, held within 0 to the kind's tier count.
int claimedTiers(int kind);
/// The tier to play for; null when every tier of the kind is claimed.
const MissionData* currentTier(int kind);
/// The tier claimed last; null before the first claim.
const MissionData* tierBefore(int kind);
/// The kinds with at least one tier, in kind order.
std::vector<int> kindsInTable();
/// The kind shown on a row of the list (by its first tier's sort index); -1 for a row that no kind takes.
int kindAtRow(int row);
/// The player's progress towards a tier.
int progress(const MissionData& tier);
bool complete(const MissionData& tier);
/// Whether any kind's current tier waits to be claimed.
bool anyClaimable();
/// Pays a tier and moves its kind to the next: coins and tier saved at once.
void claim(const MissionData& tier);
/// The tier's place within its kind from 1; 0 when it is not one of the kind's.
int rank(const MissionData& tier);

} // namespace mission
} // namespace lumidor
