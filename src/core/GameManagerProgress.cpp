// Progress counts, the experience of a clear, continuing the last stage and the games that levels unlock.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageClear.h"
#include "core/UIManager.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "present/TextFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace lumidor {
namespace {

/// The experience of a clear in the first tab's packages 1 to 8; package 0 and the second tab give the base.
constexpr std::array kPackageExp{150, 200, 250, 300, 350, 400, 400, 400};
constexpr int kBaseExp = 100;
constexpr int kGameNameTexts = 200;
constexpr int kUnlockedText = 575;
constexpr int kUnlockedWhilePlayingText = 576;
constexpr int kUnlockNotice = 4;
constexpr int kUnlockWhilePlayingNotice = 5;

// A cell packs one bit per tab: 1 is the first tab, 2 the second, 3 both. A stage cleared in both
// tabs therefore counts as two clears, and a value outside 1 to 3 counts as none.
int cellWeight(int digit) {
    return digit == 3 ? 2 : (digit == 1 || digit == 2 ? 1 : 0);
}

// The tab argument is a bit mask, 1 or 2, and not the tab's index. A caller that holds an index
// must add one first, as GetMapTrophyCount does.
bool tabCleared(int digit, int tab) {
    return (digit & tab) != 0;
}

const GameInfoData* infoOf(int game) {
    return CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
}

// Icon files are numbered from 1 while games start at 0, so game 0 gives title_gameicon0001.png.
std::string gameIcon(int game) {
    return fmt::format("title_gameicon{:04d}.png", game + 1);
}

} // namespace

// Has two modes, chosen by the package argument. A value equal to the game's PackageCount asks for
// the total over the whole game, both tabs together; a smaller one counts the stages of that
// package alone. A game without a table row or without stages gives 0.
int GameManager::GetMapClearCount(int /*mode*/, EN_GAME_NAME game, EN_PACKAGE_NAME package) const {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    if (!info || info->StageCount < 1) return 0;
    const UserSaveData& saved = *UserSaveData::getInstance();
    // The table may list more stages than a row has cells, so the cap keeps the loops inside the
    // row.
    const int stages = std::min(info->StageCount, kStageRowCells);
    int count = 0;
    if (package == info->PackageCount) {
        for (int row = 0; row < kPackagesPerTab; ++row)
            for (int s = 0; s < stages; ++s) count += cellWeight(saved.m_cStageState[game][row][s]);
        return count;
    }
    if (package < 0 || package >= kMaxPackages) return 0;
    // A package of the second tab shares its row with one of the first, since the row is the
    // remainder by kPackagesPerTab. The digit from ownDigitOf picks the bit that belongs to this
    // package.
    const int tab = ownDigitOf(package);
    for (int s = 0; s < stages; ++s)
        if (saved.m_cStageState[game][package % kPackagesPerTab][s] & tab) ++count;
    return count;
}

int GameManager::fnGameTotalClearCount() const {
    const CGameDataMgr* tables = CGameDataMgr::getShareGameDataManager();
    int total = 0;
    // Passing PackageCount selects the whole-game mode of GetMapClearCount. A game without a table
    // row adds nothing.
    for (const EN_GAME_NAME game : kAllGames)
        if (const GameInfoData* info = tables->getGameInfoData_at_GameType(game))
            total += GetMapClearCount(0, game, info->PackageCount);
    return total;
}

int GameManager::GetMapTrophyCount(int tab, EN_GAME_NAME game) const {
    const GameInfoData* info = infoOf(game);
    if (!info || info->StageCount < 1 || (tab != 0 && tab != 1)) return 0;
    const int stages = std::min(info->StageCount, kStageRowCells);
    // The second tab holds only the packages beyond the first tab's, so a game with no more than
    // kPackagesPerTab packages has no rows there and earns no trophies in it.
    const int rows = tab == 0 ? kPackagesPerTab : std::clamp(info->PackageCount - kPackagesPerTab, 0, kPackagesPerTab);
    const auto& digits = UserSaveData::getInstance()->m_cStageState[game];
    int trophies = 0;
    // One trophy stands for a row in which each stage has this tab's bit. The stage count was
    // checked to be at least 1, because all_of over an empty range is true and would award a
    // trophy for nothing.
    for (int row = 0; row < rows; ++row)
        if (std::all_of(digits[row], digits[row] + stages, [tab](int digit) { return tabCleared(digit, tab + 1); }))
            ++trophies;
    return trophies;
}

int GameManager::GetAddExp() const {
    const EN_PACKAGE_NAME package = m_eSelectPackage;
    // The table starts at package 1, hence the minus one: package 3 reads entry 2 and gives 250,
    // while package 9 lies past the end and gives the base of 100.
    return package >= 1 && package <= std::ssize(kPackageExp) ? kPackageExp[static_cast<std::size_t>(package - 1)]
                                                              : kBaseExp;
}

void GameManager::fnExperienceStageClear(EN_GAME_NAME game, int stage) {
    CGameDataMgr::getShareGameDataManager()->fnExperienceStageClear(game, stage);
}

