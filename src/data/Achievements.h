// The games service's identifiers: those of the achievements, read from its configuration table, which the host
// reads too, and those of the leaderboards, which the table lists as well.
#pragma once

#include <string>
#include <string_view>

namespace lumidor {

/// The identifier of stage 50 of a package cleared; empty for a package that has none.
std::string achievementId(int game, int package);
/// The identifier of one stage's achievement; empty for a stage that has none.
std::string stageAchievementId(int game, int package, int stage);
/// The leaderboards, as the configuration table names them: the player level, and the stages cleared over all games.
inline constexpr std::string_view kPlayerLevelBoard = "lumidor-board-level";
inline constexpr std::string_view kTotalClearsBoard = "lumidor-board-clears";

} // namespace lumidor
