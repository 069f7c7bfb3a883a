// The cell-piece drags: a piece lifted from the tray or the board, carried with a preview of where it would land, and
// laid on open targets of its shape or sent back to the tray.
#include "games/fit/cell/CellPieceGame.h"

#include "core/GameBase.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumidor::cell {
namespace {

constexpr float kTrayHitFactor = 0.9F;
// Half the drawn height, so the circle that counts as a hit just touches the upper and lower edge
// of the picture.
constexpr float kBoardHitFactor = 0.5F;
constexpr float kLift = 120;
constexpr float kLyingScale = 0.9F;
// The lift takes three ticks, at 30, 60 and 90 degrees, which puts the piece at 0.5, 0.87 and 1 of
// its way. It ends at 90 because the sine is greatest there.
constexpr int kBounceStep = 30;
constexpr int kBounceEnd = 90;
// Added to a cell's own order while it is carried, which also marks it as lifted: endDrag takes
// any tray cell at or above this value for one to put back.
constexpr int kLiftedZ = 10000;
constexpr int kTrayCellZ = 5;
constexpr int kLyingFlashZ = 6;
// The node a piece is picked from gets the high order and the other the low one, so a carried
// piece is drawn over both the board and the tray.
constexpr int kLowZ = 1;
constexpr int kHighZ = 2;
constexpr std::uint8_t kPreviewOpacity = 140;
constexpr std::uint8_t kLyingFlashOpacity = 230;
constexpr float kGrowTime = 0.05F;
constexpr float kFlashWait = 0.05F;
constexpr float kFlashIn = 0.1F;
constexpr float kFlashOut = 0.5F;
constexpr Rgb kPaperShade{82, 89, 107};
constexpr std::uint8_t kPaperTrayShade = 20;
constexpr const char* kDropSound = "Sound/Foward.WAV";

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float sine(int degrees) {
    return std::sin(static_cast<float>(degrees) * std::numbers::pi_v<float> / 180);
}

} // namespace

// Returns the first tile in grid order whose circle holds the touch, not the nearest one. Hidden
// tray cells are passed over, since they belong to pieces that lie on the board; a board tile
// without a piece has no cell picture at all.
tagCELLTILEINFO* CellPieceGame::fnFineTileAtTouch(const Touch& touch, bool tray) const {
    const float s = GameBase::fnScreenViewSizeScale();
    Node* node = tray ? m_pTray : m_pBoard;
    if (!node) return nullptr;
    const Vec2 at = node->convertToNodeSpace(touch.location);
    for (const auto& tile : tray ? m_vecTrayTile : m_vecBoardTile) {
        const Sprite* cell = tile->m_pCell;
        if (!cell || (tray && !cell->isVisible())) continue;
        const float reach = tray ? cell->getContentSize().width * cell->getScale() * s * kTrayHitFactor
                                 : cell->getContentSize().height * cell->getScale() * kBoardHitFactor;
        if (distance(at, cell->getPosition()) <= reach) return tile.get();
    }
    return nullptr;
}

// On the tutorial stage a piece can be picked up if it is the one the hand is showing and has not
// been placed before.
bool CellPieceGame::tutorialRefuses(int id) const {
    return fnIsTutorial() && (std::ranges::find(m_vecTutoPlaced, id) != m_vecTutoPlaced.end() || id != m_nTutoPieceId);
}

bool CellPieceGame::onTouchBegan(const Touch& touch) {
    if (fnIsSolved() || !m_bValid) return true;
    // One finger plays; a second one while a piece is carried is not a new pick-up.
    if (m_nDragPiece >= 0) return false;
    // The tray is asked before the board, so it wins where the two overlap.
    if (tagCELLTILEINFO* tray = fnFineTileAtTouch(touch, true)) return pickFromTray(touch, *tray);
    if (tagCELLTILEINFO* lying = fnFineTileAtTouch(touch, false)) return pickFromBoard(touch, *lying);
    return true;
}

