/*
 * Takes a solved stage from its save record to the result screen, and runs the hint purchase.
 * recordClear writes the clear according to the game mode, raises the clear counts, asks whether
 * the roulette follows and leaves the finished record with the hub. A ClearCues, told that
 * roulette answer, then works the HUD, the win sound and the board's way to the result screen,
 * mostly through timed actions run on the board itself. The table behind registerGameRow and
 * gameRow holds each game's hint rules and result motion, the values that buyHint and ClearCues
 * take as arguments.
 */
#include "core/StageClear.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "present/GameMath.h"
#include "present/GameSound.h"

#include <algorithm>
#include <array>

namespace lumidor {
namespace {

constexpr int kNoHintTitle = 82;
constexpr int kNoHintText = 85;
constexpr float kHalfDimmer = 127.5F;
/// The result screen's continue stays locked this long after the roulette opened.
constexpr float kRouletteUnlockDelay = 1;

// Null while no hub exists; the callers here test it before use.
GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

// Built on first use, so a row can be registered at any point of the start-up. Until then a game's
// entry is a default row with null creators.
std::array<GameRow, kGameCount>& rows() {
    static std::array<GameRow, kGameCount> table{};
    return table;
}

/// Adds what the clear earns to the experience, which never wraps past the top.
void addExperience(ClearRecord& record, int gain) {
    UserSaveData& saved = *UserSaveData::getInstance();
    record.expBefore = saved.m_nExp;
    saved.addExperience(std::max(0, gain));
    // Taken as a difference rather than from gain, so the record shows what was really added when
    // the total stops at its top.
    record.expGained = saved.m_nExp - record.expBefore;
    saved.Save_UserDataLight();
}

/// Normal play: the tab's digit, the package-clear or first-clear flag, the clear count, the experience and the
/// last stage played.
void recordNormalClear(GameManager& manager, ClearRecord& record) {
    const EN_PACKAGE_NAME package = manager.getEN_Select_Package();
    const int stage = manager.getEN_Select_Stage();
    // An index outside the save table leaves the digit, the flags and the save untouched;
    // recordClear still counts the clear.
    if (package < 0 || package >= kMaxPackages || stage < 1 || stage > kStageRowCells) return;
    UserSaveData& saved = *UserSaveData::getInstance();
    // Both tabs share one cell: the package number wraps to its place within the tab, and the tab
    // is told apart by bit 1 or 2. A cell of 1 cleared again from the second tab becomes 3.
    signed char& digit = saved.m_cStageState[record.game][package % kPackagesPerTab][stage - 1];
    const int own = ownDigitOf(package);
    // A digit that this tab has not yet cleared is a first clear; the package's last stage makes it a package clear.
    if ((digit & own) == 0) {
        record.packageClear = stage == kStagesPerPackage;
        record.firstClear = !record.packageClear;
        // Both flags are written, so a true value left by an earlier clear cannot stand beside the
        // new one. A replay touches neither.
        manager.setbIsNowPackageClear(record.packageClear);
        manager.setbIsFirstStageClear(record.firstClear);
        digit = static_cast<signed char>(digit | own);
        saved.fnUpdateStageClearCount();
    }
    // A package clear has firstClear false, so it adds no experience here and expGained stays 0.
    if (record.firstClear) addExperience(record, manager.GetAddExp());
    logDebug("GamePlayOneLine ClearSave Call");
    saved.Save_Now_GameData();
}

/// A try-out's last free stage: the trial counts as a clear with its experience, and the level it reaches may open
/// the game, whose trial stages then count as cleared in its first package.
void recordTryOutClear(GameManager& manager, ClearRecord& record) {
    const EN_GAME_NAME game = record.game;
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    const GameInfoData* info = tables.getGameInfoData_at_GameType(game);
    const int stage = manager.getEN_Select_Stage();
    // Only the last trial stage goes on: with experienceClearStage at 4, that is stage 5.
    if (!info || stage != info->experienceClearStage + 1) return;
    UserSaveData& saved = *UserSaveData::getInstance();
    saved.fnUpdateStageClearCount();
    addExperience(record, manager.GetAddExp());
    // Tested after the gain was added, so the experience of this very clear can open the game.
    // Below the level, the clear is handed to the hub as a trial record only.
    if (tables.getLevel_at_Exp(saved.m_nExp) < info->UnlockLevel) {
        manager.fnExperienceStageClear(game, stage);
        return;
    }
    // The hub is in normal play from here on, while record.mode still says TryOut, having been
    // read before.
    manager.setGameType(eGAME_TYPE::Normal);
    // Only cells at 0 are set, so a digit already earned in either tab is kept.
    for (int s = 1; s <= info->experienceClearStage + 1 && s <= kStagesPerPackage; ++s)
        if (signed char& digit = saved.m_cStageState[game][0][s - 1]; digit == 0) digit = 1;
    saved.Save_Now_GameData();
    manager.setUnlockGamePlaying(true);
}

} // namespace

void registerGameRow(const GameRow& row) {
    if (isGame(row.game)) rows()[static_cast<std::size_t>(row.game)] = row;
}

// The reference points into the table, or to one shared empty row when game is out of range, so it
// stays valid for the whole run.
const GameRow& gameRow(EN_GAME_NAME game) {
    static const GameRow none{};
    return isGame(game) ? rows()[static_cast<std::size_t>(game)] : none;
}

float resultBoardScale(const ResultMotion& motion) {
    const Size visible = director().getVisibleSize();
    const float x = visible.width / kDesignSize.width;
    const float y = visible.height / kDesignSize.height;
    // Unequal ratios take the smaller one, so the board fits the tighter side: ratios of 1.2 and
    // 0.9 with factor 0.85 give 0.765. Equal ratios use their own factor as it is, without
    // multiplying by the ratio.
    return x == y ? motion.factorAtEqualRatios : motion.factor * std::min(x, y);
}

ClearRecord recordClear(EN_GAME_NAME game) {
    GameManager* manager = hub();
    // The empty record returned here has NO_GAME as its game, and no count is raised.
    if (!manager || !isGame(game)) return {};
    ClearRecord record{.game = game, .mode = manager->getGameType()};
    switch (record.mode) {
    case eGAME_TYPE::Normal: recordNormalClear(*manager, record); break;
    case eGAME_TYPE::DailyMission: manager->fnDailyMissionComplete(game); break;
    case eGAME_TYPE::TryOut: recordTryOutClear(*manager, record); break;
    default: break;
    }
    // The counts go up before the roulette is asked, and the record is handed over last so that
    // the hub's copy carries the answer.
    manager->setGameClearCount(manager->getGameClearCount() + 1);
    manager->setGameResultClearCount(manager->getGameResultClearCount() + 1);
    record.roulette = manager->fnRouleteShow(eROULETE_WHERE_TYPE::Result);
    manager->setLastClear(record);
    return record;
}

void ClearCues::winSound() {
    // The flag is set on the first call even if no sound object exists, so a game may play the
    // sound early and clearAction will not repeat it.
    if (std::exchange(m_bWinPlayed, true)) return;
    if (const GameSound* sound = GameSound::getShareGameSound()) sound->fnPlaySoundEffect(kWinSound);
}

void ClearCues::clearAction() {
    if (UIManager* ui = popups())
        if (Hud* hud = ui->hud()) hud->Clear_Action();
    winSound();
}

void ClearCues::holdInput() {
    if (UIManager* ui = popups()) ui->setTouchEnabled(false);
}

void ClearCues::leave(Node& board, const ResultMotion& motion) const {
    UIManager* ui = popups();
    if (!ui) return;
    const Vec2 target{board.getPosition().x + motion.sideways, ui->fResultUICenterValue() + motion.lift};
    const float scale = motion.scalesFromItsOwn ? board.getScale() * motion.factor : resultBoardScale(motion);
    // The move and the result screen are two separate sequences on the board; chained into one,
    // the screen could not open before the move ends.
    board.runAction(
        sequence({delay(motion.delay), spawn({moveTo(motion.duration, target), scaleTo(motion.duration, scale)})}));
    // The result screen may come in while the board still moves; its time runs beside the move.
    const float resultAt = motion.delay + (motion.resultAt < 0 ? motion.duration : motion.resultAt);
    // With delay 0.2 and duration 0.5, a resultAt of -1 opens the screen at 0.7 s and a resultAt
    // of 0.1 at 0.3 s. The cues and the motion are copied because the call runs after this method
    // has returned; the board is held by reference and must still exist then.
    board.runAction(
        sequence({delay(resultAt), call([cues = *this, &board, motion] { cues.showResult(board, motion); })}));
}

void ClearCues::showResult(Node& board, const ResultMotion& motion) const {
    UIManager* ui = popups();
    if (!ui) return;
    ui->setShowGameResultUI(true);
    if (!m_bRoulette) {
        if (motion.unlocksWithoutRoulette) ui->fnNextStageLock(false);
        return;
    }
    // Locked before the wait begins, so the player cannot continue while the roulette is on its
    // way. With the default delay of 0.3 the board hides and the roulette opens at 0.3 s, and
    // continue is freed at 1.3 s.
    ui->fnNextStageLock(true);
    board.runAction(sequence({delay(motion.rouletteDelay), hide(),
                              call([ui] { ui->fnpRouletteShow(true, eROULETE_WHERE_TYPE::Result); }),
                              delay(kRouletteUnlockDelay), call([ui] { ui->fnNextStageLock(false); })}));
}

bool buyHint(const HintRules& rules, int cost, HintBoard& board) {
    UserSaveData& saved = *UserSaveData::getInstance();
    UIManager* ui = popups();
    GameManager* manager = hub();
    // The purse comes before the board's offer, so a short purse opens the shop even when the
    // board has no hint left.
    if (rules.checksCoins && saved.m_nCoin < cost) {
        if (ui) ui->setShow_Popup_Shop(true, true);
        return false;
    }
    switch (board.hintOffer()) {
    case HintOffer::NotNow: return false;
    case HintOffer::NoneLeft:
        if (rules.saysNoneLeft && manager && ui)
            ui->fnOneBtnMessagePopupShow(manager->textAt(kNoHintTitle), manager->textAt(kNoHintText), kHalfDimmer,
                                         false, false);
        return false;
    case HintOffer::Give: break;
    }
    // The hint is shown before the charge, and every refusal has returned by now, so coins go only
    // for a hint given.
    board.giveHint();
    // Clamped at both ends: 30 coins against a cost of 50 leave 0, and a negative cost takes
    // nothing.
    saved.m_nCoin = std::max(0, saved.m_nCoin - std::max(0, cost));
    saved.Save_UserDataLight();
    if (ui) ui->Refrech_Coins_UI();
    // Without a hub the hint is still given, paid and saved; only the counts and the coin report
    // are left out.
    if (!manager) return true;
    manager->setUseHintCount(manager->getUseHintCount() + 1);
    manager->Increase_HistoryCount(0);
    manager->fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Use, eFIREBASE_COIN_CHANGE_KIND::Hint, cost);
    return true;
}

} // namespace lumidor
