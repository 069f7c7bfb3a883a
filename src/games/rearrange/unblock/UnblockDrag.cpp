// The drags that slide UNBLOCK's blocks: the pictures follow the finger along the block's axis, the cells follow
// one at a time once the pictures have travelled half a cell, and the goal block leaves through a free exit.
#include "games/rearrange/unblock/UnblockGamePlay.h"

#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameSound.h"

#include <cmath>

namespace lumidor {

using namespace unblock;

namespace {

constexpr float kHalf = 0.5F;
/// Neighbouring cells share their edge; rounding must not open a hairline between them that belongs to neither.
constexpr float kEdgeTolerance = 0.01F;
constexpr float kSnapPerCell = 0.1F;
constexpr float kExitTime = 1.0F;
constexpr float kExitDistance = 720;
constexpr int kTutorialStage = 1;
constexpr UnblockPoint kTutorialRest[] = {{2, 0}, {2, 1}};

Hud* hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

float along(int axis, Vec2 v) {
    return axis == kAxisHorizontal ? v.x : v.y;
}

Vec2 onAxis(int axis, float d) {
    return axis == kAxisHorizontal ? Vec2{d, 0} : Vec2{0, d};
}

void placeAt(Sprite* sprite, Vec2 at) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setPosition(at);
}

} // namespace

void UnblockGamePlay::setUndoButton() const {
    if (Hud* panel = hud()) panel->Undo_Controller(!m_vecUndoInfo.empty());
}

tagUNBLOCKTILEINFO* UnblockGamePlay::fnFindTileInfoAtTouch(const Touch& touch) {
    const Vec2 p = m_pTileParent->convertToNodeSpace(touch.location);
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo)
        if (tile.pTileSprite && tile.pTileSprite->getBoundingBox().contains(p)) return &tile;
    return nullptr;
}

tagUNBLOCKTILEINFO* UnblockGamePlay::fnGetTileInfoAtPos(Vec2 p) {
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        if (!tile.pTileSprite) continue;
        const Size half = tile.pTileSprite->getContentSize() * (kHalf * tile.fScale);
        if (std::abs(p.x - tile.vPos.x) <= half.width + kEdgeTolerance &&
            std::abs(p.y - tile.vPos.y) <= half.height + kEdgeTolerance)
            return &tile;
    }
    return nullptr;
}

void UnblockGamePlay::placePieces(bool onlyDragged) {
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        if (onlyDragged && m_rules.at(tile.vMapPos).blockId != m_nSelectBlockID) continue;
        placeAt(tile.pBlockSprite, tile.vPos);
        placeAt(tile.pGoalCircleSprite, tile.vPos);
    }
}

bool UnblockGamePlay::onTouchBegan(const Touch& touch) {
    if (fnIsSolved() || !m_pStageInfo) return true;
    const tagUNBLOCKTILEINFO* tile = fnFindTileInfoAtTouch(touch);
    if (!tile) return true;
    m_nSelectBlockID = m_rules.at(tile->vMapPos).blockId;
    m_vLastTouchPos = touch.location;
    m_vSelectStartMapPos = m_rules.firstCellOf(m_nSelectBlockID).value_or(UnblockPoint{});
    // A block still gliding onto its cells from the last release lands there before it is taken again.
    if (m_nSelectBlockID != 0) placePieces(true);
    return true;
}

void UnblockGamePlay::onTouchMoved(const Touch& touch) {
    if (fnIsSolved() || m_nSelectBlockID == 0) return;
    fnObjectMoving(touch.location - m_vLastTouchPos);
    m_vLastTouchPos = touch.location;
}

bool UnblockGamePlay::fnObjectMoving(Vec2 delta) {
    const std::vector<UnblockPoint> cells = m_rules.cellsOf(m_nSelectBlockID);
    if (cells.empty()) return false;
    const int axis = m_rules.at(cells.front()).axis;
    if (axis != kAxisHorizontal && axis != kAxisVertical) return false;
    const float d = along(axis, delta);
    if (d == 0) return false;
    for (const UnblockPoint cell : cells) {
        const tagUNBLOCKTILEINFO* tile = cellAt(cell);
        if (!tile || !tile->pTileSprite) return false;
        const Vec2 from = tile->pBlockSprite ? tile->pBlockSprite->getPosition() : tile->vPos;
        const float lead = kHalf * cellPitch(*tile) * (d > 0 ? 1.0F : -1.0F);
        const tagUNBLOCKTILEINFO* probe = fnGetTileInfoAtPos(from + onAxis(axis, d + lead));
        if (!probe) return false; // the leading edge would leave the board
        const int other = m_rules.at(probe->vMapPos).blockId;
        if (other != 0 && other != m_nSelectBlockID) {
            placePieces(false);
            return false;
        }
    }
    for (const UnblockPoint cell : cells) {
        const tagUNBLOCKTILEINFO* tile = cellAt(cell);
        for (Sprite* sprite : {tile->pBlockSprite, tile->pGoalCircleSprite})
            if (sprite) sprite->setPosition(sprite->getPosition() + onAxis(axis, d));
    }
    const tagUNBLOCKTILEINFO& first = *tileAt(cells.front());
    const float offset =
        first.pBlockSprite ? along(axis, first.pBlockSprite->getPosition()) - along(axis, first.vPos) : 0;
    if (std::abs(offset) < kHalf * cellPitch(first)) return false;
    if (m_rules.leave(m_nSelectBlockID)) {
        // The block's cells run up to the exit, and its pictures go with them from where the finger left them.
        followSwaps();
        return false;
    }
    // The cells follow the side the pictures went to, which is the drag's side in every case the probe lets through.
    if (!m_rules.slide(m_nSelectBlockID, offset > 0 ? 1 : -1)) return false;
    followSwaps();
    m_bBlockMoved = true;
    return true;
}

