// The back key, closing every popup at once, and the rebuilds after a change of language or skin.
#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/StageHost.h"
#include "core/UIManager.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

using P = Popup;

/// Play-time grades are ten seconds wide.
constexpr int kGradeSeconds = 10;

/// What Back closes at once, in the order it closes them. The message box is modal too, so it goes with the rest.
constexpr std::array kClosedByBack{P::AskBox,      P::BluePopupBox,      P::TermsOfUse,    P::Mission,
                                   P::PopupOption, P::DailyMission,      P::LevelUpReward, P::PopupGoogle,
                                   P::PopupShop,   P::PopupGoogleSignIn, P::WhitePopupBox, P::Tutorial,
                                   P::Album,       P::SkinChange,        P::Experience,    P::MessageBox};

/// Popups that lie over the screens without holding them; Back closes them before anything else.
constexpr std::array kLyingOver{P::ThemeChange, P::MoreGame};

enum class AfterRebuild { Hidden, Shown, AsRemembered, Removed, RemovedWithList };

struct RebuildRow {
    Popup popup;
    int z;
    AfterRebuild after;
};

// clang-format off
constexpr std::array<RebuildRow, 26> kLanguageRebuild{{
    {P::GameSelect, 900, AfterRebuild::AsRemembered},   {P::SelectPackage, 901, AfterRebuild::Hidden},
    {P::SelectStage, 902, AfterRebuild::Hidden},        {P::MainHud, 1000, AfterRebuild::Shown},
    {P::GameResult, 1003, AfterRebuild::Hidden},        {P::EffectGiftAd, 1012, AfterRebuild::Hidden},
    {P::EffectGiftBox, 0, AfterRebuild::Removed},       {P::EffectPackClear, 1012, AfterRebuild::Hidden},
    {P::PopupOption, 1004, AfterRebuild::Shown},        {P::PopupGoogle, 1005, AfterRebuild::Hidden},
    {P::PopupShop, 1500, AfterRebuild::Hidden},         {P::PopupGoogleSignIn, 1007, AfterRebuild::Hidden},
    {P::AskBox, 3000, AfterRebuild::Hidden},            {P::Tutorial, 2019, AfterRebuild::Hidden},
    {P::Mission, 1010, AfterRebuild::Hidden},           {P::LanguageChange, 0, AfterRebuild::RemovedWithList},
    {P::BluePopupBox, 1013, AfterRebuild::Hidden},      {P::GameResultGift, 1014, AfterRebuild::Hidden},
    {P::ThemeChange, 1015, AfterRebuild::AsRemembered}, {P::MoreGame, 0, AfterRebuild::Removed},
    {P::DailyMission, 1016, AfterRebuild::Hidden},      {P::LevelUpReward, 1017, AfterRebuild::Hidden},
    {P::WhitePopupBox, 0, AfterRebuild::Removed},       {P::Album, 0, AfterRebuild::Removed},
    {P::SkinChange, 0, AfterRebuild::Removed},          {P::Experience, 0, AfterRebuild::Removed},
}};
// clang-format on

constexpr std::array kRemovedBySkinChange{
    P::GameSelect,     P::SelectPackage,   P::SelectStage,   P::MainHud,        P::GameResult,   P::EffectGiftAd,
    P::EffectGiftBox,  P::EffectPackClear, P::PopupOption,   P::PopupGoogle,    P::PopupShop,    P::PopupGoogleSignIn,
    P::AskBox,         P::Tutorial,        P::Mission,       P::LanguageChange, P::BluePopupBox, P::ThemeChange,
    P::MoreGame,       P::DailyMission,    P::LevelUpReward, P::WhitePopupBox,  P::Album,        P::SkinChange,
    P::GameResultGift, P::Experience};

GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

} // namespace

bool UIManager::getPossible_ChildUIOpen_forBackButton() {
    if (!isTouchEnabled()) return false;
    logDebug("### getPossible_ChildUIOpen_forBackButton ###");
    // A popup lying over the screens closes first, whatever screen is under it.
    for (const Popup over : kLyingOver)
        if (isShown(over)) {
            popup(over)->setVisible(false);
            return true;
        }
    for (Node* child : getChildren()) {
        // Coins on their way to the counter are no screen of their own.
        if (!child->isVisible() || child == &coinFlightLayer()) continue;
        if (const std::optional<bool> decided = backKeyStep(child)) return *decided;
    }
    logDebug("### getPossible_ChildUIOpen_forBackButton 10 ###");
    return true;
}

