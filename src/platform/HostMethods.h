// Every static method of the Java host that the game calls.
#pragma once

#include "platform/HostTypes.h"

namespace lumidor {

/// A host method whose C++ type lets the compiler check each call, and from which its JNI signature follows.
template <class Type>
struct TypedHostMethod;

// Takes a function type such as void(int, float) apart into its result and parameters. callHost
// and askHost deduce both from the method object alone, and the arguments then convert to the
// declared types, so a string literal can be passed where Text is declared. The primary template
// has no definition, so a type that is not a function type does not compile. Parameter names
// inside the type, such as kind in bool(int kind), only inform the reader.
template <class Result, class... Parameters>
struct TypedHostMethod<Result(Parameters...)> : HostMethod {
    // The signature is put together at compile time from the C++ types: void(int, float) gives
    // "(IF)V", bool() gives "()Z" and void(Text) gives "(Ljava/lang/String;)V". A type without its
    // own code is written as a string, so a new kind of number needs a kTypeCode first. The name
    // is kept as a view and must outlive the object, which the string literals from the macro do.
    constexpr TypedHostMethod(HostClass owner, std::string_view methodName)
        : HostMethod{owner, methodName, kJniSignature<Result, Parameters...>} {}
};

namespace host_method {

using Text = std::string_view;

// clang-format off
#define LUMIDOR_HOST_METHODS(METHOD) \
    /* Device and application */ \
    METHOD(Activity, fnCurrentCountry, void()) \
    METHOD(Activity, fnWhatVersion, int()) \
    METHOD(Activity, fnSystemLightValueJNI, int()) \
    METHOD(Activity, fnNetworkStateJNI, bool()) \
    METHOD(Activity, fnOpenWifiSettingJNI, void()) \
    METHOD(Activity, fnPlaySound, void(int, float)) \
    METHOD(Activity, fnIntroHideJNI, void()) \
    METHOD(Activity, KillApp, void()) \
    METHOD(Helper, fnGetDisPlayJNI, void()) \
    METHOD(Helper, fnExitJNI, void()) \
    /* The progress dialog */ \
    METHOD(Activity, ShowProgress, void()) \
    METHOD(Activity, fnUIChangeProgressJNI, void()) \
    METHOD(Activity, DismissProgress, void()) \
    /* Sign-in */ \
    METHOD(Activity, GetIsGoogleLogin, bool()) \
    METHOD(Activity, fnGoogleLoginResume, void()) \
    METHOD(Activity, GoogleSignin, void(bool)) \
    METHOD(Activity, GoogleSignout, void()) \
    METHOD(Helper, GetIsGoogleLoginJNI, bool()) \
    METHOD(Helper, GoogleGameLoginStartJNI, void()) \
    METHOD(Helper, GoogleSigninJNI, void()) \
    METHOD(Helper, GoogleSignoutJNI, void()) \
    /* Cloud snapshots */ \
    METHOD(Activity, fnCloudDataLoadJNI, void()) \
    METHOD(Activity, LoadOtherMap, void()) \
    METHOD(Activity, SaveGame1, void(Text progress)) \
    METHOD(Activity, SaveGameUserData, void(Text record)) \
    /* Achievements and leaderboards */ \
    METHOD(Activity, unlockAchievementItem, void(Text id)) \
    METHOD(Activity, fnAchievementCheckJNI, void()) \
    METHOD(Activity, ShowAchievement, void()) \
    METHOD(Activity, fnLeaderboardUpdateJNI, void(Text id, int score)) \
    METHOD(Activity, fnLeaderboardShowJNI, void()) \
    /* Rewarded videos */ \
    METHOD(Activity, fnLoadADsJNI, void()) \
    METHOD(Activity, fnErrorADSReLoadJNI, void()) \
    METHOD(Activity, GetADsPossible, bool(int kind)) \
    METHOD(Activity, ShowADs, void(int kind)) \
    METHOD(Helper, fnADInitJNI, void(bool)) \
    METHOD(Helper, RewardADShowCheckJNI, bool()) \
    METHOD(Helper, fnRewardShowJNI, void()) \
    /* Reminders */ \
    METHOD(Activity, fnNotification, void(Text title, Text body, Text id, Text time)) \
    METHOD(Activity, fnNotificationCancel, void(Text id)) \
    METHOD(Helper, fnAlarmSettingJNI, void(Text, Text, Text, Text)) \
    METHOD(Helper, fnDayAlarmSettingJNI, void(Text, Text, int, Text)) \
    METHOD(Helper, fnAlarmCancelJNI, void(Text id)) \
    /* Links and mail */ \
    METHOD(Activity, openURL, void(Text url)) \
    METHOD(Activity, GoReview, void()) \
    METHOD(Activity, GoShareSend, void(Text text)) \
    METHOD(Activity, getAdId, void()) \
    METHOD(Activity, SendMail, void(Text subject, Text body)) \
    METHOD(Helper, getAdIdJNI, void()) \
    /* Analytics */ \
    METHOD(Activity, FirebaseAnalyticsSendLog, void(Text event, Text, Text, Text, Text, Text, Text)) \
    METHOD(Activity, FirebaseAnalyticsSendLogInt, void(Text event, Text key, int value)) \
    METHOD(Activity, fnGameAnalyticsBusinessEventJNI, void(Text, int amount, Text, Text, Text, Text, Text)) \
    METHOD(Activity, fnGameAnalyticsResourceEventJNI, void(int flow, Text currency, int amount, Text type, Text id)) \
    METHOD(Activity, fnGameAnalyticsProgressionEventJNI, void(int status, Text, Text, Text, int, int)) \
    METHOD(Activity, fnAppsFlyerStageInfoJNI, void(int kind, int game, int stageNumber, int totalClears)) \
    METHOD(Activity, fnAPpsFlyerRetentionJNI, void(int year, int month, int day, int count))
// clang-format on

#define LUMIDOR_DEFINE(owner, name, type) inline constexpr TypedHostMethod<type> name{HostClass::owner, #name};
// Makes one constant for each entry: METHOD(Helper, fnExitJNI, void()) becomes a
// TypedHostMethod<void()> named fnExitJNI, with HostClass::Helper and the text "fnExitJNI". The
// C++ name is thus also the name sent to the host, and renaming one changes the other. Two owners
// can't share a method name, since both constants would live in this namespace. The list is
// expanded again below for kAll, which needs these constants defined first and keeps only their
// HostMethod part.
LUMIDOR_HOST_METHODS(LUMIDOR_DEFINE)
#undef LUMIDOR_DEFINE

#define LUMIDOR_LIST(owner, name, type) name,
inline constexpr auto kAll = std::to_array<HostMethod>({LUMIDOR_HOST_METHODS(LUMIDOR_LIST)});
#undef LUMIDOR_LIST
#undef LUMIDOR_HOST_METHODS

} // namespace host_method
} // namespace lumidor
