/*
 * Passes the game's requests to typed host methods after checking their arguments, and keeps small
 * records in the store that decide whether the launch sign-in and the retention report go out.
 * Commands go through callHost with its result ignored, so they quietly do nothing without a host.
 * Questions go through askHost and fall back to a fixed value, so a caller can't tell a missing
 * answer from a real one equal to it.
 */
#include "platform/GameJniHelper.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Saturating.h"
#include "platform/Host.h"

#include <algorithm>
#include <utility>

namespace lumidor {
namespace {

// These names address values that outlive a run, so renaming one loses what is already stored
// under it.
constexpr std::string_view kNotFirstGameKey = "NotFirstGame";
constexpr std::string_view kSignedInKey = "IsGoogleLogin";
constexpr std::string_view kRetentionTimeKey = "retentiontime";
constexpr std::string_view kRetentionCountKey = "RetentionCount";
constexpr std::string_view kInstallTimeKey = "firstInstallTime";

// Compared with the count as it was before the day's increment.
constexpr std::array kReportedRetentionCounts{1, 2, 3, 7};

template <class... Texts>
bool noneEmpty(Texts... texts) {
    return (!texts.empty() && ...);
}

// The day of the year alone is not enough: 1 January has tm_yday 0 in every year.
bool sameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

} // namespace

std::unique_ptr<GameJniHelper> GameJniHelper::sm_pGameJniHelper;

GameJniHelper* GameJniHelper::getShareGameJniHelper() {
    return sharedInstance(sm_pGameJniHelper);
}

void GameJniHelper::fnGetDisPlayJNI() {
    callHost(host_method::fnGetDisPlayJNI);
}

void GameJniHelper::fnExitJNI() {
    callHost(host_method::fnExitJNI);
}

void GameJniHelper::fnSoundPitch(int sound, float pitch) {
    callHost(host_method::fnPlaySound, sound, pitch);
}

// Only asks the host and returns nothing; an answer has to arrive separately, through a native
// call.
void GameJniHelper::fnEmailSupportJNI() {
    logInfo("menuCloseCallback_Email Call");
    callHost(host_method::getAdIdJNI);
}

void GameJniHelper::fnWifiSettingWindowOpen() {
    callHost(host_method::fnOpenWifiSettingJNI);
}

// An answer of another type than int also ends up as -1.
int GameJniHelper::fnScreenBrightness() {
    return askHost(host_method::fnSystemLightValueJNI).value_or(-1);
}

bool GameJniHelper::fnNetworkState() {
    return askHost(host_method::fnNetworkStateJNI).value_or(false);
}

void GameJniHelper::fnLocalNotificationTimestampSettingJNI(Text s1, Text s2, Text s3, Text s4) {
    if (noneEmpty(s1, s2, s3, s4)) callHost(host_method::fnAlarmSettingJNI, s1, s2, s3, s4);
}

// The host takes the days third: ("a", "b", "c", 3) goes out as "a", "b", 3, "c".
void GameJniHelper::fnLocalNotificationDaySettingJNI(Text s1, Text s2, Text s3, int days) {
    if (noneEmpty(s1, s2, s3)) callHost(host_method::fnDayAlarmSettingJNI, s1, s2, days, s3);
}

void GameJniHelper::fnLocalNotificationCencelJNI(Text id) {
    if (!id.empty()) callHost(host_method::fnAlarmCancelJNI, id);
}

void GameJniHelper::fnGoogleLoginJNI() {
    logInfo("### fnGoogleLoginJNI 1 ###");
    // The flag is set before anything else, so a failed sign-in is not tried again in this run. It
    // is a plain member and starts false in the next one.
    if (std::exchange(m_signInRequested, true)) return logInfo("### fnGoogleLoginJNI 3 ###");

    // The first run signs in by default; later runs only while the player has not signed out.
    if (!store().getBool(kNotFirstGameKey)) {
        // Marking the first run as past keeps later runs from overwriting a stored sign-out with
        // true.
        store().setBool(kNotFirstGameKey, true);
        store().setBool(kSignedInKey, true);
    }
    // Read back from the store, so the value written just above lets the first run through as
    // well.
    if (store().getBool(kSignedInKey)) callHost(host_method::fnGoogleLoginResume);
    logInfo("### fnGoogleLoginJNI 8 ###");
}

bool GameJniHelper::fnGoogleLoginCheckJNI() {
    return askHost(host_method::GetIsGoogleLoginJNI).value_or(false);
}

void GameJniHelper::fnGoogleLoginStartJNI() {
    callHost(host_method::GoogleGameLoginStartJNI);
}

void GameJniHelper::fnGoogleLoginBtnTouchJNI() {
    callHost(host_method::GoogleSigninJNI);
}

void GameJniHelper::fnGoogleLogOutBtnTouchJNI() {
    callHost(host_method::GoogleSignoutJNI);
}

void GameJniHelper::fnGetAchievementState() {
    callHost(host_method::fnAchievementCheckJNI);
}

void GameJniHelper::fnADInitJNI(bool flag) {
    callHost(host_method::fnADInitJNI, flag);
}

void GameJniHelper::fnRewardShowJNI() {
    callHost(host_method::fnRewardShowJNI);
}

bool GameJniHelper::fnRewardADShowCheckJNI() {
    return askHost(host_method::RewardADShowCheckJNI).value_or(false);
}

void GameJniHelper::fnErrorADSReLoad() {
    callHost(host_method::fnErrorADSReLoadJNI);
}

void GameJniHelper::FirebaseAnalytics_SendLog(NullableText event, NullableText key1, NullableText value1,
                                              NullableText key2, NullableText value2, NullableText key3,
                                              NullableText value3) {
    // Only null stops the event; an empty string passes, unlike in the calls guarded by noneEmpty.
    if (!event || !key1 || !value1 || !key2 || !value2 || !key3 || !value3) return;
    callHost(host_method::FirebaseAnalyticsSendLog, *event, *key1, *value1, *key2, *value2, *key3, *value3);
}

void GameJniHelper::FirebaseAnalytics_SendLog_int(NullableText event, NullableText key, int value) {
    if (event && key) callHost(host_method::FirebaseAnalyticsSendLogInt, *event, *key, value);
}

void GameJniHelper::fnGameAnalyticsBusinessEventJNI(Text s1, int amount, Text s2, Text s3, Text s4, Text s5, Text s6) {
    // The last two texts may be empty and are then sent as empty strings.
    if (!noneEmpty(s1, s2, s3, s4)) return;
    callHost(host_method::fnGameAnalyticsBusinessEventJNI, s1, amount, s2, s3, s4, s5, s6);
}

void GameJniHelper::fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE flow, Text currency, int amount,
                                                    Text itemType, Text itemId) {
    using enum GAME_ANALYTICS_FLOW_TYPE;
    // The enum counts from 1 but the host gets 0 for Source and 1 for Sink, so any other value
    // must be stopped here or it would go out as a Sink.
    if ((flow != Source && flow != Sink) || !noneEmpty(currency, itemType, itemId)) return;
    callHost(host_method::fnGameAnalyticsResourceEventJNI, flow == Source ? 0 : 1, currency, amount, itemType, itemId);
}

