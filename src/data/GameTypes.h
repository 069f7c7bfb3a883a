// The numbering of games, packages, stages, play modes and editions. Saved progress and tables rely on the values.
#pragma once

#include <array>

namespace lumidor {

enum EN_GAME_NAME : int {
    VUVERIDUR,
    HONEYCELL,
    ONELINE,
    DEZADIRI,
    SLIDE,
    REZIVIVEDUZ,
    FILL_ONE_LINE,
    PIPE,
    UNBLOCK,
    MAZEDASH,
    HUE,
    UNCROSS,
    ROLLER_SPLAT,
    TANGRAM,
    NO_GAME
};

constexpr int kGameCount = NO_GAME;
constexpr std::array<EN_GAME_NAME, kGameCount> kAllGames{VUVERIDUR,   HONEYCELL,     ONELINE,      DEZADIRI, SLIDE,
                                                         REZIVIVEDUZ, FILL_ONE_LINE, PIPE,         UNBLOCK,  MAZEDASH,
                                                         HUE,         UNCROSS,       ROLLER_SPLAT, TANGRAM};

constexpr bool isGame(int value) {
    return value >= 0 && value < kGameCount;
}

/// A package index: 0 to 8 on the first tab, 9 to 17 on the second.
using EN_PACKAGE_NAME = int;

constexpr int kPackagesPerTab = 9;
constexpr int kMaxPackages = 2 * kPackagesPerTab;
constexpr EN_PACKAGE_NAME kNoPackage = kMaxPackages;
constexpr int kStagesPerPackage = 50;

/// The number under which a stage table holds a stage; the stage counts from 1.
constexpr int stageNumber(EN_PACKAGE_NAME package, int stage) {
    return stage + kStagesPerPackage * package;
}

/// The play mode.
enum class eGAME_TYPE { None, Normal, DailyMission, TryOut };

/// The edition that the host reports.
enum class eBUILD_CATEGORY {
    Unknown,
    Standard,
    NoAccount, ///< Without the account row, the shop and the link to other games.
    Television ///< With its own roulette and more coins to start with.
};

/// Where a roulette is offered.
enum class eROULETE_WHERE_TYPE { None, Hud, Result };

} // namespace lumidor
