// The board's wiring by touch: press, drag with its preview, the release that makes, doubles or removes a wire, the
// tap that lowers one, the undo, and the count frames of the bulbs.
#include "games/link/dezadiri/CLightMap.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/dezadiri/DezArt.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumidor {

using namespace dezadiri;

namespace {

// Turns touches into wires. A press remembers an object or an empty cell, a drag from an object
// looks for the nearest object in its direction and stretches a preview towards it, and the
// release makes, raises, removes or lowers a wire before afterWireChange judges the board. m_lines
// owns the wires, while m_vecLineInfo and m_vecUndoLineInfo hold plain pointers into it, so a wire
// has to leave through removeLine. The undo list holds one entry for each weight the player added:
// a wire doubled by hand stands in it twice.
constexpr float kPressedScale = 1.3F;
/// A drag shorter than this on both axes picks no direction.
constexpr int kDragThreshold = 21;
constexpr float kGrowTime = 0.3F;
// Comes to 57.6, measured from the middle of a wire's picture to each side.
constexpr float kTapReach = 72 * 0.8F;
constexpr int kSparkCount = 15;
constexpr ParticleSettings::Range kSparkLife{0.3F, 0.2F};
constexpr ParticleSettings::Range kSparkSize{25, 5};
constexpr Rgba kSparkColour{41, 66, 194, 255};

// Counts drags that make or change a wire; lowering by a tap and undo are not counted.
void countMove() {
    ++UserSaveData::getInstance()->m_nMoveCount;
}

} // namespace

Vec2 CLightMap::boardPoint(Vec2 world) const {
    return convertToNodeSpace(world);
}

// m_bPressTaken stays false while the board is cleared, in the intro or in a slow check, and the
// release then changes nothing even if the board has opened in between.
void CLightMap::Check_Click_Map_Begin(const Touch& touch) {
    m_bPressTaken = false;
    if (m_bClear || m_bNoTouchForTuto || m_bSlowCheck) return;
    m_bPressTaken = true;
    m_vPressPos = boardPoint(touch.startLocation);
    if (m_pSelectBeginInfo && m_pSelectBeginInfo->pFrameImg) m_pSelectBeginInfo->pFrameImg->setScale(1);
    m_pSelectBeginInfo = nullptr;
    m_pMissSelectBeginInfo = nullptr;
    // All objects are tried before the plain cells, so an object wins wherever the areas overlap.
    for (auto& column : m_MapInfo)
        for (MapInfo& cell : column)
            if (isObject(cell.nState) && cell.rtArea.contains(m_vPressPos)) {
                if (tutorialRefusesPress(cell)) return;
                m_pSelectBeginInfo = &cell;
                Make_TouchBuldSprite(true);
                return;
            }
    for (auto& column : m_MapInfo)
        for (MapInfo& cell : column)
            if (cell.rtArea.contains(m_vPressPos)) {
                m_pMissSelectBeginInfo = &cell;
                return;
            }
}

// Works on the selected start object, so the release has to call it before the selection is
// cleared. Only the press makes a sound.
void CLightMap::Make_TouchBuldSprite(bool on) {
    if (!m_pSelectBeginInfo) return;
    const float scale = on ? kPressedScale : 1;
    for (Sprite* image : {m_pSelectBeginInfo->pFrameImg, m_pSelectBeginInfo->pGlowA, m_pSelectBeginInfo->pObjectImg})
        if (image) image->setScale(scale);
    if (on) GameSound::getShareGameSound()->fnPlaySoundEffect(kBulbSound);
}

