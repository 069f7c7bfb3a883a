/*
 * Runs one game layer at a time through its stage: building, touches, clear, replay, next stage
 * and leaving. A start reads the selection from the hub, takes the old board down, builds the new
 * one with the game's creator, then reports it and refreshes the HUD. Touches, hints and undos go
 * to the running layer and are followed by settleClear, which is also scheduled by itself. The
 * selection must be set in the hub before a start, since fnChangeState takes no stage of its own.
 */
#include "core/GameBase.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

constexpr float kStageChangeDelay = 0.5F;
constexpr int kDailyNoticeTitle = 82;
constexpr int kDailyNoticeText = 540;
constexpr float kHalfDimmer = 127.5F;

/// Stages whose board reads best on the brown background, whatever their number says.
constexpr std::array kBrownStagesOfPackage1{4, 5, 8, 17, 18, 19, 20, 24, 27, 30, 35, 39};
constexpr std::array kBackgroundCycle{"ui/bg_color_blue.png", "ui/bg_color_brown.png", "ui/bg_color_green.png",
                                      "ui/bg_color_pupple.png", "ui/bg_color_red.png"};
constexpr const char* kBrownBackground = "ui/bg_color_brown.png";

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

// The hub decides on the roulette even when there is no popup manager to show the answer.
void offerHudRoulette(GameManager& manager) {
    const bool roulette = manager.fnRouleteShow(eROULETE_WHERE_TYPE::Hud);
    if (UIManager* ui = popups()) ui->fnMainHudRouleteShow(roulette);
}

} // namespace

GameBase* GameBase::sm_pGameBase = nullptr;

// Two exceptions come before the colour cycle: the listed stages of package 1, such as stage 8,
// and stage kStagesPerPackage of package 0 get the brown picture.
std::string backgroundForStage(EN_PACKAGE_NAME package, int stage) {
    const bool brown =
        (package == 1 && std::ranges::find(kBrownStagesOfPackage1, stage) != kBrownStagesOfPackage1.end()) ||
        (package == 0 && stage == kStagesPerPackage);
    if (brown) return kBrownBackground;
    const int n = stageNumber(package, stage);
    // Adding 5 before the second remainder keeps the index in 0 to 4 for negative numbers too: 7
    // gives 2, the green picture, and -1 gives 4, the red one.
    return kBackgroundCycle[static_cast<std::size_t>(((n % 5) + 5) % 5)];
}

// In normal play stage 1 leads to 2 whatever its digit, while stage 7 leads to 8 with a nonzero
// digit and stays 7 with a zero one. A try-out always moves on, and the remaining modes keep the
// stage, so the same one is started again.
int nextStageAfter(eGAME_TYPE mode, EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage) {
    switch (mode) {
    case eGAME_TYPE::Normal:
        // The stage just played moves on once it carries a digit, as it does once cleared.
        return stage == 1 || UserSaveData::getInstance()->stageState(game, package, stage) != 0 ? stage + 1 : stage;
    case eGAME_TYPE::TryOut: return stage + 1;
    default: return stage;
    }
}

GameBase::GameBase() {
    // The first host becomes the shared one; a later instance leaves the pointer alone, and the
    // destructor clears it only for its own object.
    if (!sm_pGameBase) sm_pGameBase = this;
    for (const EN_GAME_NAME game : kAllGames) m_creators[static_cast<std::size_t>(game)] = gameRow(game).create;
    // A board may come to its solve inside an animation of its own, such as a hint's, and is asked every frame too.
    schedule("settleClear", [this](float) { settleClear(); });
}

GameBase::~GameBase() {
    if (sm_pGameBase == this) sm_pGameBase = nullptr;
}