bool CellPieceGame::pickFromTray(const Touch& touch, tagCELLTILEINFO& hit) {
    // The tile is matched by address: the pieces hold pointers into the same grid that the hit
    // test searched.
    const auto found = std::ranges::find_if(m_vecPiece, [&](const tagCELLOBJECTINFO& p) {
        return std::ranges::find(p.m_vecTrayTile, &hit) != p.m_vecTrayTile.end();
    });
    m_pTray->setLocalZOrder(kHighZ);
    m_pBoard->setLocalZOrder(kLowZ);
    if (found == m_vecPiece.end()) return true;
    const tagCELLOBJECTINFO& piece = *found;
    if (tutorialRefuses(piece.m_nId)) return false;
    if (m_pTutoHand) {
        m_pTutoHand->stopAllActions();
        m_pTutoHand->setVisible(false);
    }
    // This index serves m_vecPiece and m_board alike, because fnCreateStage fills both from one
    // list in the same order.
    m_nDragPiece = static_cast<int>(found - m_vecPiece.begin());
    // The source of the drag: 2 is the tray, 1 the board and 0 no drag. It decides which node's
    // coordinates the carried sprites use and whose pictures a drop has to remove.
    m_nDragFrom = 2;
    m_vLastTouch = touch.location;
    m_vecDragTile = piece.m_vecTrayTile;
    m_vecDragShape.clear();
    const float s = GameBase::fnScreenViewSizeScale();
    // The piece takes its board spacing where it stands: its cells step as its targets do on the board. A decoy has
    // no targets, so its own cells, which step the same way, stand in for them.
    const auto boardPoint = [&](std::size_t j) {
        const CellPiece& rulesPiece = m_board.piece(m_nDragPiece);
        if (j < piece.m_vecBoardTile.size()) return m_pBoard->convertToWorldSpace(piece.m_vecBoardTile[j]->m_vPos);
        const GridCell c = rulesPiece.tray[j];
        const Vec2 local{m_look.boardPitch.x * s * static_cast<float>(c.x) + m_look.boardOrigin.x,
                         m_look.boardPitch.y * s * static_cast<float>(c.y) +
                             m_look.boardOddLift * s * static_cast<float>(c.x % 2) + m_look.boardOrigin.y};
        return m_pBoard->convertToWorldSpace(local);
    };
    // Shifts the board layout so that the piece's first cell stays where it stands in the tray and
    // the others spread out around it. The piece must have at least one tray cell.
    const Vec2 offset = m_pTray->convertToWorldSpace(m_vecDragTile.front()->m_vPos) - boardPoint(0);
    float xmin = 1e9F, xmax = -1e9F;
    std::size_t lowest = 0;
    for (std::size_t j = 0; j < m_vecDragTile.size(); ++j) {
        tagCELLTILEINFO& tile = *m_vecDragTile[j];
        // The shape is taken from the resting places, which the lift and the finger do not change,
        // so matchDrop compares against a fixed pattern.
        m_vecDragShape.push_back(tile.m_vPos);
        xmin = std::min(xmin, tile.m_vPos.x);
        xmax = std::max(xmax, tile.m_vPos.x);
        const Vec2 p = m_pTray->convertToNodeSpace(boardPoint(j) + offset);
        tile.m_vDragBase = p;
        if (tile.m_pCell) {
            tile.m_pCell->setScale(s);
            tile.m_pCell->setPosition(p);
        }
        if (p.y < m_vecDragTile[lowest]->m_vDragBase.y) lowest = j;
    }
    const Vec2 at = m_pTray->convertToNodeSpace(touch.location);
    // The sprites are children of the tray, so its zoom multiplies their scale. With s = 1, a zoom
    // of 1.25 and a tray scale of 0.5, the growth is 1 / 1.25 - 0.5 = 0.3; at the top a cell has
    // 0.8, which shows as 0.8 * 1.25 = 1. The lift is divided by the zoom for the same reason.
    const float zoom = m_pTray->getScale();
    // At the top of the lift the piece shows at the board's size.
    m_bounce = {.bActive = true,
                .nAngle = 0,
                .fScaleAmp = std::max(0.0F, s / zoom - m_vecDragTile.front()->m_fScale),
                .vMoveAmp = {at.x - (xmin + xmax) / 2, at.y - m_vecDragTile[lowest]->m_vDragBase.y + kLift / zoom}};
    return true;
}