void CLightMap::Check_Click_Map_Move(const Touch& touch) {
    if (!m_bPressTaken || m_bClear || m_bNoTouchForTuto || m_bSlowCheck) return;
    if (!m_pSelectBeginInfo && !m_pMissSelectBeginInfo) return;
    const Vec2 p = boardPoint(touch.location);
    // The difference is press minus finger, so a positive value means a move left or down. From x
    // 100 to 70 gives 30, which passes the threshold of 21 and picks Left.
    const auto dx = static_cast<int>(m_vPressPos.x - p.x);
    const auto dy = static_cast<int>(m_vPressPos.y - p.y);
    Direction direction = Direction::Left;
    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) < kDragThreshold) return;
        direction = dx > 0 ? Direction::Left : Direction::Right;
    } else {
        // Equal distances come here, so an exact diagonal counts as vertical.
        if (std::abs(dy) < kDragThreshold) return;
        direction = dy >= 1 ? Direction::Down : Direction::Up;
    }
    if (!m_pSelectBeginInfo) return;
    // No object in that direction gives null, which hides the preview and leaves the release
    // without a second end.
    m_pSelectEndInfo = Find_MapInfo_at_Direction(m_pSelectBeginInfo, static_cast<int>(direction));
    Make_TouchLineSprite(direction == Direction::Left || direction == Direction::Right, p);
}

MapInfo* CLightMap::Find_MapInfo_at_Direction(MapInfo* cell, int direction) {
    if (!cell || direction < 0 || direction > static_cast<int>(Direction::Down)) return nullptr;
    const auto found = nearestObject(currentGrid(), cell->cell, static_cast<Direction>(direction));
    return found ? &m_MapInfo[found->x][found->y] : nullptr;
}

void CLightMap::Make_TouchLineSprite(bool horizontal, Vec2 finger) {
    if (!m_pTouchLineImg) m_pTouchLineImg = addChild(lightImage(kDragPreview), kZDragPreview);
    if (!m_pSelectEndInfo) {
        m_pTouchLineImg->setVisible(false);
        return;
    }
    m_pTouchLineImg->setVisible(true);
    const Vec2 b = cellCentre(m_pSelectBeginInfo->cell);
    const Vec2 e = cellCentre(m_pSelectEndInfo->cell);
    // The preview follows the finger along the wire's axis and stays on the objects' line across
    // it.
    Vec2 q = horizontal ? Vec2{finger.x, e.y} : Vec2{e.x, finger.y};
    // The preview never reaches past the object it will join.
    if (horizontal && (e.x - b.x) * (q.x - e.x) > 0) q.x = e.x;
    // Example: start at y 300, target at 100, finger at 60. Then -200 * -40 is positive, the
    // finger is past the target, and the end is set back to 100.
    if (!horizontal && (e.y - b.y) * (q.y - e.y) > 0) q.y = e.y;
    const float length = horizontal ? std::abs(q.x - b.x) : std::abs(q.y - b.y);
    m_pTouchLineImg->setAnchorPoint({0.5F, 0.5F});
    // The picture sits halfway between its ends and is stretched about its centre: a length of 150
    // with a picture 75 wide gives a scale of 2.
    m_pTouchLineImg->setPosition({(b.x + q.x) / 2, (b.y + q.y) / 2});
    m_pTouchLineImg->setRotation(horizontal ? (q.x < b.x ? 180.0F : 0.0F) : 90.0F);
    const float width = m_pTouchLineImg->getContentSize().width;
    m_pTouchLineImg->setScaleX(width > 0 ? length / width : 0);
    Make_Particle(q);
}

void CLightMap::Make_Particle(Vec2 at) {
    // The sparks are made again for each drag, because the release removes them; the finger's
    // picture is kept and merely hidden.
    if (!m_pTouchParticle) {
        ParticleSettings settings = ParticleSettings::sun(GameImageMgr::getShareGameImageMgr()->frameOf(kFingerSpark));
        settings.maxParticles = kSparkCount;
        settings.life = kSparkLife;
        settings.startSize = kSparkSize;
        settings.startColor = kSparkColour;
        m_pTouchParticle = addChild(std::make_unique<ParticleSystem>(settings), kZTouchParticle);
    }
    if (!m_pFingerEffImg) m_pFingerEffImg = addChild(lightImage(kFingerEffect), kZFingerEffect);
    m_pTouchParticle->setPosition(at);
    m_pFingerEffImg->setPosition(at);
    m_pTouchParticle->setVisible(true);
    m_pFingerEffImg->setVisible(true);
}

