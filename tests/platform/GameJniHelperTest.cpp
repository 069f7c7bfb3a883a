/*
 * Checks the calls that the game makes to its Java host, from the table of declared methods up to
 * the helper's rules about when to send something. A RecordingHost takes the place of Java and
 * keeps each call as text, which takeCallTexts hands over and clears. Services come first in the
 * tests that use them, since they supply the store and the clock that the sign-in, installation
 * and retention rules read. Runs of the game are imitated by building Services again on the same
 * profile folder.
 */
#include "platform/GameJniHelper.h"

#include "engine/Services.h"
#include "harness/RecordingHost.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

GameJniHelper& helper() {
    return *GameJniHelper::getShareGameJniHelper();
}

// Gives a local time in March 2025: tm_mon counts from 0, so 2 is March, and tm_year counts from
// 1900, so 125 is 2025. With tm_isdst at -1, mktime works out daylight saving itself, which keeps
// the hour right in any time zone.
std::time_t inMarch(int day, int hour) {
    std::tm time{.tm_hour = hour, .tm_mday = day, .tm_mon = 2, .tm_year = 125, .tm_isdst = -1};
    return std::mktime(&time);
}

// Java methods are found by name and signature at run time, so the compiler cannot notice a wrong
// one. This second copy of the table does: whoever adds, drops or changes a host method must
// change it here too.
TEST(HostMethods, EachHasTheHostsNameClassAndSignature) {
    constexpr std::string_view S = "Ljava/lang/String;";
    // Writes out S as the descriptor of a Java string: "(SI)V" becomes "(Ljava/lang/String;I)V".
    // The other letters stay as they are. JNI itself uses S for short, so a pattern cannot
    // describe a method that takes one.
    const auto sig = [S](std::string_view pattern) {
        std::string signature;
        for (const char letter : pattern) letter == 'S' ? signature.append(S) : signature.append(1, letter);
        return signature;
    };
    using enum HostClass;
    const std::vector<std::tuple<HostClass, std::string_view, std::string>> expected{
        {Helper, "fnGetDisPlayJNI", "()V"},
        {Helper, "fnAlarmSettingJNI", sig("(SSSS)V")},
        {Helper, "fnDayAlarmSettingJNI", sig("(SSIS)V")},
        {Helper, "fnAlarmCancelJNI", sig("(S)V")},
        {Activity, "fnGameAnalyticsBusinessEventJNI", sig("(SISSSSS)V")},
        {Activity, "fnGameAnalyticsResourceEventJNI", sig("(ISISS)V")},
        {Activity, "fnGameAnalyticsProgressionEventJNI", sig("(ISSSII)V")},
        {Helper, "getAdIdJNI", "()V"},
        {Helper, "GetIsGoogleLoginJNI", "()Z"},
        {Helper, "GoogleGameLoginStartJNI", "()V"},
        {Helper, "GoogleSigninJNI", "()V"},
        {Helper, "GoogleSignoutJNI", "()V"},
        {Helper, "fnADInitJNI", "(Z)V"},
        {Helper, "fnRewardShowJNI", "()V"},
        {Helper, "RewardADShowCheckJNI", "()Z"},
        {Helper, "fnExitJNI", "()V"},
        {Activity, "fnPlaySound", "(IF)V"},
        {Activity, "FirebaseAnalyticsSendLog", sig("(SSSSSSS)V")},
        {Activity, "FirebaseAnalyticsSendLogInt", sig("(SSI)V")},
        {Activity, "fnAchievementCheckJNI", "()V"},
        {Activity, "fnAppsFlyerStageInfoJNI", "(IIII)V"},
        {Activity, "fnAPpsFlyerRetentionJNI", "(IIII)V"},
        {Activity, "fnGoogleLoginResume", "()V"},
        {Activity, "fnErrorADSReLoadJNI", "()V"},
        {Activity, "fnOpenWifiSettingJNI", "()V"},
        {Activity, "fnSystemLightValueJNI", "()I"},
        {Activity, "fnNetworkStateJNI", "()Z"},
        // Called by the game manager and the screens themselves
        {Activity, "fnCurrentCountry", "()V"},
        {Activity, "fnWhatVersion", "()I"},
        {Activity, "GetIsGoogleLogin", "()Z"},
        {Activity, "fnCloudDataLoadJNI", "()V"},
        {Activity, "ShowADs", "(I)V"},
        {Activity, "GetADsPossible", "(I)Z"},
        {Activity, "fnLoadADsJNI", "()V"},
        {Activity, "fnNotification", sig("(SSSS)V")},
        {Activity, "fnNotificationCancel", sig("(S)V")},
        {Activity, "ShowProgress", "()V"},
        {Activity, "DismissProgress", "()V"},
        {Activity, "SaveGame1", sig("(S)V")},
        {Activity, "SaveGameUserData", sig("(S)V")},
        {Activity, "fnUIChangeProgressJNI", "()V"},
        {Activity, "unlockAchievementItem", sig("(S)V")},
        {Activity, "LoadOtherMap", "()V"},
        {Activity, "openURL", sig("(S)V")},
        {Activity, "fnLeaderboardUpdateJNI", sig("(SI)V")},
        {Activity, "fnIntroHideJNI", "()V"},
        {Activity, "SendMail", sig("(SS)V")},
        {Activity, "GoReview", "()V"},
        {Activity, "getAdId", "()V"},
        {Activity, "KillApp", "()V"},
        {Activity, "GoShareSend", sig("(S)V")},
        {Activity, "GoogleSignin", "(Z)V"},
        {Activity, "GoogleSignout", "()V"},
        {Activity, "ShowAchievement", "()V"},
        {Activity, "fnLeaderboardShowJNI", "()V"},
    };
    std::vector<std::tuple<HostClass, std::string_view, std::string>> declared;
    for (const HostMethod& method : host_method::kAll)
        declared.emplace_back(method.hostClass, method.name, std::string(method.signature));
    // The order of declaration does not matter, but the match is one to one, so an extra or
    // doubled declaration fails as well as a lacking one.
    EXPECT_THAT(declared, UnorderedElementsAreArray(expected));
}