// Does nothing for another state or without a hub. The order matters: the old board goes first,
// because that notes which game's pictures are being kept, and dropGameTextures compares the new
// game with that note.
void GameBase::fnChangeState(eGAME_STATE state) {
    GameManager* manager = hub();
    if (state != eGAME_STATE::StartStage || !manager) return;
    fnChangeMapImg();
    manager->setStartTime(static_cast<std::uint32_t>(wallTime()));
    manager->setUseHintCount(0);
    UserSaveData::getInstance()->m_nStage = manager->getEN_Select_Stage();
    destroyRunningGame();
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    dropGameTextures(game);
    // With no creator the host stays without a running game, yet the report and the HUD steps
    // below still happen.
    if (isGame(game) && m_creators[static_cast<std::size_t>(game)]) {
        std::unique_ptr<GameLayer> made = m_creators[static_cast<std::size_t>(game)]();
        made->setAnchorPoint({0, 0});
        made->setPosition({0, 0});
        made->setContentSize(director().getVisibleSize());
        logDebug("### game {} ContentSize w = {}, h = {} ###", static_cast<int>(game), made->getContentSize().width,
                 made->getContentSize().height);
        // The layer has its size and position before it builds its board. m_pRunning is still null
        // during this call, so touches and hints cannot reach a half-built game.
        made->fnInit();
        m_pRunning = addChild(std::move(made), kGameZOrder);
        m_eRunning = game;
    }
    reportStageStart();
    logDebug("### setShowMainWnd true fnChangeState ###");
    if (UIManager* ui = popups()) ui->setShowMainWnd(true);
    manager->setbIsNowPackageClear(false);
    manager->setbIsFirstStageClear(false);
    if (UIManager* ui = popups())
        if (Hud* hud = ui->hud()) {
            hud->Undo_Controller(false);
            hud->StartAction_HintBtn();
        }
    offerHudRoulette(*manager);
}

// Needs a hub, which fnChangeState has checked. The logs are for normal play only; the notice
// appears on the first stage of package 0 in a daily mission, unless a popup is already in front.
void GameBase::reportStageStart() {
    GameManager& manager = *hub();
    const EN_GAME_NAME game = manager.getEN_Select_Game();
    const EN_PACKAGE_NAME package = manager.getEN_Select_Package();
    const int stage = manager.getEN_Select_Stage();
    if (manager.getGameType() == eGAME_TYPE::Normal) {
        GameJniHelper& jni = *GameJniHelper::getShareGameJniHelper();
        jni.FirebaseAnalytics_SendLog("Join_Event", "Try_Event", stageLabel(game, package, stage));
        jni.fnFerrowindLevelReport(game, stageNumber(package, stage), 1);
        jni.fnAppsFlyerStageInfoLog(kStageStarted, game, stageNumber(package, stage), manager.fnGameTotalClearCount());
    }
    UIManager* ui = popups();
    if (manager.getGameType() == eGAME_TYPE::DailyMission && package == 0 && stage == 1 && ui && !ui->IsPopupTouched())
        ui->fnOneBtnMessagePopupShow(manager.textAt(kDailyNoticeTitle), manager.textAt(kDailyNoticeText), kHalfDimmer,
                                     true, false);
}

void GameBase::nextStage() {
    if (UIManager* ui = popups()) ui->PlayBackCutAction(kStageCutTime);
    if (GameManager* manager = hub()) manager->setUseHintCount(0);
    // The half-second wait runs on the host, not on the game layer, because the stage change
    // removes that layer together with its actions.
    runAction(sequence({delay(kStageChangeDelay), call([this] { Deley_NextStage(); })}));
}

void GameBase::Deley_NextStage() {
    GameManager* manager = hub();
    if (!manager) return;
    // The new stage must be stored in the hub before fnChangeState, which reads the selection from
    // there. Otherwise the old stage would be built again.
    const int next = nextStageAfter(manager->getGameType(), manager->getEN_Select_Game(),
                                    manager->getEN_Select_Package(), manager->getEN_Select_Stage());
    logDebug("### setShowMainWnd true Deley_NextStage ###");
    if (UIManager* ui = popups()) ui->setShowMainWnd(true);
    UserSaveData::getInstance()->m_nStage = next;
    manager->setEN_Select_Stage(next);
    fnChangeState(eGAME_STATE::StartStage);
    manager->fnLevelUpAndOtherGameUnlock();
}

