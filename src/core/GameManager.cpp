/*
 * Holds the selected game and the stored settings, and passes touches, keys and stage orders on to
 * the object that should act on them. A game may have a stage host of its own; otherwise GameBase
 * serves it, and stageHost makes that choice anew on each call. Before a stage starts, the other
 * hosts leave theirs, so two boards do not run side by side. The constructor makes the hub
 * reachable for data and sound code, and the destructor withdraws it again.
 */
#include "core/GameManager.h"

#include "core/GameBase.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <algorithm>

namespace lumidor {
namespace {

/// The popups' placement grid and the design size it stands for.
constexpr Vec2 kPopupGridScale{1.5F, 1.6F};
constexpr float kErrorAdsReloadInterval = 10;
/// A span away from the game that the host would call a real absence.
constexpr std::uint32_t kLongAbsence = 11;

std::uint32_t nowSeconds() {
    return static_cast<std::uint32_t>(wallTime());
}

} // namespace

GameManager* GameManager::_sm_SharedGameManager = nullptr;

// An unknown code falls back to the first in the table. The result refers to the table's entry,
// not to the argument, so it stays valid after the caller's string is gone.
std::string_view supportedLanguage(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? kLanguageCodes.front() : *found;
}

GameManager::GameManager() {
    if (!_sm_SharedGameManager) _sm_SharedGameManager = this;
    readStoredSettings();
    m_nConstructionTime = nowSeconds();
    setDataHost(this);
    // Captures nothing and looks the hub up on each call, so it gives a default situation once the
    // shared pointer is null.
    GameSound::getShareGameSound()->setSituationSource([] {
        const GameManager* hub = _sm_SharedGameManager;
        return hub ? GameSound::Situation{hub->m_bSoundOff, hub->m_eSelectGame} : GameSound::Situation{};
    });
    schedule("fnRouleteTimer", [this](float dt) { fnRouleteTimer(dt); });
    schedule(
        "fnErrorADSReLoad", [this](float dt) { fnErrorADSReLoad(dt); }, kErrorAdsReloadInterval);
}

// The data host and the sound source are detached first, so neither reaches a hub that is being
// destroyed.
GameManager::~GameManager() {
    setDataHost(nullptr);
    GameSound::getShareGameSound()->setSituationSource([] { return GameSound::Situation{}; });
    if (_sm_SharedGameManager == this) _sm_SharedGameManager = nullptr;
}

// An empty stored language leaves the member's initial value as it is.
void GameManager::readStoredSettings() {
    const Store& stored = store();
    m_bIsShowReview = stored.getBool("IsShowReview");
    m_bPushOff = stored.getBool("IsPushOff");
    m_bSoundOff = stored.getBool("IsSoundOff");
    // A stored language enters a file name, so only the eight codes are taken as they stand.
    if (const std::string language = stored.getString("Language"); !language.empty())
        m_czCurrentOptionLanguage = supportedLanguage(language);
    m_bDailyMissionCompleteReward = stored.getBool("m_isDailyMissionCompleteReward");
    m_nRewardAdPlayTime = stored.getInt("RewardADTime");
    m_bIsStartAD = stored.getBool("FirstLoginForADs");
    m_nHistoryHintCount = stored.getInt("HistoryHint");
    m_nHistoryShowAdCount = stored.getInt("HistoryShowAD");
}

// Scales a grid point to the design size, then to the visible area, and adds its origin. With the
// visible area equal to the design size and the origin at zero, (100, 100) becomes (150, 160).
Vec2 GameManager::Change_Position(Vec2 point) {
    const Size visible = director().getVisibleSize();
    const Vec2 origin = director().getVisibleOrigin();
    return {point.x * kPopupGridScale.x / kDesignSize.width * visible.width + origin.x,
            point.y * kPopupGridScale.y / kDesignSize.height * visible.height + origin.y};
}

bool GameManager::Add_BackGroundTime(std::uint32_t now) {
    // Guards the unsigned subtraction: a clock set back gives 0 instead of a huge span. Leaving at
    // 100 and returning at 130 gives 30, which moves the start time on by 30 and returns true; a
    // span of 10 returns false.
    const std::uint32_t away = now > m_nBackGroundInTime ? now - m_nBackGroundInTime : 0;
    m_nStartTime += away;
    return away >= kLongAbsence;
}

int GameManager::fnTimeDifference() const {
    return static_cast<int>(nowSeconds() - m_nConstructionTime);
}

// A popup in front refuses the touch. Otherwise the answer is true even if no game is selected and
// no host received it.
bool GameManager::onTouchBegan(const Touch& touch) {
    if (m_pUIManager && m_pUIManager->IsPopupTouched()) return false;
    if (StageHost* host = isGame(m_eSelectGame) ? stageHost() : nullptr) host->touchBegan(touch);
    return true;
}

void GameManager::onTouchMoved(const Touch& touch) {
    if ((m_pUIManager && m_pUIManager->IsPopupTouched()) || !isGame(m_eSelectGame)) return;
    if (StageHost* host = stageHost()) host->touchMoved(touch);
}

void GameManager::onTouchEnded(const Touch& touch) {
    if ((m_pUIManager && m_pUIManager->IsPopupTouched()) || !isGame(m_eSelectGame)) return;
    if (StageHost* host = stageHost()) host->touchEnded(touch);
}

void GameManager::onTouchCancelled(const Touch& touch) {
    // A cancelled touch ends whatever it held, whatever stands in front now.
    if (StageHost* host = isGame(m_eSelectGame) ? stageHost() : nullptr) host->touchCancelled(touch);
}

// Null is possible when the game has no host of its own and GameBase does not exist, so callers
// check the result.
StageHost* GameManager::stageHost() const {
    StageHost* own = isGame(m_eSelectGame) ? m_ownHosts[static_cast<std::size_t>(m_eSelectGame)] : nullptr;
    return own ? own : m_pGameBase;
}

void GameManager::setOwnHost(EN_GAME_NAME game, StageHost* host) {
    if (!isGame(game)) return;
    StageHost*& slot = m_ownHosts[static_cast<std::size_t>(game)];
    if (!host) {
        // Null does not empty the slot but puts back the entry of m_madeHosts, so a temporary host
        // can be withdrawn. If that entry is null too, GameBase serves the game.
        slot = m_madeHosts[static_cast<std::size_t>(game)];
        return;
    }
    slot = host;
}

// Leaves the stages of all hosts, whichever game is selected.
void GameManager::deleteRunningStages() {
    for (StageHost* own : m_ownHosts)
        if (own) own->leaveStage();
    if (m_pGameBase) m_pGameBase->leaveStage();
    // The delay that would have freed the result screen's continue went with the stage.
    if (m_pUIManager && m_pUIManager->isNextStageLocked()) m_pUIManager->fnNextStageLock(false);
}

// The selected host is not asked to leave, because its start takes down its own old board, as
// fnChangeState does in GameBase. The others go first, and the games' own hosts also drop what
// they kept for a next stage.
void GameManager::startSelectedStage() {
    StageHost* selected = stageHost();
    if (!selected) return;
    for (StageHost* other : m_ownHosts)
        if (other && other != selected) {
            other->leaveStage();
            other->dropKeptForNextStage();
        }
    if (m_pGameBase && selected != m_pGameBase) m_pGameBase->leaveStage();
    selected->startStage();
}

void GameManager::startNextStage() {
    if (StageHost* host = stageHost()) host->nextStage();
}

// Enter acts when pressed and Back when released, so each gives one back action per stroke.
void GameManager::onKeyPressed(KeyCode code) {
    if (code == KeyCode::Enter) fnBackAction();
}

void GameManager::onKeyReleased(KeyCode code) {
    if (code == KeyCode::Back) fnBackAction();
}

void GameManager::fnBackAction() {
    if (!m_pUIManager) return;
    // The order counts: the child popups are asked first, and the box for ending the game opens
    // only if that answer is false and touch is on.
    if (!m_pUIManager->getPossible_ChildUIOpen_forBackButton() && m_pUIManager->isTouchEnabled())
        m_pUIManager->setShowAskBox_GameEnd(true);
}

void GameManager::showEventTimeLeft(const std::string& timeLeft) {
    if (m_pUIManager) m_pUIManager->fnEventTimerUpdate(timeLeft);
}

void GameManager::showMessage(const std::string& message, const std::string& title) {
    director().messageBox().show(message, title);
}

} // namespace lumidor