void UnblockGamePlay::followSwaps() {
    for (const auto& [a, b] : m_rules.lastSwaps()) {
        tagUNBLOCKTILEINFO* ta = cellAt(a);
        tagUNBLOCKTILEINFO* tb = cellAt(b);
        if (!ta || !tb) continue;
        std::swap(ta->pBlockSprite, tb->pBlockSprite);
        std::swap(ta->pGoalCircleSprite, tb->pGoalCircleSprite);
    }
}

void UnblockGamePlay::onTouchEnded(const Touch& touch) {
    if (fnIsSolved()) {
        m_bBlockMoved = false;
        return;
    }
    if (m_nSelectBlockID != 0 && touch.location != m_vLastTouchPos) {
        fnObjectMoving(touch.location - m_vLastTouchPos);
        // The last step may have let the goal block out; its exit move is under way.
        if (fnIsSolved()) {
            m_bBlockMoved = false;
            return;
        }
    }
    if (m_bBlockMoved)
        if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kButtonSound);
    snapDragged();
    if (m_nSelectBlockID != 0)
        if (const auto first = m_rules.firstCellOf(m_nSelectBlockID); first && *first != m_vSelectStartMapPos) {
            m_vecUndoInfo.push_back({.from = m_vSelectStartMapPos, .to = *first, .blockId = m_nSelectBlockID});
            setUndoButton();
        }
    m_nSelectBlockID = 0;
    m_vLastTouchPos = {};
    m_vSelectStartMapPos = {};
    if (m_nStageNum == kTutorialStage && m_nTutorialStep > 0) {
        int resting = 0;
        for (const UnblockPoint cell : kTutorialRest)
            if (m_rules.at(cell).blockId == m_nTutorialStep) ++resting;
        if (resting == std::ssize(kTutorialRest)) {
            m_nTutorialStep = 1;
            fnTutorialAction();
        }
    }
    m_bBlockMoved = false;
}

void UnblockGamePlay::snapDragged() {
    const std::vector<UnblockPoint> cells = m_rules.cellsOf(m_nSelectBlockID);
    // A block touching the board's edge along its axis lands at once; elsewhere it glides 0.1 s per cell.
    bool edge = false;
    for (const UnblockPoint cell : cells) {
        const UnblockPiece& piece = m_rules.at(cell);
        edge = edge || (piece.axis == kAxisVertical ? cell.y == 0 || cell.y == m_rules.height() - 1
                                                    : cell.x == 0 || cell.x == m_rules.width() - 1);
    }
    for (tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
        const UnblockPiece& piece = m_rules.at(tile.vMapPos);
        if (m_nSelectBlockID == 0 || piece.blockId != m_nSelectBlockID || edge || !tile.pBlockSprite) {
            placeAt(tile.pBlockSprite, tile.vPos);
            placeAt(tile.pGoalCircleSprite, tile.vPos);
            continue;
        }
        const float offset =
            std::abs(along(piece.axis, tile.pBlockSprite->getPosition()) - along(piece.axis, tile.vPos));
        const float t = offset * kSnapPerCell / (tile.pBlockSprite->getContentSize().width * tile.fScale);
        for (Sprite* sprite : {tile.pBlockSprite, tile.pGoalCircleSprite})
            if (sprite) {
                sprite->stopAllActions();
                sprite->runAction(moveTo(t, tile.vPos));
            }
    }
}

Vec2 UnblockGamePlay::exitVector() const {
    const UnblockPoint goal = m_rules.goal();
    const std::vector<UnblockPoint> cells = m_rules.cellsOf(m_nSelectBlockID);
    const bool horizontal = cells.empty() || m_rules.at(cells.front()).axis == kAxisHorizontal;
    if (horizontal) return {goal.x == 0 ? -kExitDistance : kExitDistance, 0};
    return {0, goal.y == 0 ? -kExitDistance : kExitDistance};
}

void UnblockGamePlay::fnStageClearUnblockMove() {
    removeTutorialHand();
    m_pCues->winSound();
    m_pCues->clearAction();
    // The block slides out from where the finger left it and waits, unseen, on the cells by the exit, where the
    // cleared board shows it again.
    const Vec2 out = exitVector();
    for (const UnblockPoint cell : m_rules.cellsOf(m_nSelectBlockID)) {
        const tagUNBLOCKTILEINFO* tile = cellAt(cell);
        if (!tile || m_rules.at(cell).role != kRoleGoal) continue;
        for (Sprite* sprite : {tile->pBlockSprite, tile->pGoalCircleSprite})
            if (sprite) {
                sprite->stopAllActions();
                sprite->runAction(sequence({moveBy(kExitTime, out), fadeOut(0), moveTo(0, tile->vPos)}));
            }
    }
    m_pTileParent->runAction(sequence({delay(kExitTime), call([this] { fnStageClearAction(); })}));
}

} // namespace lumidor