bool CellPieceGame::pickFromBoard(const Touch& touch, tagCELLTILEINFO& hit) {
    m_vLastTouch = touch.location;
    // The rules board, not the picture, says which piece lies under the touch. An empty cell
    // starts no drag.
    const auto lying = m_board.pieceAt(hit.m_vMapPos);
    m_pTray->setLocalZOrder(kLowZ);
    m_pBoard->setLocalZOrder(kHighZ);
    if (!lying) return true;
    // Pieces placed on the tutorial stage stay where the tutorial put them.
    if (fnIsTutorial()) return false;
    m_nDragPiece = *lying;
    m_nDragFrom = 1;
    m_vecDragTile.clear();
    m_vecDragShape.clear();
    const float s = GameBase::fnScreenViewSizeScale();
    float xmin = 1e9F, xmax = -1e9F, ymin = 1e9F;
    for (const GridCell c : m_board.lying(*lying)) {
        tagCELLTILEINFO* tile = boardTile(c);
        m_vecDragTile.push_back(tile);
        m_vecDragShape.push_back(tile->m_vPos);
        xmin = std::min(xmin, tile->m_vPos.x);
        xmax = std::max(xmax, tile->m_vPos.x);
        ymin = std::min(ymin, tile->m_vPos.y);
        if (tile->m_pCell) {
            tile->m_vDragBase = tile->m_pCell->getPosition();
            tile->m_pCell->setScale(s * kLyingScale);
        }
        if (tile->m_pShade) tile->m_pShade->setOpacity(255);
    }
    // The piece is taken off the rules board after the loop, because the loop still reads from it
    // which cells the piece lies on.
    m_board.lift(*lying);
    const Vec2 at = m_pBoard->convertToNodeSpace(touch.location);
    m_bounce = {
        .bActive = true, .nAngle = 0, .fScaleAmp = 0, .vMoveAmp = {at.x - (xmin + xmax) / 2, at.y - ymin + kLift}};
    return true;
}

// Runs once a frame from fnTick. Each position is worked out afresh from the drag base and not
// added to the last one: a move of 200 gives 100, 173 and then 200, so no rounding builds up.
void CellPieceGame::tickBounce() {
    if (!m_bounce.bActive || m_nDragPiece < 0) return;
    m_bounce.nAngle += kBounceStep;
    const float f = sine(m_bounce.nAngle);
    for (tagCELLTILEINFO* tile : m_vecDragTile) {
        Sprite* cell = tile->m_pCell;
        if (!cell) continue;
        const float scale = m_bounce.fScaleAmp * f + tile->m_fScale;
        cell->setScale(m_nDragFrom == 2 ? scale * m_look.liftScale : scale);
        cell->setPosition(tile->m_vDragBase + m_bounce.vMoveAmp * f);
        // The test keeps the three ticks from adding the lift three times.
        if (cell->getLocalZOrder() < kLiftedZ) cell->setLocalZOrder(cell->getLocalZOrder() + kLiftedZ);
    }
    if (m_bounce.nAngle >= kBounceEnd) m_bounce = CellBounce();
}

void CellPieceGame::moveDragged(Vec2 delta) {
    // The sprites live in a scaled node; the finger's move is the screen's.
    const Node* node = m_nDragFrom == 2 ? m_pTray : m_pBoard;
    // Children of a scaled node move by the scale times their own step, so the finger's way is
    // divided by it: at a scale of 1.25 a move of 10 on the screen is 8 inside the node.
    const float scale = node->getScale();
    for (tagCELLTILEINFO* tile : m_vecDragTile)
        if (tile->m_pCell) tile->m_pCell->setPosition(tile->m_pCell->getPosition() + delta * (1 / scale));
}

// Paints all open targets as they look at rest. It runs before every new preview and before every
// drop, so no target keeps the colour of a place the piece has left.
void CellPieceGame::resetPreview() {
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    for (const GridCell c : m_board.openTargets())
        if (Sprite* shade = boardTile(c)->m_pShade) {
            shade->setColor(paper ? kPaperShade : Rgb{0, 0, 0});
            shade->setOpacity(paper && m_look.zoomsTray ? kPaperTrayShade : 255);
        }
}