TEST(GameJniHelper, MissingMethodsGiveTheDefaults) {
    const Services services({});
    {
        // The inner block ends the host's life before the last check of the test, while Services
        // live on.
        RecordingHost host;
        EXPECT_EQ(helper().fnScreenBrightness(), 255);
        EXPECT_TRUE(helper().fnNetworkState());
        host.missingMethods = {"fnSystemLightValueJNI", "fnNetworkStateJNI", "GoReview"};
        // The defaults differ from what the host answered above, 255 and true, so they can only
        // come from the helper. -1 lies outside the brightness values and tells "unknown" from
        // "dark".
        EXPECT_EQ(helper().fnScreenBrightness(), -1);
        EXPECT_FALSE(helper().fnNetworkState());
        // For a method without a result, callHost tells whether the call was made: false for the
        // missing GoReview, true for KillApp, which the host still has.
        EXPECT_FALSE(callHost(host_method::GoReview));
        EXPECT_TRUE(callHost(host_method::KillApp));
    }
    // With no host left, the same call that succeeded a moment ago reports false instead of
    // failing.
    EXPECT_FALSE(callHost(host_method::KillApp));
}

TEST(GameJniHelper, EachOperationCallsItsHostMethodWithItsArgumentsInOrder) {
    const Services services({});
    RecordingHost host;
    using Status = GAME_ANALYTICS_PROGRESSION_STATUS;
    // Pairs an operation with the exact text of the host call it must cause. The names often
    // differ, as with fnEmailSupportJNI and getAdIdJNI, and enumerators arrive as numbers:
    // Status::Fail is sent as 3. Text is recorded in quotes, so an empty argument still shows as
    // "".
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { helper().fnGetDisPlayJNI(); }, "fnGetDisPlayJNI()"},
        {[] { helper().fnLocalNotificationTimestampSettingJNI("a", "b", "c", "d"); },
         R"(fnAlarmSettingJNI("a", "b", "c", "d"))"},
        {[] { helper().fnLocalNotificationCencelJNI("7"); }, R"(fnAlarmCancelJNI("7"))"},
        {[] { helper().fnGameAnalyticsBusinessEventJNI("a", 3, "b", "c", "d", "", ""); },
         R"(fnGameAnalyticsBusinessEventJNI("a", 3, "b", "c", "d", "", ""))"},
        {[] { helper().fnGameAnalyticsProgressionEventJNI(Status::Fail, "a", "b", "", 4, 5); },
         R"(fnGameAnalyticsProgressionEventJNI(3, "a", "b", "", 4, 5))"},
        {[] { helper().fnEmailSupportJNI(); }, "getAdIdJNI()"},
        {[] { EXPECT_FALSE(helper().fnGoogleLoginCheckJNI()); }, "GetIsGoogleLoginJNI()"},
        {[] { helper().fnGoogleLoginStartJNI(); }, "GoogleGameLoginStartJNI()"},
        {[] { helper().fnGoogleLoginBtnTouchJNI(); }, "GoogleSigninJNI()"},
        {[] { helper().fnGoogleLogOutBtnTouchJNI(); }, "GoogleSignoutJNI()"},
        {[] { helper().fnADInitJNI(true); }, "fnADInitJNI(true)"},
        {[] { helper().fnRewardShowJNI(); }, "fnRewardShowJNI()"},
        {[] { EXPECT_TRUE(helper().fnRewardADShowCheckJNI()); }, "RewardADShowCheckJNI()"},
        {[] { helper().fnExitJNI(); }, "fnExitJNI()"},
        {[] { helper().fnSoundPitch(2, 1.5F); }, "fnPlaySound(2, 1.5)"},
        {[] { helper().FirebaseAnalytics_SendLog("e", "k1", "v1", "k2", "v2", "k3", "v3"); },
         R"(FirebaseAnalyticsSendLog("e", "k1", "v1", "k2", "v2", "k3", "v3"))"},
        {[] { helper().FirebaseAnalytics_SendLog_int("level", "value", 12); },
         R"(FirebaseAnalyticsSendLogInt("level", "value", 12))"},
        {[] { helper().fnGetAchievementState(); }, "fnAchievementCheckJNI()"},
        {[] { helper().fnAppsFlyerStageInfoLog(kStageCleared, 4, 57, 300); }, "fnAppsFlyerStageInfoJNI(3, 4, 57, 300)"},
        {[] { helper().fnErrorADSReLoad(); }, "fnErrorADSReLoadJNI()"},
        {[] { helper().fnWifiSettingWindowOpen(); }, "fnOpenWifiSettingJNI()"},
        {[] { EXPECT_TRUE(helper().fnNetworkState()); }, "fnNetworkStateJNI()"},
    };
    for (const auto& [operation, call] : cases) {
        operation();
        // Taking the texts also empties the record. Each case therefore sees its own call alone,
        // and an operation that called the host twice would fail.
        EXPECT_THAT(host.takeCallTexts(), ElementsAre(call));
    }
}

