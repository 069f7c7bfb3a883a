// TANGRAM's clear: the test that the solution covers the board, then the frame fades, the placed pieces flash, and
// the board moves to the result screen's place, with a flash wave or the roulette after it.
#include "games/fit/tangram/TangramGamePlay.h"

#include "core/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "present/GameMath.h"

namespace lumidor::tangram {
namespace {

constexpr float kFrameFade = 0.3F;
constexpr std::uint8_t kFlashOpacity = 178;
constexpr float kFlashIn = 0.3F;
constexpr float kFlashHold = 0.2F;
constexpr float kFlashOut = 0.8F;
constexpr float kFlashTime = kFlashIn + kFlashHold + kFlashOut;
constexpr float kWaveAfterFlash = 0.3F;
constexpr float kMoveAfterFlash = 0.8F;
/// The board stands this far above the result screen's centre, in design points.
constexpr float kResultLift = 67 - 30;
constexpr std::uint8_t kWaveOpacity = 127;
constexpr float kWaveStep = 0.075F;
constexpr float kWaveRest = 1;

} // namespace

bool TangramGamePlay::fnAreaComparison() const {
    if (!m_pStageInfo || !m_pStageData) return false;
    std::vector<std::optional<KeyPolygon>> solution;
    float pieces = 0;
    for (const auto& piece : m_pStageInfo->m_vecObject) {
        if (piece->m_bDecoy) continue;
        if (!piece->onBoard(m_pTileParent)) return false;
        solution.emplace_back(polygonOf(piece->m_vecCurKey));
        pieces += GameMath::fnGetPolygonArea(m_pStageInfo->positionsOf(piece->m_vecCurKey, true));
    }
    const float side = m_pTileParent->getContentSize().width;
    logDebug("### fBasicArea = {}, fObjectArea = {} ###", side * side, pieces);
    const auto w = static_cast<int>(m_pStageInfo->m_sizeMap.width),
               h = static_cast<int>(m_pStageInfo->m_sizeMap.height);
    return boardCovered(w, h, solution);
}

void TangramGamePlay::playClearEffect(ClearCues& cues) {
    m_pCues = &cues;
    fnCompleteAction();
}

void TangramGamePlay::fnCompleteAction() {
    m_pCues->clearAction();
    for (Sprite* frame : m_vecBorder) frame->runAction(fadeTo(kFrameFade, 0));
    float flash = 0;
    for (const auto& piece : m_pStageInfo->m_vecObject) {
        if (!piece->m_pScreen) continue;
        piece->m_pScreen->setVisible(true);
        piece->m_pScreen->runAction(
            sequence({fadeTo(kFlashIn, kFlashOpacity), delay(kFlashHold), fadeTo(kFlashOut, 0)}));
        flash = kFlashTime;
    }
    runAction(sequence({delay(flash + kWaveAfterFlash), call([this] { fnCompleteActionRepete(); })}));
    if (m_pTileParent) {
        ResultMotion motion = kTangramRow.result;
        motion.delay = flash + kMoveAfterFlash;
        motion.lift = kResultLift * GameMath::fnScreenViewSizeScale();
        m_pCues->leave(*m_pTileParent, motion);
    }
    if (m_pTray) m_pTray->setVisible(false);
    if (m_pTrayBack) m_pTrayBack->setVisible(false);
}

void TangramGamePlay::fnCompleteActionRepete() {
    // The roulette takes the board's place, and the wave would run on under it.
    if (!m_pStageInfo || (m_pCues && m_pCues->roulette())) return;
    const auto& pieces = m_pStageInfo->m_vecObject;
    const auto n = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Sprite* screen = pieces[i]->m_pScreen;
        if (!screen) continue;
        const auto at = static_cast<float>(i);
        screen->setVisible(true);
        screen->runAction(
            repeatForever(sequence({delay(at * kWaveStep), fadeTo(kFlashIn, kWaveOpacity), delay(kFlashHold),
                                    fadeTo(kFlashOut, 0), delay((n - at) * kWaveStep + kWaveRest)})));
    }
}

} // namespace lumidor::tangram
