// The board's power flow, the clear sequence of a solved board and its record.
#include "games/link/dezadiri/CLightMap.h"

#include "core/GameManager.h"
#include "core/StageClear.h"
#include "core/UIManager.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/dezadiri/DezArt.h"
#include "present/GameImageMgr.h"

#include <utility>

namespace lumidor {

using namespace dezadiri;

namespace {

constexpr float kMoveDelay = 0.5F;
constexpr float kMoveTime = 0.3F;
constexpr float kResultScale = 0.8F;
/// Where the centre of the objects rests while the result screen shows, in the host's points.
constexpr Vec2 kResultCentre{360, 740};
// Equals kMoveDelay plus kMoveTime, 0.5 + 0.3, so the result is called for as the board comes to
// rest. Change the three together.
constexpr float kRecordDelay = 0.8F;
constexpr float kParticleLift = 20;
constexpr float kParticleScale = 1.5F;
constexpr float kGlowPulse = 1;
constexpr Rgb kGlowDim{100, 100, 100};
constexpr Rgb kGlowBright{255, 255, 255};
/// The first package's stages that hide their tiles when cleared.
constexpr int kLastTiledClearStage = 9;

} // namespace

// Lets the rules spread power over a copy of the grid, then writes every cell's state back and
// shows the outer glow of lit bulbs only. The inner glow is switched off here, and
// action_GlowScale may turn it on again at the clear.
void CLightMap::Check_Line_Connection() {
    Grid grid = currentGrid();
    powerFlow(grid, placedWires());
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            MapInfo& cell = m_MapInfo[x][y];
            cell.nState = grid[x][y].state;
            if (!isBulb(cell.nState)) continue;
            if (cell.pGlowA) cell.pGlowA->setVisible(isLit(cell.nState));
            if (cell.pGlowC) cell.pGlowC->setVisible(false);
        }
}

// Returns true once per clear: m_bClear stops later calls before they run the solved test or its
// caption. It only marks the board; the effect waits for playClearEffect.
bool CLightMap::Check_map_Clear() {
    if (m_bClear || !Check_Light_Connected()) return false;
    if (m_pTutoHand && m_pTutoHand->isVisible()) stopHand(true);
    m_bClear = true;
    return true;
}

// Only the address of the cues is kept, so they must outlive the effect, which still uses them in
// Clear_Map after kRecordDelay.
void CLightMap::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    // A tutorial's slow check shows the lit board first and starts the effect as it ends.
    if (!m_bSlowCheck) startClearEffect();
}

// Can be reached before the cues are known. The null test comes first in the condition, so such a
// call leaves m_bClearEffectStarted false and a later one can still start the effect.
void CLightMap::startClearEffect() {
    m_bClear = true;
    // The effect waits for the cues of the clear's record, and runs once.
    if (!m_pCues || std::exchange(m_bClearEffectStarted, true)) return;
    m_pCues->winSound();
    // Hand sprites hanging elsewhere are brought under the board, so that they move and scale with
    // it.
    for (Sprite* hand : {m_pTutoHand, m_pTutoHandPress, m_pTutoHandEff})
        if (hand && hand->getParent() != this) hand->moveToParent(*this);
    Clear_Map_Move();
    End_Actions();
}

// Shrinks the board and moves the middle of its objects to kResultCentre. With objects from x 100
// to 500 and t at 0.8, the target x is 360 - 300 * 0.8 = 120.
void CLightMap::Clear_Map_Move() {
    if (m_nPackage == 1 && m_nStage <= kLastTiledClearStage)
        for (auto& column : m_pTileImg)
            for (Sprite* tile : column) tile->setVisible(false);
    float minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y)
            if (isObject(m_MapInfo[x][y].nState)) {
                const Vec2 c = cellCentre({x, y});
                minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
                minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
            }
    const float hostScale = DezAdiriGameManager::_sm_SharedDezadiriGameManager
                                ? DezAdiriGameManager::_sm_SharedDezadiriGameManager->getScale()
                                : 1;
    const float t = getScale() * kResultScale * hostScale;
    const Vec2 target{kResultCentre.x - (minX + maxX) / 2 * t, kResultCentre.y - (minY + maxY) / 2 * t};
    // Scale and move run side by side after the delay; the target is worked out for the final
    // scale, so both must end together.
    runAction(sequence({delay(kMoveDelay), spawn({scaleTo(kMoveTime, t), moveTo(kMoveTime, target)})}));
    if (m_pCues) m_pCues->clearAction();
    if (slowCheckStage() && m_pTutoHand) hideTutorial();
}

// Input is held before any animation starts. The board itself runs the delayed call to Clear_Map.
// Solution wires that hints have shown are hidden, leaving the placed ones.
void CLightMap::End_Actions() {
    ClearCues::holdInput();
    Ending_Action();
    runAction(sequence({delay(kRecordDelay), call([this] { Clear_Map(); })}));
    for (LineInfo* solution : m_vecHintLineInfo)
        if (solution->pLineImg) solution->pLineImg->setVisible(false);
}

// Only lit cells take part. The paper skin pulses the outer glow and other skins the inner one; a
// particle effect that could not be made is skipped.
void CLightMap::Ending_Action() {
    const bool paper = GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            MapInfo& cell = m_MapInfo[x][y];
            if (!isLit(cell.nState)) continue;
            if (cell.pGlowA) action_GlowScale(paper ? cell.pGlowA : cell.pGlowC);
            if (std::unique_ptr<ParticleSystem> particles =
                    GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg(kClearParticles)) {
                const Vec2 centre = cellCentre({x, y});
                particles->setPosition({centre.x, centre.y + kParticleLift});
                particles->setScale(kParticleScale);
                cell.pClearParticle = addChild(std::move(particles), kZClearParticle);
            }
            if (cell.pNumberLabel) cell.pNumberLabel->setVisible(false);
        }
}

// Stops running actions first, so pulses never stack, and lifts the opacity that createObject
// lowered. The paper skin fades out and in, others tint between grey and white; either cycle takes
// two seconds.
void CLightMap::action_GlowScale(Sprite* node) {
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(255);
    node->setVisible(true);
    if (GameImageMgr::getShareGameImageMgr()->getSkinIndex() == kPaperSkin) {
        node->runAction(repeatForever(sequence({fadeOut(kGlowPulse), fadeIn(kGlowPulse)})));
        return;
    }
    node->setColor(kGlowDim);
    node->runAction(repeatForever(sequence({tintTo(kGlowPulse, kGlowBright), tintTo(kGlowPulse, kGlowDim)})));
}

// Runs at the end of the delay set in End_Actions. The host's reset count returns to 0 even when
// there are no cues.
void CLightMap::Clear_Map() {
    // The clear was recorded as the board was solved; the result screen shows it.
    if (m_pCues) m_pCues->showResult(*this, gameRow(DEZADIRI).result);
    if (DezAdiriGameManager* owner = DezAdiriGameManager::_sm_SharedDezadiriGameManager) owner->setResetCount(0);
}

} // namespace lumidor