// Gives the board cells the carried piece would take, or an empty list if it cannot be laid here.
// Dragged cells and targets are compared in world space, because they may hang in nodes of
// different scale. Nothing changes, so the preview and the drop can both ask.
std::vector<GridCell> CellPieceGame::matchDrop() const {
    const float s = GameBase::fnScreenViewSizeScale();
    std::vector<Vec2> dragged;
    const Node* node = m_nDragFrom == 2 ? m_pTray : m_pBoard;
    for (const tagCELLTILEINFO* tile : m_vecDragTile)
        if (tile->m_pCell) dragged.push_back(node->convertToWorldSpace(tile->m_pCell->getPosition()));
    const std::vector<GridCell> open = m_board.openTargets();
    std::vector<Vec2> places;
    float radius = 0;
    for (const GridCell c : open) {
        const tagCELLTILEINFO* tile = boardTile(c);
        // One place is added per open cell in the same order, so an index from the matching can be
        // used on the open list below.
        places.push_back(m_pBoard->convertToWorldSpace(tile->m_vPos));
        if (tile->m_pShade && radius == 0)
            radius = tile->m_pShade->getContentSize().height * m_look.matchFactor * (m_look.zoomsTray ? 1 : s);
    }
    std::vector<GridCell> cells;
    // The prefix is needed: inside this class the plain name would find the member and not the
    // free function.
    for (const int index : cell::matchDrop(dragged, m_vecDragShape, places, radius))
        cells.push_back(open[static_cast<std::size_t>(index)]);
    if (!m_board.canPlace(m_nDragPiece, cells)) return {};
    return cells;
}

void CellPieceGame::onTouchMoved(const Touch& touch) {
    if (fnIsSolved() || m_nDragPiece < 0) return;
    const Vec2 delta = touch.location - m_vLastTouch;
    m_vLastTouch = touch.location;
    moveDragged(delta);
    resetPreview();
    const Rgb colour = fnGetColorValue(m_vecPiece[static_cast<std::size_t>(m_nDragPiece)].m_nId);
    for (const GridCell c : matchDrop())
        if (Sprite* shade = boardTile(c)->m_pShade) {
            shade->setColor(colour);
            shade->setOpacity(kPreviewOpacity);
        }
}

void CellPieceGame::onTouchEnded(const Touch& touch) {
    if (fnIsSolved() || m_nDragPiece < 0) return;
    // The last stretch of the finger's way is applied before matching, so the drop is judged where
    // the finger left the screen.
    const Vec2 delta = touch.location - m_vLastTouch;
    m_vLastTouch = touch.location;
    moveDragged(delta);
    resetPreview();
    const std::vector<GridCell> cells = matchDrop();
    const tagCELLOBJECTINFO& piece = m_vecPiece[static_cast<std::size_t>(m_nDragPiece)];
    const bool fromTray = m_nDragFrom == 2;
    // In the tutorial a piece from the tray has to cover its own targets, in whatever order the
    // cells were matched. Any other drop sends it back and starts the hand again, which the
    // pick-up had hidden. Decoys have no targets and skip this test.
    if (fromTray && fnIsTutorial() && !piece.m_vecBoardTile.empty()) {
        const auto& own = m_board.piece(m_nDragPiece).targets;
        const bool onOwn = !cells.empty() && std::ranges::all_of(own, [&](GridCell c) {
            return std::ranges::find(cells, c) != cells.end();
        });
        if (!onOwn) {
            sendBackToTray();
            endDrag();
            fnTutorialHandMove();
            return;
        }
    }
    const bool placed = !cells.empty();
    if (placed)
        dropOnBoard(cells, fromTray);
    else
        sendBackToTray();
    endDrag();
    // The drop that solves the board is the host's cue for the clear, which has its own sound.
    if (!placed || fnIsSolved()) return;
    // The sound depends on how many pieces are out of the tray, counting the one just laid: the
    // third piece out asks for number 3.
    int out = 0;
    for (int i = 0; i < m_board.pieceCount(); ++i) out += m_board.inTray(i) ? 0 : 1;
    if (const GameSound* sound = GameSound::getShareGameSound(); sound && out > 0)
        sound->fnPlaySoundEffect(kDropSound, out);
}

void CellPieceGame::onTouchCancelled(const Touch&) {
    if (m_nDragPiece < 0) return;
    // An interrupted drag puts the piece back in the tray, so it can always be picked up again.
    resetPreview();
    sendBackToTray();
    endDrag();
    if (fnIsTutorial()) fnTutorialHandMove();
}

