/*
 * Runs the screen shown after a cleared stage. UIShow first wipes what the last showing left, then
 * sets up either the experience gauge or the daily box, pops up one praise and queues the timed
 * steps: stars at 0.3 s, input and the moving bar at 0.7 s. The timed steps test isVisible or
 * m_bResultExit again where the screen may have been left in the meantime. A tap ends in
 * UITouchEnded, which pays a daily reward, may stop for the skins notice, and otherwise picks the
 * way on by game type and hides the screen half a second later.
 */
#include "ui/result/UIGameResult.h"

#include "core/GameBase.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Director.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/base/Saturating.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "platform/GameJniHelper.h"
#include "present/GameImageMgr.h"
#include "present/GameLabelMgr.h"
#include "present/GameMath.h"
#include "present/TextFormat.h"
#include "ui/PopupKit.h"

#include <fmt/format.h>

#include <ctime>

namespace lumidor {
namespace {

constexpr Vec2 kPraiseAt{240, 744};
constexpr int kPraiseZ = 50;
// The scale of the still transparent caption; the pop replaces it with kPraiseFrom before anything
// can be seen.
constexpr float kPraiseRest = 0.8F;
constexpr float kPraiseWait = 0.2F;
constexpr float kPraiseFrom = 0.7F;
constexpr float kPraiseGrow = 0.2F;
constexpr float kPraiseOvershoot = 1.2F;
constexpr float kPraiseUndershoot = 0.9F;
constexpr float kPraiseSettle = 0.1F;
/// The fifteen words of praise, in the language tables from this text on.
constexpr int kPraiseText = 753;
constexpr float kPraiseSize = 84;

constexpr int kTapText = 329;
constexpr int kRewardText = 363;
constexpr float kPromptSize = 45;
constexpr Rgb kPromptColour{67, 203, 248};
/// The paper skin's light card needs a deeper blue for the prompt to be read.
constexpr Rgb kPaperPromptColour{16, 92, 140};
constexpr int kPromptZ = 100;
constexpr Vec2 kPromptAt{240, 140};
constexpr Vec2 kDailyPromptAt{240, 90};
constexpr float kPromptFade = 1.5F;

constexpr float kGaugeOpen = 0.3F;
constexpr float kGaugeOpenGroup = 0.5F;
constexpr Vec2 kDailyBoxAtInDaily{360, 443};

// The stars must leave before the bar's tick starts at 0.7 s, because leaving sets m_bStarEffect,
// which makes the tick wait. The first star lands at 0.3 + 0.5 = 0.8 s, and the bar starts to move
// then.
constexpr float kStarFlightDelay = 0.3F;
constexpr float kPercentActionDelay = 0.7F;
constexpr float kExitDelay = 0.5F;
/// The cleared board's centre sits this far above the middle of the free band between the gauge and the caption.
constexpr float kCentreLift = 59;

constexpr int kReviewFirstAt = 9;
constexpr int kReviewEvery = 30;
constexpr int kSkinNoticeLevel = 12;
constexpr int kSkinNoticeKind = 13;
constexpr int kDailyRewardKind = 2;
constexpr int kDailyRewardTitle = 235;
constexpr int kDailyRewardText = 361;
constexpr int kBuyGameKind = 9;
constexpr int kBuyGameTitle = 173;
constexpr int kBuyGameText = 174;
// The last stage value that still leads straight on in a try-out: after 4 the next stage starts,
// after 5 the purchase popup opens.
constexpr int kTryOutFreeStages = 4;
constexpr int kSecondsPerGrade = 10;

// May be null. UIShow and UITouchEnded test it once, and the helpers they call then use it without
// a test, so a new caller of those helpers has to test it first.
GameManager* hub() {
    return GameManager::_sm_SharedGameManager;
}

UIManager* popups() {
    return UIManager::_sm_SharedUIManager;
}

int totalClears() {
    const GameManager* manager = hub();
    return manager ? manager->fnGameTotalClearCount() : 0;
}

// The index counts from 0 and the files from 1, so index 0 gives text_excellent0001.png and index
// 14 gives text_excellent0015.png.
std::string captionFile(int index) {
    return fmt::format("New_Resource/ui/text_excellent{:04d}.png", index + 1);
}

// Events 1 and 2 both double the coins of a daily reward; other values leave them as they are.
bool eventRuns() {
    const int event = GameData::getShareGameData()->fnGetCurrentEventInfo();
    return event == 1 || event == 2;
}

} // namespace

// Read afresh by the prompt, the box and the tap, so a tap pays by what is stored at that moment
// and not by what was drawn.
DailyProgress UIGameResult::todaysProgress() {
    CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    DailyProgress progress{.step = tables.getDailyMissionClearStep(),
                           .paid = GameData::getShareGameData()->fnGetDailyMissionRewardNumber()};
    if (const tagDAILYMISSIONDATA* today = tables.fnGetDailyMissionData()) {
        progress.count = static_cast<int>(today->Mission.size());
        progress.done = static_cast<int>(std::ranges::count(today->Mission, true, &tagBASICDAILYMISSION::done));
    }
    return progress;
}

// The prompt starts transparent, not hidden, since it appears by a fade of its opacity. The screen
// ends hidden and waits for UIShow.
void UIGameResult::initUI() {
    auto prompt = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(uiText(kTapText), "", kPromptSize);
    prompt->setColor(isPaperSkin() ? kPaperPromptColour : kPromptColour);
    prompt->setPosition(gridPoint(kPromptAt));
    prompt->setOpacity(0);
    m_pPrompt = addChild(std::move(prompt), kPromptZ);
    buildGauge();
    fnDailyMissionBtnInit();
    setVisible(false);
}

// Hiding does the clean-up here, so callers need no more than setVisible(false). The lock is freed
// just on the change from shown to hidden; hiding a hidden screen leaves alone a lock that was set
// since.
void UIGameResult::setVisible(bool visible) {
    // Leaving the screen frees its continue, whoever locked it, so that no later result screen waits for a stage
    // that is gone.
    if (!visible && isVisible())
        if (UIManager* ui = popups()) ui->fnNextStageLock(false);
    if (!visible) dropPraise();
    // Comes last, because the test above needs the old visibility.
    UIBase::setVisible(visible);
}

// The reset has to come first: it stops this node's actions, which would also end steps queued
// before it. The steps queued below run after this call has returned, so they find the screen
// already visible.
void UIGameResult::UIShow() {
    GameManager* manager = hub();
    if (!manager) return;
    resetForShowing();
    if (manager->getGameType() == eGAME_TYPE::DailyMission)
        showDailyProgress();
    else
        showGauge();
    sendSuccessEvents();
    praiseTheClear();
    if (m_pGaugeHolder) {
        // The holder opens sideways: its height stands at the fitted scale from the start while
        // its width grows from 0 to that scale in 0.3 s. In a daily mission it opens too, but
        // showGaugeParts(false) has hidden what it carries.
        m_pGaugeHolder->setPosition(gridPoint(kGaugeHolderAt));
        const float fit = gaugeFit();
        m_pGaugeHolder->setScale(fit);
        m_pGaugeHolder->setScaleX(0);
        m_pGaugeHolder->runAction(spawn(show(), scaleTo(kGaugeOpen, fit, fit), delay(kGaugeOpenGroup)));
    }
    runAfter(kPercentActionDelay, [this] { Play_Percent_Action(); });
    setVisible(true);
    offerReview();
    if (m_pStarIcon) {
        m_pStarIcon->stopAllActions();
        m_pStarIcon->setScale(1);
    }
    manager->CheckAchieve();
}

void UIGameResult::resetForShowing() {
    // A showing replaces whatever the last one still had to do.
    stopAllActions();
    // Polls until the next-stage lock is lifted, then fades the prompt in.
    schedule("fnDelayShow", [this](float dt) { fnDelayShow(dt); });
    GameManager& manager = *hub();
    manager.gainedLevels().clear();
    manager.setUnlockGamePlaying(false);
    // An Exit_ResultUI still waiting from the last showing may never run now, so m_bResultExit is
    // cleared here; left set, it would refuse further taps. m_bLevelUpRewardWait is missing
    // because startGauge and showDailyProgress both set it.
    m_bLevelUpRewardOpen = m_bResultExit = m_bAddExp = m_bStarEffect = false;
    m_gauge = {};
    m_fDailyWaitTime = 0;
    if (m_pPrompt) {
        m_pPrompt->stopAllActions();
        m_pPrompt->setOpacity(0);
    }
    if (m_pGiftBox) {
        m_pGiftBox->stopAllActions();
        m_pGiftBox->setScale(1);
    }
    const bool daily = manager.getGameType() == eGAME_TYPE::DailyMission;
    if (m_pPrompt) m_pPrompt->setPosition(gridPoint(daily ? kDailyPromptAt : kPromptAt));
    if (m_pDailyBack) {
        // The daily box stands lower in this mode than the place it was built at, 443 instead of
        // 513.
        if (daily) m_pDailyBack->setPosition(designPoint(kDailyBoxAtInDaily));
        m_pDailyBack->setVisible(false);
    }
    if (m_pGaugeHolder) m_pGaugeHolder->setVisible(false);
    if (m_pLevelUpCaption) {
        m_pLevelUpCaption->stopAllActions();
        m_pLevelUpCaption->setVisible(false);
    }
}

// Turns the recorded gain into a path for the gauge. Going from level 4 to level 6 lists levels 5
// and 6 as gained, sets levelsLeft to 2 and starts the bar at the old percentage under the number
// 4.
void UIGameResult::showRecordedGain() {
    // The clear was recorded, experience and all, the moment the board was solved; the gauge only shows it.
    const ClearRecord& record = hub()->lastClear();
    const CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    GameManager& manager = *hub();
    const int before = record.expBefore;
    const int after = before + record.expGained;
    const int from = tables.getLevel_at_Exp(before);
    const int to = tables.getLevel_at_Exp(after);
    for (int level = from + 1; level <= to; ++level) manager.gainedLevels().push_back(level);
    // The top level is never left, so the count of levels gained never goes below none.
    m_gauge.levelsLeft = std::max(0, to - from);
    // Without this flag fnEXPUpdateEffect sends no stars.
    m_bAddExp = true;
    m_gauge.percent = tables.getPercent_at_Exp(before);
    const float target = tables.getPercent_at_Exp(after);
    // Experience that lands exactly on the start of a level gives 0 percent; a full bar is taken
    // as the goal instead of an empty one.
    m_gauge.target = target == 0 ? GaugeFill::kFull : target;
    if (m_pLevelLabel) m_pLevelLabel->setString(fmt::format("{}", from));
}

// Start and goal are the same, and m_bAddExp stays false from the reset, so no stars fly.
void UIGameResult::standStill() {
    const CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    const int exp = UserSaveData::getInstance()->m_nExp;
    m_gauge.percent = m_gauge.target = tables.getPercent_at_Exp(exp);
    if (m_pLevelLabel) m_pLevelLabel->setString(fmt::format("{}", tables.getLevel_at_Exp(exp)));
}

void UIGameResult::showGauge() {
    if (hub()->lastClear().expGained > 0)
        showRecordedGain();
    else
        standStill();
    startGauge();
}

void UIGameResult::startGauge() {
    if (m_pGaugeBar) m_pGaugeBar->setPercentage(m_gauge.percent);
    showGaugeParts(true);
    if (m_pPrompt) m_pPrompt->setString(uiText(kTapText));
    // Needs levelsLeft, so the gain must be worked out before. While this is true, taps are
    // refused and the Back key is held, which keeps the player here until CBLevelUpRewardUIOpen
    // has opened the reward window.
    m_bLevelUpRewardWait = GameData::getShareGameData()->fnLevelUpRewardCheck(false) && m_gauge.levelsLeft >= 1;
    if (!m_bLevelUpRewardWait) fnLevelUpEffectBoxLibActionStop();
    runAfter(kStarFlightDelay, [this] { fnEXPUpdateEffectStart(); });
}

void UIGameResult::showDailyProgress() {
    m_bLevelUpRewardWait = false;
    fnDailyMissionShow(true);
    const DailyProgress progress = todaysProgress();
    // The goal of fnDailyMissionTick; fnDailyMissionShow has just set the bar to the percentage
    // before this clear.
    m_fDailyTargetPercent = static_cast<float>(progress.percent());
    showGaugeParts(false);
    if (!m_pPrompt) return;
    const bool missionLeft = hub()->fnDailyMissionStart(true);
    const bool rewardNow = progress.rewardDue(GameData::getShareGameData()->fnGetCurrentStepDailyReward(progress.step));
    // The reward text shows when no mission is left or when the coming tap has a reward to
    // collect; otherwise the usual tap text stays.
    m_pPrompt->setString(uiText(!missionLeft || rewardNow ? kRewardText : kTapText));
}

void UIGameResult::sendSuccessEvents() const {
    const GameManager& manager = *hub();
    // Both times are cut to whole seconds before subtracting. A result below 1, as after a clock
    // set back during play, sends nothing.
    const auto seconds = static_cast<long long>(wallTime()) - static_cast<long long>(manager.getStartTime());
    if (seconds < 1 || manager.getGameType() != eGAME_TYPE::Normal) return;
    const EN_GAME_NAME game = manager.getEN_Select_Game();
    const EN_PACKAGE_NAME package = manager.getEN_Select_Package();
    const std::string name = stageLabel(game, package, UserSaveData::getInstance()->m_nStage);
    GameJniHelper& jni = *GameJniHelper::getShareGameJniHelper();
    // The play time goes out in grades of ten seconds: 1 to 9 s is grade 1, and 25 s gives 25 / 10
    // + 1 = 3.
    jni.FirebaseAnalytics_SendLog("Success_stage", "Success_Event", name, "Success_PlayTimeGrade",
                                  fmt::format("{}_{}", name, seconds / kSecondsPerGrade + 1), "Success_Hint",
                                  fmt::format("{}_{}", name, manager.getUseHintCount()));
    const int number = stageNumber(package, manager.getEN_Select_Stage());
    jni.fnFerrowindLevelReport(game, number, kStageCleared);
    jni.fnAppsFlyerStageInfoLog(kStageCleared, game, number, manager.fnGameTotalClearCount());
    std::vector<std::string> games;
    int total = 0;
    const CGameDataMgr& tables = *CGameDataMgr::getShareGameDataManager();
    for (const EN_GAME_NAME each : kAllGames) {
        const GameInfoData* info = tables.getGameInfoData_at_GameType(each);
        // A game without its row is left out of both the list and the total.
        if (!info) continue;
        const int clears = manager.GetMapClearCount(0, each, info->PackageCount);
        games.push_back(fmt::format("{}_{}", static_cast<int>(each), clears));
        total += clears;
    }
    const std::tm now = localTime(wallTime());
    // tm_mon counts from 0, hence the + 1. On 15 January, games 0 and 1 with 4 and 7 clears give
    // "1m15d_0_4_1_7_11", the last figure being the total.
    jni.FirebaseAnalytics_SendLog(
        "First_Clear", "Clear_info",
        fmt::format("{}m{}d_{}_{}", now.tm_mon + 1, now.tm_mday, fmt::join(games, "_"), total));
}

void UIGameResult::praiseTheClear() {
    makePraise(GameMath::fnRandom(0, kPraiseCount - 1));
    // makePraise sets the caption and its word together or leaves both null, so one test covers
    // the two.
    if (!m_pPraise) return;
    // After 0.2 s the caption jumps unseen to 0.7, swells to 1.2 while fading in, dips to 0.9 and
    // rests at 1, which takes 0.6 s in all.
    m_pPraise->runAction(sequence({delay(kPraiseWait), scaleTo(0, kPraiseFrom),
                                   spawn(fadeIn(kPraiseGrow), scaleTo(kPraiseGrow, kPraiseOvershoot)),
                                   scaleTo(kPraiseSettle, kPraiseUndershoot), scaleTo(kPraiseSettle, 1)}));
    // Opacity stays with the node it is set on, so the word fades in beside its picture.
    m_pPraiseWord->runAction(sequence({delay(kPraiseWait), fadeIn(kPraiseGrow)}));
}

// One index picks picture and word together: index 3 takes text_excellent0004.png and text 756. A
// caption that can't be made leaves this showing without praise.
void UIGameResult::makePraise(int index) {
    dropPraise();
    auto caption = GameImageMgr::getShareGameImageMgr()->fnCreateImg(captionFile(index));
    if (!caption) return;
    // The caption stays clear until its pop begins, which leaves time to make its picture off the drawing thread.
    director().prepareSoon(caption->getSpriteFrame().texture);
    caption->setPosition(gridPoint(kPraiseAt));
    caption->setOpacity(0);
    caption->setScale(kPraiseRest);
    m_pPraiseWord = addPraiseWord(*caption, uiText(kPraiseText + index), kPraiseSize);
    m_pPraiseWord->setOpacity(0);
    // The move empties the local pointer, so everything that needs the caption is done before it.
    m_pPraise = addChild(std::move(caption), kPraiseZ);
}

// The screen's children own the nodes and these pointers merely watch them, so both are cleared,
// or praise() would hand out a node that is gone.
void UIGameResult::dropPraise() {
    if (m_pPraise) m_pPraise->removeFromParent();
    m_pPraise = nullptr;
    m_pPraiseWord = nullptr;
}

void UIGameResult::offerReview() const {
    const GameManager& manager = *hub();
    if (manager.getGameType() != eGAME_TYPE::Normal || manager.getBuildCategory() == eBUILD_CATEGORY::NoAccount) return;
    const int total = totalClears();
    // Asks after clear 9, then at 30, 60, 90 and so on. The test for more than 0 is needed because
    // 0 % 30 is 0 as well.
    if (!manager.getIsShowReview() && !manager.getbIsNowPackageClear() &&
        (total == kReviewFirstAt || (total > 0 && total % kReviewEvery == 0)))
        if (UIManager* ui = popups()) ui->setShowAskBox_ReviewFirst(true);
}

void UIGameResult::fadeInPrompt() {
    if (!m_pPrompt) return;
    // Both fnDelayShow and Play_Percent_Action can start the fade, so a running one is stopped
    // first.
    m_pPrompt->stopAllActions();
    m_pPrompt->runAction(fadeIn(kPromptFade));
}

void UIGameResult::fnDelayShow(float /*dt*/) {
    if (!isVisible()) {
        unschedule("fnDelayShow");
        return;
    }
    const UIManager* ui = popups();
    // While locked, the schedule stays in place and the test is made again at the next tick.
    if (ui && ui->isNextStageLocked()) return;
    unschedule("fnDelayShow");
    fadeInPrompt();
}

void UIGameResult::Play_Percent_Action() {
    // A tap that already left the screen has started the next stage's cut, which switches input on itself.
    if (m_bResultExit || !isVisible()) return;
    UIManager* ui = popups();
    // Taps count from here on; UITouchEnded refuses them while input is off.
    if (ui) ui->setTouchEnabled(true);
    if (hub()->getGameType() == eGAME_TYPE::DailyMission)
        schedule("fnDailyMissionTick", [this](float dt) { fnDailyMissionTick(dt); });
    else
        schedule(
            "tick_for_percent_action", [this](float dt) { tick_for_percent_action(dt); }, kGaugeTick);
    if (!ui || !ui->isNextStageLocked()) fadeInPrompt();
}

// Gives the height for the cleared board's centre, between the caption's lower edge and the
// gauge's upper edge. With edges at 694 and 235 it is 235 + (694 + 59 - 235) / 2 = 494. Without a
// caption picture or a gauge it is 0.
float UIGameResult::fnGameLayerCenterValue() const {
    // Every caption has the size of the first, which is known without making any of them.
    const SpriteFrame first = GameImageMgr::getShareGameImageMgr()->frameOf(captionFile(0));
    if (!first || !m_pGaugeHolder) return 0;
    const float top = gridPoint(kPraiseAt).y - kAnchorCentre.y * first.rect.size.height;
    const float bottom = m_pGaugeHolder->getPosition().y +
                         (1 - m_pGaugeHolder->getAnchorPoint().y) * m_pGaugeHolder->getContentSize().height;
    return bottom + (top + kCentreLift - bottom) / 2;
}

void UIGameResult::UITouchEnded(const Touch& /*touch*/) {
    UIManager* ui = popups();
    GameManager* manager = hub();
    // A hidden screen takes no tap: a continue that arrives after Back left it would start a stage under the list.
    if (!isVisible() || !ui || !manager) return;
    if (ui->isNextStageLocked() || m_bLevelUpRewardWait || !ui->isTouchEnabled() || ui->IsPopupTouched() ||
        m_bResultExit)
        return;
    // Paid before the skins notice can end the tap. The next tap comes through here again but
    // isn't paid twice, since the reward number is stored by then.
    if (manager->getGameType() == eGAME_TYPE::DailyMission) payDailyReward();
    if (offerSkinsFirst()) return;
    manager->fnLeaderBoardUpdate(std::string(kTotalClearsBoard), totalClears());
    playClick();
    if (Hud* hud = ui->hud()) hud->Tutorial_LB_setting(0);
    continueByPlayMode();
    ui->fnpRouletteShow(false, eROULETE_WHERE_TYPE::None);
    // Blocks further taps during the half second in which the screen may still stand.
    m_bResultExit = true;
    runAfter(kExitDelay, [this] { Exit_ResultUI(); });
}

void UIGameResult::payDailyReward() {
    if (!CGameDataMgr::getShareGameDataManager()->fnGetDailyMissionData()) return;
    const DailyProgress progress = todaysProgress();
    GameData& data = *GameData::getShareGameData();
    if (progress.reached() <= progress.paid) return;
    for (const tagDAILYMISSIONREWARDINFO* row : data.fnGetCurrentStepDailyReward(progress.step)) {
        // Pays the row whose number has just been reached; the other rows of the step are passed
        // over.
        if (!row || row->m_nRewardNumber != progress.reached()) continue;
        data.fnSetDailuMissionRewardNumber(progress.reached());
        // The number is already stored here, so the row counts as paid even when no coins follow.
        // Testing count for 0 first also guards the remainder. With 5 missions, 3 done goes on to
        // the coins, while 5 done leaves 0 and stops.
        if (progress.count == 0 || progress.done % progress.count == 0) continue;
        const bool event = eventRuns();
        UserSaveData& saved = *UserSaveData::getInstance();
        saved.addCoins(event ? saturatingTimes(row->m_nRewardCoin, 2) : row->m_nRewardCoin);
        saved.Save_UserDataLight();
        UIManager& ui = *popups();
        ui.fnUpdateCoinLock();
        // The popup gets the single amount and the event flag, not the doubled sum that was added.
        ui.fnBluePopupShow(kDailyRewardKind, uiText(kDailyRewardTitle), uiText(kDailyRewardText), row->m_nRewardCoin,
                           event);
    }
}

bool UIGameResult::offerSkinsFirst() {
    // A showing that has opened the level-up reward window doesn't add the skins notice to it.
    if (m_bLevelUpRewardOpen) return false;
    GameImageMgr& images = *GameImageMgr::getShareGameImageMgr();
    const int level = CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
    if (images.getFirstSkinPopup() || hub()->getGameType() != eGAME_TYPE::Normal || level < kSkinNoticeLevel)
        return false;
    images.fnFirstSkinPopupView();
    popups()->fnBluePopupShow(kSkinNoticeKind, "", "", 0, true);
    return true;
}

void UIGameResult::continueByPlayMode() {
    GameManager& manager = *hub();
    UIManager& ui = *popups();
    const EN_GAME_NAME game = manager.getEN_Select_Game();
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    switch (manager.getGameType()) {
    case eGAME_TYPE::DailyMission:
        // Hiding frees the next-stage lock, so it comes before the next mission is started.
        setVisible(false);
        manager.fnDailyMissionStart(false);
        return;
    case eGAME_TYPE::TryOut:
        if (manager.getEN_Select_Stage() > kTryOutFreeStages) {
            const int level = CGameDataMgr::getShareGameDataManager()->fnGetGameLockLevel(game);
            ui.fnBluePopupShow(kBuyGameKind, uiText(kBuyGameTitle), formatText(uiText(kBuyGameText), level), game,
                               false);
        } else {
            nextStage();
        }
        return;
    default: break;
    }
    // A game without its row counts no stages, so its last stage is never reached and the next one is asked for.
    const int last = info ? info->StageCount : 0;
    const int packages = info ? info->PackageCount : 0;
    const int saved = UserSaveData::getInstance()->m_nStage;
    // With 100 stages and 5 packages: a package cleared just now goes to its celebration, saved
    // stage 100 in package 3 opens the package list, the same in package 5 opens the resume
    // question, and saved stage 57 starts the next stage.
    if (manager.getbIsNowPackageClear()) {
        setVisible(false);
        ui.setShow_Effect_PackClear(true);
    } else if (saved == last && manager.getEN_Select_Package() < packages) {
        leaveClearedStage();
        ui.setShow_SelectPackageUI(true);
        setVisible(false);
    } else if (saved == last) {
        ui.setShowAskBox_ResumeWnd(true);
    } else {
        nextStage();
    }
}

void UIGameResult::nextStage() {
    if (GameManager* manager = hub()) manager->startNextStage();
    // Input goes off because this screen can stay up for another half second after the tap.
    if (UIManager* ui = popups()) ui->setTouchEnabled(false);
}

void UIGameResult::leaveClearedStage() {
    if (GameManager* manager = hub()) manager->deleteRunningStages();
}

// Some ways on have hidden the screen already; hiding it again changes nothing, and the flag is
// cleared for both cases.
void UIGameResult::Exit_ResultUI() {
    m_bResultExit = false;
    setVisible(false);
}

} // namespace lumidor
