// TANGRAM's hand: which piece a touch takes, how a tray piece grows to board size and a board piece lifts to the
// finger, the landing preview, the snap of every corner to the board grid at the drop, and the rebuild of a piece on
// the board or back in the tray.
#include "games/fit/tangram/TangramGamePlay.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace lumidor::tangram {
namespace {

constexpr const char* kTile = "game/tangram/tangram_tile.png";
constexpr const char* kScreen = "game/tangram/tangram_tile_screen.png";
constexpr const char* kEffect = "game/tangram/tangram_tile_effect.png";

// Orders among the children of one parent: the preview lies under the pieces, and the dragged
// piece over its siblings.
constexpr int kPieceZ = 3;
constexpr int kDragZ = 4;
constexpr int kPreviewZ = 1;
constexpr std::uint8_t kPreviewOpacity = 63;
/// A tray piece is taken by a touch this many tray cells around its box.
constexpr float kPickMargin = 3;
/// The screen band that a grown piece is kept inside, in design points.
constexpr float kBandLeft = 10;
constexpr float kBandRight = 710;

// The flash of a solution piece as it is built on the board: a short wait, a quick rise to
// kEffectOpacity, then a slower fade to nothing.
constexpr float kEffectWait = 0.05F;
constexpr float kEffectIn = 0.1F;
constexpr std::uint8_t kEffectOpacity = 180;
constexpr float kEffectOut = 0.5F;

} // namespace

tagTANGRAMOBJINFO* TangramGamePlay::fnFindObjectAtTouch(const Touch& touch) const {
    if (!m_pStageInfo) return nullptr;
    // Among tray pieces near the touch, one whose own box holds it wins over one whose margin does: a large piece
    // touched near its edge is not lost to a small neighbour whose middle is closer.
    tagTANGRAMOBJINFO* nearest = nullptr;
    // Pairs compare their first member first, and false sorts before true, so a box that holds the
    // touch at distance 80 beats a margin that holds it at distance 30. Distance decides between
    // equals.
    std::pair<bool, float> nearestRank{true, std::numeric_limits<float>::max()};
    const float margin = kPickMargin * m_pStageInfo->m_sizeTrayCell.width;
    for (const auto& piece : m_pStageInfo->m_vecObject) {
        if (!piece->m_pClip || !piece->m_pClip->getParent()) continue;
        // Board and tray have their own coordinates, so the touch is converted for the parent that
        // the piece stands in.
        const Vec2 at = piece->m_pClip->getParent()->convertToNodeSpace(touch.location);
        if (piece->onBoard(m_pTileParent)) {
            // A placed piece is matched by its real outline, without a margin, and is returned at
            // once, ahead of any tray piece found so far.
            if (GameMath::fnPolygonInOutCheck(at, m_pStageInfo->positionsOf(piece->m_vecCurKey, true), true))
                return piece.get();
            continue;
        }
        const Rect box{piece->m_vMin, piece->m_size};
        const Rect grown{piece->m_vMin - Vec2{margin, margin},
                         {piece->m_size.width + 2 * margin, piece->m_size.height + 2 * margin}};
        if (!grown.contains(at)) continue;
        const std::pair rank{!box.contains(at),
                             GameMath::fnDistanceOfPointInPoint(at, piece->m_vMin + piece->m_size.asVec2() * 0.5F)};
        if (rank < nearestRank) {
            nearestRank = rank;
            nearest = piece.get();
        }
    }
    return nearest;
}

// Every path returns true, whether or not a piece was taken. m_pDragPiece is what tells the later
// touch calls that a drag runs, and an ignored second finger leaves its state alone.
bool TangramGamePlay::onTouchBegan(const Touch& touch) {
    // A second finger while a drag runs is ignored; so is everything once the board is solved.
    if (fnIsSolved() || m_pDragPiece) return true;
    m_tTouchMoveAllPos = {};
    tagTANGRAMOBJINFO* piece = fnFindObjectAtTouch(touch);
    if (!piece || !piece->m_pClip) return true;
    // The teaching stage lets the player take just the piece that the hand is showing.
    if (fnIsTutorial() && piece->m_nId != m_nTutoPieceId) return true;
    m_pDragPiece = piece;
    piece->m_pClip->setLocalZOrder(kDragZ);
    if (piece->onBoard(m_pTileParent))
        liftFromBoard(*piece, m_pTileParent->convertToNodeSpace(touch.location));
    else
        pickUpFromTray(*piece);
    if (m_pTutoHand) m_pTutoHand->setVisible(false);
    m_vLastTouch = touch.location;
    return true;
}

