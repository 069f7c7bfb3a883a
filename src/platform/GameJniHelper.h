// The game's calls to the host's services, with the checks and rules that go with them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumidor {

enum class GAME_ANALYTICS_FLOW_TYPE { Source = 1, Sink };
enum class GAME_ANALYTICS_PROGRESSION_STATUS { Start = 1, Complete, Fail };

/// The kinds of fnAppsFlyerStageInfoLog.
constexpr int kStageStarted = 1;
constexpr int kStageLeft = 2;
constexpr int kStageCleared = 3;

/// A text argument that may be a null pointer.
struct NullableText : std::optional<std::string_view> {
    NullableText(const char* text) {
        if (text) emplace(text);
    }
    NullableText(std::string_view text) : optional(text) {}
    NullableText(const std::string& text) : optional(text) {}
};

/// A call is skipped when a text that it needs is empty or null, and does nothing when the host lacks its method.
class GameJniHelper {
public:
    using Text = std::string_view;

    /// What stands in the keys and values that an analytics event does not use.
    static constexpr Text kUnused = "Empty";

    static GameJniHelper* getShareGameJniHelper();

    // Device and application
    void fnGetDisPlayJNI();
    void fnExitJNI();
    void fnSoundPitch(int sound, float pitch);
    void fnEmailSupportJNI();
    void fnWifiSettingWindowOpen();
    /// -1 when the host does not tell.
    int fnScreenBrightness();
    bool fnNetworkState();

    // Reminders
    void fnLocalNotificationTimestampSettingJNI(Text s1, Text s2, Text s3, Text s4);
    void fnLocalNotificationDaySettingJNI(Text s1, Text s2, Text s3, int days);
    void fnLocalNotificationCencelJNI(Text id);

    // Account
    /// The silent sign-in at launch: once a run, on the first run ever and then for as long as the player stays signed
    /// in.
    void fnGoogleLoginJNI();
    bool fnGoogleLoginCheckJNI();
    void fnGoogleLoginStartJNI();
    void fnGoogleLoginBtnTouchJNI();
    void fnGoogleLogOutBtnTouchJNI();
    /// The host answers through the native fnAchievementUnlock.
    void fnGetAchievementState();

    // Rewarded videos
    void fnADInitJNI(bool flag);
    void fnRewardShowJNI();
    bool fnRewardADShowCheckJNI();
    void fnErrorADSReLoad();

    // Analytics
    void FirebaseAnalytics_SendLog(NullableText event, NullableText key1, NullableText value1,
                                   NullableText key2 = kUnused, NullableText value2 = kUnused,
                                   NullableText key3 = kUnused, NullableText value3 = kUnused);
    void FirebaseAnalytics_SendLog_int(NullableText event, NullableText key, int value);
    void fnGameAnalyticsBusinessEventJNI(Text s1, int amount, Text s2, Text s3, Text s4, Text s5, Text s6);
    void fnGameAnalyticsResourceEventJNI(GAME_ANALYTICS_FLOW_TYPE flow, Text currency, int amount, Text itemType,
                                         Text itemId);
    void fnGameAnalyticsProgressionEventJNI(GAME_ANALYTICS_PROGRESSION_STATUS status, Text s1, Text s2, Text s3, int a,
                                            int b);
    void fnAppsFlyerStageInfoLog(int kind, int game, int stageNumber, int totalClears);
    /// Counts the calendar days on which the game was opened, and reports the second, third, fourth and eighth.
    void fnAppsFlyerRetention();
    /// Always gives the default. Asking for "old_user_value" records the time of installation.
    int fnFerrowindCloudIntInfomation(Text section, Text key, int defaultValue, int);

    // No service of the host stands behind these: achievements and snapshots go through the game manager's own calls.
    void fnAchievementShowJNI() {}
    void fnAchievementUpdateJNI(Text /*id*/) {}
    void fnGoogleCloudSaveJNI(Text /*name*/, Text /*data*/) {}
    void fnGoogleCloudLoadJNI(Text /*name*/) {}
    void fnGoogleCloudSaveCheckTmp() {}
    void fnCrashlyticsLogSend(Text /*breadcrumb*/) {}
    void fnFerrowindLevelReport(int /*game*/, int /*stageNumber*/, int /*kind*/) {}
    void fnFerrowindFirstReport(int /*game*/, int /*kind*/) {}
    void fnFerrowindCloudLanguageSetting(Text /*language*/) {}

private:
    static std::unique_ptr<GameJniHelper> sm_pGameJniHelper;

    bool m_signInRequested = false;
};

} // namespace lumidor
