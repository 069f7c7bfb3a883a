// UNBLOCK's hint, which takes one ordinary block off the board for the rest of the stage, its undo of the newest
// move, and the tutorial hand that shows first the block to clear away and then the goal block's way out.
#include "games/rearrange/unblock/UnblockGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <algorithm>

namespace lumidor {

using namespace unblock;

namespace {

constexpr const char* kHandImage = "game/unblock/unblock_tuto_hand0002.png";
constexpr Vec2 kHandAnchor{0.16875F, 0.74375F};
constexpr int kHandZ = 6;
constexpr float kHandRest = 0.3F;
constexpr float kHandGlide = 0.8F;
constexpr float kHandPause = 0.3F;
constexpr UnblockPoint kGoalTarget{3, 2};
constexpr UnblockPoint kBlockTarget{2, 0};

} // namespace

HintOffer UnblockGamePlay::hintOffer() const {
    // No hint once the goal block is on its way out.
    if (fnIsSolved()) return HintOffer::NotNow;
    return m_rules.removableBlocks().empty() ? HintOffer::NoneLeft : HintOffer::Give;
}

void UnblockGamePlay::giveHint() {
    const std::vector<int> ids = m_rules.removableBlocks();
    if (ids.empty()) return;
    const int id = ids[static_cast<std::size_t>(GameMath::fnRandom(0, static_cast<int>(ids.size()) - 1))];
    if (m_nSelectBlockID == id) {
        // The finger held the block that goes: the drag ends with it.
        m_nSelectBlockID = 0;
        m_bBlockMoved = false;
    }
    m_vecHintBlockID.push_back(id);
    removeBlockPictures(id);
    std::erase_if(m_vecUndoInfo, [id](const UnblockMove& move) { return move.blockId == id; });
    setUndoButton();
}

void UnblockGamePlay::fnUndo() {
    // A solved board keeps the placement that solved it.
    if (fnIsSolved() || m_vecUndoInfo.empty()) return;
    const UnblockMove move = m_vecUndoInfo.back();
    m_vecUndoInfo.pop_back();
    if (m_nSelectBlockID == move.blockId) m_nSelectBlockID = 0;
    m_rules.undo(move);
    followSwaps();
    for (const UnblockPoint cell : m_rules.cellsOf(move.blockId))
        if (tagUNBLOCKTILEINFO* tile = cellAt(cell))
            for (Sprite* sprite : {tile->pBlockSprite, tile->pGoalCircleSprite})
                if (sprite) {
                    sprite->stopAllActions();
                    sprite->setPosition(tile->vPos);
                }
    setUndoButton();
}

void UnblockGamePlay::removeTutorialHand() {
    if (m_pTutorialHand) m_pTutorialHand->removeFromParent();
    m_pTutorialHand = nullptr;
}

void UnblockGamePlay::fnTutorialAction() {
    if (m_nTutorialStep < 1 || !m_pTileParent) return;
    // Step 2 shows block 2; once a hint has taken it away, the goal block is all that is left to show.
    const auto ends = [this](int step) {
        std::vector<const tagUNBLOCKTILEINFO*> found;
        for (const tagUNBLOCKTILEINFO& tile : m_vecTileInfo) {
            const UnblockPiece& piece = m_rules.at(tile.vMapPos);
            const bool shown =
                step == 1 ? piece.role == kRoleGoal : piece.role == kRoleOrdinary && piece.blockId == step;
            if (shown && piece.part == kPartEnd) found.push_back(&tile);
        }
        return found;
    };
    std::vector<const tagUNBLOCKTILEINFO*> shown = ends(m_nTutorialStep);
    if (shown.size() < 2 && m_nTutorialStep != 1) {
        m_nTutorialStep = 1;
        shown = ends(1);
    }
    const tagUNBLOCKTILEINFO* target = cellAt(m_nTutorialStep == 1 ? kGoalTarget : kBlockTarget);
    if (shown.size() < 2 || !target) {
        removeTutorialHand();
        return;
    }
    if (!m_pTutorialHand) {
        auto hand = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kHandImage);
        if (!hand) return;
        hand->setAnchorPoint(kHandAnchor);
        // Above the clipped pieces but not clipped itself, so the hand stays whole beside the board's edge.
        m_pTutorialHand = m_pTileParent->addChild(std::move(hand), kHandZ);
    }
    const Vec2 e1 = shown[0]->vPos, e2 = shown[1]->vPos, t = target->vPos;
    const float c = cellPitch(*target);
    const bool vertical = m_rules.at(shown[0]->vMapPos).axis == kAxisVertical;
    const Vec2 start = vertical ? Vec2{e1.x, e1.y + (e2.y - e1.y) / 2} : Vec2{e1.x + (e2.x - e1.x) / 2, e1.y};
    const Vec2 end = vertical ? Vec2{t.x, t.y + c / 2} : Vec2{t.x - c / 2, t.y};
    m_pTutorialHand->stopAllActions();
    m_pTutorialHand->setPosition(start);
    m_pTutorialHand->runAction(
        sequence({delay(kHandRest), moveTo(kHandGlide, end), delay(kHandPause), call([this] { fnTutorialAction(); })}));
}

} // namespace lumidor
