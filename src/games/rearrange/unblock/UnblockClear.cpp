// UNBLOCK's clear, timed on the board node: the goal block slides out, the blocks left behind light up, the board
// shrinks into the result screen's place, and behind it the goal block keeps coming back at the exit and leaving
// while the blocks pulse by id.
#include "games/rearrange/unblock/UnblockGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {

using namespace unblock;

namespace {

constexpr float kLightFade = 0.175F;
constexpr float kLightPopAfter = 0.075F;
constexpr float kLightPop = 0.1F;
constexpr float kLightPopFade = 0.2F;
constexpr float kLightOut = 0.5F;
constexpr int kLightZ = 5;
constexpr float kReturnFade = 1.0F;
constexpr float kReturnMove = 1.0F;
constexpr float kWaveStep = 0.2F;
constexpr float kWaveRise = 0.2F;
constexpr float kWaveHold = 0.1F;
constexpr float kWaveFall = 0.5F;
constexpr float kWaveRest = 0.1F;
// One wave without its starting delay: 0.2 + 0.1 + 0.5 + 0.1 = 0.9 s. It must match the steps in
// wave(), or a new round could cut off the last light.
constexpr float kWaveLength = kWaveRise + kWaveHold + kWaveFall + kWaveRest;
constexpr float kCycleGap = 0.3F;
constexpr std::uint8_t kWaveLow = 10;
constexpr std::uint8_t kWaveLowSecond = 25;
/// From the lights' end to the result board animation and the result screen.
constexpr float kEndAnimationAfter = 0.75F;

// Id 3 waits 0.6 s and ends 1.5 s in. The wait is part of the action, so under repeatForever it
// comes round in each turn and higher ids repeat more slowly.
Action wave(int id, std::uint8_t low) {
    return sequence({delay(static_cast<float>(id) * kWaveStep), fadeTo(kWaveRise, 255), delay(kWaveHold),
                     fadeTo(kWaveFall, low), delay(kWaveRest)});
}

} // namespace

void UnblockGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    fnStageClearUnblockMove();
}

void UnblockGamePlay::fnStageClearAction() {
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        const UnblockPiece& piece = m_rules.at(tile.vMapPos);
        // Only ordinary blocks get lights, and none do in the paper skin. The clear still goes on,
        // since its timing runs on m_pTileParent and the later steps test each light for null.
        if (piece.role != kRoleOrdinary || paper) continue;
        const std::string name =
            fmt::format("unblock_move_{}_on{:04d}.png", piece.part == kPartEnd ? "end" : "mid", piece.color);
        // Builds one light over the block, copying its flips and rotation so that the two line up.
        // The clipping node takes ownership and the tile keeps a plain pointer; a missing image
        // gives null.
        const auto light = [&](bool shown) -> Sprite* {
            auto sprite = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name);
            if (!sprite) return nullptr;
            sprite->setAnchorPoint({0.5F, 0.5F});
            sprite->setPosition(tile.vPos);
            sprite->setScale(tile.fScale * kUnblockPieceStretch, tile.fScale);
            if (const Sprite* block = tile.pBlockSprite) {
                sprite->setFlippedX(block->isFlippedX());
                sprite->setFlippedY(block->isFlippedY());
                sprite->setRotation(block->getRotation());
            }
            sprite->setOpacity(0);
            sprite->setVisible(shown);
            sprite->runAction(fadeIn(kLightFade));
            return m_pClippingNode->addChild(std::move(sprite), kLightZ);
        };
        tile.pLightSprite = light(true);
        if (tile.pLightSprite)
            tile.pLightSprite->runAction(sequence(
                {delay(kLightPopAfter),
                 spawn({scaleTo(kLightPop, tile.fScale * kUnblockPieceStretch, tile.fScale), fadeIn(kLightPopFade)})}));
        tile.pLightSprite2 = light(false);
    }
    m_pTileParent->runAction(sequence({delay(kLightFade), call([this] { fnStageClearActionComplete(); })}));
}

void UnblockGamePlay::fnStageClearActionComplete() {
    // The 0.5 s fade is over before the 0.75 s wait below ends, so the waves start from dark
    // lights.
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo)
        if (m_rules.at(tile.vMapPos).blockId > 0)
            for (Sprite* light : {tile.pLightSprite2, tile.pLightSprite})
                if (light) light->runAction(fadeOut(kLightOut));
    // The board leaves for the result screen's place, clipping node and all.
    m_pCues->leave(*m_pTileParent, kUnblockRow.result);
    m_pTileParent->runAction(sequence({delay(kEndAnimationAfter), call([this] { fnStageEndClearAction(); })}));
}

// m_nSelectBlockID must still name the goal block, since both exitVector and the loop go by it;
// onTouchEnded leaves it alone once the stage is solved.
void UnblockGamePlay::fnStageEndClearAction() {
    const Vec2 out = exitVector();
    for (const tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        const UnblockPiece& piece = m_rules.at(tile.vMapPos);
        if (piece.blockId != m_nSelectBlockID || piece.role != kRoleGoal) continue;
        // The pictures are hidden before they jump home, so the jump is not seen; the next round
        // fades them in there.
        for (Sprite* sprite : {tile.pBlockSprite, tile.pGoalCircleSprite})
            if (sprite)
                sprite->runAction(
                    sequence({fadeIn(kReturnFade), moveBy(kReturnMove, out), fadeOut(0), moveTo(0, tile.vPos)}));
    }
    fnBlockColorChange();
}

void UnblockGamePlay::fnBlockColorChange() {
    int largest = -1;
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        const int id = m_rules.at(tile.vMapPos).blockId;
        largest = std::max(largest, id);
        if (Sprite* light = tile.pLightSprite) {
            // Stopping first keeps one wave on each light; otherwise every round would add another
            // on top of those still running.
            light->stopAllActions();
            light->runAction(wave(id, kWaveLow));
        }
        if (Sprite* light = tile.pLightSprite2) {
            light->stopAllActions();
            light->runAction(repeatForever(wave(id, kWaveLowSecond)));
        }
    }
    // Waits for the highest id's wave: id 5 gives 1.0 + 0.9 = 1.9 s, and with the gap the next
    // round starts after 2.2 s. With no tiles largest stays -1 and only the gap is left.
    const float longest = largest < 0 ? 0 : static_cast<float>(largest) * kWaveStep + kWaveLength;
    // The call leads back here through fnStageEndClearAction, so the rounds go on for as long as
    // the node runs its actions. It captures this, so those actions must not outlive the object.
    m_pTileParent->runAction(sequence({delay(longest + kCycleGap), call([this] { fnStageEndClearAction(); })}));
}

} // namespace lumidor
