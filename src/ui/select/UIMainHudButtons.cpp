// What the HUD's buttons do: their gates, the click, and the calls into the screens, the running game and the host.
#include "core/GameManager.h"
#include "core/StageHost.h"
#include "data/CGameDataMgr.h"
#include "data/DesignRecords.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "platform/GameJniHelper.h"
#include "present/GameSound.h"
#include "ui/RewardKit.h"
#include "ui/select/HudShared.h"
#include "ui/select/UIMainHud.h"

#include <fmt/format.h>

namespace lumidor {

using namespace hud;

namespace {

constexpr float kHandBlink = 0.3F;
constexpr float kLampRise = 0.5F;
constexpr float kLampStay = 0.2F;
constexpr float kLampFall = 1.0F;
// Shorter than the 1.7 s a lamp needs to rise, stay and fall, so the next lamp starts 0.8 s before
// this one is dark and the light seems to run along the row.
constexpr float kLampPitch = 0.9F;
constexpr float kGameListWait = 0.7F;
constexpr float kEditionRowWait = 0.5F;
constexpr float kEndActionDelay = 1.7F;
// Width of one play-time grade. Grades count from 1: 9 s played gives 9 / 10 + 1 = 1, and 25 s
// gives 3.
constexpr int kGradeSeconds = 10;
constexpr int kAlbumLockedKind = 15;
constexpr int kHudVideoPlace = 11;
constexpr int kHintEventAmount = 5;

// Null when there is no manager or the manager has no host, so every caller tests the result
// before using it.
StageHost* stageHost() {
    const GameManager* manager = hub();
    return manager ? manager->stageHost() : nullptr;
}

/// A stage played for a second or more and left by the home button is reported as given up.
void reportGivenUp() {
    const GameManager* manager = hub();
    if (!manager) return;
    const auto played = static_cast<long long>(wallTime()) - manager->getStartTime();
    // Leaves without a report for a stage under one second and for every game type but Normal,
    // which keeps daily missions out of the figures.
    if (played < 1 || manager->getGameType() != eGAME_TYPE::Normal) return;
    const EN_GAME_NAME game = manager->getEN_Select_Game();
    const EN_PACKAGE_NAME package = manager->getEN_Select_Package();
    const int stage = manager->getEN_Select_Stage();
    const std::string label = stageLabel(game, package, stage);
    GameJniHelper& jni = *GameJniHelper::getShareGameJniHelper();
    jni.FirebaseAnalytics_SendLog("Fail_stage", "Fail_Event", label, "Fail_PlayTimeGrade",
                                  fmt::format("{}_{}", label, played / kGradeSeconds + 1), "Fail_Hint",
                                  fmt::format("{}_{}", label, manager->getUseHintCount()));
    jni.fnAppsFlyerStageInfoLog(kStageLeft, game, stageNumber(package, stage), manager->fnGameTotalClearCount());
}

void closeHowToPlay() {
    if (UIManager* ui = popups()) ui->setShowTutorialUI(false, false, false);
}

void leaveRunningGame() {
    if (GameManager* manager = hub()) manager->deleteRunningStages();
}

} // namespace

// False without a UI manager. Callbacks that have passed this gate therefore use popups() without
// testing it again.
bool UIMainHud::inputOn() const {
    const UIManager* ui = popups();
    return ui && ui->isTouchEnabled();
}

bool UIMainHud::noBlockingPopup() const {
    const UIManager* ui = popups();
    return ui && !ui->IsPopupTouched();
}

bool UIMainHud::nothingInFront() const {
    const UIManager* ui = popups();
    return ui && !ui->getPossible_ChildUIOpen(nullptr);
}

// Without a host there is no board to wait for, so the gate is open. This lets the same check
// serve the buttons of screens where no stage runs.
bool UIMainHud::noBoardClearing() const {
    const StageHost* host = stageHost();
    return !host || !host->solved();
}

// The strictest gate: input enabled, no popup touched, no child UI open in front and no solved
// board. Back and the video button ask only for the first two, so they still act with a child UI
// open.
bool UIMainHud::fullGate() const {
    return inputOn() && noBlockingPopup() && nothingInFront() && noBoardClearing();
}

// Either source is enough: the HUD's own flag still blocks the stage buttons when the host is gone
// or no longer reports a solved board.
bool UIMainHud::boardSolved() const {
    const StageHost* host = stageHost();
    return m_bStageCleared || (host && host->solved());
}

void UIMainHud::playClick() {
    const GameManager* manager = hub();
    if (manager && !manager->getSoundOff()) director().audio().playEffect(kButtonSound);
}

// The order matters. The report reads the selected game, package, stage and hint count, so it goes
// out before the running stages are deleted. The game type returns to Normal only at the end,
// because reportGivenUp must still see DailyMission to skip the report.
void UIMainHud::menuCloseCallback_Home() {
    if (!fullGate() || boardSolved()) return;
    // An extra condition on top of the gates: a host that holds input also keeps the player from
    // leaving, and the tap is dropped without a click.
    if (const StageHost* host = stageHost(); host && host->holdsInput()) return;
    playClick();
    hideCaptions();
    m_nTutorialIndex = 0;
    reportGivenUp();
    closeHowToPlay();
    leaveRunningGame();
    if (UIManager* ui = popups()) ui->setShow_GameSelectUI(true);
    if (GameManager* manager = hub(); manager && manager->getGameType() == eGAME_TYPE::DailyMission)
        manager->setGameType(eGAME_TYPE::Normal);
}

void UIMainHud::menuCloseCallback_Reset() {
    if (!fullGate() || boardSolved()) return;
    playClick();
    GameManager* manager = hub();
    if (!manager) return;
    manager->setGameClearCount(manager->getGameClearCount() + 1);
    stopHelpHands();
    // The host is asked to restart only when the selected game passes isGame; otherwise the tap
    // ends with the click and the new count.
    if (StageHost* host = isGame(manager->getEN_Select_Game()) ? stageHost() : nullptr) host->restartStage();
}

void UIMainHud::menuCloseCallback_Movie() {
    if (!inputOn() || !noBlockingPopup() || boardSolved()) return;
    playClick();
    closeHowToPlay();
    requestRewardVideo(kHudVideoPlace);
}

void UIMainHud::menuCloseCallback_Game_Option() {
    if (!fullGate() || boardSolved()) return;
    playClick();
    if (UIManager* ui = popups()) ui->setShow_Popup_Option(true, true);
}

void UIMainHud::menuCloseCallback_Quest() {
    if (!fullGate() || boardSolved()) return;
    playClick();
    // While blinking, the hands are never shown together, so both must be tested. The answer is
    // taken before stopHelpHands changes it, and is then passed on to the how-to-play popup.
    const bool handsBlink = (m_pHelpHand1 && m_pHelpHand1->isVisible()) || (m_pHelpHand2 && m_pHelpHand2->isVisible());
    if (handsBlink) stopHelpHands();
    if (UIManager* ui = popups()) ui->setShowTutorialUI(true, handsBlink, false);
}

void UIMainHud::menuCloseCallback_Undo() {
    if (!inputOn() || !nothingInFront() || !noBlockingPopup() || !noBoardClearing() || boardSolved()) return;
    const GameManager* manager = hub();
    // Undo is ignored while fnTutorialCheck holds. The test stands before the click, so such a tap
    // stays silent, whereas a tap with an empty undo history still clicks.
    if (!manager || manager->fnTutorialCheck()) return;
    playClick();
    if (StageHost* host = stageHost(); host && host->hasUndo()) host->undo();
}

// A hint passes the gates, then the coin check, then the host. Only when the host grants it are
// the missions refreshed and the event logged.
void UIMainHud::menuCloseCallback_Hint() {
    if (!noBlockingPopup() || boardSolved()) return;
    const GameManager* manager = hub();
    // The tutorial blocks hints in Normal games only; other game types may use them at any time.
    // The inputOn test at the end also guarantees that ui below is not null.
    if (!manager || (manager->getGameType() == eGAME_TYPE::Normal && manager->fnTutorialCheck()) || !inputOn()) return;
    playClick();
    UIManager* ui = popups();
    // Exactly kHintCost coins are enough; one fewer opens the shop instead of giving a hint.
    if (UserSaveData::getInstance()->m_nCoin < kHintCost) {
        ui->setShow_Popup_Shop(true, true);
        return;
    }
    StageHost* host = stageHost();
    // The HUD does not take the coins itself: it hands the price to the host, and a false answer
    // ends the tap with nothing refreshed or logged.
    if (!host || !host->hint(kHintCost)) return;
    if (UIBase* missions = ui->popup(Popup::Mission)) missions->fnRefresh();
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE::Sink, "Coin",
                                                                            kHintEventAmount, "Coin", "useHint");
}

