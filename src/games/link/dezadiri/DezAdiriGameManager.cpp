/*
 * Runs the stages of one game on a CLightMap board: starting, restarting or advancing takes the
 * old board down and builds a new one through replaceBoard. Touches, undo and hints are passed to
 * that board, and settleClear then tests whether it is solved and records the clear once. Stage
 * and package are held by this object, the hub and the save data, and are moved together; the hub
 * counts packages from 0, the save data from 1. The scene tree owns board and background, so the
 * raw pointers here are nulled on removal. initGameManager comes before the first stage, as it
 * fetches the UI manager.
 */
#include "games/link/dezadiri/DezAdiriGameManager.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "games/link/dezadiri/CLightMap.h"
#include "games/link/dezadiri/DezArt.h"
#include "platform/Host.h"
#include "present/GameImageMgr.h"
#include "present/GameSound.h"

#include <algorithm>
#include <utility>

namespace lumidor {
namespace {

constexpr int kBackgroundZOrder = 0;
constexpr int kBoardZOrder = 1;
constexpr float kRestartCut = 0.25F;
constexpr float kNextStageDelay = 0.5F;
// Scaling to 1.5 times the view about its centre leaves a quarter of the view over at every edge:
// a view 1080 wide gets a picture 1620 wide, 270 past either side.
constexpr float kBackgroundOverscan = 1.5F;

// Null while no hub exists, so callers test the result before use.
GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

const GameInfoData* infoRow() {
    const GameManager* manager = hub();
    return manager ? CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(manager->getEN_Select_Game())
                   : nullptr;
}

} // namespace

DezAdiriGameManager* DezAdiriGameManager::_sm_SharedDezadiriGameManager = nullptr;

DezAdiriGameManager::DezAdiriGameManager() {
    if (!_sm_SharedDezadiriGameManager) _sm_SharedDezadiriGameManager = this;
    m_nGameMode = store().getInt("GameMode");
}

DezAdiriGameManager::~DezAdiriGameManager() {
    // Only the published instance withdraws the pointer; the end of a later one leaves it in
    // place.
    if (_sm_SharedDezadiriGameManager == this) _sm_SharedDezadiriGameManager = nullptr;
}

void DezAdiriGameManager::initGameManager() {
    for (const char* effect : {kButtonSound, kBulbSound}) director().audio().preloadEffect(effect);
    m_nNowLevel = UserSaveData::getInstance()->m_nStage;
    m_vecHintLineIndex.clear();
    // This first board has no stage loaded; replaceBoard swaps it for one that went through
    // initLightMap.
    if (!m_pLightMap) m_pLightMap = addChild(std::make_unique<CLightMap>(), kBoardZOrder);
    m_pUIManager = UIManager::_sm_SharedUIManager;
}

// Builds the board for m_nNowLevel, so callers set the level first. The old board has to go before
// the new one is made, because DeleteGame clears m_pLightMap and the background.
CLightMap* DezAdiriGameManager::replaceBoard(bool newBackground) {
    DeleteGame();
    m_bCleared = false;
    m_cues = {};
    auto board = std::make_unique<CLightMap>();
    // Set before initLightMap, so that the flag is already in place while the stage is built.
    board->setIsReset(newBackground);
    board->initLightMap(m_nNowLevel);
    m_pLightMap = addChild(std::move(board), kBoardZOrder);
    UserSaveData::getInstance()->m_nMoveCount = 0;
    // The next new stage's colour is readied while this one is played.
    readyNextColour();
    return m_pLightMap;
}

void DezAdiriGameManager::readyNextColour() {
    // A restart leaves the drawn colour unused, so it is still here and the work is not repeated;
    // a new stage that took it leaves this empty and a fresh one is drawn.
    if (m_nextColour) return;
    m_nextColour = randomInt(0, kBackgroundColours - 1);
    m_nextColourPictures.clear();
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    // The first name is wrapped in std::string because backgroundImage returns a plain pointer and
    // the braced list needs a single type. A picture without a frame is passed over.
    for (const std::string& file :
         {std::string(backgroundImage(*m_nextColour)), batteryImage(*m_nextColour), bulbImage(*m_nextColour)})
        if (const SpriteFrame frame = images.frameOf(file)) {
            director().prepareSoon(frame.texture);
            // Holding the texture keeps it alive until the next stage, when no sprite uses it yet.
            m_nextColourPictures.push_back(frame.texture);
        }
}

void DezAdiriGameManager::offerHudRoulette() const {
    GameManager* manager = hub();
    if (manager && m_pUIManager) m_pUIManager->fnMainHudRouleteShow(manager->fnRouleteShow(eROULETE_WHERE_TYPE::Hud));
}

// The stage played is the one selected in the hub; the argument is only logged, so the selection
// has to be made before the call.
void DezAdiriGameManager::ResetGame_SelectStage(int stage) {
    logDebug("### DEZADIRI stage {} ###", stage);
    m_vecHintLineIndex.clear();
    if (m_pUIManager) {
        m_pUIManager->PlayBackCutAction(0);
        m_pUIManager->setShowMainWnd(true);
    }
    GameManager* manager = hub();
    if (!manager) return;
    manager->setUseHintCount(0);
    UserSaveData& saved = *UserSaveData::getInstance();
    // Level, package and stage are settled before replaceBoard, which reads the level. Package
    // index 0 in the hub is saved as 1.
    m_nNowLevel = manager->getEN_Select_Stage();
    saved.m_nPackage = manager->getEN_Select_Package() + 1;
    saved.m_nMoveCount = 0;
    saved.m_nStage = m_nNowLevel;
    replaceBoard(true);
    offerHudRoulette();
}

void DezAdiriGameManager::startStage() {
    if (const GameManager* manager = hub()) ResetGame_SelectStage(manager->getEN_Select_Stage());
}

void DezAdiriGameManager::restartStage() {
    // A solved board is on its way to the result and is never rebuilt.
    if (!m_bCleared) ResetGame();
}

// Plays the same stage again. The bought hint wires and the hub's hint count stay, unlike on a
// move to another stage, and the wires are drawn again once the new board exists.
void DezAdiriGameManager::ResetGame() {
    if (m_pLightMap && m_pUIManager) m_pUIManager->PlayBackCutAction(kRestartCut);
    UserSaveData::getInstance()->m_nMoveCount = 0;
    CLightMap* board = replaceBoard(false);
    for (const int index : m_vecHintLineIndex) board->fnResetHintLineDraw(index);
    offerHudRoulette();
}

// The old board stays up, and a recorded clear stays recorded, until the delayed call replaces it
// half a second later.
void DezAdiriGameManager::ResetGame_NextStage() {
    if (GameManager* manager = hub()) manager->setUseHintCount(0);
    m_vecHintLineIndex.clear();
    if (m_pUIManager) m_pUIManager->PlayBackCutAction(kRestartCut);
    runAction(sequence({delay(kNextStageDelay), call([this] { Deley_NextStage(); })}));
}

void DezAdiriGameManager::Deley_NextStage() {
    m_vecHintLineIndex.clear();
    GameManager* manager = hub();
    // The board may have been taken down during the delay, for instance by leaveStage; then no
    // stage is advanced.
    if (m_pLightMap && manager) {
        UserSaveData& saved = *UserSaveData::getInstance();
        // Past the last stage the level drops to 0 so that the increment below lands on 1. With 50
        // stages, stage 50 of saved package 1 leads to stage 1 of package 2, index 1 in the hub;
        // in the last package it leads back to that package's stage 1. Without an info row the
        // level simply rises.
        if (const GameInfoData* info = infoRow(); info && m_nNowLevel >= info->StageCount) {
            m_nNowLevel = 0;
            manager->setEN_Select_Stage(0);
            if (saved.m_nPackage < info->PackageCount) {
                ++saved.m_nPackage;
                manager->setEN_Select_Package(saved.m_nPackage - 1);
            }
        }
        ++m_nNowLevel;
        saved.m_nStage = m_nNowLevel;
        manager->setEN_Select_Stage(m_nNowLevel);
        logDebug("### setShowMainWnd  true Deley_NextStage ###");
        if (m_pUIManager) m_pUIManager->setShowMainWnd(true);
        saved.m_nMoveCount = 0;
        replaceBoard(true);
    }
    offerHudRoulette();
    if (manager) manager->fnLevelUpAndOtherGameUnlock();
}

void DezAdiriGameManager::DeleteGame() {
    // Every board lays its own background, and the next stage's colour is readied apart, so the last one would only
    // keep a screen of pixels in memory.
    if (m_pBackGroundImg) m_pBackGroundImg->removeFromParent();
    m_pBackGroundImg = nullptr;
    m_bCleared = false;
    // With no board the kept pictures are left alone, so those gathered when a stage was left
    // survive the second call that replaceBoard makes.
    if (!m_pLightMap) return;
    m_lastBoardPictures.clear();
    // Gathered before RemoveMap and the removal, while the board still has its sprites; the shared
    // pointers then outlive them.
    collectTextures(*m_pLightMap, m_lastBoardPictures);
    m_pLightMap->RemoveMap();
    m_pLightMap->removeFromParent();
    m_pLightMap = nullptr;
}

void DezAdiriGameManager::dropKeptForNextStage() {
    m_lastBoardPictures.clear();
    m_nextColourPictures.clear();
    // The colour goes with its pictures: if it stayed, readyNextColour would return early and
    // never prepare them again.
    m_nextColour.reset();
}

void DezAdiriGameManager::touchBegan(const Touch& touch) {
    // The flag is used up by one touch: that begin is kept from the board and the next one goes
    // through.
    if (std::exchange(m_bUITouch, false)) return;
    if (m_pLightMap) m_pLightMap->Check_Click_Map_Begin(touch);
    settleClear();
}

void DezAdiriGameManager::touchMoved(const Touch& touch) {
    if (m_pLightMap) m_pLightMap->Check_Click_Map_Move(touch);
    settleClear();
}

void DezAdiriGameManager::touchEnded(const Touch& touch) {
    if (!m_pLightMap) return;
    m_pLightMap->Check_Click_Map(touch);
    m_pLightMap->Touch_End_Controll(touch);
    settleClear();
}

void DezAdiriGameManager::undo() {
    if (!m_pLightMap || m_bCleared) return;
    m_pLightMap->Undo_LineInfo();
    settleClear();
}

// Returns true only when the hint was bought. With no board, a recorded clear or a refused
// purchase, nothing changes here.
bool DezAdiriGameManager::hint(int cost) {
    if (!m_pLightMap || m_bCleared) return false;
    if (!buyHint(gameRow(DEZADIRI).hint, cost, *m_pLightMap)) return false;
    // A restart shows the bought wires again for nothing.
    if (const int wire = m_pLightMap->lastHintWire(); wire >= 0) m_vecHintLineIndex.push_back(wire);
    settleClear();
    return true;
}

// Called after the inputs that can change the wires. Repeated calls cost nothing once the clear is
// recorded.
void DezAdiriGameManager::settleClear() {
    if (m_bCleared || !m_pLightMap || !m_pLightMap->solvedByRules()) return;
    // Set before anything is recorded, so that a further call cannot record the same clear twice;
    // from here restart, undo and hint are refused as well.
    m_bCleared = true;
    const ClearRecord record = recordClear(DEZADIRI);
    recordOwnClear(record.firstClear || record.packageClear);
    m_cues = ClearCues(record.roulette);
    m_pLightMap->playClearEffect(m_cues);
}

void DezAdiriGameManager::recordOwnClear(bool firstClear) {
    const GameManager* manager = hub();
    if (!manager) return;
    const EN_PACKAGE_NAME package = manager->getEN_Select_Package();
    const int stage = manager->getEN_Select_Stage();
    Store& stored = store();
    const int farthestStage = stored.getInt("PlayMapIndex");
    const int farthestPackage = stored.getInt("PlayPackageIndex");
    const int storedPackage = package + 1;
    // Packages are compared first and stages only within the same package. With package 2, stage 7
    // stored, clearing stage 9 of package 2 or stage 1 of package 3 is written, while stage 50 of
    // package 1 is not. Both values are written together, as neither means anything alone.
    if (farthestPackage == storedPackage ? farthestStage < stage : farthestPackage < storedPackage) {
        stored.setInt("PlayMapIndex", stage);
        stored.setInt("PlayPackageIndex", storedPackage);
    }
    if (!firstClear) return;
    // Counts package clears too, since settleClear passes true for either.
    ++m_nMode1State;
    // The games service's configuration names the stages that earn an achievement: 4 and 11 of package 2.
    const std::string id = stageAchievementId(DEZADIRI, package, stage);
    if (!id.empty() && manager->IsGoogleLogin()) callHost(host_method::unlockAchievementItem, id);
}

void DezAdiriGameManager::showBoard() {
    if (m_pLightMap) m_pLightMap->setVisible(true);
}

void DezAdiriGameManager::rewardClosed() {
    if (m_pLightMap) m_pLightMap->End_Actions();
}

bool DezAdiriGameManager::teachesStage(int stage) const {
    return stage == 1 || stage == 2 || stage == 3 || stage == 4 || stage == 6;
}

bool DezAdiriGameManager::inTutorial() const {
    const UserSaveData& saved = *UserSaveData::getInstance();
    // The saved package counts from 1, so this is index 0 in the hub.
    return saved.m_nPackage == 1 && teachesStage(saved.m_nStage);
}

bool DezAdiriGameManager::holdsInput() const {
    return m_pLightMap && m_pLightMap->getNoTouch_For_Tuto();
}

void DezAdiriGameManager::tutorialGuideAgain() {
    if (!m_pLightMap) return;
    m_pLightMap->setTutoPlayCount(2);
    m_pLightMap->setting_tuto();
}

int DezAdiriGameManager::getClearMapCount_AllPackage() const {
    const GameInfoData* info = infoRow();
    const GameManager* manager = hub();
    if (!info || !manager || !isGame(manager->getEN_Select_Game())) return 0;
    const UserSaveData& saved = *UserSaveData::getInstance();
    // Capped to the cells a row has, so that a larger stage count does not read past it.
    const int stages = std::min(info->StageCount, kStageRowCells);
    int count = 0;
    for (int package = 0; package < kPackagesPerTab; ++package)
        for (int stage = 1; stage <= stages; ++stage) {
            const int digit = saved.stageState(manager->getEN_Select_Game(), package, stage);
            // One cell serves a package and its second-tab twin, so 3 stands for two clears and 1
            // or 2 for one. Cells 1, 3, 0, 2 add up to 1 + 2 + 0 + 1 = 4.
            count += digit == 3 ? 2 : digit == 1 || digit == 2 ? 1 : 0;
        }
    return count;
}

void DezAdiriGameManager::Save_UserData() {
    logDebug("Crash Log 2 Save_UserData 0");
    const GameManager* manager = hub();
    if (!manager || !infoRow() || !isGame(manager->getEN_Select_Game())) return;
    // The record every game keeps, nine rows whatever the package count: a second-tab package's clears are in the row
    // of its first-tab twin, and a longer text would not fit the combined snapshot.
    UserSaveData::getInstance()->Save_GameProgress(manager->getEN_Select_Game());
    logDebug(" Save_UserData() 3 ");
}

void DezAdiriGameManager::Change_BackGround_Image(bool newIndex) {
    if (newIndex) {
        // Takes the colour prepared ahead, or draws one on the spot if none is ready. Emptying it
        // lets readyNextColour draw the following one; without newIndex the running colour stays.
        m_nBackGroundIndex = m_nextColour ? *m_nextColour : randomInt(0, kBackgroundColours - 1);
        m_nextColour.reset();
    }
    if (m_pBackGroundImg) m_pBackGroundImg->removeFromParent();
    m_pBackGroundImg = nullptr;
    std::unique_ptr<Sprite> background =
        GameImageMgr::getShareGameImageMgr()->fnCreateImg(backgroundImage(m_nBackGroundIndex));
    // The old background is already gone, so a missing picture leaves the stage with none.
    if (!background) return;
    const Size visible = director().getVisibleSize();
    const Size image = background->getContentSize();
    background->setPosition(director().getVisibleOrigin() + visible.centre());
    // An image without width or height keeps its own scale, as the division below would fail. The
    // axes are scaled apart, so the picture may be stretched.
    if (image.width > 0 && image.height > 0)
        background->setScale(visible.width / image.width * kBackgroundOverscan,
                             visible.height / image.height * kBackgroundOverscan);
    m_pBackGroundImg = addChild(std::move(background), kBackgroundZOrder);
}

} // namespace lumidor
