// The touches that draw VUVERIDUR's lines: a touch takes a coloured cell, its moves step the line from cell to
// cell, and its end joins a neighbouring bulb, makes the cuts final and tests the board.
#include "games/link/vuveridur/GamePlay.h"

#include "core/UIManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

namespace lumidor {
namespace {

// One circle follows the finger; it is made for the first touch that takes a cell and removed when
// that touch ends.
constexpr const char* kFingerCircle = "game/Vevuzivo/touchcircle.png";
constexpr int kFingerCircleZ = 10000;
constexpr float kFingerCircleScale = 1.5F;
// The circle's opacity tells the player whether the line follows: bright on a cell the line
// reached, dim between cells or on one it cannot enter.
constexpr std::uint8_t kFingerBright = 100;
constexpr std::uint8_t kFingerDim = 40;
/// A cell of another colour must be hit nearer its centre, so that a drag that brushes a line does not cut it.
constexpr float kHitShare = 0.8F;
constexpr float kOtherColourHitShare = 0.4F;
/// The HUD's tutorial captions: every pair joined with cells left empty, and none.
constexpr int kAllJoinedCaption = 15;
constexpr int kNoCaption = 0;

} // namespace

// Tests whole cell rectangles, without the smaller hit shares a moving finger gets, so a touch
// begins anywhere within a cell. The point must be in m_pTileParent's space. Before the rules
// exist, or off the cells, the result is kNoCell.
int GamePlay::cellUnder(Vec2 boardPoint) const {
    if (!m_pRules) return kNoCell;
    for (int index = 0; index < static_cast<int>(m_pRules->cells().size()); ++index) {
        const Vec2 centre = cellCentre(m_pRules->cell(index).pos);
        if (Rect{centre - Vec2{m_fCellWidth / 2, m_fCellHeight / 2}, {m_fCellWidth, m_fCellHeight}}.contains(
                boardPoint))
            return index;
    }
    return kNoCell;
}

// Needs m_pRules to be set. In a tutorial, a touch is accepted only on a cell that already carries
// the tutorial colour and lies on that colour's solution. Once every line is complete the tutorial
// colour is 0, so every coloured cell is refused.
bool GamePlay::tutorialRefuses(int cell) const {
    if (!m_pRules->tutorial()) return false;
    const int color = m_pRules->tutorialColor();
    return m_pRules->cell(cell).color != color || !m_pRules->pathOf(color) ||
           !m_pRules->fnIsTutorialTileCheck(m_pRules->cell(cell).pos);
}

// The cell must be valid and m_pRules set, as its colour is looked up here. The circle sits in
// this node's space while the touch arrives in world space, hence the conversion.
void GamePlay::placeFingerCircle(Vec2 world, int cell) {
    if (!m_pFingerCircle)
        m_pFingerCircle = addChild(GameImageMgr::getShareGameImageMgr()->fnCreateImg(kFingerCircle), kFingerCircleZ);
    if (!m_pFingerCircle) return;
    m_pFingerCircle->setAnchorPoint({0.5F, 0.5F});
    m_pFingerCircle->setPosition(convertToNodeSpace(world));
    m_pFingerCircle->setScale(kFingerCircleScale);
    m_pFingerCircle->setOpacity(kFingerBright);
    const LinkCell& touched = m_pRules->cell(cell);
    const LinkLine* line = m_pRules->lineOf(touched.color);
    // Colour numbers start at 1 and the palette index at 0, so colour 3 asks for index 2. A cell
    // inside a line takes the line's own rgb, and white is left for a colour that has no line.
    m_pFingerCircle->setColor(touched.bulb ? GameData::fnGetColorForIndex(touched.color - 1)
                              : line       ? line->rgb
                                           : kWhite);
}

void GamePlay::setFingertip(Fingertip tip) {
    if (m_pFingerCircle && tip != Fingertip::Unchanged)
        m_pFingerCircle->setOpacity(tip == Fingertip::Bright ? kFingerBright : kFingerDim);
}

bool GamePlay::onTouchBegan(const Touch& touch) {
    if (m_pCaption) m_pCaption->setVisible(false);
    removeMarkers();
    m_bTouchHit = false;
    if (!m_pRules || fnIsSolved()) return true;
    // Forgets the last touch's start, so a touch that takes no cell leaves kNoGridPos here.
    // beginDrag sets the real position.
    m_pRules->setTouchStartPos(kNoGridPos);
    const int cell = cellUnder(m_pTileParent->convertToNodeSpace(touch.location));
    if (cell != kNoCell && m_pRules->cell(cell).color != 0) {
        // Set before the tutorial check, so a refused touch on a coloured cell still counts as a
        // hit when onTouchEnded decides about fnFilDotAction.
        m_bTouchHit = true;
        if (tutorialRefuses(cell)) return true;
        const int color = m_pRules->cell(cell).color;
        placeFingerCircle(touch.location, cell);
        fnTailDotControll(color, 0);
        // Touching a bulb restarts its line; touching a cell inside a line keeps the line up to it.
        m_pRules->beginDrag(cell);
        fnDestinationAction(color, true);
    }
    refresh();
    return true;
}

// One move may pass several steps to the rules. The loop asks for the drag cell again at each
// index because a connection can move it, so a later cell in the same scan continues from the new
// end.
void GamePlay::onTouchMoved(const Touch& touch) {
    if (!m_pRules || fnIsSolved()) return;
    const Vec2 point = m_pTileParent->convertToNodeSpace(touch.location);
    bool hit = false;
    for (int index = 0; index < static_cast<int>(m_pRules->cells().size()); ++index) {
        const int drag = m_pRules->dragCell();
        if (drag == kNoCell) break;
        const LinkCell& cell = m_pRules->cell(index);
        const int dragColor = m_pRules->dragColor();
        const LinkLine* other = m_pRules->lineOf(cell.color);
        // The loose end of another line gets the wide hit box although its colour differs; only
        // the inner cells of that line need the closer hit.
        const bool otherLineEnd = cell.color != dragColor && other && other->cells.size() >= 2 &&
                                  m_pRules->cell(other->cells.back()).pos == cell.pos;
        // For a cell 100 wide, the share 0.8 accepts a finger up to 40 from the centre and the
        // share 0.4 only up to 20.
        const float share =
            otherLineEnd || cell.color == 0 || cell.color == dragColor ? kHitShare : kOtherColourHitShare;
        const Vec2 half{m_fCellWidth * share / 2, m_fCellHeight * share / 2};
        const Vec2 centre = cellCentre(cell.pos);
        if (!Rect{centre - half, {half.x * 2, half.y * 2}}.contains(point)) continue;
        // Leaves the whole move, not just this cell: neither the redraw nor the circle's new
        // position below is reached.
        if (m_pRules->tutorial() &&
            (m_pRules->cell(drag).color != m_pRules->tutorialColor() || !m_pRules->fnIsTutorialTileCheck(cell.pos)))
            return;
        const Vec2 dragCentre = cellCentre(m_pRules->cell(drag).pos);
        // The box reaches at most 0.4 of a cell from the drag cell's centre, so another cell's
        // centre falls outside it. The test therefore means that the finger is still on the drag
        // cell, where there is nothing to connect.
        if (Rect{dragCentre - half, {half.x * 2, half.y * 2}}.contains(centre))
            setFingertip(Fingertip::Bright);
        else
            setFingertip(m_pRules->fnIntegratedLineConnect(drag, index, false, true, 0));
        hit = true;
    }
    if (!hit) setFingertip(Fingertip::Dim);
    // Runs after all steps of this move, so that a line left holding a cell of another colour is
    // restarted before anything is drawn.
    m_pRules->fnLineCheck();
    if (const int drag = m_pRules->dragCell(); drag != kNoCell) {
        fnTailDotControll(m_pRules->cell(drag).color, 1);
        fnAllLineConnectCheckAndDotAction(m_pRules->cell(drag).color);
    }
    playEntries();
    refresh();
    if (m_pFingerCircle) m_pFingerCircle->setPosition(convertToNodeSpace(touch.location));
}

// The steps depend on their order: the join may move the drag cell and complete a line, so it
// precedes the solved test, and settleTouch still reads the drag cell, so endDrag comes last.
void GamePlay::onTouchEnded(const Touch& /*touch*/) {
    logDebug("### GamePlay::onTouchEnded In ###");
    if (!m_pRules || fnIsSolved()) {
        logDebug("### GamePlay::onTouchEnded while the stage is cleared ###");
        return;
    }
    if (m_pFingerCircle) m_pFingerCircle->removeFromParent();
    m_pFingerCircle = nullptr;
    m_pRules->fnEndTouchFindBulbAndConnect();
    playEntries();
    ++m_nTouchEndCount;
    // Read after the neighbouring bulb was joined, so the colour and the completeness test below
    // see the line's final end.
    const int drag = m_pRules->dragCell();
    const int dragColor = drag == kNoCell ? 0 : m_pRules->cell(drag).color;
    if (m_pRules->fnComplateCheck()) {
        solvedStage();
    } else {
        // fnComplateCheck has just failed, so if all lines are joined here, at least one cell is
        // still empty. That is the case the caption speaks of.
        const bool joined = m_pRules->fnAllLineCheck();
        if (Hud* panel = hud()) panel->Tutorial_LB_setting(joined ? kAllJoinedCaption : kNoCaption);
        if (joined && m_vecNotAllFill.empty() && m_bTouchHit) fnFilDotAction();
        // The touch may have completed the tutorial's line; this moves the tutorial on to the next
        // incomplete colour.
        m_pRules->updateTutorialColor();
        if (drag != kNoCell && m_pRules->fnCompleteLineCheck(dragColor)) {
            GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, m_pRules->fnConnectLineCount());
            fnConnectBulbEffect(dragColor);
        }
    }
    if (drag != kNoCell) fnTailDotControll(dragColor, 2);
    // Cut cells can be given back until this call. It empties that store, so a later touch cannot
    // restore them.
    const bool undoable = m_pRules->settleTouch();
    refresh();
    fnDestinationAction(0, false);
    if (Hud* panel = hud()) {
        panel->Undo_Controller(false);
        if (undoable) panel->Undo_Controller(true);
    }
    m_pRules->endDrag();
    logDebug("### GamePlay::onTouchEnded end ###");
}

} // namespace lumidor
