// The drags that slide SLIDE's pieces: a touch takes hold of a piece, the drag locks to one axis, and a drag past a
// third of the piece's half width commits the move into the free neighbour; after each move the line is followed
// again from the start bulb, and the clear lights it once it joins the bulbs.
#include "games/rearrange/slide/SlideGamePlay.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameSound.h"

#include <cmath>

namespace lumidor {
namespace {

constexpr const char* kMoveSound = "Sound/fill.wav";
constexpr float kThresholdShare = 0.33F * 0.5F;
constexpr float kBareThreshold = 25;
constexpr float kSlideTime = 0.025F;
constexpr float kDragGain = 2;

// The drag's own lock, numbered apart from the line's travel.
enum DragLock { kFree = 0, kRight = 1, kUp = 2, kLeft = 3, kDown = 4 };

Hud* hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

} // namespace

void SlideGamePlay::setUndoButton() const {
    if (Hud* panel = hud()) panel->Undo_Controller(m_pRules && !m_pRules->undoList().empty());
}

std::optional<int> SlideGamePlay::tileAtPoint(Vec2 p) const {
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i)
        if (const Sprite* base = m_vecTileInfo[static_cast<std::size_t>(i)].pBase)
            if (base->getBoundingBox().contains(p)) return i;
    return std::nullopt;
}

bool SlideGamePlay::onTouchBegan(const Touch& touch) {
    if (!m_pRules || fnIsSolved()) return true;
    const auto at = tileAtPoint(m_pBoardNode->convertToNodeSpace(touch.location));
    if (!at || !m_pRules->canDrag(*at)) return true;
    if (fnIsTutorial() && m_pRules->tiles()[static_cast<std::size_t>(*at)].cell != m_posTutoCell) return true;
    // A piece may still be gliding from the last commit, so the pieces are put in place before a
    // new one is held.
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) placePiece(i);
    m_posTouchStart = m_pBoardNode->convertToNodeSpace(touch.location);
    m_pTouchTile = at;
    return true;
}

void SlideGamePlay::onTouchMoved(const Touch& touch) {
    if (!m_pTouchTile || !m_pRules || fnIsSolved()) return;
    // Runs on the first move event of a touch. fnLightOn must come before the flag is set: while
    // the flag is false it leaves the held piece's cell out of the walk, so the line is shown as
    // if the piece were gone.
    if (!m_bDragReset) {
        fnLightOn();
        m_bDragReset = true;
    }
    const int dragged = *m_pTouchTile;
    tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(dragged)];
    if (tile.pLineOn) tile.pLineOn->setVisible(false);
    if (tile.pLineMid) tile.pLineMid->setVisible(false);
    if (tile.pBlockOn) tile.pBlockOn->setVisible(false);
    if (tile.pBlock) tile.pBlock->setVisible(true);
    const float c = tile.pBlock ? tile.pBlock->getContentSize().width * tile.fScale * kThresholdShare : kBareThreshold;
    const Vec2 p = m_pBoardNode->convertToNodeSpace(touch.location);
    const float dx = p.x - m_posTouchStart.x, dy = p.y - m_posTouchStart.y;
    std::optional<SlideTravel> way;
    bool commits = false;
    switch (m_nDragDirect) {
    // While free, the larger travel picks the axis anew at each event, a tie going to the
    // vertical. The lock closes only when the smaller travel passes c / 2: with c = 16, dx = 12
    // and dy = 3 stay free, while dx = 12 and dy = 9 lock to the right, and a later dy = 30 no
    // longer turns the piece.
    case kFree:
        if (std::abs(dx) > std::abs(dy)) {
            commits = std::abs(dx) > c;
            if (std::abs(dy) > c / 2) m_nDragDirect = dx < 0 ? kLeft : kRight;
            way = dx < 0 ? SlideTravel::Left : SlideTravel::Right;
        } else if (dy != 0) {
            commits = std::abs(dy) > c;
            if (std::abs(dy) > c / 2) m_nDragDirect = dy < 0 ? kDown : kUp;
            way = dy < 0 ? SlideTravel::Down : SlideTravel::Up;
        }
        break;
    case kRight:
    case kLeft:
        commits = std::abs(dx) > c;
        // A locked drag moves only to its own side; pulled back past the start, it has no way. The
        // dx != 0 test matters for kLeft, where dx = 0 would otherwise pass as a move to the left.
        if ((m_nDragDirect == kRight) == (dx > 0) && dx != 0) way = dx > 0 ? SlideTravel::Right : SlideTravel::Left;
        break;
    default:
        commits = std::abs(dy) > c;
        if ((m_nDragDirect == kUp) == (dy > 0) && dy != 0) way = dy > 0 ? SlideTravel::Up : SlideTravel::Down;
        break;
    }
    const auto target = way ? m_pRules->neighbour(dragged, *way) : std::nullopt;
    // A blocked way puts the piece back but keeps it held, so the same touch can still find
    // another way.
    if (!target || m_vecTileInfo[static_cast<std::size_t>(*target)].pBlock) {
        placePiece(dragged);
        return;
    }
    const bool level = *way == SlideTravel::Left || *way == SlideTravel::Right;
    const Vec2 offset = level ? Vec2{kDragGain * dx, 0} : Vec2{0, kDragGain * dy};
    for (Sprite** sprite : tile.piece())
        if (*sprite) (*sprite)->setPosition(tile.posScreen + offset);
    if (!commits) return;
    ++m_nMoveCount;
    // m_bDragReset is true here, so the walk in fnChangeTile counts the moved piece where it now
    // stands. The move is recorded there too, before setUndoButton reads the list. Clearing
    // m_pTouchTile afterwards limits one touch to one cell.
    fnChangeTile(dragged, *target, false);
    setUndoButton();
    m_pTouchTile.reset();
    m_posTouchStart = {};
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kMoveSound);
}