void TangramGamePlay::pickUpFromTray(tagTANGRAMOBJINFO& piece) {
    const float trayScale = m_pTray->getScale();
    // The growth that makes one tray step as wide as one board cell, allowing for the tray's own
    // scale: a cell of 60, a step of 10 and a tray scale of 1.5 give 60 / 15 = 4.
    const float g = m_pStageInfo->m_sizeCell.width / (m_pStageInfo->m_sizeTrayCell.width * trayScale);
    const float w = piece.m_size.width, h = piece.m_size.height;
    const Vec2 centre = piece.m_vMin + piece.m_size.asVec2() * 0.5F;
    // The grown piece keeps inside the screen band: the overshoot, taken back into tray units.
    const float left =
        convertToWorldSpace(GameMath::fnDisPlaySizeToPos(getContentSize(), {kBandLeft, 0}, kDesignSize)).x;
    const float right =
        convertToWorldSpace(GameMath::fnDisPlaySizeToPos(getContentSize(), {kBandRight, 0}, kDesignSize)).x;
    // The length in world coordinates of one tray unit. Dividing an overshoot by it gives the
    // shift in the units that the clip's position uses.
    const float unit = (m_pTray->convertToWorldSpace({1, 0}) - m_pTray->convertToWorldSpace({0, 0})).x;
    const float leftEdge = m_pTray->convertToWorldSpace({centre.x - w * g / 2, 0}).x;
    const float rightEdge = m_pTray->convertToWorldSpace({centre.x + w * g / 2, 0}).x;
    float shift = 0;
    if (unit > 0 && rightEdge > right) shift = (right - rightEdge) / unit;
    // Tested after the right edge and overwriting its shift, so a piece too wide for the band
    // keeps its left edge inside.
    if (unit > 0 && leftEdge < left) shift = (left - leftEdge) / unit;
    piece.m_pClip->setScale(g);
    // The clip scales about the middle of a box of the piece's size at the origin, while its
    // corners are drawn at tray coordinates; the (1 - g) terms make up for that. Across, the
    // piece's middle stays put; upwards, its lower edge comes to the height of its old middle.
    // With a lower corner at 10, h 20 and g 3, y is -20 + 10 + 30 = 20, and the lower edge lands
    // at 20, the old middle.
    piece.m_pClip->setPosition(
        {shift + (1 - g) * piece.m_vMin.x + w / 2, (1 - g) * piece.m_vMin.y + h / 2 + h * g / 2});
}

// Raises the piece until its lowest corner is level with the finger, leaving it where it was
// across. A corner at 114 and a touch at 200 give a lift of 86.
void TangramGamePlay::liftFromBoard(tagTANGRAMOBJINFO& piece, Vec2 touch) {
    const std::vector<Vec2> polygon = m_pStageInfo->positionsOf(piece.m_vecCurKey, true);
    const float lowest = std::ranges::min(polygon, {}, &Vec2::y).y;
    const float lift = touch.y - lowest;
    const float scale = piece.m_pClip->getScale();
    piece.m_pClip->setPosition(piece.m_pClip->getPosition() + Vec2{0, scale > 0 ? lift / scale : lift});
    // This sum must follow each shift of a board piece's clip, because draggedCorners adds it to
    // the stored keys instead of reading the node.
    m_tTouchMoveAllPos = m_tTouchMoveAllPos + Vec2{0, lift};
    removePreview(piece);
    std::vector<Vec2> corners;
    corners.reserve(polygon.size());
    for (const Vec2 p : polygon) corners.push_back(p + Vec2{0, lift});
    showPreview(piece, corners, true);
}

