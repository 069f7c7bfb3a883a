// The roulette's places, sizes, times and texts, shared by the files of the popup.
#pragma once

#include "core/GameManager.h"
#include "engine/Director.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/widget/Button.h"
#include "present/GameMath.h"

#include <functional>
#include <utility>

namespace lumidor::roulette {

inline float screenScale() {
    return GameMath::fnScreenViewSizeScale();
}

inline Size visibleSize() {
    return director().getVisibleSize();
}

inline Vec2 centreOf(const Node& node) {
    return {node.getContentSize().width / 2, node.getContentSize().height / 2};
}

inline void removeNode(Node* node) {
    if (node) node->removeFromParent();
}

/// Every button of these popups acts on the end of its touch alone.
inline void onEnded(Button& button, std::function<void()> action) {
    button.addTouchEventListener([action = std::move(action)](Button&, TouchEventType type) {
        if (type == TouchEventType::Ended) action();
    });
}

/// Event texts run over two lines that need a looser line in the Latin languages.
inline bool latinLineHeight() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    if (!manager) return false;
    const std::string& code = manager->currentLanguage();
    return code == "en" || code == "pt";
}

/// During an event the wheel, the box and the low buttons sit lower, under the event text.
inline Vec2 eventOffset(bool event) {
    return event ? Vec2{0, -70} : Vec2{0, 0};
}

// The waiting spin button's caption is greyed with its face, yet still reads on it in both skins.
constexpr Rgba kGreyCaption{210, 212, 224, 255};
constexpr Rgba kPaperGreyCaption{61, 58, 52, 255};
constexpr Rgb kCloseTint{150, 150, 150};
constexpr std::uint8_t kOpaque = 255;
constexpr Vec2 kBottomCentre{0.5F, 0};
constexpr int kBehind = -1;

// Construction
constexpr int kOverlayZ = 0;
constexpr float kOverlayScale = 25;
constexpr Vec2 kTitleAt{360, 1120};
constexpr float kTitleSize = 46;
constexpr Vec2 kEventTextAt{360, 1008};
constexpr Vec2 kEventMarkAt{564, 996};
constexpr Vec2 kEventLabelAt{564, 999.2F};
constexpr float kEventMarkSize = 28;
constexpr float kEventLineHeight = 36.7F;
// The seal's points leave a round middle of this radius, in the seal's own points, and its text keeps this margin.
constexpr float kSealInnerRadius = 47;
constexpr float kSealMargin = 8;
/// The event's words drawn a little smaller than their size, so that two lines stay on the burst behind them.
constexpr float kEventWordsFit = 0.72F;
constexpr Vec2 kLowButtonAt{360, 264};
constexpr float kSpinSize = 40;
constexpr Vec2 kCloseAt{652.5F, 1008};
constexpr Vec2 kEventCloseAt{652.5F, 928};
constexpr int kCloseZ = 10000;
constexpr Vec2 kStartAt{360, 665.6F};
constexpr float kStartIconX = 0.223F;
constexpr float kStartLabelX = 0.597F;
constexpr float kStartSize = 38;
constexpr Vec2 kWheelAt{360, 680};
constexpr float kPaperMiddleScale = 1.3F;
constexpr float kLampRadius = 0.44F;
constexpr float kPaperLampRadius = 0.42F;
constexpr float kFirstLampAngle = 120;
constexpr float kLampStep = 30;
constexpr int kResultPanelZ = 100;
constexpr int kArrowZ = 101;
constexpr Vec2 kArrowAnchor{0.5F, 0.65F};
constexpr float kArrowHeight = 0.93F;
constexpr float kLidCentre = 0.44F;
constexpr float kPaperLidCentre = 0.45F;
constexpr float kLidSink = 16;

// Choice views
constexpr float kChoiceWait = 0.4F;
constexpr float kChoiceGrow = 0.2F;
constexpr float kChoiceSettle = 0.1F;
constexpr float kChoiceFade = 0.4F;
constexpr float kChoiceOvershoot = 1.15F;
constexpr float kStartRestScale = 0.8F;
constexpr Vec2 kWheelChoiceAt{240, 565};
constexpr float kWheelChoicePeak = 0.65F;
constexpr float kWheelChoiceRest = 0.5F;
constexpr float kChoiceTurnTime = 0.2F;
constexpr Vec2 kBoxChoiceAt{360, 839};
constexpr float kBoxChoicePeak = 0.819F;
constexpr float kBoxChoiceRest = 0.63F;
constexpr float kLidShakeRest = 1;
constexpr float kEventMarkRest = 0.8F;
constexpr float kEventMarkTurnTime = 11;
constexpr float kFullTurnDegrees = 360;
constexpr float kLampBlink = 0.6F;