void UIMainHud::menuCloseCallback_Album() {
    if (!inputOn() || !noBlockingPopup() || !nothingInFront() || !noBoardClearing()) return;
    playClick();
    UIManager* ui = popups();
    // Despite the name, true means the album may open; fnAlbumActivate reads it the same way. On
    // false a notice popup explains the tap instead.
    if (GameData::getShareGameData()->fnAlbumLockCheck())
        ui->fnAlbumShow(true);
    else
        ui->fnBluePopupShow(kAlbumLockedKind, "", "", 0, false);
}

void UIMainHud::menuCloseCallback_Mission() {
    if (!fullGate()) return;
    playClick();
    popups()->setShow_MissionUI(true);
}

void UIMainHud::menuCloseCallback_Shop() {
    if (!fullGate()) return;
    playClick();
    popups()->setShow_Popup_Shop(true, false);
}

void UIMainHud::menuCloseCallback_Option() {
    if (!fullGate()) return;
    playClick();
    popups()->setShow_Popup_Option(true, true);
}

void UIMainHud::menuCloseCallback_MoreGame() {
    if (!fullGate()) return;
    playClick();
    popups()->fnMoreGameShow();
}

// Steps back one level: from the package list to the game list, and from a stage to the package
// list. A TryOut game goes straight to the game list.
void UIMainHud::menuCloseCallback_Back() {
    if (!inputOn() || !noBlockingPopup()) return;
    playClick();
    closeHowToPlay();
    UIManager* ui = popups();
    if (ui->isShown(Popup::SelectPackage)) {
        ui->setShow_GameSelectUI(true);
        return;
    }
    leaveRunningGame();
    if (playMode() == eGAME_TYPE::TryOut)
        ui->setShow_GameSelectUI(true);
    else
        ui->setShow_SelectPackageUI(true);
}