// Restores the saved position into the selection fields and starts that stage. The first-play gate
// is checked before the position is, so it can open even when there is nothing to continue.
void GameManager::fnLastGameStart() {
    fnFirstADSStageCheck();
    const UserSaveData& saved = *UserSaveData::getInstance();
    const GameInfoData* info = infoOf(saved.m_nLastGame);
    // A stored position outside the game's ranges means there is nothing to continue.
    if (!info || saved.m_nLastPackage < 0 || saved.m_nLastPackage >= info->PackageCount || saved.m_nLastStage < 1 ||
        saved.m_nLastStage > info->StageCount)
        return;
    m_eSelectPackage = saved.m_nLastPackage;
    m_nSelectStage = saved.m_nLastStage;
    m_eSelectGame = static_cast<EN_GAME_NAME>(saved.m_nLastGame);
    m_eGameType = eGAME_TYPE::Normal;
    if (m_pUIManager) m_pUIManager->setShow_DailyMissionUI(false);
    GameData& data = *GameData::getShareGameData();
    // startSelectedStage takes no arguments and works from the selection made above, so the game's
    // stage table and the package data are loaded before it is called.
    data.fnLoadStageTable(m_eSelectGame);
    data.fnReadPackageOpenIfEmpty();
    if (m_pUIManager) m_pUIManager->fnPackageTapInit();
    startSelectedStage();
}

void GameManager::fnLevelUpAndOtherGameUnlock() {
    if (m_bUnlockGamePlaying) {
        fnLevelUnlockGamePlaying();
        return;
    }
    m_pUnlockGameInfo = nullptr;
    const CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    // The first level in the list that unlocks a game ends the search. The pointer found here
    // stays set after this method, because fnLevelUpUnLockGamePlay later uses it to know which
    // game to open.
    for (const int level : m_vecLevelUp)
        if ((m_pUnlockGameInfo = tables.fnGetGameInfoData_at_Level(level))) break;
    if (!m_pUnlockGameInfo) return;
    const auto game = static_cast<EN_GAME_NAME>(m_pUnlockGameInfo->GameType);
    // A game the player already opened with coins gets neither the notice nor the carried
    // progress.
    if (tables.isOpenedWithCoins(game)) return;
    carryTryOutProgress(*m_pUnlockGameInfo);
    const std::string name = textAt(kGameNameTexts + game);
    if (m_pUIManager)
        m_pUIManager->fnWhitePopupShow(kUnlockNotice, name, formatText(getText_at_Index(kUnlockedText), name),
                                       gameIcon(game));
    m_vecLevelUp.clear();
}

// Turns the stages cleared while trying the game out into real clears of package 0. With
// experienceClearStage at 3, cells 0 to 2 are marked, which are stages 1 to 3; a negative number
// marks none.
void GameManager::carryTryOutProgress(const GameInfoData& info) {
    if (!isGame(info.GameType)) return;
    const auto game = static_cast<EN_GAME_NAME>(info.GameType);
    UserSaveData& saved = *UserSaveData::getInstance();
    const int stages = std::clamp(info.experienceClearStage, 0, std::min(info.StageCount, kStageRowCells));
    // Only an empty cell is written, so one that already records a clear keeps its value.
    for (int s = 0; s < stages; ++s)
        if (saved.m_cStageState[game][0][s] == 0) saved.m_cStageState[game][0][s] = 1;
    // Only that game's progress is saved: where to continue still names the stage the player was on.
    saved.Save_GameProgress(game);
}

void GameManager::fnLevelUnlockGamePlaying() {
    if (!m_bUnlockGamePlaying) return;
    // The flag is dropped before the coin test, so one request gives at most one notice, even if
    // the test then ends the call.
    m_bUnlockGamePlaying = false;
    if (CGameDataMgr::getShareGameDataManager()->isOpenedWithCoins(m_eSelectGame)) return;
    const std::string name = textAt(kGameNameTexts + m_eSelectGame);
    if (m_pUIManager)
        m_pUIManager->fnWhitePopupShow(kUnlockWhilePlayingNotice, name,
                                       formatText(getText_at_Index(kUnlockedWhilePlayingText), name),
                                       gameIcon(m_eSelectGame));
}

// Moves the player into the game that fnLevelUpAndOtherGameUnlock found, and does nothing if it
// found none. It ends at the package choice and starts no stage itself.
void GameManager::fnLevelUpUnLockGamePlay() {
    if (!m_pUnlockGameInfo || !isGame(m_pUnlockGameInfo->GameType)) return;
    const auto unlocked = static_cast<EN_GAME_NAME>(m_pUnlockGameInfo->GameType);
    GameData& data = *GameData::getShareGameData();
    // The stage just started must go before its records do.
    deleteRunningStages();
    // The old game's table is released while m_eSelectGame still names it; after the next
    // assignment the old game would no longer be known here.
    if (m_eSelectGame != unlocked) data.fnFreeStageTable(m_eSelectGame);
    m_eSelectGame = unlocked;
    m_eGameType = eGAME_TYPE::Normal;
    data.fnReadPackageOpenIfEmpty();
    if (m_pUIManager) {
        m_pUIManager->fnPackageTapInit();
        m_pUIManager->setShow_SelectPackageUI(true);
    }
    data.fnLoadStageTable(unlocked);
}

} // namespace lumidor
