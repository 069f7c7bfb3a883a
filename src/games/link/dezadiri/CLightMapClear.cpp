// The board's power flow, the clear sequence of a solved board and its record.
#include "games/link/dezadiri/CLightMap.h"

#include "core/GameManager.h"
#include "core/StageSequences.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
#include "games/link/dezadiri/DezArt.h"
#include "present/GameImageMgr.h"

namespace lumidor {

using namespace dezadiri;

namespace {

constexpr float kMoveDelay = 0.5F;
constexpr float kMoveTime = 0.3F;
constexpr float kResultScale = 0.8F;
/// Where the centre of the objects rests while the result screen shows, in the host's points.
constexpr Vec2 kResultCentre{360, 740};
constexpr float kRecordDelay = 0.8F;
constexpr float kRouletteStep = 1;
constexpr float kParticleLift = 20;
constexpr float kParticleScale = 1.5F;
constexpr float kGlowPulse = 1;
constexpr Rgb kGlowDim{100, 100, 100};
constexpr Rgb kGlowBright{255, 255, 255};
/// The first package's stages that hide their tiles when cleared.
constexpr int kLastTiledClearStage = 9;

} // namespace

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

bool CLightMap::Check_map_Clear() {
    if (m_bClear || !Check_Light_Connected()) return false;
    if (m_pTutoHand && m_pTutoHand->isVisible()) stopHand(true);
    End_Actions();
    m_bClear = true;
    return true;
}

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
    runAction(sequence({delay(kMoveDelay), spawn({scaleTo(kMoveTime, t), moveTo(kMoveTime, target)})}));
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (UIBase* hud = ui->popup(Popup::MainHud)) hud->Clear_Action();
    if (slowCheckStage() && m_pTutoHand) hideTutorial();
}

void CLightMap::End_Actions() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setTouchEnabled(false);
    Ending_Action();
    runAction(sequence({delay(kRecordDelay), call([this] { Clear_Map(); })}));
    for (LineInfo* solution : m_vecHintLineInfo)
        if (solution->pLineImg) solution->pLineImg->setVisible(false);
}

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

void CLightMap::Clear_Map() {
    logDebug("Crash Log Start");
    const int moveCount = UserSaveData::getInstance()->m_nMoveCount;
    const int score = scoreFor(m_nLightCount, moveCount);
    const int stars = starsFor(m_nLightCount, moveCount);
    logDebug("Crash Log 1");
    logDebug("Crash Log 2");
    logDebug("Crash Log 2 = {}, {}", stars, score);
    GameManager* manager = GameManager::_sm_SharedGameManager;
    DezAdiriGameManager* owner = DezAdiriGameManager::_sm_SharedDezadiriGameManager;
    if (manager && manager->getGameType() == eGAME_TYPE::Normal && owner) owner->Save_MapClearData(stars, score);
    if (manager && manager->getGameType() == eGAME_TYPE::DailyMission) manager->fnDailyMissionComplete(DEZADIRI);
    logDebug("Crash Log 3");
    Store& stored = store();
    const int farthestStage = stored.getInt("PlayMapIndex");
    const int farthestPackage = stored.getInt("PlayPackageIndex");
    if (farthestPackage == m_nPackage ? farthestStage < m_nStage : farthestPackage < m_nPackage) {
        stored.setInt("PlayMapIndex", m_nStage);
        stored.setInt("PlayPackageIndex", m_nPackage);
        stored.commit();
    }
    m_bRouletteAfterClear = countClearForRoulette();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (m_bRouletteAfterClear && ui) {
        ui->fnNextStageLock(true);
        runAction(sequence({delay(kRouletteStep), call([this, ui] {
                                setVisible(false);
                                ui->fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result);
                            }),
                            delay(kRouletteStep), call([ui] { ui->fnNextStageLock(false); })}));
    }
    if (ui) ui->setShowGameResultUI(true);
    logDebug("Crash Log 4");
    if (owner) owner->setResetCount(0);
    logDebug("Crash Log 5");
}

} // namespace lumidor