TEST(GameJniHelper, SendsOnlyCompleteEvents) {
    const Services services({});
    RecordingHost host;
    using Flow = GAME_ANALYTICS_FLOW_TYPE;
    using Status = GAME_ANALYTICS_PROGRESSION_STATUS;

    // The second pair is null though the third is given. Such a gap drops the whole event; the
    // call with its trailing pairs left out, further down, is sent.
    helper().FirebaseAnalytics_SendLog("e", "k", "v", nullptr, nullptr, "k3", "v3");
    helper().FirebaseAnalytics_SendLog_int("e", nullptr, 1);
    // The casts make values outside the enumerators, as a wrong number from a caller would. They
    // are refused before they reach Java, as is the empty text in the next call.
    helper().fnGameAnalyticsResourceEventJNI(static_cast<Flow>(3), "Coin", 25, "reward", "videoAd");
    helper().fnGameAnalyticsResourceEventJNI(Flow::Source, "Coin", 25, "", "videoAd");
    helper().fnGameAnalyticsProgressionEventJNI(static_cast<Status>(4), "a", "b", "c", 1, 2);
    helper().fnLocalNotificationDaySettingJNI("a", "", "c", 2);
    EXPECT_THAT(host.takeCallTexts(), IsEmpty());

    // An empty value that was given stays "", while the pairs left out are filled with the word
    // "Empty". The host method takes seven texts, so something must stand in those places.
    helper().FirebaseAnalytics_SendLog("e", "k", std::string());
    helper().fnGameAnalyticsResourceEventJNI(Flow::Source, "Coin", 25, "reward", "videoAd");
    helper().fnGameAnalyticsResourceEventJNI(Flow::Sink, "Coin", 50, "use", "hint");
    // The host takes the number third and the last text after it, the reverse of the helper's
    // order: ("a", text, "é", 2) goes out as ("a", text, 2, "é"). The line break appears as \n in
    // the recorded text.
    helper().fnLocalNotificationDaySettingJNI("a", "two\nlines", "é", 2);
    EXPECT_THAT(host.takeCallTexts(),
                ElementsAre(R"(FirebaseAnalyticsSendLog("e", "k", "", "Empty", "Empty", "Empty", "Empty"))",
                            R"(fnGameAnalyticsResourceEventJNI(0, "Coin", 25, "reward", "videoAd"))",
                            R"(fnGameAnalyticsResourceEventJNI(1, "Coin", 50, "use", "hint"))",
                            R"(fnDayAlarmSettingJNI("a", "two\nlines", 2, "é"))"));
}

