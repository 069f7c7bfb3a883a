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
#include "games/fit/cell/CellPieceGame.h"
#include "games/fit/tangram/TangramGamePlay.h"
#include "games/link/vuveridur/GamePlay.h"
#include "games/path/fillonline/FillOneLineGamePlay.h"
#include "games/path/mazedash/MazeDashGamePlay.h"
#include "games/path/oneline/GamePlayOneLine.h"
#include "games/path/rollersplat/RollerSplatGamePlay.h"
#include "games/rearrange/hue/HueGamePlay.h"
#include "games/rearrange/pipe/PipeGamePlay.h"
#include "games/rearrange/slide/SlideGamePlay.h"
#include "games/rearrange/unblock/UnblockGamePlay.h"
#include "games/rearrange/uncross/UnCrossGamePlay.h"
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
constexpr const char* kBlueBackground = "ui/bg_color_blue.png";
constexpr const char* kTintedBackground = "ui/bg_color.png";

constexpr HintRules kChecksAndSays{true, true};
constexpr HintRules kChecks{true, false};
constexpr HintRules kSays{false, true};
constexpr HintRules kQuiet{false, false};

// clang-format off
// game, creator, background, hint rules, result motion {factor, at equal ratios, delay, duration, lift, roulette
// delay, result at, unlocks without roulette, sideways, scales from its own}. The roulette's delay counts from the
// result screen's opening; the result's from the move's start.
// VUVERIDUR's board grows a little past its factor of 0.7 (by 1.05) as it settles, ONELINE's past 0.85.
constexpr std::array<GameRow, kGameCount> kRows{{
    {VUVERIDUR,     makeVuveridurGame, nullptr, kChecks,     {0.735F, 0.735F, 0,   0.5F, 0,  1.3F, 0,     true}},
    {HONEYCELL,     makeHoneycellGame, kBlueBackground, kSays,  {0.85F, 0.85F, 0,    1.4F, 50, 0,    0}},
    {ONELINE,       makeOneLineGame, kBlueBackground, kChecksAndSays, {0.8925F, 0.8925F, 0, 0.5F, 0, 1.3F, 0}},
    {DEZADIRI,      nullptr, nullptr,           kChecks,        {1,     1,     0,    0.3F, 0,  1}},
    {SLIDE,         makeSlideGame, kBlueBackground,   kSays,          {0.85F, 0.85F, 0,    0.5F, 0,  1,    0}},
    {REZIVIVEDUZ,   makeSquareGame, kBlueBackground, kSays,     {0.85F, 0.85F, 0,    1.4F, 70, 0,    0}},
    {FILL_ONE_LINE, makeFillOneLineGame, kBlueBackground, kSays,         {0.65F, 0.65F, 0.5F, 0.5F, 0,  0.3F, 0.3F}},
    {PIPE,          makePipeGame, nullptr,           kChecks,        {0.85F, 0.85F, 0.7F, 0.5F, 0,  1}},
    {UNBLOCK,       makeUnblockGame, nullptr, kChecksAndSays, {0.7F, 0.7F, 0.5F, 0.5F, 0, 1, 0.25F, false, 0, true}},
    {MAZEDASH,      makeMazeDashGame, nullptr,  kChecks,        {0.85F, 0.85F, 0.5F, 0.5F, 0,  0.3F, 0.3F}},
    {HUE,           makeHueGame, nullptr,       kQuiet,         {0.65F, 0.65F, 1.5F, 0.5F, 0,  0.3F, 0.3F}},
    {UNCROSS,       makeUnCrossGame, nullptr,   kQuiet,         {0.85F, 0.85F, 2,    0.5F, 0,  0.3F}},
    {ROLLER_SPLAT,  makeRollerSplatGame, kTintedBackground, kQuiet,         {0.8F,  0.8F,  0,    0.5F, 0,  0.3F}},
    {TANGRAM,       makeTangramGame, kBlueBackground,   kSays,          {0.8F,  0.8F,  0.5F, 0.5F, 0,  0.3F}},
}};
// clang-format on

constexpr bool rowsInGameOrder() {
    for (int i = 0; i < kGameCount; ++i)
        if (kRows[static_cast<std::size_t>(i)].game != i) return false;
    return true;
}
static_assert(rowsInGameOrder(), "each game's row stands at its number");

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

void offerHudRoulette(GameManager& manager) {
    const bool roulette = manager.fnRouleteShow(eROULETE_WHERE_TYPE::Hud);
    if (UIManager* ui = popups()) ui->fnMainHudRouleteShow(roulette);
}

} // namespace

const std::array<GameRow, kGameCount> kGameTable = kRows;

GameBase* GameBase::sm_pGameBase = nullptr;

std::string backgroundForStage(EN_PACKAGE_NAME package, int stage) {
    const bool brown =
        (package == 1 && std::ranges::find(kBrownStagesOfPackage1, stage) != kBrownStagesOfPackage1.end()) ||
        (package == 0 && stage == kStagesPerPackage);
    if (brown) return kBrownBackground;
    const int n = stageNumber(package, stage);
    return kBackgroundCycle[static_cast<std::size_t>(((n % 5) + 5) % 5)];
}

