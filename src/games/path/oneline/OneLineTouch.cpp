// The touches that draw ONELINE's stroke: a touch on a bulb begins it, moves and swipes carry it from bulb to bulb
// along the figure's lines, the rubber band follows the finger, and the pass that lights the last line clears.
#include "games/path/oneline/GamePlayOneLine.h"

#include "core/GameBase.h"
#include "core/UIManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <array>

namespace lumidor {
namespace {

/// A bulb answers a touch within one and a half cells of its centre, along each axis.
constexpr float kTouchReach = 1.5F;
// The bulb's own cell and its eight neighbours; fnBulbInfoTileCheck skips those that fall off the
// grid.
constexpr std::array<OneLineCell, 9> kAroundOffsets{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
constexpr std::uint8_t kRingOpacity = 200;
constexpr float kRingStartScale = 0.2F;
constexpr float kRingPulse = 1;
// A pass made by a fresh touch peaks at 210 and settles at 180; one made by a move or a lift peaks
// at 180 and settles at 150. The middle value is therefore a resting level in one case and a peak
// in the other.
constexpr std::uint8_t kGlowBBegan = 210;
constexpr std::uint8_t kGlowBSettled = 180;
constexpr std::uint8_t kGlowBMoved = 150;
constexpr float kGlowRise = 0.1F;
constexpr float kGlowHold = 0.07F;
constexpr float kGlowSettle = 0.7F;

Hud* hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->hud() : nullptr;
}

} // namespace

// Accepts points up to half a cell beyond the centres of the corner cells, so the outer cells
// count in full. The point must be in board space, as the cell centres are.
bool GamePlayOneLine::fnTouchCheck(Vec2 p) const {
    const float half = kOneLineCellPitch * GameBase::fnScreenViewSizeScale() / 2;
    const Vec2 first = cellCentre({0, 0});
    const Vec2 last = cellCentre({kOneLineGridColumns - 1, kOneLineGridRows - 1});
    return p.x >= first.x - half && p.x <= last.x + half && p.y >= first.y - half && p.y <= last.y + half;
}

// Returns the first bulb in list order whose square holds the point, not the nearest one. With
// bulbs at columns 4 and 6 of a row, a touch at column 5 is within 1.5 cells of both, and the
// lower index wins. The index serves m_vecBulbInfo and the rules' bulbs alike, so both lists must
// keep the same order.
int GamePlayOneLine::fnTouchBulb(Vec2 p) const {
    const float reach = kTouchReach * kOneLineCellPitch * GameBase::fnScreenViewSizeScale();
    for (std::size_t i = 0; i < m_vecBulbInfo.size(); ++i) {
        if (!m_vecBulbInfo[i].m_pBulbOn) continue;
        const Vec2 centre = cellCentre(m_pRules->bulbs()[i].cell);
        if (std::abs(centre.x - p.x) <= reach && std::abs(centre.y - p.y) <= reach) return static_cast<int>(i);
    }
    return -1;
}

// Finds a bulb that a fast swipe jumped over: the straight path from the drag line's origin to the
// finger is tested against the box of each lit picture. The first hit in list order is the
// candidate, and the rules still decide later whether the pass is allowed.
int GamePlayOneLine::fnBulbAndLIneCrash(Vec2 p) const {
    if (!m_pBoardNode || !m_pDragLine || !m_pRules) return -1;
    const Vec2 from = m_pDragLine->getPosition();
    const auto box = [this](std::size_t i) {
        const Sprite& lit = *m_vecBulbInfo[i].m_pBulbOn;
        return std::pair{lit.getPosition(), lit.getContentSize()};
    };
    int candidate = -1;
    for (std::size_t i = 0; i < m_vecBulbInfo.size() && candidate < 0; ++i) {
        // The path starts at the stroke's end, so that bulb's own box would match and hide the one
        // being reached.
        if (!m_vecBulbInfo[i].m_pBulbOn || m_pRules->bulbs()[i].cell == m_pRules->strokeEnd()) continue;
        const auto [centre, size] = box(i);
        if (GameMath::fnLineISPassingThroughTheRectangle(from, p, {0.5F, 0.5F}, centre, size))
            candidate = static_cast<int>(i);
    }
    if (candidate < 0) return -1;
    // A line of the figure that runs over the candidate without ending there: the swipe must pass the bulb closely.
    const OneLineCell at = m_pRules->bulbs()[static_cast<std::size_t>(candidate)].cell;
    const auto [centre, size] = box(static_cast<std::size_t>(candidate));
    for (const OneLineLine& line : m_pRules->lines()) {
        // Lines that end on the candidate lead to it and raise no doubt; the closer test is for
        // lines that merely cross its box.
        if (line.start == at || line.end == at) continue;
        if (GameMath::fnLineISPassingThroughTheRectangle(cellCentre(line.start), cellCentre(line.end), {0.5F, 0.5F},
                                                         centre, size))
            return fnBulbInfoTileCheck(at, from, p) ? candidate : -1;
    }
    return candidate;
}

// Tells whether the path from p to q crosses a tile in the three by three block around the bulb. A
// bulb at {0, 0} has four such tiles, since the other five offsets leave the grid.
bool GamePlayOneLine::fnBulbInfoTileCheck(OneLineCell bulb, Vec2 p, Vec2 q) const {
    for (const OneLineCell offset : kAroundOffsets) {
        const OneLineCell cell{bulb.column + offset.column, bulb.row + offset.row};
        if (cell.column < 0 || cell.column >= kOneLineGridColumns || cell.row < 0 || cell.row >= kOneLineGridRows)
            continue;
        // Tiles are stored row by row from the bottom, so the index is column plus columns times
        // row.
        const Sprite* tile =
            m_vecTileInfo[static_cast<std::size_t>(cell.column) +
                          static_cast<std::size_t>(kOneLineGridColumns) * static_cast<std::size_t>(cell.row)]
                .m_pTile;
        if (tile && GameMath::fnLineISPassingThroughTheRectangle(p, q, tile->getAnchorPoint(), tile->getPosition(),
                                                                 tile->getContentSize()))
            return true;
    }
    return false;
}

// The unlit picture stays visible under the lit one. The second glow is put out here but not
// switched on, because extendTo and onTouchBegan do that themselves.
void GamePlayOneLine::litBulb(int index, bool lit) {
    const tagBULBINFO& bulb = m_vecBulbInfo[static_cast<std::size_t>(index)];
    if (bulb.m_pBulbOn) bulb.m_pBulbOn->setVisible(lit);
    if (bulb.m_pBulbOff) bulb.m_pBulbOff->setVisible(true);
    if (bulb.m_pGlowA) bulb.m_pGlowA->setVisible(false);
    if (bulb.m_pGlowB && !lit) bulb.m_pGlowB->setVisible(false);
}

// Asks the rules first, so a refused pass returns false with the picture, the sound and the undo
// button untouched.
bool GamePlayOneLine::extendTo(int index, bool asTouchBegan) {
    const tagBULBINFO& bulb = m_vecBulbInfo[static_cast<std::size_t>(index)];
    if (!m_pRules->pass(m_pRules->bulbs()[static_cast<std::size_t>(index)].cell)) return false;
    showLines();
    if (m_pDragLine && bulb.m_pBulbOn) {
        m_pDragLine->setVisible(true);
        // The drag line's position doubles as the stroke's end for fnBulbAndLIneCrash and
        // stretchDragLine, so it must move with each accepted pass.
        m_pDragLine->setPosition(bulb.m_pBulbOn->getPosition());
    }
    litBulb(index, true);
    if (Sprite* glow = bulb.m_pGlowB) {
        // A glow still fading from an earlier pass would otherwise compete with the new fade over
        // the opacity.
        glow->stopAllActions();
        glow->setVisible(true);
        glow->setOpacity(0);
        glow->runAction(sequence({fadeTo(kGlowRise, asTouchBegan ? kGlowBBegan : kGlowBSettled), delay(kGlowHold),
                                  fadeTo(kGlowSettle, asTouchBegan ? kGlowBSettled : kGlowBMoved)}));
    }
    if (Hud* panel = hud()) panel->Undo_Controller(true);
    // Read after the pass, so the count handed to the sound already includes it.
    GameSound::getShareGameSound()->fnPlaySoundEffect(kLineSound, static_cast<int>(m_pRules->history().size()));
    return true;
}

void GamePlayOneLine::stretchDragLine(Vec2 p) {
    if (!m_pDragLine) return;
    const Vec2 from = m_pDragLine->getPosition();
    const float width = m_pDragLine->getContentSize().width;
    // The scale is distance over picture width: a picture 20 wide reaches a finger 100 away at
    // scale 5. A zero width gives scale 0 instead of a division by zero.
    m_pDragLine->setScaleX(width > 0 ? GameMath::fnDistanceOfPointInPoint(from, p) / width : 0);
    m_pDragLine->setRotation(GameMath::fnDegreeOfPointInPoint(from, p));
}

// Puts all rings to rest before starting one, so that the pulse marks just the bulb where the
// stroke now ends.
void GamePlayOneLine::fnLastBulbAction() {
    if (fnIsSolved() || !m_pRules || !m_pRules->hasStroke()) return;
    for (const tagBULBINFO& bulb : m_vecBulbInfo)
        if (Sprite* ring = bulb.m_pBulbAction) {
            ring->stopAllActions();
            ring->setOpacity(0);
            ring->setScale(kRingStartScale);
        }
    const int end = m_pRules->bulbAt(m_pRules->strokeEnd());
    Sprite* ring = end >= 0 ? m_vecBulbInfo[static_cast<std::size_t>(end)].m_pBulbAction : nullptr;
    if (!ring) return;
    ring->setOpacity(kRingOpacity);
    ring->setVisible(false);
    ring->setScale(0);
    // Each round grows and fades for one second, then rests for another. The first pulse grows
    // from 0, later ones from 0.2, because the round ends by setting that scale.
    ring->runAction(
        repeatForever(sequence({show(), fadeTo(0, kRingOpacity), spawn({scaleTo(kRingPulse, 1), fadeOut(kRingPulse)}),
                                delay(kRingPulse), scaleTo(0, kRingStartScale)})));
}

// A touch that lit a single bulb and was lifted leaves no stroke, so the bulbs go dark again and
// the next touch may begin elsewhere.
void GamePlayOneLine::fnBulbOnCountCheck() {
    m_pRules->dropShortStroke();
    if (m_pRules->hasStroke()) return;
    for (int i = 0; i < static_cast<int>(m_vecBulbInfo.size()); ++i) litBulb(i, false);
}

void GamePlayOneLine::stepTutorial() {
    if (m_pRules->tutorial()) fnTutorialHandMove();
}

// The fnIsSolved test also shuts out the rest of the touch that cleared the figure, so its later
// moves and lift cannot show the drag line again.
bool GamePlayOneLine::takesTouches() const {
    return m_pBoardNode && m_pRules && !m_pRules->empty() && !m_bStartAction && !fnIsSolved();
}

void GamePlayOneLine::solved() {
    for (const tagBULBINFO& bulb : m_vecBulbInfo)
        if (Sprite* ring = bulb.m_pBulbAction) {
            ring->stopAllActions();
            ring->setOpacity(0);
            ring->setScale(kRingStartScale);
        }
    if (m_pDragLine) m_pDragLine->setVisible(false);
    removeSprite(m_pTutorialHand);
}

// A touch on a bulb begins the stroke if there is none, or else marks the stroke's end for
// onTouchEnded. A touch beside the bulbs counts as a swipe from the stroke's end. The return value
// is true even for ignored touches.
bool GamePlayOneLine::onTouchBegan(const Touch& touch) {
    if (!takesTouches()) return true;
    const Vec2 p = m_pBoardNode->convertToNodeSpace(touch.location);
    if (!fnTouchCheck(p)) return true;
    const int bulb = fnTouchBulb(p);
    if (bulb >= 0 && !m_pRules->hasStroke()) {
        const OneLineCell cell = m_pRules->bulbs()[static_cast<std::size_t>(bulb)].cell;
        if (!m_pRules->mayStartAt(cell)) return true;
        m_pRules->startStroke(cell);
        const tagBULBINFO& lit = m_vecBulbInfo[static_cast<std::size_t>(bulb)];
        if (m_pDragLine && lit.m_pBulbOn) {
            m_pDragLine->setVisible(true);
            m_pDragLine->setPosition(lit.m_pBulbOn->getPosition());
        }
        litBulb(bulb, true);
        if (lit.m_pGlowB) lit.m_pGlowB->setVisible(true);
        stretchDragLine(p);
    } else if (bulb >= 0) {
        // No pass is made yet; a move or the lift does that.
        m_vTouchMark = m_pRules->strokeEnd();
    } else if (m_pRules->hasStroke()) {
        const int swept = fnBulbAndLIneCrash(p);
        if (swept >= 0 && extendTo(swept, true)) {
            if (fnIsSolved()) {
                solved();
                return true;
            }
            stepTutorial();
        }
        stretchDragLine(p);
        if (m_pDragLine) m_pDragLine->setVisible(true);
    }
    return true;
}

void GamePlayOneLine::onTouchMoved(const Touch& touch) {
    if (!takesTouches() || !m_pRules->hasStroke()) return;
    const Vec2 p = m_pBoardNode->convertToNodeSpace(touch.location);
    int bulb = fnTouchBulb(p);
    // The bulb under the finger comes first; the swept path is tried when there is none.
    if (bulb < 0) bulb = fnBulbAndLIneCrash(p);
    const bool extended = bulb >= 0 && extendTo(bulb, false);
    if (extended) stepTutorial();
    // Stretched after the pass, so the band runs from the new bulb and not from the one just left.
    stretchDragLine(p);
    if (fnIsSolved()) {
        solved();
        return;
    }
    if (m_pDragLine) m_pDragLine->setVisible(true);
    // Restarting the ring on each move would keep it from finishing a pulse.
    if (extended) fnLastBulbAction();
}

void GamePlayOneLine::onTouchEnded(const Touch& touch) {
    if (!takesTouches()) return;
    const Vec2 p = m_pBoardNode->convertToNodeSpace(touch.location);
    const int bulb = fnTouchBulb(p);
    // Needs a mark from a touch on a bulb. Lifting on the marked bulb just pulses the ring, while
    // lifting on another one tries a last pass to it.
    if (bulb >= 0 && m_vTouchMark != kNoOneLineCell) {
        if (m_pRules->bulbs()[static_cast<std::size_t>(bulb)].cell == m_vTouchMark) {
            fnLastBulbAction();
        } else {
            if (extendTo(bulb, false)) stepTutorial();
            if (fnIsSolved()) {
                solved();
                return;
            }
            fnLastBulbAction();
        }
    }
    if (m_pDragLine) m_pDragLine->setVisible(false);
    // Comes after the last pass, so a stroke that gains its second bulb on the lift is kept.
    fnBulbOnCountCheck();
}

} // namespace lumidor
