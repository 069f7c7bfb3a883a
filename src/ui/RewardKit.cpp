/*
 * Carries out what reward popups have in common: it pays coins into the save, asks for videos,
 * passes hints and the board's return to the running game, and builds the gift box's motions. The
 * managers are looked up at each call, and where the game manager, UI manager or stage host is
 * checked and absent, the request is dropped quietly. A box goes through giftLidShake,
 * openGiftLid, lightGiftBox and giftLightBreath, each starting from the pose that it sets or that
 * the one before leaves.
 */
#include "ui/RewardKit.h"

#include "core/GameBase.h"
#include "core/GameLayer.h"
#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/PopupKit.h"

namespace lumidor {
namespace {

constexpr int kNoVideoTitle = 249;
constexpr int kNoVideoText = 250;
constexpr float kNoVideoDimmer = 255;

constexpr float kShakeRight = 5;
constexpr float kShakeLeft = -16;
constexpr float kShakeBack = 21;
constexpr float kShakeRest = -10;
constexpr float kShakeStep = 0.2F;
constexpr float kShakeLong = 0.4F;
constexpr float kHopWait = 0.3F;
constexpr float kHopUp = 0.4F;
constexpr float kHopDown = 0.3F;
constexpr Vec2 kHop{0, 50};

constexpr Vec2 kLidLift{5, 30};
constexpr Vec2 kLidSwing{-40, -120};
constexpr Vec2 kLidFall{-10, -180};
constexpr float kLidLiftTime = 0.05F;
constexpr float kLidSwingTime = 0.1F;
constexpr float kLidFallTime = 0.2F;
constexpr float kLidTurn = -75;
constexpr float kLidTurnTime = 0.15F;
constexpr float kLidTurnHold = 0.3F;
constexpr float kLidTurnBack = 5;

constexpr float kLightStartWidth = 0.6F;
constexpr std::uint8_t kLightStartOpacity = 50;
constexpr float kLightGrow = 0.15F;
constexpr float kLightFade = 0.1F;
constexpr float kBreathWait = 0.6F;
constexpr float kBreathTime = 0.5F;
constexpr float kBreathHeight = 0.8F;
constexpr std::uint8_t kBreathOpacity = 204;

constexpr float kWobbleStep = 0.1F;

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

} // namespace

bool rewardEventRuns() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

// The bonus is worked out from the base and kept apart from it, so a popup can show both, while
// the save receives their sum in one step. Without a running event the bonus is 0.
CoinGrant grantCoins(int base, bool withEventBonus) {
    const CoinGrant grant{
        .base = base,
        .bonus = withEventBonus && rewardEventRuns() ? GameData::getShareGameData()->fnEventPercentValue(base) : 0};
    UserSaveData& saved = *UserSaveData::getInstance();
    saved.addCoins(grant.total());
    saved.Save_UserDataLight();
    return grant;
}

// True means that a video was asked for, not that it was watched, so no reward may be given on
// this answer. The place is reported only when a video is ready and the place is above 0.
bool requestRewardVideo(int place, bool direct) {
    GameManager* manager = hub();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!manager || !ui) return false;
    if (manager->IsReady_Ads(0)) {
        if (place > 0) manager->fnFireBaseADSWatch(place);
        if (direct)
            manager->Show_AD_RewardVideo();
        else
            ui->Show_Direct_Video();
        return true;
    }
    tellNoVideoReady();
    return false;
}

void tellNoVideoReady() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        ui->fnOneBtnMessagePopupShow(uiText(kNoVideoTitle), uiText(kNoVideoText), kNoVideoDimmer, false, true);
}

void giveRunningGameHint(int cost) {
    const GameManager* manager = hub();
    if (StageHost* host = manager ? manager->stageHost() : nullptr) host->hint(cost);
}

void showRunningBoard() {
    const GameManager* manager = hub();
    if (StageHost* host = manager ? manager->stageHost() : nullptr) host->showBoard();
}

// The turns add up to nothing (5 - 16 + 21 - 10 = 0) and the hop comes back down, both within 1
// second, so the lid ends as it began and the shake can be repeated without drift.
Action giftLidShake() {
    return spawn(sequence({rotateBy(kShakeStep, kShakeRight), rotateBy(kShakeStep, kShakeLeft),
                           rotateBy(kShakeLong, kShakeBack), rotateBy(kShakeStep, kShakeRest)}),
                 sequence({delay(kHopWait), moveBy(kHopUp, kHop), moveBy(kHopDown, -kHop)}));
}

void openGiftLid(Sprite& lid, Vec2 hinge) {
    // A shake cut short leaves the lid tilted and raised. The flight is made of relative steps, so
    // actions, place and rotation are reset first; the lid then ends 45 left of and 270 below the
    // hinge, turned by -70 degrees.
    lid.stopAllActions();
    lid.setAnchorPoint({0, 0});
    lid.setPosition(hinge);
    lid.setRotation(0);
    lid.runAction(spawn(
        sequence({moveBy(kLidLiftTime, kLidLift), moveBy(kLidSwingTime, kLidSwing), moveBy(kLidFallTime, kLidFall)}),
        sequence({rotateBy(kLidTurnTime, kLidTurn), delay(kLidTurnHold), rotateBy(kLidTurnTime, kLidTurnBack)})));
}

void lightGiftBox(Sprite& light) {
    if (isPaperSkin()) {
        light.setVisible(true);
        return;
    }
    // A breath still running from an earlier opening would pull against the new growth.
    light.stopAllActions();
    light.setScaleX(kLightStartWidth);
    light.setScaleY(0);
    light.setOpacity(kLightStartOpacity);
    light.setVisible(true);
    light.runAction(spawn(scaleTo(kLightGrow, 1), fadeIn(kLightFade)));
}

// One breath takes 1.6 seconds. It ends at scale 1 and full opacity, the state in which
// lightGiftBox leaves the glow, so the rounds join without a jump.
Action giftLightBreath() {
    return repeatForever(sequence({delay(kBreathWait),
                                   spawn(scaleTo(kBreathTime, 1, kBreathHeight), fadeTo(kBreathTime, kBreathOpacity)),
                                   spawn(scaleTo(kBreathTime, 1), fadeIn(kBreathTime))}));
}

// The middle turn is twice as far and takes twice as long, which keeps the speed even. With 10
// degrees the node goes to +10, -10 and back to 0 in 0.4 seconds; the sum is zero, so endless
// rounds do not shift its angle.
Action markWobble(float degrees, float rest) {
    return repeatForever(sequence({rotateBy(kWobbleStep, degrees), rotateBy(2 * kWobbleStep, -2 * degrees),
                                   rotateBy(kWobbleStep, degrees), delay(rest)}));
}

} // namespace lumidor