void TangramGamePlay::onTouchMoved(const Touch& touch) {
    if (!m_pDragPiece || !m_pDragPiece->m_pClip) return;
    tagTANGRAMOBJINFO& piece = *m_pDragPiece;
    const Vec2 d = touch.location - m_vLastTouch;
    m_vLastTouch = touch.location;
    if (!piece.onBoard(m_pTileParent)) {
        // The clip's position is in tray units, so the finger's step is divided by the tray's
        // scale: 30 at scale 1.5 moves it by 20. No sum is kept, since draggedCorners reads a tray
        // piece's place from the node itself.
        piece.m_pClip->setPosition(piece.m_pClip->getPosition() + d * (1 / m_pTray->getScale()));
        showPreview(piece, draggedCorners(piece), true);
        return;
    }
    piece.m_pClip->setPosition(piece.m_pClip->getPosition() + d);
    m_tTouchMoveAllPos = m_tTouchMoveAllPos + d;
    showPreview(piece, draggedCorners(piece), false);
}

std::vector<Vec2> TangramGamePlay::draggedCorners(const tagTANGRAMOBJINFO& piece) const {
    std::vector<Vec2> corners;
    if (piece.onBoard(m_pTileParent)) {
        for (const Vec2 p : m_pStageInfo->positionsOf(piece.m_vecCurKey, true))
            corners.push_back(p + m_tTouchMoveAllPos);
        return corners;
    }
    for (const Vec2 p : m_pStageInfo->positionsOf(piece.m_vecTrayKey, false)) {
        // Going through world coordinates takes in the clip's growth and position and the tray's
        // scale, so the result compares directly with board positions.
        corners.push_back(m_pTileParent->convertToNodeSpace(piece.m_pClip->convertToWorldSpace(p)));
        logDebug("### move object x = {}, y = {} ###", corners.back().x, corners.back().y);
    }
    return corners;
}

std::optional<Vec2> TangramGamePlay::snappedPoint(Vec2 at) const {
    const Size cell = m_pStageInfo->m_sizeCell, map = m_pStageInfo->m_sizeMap;
    const auto column = snapIndex(at.x, cell.width, static_cast<int>(map.width));
    const auto row = snapIndex(at.y, cell.height, static_cast<int>(map.height));
    if (!column || !row) return std::nullopt;
    return Vec2{static_cast<float>(*column), static_cast<float>(*row)};
}

// One corner beyond half a cell from the grid refuses the whole set, so a piece never lands partly
// off the board.
std::optional<std::vector<Vec2>> TangramGamePlay::snappedKeys(const std::vector<Vec2>& corners) const {
    std::vector<Vec2> keys;
    for (const Vec2 corner : corners) {
        const auto key = snappedPoint(corner);
        if (!key) return std::nullopt;
        keys.push_back(*key);
    }
    return keys;
}

// Shows the piece's box, not its outline, at the key nearest the box's lower-left corner. With
// allCorners every corner must snap; otherwise the two box corners are enough. Whether the place
// is free is not asked here but at the drop.
void TangramGamePlay::showPreview(tagTANGRAMOBJINFO& piece, const std::vector<Vec2>& corners, bool allCorners) {
    const auto [low, high] = boxOf(corners);
    const auto lowKey = snappedPoint(low);
    const bool snaps = lowKey && (allCorners ? snappedKeys(corners).has_value() : snappedPoint(high).has_value());
    if (!snaps) {
        removePreview(piece);
        return;
    }
    const Vec2 at = m_pStageInfo->fnMapPosToRealPos(*lowKey, true);
    // Made once in a drag and then just moved, which holds because the piece keeps its size while
    // it is dragged.
    if (!piece.m_pPreview) {
        auto preview = GameImageMgr::getShareGameImageMgr()->fnCreateImg(kTile);
        if (!preview) return;
        preview->setAnchorPoint({0, 0});
        preview->setContentSize({high.x - low.x, high.y - low.y});
        preview->setColor(fnGetColorForIndex(piece.m_nId));
        preview->setOpacity(kPreviewOpacity);
        piece.m_pPreview = m_pTileParent->addChild(std::move(preview), kPreviewZ);
    }
    piece.m_pPreview->setPosition(at);
}

