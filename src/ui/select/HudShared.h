// What the HUD's files share: the hubs it asks, its places on the popup grid and the motions of its bars.
#pragma once

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace lumidor {
class Label;
}

namespace lumidor::hud {

inline GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

inline UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

/// The banner height under the bottom bar; no banner is shown, so 0.
float bannerHeight();
/// A point of the 480 by 800 popup grid on the screen.
Vec2 grid(Vec2 point);
/// The bottom bar's height on the popup grid, plus an offset.
Vec2 bottomBar(float x, float offset = 0);
/// A point of the 720 by 1280 design space on the screen.
Vec2 design(Vec2 point);

/// Gives a label the colour it names, whatever the skin's tint of labels; labels multiply tint and text colour.
void paint(Label& label, Rgba color);

/// The selection screens' entrance: a wait, then an elastic ease to the place.
Action slideIn(Vec2 to, float wait);

/// The selected game, NO_GAME without a hub.
EN_GAME_NAME selectedGame();
eGAME_TYPE playMode();
/// The text of the language table, empty for a missing one.
std::string text(int index);
/// The name of a package of a game; empty when the game's row has no name for it.
std::string packageName(EN_GAME_NAME game, EN_PACKAGE_NAME package);

/// Places of the HUD on the popup grid, with the bottom bar counted from its banner height.
constexpr float kBottomBarY = 87;
constexpr float kSlideDrop = 160;
constexpr float kSlideRise = 120;
constexpr float kSlideWait = 0.5F;
constexpr float kSlideTime = 1.0F;
constexpr float kElasticPeriod = 1.0F;
constexpr Vec2 kTitlePlace{240, 763};
constexpr Vec2 kTitleStart{240, 881};
constexpr Vec2 kGaugePlace{130, 761};
constexpr Vec2 kGaugeSettled{130, 763};
constexpr Vec2 kGaugeStart{130, 881};
constexpr Vec2 kCoinCounterPlace{678, 1219};
constexpr Vec2 kCoinCounterSettled{662, 1219};
constexpr float kHomeX = 53.5F;
constexpr float kResetX = 200.75F;
constexpr float kVideoX = 352.7F;
constexpr float kGameOptionX = 128.75F;
constexpr float kUndoX = 274.6F;
constexpr float kHintX = 426.7F;
constexpr float kHintCoinX = 420.7F;
/// The hint coin stands above the bar: B + 122 - 5.
constexpr float kHintCoinLift = 35;
constexpr float kHintPriceGap = 20;
constexpr Vec2 kHelpPlace{50, 763};
constexpr float kBackX = 60;
constexpr float kAlbumX = 54.6F;
constexpr float kMailX = 150;
constexpr float kMissionX = 240;
constexpr float kShopX = 332.7F;
constexpr float kOptionX = 147.3F;
constexpr float kMoreGameX = 420;
/// The more-games button stands a little above the bar.
constexpr float kMoreGameLift = 10;
constexpr Vec2 kStageTitlePlace{225, 761};
constexpr Vec2 kDailyStepPlace{220.8F, 768};
constexpr Vec2 kDailyGamePlace{220.8F, 744};
constexpr Vec2 kRoulettePlace{425.3F, 715};
constexpr Vec2 kRouletteInStage{425.3F, 720};
constexpr float kRouletteInStageScale = 0.8F;
constexpr Vec2 kStageRewardPlace{133, 1143};
/// Edition 2 stands three game-list buttons at the top right.
constexpr float kEditionRowX = 627;
constexpr float kEditionMissionX = 624;
constexpr float kEditionMissionShift = 92;
constexpr float kEditionAlbumShift = 184;
constexpr float kEditionRowDrop = 72;
constexpr float kEditionRowScale = 0.9F;
constexpr float kEditionSlideFrom = 1020;

constexpr float kTitleSize = 40;
constexpr Size kTitleBox{480, 45};

constexpr int kHintCost = 50;
constexpr int kGameNameTexts = 200;

} // namespace lumidor::hud
