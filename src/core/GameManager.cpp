#include "core/GameManager.h"

#include "core/GameBase.h"
#include "core/UIManager.h"
#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "games/link/dezadiri/DezAdiriGameManager.h"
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

std::string_view supportedLanguage(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    return found == kLanguageCodes.end() ? kLanguageCodes.front() : *found;
}

GameManager::GameManager() {
    if (!_sm_SharedGameManager) _sm_SharedGameManager = this;
    readStoredSettings();
    m_nConstructionTime = nowSeconds();
    setDataHost(this);
    GameSound::getShareGameSound()->setSituationSource([] {
        const GameManager* hub = _sm_SharedGameManager;
        return hub ? GameSound::Situation{hub->m_bSoundOff, hub->m_eSelectGame} : GameSound::Situation{};
    });
    schedule("fnRouleteTimer", [this](float dt) { fnRouleteTimer(dt); });
    schedule(
        "fnErrorADSReLoad", [this](float dt) { fnErrorADSReLoad(dt); }, kErrorAdsReloadInterval);
}

GameManager::~GameManager() {
    setDataHost(nullptr);
    GameSound::getShareGameSound()->setSituationSource([] { return GameSound::Situation{}; });
    if (_sm_SharedGameManager == this) _sm_SharedGameManager = nullptr;
}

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

Vec2 GameManager::Change_Position(Vec2 point) {
    const Size visible = director().getVisibleSize();
    const Vec2 origin = director().getVisibleOrigin();
    return {point.x * kPopupGridScale.x / kDesignSize.width * visible.width + origin.x,
            point.y * kPopupGridScale.y / kDesignSize.height * visible.height + origin.y};
}

bool GameManager::Add_BackGroundTime(std::uint32_t now) {
    const std::uint32_t away = now > m_nBackGroundInTime ? now - m_nBackGroundInTime : 0;
    m_nStartTime += away;
    return away >= kLongAbsence;
}

int GameManager::fnTimeDifference() const {
    return static_cast<int>(nowSeconds() - m_nConstructionTime);
}

bool GameManager::onTouchBegan(const Touch& touch) {
    if (m_pUIManager && m_pUIManager->IsPopupTouched()) return false;
    if (m_eSelectGame == DEZADIRI) {
        if (m_pDezAdiri) m_pDezAdiri->onTouchBegan(touch);
    } else if (isGame(m_eSelectGame) && m_pGameBase) {
        m_pGameBase->onTouchBegan(touch);
    }
    return true;
}

void GameManager::onTouchMoved(const Touch& touch) {
    if ((m_pUIManager && m_pUIManager->IsPopupTouched()) || !isGame(m_eSelectGame)) return;
    if (m_eSelectGame == DEZADIRI) {
        if (m_pDezAdiri) m_pDezAdiri->onTouchMoved(touch);
    } else if (m_pGameBase) {
        m_pGameBase->onTouchMoved(touch);
    }
}

void GameManager::onTouchEnded(const Touch& touch) {
    if ((m_pUIManager && m_pUIManager->IsPopupTouched()) || !isGame(m_eSelectGame)) return;
    if (m_eSelectGame == DEZADIRI) {
        if (m_pDezAdiri) m_pDezAdiri->onTouchEnded(touch);
    } else if (m_pGameBase) {
        m_pGameBase->onTouchEnded(touch);
    }
}

void GameManager::onTouchCancelled(const Touch& touch) {
    // A cancelled touch ends whatever it held, whatever stands in front now.
    if (m_eSelectGame != DEZADIRI && isGame(m_eSelectGame) && m_pGameBase) m_pGameBase->onTouchCancelled(touch);
}

void GameManager::deleteRunningStages() {
    if (m_pDezAdiri) m_pDezAdiri->DeleteGame();
    if (m_pGameBase) m_pGameBase->Delete_Game();
    // The delay that would have freed the result screen's continue went with the stage.
    if (m_pUIManager && m_pUIManager->isNextStageLocked()) m_pUIManager->fnNextStageLock(false);
}

void GameManager::startSelectedStage() {
    if (m_eSelectGame == DEZADIRI) {
        if (m_pGameBase) m_pGameBase->Delete_Game();
        if (m_pDezAdiri) m_pDezAdiri->ResetGame_SelectStage(m_nSelectStage);
        return;
    }
    if (m_pDezAdiri) {
        m_pDezAdiri->DeleteGame();
        m_pDezAdiri->dropKeptPictures();
    }
    if (m_pGameBase) m_pGameBase->fnChangeState(eGAME_STATE::StartStage);
}

void GameManager::startNextStage() {
    if (m_eSelectGame == DEZADIRI) {
        if (m_pDezAdiri) m_pDezAdiri->ResetGame_NextStage();
    } else if (m_pGameBase) {
        m_pGameBase->ResetGame_NextStage();
    }
}

void GameManager::onKeyPressed(KeyCode code) {
    if (code == KeyCode::Enter) fnBackAction();
}

void GameManager::onKeyReleased(KeyCode code) {
    if (code == KeyCode::Back) fnBackAction();
}

void GameManager::fnBackAction() {
    if (!m_pUIManager) return;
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