// The board owns the sprite, so the pointer is cleared together with it, and the next showPreview
// makes a new one.
void TangramGamePlay::removePreview(tagTANGRAMOBJINFO& piece) {
    if (piece.m_pPreview) piece.m_pPreview->removeFromParent();
    piece.m_pPreview = nullptr;
}

bool TangramGamePlay::placementFits(const tagTANGRAMOBJINFO& piece, const std::vector<Vec2>& keys) const {
    std::vector<KeyPolygon> placed;
    // The piece itself is left out: while it is dragged from the board it still counts as on it
    // with its old keys, and would block a drop that overlaps its own old place.
    for (const auto& other : m_pStageInfo->m_vecObject)
        if (other->m_nId != piece.m_nId && other->onBoard(m_pTileParent))
            placed.push_back(polygonOf(other->m_vecCurKey));
    // The namespace is needed to reach the rule, as the member of the same name hides it.
    return tangram::placementFits(polygonOf(keys), placed);
}

void TangramGamePlay::onTouchEnded(const Touch& touch) {
    if (fnIsSolved()) return;
    if (m_pDragPiece && m_pDragPiece->m_pClip) {
        tagTANGRAMOBJINFO& piece = *m_pDragPiece;
        // The finger may have moved since the last move event, so this last step is applied before
        // the corners are snapped.
        const Vec2 d = touch.location - m_vLastTouch;
        m_vLastTouch = touch.location;
        // A tray piece that goes home keeps this same clip, so its order has to be put back here.
        piece.m_pClip->setLocalZOrder(kPieceZ);
        if (piece.onBoard(m_pTileParent)) {
            m_tTouchMoveAllPos = m_tTouchMoveAllPos + d;
            piece.m_pClip->setPosition(piece.m_pClip->getPosition() + d);
            logDebug("### top move object ###");
        } else {
            const Vec2 step = d * (1 / m_pTray->getScale());
            piece.m_pClip->setPosition(piece.m_pClip->getPosition() + step);
            logDebug("### tMove.x = {}, tMove.y = {} ###", step.x, step.y);
        }
        dropPiece(piece);
    }
    endTouch();
}

void TangramGamePlay::onTouchCancelled(const Touch& /*touch*/) {
    if (!m_pDragPiece) return;
    tagTANGRAMOBJINFO& piece = *m_pDragPiece;
    removePreview(piece);
    if (piece.m_pClip) piece.m_pClip->setLocalZOrder(kPieceZ);
    sendHome(piece);
    endTouch();
}

void TangramGamePlay::dropPiece(tagTANGRAMOBJINFO& piece) {
    // Read before the rebuild, which can change the piece's parent. A piece already on the board
    // may be moved freely even on the teaching stage.
    const bool fromBoard = piece.onBoard(m_pTileParent);
    const auto keys = snappedKeys(draggedCorners(piece));
    removePreview(piece);
    // On the teaching stage a tray piece lands only on its own place.
    const bool wanted = fromBoard || !fnIsTutorial() || (keys && *keys == piece.m_vecBoardKey);
    if (keys && wanted && placementFits(piece, *keys)) {
        // The keys go in first, because fnCreateClipping draws the outline from them.
        piece.m_vecCurKey = *keys;
        fnCreateClipping(&piece, m_pTileParent);
    } else {
        sendHome(piece);
    }
    // The piece now stands at its keys, so what is left of the drag's sum no longer applies to it.
    m_tTouchMoveAllPos = {};
}

void TangramGamePlay::sendHome(tagTANGRAMOBJINFO& piece) {
    if (piece.onBoard(m_pTileParent)) {
        // A board piece that cannot stay where it was dropped goes back to the tray, not to its old place.
        piece.m_vecCurKey = piece.m_vecTrayKey;
        fnCreateClipping(&piece, m_pTray);
        return;
    }
    if (!piece.m_pClip) return;
    // Undoes pickUpFromTray without a rebuild: scale 1 at half the size is just how
    // fnCreateClipping sets a clip up.
    piece.m_pClip->setScale(1);
    piece.m_pClip->setPosition(piece.m_size.asVec2() * 0.5F);
}

