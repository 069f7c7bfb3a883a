// Rewarded videos: asking for one, routing its reward, the weekly attendance payment, the first-play gate and pacing.
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "data/GameData.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Saturating.h"
#include "platform/GameJniHelper.h"
#include "platform/Host.h"

#include <fmt/format.h>

namespace lumidor {
namespace {

/// More clears than this over all games open the first-play gate.
constexpr int kFirstPlayClears = 5;
constexpr int kVideoCoins = 25;
constexpr int kLastVideoRewardType = 4;
constexpr int kRewardedVideoKind = 7;
constexpr int kVideoReadyKind = 6;
constexpr float kAttendanceDelay = 0.1F;
constexpr int kAttendanceCoins = 100;
constexpr int kLastDayCoins = 600;

/// The popups that may be waiting for a video after the ask box and the blue popup, in the order they are asked.
constexpr std::array kLaterVideoReceivers{Popup::GameResultGift, Popup::LevelUpReward, Popup::Experience};

// The index is the number given to fnFireBaseADSWatch, so entries must keep their positions: 5
// yields roulette1_coin. Moving an entry would file videos under another place.
constexpr std::array<std::string_view, 12> kVideoPlaces{"",
                                                        "attendance",
                                                        "daily",
                                                        "global",
                                                        "shop",
                                                        "roulette1_coin",
                                                        "roulette1_hint",
                                                        "roulette2_start",
                                                        "roulette2_result",
                                                        "box_start",
                                                        "box_result",
                                                        "ingame_video"};

} // namespace

// Asks the host for a video and returns at once; the reward comes later through
// get_AD_Reward_Type. The time of asking is stored as well, so it outlasts the run.
void GameManager::Show_AD_RewardVideo() {
    if (m_pUIManager) m_pUIManager->fn_Effect_GiftAdUILoading();
    callHost(host_method::ShowADs, kRewardedVideoKind);
    m_bIsNoShowAdResume = true;
    m_nRewardAdPlayTime = static_cast<int>(wallTime());
    store().setInt("RewardADTime", m_nRewardAdPlayTime);
    store().commit();
}

bool GameManager::IsReady_Ads(int) const {
    // The int parameter is not used, and a host that gives no answer counts as not ready.
    return askHost(host_method::GetADsPossible, kVideoReadyKind).value_or(false);
}

void GameManager::fnADsLoadingStart() {
    callHost(host_method::fnLoadADsJNI);
}

void GameManager::fnErrorADSReLoad(float) {
    GameJniHelper::getShareGameJniHelper()->fnErrorADSReLoad();
}

void GameManager::fnFireBaseADSWatch(int where) {
    const auto index = static_cast<std::size_t>(where);
    // Zero, negative and too large numbers give an empty place. The sign is tested on the int
    // itself, because a negative number turns into a huge one when cast to size_t.
    m_strVideoPlace = where > 0 && index < kVideoPlaces.size() ? kVideoPlaces[index] : "";
}

// Offers the reward to the popups one after another and stops at the first that takes it. True
// means it has been taken, and the caller then must not pay the general coins as well.
bool GameManager::routeVideoReward() {
    if (!m_pUIManager) return false;
    const auto waits = [this](Popup slot) {
        UIBase* waiting = m_pUIManager->popup(slot);
        // The order of the tests matters: fnTakeVideoReward is asked last, so a hidden popup
        // cannot claim a video.
        return waiting && waiting->isVisible() && waiting->fnTakeVideoReward();
    };
    // The ask box answers for the weekly offer only, and pays through the hub a moment later.
    if (waits(Popup::AskBox)) {
        runAfter(kAttendanceDelay, [this] { fnRewardADSFirstGoogleLogin(); });
        return true;
    }
    // The blue popup is asked only when the flag says it expects a video. Clearing the flag on
    // success keeps it from claiming the next one too.
    if (m_bBluePopupADSReward && waits(Popup::BluePopupBox)) {
        m_bBluePopupADSReward = false;
        return true;
    }
    return std::ranges::any_of(kLaterVideoReceivers, waits);
}

// Pays one day of the weekly attendance and keeps two counters: the day within the week, which
// wraps, and the running number of days, which does not.
void GameManager::fnRewardADSFirstGoogleLogin() {
    const int day = storedWeekGiftDay();
    const int paidDays = store().getInt("StaticWeekRewardNumber");
    // A running number of 0 means none is stored yet, so the count begins from the day in the
    // week. With day 2 and nothing stored, base is 2, the log reads 3_100 and 3 is stored.
    const int base = paidDays != 0 ? paidDays : day;
    // Days count from 0, so the last one is kWeekGiftDays - 1. It pays 600 where the others pay
    // 100, and the week then begins again at day 0.
    const bool lastDay = day == kWeekGiftDays - 1;
    const int coins = lastDay ? kLastDayCoins : kAttendanceCoins;
    if (m_pUIManager) m_pUIManager->Make_Get_Action(nullptr, coins, false, false, 0);
    UserSaveData::getInstance()->addCoins(coins);
    UserSaveData::getInstance()->Save_UserDataLight();
    store().setInt("WeekRewardNumber", lastDay ? 0 : day + 1);
    store().commit();
    fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, eFIREBASE_COIN_CHANGE_KIND::Attendance, coins);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("DailyGift", "DailyGift",
                                                                      fmt::format("{}_{}", base + 1, coins));
    store().setInt("StaticWeekRewardNumber", saturatingAdd(base, 1));
    store().commit();
    if (m_pUIManager) {
        m_pUIManager->showPopup(Popup::AskBox, false);
        m_pUIManager->fnLastGameStartPopup();
    }
}