void UIMainHud::fnHelpHandAction(bool on) {
    for (Sprite* hand : {m_pHelpHand1, m_pHelpHand2}) {
        if (!hand) continue;
        // Stopping first matters both ways: a loop left running would show a hidden hand again,
        // and a second start would blink out of step with the other hand.
        hand->stopAllActions();
        if (!on) {
            hand->setVisible(false);
            continue;
        }
        // The two hands take turns, so the finger seems to tap the button.
        const bool first = hand == m_pHelpHand1;
        hand->runAction(repeatForever(
            sequence({first ? show() : hide(), delay(kHandBlink), first ? hide() : show(), delay(kHandBlink)})));
    }
}

// Lights the lamp after the given one and then calls itself with that lamp, so one call keeps the
// row going. A null or unknown lamp, like the last one, leads to the front lamp.
void UIMainHud::fnMoreGameAction(Node* lamp) {
    if (m_vecMoreGameLamps.empty()) return;
    const auto current = std::ranges::find(m_vecMoreGameLamps, lamp);
    const bool wraps = current == m_vecMoreGameLamps.end() || current + 1 == m_vecMoreGameLamps.end();
    Sprite* next = wraps ? m_vecMoreGameLamps.front() : *(current + 1);
    next->runAction(sequence({fadeIn(kLampRise), delay(kLampStay), fadeOut(kLampFall)}));
    // A separate action rather than a tail of the fade, because it must fire at 0.9 s while the
    // fade runs for 1.7 s. Stopping this lamp's actions also ends the chain.
    next->runAction(sequence({delay(kLampPitch), call([this, next] { fnMoreGameAction(next); })}));
}

void UIMainHud::Action_GoGameSelect() {
    const bool row = hub() && hub()->getBuildCategory() == eBUILD_CATEGORY::NoAccount;
    // An unfinished slide from an earlier call would otherwise move the button against the new
    // one.
    for (MenuItem* button : {m_pAlbumBtn, m_pMailBtn, m_pMissionBtn, m_pShopBtn, m_pOptionBtn, m_pMoreGameBtn})
        if (button) button->stopAllActions();
    const auto slide = [](MenuItem* button, Vec2 target, Vec2 start, float wait) {
        if (!button) return;
        // The button jumps to its start at once, so it waits there and not at its old place.
        button->setPosition(start);
        button->runAction(slideIn(target, wait));
    };
    const Vec2 drop{0, -kSlideDrop};
    if (row) {
        // Three buttons stand in a row at the top right, below the gauge, and come in from the right.
        const float y = grid(kGaugePlace).y - kEditionRowDrop;
        const Vec2 mission{design({kEditionMissionX, 0}).x - kEditionMissionShift, y};
        const Vec2 option{design({kEditionRowX, 0}).x, y};
        const Vec2 album{design({kEditionRowX, 0}).x - kEditionAlbumShift, y};
        const Vec2 right{kEditionSlideFrom, 0};
        slide(m_pMissionBtn, mission, mission + right, kEditionRowWait);
        slide(m_pOptionBtn, option, option + right, kEditionRowWait);
        slide(m_pAlbumBtn, album, mission + right, kEditionRowWait);
    } else {
        slide(m_pAlbumBtn, bottomBar(kAlbumX), bottomBar(kAlbumX) + drop, kGameListWait);
        slide(m_pOptionBtn, bottomBar(kOptionX), bottomBar(kOptionX) + drop, kGameListWait);
        slide(m_pMissionBtn, bottomBar(kMissionX), bottomBar(kMissionX) + drop, kGameListWait);
    }
    // Shop and more-games come up from the bottom bar in both layouts.
    slide(m_pShopBtn, bottomBar(kShopX), bottomBar(kShopX) + drop, kGameListWait);
    slide(m_pMoreGameBtn, bottomBar(kMoreGameX, kMoreGameLift), bottomBar(kMoreGameX, kMoreGameLift) + drop,
          kGameListWait);
    // Runs on the HUD node, so stopping the buttons' actions does not cancel it. It counts from
    // this call, which leaves 1.0 s after the 0.7 s wait of the bottom bar.
    runAction(sequence({delay(kEndActionDelay), call([this] { fnEndAction(); })}));
}

// The restart for callers in code: unlike the reset button it checks no gate, plays no click and
// leaves the clear count alone.
void UIMainHud::fnGameReset() {
    stopHelpHands();
    if (StageHost* host = isGame(selectedGame()) ? stageHost() : nullptr) host->restartStage();
}

} // namespace lumidor
