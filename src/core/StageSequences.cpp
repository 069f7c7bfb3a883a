/*
 * Offers the steps of a stage's end and of a hint purchase as free functions, which keep no state
 * between calls and leave the order to the caller. For a clear these are the save, the count with
 * its roulette question, the HUD's exit with the win sound, and the board's move to the result
 * screen. The roulette answer of countClearForRoulette is the kind of value runResultProduction
 * takes as its last argument. For a hint they are the purse test, the message when none is left,
 * and the charge. What they change lives in the save data, the hub and the popup manager.
 */
#include "core/StageSequences.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kNoHintTitle = 82;
constexpr int kNoHintText = 85;
constexpr float kHalfDimmer = 127.5F;
/// The result screen's continue stays locked this long after the roulette opened.
constexpr float kRouletteUnlockDelay = 1;

// Can be null; each function here that uses the hub tests it first.
GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

} // namespace

// Daily play hands the clear to the hub and writes no stage digit. Of the other modes only normal
// play is recorded; the rest return with nothing changed.
void recordStageClear(EN_GAME_NAME game) {
    GameManager* manager = hub();
    if (!manager) return;
    if (manager->getGameType() == eGAME_TYPE::DailyMission) {
        manager->fnDailyMissionComplete(game);
        return;
    }
    if (manager->getGameType() != eGAME_TYPE::Normal) return;
    const EN_PACKAGE_NAME package = manager->getEN_Select_Package();
    const int stage = manager->getEN_Select_Stage();
    // Checked before the cell is addressed, since stage - 1 and the package index it directly.
    if (package < 0 || package >= kMaxPackages || stage < 1 || stage > kStageRowCells) return;
    UserSaveData& saved = *UserSaveData::getInstance();
    signed char& digit = saved.m_cStageState[game][package % kPackagesPerTab][stage - 1];
    // The tab's own bit, 1 or 2, in a cell that both tabs share: a cell of 2 cleared from the
    // first tab becomes 3, and a replay finds its bit set and skips the flags and the count.
    const int own = ownDigitOf(package);
    // A digit that this tab has not yet cleared is a first clear; the package's last stage makes it a package clear.
    if ((digit & own) == 0) {
        if (stage == kStagesPerPackage)
            manager->setbIsNowPackageClear(true);
        else
            manager->setbIsFirstStageClear(true);
        digit = static_cast<signed char>(digit | own);
        saved.fnUpdateStageClearCount();
    }
    logDebug("GamePlayOneLine ClearSave Call");
    // Saves on a replay too, although the digit has not changed.
    saved.Save_Now_GameData();
}

// A game whose rules do not check coins passes with any purse. Otherwise a purse equal to the cost
// is enough, and a shorter one opens the shop as a side effect of the test.
bool hintAffordable(const HintRules& rules, int cost) {
    if (!rules.checksCoins || UserSaveData::getInstance()->m_nCoin >= cost) return true;
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setShow_Popup_Shop(true, true);
    return false;
}

void hintNoneLeft(const HintRules& rules) {
    GameManager* manager = hub();
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (rules.saysNoneLeft && manager && ui)
        ui->fnOneBtnMessagePopupShow(manager->textAt(kNoHintTitle), manager->textAt(kNoHintText), kHalfDimmer, false,
                                     false);
}

// Meant to follow a hint that was given, as it asks neither the board nor the purse. The coins are
// saved before the display is refreshed, and without a hub the charge stands but nothing is
// counted.
void chargeHint(int cost) {
    UserSaveData& saved = *UserSaveData::getInstance();
    saved.m_nCoin -= cost;
    saved.Save_UserDataLight();
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->Refrech_Coins_UI();
    GameManager* manager = hub();
    if (!manager) return;
    manager->setUseHintCount(manager->getUseHintCount() + 1);
    manager->Increase_HistoryCount(0);
    manager->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Use, eFIREBASE_COIN_CHANGE_KIND::Hint, cost);
}

float resultBoardScale(const ResultMotion& motion) {
    const Size visible = director().getVisibleSize();
    const float x = visible.width / kDesignSize.width;
    const float y = visible.height / kDesignSize.height;
    // The smaller ratio keeps the board within the tighter side: 1.5 and 0.8 with factor 0.85 give
    // 0.68. When both ratios match, the other factor is the whole scale.
    return x == y ? motion.factorAtEqualRatios : motion.factor * std::min(x, y);
}

// Each call raises both counts, so it belongs once to a clear. They rise before the roulette is
// asked; without a hub the answer is no.
bool countClearForRoulette() {
    GameManager* manager = hub();
    if (!manager) return false;
    manager->setGameClearCount(manager->getGameClearCount() + 1);
    manager->setGameResultClearCount(manager->getGameResultClearCount() + 1);
    return manager->fnRouleteShow(eROULETE_WHERE_TYPE::Result);
}

// The sound does not depend on the HUD, and it plays again with each call.
void runClearAction() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager)
        if (UIBase* hud = ui->popup(Popup::MainHud)) hud->Clear_Action();
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kWinSound);
}

// Without a popup manager the board stays where it is and no result screen is scheduled.
void runResultProduction(Node& board, const ResultMotion& motion, bool roulette) {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (!ui) return;
    const Vec2 target{board.getPosition().x + motion.sideways, ui->fResultUICenterValue() + motion.lift};
    const float scale = motion.scalesFromItsOwn ? board.getScale() * motion.factor : resultBoardScale(motion);
    board.runAction(
        sequence({delay(motion.delay), spawn({moveTo(motion.duration, target), scaleTo(motion.duration, scale)})}));
    // The result screen may come in while the board still moves; its time runs beside the move.
    const float resultAt = motion.delay + (motion.resultAt < 0 ? motion.duration : motion.resultAt);
    // Runs beside the move: delay 0.1 and duration 0.5 open the screen at 0.6 s when resultAt is
    // negative, or at 0.3 s when it is 0.2. The motion is copied for this later call, whereas the
    // board is a reference and has to outlast it.
    board.runAction(sequence({delay(resultAt), call([ui, roulette, &board, motion] {
                                  ui->setShowGameResultUI(true);
                                  if (!roulette) {
                                      // Without this setting the lock is left as it stands when no
                                      // roulette follows.
                                      if (motion.unlocksWithoutRoulette) ui->fnNextStageLock(false);
                                      return;
                                  }
                                  // Continue is locked first and freed by the last step of the
                                  // sequence below, one second after the roulette has taken the
                                  // hidden board's place.
                                  ui->fnNextStageLock(true);
                                  board.runAction(sequence(
                                      {delay(motion.rouletteDelay), hide(),
                                       call([ui] { ui->fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result); }),
                                       delay(kRouletteUnlockDelay), call([ui] { ui->fnNextStageLock(false); })}));
                              })}));
}

} // namespace lumidor