void CLightMap::Check_Click_Map(const Touch&) {
    if (m_bClear) return;
    if (m_pTouchLineImg) m_pTouchLineImg->setVisible(false);
    // This and the lines around it run before the test of m_bPressTaken, so the traces of a drag
    // go away even when the release itself is ignored.
    Make_TouchBuldSprite(false);
    if (m_pTouchParticle) m_pTouchParticle->removeFromParent();
    m_pTouchParticle = nullptr;
    if (m_pFingerEffImg) m_pFingerEffImg->setVisible(false);
    // A release whose press the board did not take (during the tutorial's check, say) changes nothing.
    if (!std::exchange(m_bPressTaken, false)) return;
    Check_Click_Map_End_Position();
}

void CLightMap::Check_Click_Map_End_Position() {
    if (m_bClear || m_bNoTouchForTuto || m_bSlowCheck) return;
    if (m_nStage >= kFirstCaptionedStage) caption(eTUTO_CAPTION::Hidden);
    // Two ends mean a finished drag. Anything else is treated as a tap, which may lower a wire.
    if (m_pSelectBeginInfo && m_pSelectEndInfo) {
        if (slowCheckStage() && m_pTutoDotLine) m_pTutoDotLine->setVisible(false);
        const DragMeets meets = dragMeets(placedWires(), m_pSelectBeginInfo->cell, m_pSelectEndInfo->cell);
        if (meets.kind == DragMeets::Kind::Crossing) {
            clearSelection();
            return;
        }
        if (meets.kind == DragMeets::Kind::SameCells) {
            // A refusal has already cleared the selection and drawn the prompt, so there is
            // nothing left to do here.
            if (tutorialRefusesChange()) return;
            changeWire(m_vecLineInfo[static_cast<std::size_t>(meets.index)]);
            // changeWire has already cleared the selection and set the undo button.
            afterWireChange();
            return;
        }
        if (tutorialRefusesNewWire()) return;
        // False means that the tutorial refused the tap. True may also mean that no wire was
        // found; the checks below then simply run again.
        makeNewWire();
    } else if (!Down_Line_Count_SerchLine()) {
        return;
    }
    clearSelection();
    refreshUndoButton();
    afterWireChange();
}

void CLightMap::makeNewWire() {
    // The type is not set here, so the new wire has the default of LineInfo.
    auto& line = *m_lines.emplace_back(std::make_unique<LineInfo>());
    line.pStartInfo = m_pSelectBeginInfo;
    line.pEndInfo = m_pSelectEndInfo;
    std::unique_ptr<Sprite> image = atlasCut(kLineAtlas, kAtlasFirst);
    const Vec2 a = cellCentre(line.pStartInfo->cell);
    const Vec2 b = cellCentre(line.pEndInfo->cell);
    // The wire grows out of the object where the drag began.
    if (a.x == b.x) {
        // The sign points from start to end, so s * (b.y - a.y) is the plain distance. Two cells
        // of kCellPoints each give a final scale of 2, with the picture ending halfway between the
        // objects.
        const float s = b.y - a.y < 0 ? -1.0F : 1.0F;
        image->setPosition({a.x, a.y + s * image->getContentSize().height / 2});
        image->setRotation(90);
        image->runAction(spawn({scaleTo(kGrowTime, s * (b.y - a.y) / kCellPoints, 1),
                                moveTo(kGrowTime, {a.x, std::trunc(a.y + (b.y - a.y) / 2)})}));
    } else {
        const float s = b.x - a.x < 0 ? -1.0F : 1.0F;
        image->setPosition({a.x + s * image->getContentSize().width / 2, a.y});
        image->runAction(spawn({scaleTo(kGrowTime, s * (b.x - a.x) / kCellPoints, 1),
                                moveTo(kGrowTime, {std::trunc(a.x + (b.x - a.x) / 2), a.y})}));
    }
    line.pLineImg = addChild(std::move(image), kZPlacedWire);
    m_vecLineInfo.push_back(&line);
    // The first entry for this wire; undoing it removes the wire altogether.
    m_vecUndoLineInfo.push_back(&line);
    countMove();
    if (m_nPackage == 1 && m_nStage == 6) setting_tuto();
}