void CellPieceGame::dropOnBoard(const std::vector<GridCell>& cells, bool fromTray) {
    const tagCELLOBJECTINFO& piece = m_vecPiece[static_cast<std::size_t>(m_nDragPiece)];
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The old pictures go before the new ones are made. A piece may be laid on cells it has just
    // left, and a picture still standing there would keep the loop below from making its own.
    if (!fromTray)
        for (tagCELLTILEINFO* tile : m_vecDragTile) {
            if (tile->m_pCell) tile->m_pCell->removeFromParent();
            tile->m_pCell = nullptr;
        }
    for (std::size_t m = 0; m < cells.size(); ++m) {
        tagCELLTILEINFO& target = *boardTile(cells[m]);
        float grownFrom = target.m_fScale;
        if (fromTray) {
            tagCELLTILEINFO& tray = *m_vecDragTile[m];
            if (tray.m_pCell) {
                // The board picture starts at the size the carried one had and eases to the
                // board's scale, so the change of sprite does not jump. The tray picture is hidden
                // and put back at its resting place, ready for a later return.
                grownFrom = tray.m_pCell->getScale();
                tray.m_pCell->setVisible(false);
                tray.m_pCell->setScale(tray.m_fScale);
                tray.m_pCell->setPosition(tray.m_vPos);
            }
        }
        if (!target.m_pCell)
            if (auto made = images.fnCreateImg(numbered("block_off", piece.m_nId))) {
                made->setAnchorPoint({0.5F, 0.5F});
                made->setPosition(target.m_vPos);
                made->setScale(grownFrom);
                made->runAction(scaleTo(kGrowTime, target.m_fScale));
                target.m_pCell = m_pBoard->addChild(std::move(made), kTrayCellZ);
            }
        // The flash of an earlier drop is replaced. The new one stays at no opacity after its 0.65
        // s, and the clear uses it again.
        if (target.m_pFlash) target.m_pFlash->removeFromParent();
        target.m_pFlash = nullptr;
        if (auto flash = images.fnCreateImg(numbered("block_on", piece.m_nId))) {
            flash->setAnchorPoint({0.5F, 0.5F});
            flash->setPosition(target.m_vPos);
            flash->setScale(target.m_fScale);
            flash->setOpacity(0);
            flash->runAction(
                sequence(delay(kFlashWait), fadeTo(kFlashIn, fromTray ? 255 : kLyingFlashOpacity), fadeOut(kFlashOut)));
            target.m_pFlash = m_pBoard->addChild(std::move(flash), fromTray ? kTrayCellZ : kLyingFlashZ);
        }
    }
    m_board.place(m_nDragPiece, cells);
    if (fromTray && fnIsTutorial()) {
        ++m_nTutoStep;
        // The id is noted before the hand moves on, because fnTutorialHandMove overwrites
        // m_nTutoPieceId with the next piece.
        m_vecTutoPlaced.push_back(m_nTutoPieceId);
        fnTutorialHandMove();
    }
}

// A piece carried from the board has pictures of its own there, which are removed, while its
// hidden tray pictures come back. A piece from the tray just has its pictures reset. The drag
// state must still be set, so endDrag comes after this.
void CellPieceGame::sendBackToTray() {
    if (m_nDragFrom == 1)
        for (tagCELLTILEINFO* tile : m_vecDragTile) {
            if (tile->m_pCell) tile->m_pCell->removeFromParent();
            tile->m_pCell = nullptr;
        }
    m_board.lift(m_nDragPiece);
    for (tagCELLTILEINFO* tile : m_vecPiece[static_cast<std::size_t>(m_nDragPiece)].m_vecTrayTile)
        if (tile->m_pCell) {
            tile->m_pCell->setVisible(true);
            tile->m_pCell->setScale(tile->m_fScale);
            tile->m_pCell->setPosition(tile->m_vPos);
        }
}

void CellPieceGame::endDrag() {
    // Board pictures need no such reset: dropOnBoard and sendBackToTray have already removed the
    // ones that were carried. The piece index is cleared after this loop, which still needs it.
    if (m_nDragPiece >= 0)
        for (tagCELLTILEINFO* tile : m_vecPiece[static_cast<std::size_t>(m_nDragPiece)].m_vecTrayTile)
            if (tile->m_pCell && tile->m_pCell->getLocalZOrder() >= kLiftedZ) tile->m_pCell->setLocalZOrder(kTrayCellZ);
    m_nDragPiece = -1;
    m_nDragFrom = 0;
    m_vecDragTile.clear();
    m_vecDragShape.clear();
    m_bounce = CellBounce();
}

} // namespace lumidor::cell