TEST(GameJniHelper, SignsInOnceARunUntilThePlayerSignsOut) {
    const TempFolder profile;
    // Plays one run: new Services on the shared profile, two sign-in requests, then a commit so
    // that the next run finds what this one stored. The result is how often the host was asked to
    // resume the sign-in.
    const auto signInsOfARun = [&](bool signOutAfterwards) {
        const Services services({.profile = profile.path()});
        const RecordingHost host;
        helper().fnGoogleLoginJNI();
        helper().fnGoogleLoginJNI();
        if (signOutAfterwards) store().setBool("IsGoogleLogin", false);
        store().commit();
        return host.callsTo(host_method::fnGoogleLoginResume).size();
    };
    EXPECT_EQ(signInsOfARun(false), 1U);
    // This run signs in once more and only then stores the sign-out, so the effect shows in the
    // run after it: 1, 1, then 0.
    EXPECT_EQ(signInsOfARun(true), 1U);
    EXPECT_EQ(signInsOfARun(false), 0U);
}

TEST(GameJniHelper, AskingForTheOldUserValueRecordsTheInstallationOnce) {
    // The clock lambda reads this variable by reference, so assigning to it moves the time for the
    // helper.
    std::time_t now = 1000;
    const Services services({.wallClock = [&] { return now; }});
    // The value comes back from the third argument, 5, and not from the 0 after it. A key other
    // than old_user_value leaves the installation time unset.
    EXPECT_EQ(helper().fnFerrowindCloudIntInfomation("user", "level", 5, 0), 5);
    EXPECT_EQ(store().getInt("firstInstallTime"), 0);
    EXPECT_EQ(helper().fnFerrowindCloudIntInfomation("user", "old_user_value", 7, 0), 7);
    now = 2000;
    EXPECT_EQ(helper().fnFerrowindCloudIntInfomation("user", "old_user_value", 7, 0), 7);
    // Still the time of the first request, 1000, although the second came at 2000.
    EXPECT_EQ(store().getInt("firstInstallTime"), 1000);
}

// RetentionCount is the number of the day of play, and the report carries that number less one.
// Starting from 1, the opening on 11 March makes it 2 and reports 1, and the one on 17 March makes
// it 8 and reports 7.
TEST(GameJniHelper, ReportsTheSecondThirdFourthAndEighthDayOfPlay) {
    std::time_t now = 0;
    const Services services({.wallClock = [&] { return now; }});
    RecordingHost host;
    const auto openAt = [&](int day, int hour) {
        now = inMarch(day, hour);
        helper().fnAppsFlyerRetention();
    };

    openAt(1, 9);
    EXPECT_EQ(store().getInt("retentiontime"), 0) << "nothing is counted before the first load";
    // A count above 0 is what starts the counting; while it was 0, the opening on 1 March left no
    // trace.
    store().setInt("RetentionCount", 1);
    openAt(10, 9);
    openAt(10, 23);
    // A date before the stored one, as after the clock was set back, changes nothing. The first
    // opening on the 10th only sets the time, and the second on that day leaves it at 9 o'clock.
    openAt(5, 9);
    EXPECT_EQ(store().getInt("retentiontime"), inMarch(10, 9));
    EXPECT_THAT(host.takeCallTexts(), IsEmpty());

    // 1 o'clock on the 11th is just 16 hours after the stored time, yet it counts as a new day:
    // the calendar date decides, not 24 hours passed.
    for (int day = 11; day <= 20; ++day) openAt(day, 1);
    EXPECT_THAT(host.takeCallTexts(),
                ElementsAre("fnAPpsFlyerRetentionJNI(2025, 3, 11, 1)", "fnAPpsFlyerRetentionJNI(2025, 3, 12, 2)",
                            "fnAPpsFlyerRetentionJNI(2025, 3, 13, 3)", "fnAPpsFlyerRetentionJNI(2025, 3, 17, 7)"));
    // Days without a report are counted as well: 1 and ten new days make 11.
    EXPECT_EQ(store().getInt("RetentionCount"), 11);
}

} // namespace
} // namespace lumidor