// In play
constexpr Vec2 kWheelPlayAt{240, 435};
constexpr Vec2 kBoxPlayAt{360, 624};
constexpr float kPlayFromScale = 0.5F;
constexpr float kPlayGrow = 0.2F;
constexpr float kPlaySettle = 0.1F;
constexpr float kPlayOvershoot = 1.05F;
constexpr float kBoxOpenDelay = 1.5F;
constexpr float kVideoRewardDelay = 0.1F;
constexpr float kNextStageDelay = 0.5F;
constexpr float kHintDelay = 0.5F;

// Slots, turning and reveal
constexpr float kIconRadius = 0.32F;
constexpr float kInnerRadius = 0.17F;
constexpr float kFirstSlotPolar = -270;
constexpr float kSmallPictureScale = 0.53F;
/// A hint slot's badge: beside its icon, a little clockwise of the slot's middle line.
constexpr float kBadgeRadius = 0.4F;
constexpr float kBadgeTurn = 17;
constexpr float kSlotTextSize = 20;
constexpr float kSlotAmountSize = 36;
constexpr float kArrowSwing = 55;
constexpr float kArrowSwingTime = 0.075F;
constexpr float kSettleOver = 10;
constexpr float kSettleOverTime = 0.5F;
constexpr float kSettleBackTime = 0.2F;
constexpr float kSettleRest = 0.3F;
constexpr float kLightBreathAfter = 1;
constexpr float kBoxResultAfter = 1;
constexpr float kBoxSoundAfter = 0.2F;
constexpr float kRayWait = 0.3F;
constexpr float kRayAppear = 0.15F;
constexpr std::uint8_t kRayOpacity = 204;
constexpr float kRayHold = 0.2F;
constexpr float kRayTurn = 10;
constexpr float kNodeRise = 100;
constexpr float kNodeEntrance = 0.5F;
constexpr float kWonRise = 150;
constexpr float kWonRiseTime = 0.5F;

// Rewards
constexpr float kIconScale = 1.2F;
constexpr float kCoinIconY = 0.55F;
constexpr float kAmountBelow = 35;
constexpr float kNewYearAmountBelow = 15;
constexpr float kResultAmountSize = 40;
constexpr float kWonAmountSize = 50;
constexpr float kWonAmountBelow = 20;
constexpr float kHintWordSize = 30;
constexpr float kHintWordBelow = 6;
/// The half-price face: the coin before the old price, and the stroke across that price.
constexpr float kHalfPriceCoinX = 0.22F;
constexpr float kHalfPriceStrikeX = 0.41F;
constexpr float kMarkScale = 0.84F;
constexpr float kSmallMarkScale = 0.6F;
constexpr float kMarkTextSize = 28;
constexpr float kSmallMarkTextSize = 30;
constexpr float kMarkWobble = 8;
constexpr float kMarkWobbleRest = 1;
constexpr float kButtonTextSize = 35;
constexpr float kButtonVideoTextSize = 38;
constexpr float kCoinIconButtonScale = 0.6F;
constexpr float kEventMarkButtonScale = 0.85F;
constexpr float kGlowPulse = 0.5F;
constexpr float kHintArrowScale = 1.2F;
constexpr int kHalfPriceHint = 25;
constexpr int kFullPriceHint = 50;
constexpr int kBonusMarkDivisor = 10;

// Texts
constexpr int kBoxStartText = 238;
constexpr int kWheelStartText = 385;
constexpr int kRewardText = 388;
constexpr int kSpinText = 389;
constexpr int kWheelTitle = 427;
constexpr int kBoxTitle = 428;
constexpr int kEventMarkText = 445;
/// The running event's name over the roulette, by its kind.
constexpr int kBonusEventWord = 440;
constexpr int kNewYearEventWord = 447;
constexpr float kEventWordSize = 44;
constexpr int kEventPercentText = 446;

// Video places
constexpr int kHudCoinPlace = 5;
constexpr int kHintVideoPlace = 6;
constexpr int kWheelStartPlace = 7;
constexpr int kWheelResultPlace = 8;
constexpr int kBoxStartPlace = 9;
constexpr int kBoxResultPlace = 10;

// Reward types of the table
constexpr int kCoinReward = 1;
constexpr int kVideoHintReward = 2;
constexpr int kHalfPriceHintReward = 3;
constexpr int kFreeHintReward = 4;

} // namespace lumidor::roulette