// Drags over the same pair go round in a circle: single, double, none. A wire shown by a hint
// keeps its type. The pointer may be dead on return, as a double wire is destroyed here.
void CLightMap::changeWire(LineInfo* line) {
    if (!IsPossible_Line_DeleteAndAdd(line)) {
        if (line->nLineType == kDoubleWire) {
            removeLine(line);
        } else if (line->nLineType == kSingleWire) {
            line->nLineType = kDoubleWire;
            setLineImage(*line, false);
            // A second entry for the same wire, so the first undo makes it single and the next
            // removes it.
            m_vecUndoLineInfo.push_back(line);
        }
    }
    clearSelection();
    countMove();
    refreshUndoButton();
}

bool CLightMap::Down_Line_Count_SerchLine() {
    // Reached when the press hit no cell, when an object was pressed without finding a second end,
    // or when the tutorial refused the press.
    if (!m_pMissSelectBeginInfo) {
        Check_LineSprite_Collision();
        return true;
    }
    const CellPos at = m_pMissSelectBeginInfo->cell;
    const Grid grid = currentGrid();
    const auto left = nearestObject(grid, at, Direction::Left);
    const auto right = nearestObject(grid, at, Direction::Right);
    const auto joining = [this](CellPos a, CellPos b) {
        return std::ranges::find_if(m_vecLineInfo, [a, b](const LineInfo* l) { return l && l->wire().joins(a, b); });
    };
    // An empty cell lies on a wire if the nearest objects on both sides of it are joined. The row
    // is tried first; the column matters when no wire runs along the row.
    if (left && right) {
        if (const auto found = joining(*left, *right); found != m_vecLineInfo.end()) {
            LineInfo* line = *found;
            // A wire given by a hint stays, and the tap still counts as handled.
            if (IsPossible_Line_DeleteAndAdd(line)) return true;
            if (!Down_Line_Count(line)) return false;
            // Lowering a single wire destroys it, so the pointer is looked up in the list before
            // its picture is used.
            const bool still = std::ranges::find(m_vecLineInfo, line) != m_vecLineInfo.end();
            if (still && m_nPackage == 1 && (m_nStage == 3 || m_nStage == 4)) {
                line->pLineImg->setOpacity(255);
                line->pLineImg->stopAllActions();
            }
            return true;
        }
    }
    const auto up = nearestObject(grid, at, Direction::Up);
    const auto down = nearestObject(grid, at, Direction::Down);
    if (!up || !down) return true;
    // The loop walks a copy, since lowering may erase the wire from the real list.
    for (LineInfo* line : std::vector(m_vecLineInfo))
        if (line && line->wire().joins(*up, *down) && !IsPossible_Line_DeleteAndAdd(line)) return Down_Line_Count(line);
    return true;
}

// Finds a wire by the distance from the press to the middle of its picture, not by its whole
// length. The first match in the list is lowered, so a tap touches one wire at most.
void CLightMap::Check_LineSprite_Collision() {
    const float r = kTapReach * getScale();
    for (LineInfo* line : std::vector(m_vecLineInfo)) {
        if (!line || !line->pLineImg || IsPossible_Line_DeleteAndAdd(line)) continue;
        const Vec2 p = line->pLineImg->getPosition();
        if (p.x - r < m_vPressPos.x && m_vPressPos.x < p.x + r && p.y - r < m_vPressPos.y && m_vPressPos.y < p.y + r) {
            Down_Line_Count(line);
            return;
        }
    }
}

// Takes one weight off: double becomes single, single is destroyed. False means nothing was
// changed, because there was no wire or the tutorial refused.
bool CLightMap::Down_Line_Count(LineInfo* line) {
    if (!line || tutorialRefusesLowering()) return false;
    if (line->nLineType == kSingleWire) {
        removeLine(line);
    } else if (line->nLineType == kDoubleWire) {
        line->nLineType = kSingleWire;
        setLineImage(*line, false);
        // The newest entry of this wire goes, found from the back. With entries A, B, A, lowering
        // A leaves A, B; the base of the next reverse iterator is the forward iterator to the
        // found entry.
        const auto last = std::ranges::find(m_vecUndoLineInfo.rbegin(), m_vecUndoLineInfo.rend(), line);
        if (last != m_vecUndoLineInfo.rend()) m_vecUndoLineInfo.erase(std::next(last).base());
    }
    return true;
}