std::optional<bool> UIManager::backKeyStep(Node* child) {
    GameManager* manager = hub();
    if (IsPopupTouched()) {
        if (isShown(P::TermsOfUse)) {
            logDebug("### getPossible_ChildUIOpen_forBackButton no close ###");
            return false;
        }
        if (isShown(P::GameResultGift)) return true;
        logDebug("### getPossible_ChildUIOpen_forBackButton 1 ###");
        AllVisibleControll_PopupUIs(false);
        return true;
    }
    if (child == popup(P::SelectPackage) || child == popup(P::SelectStage)) {
        logDebug("### getPossible_ChildUIOpen_forBackButton 2 ###");
        if (Hud* panel = hud()) panel->fnStepBack();
        return true;
    }
    if (child == popup(P::GameResult)) {
        logDebug("### getPossible_ChildUIOpen_forBackButton 3 ###");
        if (const ResultBoard* result = popup<ResultBoard>(); result && result->fnHoldsBackKey()) return true;
        // The cleared stage goes first, so that nothing of it runs on under the screens.
        if (GameManager* running = hub()) running->deleteRunningStages();
        if (manager && manager->getGameType() == eGAME_TYPE::Normal) {
            setShow_SelectStageUI(true);
        } else {
            setShow_GameSelectUI(true);
            // A try-out's player may be far below the daily missions' level; only daily play goes back to them.
            if (manager && manager->getGameType() == eGAME_TYPE::DailyMission) fnDailyMissionVisible(true);
        }
        popup(P::GameResult)->setVisible(false);
        showPopup(P::GameResultGift, false);
        return true;
    }
    if (child == popup(P::GameSelect)) return false;
    if (child == popup(P::MainHud)) {
        logDebug("### getPossible_ChildUIOpen_forBackButton 5 ###");
        if (isShown(P::GameResult)) return std::nullopt;
        if (manager && manager->getGameType() == eGAME_TYPE::DailyMission) {
            if (Hud* panel = hud()) panel->fnGoHome();
            fnDailyMissionVisible(true);
            return true;
        }
        // A solved board's clear is recorded already: leaving it is no stage given up.
        if (const StageHost* host = manager ? manager->stageHost() : nullptr; !host || !host->solved())
            reportStageLeft();
        PlayBackCutAction(kStageCutTime);
        if (GameManager* running = hub()) running->deleteRunningStages();
        setShow_SelectStageUI(true);
        return true;
    }
    logDebug("### getPossible_ChildUIOpen_forBackButton 9 ###");
    child->setVisible(false);
    return true;
}

void UIManager::reportStageLeft() const {
    const GameManager* manager = hub();
    if (!manager) return;
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    const EN_PACKAGE_NAME package = manager->getEN_Select_Package();
    const int stage = manager->getEN_Select_Stage();
    const auto played = static_cast<long long>(wallTime()) - manager->getStartTime();
    // A stage left within its first second was not played: neither report counts it.
    if (played < 1) return;
    GameJniHelper& jni = *GameJniHelper::getShareGameJniHelper();
    const std::string label = stageLabel(game, package, stage);
    jni.FirebaseAnalytics_SendLog("Fail_stage", "Fail_Event", label, "Fail_PlayTimeGrade",
                                  fmt::format("{}_{}", label, played / kGradeSeconds + 1), "Fail_Hint",
                                  fmt::format("{}_{}", label, manager->getUseHintCount()));
    jni.fnAppsFlyerStageInfoLog(kStageLeft, game, stageNumber(package, stage), manager->fnGameTotalClearCount());
}

void UIManager::AllVisibleControll_PopupUIs(bool) {
    for (const Popup each : kClosedByBack) {
        UIBase* open = popup(each);
        if (!open || !open->isVisible()) continue;
        // Under the language list the options stay, so that the next Back closes them.
        if (each == P::PopupOption && isShown(P::LanguageChange)) {
            popup(P::LanguageChange)->setVisible(false);
            continue;
        }
        if (open->fnCloseByBack()) continue;
        if (each == P::Album)
            fnAlbumShow(false);
        else if (each == P::Tutorial)
            setShowTutorialUI(false, false, false);
        else
            open->setVisible(false);
    }
    logDebug("### AllVisibleControll_PopupUIs 1 ###");
}

void UIManager::setShow_SelectStageUI(bool show) {
    setHudMode(kStageListMode);
    showIfMade(P::GameSelect, !show);
    showIfMade(P::SelectPackage, !show);
    showPopup(P::SelectStage, show);
}