void GameBase::restartStage() {
    // A solved board is on its way to the result and is never rebuilt.
    if (solved()) return;
    if (UIManager* ui = popups()) ui->PlayBackCutAction(kStageCutTime);
    runAction(sequence({delay(kStageChangeDelay), call([this] { Deley_NowStage(); })}));
}

// Checks everything again, since during the delay the board may have been solved, hidden, removed
// or replaced by another game. The roulette is offered even if no restart takes place.
void GameBase::Deley_NowStage() {
    GameManager* manager = hub();
    if (!solved() && m_pRunning && m_pRunning->isVisible() && manager && m_eRunning == manager->getEN_Select_Game()) {
        // Actions begun on the old board must not run on into the rebuilt one.
        m_pRunning->stopAllActions();
        m_pRunning->fnRestart();
    }
    if (manager) offerHudRoulette(*manager);
}

void GameBase::leaveStage() {
    // Copied first, because destroyRunningGame resets m_eRunning to NO_GAME. If nothing was
    // running, the copy is NO_GAME too, and the pictures of an earlier board are let go below.
    const EN_GAME_NAME leaving = m_eRunning;
    destroyRunningGame();
    if (leaving == UNBLOCK) GameImageMgr::getShareGameImageMgr()->fnErasePlistInfoItem("game/unblock/unblock_play.png");
    if (m_pMapImg) m_pMapImg->removeFromParent();
    m_pMapImg = nullptr;
    // The stage list is next, and from it most often another stage of the same game.
    dropGameTextures(leaving);
}

void GameBase::settleClear() {
    if (m_bCleared || !m_pRunning || !m_pRunning->fnIsSolved()) return;
    // Set before the clear is recorded and the effect starts, so that a nested or later call
    // returns at once and one board cannot be recorded twice.
    m_bCleared = true;
    // The cues are stored in a member because the effect receives them by reference and may go on
    // after this call.
    m_cues = ClearCues(recordClear(m_eRunning).roulette);
    m_pRunning->playClearEffect(m_cues);
}

// Returns what buyHint answers, and false without calling it when the board is solved or absent,
// or when the running game is no longer the selected one.
bool GameBase::hint(int cost) {
    const GameManager* manager = hub();
    if (solved() || !m_pRunning || !manager || m_eRunning != manager->getEN_Select_Game()) return false;
    const bool given = buyHint(gameRow(m_eRunning).hint, cost, *m_pRunning);
    // A hint may place the last piece, so the clear is looked for at once.
    settleClear();
    return given;
}

void GameBase::undo() {
    if (solved() || !m_pRunning || !m_pRunning->hasUndo()) return;
    m_pRunning->fnUndo();
    settleClear();
}

// Pictures are collected while the board still has its nodes; after fnDestroy there may be nothing
// left to collect. The shared pointers then hold the textures past the layer's removal. Resetting
// the cleared flag lets the next board be recorded.
void GameBase::destroyRunningGame() {
    if (!m_pRunning) return;
    m_lastBoardPictures.clear();
    collectTextures(*m_pRunning, m_lastBoardPictures);
    m_pRunning->keepForNextStage(m_lastBoardPictures);
    m_eLastBoardGame = m_eRunning;
    m_pRunning->fnDestroy();
    m_pRunning->removeFromParent();
    m_pRunning = nullptr;
    m_eRunning = NO_GAME;
    m_bCleared = false;
    m_cues = {};
}