void GameJniHelper::fnGameAnalyticsProgressionEventJNI(GAME_ANALYTICS_PROGRESSION_STATUS status, Text s1, Text s2,
                                                       Text s3, int a, int b) {
    using enum GAME_ANALYTICS_PROGRESSION_STATUS;
    // The status goes out unshifted, as 1 to 3; s3 may be empty.
    if (status < Start || status > Fail || !noneEmpty(s1, s2)) return;
    callHost(host_method::fnGameAnalyticsProgressionEventJNI, static_cast<int>(status), s1, s2, s3, a, b);
}

void GameJniHelper::fnAppsFlyerStageInfoLog(int kind, int game, int stageNumber, int totalClears) {
    callHost(host_method::fnAppsFlyerStageInfoJNI, kind, game, stageNumber, totalClears);
}

void GameJniHelper::fnAppsFlyerRetention() {
    const int count = store().getInt(kRetentionCountKey);
    // Zero means that counting has not begun. Nothing in this function starts it, so the first
    // count must be stored elsewhere.
    if (count == 0) return;

    const std::time_t last = store().getInt(kRetentionTimeKey);
    const std::time_t now = wallTime();
    // The first call only sets the day to compare with; the count stays and nothing is reported.
    if (last == 0) {
        store().setInt(kRetentionTimeKey, static_cast<int>(now));
        return;
    }
    const std::tm today = localTime(now);
    // Calendar days matter, not hours: 23:50 and 00:10 are two days. When the clock was set back,
    // the stored time stays and counting waits until the clock has passed it.
    if (now <= last || sameDay(today, localTime(last))) return;

    // Both values are stored before the report, so a report that fails is not repeated.
    store().setInt(kRetentionTimeKey, static_cast<int>(now));
    store().setInt(kRetentionCountKey, saturatingAdd(count, 1));
    // The old count is reported: with 3 stored, the store now holds 4 and the host gets 3. A gap
    // of several days still adds only one.
    if (std::ranges::count(kReportedRetentionCounts, count) > 0)
        callHost(host_method::fnAPpsFlyerRetentionJNI, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, count);
}

int GameJniHelper::fnFerrowindCloudIntInfomation(Text /*section*/, Text key, int defaultValue, int) {
    // Zero stands for not yet recorded, so later requests keep the first time.
    if (key == "old_user_value" && store().getInt(kInstallTimeKey) == 0)
        store().setInt(kInstallTimeKey, static_cast<int>(wallTime()));
    return defaultValue;
}

} // namespace lumidor