int nextStageAfter(eGAME_TYPE mode, EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage) {
    switch (mode) {
    case eGAME_TYPE::Normal:
        return stage == 1 || UserSaveData::getInstance()->stageState(game, package, stage - 1) != 0 ? stage + 1 : stage;
    case eGAME_TYPE::TryOut: return stage + 1;
    default: return stage;
    }
}

GameBase::GameBase() {
    if (!sm_pGameBase) sm_pGameBase = this;
    std::ranges::transform(kGameTable, m_creators.begin(), &GameRow::create);
}

GameBase::~GameBase() {
    if (sm_pGameBase == this) sm_pGameBase = nullptr;
}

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
    if (isGame(game) && game != DEZADIRI && m_creators[static_cast<std::size_t>(game)]) {
        std::unique_ptr<GameLayer> made = m_creators[static_cast<std::size_t>(game)]();
        made->setAnchorPoint({0, 0});
        made->setPosition({0, 0});
        made->setContentSize(director().getVisibleSize());
        logDebug("### game {} ContentSize w = {}, h = {} ###", static_cast<int>(game), made->getContentSize().width,
                 made->getContentSize().height);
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
        if (UIBase* hud = ui->popup(Popup::MainHud)) {
            hud->Undo_Controller(false);
            hud->StartAction_HintBtn();
        }
    offerHudRoulette(*manager);
}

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

void GameBase::ResetGame_NextStage() {
    if (UIManager* ui = popups()) ui->PlayBackCutAction(kStageCutTime);
    if (GameManager* manager = hub()) manager->setUseHintCount(0);
    runAction(sequence({delay(kStageChangeDelay), call([this] { Deley_NextStage(); })}));
}

void GameBase::Deley_NextStage() {
    GameManager* manager = hub();
    if (!manager) return;
    const int next = nextStageAfter(manager->getGameType(), manager->getEN_Select_Game(),
                                    manager->getEN_Select_Package(), manager->getEN_Select_Stage());
    logDebug("### setShowMainWnd true Deley_NextStage ###");
    if (UIManager* ui = popups()) ui->setShowMainWnd(true);
    UserSaveData::getInstance()->m_nStage = next;
    manager->setEN_Select_Stage(next);
    fnChangeState(eGAME_STATE::StartStage);
    manager->fnLevelUpAndOtherGameUnlock();
}

void GameBase::ResetGame_NowStage() {
    if (UIManager* ui = popups()) ui->PlayBackCutAction(kStageCutTime);
    runAction(sequence({delay(kStageChangeDelay), call([this] { Deley_NowStage(); })}));
}

void GameBase::Deley_NowStage() {
    GameManager* manager = hub();
    if (m_pRunning && m_pRunning->isVisible() && manager && m_eRunning == manager->getEN_Select_Game()) {
        // A clear still under way on the layer belongs to the board that goes.
        m_pRunning->stopAllActions();
        m_pRunning->fnRestart();
    }
    if (manager) offerHudRoulette(*manager);
}

void GameBase::Delete_Game() {
    const EN_GAME_NAME leaving = m_eRunning;
    destroyRunningGame();
    if (leaving == UNBLOCK) GameImageMgr::getShareGameImageMgr()->fnErasePlistInfoItem("game/unblock/unblock_play.png");
    if (m_pMapImg) m_pMapImg->removeFromParent();
    m_pMapImg = nullptr;
    // The stage list is next, and from it most often another stage of the same game.
    dropGameTextures(leaving);
}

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
}

void GameBase::dropGameTextures(EN_GAME_NAME next) {
    if (next != m_eLastBoardGame) {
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
    const char* fixed = isGame(game) ? kGameTable[static_cast<std::size_t>(game)].background : nullptr;
    const std::string file =
        fixed ? std::string(fixed) : backgroundForStage(manager->getEN_Select_Package(), manager->getEN_Select_Stage());
    std::unique_ptr<Sprite> background = GameImageMgr::getShareGameImageMgr()->fnCreateImg(file, false, false);
    if (!background) return;
    const Size visible = director().getVisibleSize();
    const Size image = background->getContentSize();
    background->setAnchorPoint({0, 0});
    background->setPosition({0, 0});
    if (image.width > 0 && image.height > 0)
        background->setScale(visible.width / image.width * kBackgroundOverscan,
                             visible.height / image.height * kBackgroundOverscan);
    m_lastBackground = background->getSpriteFrame();
    m_pMapImg = addChild(std::move(background), kBackgroundZOrder);
}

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

bool GameBase::onTouchBegan(const Touch& touch) {
    const UIManager* ui = popups();
    if (!ui || !ui->isTouchEnabled()) return false;
    if (m_pRunning) m_pRunning->onTouchBegan(touch);
    return true;
}

void GameBase::onTouchMoved(const Touch& touch) {
    const UIManager* ui = popups();
    if (ui && ui->isTouchEnabled() && m_pRunning) m_pRunning->onTouchMoved(touch);
}

void GameBase::onTouchEnded(const Touch& touch) {
    const UIManager* ui = popups();
    if (ui && ui->isTouchEnabled() && m_pRunning) m_pRunning->onTouchEnded(touch);
}

void GameBase::onTouchCancelled(const Touch& touch) {
    if (m_pRunning) m_pRunning->onTouchCancelled(touch);
}

} // namespace lumidor