void GameBase::dropGameTextures(EN_GAME_NAME next) {
    if (next != m_eLastBoardGame) {
        // The references go before the unused textures are swept, because a texture still held
        // here would count as used.
        m_lastBoardPictures.clear();
        GameImageMgr::getShareGameImageMgr()->fnRemoveGameFileImg();
    }
    // The board has only been taken off the screen; what it alone showed goes when the update ends.
    director().textures().removeUnusedTexturesAfterUpdate();
}

void GameBase::fnChangeMapImg() {
    if (m_pMapImg) m_pMapImg->removeFromParent();
    m_pMapImg = nullptr;
    const GameManager* manager = hub();
    if (!manager) return;
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    const char* fixed = gameRow(game).background;
    // A game's fixed background wins; the choice by stage applies when its row has a null one.
    const std::string file =
        fixed ? std::string(fixed) : backgroundForStage(manager->getEN_Select_Package(), manager->getEN_Select_Stage());
    std::unique_ptr<Sprite> background = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file, false, false);
    // Without a picture the stage simply runs with no background, and m_lastBackground keeps the
    // earlier frame.
    if (!background) return;
    const Size visible = director().getVisibleSize();
    const Size image = background->getContentSize();
    background->setAnchorPoint({0, 0});
    background->setPosition({0, 0});
    // The check avoids a division by zero. Each axis is stretched by itself: an image 360 wide on
    // a screen 720 wide gets 720 / 360 * 1.5 = 3, so it covers one and a half screen widths.
    if (image.width > 0 && image.height > 0)
        background->setScale(visible.width / image.width * kBackgroundOverscan,
                             visible.height / image.height * kBackgroundOverscan);
    // Taken before the move, which leaves background empty.
    m_lastBackground = background->getSpriteFrame();
    m_pMapImg = addChild(std::move(background), kBackgroundZOrder);
}

// The tint is for ROLLER_SPLAT alone; calls made while another game is selected have no effect.
void GameBase::fnCahngeMapImgColor(Rgb color) {
    const GameManager* manager = hub();
    if (m_pMapImg && manager && manager->getEN_Select_Game() == ROLLER_SPLAT) m_pMapImg->setColor(color);
}

float GameBase::fnScreenViewSizeScale() {
    return GameMath::fnScreenViewSizeScale();
}

bool GameBase::fnTutorialCheck() const {
    const GameManager* manager = hub();
    if (!manager || !m_pRunning || !m_pRunning->isVisible()) return false;
    return m_eRunning == manager->getEN_Select_Game() && m_pRunning->fnIsTutorial();
}

void GameBase::fnChangeLanguage() {
    if (m_pRunning) m_pRunning->fnChangeLanguage();
}

void GameBase::fnSkinChange() {
    if (m_pRunning && m_pRunning->isVisible()) m_pRunning->fnSkinChange();
}

void GameBase::fnReadData() {
    GameData::getShareGameData()->fnReadStagePageName();
}

// Dropped while the popup manager is missing or has touch turned off. The check afterwards records
// a solving touch in the same step instead of at the next scheduled one.
void GameBase::touchBegan(const Touch& touch) {
    const UIManager* ui = popups();
    if (!ui || !ui->isTouchEnabled() || !m_pRunning) return;
    m_pRunning->onTouchBegan(touch);
    settleClear();
}

void GameBase::touchMoved(const Touch& touch) {
    const UIManager* ui = popups();
    if (!ui || !ui->isTouchEnabled() || !m_pRunning) return;
    m_pRunning->onTouchMoved(touch);
    settleClear();
}

void GameBase::touchEnded(const Touch& touch) {
    const UIManager* ui = popups();
    if (!ui || !ui->isTouchEnabled() || !m_pRunning) return;
    m_pRunning->onTouchEnded(touch);
    settleClear();
}

void GameBase::touchCancelled(const Touch& touch) {
    if (!m_pRunning) return;
    m_pRunning->onTouchCancelled(touch);
    settleClear();
}

} // namespace lumidor
