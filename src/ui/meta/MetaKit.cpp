#include "ui/meta/MetaKit.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace lumidor::meta {
namespace {

constexpr float kEntranceWait = 0.5F;
constexpr float kEntranceTime = 1;
constexpr float kEntrancePeriod = 1;
constexpr float kIconGap = 5;
constexpr float kIconLift = 2;

} // namespace

float bannerHeight() {
    const GameManager* manager = GameManager::_sm_SharedGameManager;
    return manager ? manager->getBannerHeight() : 0;
}

bool touchesOn() {
    const UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->isTouchEnabled();
}

Action entrance(Vec2 to) {
    return sequence({delay(kEntranceWait), easeElasticOut(moveTo(kEntranceTime, to), kEntrancePeriod)});
}

void placeCoinIcon(const Label& counter, Sprite* icon) {
    if (icon)
        icon->setPosition(
            {-kIconGap - icon->getContentSize().width / 2, counter.getContentSize().height / 2 + kIconLift});
}

} // namespace lumidor::meta
