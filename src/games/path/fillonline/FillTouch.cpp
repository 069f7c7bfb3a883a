// FILL_ONE_LINE's drawing: the touched cell goes to the path rule, and the path is drawn again with shaped pieces.
#include "games/path/fillonline/FillOneLineGamePlay.h"

#include "engine/scene/Sprite.h"
#include "present/GameSound.h"

namespace lumidor {
namespace {

constexpr const char* kFillSound = "Sound/fill.wav";

// A null piece is passed over. A shape without a turn leaves the rotation from an earlier drawing
// in place, but the piece is shown all the same.
void turn(Sprite* piece, const FillShape& shape) {
    if (!piece) return;
    if (shape.turn) piece->setRotation(*shape.turn);
    piece->setVisible(true);
}

} // namespace

bool FillOneLineGamePlay::onTouchBegan(const Touch& touch) {
    touched(touch);
    return true;
}

void FillOneLineGamePlay::touched(const Touch& touch) {
    // The host sees the touch that covers the board and starts the clear.
    if (!m_pRules || m_pRules->empty() || fnIsSolved()) return;
    // A touch between the cells leaves the path as it is.
    if (const tagFILLTILEINFO* tile = fnGetFillTileInfoAtTouch(touch)) fnAddFillTileInfoHistory(tile->m_vMapPos);
    fnFillTileInfoHistoryShow();
}

tagFILLTILEINFO* FillOneLineGamePlay::fnGetFillTileInfoAtTouch(const Touch& touch) const {
    if (!m_pMapNode) return nullptr;
    // The back images are children of the map node, so their boxes are in its space and the touch
    // has to be brought there before the test.
    const Vec2 point = m_pMapNode->convertToNodeSpace(touch.location);
    for (tagFILLTILEINFO* tile : m_vecStageTile)
        if (tile->m_pBack && tile->m_pBack->getBoundingBox().contains(point)) return tile;
    return nullptr;
}

void FillOneLineGamePlay::fnAddFillTileInfoHistory(FillCell cell) {
    // The rule changes the path first, because the hint view set afterwards depends on how the
    // path now compares with the revealed cells. Cutting back makes no sound.
    if (m_pRules->touch(cell) == FillTouch::Extended) GameSound::getShareGameSound()->fnPlaySoundEffect(kFillSound);
    fnHintViewSetting();
}

// Hides every path piece, then shows those of the current path, so cells dropped by a cut need no
// handling of their own. For the path (0,0), (1,0), (1,1) the pieces are an end turned 180, a
// corner turned 0 and an end turned 270.
void FillOneLineGamePlay::fnFillTileInfoHistoryShow() {
    for (tagFILLTILEINFO* tile : m_vecStageTile) {
        for (Sprite* piece : {tile->m_pBlockStart, tile->m_pBlockEnd, tile->m_pBlockMiddle, tile->m_pBlockCurve,
                              tile->m_pLineStart, tile->m_pLineEnd, tile->m_pLineMiddle, tile->m_pLineCurve})
            if (piece) piece->setVisible(false);
        tile->m_bFill = false;
    }
    const std::vector<FillCell>& path = m_pRules->path();
    for (std::size_t i = 0; i < path.size(); ++i) {
        tagFILLTILEINFO* tile = tileAt(path[i]);
        if (!tile) continue;
        tile->m_bFill = true;
        const FillShape shape = fillShapeAt(path, i);
        switch (shape.piece) {
        case FillPiece::Single:
            if (tile->m_pBlockStart) tile->m_pBlockStart->setVisible(true);
            break;
        case FillPiece::End:
            turn(tile->m_pBlockEnd, shape);
            // Both ends share one block picture, while the line has separate pictures for its
            // start and its end.
            turn(i == 0 ? tile->m_pLineStart : tile->m_pLineEnd, shape);
            break;
        case FillPiece::Straight:
            turn(tile->m_pBlockMiddle, shape);
            turn(tile->m_pLineMiddle, shape);
            break;
        case FillPiece::Corner:
            turn(tile->m_pBlockCurve, shape);
            turn(tile->m_pLineCurve, shape);
            break;
        }
    }
}

} // namespace lumidor