void TangramGamePlay::endTouch() {
    // Cleared before the hand is moved, since fnTutorialHandMove shows the hand only when no piece
    // is dragged.
    m_pDragPiece = nullptr;
    m_vLastTouch = {-1, -1};
    m_tTouchMoveAllPos = {};
    if (fnIsTutorial()) fnTutorialHandMove();
}

// Builds the piece's pictures anew under the board or the tray from m_vecCurKey, which must
// already hold keys of that parent's grid. The box and size are worked out again too, in the
// parent's coordinates.
void TangramGamePlay::fnCreateClipping(tagTANGRAMOBJINFO* piece, Node* parent) {
    if (!piece || !parent || !m_pStageInfo) return;
    const bool board = parent == m_pTileParent;
    const std::vector<Vec2> corners = m_pStageInfo->positionsOf(piece->m_vecCurKey, board);
    std::tie(piece->m_vMin, piece->m_vMax) = boxOf(corners);
    piece->m_size = {piece->m_vMax.x - piece->m_vMin.x, piece->m_vMax.y - piece->m_vMin.y};
    for (Sprite* sprite : piece->m_vecPatternSpr) sprite->removeFromParent();
    piece->m_vecPatternSpr.clear();
    if (piece->m_pClip) piece->m_pClip->removeFromParent();
    // These were children of the clip just removed. The screen and the effect stay null for tray
    // pieces and decoys, so their users must allow for that.
    piece->m_pTile = piece->m_pScreen = piece->m_pEffect = nullptr;

    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon(corners);
    auto clip = std::make_unique<ClippingNode>(std::move(stencil));
    // With a centre anchor, this content size and a position of half the size, a point inside the
    // clip has the same coordinates as in the parent while the scale is 1. The stencil and
    // pictures can therefore use the corners as they are, and pickUpFromTray and sendHome count on
    // it.
    clip->setAnchorPoint({0.5F, 0.5F});
    clip->setContentSize(piece->m_size);
    clip->setPosition(piece->m_size.asVec2() * 0.5F);
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const Vec2 centre = piece->m_vMin + piece->m_size.asVec2() * 0.5F;
    // Centres a picture on the piece's box and scales it by the box's width and height, so a
    // picture one point across fills the box. The stencil cuts it to the outline.
    const auto cover = [&](std::unique_ptr<Sprite> sprite) {
        sprite->setPosition(centre);
        sprite->setScale(piece->m_size.width, piece->m_size.height);
        return sprite;
    };
    if (auto tile = images.fnCreateImg(kTile)) {
        tile = cover(std::move(tile));
        tile->setColor(fnGetColorForIndex(piece->m_nId));
        piece->m_pTile = clip->addChild(std::move(tile), 0);
    }
    if (board && !piece->m_bDecoy) {
        if (auto screen = images.fnCreateImg(kScreen, true)) {
            screen = cover(std::move(screen));
            screen->setOpacity(0);
            screen->setVisible(false);
            piece->m_pScreen = clip->addChild(std::move(screen), 0);
        }
        if (auto effect = images.fnCreateImg(kEffect, true)) {
            effect = cover(std::move(effect));
            effect->setOpacity(0);
            effect->runAction(sequence({delay(kEffectWait), fadeTo(kEffectIn, kEffectOpacity), fadeTo(kEffectOut, 0)}));
            piece->m_pEffect = clip->addChild(std::move(effect), 0);
        }
    }
    // The pattern keeps one size for the piece wherever it stands: the tray shows it at the tray's step.
    const float factor = patternFactor(piece->m_vecTrayKey);
    // In the tray the factor shrinks by the ratio of the steps: 0.25 with a tray step of 12 and a
    // board cell of 60 becomes 0.05.
    addPattern(*piece, *clip, false,
               board ? factor : factor * m_pStageInfo->m_sizeTrayCell.width / m_pStageInfo->m_sizeCell.width,
               piece->m_vMin, piece->m_size);
    // The parent given here is what onBoard looks at, so from this line on the piece counts as
    // placed or as back in the tray.
    piece->m_pClip = parent->addChild(std::move(clip), kPieceZ);
}

} // namespace lumidor::tangram
