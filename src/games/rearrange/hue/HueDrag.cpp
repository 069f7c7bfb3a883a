// HUE's drags: a movable tile follows the finger and swaps places with the movable tile it is dropped on, or flies
// back; after every touch the board is tested for its gradient.
#include "games/rearrange/hue/HueGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

namespace lumidor::hue {
namespace {

constexpr const char* kDropSound = "Sound/Foward.WAV";
constexpr int kDraggedZ = 5;
constexpr int kFlyingUnderZ = 0;
// Tiles rest on this layer, above a tile that flies out of the way and below the one under the
// finger.
constexpr int kTileZ = 1;
constexpr float kLift = 1.2F;
constexpr float kLiftTime = 0.2F;
constexpr float kFlyTime = 0.2F;
/// The tile that makes room starts a fifth of the way toward the dropped one, so the two seem to pass.
constexpr float kPassShare = 0.2F;
constexpr float kShakeAngle = 10;
constexpr float kShakeTime = 0.1F;
constexpr int kShakes = 2;
/// The solved board shows its last move before the clear begins.
constexpr float kClearDelay = 0.2F;

} // namespace

// Touches do nothing without a stage, during the start, while a hint fills a row or once the clear
// has begun. A drag in progress is not part of this test, so the move and end handlers check
// m_pTouchTile themselves.
bool HueGamePlay::busy() const {
    return !m_bValid || m_bStartAction || m_nHintRow != -1 || m_nCompleteState != 0;
}

// Each touch is converted into the space of the sprite's parent, where the bounding box is
// measured. The dragged tile is skipped because it lies under the finger and would hide the tile
// it is being dropped on. Gives -1 when no tile is hit.
int HueGamePlay::fnFindTileAtTouch(const Touch& touch) const {
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) {
        const tagHUETILEINFO& tile = *m_vecTileInfo[static_cast<std::size_t>(i)];
        if (&tile == m_pTouchTile || !tile.m_pTile) continue;
        const Vec2 at = tile.m_pTile->getParent()->convertToNodeSpace(touch.location);
        if (tile.m_pTile->getBoundingBox().contains(at)) return i;
    }
    return -1;
}

void HueGamePlay::fnTouchZOrderReset() {
    for (const auto& tile : m_vecTileInfo)
        if (tile->m_pTile) tile->m_pTile->setLocalZOrder(kTileZ);
}

bool HueGamePlay::onTouchBegan(const Touch& touch) {
    if (busy() || m_pTouchTile) return true;
    const int index = fnFindTileAtTouch(touch);
    if (index < 0 || !m_board.movable(index)) return true;
    m_nTouchTile = index;
    m_pTouchTile = m_vecTileInfo[static_cast<std::size_t>(index)].get();
    Sprite* sprite = m_pTouchTile->m_pTile;
    // A flight or shake from an earlier drop may still run on this sprite and would pull against
    // the finger.
    sprite->stopAllActions();
    sprite->setLocalZOrder(kDraggedZ);
    sprite->runAction(
        scaleTo(kLiftTime, m_pTouchTile->m_sizeScale.width * kLift, m_pTouchTile->m_sizeScale.height * kLift));
    m_vTouchPos = touch.location;
    return true;
}

void HueGamePlay::onTouchMoved(const Touch& touch) {
    if (busy() || !m_pTouchTile) return;
    Sprite* sprite = m_pTouchTile->m_pTile;
    // Moving by the finger's step since the last event keeps the spot where the tile was grabbed
    // under the finger.
    sprite->setPosition(sprite->getPosition() + (touch.location - m_vTouchPos));
    m_vTouchPos = touch.location;
}

// Sprites and rule colours must change together, or the picture and the solved test would
// disagree. The records stay with their cells, so nothing moves on screen here: the caller has to
// fly each sprite to the centre of the record that now holds it.
void HueGamePlay::swapSprites(int a, int b) {
    std::swap(m_vecTileInfo[static_cast<std::size_t>(a)]->m_pTile, m_vecTileInfo[static_cast<std::size_t>(b)]->m_pTile);
    m_board.exchange(a, b);
}

void HueGamePlay::onTouchEnded(const Touch& touch) {
    if (busy()) return;
    const int target = fnFindTileAtTouch(touch);
    // A locked or hinted target does not take the drop; the dragged tile then flies home and the
    // target shakes.
    const bool taken = target >= 0 && m_board.movable(target);
    if (m_pTouchTile) {
        if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kDropSound);
        const auto reset = call([this] { fnTouchZOrderReset(); });
        tagHUETILEINFO& dragged = *m_pTouchTile;
        if (!taken) {
            dragged.m_pTile->stopAllActions();
            dragged.m_pTile->runAction(
                sequence(spawn(moveTo(kFlyTime, dragged.m_vCenter),
                               scaleTo(kFlyTime, dragged.m_sizeScale.width, dragged.m_sizeScale.height)),
                         reset));
            if (target >= 0) {
                // The turns of 10, -20 and 10 degrees add up to zero, so the tile ends upright.
                // One shake lasts 0.4 seconds and the two together 0.8.
                const Action shake =
                    sequence(rotateBy(kShakeTime, kShakeAngle), rotateBy(2 * kShakeTime, -2 * kShakeAngle),
                             rotateBy(kShakeTime, kShakeAngle));
                m_vecTileInfo[static_cast<std::size_t>(target)]->m_pTile->runAction(repeat(shake, kShakes));
            }
        } else {
            tagHUETILEINFO& other = *m_vecTileInfo[static_cast<std::size_t>(target)];
            const float angle = GameMath::fnDegreeOfPointInPoint(dragged.m_vCenter, other.m_vCenter);
            const float distance = GameMath::fnDistanceOfPointInPoint(dragged.m_vCenter, other.m_vCenter);
            const Vec2 pass = GameMath::fnGetCoordinates(dragged.m_vCenter, 360 - angle, distance * kPassShare);
            logDebug("### {} ###", 360 - angle);
            // From here dragged.m_pTile is the sprite that makes room and other.m_pTile is the one
            // just dropped, so each flight below aims at the centre of its own record.
            swapSprites(m_nTouchTile, target);
            other.m_pTile->stopAllActions();
            other.m_pTile->runAction(
                sequence(spawn(moveTo(kFlyTime, other.m_vCenter),
                               scaleTo(kFlyTime, other.m_sizeScale.width, other.m_sizeScale.height)),
                         reset));
            dragged.m_pTile->stopAllActions();
            dragged.m_pTile->setPosition(pass);
            dragged.m_pTile->setLocalZOrder(kFlyingUnderZ);
            dragged.m_pTile->runAction(sequence(moveTo(kFlyTime, dragged.m_vCenter), reset));
        }
    }
    // This runs after every touch that gets this far, even one that dragged nothing, and points
    // the hand at the next move while the board is unsolved.
    if (!fnIsSolved()) fnTutorialSetting();
    m_pTouchTile = nullptr;
    m_nTouchTile = -1;
}

// The address of cues is kept for the delayed steps, so the object must outlive them. State 1
// makes busy() true at once, which holds off touches and hints during the short wait before the
// flash.
void HueGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    if (m_pTutorialHand) {
        m_pTutorialHand->stopAllActions();
        m_pTutorialHand->setVisible(false);
    }
    m_nCompleteState = 1;
    runAction(sequence(delay(kClearDelay), call([this] { fnCompleteActionStart(); })));
}

} // namespace lumidor::hue