// Takes back the last weight added, and Down_Line_Count drops its entry too. A wire removed by a
// drag cannot be brought back, because removeLine forgets its entries.
void CLightMap::Undo_LineInfo() {
    if (m_vecUndoLineInfo.empty() || m_bClear) return;
    Down_Line_Count(m_vecUndoLineInfo.back());
    Check_Line_Connection();
    Check_Line_Count();
    refreshUndoButton();
}

// Contrary to its name, true means that the wire is locked: a solution wire between the same cells
// has been shown by a hint. Callers leave such a wire alone.
bool CLightMap::IsPossible_Line_DeleteAndAdd(const LineInfo* line) const {
    if (!line) return false;
    return std::ranges::any_of(m_vecHintLineInfo, [line](const LineInfo* hint) {
        return hint->pLineImg && hint->pLineImg->isVisible() &&
               hint->wire().joins(line->pStartInfo->cell, line->pEndInfo->cell);
    });
}

// Clears the pointers and the picture first and destroys the wire last, since line is still read
// on the way. After the call the caller's pointer is dead.
void CLightMap::removeLine(LineInfo* line) {
    forgetUndoEntries(line);
    std::erase(m_vecLineInfo, line);
    if (line->pLineImg) line->pLineImg->removeFromParent();
    std::erase_if(m_lines, [line](const auto& owned) { return owned.get() == line; });
}

void CLightMap::forgetUndoEntries(const LineInfo* line) {
    std::erase(m_vecUndoLineInfo, line);
}

void CLightMap::clearSelection() {
    m_pSelectBeginInfo = nullptr;
    m_pSelectEndInfo = nullptr;
    m_pMissSelectBeginInfo = nullptr;
}

void CLightMap::refreshUndoButton() const {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (Hud* hud = ui->hud()) hud->Undo_Controller(!m_vecUndoLineInfo.empty());
}

// Slow stages hand over to the timed check, which draws the prompt and judges the board later.
// Elsewhere all of it happens at once, and setting m_bClear closes the board to further touches.
void CLightMap::afterWireChange() {
    if (slowCheckStage()) {
        Tutorial_Line_Connect_Action();
        return;
    }
    Check_Line_Connection();
    setting_tuto();
    if (!m_bClear && Check_Light_Connected()) {
        if (m_pTutoHand && m_pTutoHand->isVisible()) hideTutorial();
        m_bClear = true;
    }
    Check_Line_Count();
}

// Sets label and frame from the wire ends at each bulb. For a number of 3, two ends show 1 with
// the under frame, three show 0 with the met frame, and four show -1 with the over frame.
void CLightMap::Check_Line_Count() {
    const std::vector<Wire> wires = placedWires();
    const int modeLabel = DezAdiriGameManager::_sm_SharedDezadiriGameManager
                              ? DezAdiriGameManager::_sm_SharedDezadiriGameManager->getGameMode_Label()
                              : 0;
    for (auto& column : m_MapInfo)
        for (MapInfo& cell : column) {
            if (!cell.pNumberLabel) continue;
            const int c = endsAt(wires, cell.cell);
            cell.pNumberLabel->setString(isQuestion(cell.nState) ? "?"
                                         : modeLabel != 0        ? std::to_string(cell.nNumber)
                                                                 : std::to_string(cell.nNumber - c));
            cell.pFrameImg->setColor({255, 255, 255});
            // Question cells are compared as well: their label stays a question mark, but the
            // frame tells whether the hidden number is met.
            if (cell.nNumber < c) {
                cell.pFrameImg->setTextureRect(kAtlasOver);
                if (m_nStage >= kFirstCaptionedStage) caption(eTUTO_CAPTION::TooMany);
            } else {
                cell.pFrameImg->setTextureRect(c == cell.nNumber ? kAtlasMet : kAtlasUnder);
            }
        }
}

} // namespace lumidor