void SlideGamePlay::onTouchEnded(const Touch& /*touch*/) {
    if (m_pTouchTile) placePiece(*m_pTouchTile);
    m_pTouchTile.reset();
    m_nDragDirect = kFree;
    m_bDragReset = false;
    m_posTouchStart = {};
}

// Exchanges the pieces in the rules and then the sprite pointers, so that one index means the same
// piece in both; fnLightOn comes last because showWalk reads both by that index.
void SlideGamePlay::fnChangeTile(int from, int to, bool undo) {
    m_pRules->move(from, to, undo);
    tagSLIDETILEINFO &a = m_vecTileInfo[static_cast<std::size_t>(from)],
                     &b = m_vecTileInfo[static_cast<std::size_t>(to)];
    const auto pa = a.piece(), pb = b.piece();
    // After the swap, pa holds what came from the target, put in place at once, and pb the moved
    // piece, which glides unless this is an undo. Older actions are stopped first, as a running
    // glide would pull a sprite away from its new cell.
    for (std::size_t k = 0; k < pa.size(); ++k) {
        std::swap(*pa[k], *pb[k]);
        if (Sprite* now = *pa[k]) {
            now->stopAllActions();
            now->setPosition(a.posScreen);
        }
        if (Sprite* now = *pb[k]) {
            now->stopAllActions();
            if (undo)
                now->setPosition(b.posScreen);
            else
                now->runAction(moveTo(kSlideTime, b.posScreen));
        }
    }
    fnLightOn();
}

void SlideGamePlay::showWalk(const SlideWalk& walk) {
    // Darkens every tile first, so that what an earlier walk lit does not stay on when the line no
    // longer reaches it.
    for (tagSLIDETILEINFO& tile : m_vecTileInfo) {
        if (tile.pLineOn) tile.pLineOn->setVisible(false);
        if (tile.pLineMid) tile.pLineMid->setVisible(false);
        if (tile.pBlockOn) tile.pBlockOn->setVisible(false);
        if (tile.pBlock) tile.pBlock->setVisible(true);
        tile.bLight = false;
    }
    for (const SlideWalkStep& step : walk.steps) {
        tagSLIDETILEINFO& tile = m_vecTileInfo[static_cast<std::size_t>(step.tile)];
        const SlideTile& rule = m_pRules->tiles()[static_cast<std::size_t>(step.tile)];
        if (tile.pLineMid) tile.pLineMid->setVisible(true);
        if (rule.piece.lineType == kSlideStartBulb || rule.piece.lineType == kSlideEndBulb) {
            if (tile.pBulbNormal) tile.pBulbNormal->setVisible(true);
        } else if (rule.answerType != kSlideStartBulb && rule.cellType == kSlideLitCell && tile.pBlockOn) {
            tile.pBlockOn->setVisible(true);
            if (tile.pBlock) tile.pBlock->setVisible(false);
        }
    }
}

bool SlideGamePlay::fnLightOn() {
    // The skip lasts from taking hold of a piece until the first move event, and goes by answer
    // because the walk tells cells apart by it.
    const std::optional<SlideCell> skipped =
        m_pTouchTile && !m_bDragReset ? std::optional{m_pRules->tiles()[static_cast<std::size_t>(*m_pTouchTile)].answer}
                                      : std::nullopt;
    const SlideWalk walk = m_pRules->walk(skipped);
    showWalk(walk);
    m_nTileConnectCount = walk.connectCount;
    return walk.joined;
}

void SlideGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    // The moved piece stops sliding, so that the line lights where it lies.
    for (int i = 0; i < std::ssize(m_vecTileInfo); ++i) placePiece(i);
    removeTutorial();
    fnFireBaseLog();
    lightAnimated(m_pRules->walk());
}

} // namespace lumidor