// Advances the clocks that pace the videos shown without a reward. The starting lock counts down
// only once the first-play gate is open; before that it is held at 0 and marked as over.
void GameManager::AdShowTime_Tick(float dt) {
    m_fAdShowTime += dt;
    m_fHomeTime += dt;
    m_fTotalTime += dt;
    if (!m_bIsStartAD) {
        m_fStartTimerADLock = 0;
        m_bStartTimerADLockOver = true;
        return;
    }
    m_fStartTimerADLock -= dt;
    if (m_fStartTimerADLock < 0) {
        // Runs once, at the moment the lock expires. It sets the clock to the full pause, so
        // ShowAd_TimeCheck, which needs strictly more than the pause, can pass after the next tick
        // instead of waiting a whole pause again.
        if (!m_bStartTimerADLockOver)
            m_fAdShowTime = static_cast<float>(GameData::getShareGameData()->fnGetNoRewardADSCoolTime());
        m_bStartTimerADLockOver = true;
        m_fStartTimerADLock = 0;
    }
}

// A yes restarts the pause, so each call that returns true must be followed by the video.
// Television builds get false each time, with the clocks reset and the gate opened in memory only.
bool GameManager::ShowAd_TimeCheck() {
    if (m_eBuildCategory == eBUILD_CATEGORY::Television) {
        m_fAdShowTime = 0;
        m_fHomeTime = 0;
        m_bIsStartAD = true;
        m_bIsNoShowAdResume = true;
        m_bIsNoShowAdResumeDouble = true;
        return false;
    }
    const auto pause = static_cast<float>(GameData::getShareGameData()->fnGetNoRewardADSCoolTime());
    if (m_fStartTimerADLock > 0 || m_fAdShowTime <= pause || !m_bIsStartAD) return false;
    m_fAdShowTime = 0;
    return true;
}

void GameManager::fnFirstADSStageCheck() {
    // Once the gate is open the clears are no longer counted, which spares the walk over all
    // games. With a limit of 5, the sixth clear opens it.
    if (m_bIsStartAD || fnGameTotalClearCount() <= kFirstPlayClears) return;
    m_bIsStartAD = true;
    store().setBool("FirstLoginForADs", true);
    store().commit();
}

void GameManager::Increase_HistoryCount(int which) {
    // 0 counts a hint and 1 a video. Any other number leaves before the commit, so nothing is
    // written.
    if (which == 0) {
        m_nHistoryHintCount = saturatingAdd(m_nHistoryHintCount, 1);
        store().setInt("HistoryHint", m_nHistoryHintCount);
    } else if (which == 1) {
        m_nHistoryShowAdCount = saturatingAdd(m_nHistoryShowAdCount, 1);
        store().setInt("HistoryShowAD", m_nHistoryShowAdCount);
    } else {
        return;
    }
    store().commit();
}

// Entry for a finished video. It is counted and logged before the reward is routed, so videos
// claimed by a popup appear in the statistics too. The general 25 coins are paid only if no popup
// claimed it and the type is 0 to 4.
void GameManager::get_AD_Reward_Type(int rewardType) {
    Increase_HistoryCount(1);
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("Watch_video", "video_where", m_strVideoPlace);
    if (routeVideoReward()) return;
    // Only a reward that is paid is shown and reported.
    if (rewardType < 0 || rewardType > kLastVideoRewardType) return;
    UserSaveData::getInstance()->addCoins(kVideoCoins);
    GameJniHelper::getShareGameJniHelper()->fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE::Source, "Coin",
                                                                            kVideoCoins, "reward", "videoAd");
    UserSaveData::getInstance()->Save_UserDataLight();
    if (m_pUIManager) m_pUIManager->setShow_Effect_GiftAd(true, kVideoCoins, false);
    fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE::Get, eFIREBASE_COIN_CHANGE_KIND::Video, kVideoCoins);
    // The HUD is refreshed after the coins are added, so that it can show the new balance.
    if (m_pUIManager && m_pUIManager->isShown(Popup::MainHud)) m_pUIManager->popup(Popup::MainHud)->fnRefresh();
}

} // namespace lumidor
