// The games service's identifiers of achievements and the leaderboard, read from its configuration table, which the
// host reads too.
#pragma once

#include <string>

namespace lumidor {

/// The identifier of stage 50 of a package cleared; empty for a package that has none.
std::string achievementId(int game, int package);
/// The identifier of one stage's achievement; empty for a stage that has none.
std::string stageAchievementId(int game, int package, int stage);
/// The leaderboard of the player level; empty when the configuration has none.
std::string leaderboardId();

} // namespace lumidor