UIBase* UIManager::recreatePopup(Popup which, int z) {
    removePopup(which);
    const PopupRow& row = popupRow(which);
    const PopupCreator create = popupCreator(row.popup);
    if (!create) return nullptr;
    std::unique_ptr<UIBase> made = create();
    if (!made) return nullptr;
    return attachMade(which, std::move(made), z);
}

void UIManager::returnToTheClear(int mode) {
    // A rebuild during a stage's clear takes the result screen down with the rest; the cleared board is never played
    // again, so the player comes back to the clear's result, whose tap leads on.
    const GameManager* manager = hub();
    const StageHost* host = manager ? manager->stageHost() : nullptr;
    if (mode != kInStageMode || !host || !host->solved()) return;
    if (Hud* panel = hud()) panel->Clear_Action();
    showPopup(P::GameResult, true);
}

void UIManager::restoreHud(const HudState& state) {
    setHudMode(state.mode);
    if (state.mode != kInStageMode) return;
    Hud* panel = hud();
    if (!panel) return;
    if (state.caption != 0) panel->Tutorial_LB_setting(state.caption);
    // The offer was made as the stage started, and is not made again for the same stage; the running game keeps
    // what it can undo.
    if (state.roulette) panel->fnRouleteBtnShow(true);
    panel->Undo_Controller(state.undoLit);
}

UIManager::HudState UIManager::hudState() const {
    const Hud* panel = hud();
    return {.mode = m_nScreenViewType,
            .caption = panel ? panel->getTutorialIndex() : 0,
            .roulette = panel && panel->isRouletteOffered(),
            .undoLit = !panel || panel->isUndoLit()};
}

void UIManager::fnLanguageChange(bool recreateLanguageList) {
    logDebug("### fnLanguageChange start ###");
    const bool listShown = isShown(P::LanguageChange);
    const bool themeShown = isShown(P::ThemeChange);
    const HudState shown = hudState();
    const int mode = shown.mode;
    for (const RebuildRow& row : kLanguageRebuild) {
        if (!popup(row.popup)) continue;
        if (row.after == AfterRebuild::Removed ||
            (row.after == AfterRebuild::RemovedWithList && recreateLanguageList)) {
            removePopup(row.popup);
            continue;
        }
        if (row.after == AfterRebuild::RemovedWithList) continue;
        UIBase* made = recreatePopup(row.popup, row.z);
        if (!made) continue;
        if (row.popup == P::GameSelect) made->fnRefresh();
        const bool remembered = row.popup == P::ThemeChange ? themeShown : mode == kGameSelectMode;
        if (row.after == AfterRebuild::Hidden || (row.after == AfterRebuild::AsRemembered && !remembered))
            made->setVisible(false);
    }
    restoreHud(shown);
    if (UIBase* list = popup(P::LanguageChange) ? popup(P::LanguageChange) : createPopup(P::LanguageChange)) {
        list->UIShow();
        list->setVisible(listShown);
    }
    if (popup(P::MessageBox))
        if (UIBase* box = recreatePopup(P::MessageBox, kRebuiltMessageBoxZ)) box->setVisible(false);
    returnToTheClear(mode);
    logDebug("### fnLanguageChange end ###");
    if (const GameBase* host = GameBase::getShareGameBase(); host && host->getRunningGameName() == MAZEDASH)
        if (GameLayer* board = host->getRunningGame()) board->fnTutorialAction();
}

void UIManager::fnSkinChange() {
    m_bSkinChanging = true;
    logDebug("### fnSkinChange start ###");
    const HudState shown = hudState();
    const int mode = shown.mode;
    for (const Popup each : kRemovedBySkinChange) removePopup(each);
    showPopup(P::SkinChange, true);
    if (UIBase* gameSelect = createPopup(P::GameSelect, mode != kGameSelectMode)) gameSelect->fnRefresh();
    createPopup(P::MainHud, false);
    logDebug("### fnUILoading 4 ###");
    createPopup(P::Mission);
    restoreHud(shown);
    if (mode == kInStageMode) {
        if (Hud* panel = hud()) panel->fnGameReset();
        setShowMainWnd(true);
        if (GameBase* host = GameBase::getShareGameBase()) host->fnSkinChange();
        if (Hud* panel = hud()) panel->Undo_Controller(false);
    }
    returnToTheClear(mode);
    createCutOverlays();
    m_bSkinChanging = false;
    logDebug("### fnSkinChange end ###");
}

} // namespace lumidor
