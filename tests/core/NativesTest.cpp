/*
 * Takes the part of the platform side: it calls the native entry points by name, with the values a
 * host would pass, and checks what they leave in the saved data, the store, the hub and the
 * popups. What the engine asks of the host in return is read from the recorded calls, which tests
 * empty first when a count matters. A call from another thread takes effect when the engine next
 * advances, while several calls on the test's own thread can be checked straight away.
 */
#include "CoreFixture.h"

#include "data/GameData.h"
#include "engine/Services.h"
#include "platform/Natives.h"

#include <thread>

namespace lumidor {
namespace {

using testing::IsEmpty;

class NativesTest : public CoreTest {
protected:
    // The legacy import looks for UserData.data at start-up, so an empty one is put in place for
    // each test; the test of the missing file removes it again.
    NativesTest() {
        gameTable();
        assets.write("UserData.data", "");
    }
};

TEST_F(NativesTest, TheLegacyProgressFillsDezAdiriAndNothingElse) {
    startAndSettle();
    struct Case {
        const char* legacy;
        int package;
        int stage;
        int digit;
    };
    // The entry after the first two commas reads package, stage, an unused number and digit, so
    // 0#3#0#1# sets stage 3 of package 0 to 1. Its closing comma is required: without it stage 4
    // stays 0. Package 9 is ignored, and 10 and -2 are no digits, so nothing is written. The cases
    // run on one save, which is why the package 9 case still finds the 1 that the first one wrote.
    for (const Case& c : {Case{"1,2,0#3#0#1#,", 0, 3, 1}, Case{"1,2,4#50#0#3#,", 4, 50, 3},
                          Case{"1,2,0#4#0#1#", 0, 4, 0}, Case{"1,2,0#0#0#1#,", 0, 0, 0}, Case{"1,2,9#3#0#1#,", 0, 3, 1},
                          Case{"1,2,1#5#0#10#,", 1, 5, 0}, Case{"1,2,1#6#0#-2#,", 1, 6, 0}}) {
        callNative("ReciveSaveGameVer2", {std::string("UserData1"), std::string(c.legacy)});
        // The text is stored as received, even when no entry in it can be used.
        EXPECT_EQ(store().getString("UserMapData"), c.legacy);
        // Stages count from 1, so there is no digit to read for stage 0.
        if (c.stage > 0) {
            EXPECT_EQ(saved().stageState(DEZADIRI, c.package, c.stage), c.digit) << c.legacy;
        }
    }
    EXPECT_TRUE(store().getBool("IsVevuzivoUpdate"));
    EXPECT_EQ(saved().stageState(DEZADIRI, 8, 3), 0) << "package 9 is none of DEZADIRI's";
}

TEST_F(NativesTest, WithoutItsDataFileTheLegacyImportSaysSoAndStops) {
    std::filesystem::remove(assets.path() / "UserData.data");
    // Limits the search to the test's own folder, so that no other copy of the data file can be
    // found. It has to be set before the run starts.
    runOptions.assetFolders = {assets.path()};
    HeadlessGame& run = startAndSettle();
    const auto texts = run.texts();
    const auto box = std::ranges::find(texts, std::string("file name error"), &VisibleText::text);
    ASSERT_NE(box, texts.end());
    // The box's body is the text right after its title; this check keeps the next line from
    // reading past the end.
    ASSERT_NE(box + 1, texts.end());
    EXPECT_EQ((box + 1)->text, "Name fail");
}

TEST_F(NativesTest, SnapshotsMergeIntoTheirGameFromAnyThread) {
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    std::string digits(kProgressLength, '0');
    // Index 2 is stage 3 of the first package, as the string starts with package 0 and stage 1.
    digits[2] = '1';
    // The join makes sure that the native has returned, so the 0 checked next means the merge is
    // waiting for the engine and not that the thread is late.
    std::thread([&] { callNative("ReciveSaveGameVer2", {std::string("BrisKo_3"), digits}); }).join();
    EXPECT_EQ(saved().stageState(HONEYCELL, 0, 3), 0) << "handed to the engine's thread";
    run.advance(1);
    EXPECT_EQ(saved().stageState(HONEYCELL, 0, 3), 1);
    // On the engine's own thread the merge happens within the call, so no advance is needed. The
    // number in the name picks the game: 3 is HONEYCELL, 1 ONELINE and 0 VUVERIDUR.
    callNative("ReciveSaveGameVer2", {std::string("BrisKo_1"), digits});
    EXPECT_EQ(saved().stageState(ONELINE, 0, 3), 1);

    // Only the first snapshot asks the host which achievements it already holds.
    EXPECT_THAT(run.host().callsTo(host_method::fnAchievementCheckJNI), IsEmpty());
    callNative("ReciveSaveGameVer2", {std::string("BrisKo_0"), digits});
    EXPECT_EQ(saved().stageState(VUVERIDUR, 0, 3), 1);
    EXPECT_EQ(run.host().callsTo(host_method::fnAchievementCheckJNI).size(), 1U);

    // Null, unknown and malformed snapshots change nothing.
    callNative("ReciveSaveGameVer2", {HostValue(), digits});
    // Filled with 3s, so that a snapshot merged by mistake would show at stage 4, where the valid
    // digits hold 0.
    callNative("ReciveSaveGameVer2", {std::string("BrisKo_14"), std::string(kProgressLength, '3')});
    callNative("ReciveSaveGameVer2", {std::string("Other"), std::string(kProgressLength, '3')});
    EXPECT_EQ(saved().stageState(ONELINE, 0, 4), 0);
}

TEST_F(NativesTest, AFinishedMergeUploadsForASignedInPlayerAndStopsTheFallback) {
    runOptions.signedOut = true;
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    hub().LoginAfterSave_MapData();
    EXPECT_TRUE(hub().getIsLoadingComplete());
    // Loading counts as complete even for a player who is signed out; just the upload is left out.
    EXPECT_THAT(run.host().callsTo(host_method::SaveGame1), IsEmpty());
    run.host().signedIn = true;
    hub().LoginAfterSave_MapData();
    const auto uploads = run.host().callsTo(host_method::SaveGame1);
    ASSERT_EQ(uploads.size(), 1U);
    EXPECT_EQ(std::get<std::string>(uploads[0].arguments[0]), saved().m_strAllData);
    run.host().takeCalls();
    // Waits past the fallback's time. The calls were emptied before it, so a dismissal found here
    // could come only from a fallback still running.
    run.wait(41);
    EXPECT_THAT(run.host().callsTo(host_method::DismissProgress), IsEmpty());
}

TEST_F(NativesTest, AnUnlockedAchievementsPackageIsStoredAndSentUpWithTheWhole) {
    HeadlessGame& run = startAndSettle();
    run.host().signedIn = true;
    run.host().takeCalls();
    // The id holds the game and the package, here game 0 and package 12. The package is a
    // second-tab one, so its stages get the digit 2.
    callNative("fnAchievementUnlock", {std::string("lumidor-ach-g00p12")});
    run.advance(1);
    EXPECT_EQ(saved().stageState(VUVERIDUR, 12, 1), eCLEAR_SECOND_TAB);
    const std::string digits = store().getString("Brisko_0");
    ASSERT_EQ(digits.size(), static_cast<std::size_t>(kProgressLength));
    // Package 12 shares the digits of package 3 (12 % 9 = 3), so its block begins after three
    // whole packages.
    EXPECT_EQ(digits.substr(3 * kStagesPerPackage, kStagesPerPackage), std::string(kStagesPerPackage, '2'));
    const auto uploads = run.host().callsTo(host_method::SaveGame1);
    ASSERT_EQ(uploads.size(), 1U);
    const std::string& whole = std::get<std::string>(uploads[0].arguments[0]);
    EXPECT_EQ(whole, store().getString("AllDataSave"));
    // In the combined string, the first game's digits follow the first @ sign.
    EXPECT_EQ(whole.substr(whole.find('@') + 1, kProgressLength), digits) << "the whole holds the package too";

    callNative("fnAchievementUnlock", {std::string("no-such-achievement")});
    run.advance(1);
    // The recorded calls were not emptied, so the 1 is the upload from before.
    EXPECT_EQ(run.host().callsTo(host_method::SaveGame1).size(), 1U) << "nothing restored, nothing sent";
}

TEST_F(NativesTest, TheSupportMailNamesBothVersionsAndTheEdition) {
    HeadlessGame& run = startAndSettle();
    run.host().takeCalls();
    callNative("ReciveAdId", {std::string("14"), std::string("2.1")});
    // The same call is repeated after the change of edition, so the added word in the second
    // subject comes from the edition alone. The host passes the Android version first and the
    // game's version second.
    hub().setBuildCategory(eBUILD_CATEGORY::NoAccount);
    callNative("ReciveAdId", {std::string("14"), std::string("2.1")});
    const auto mails = run.host().callsTo(host_method::SendMail);
    ASSERT_EQ(mails.size(), 2U);
    EXPECT_EQ(mails[0].text(), R"(SendMail("[CRM] Lumidor v2.1, Android 14 Support", " "))");
    EXPECT_EQ(mails[1].text(), R"(SendMail("[CRM] Lumidor v2.1, Android 14 Support China", " "))");
}

TEST_F(NativesTest, SignInAnswersAndHostFlagsLandInTheHub) {
    HeadlessGame& run = startAndSettle();
    callNative("ResumeAdsLock");
    EXPECT_TRUE(hub().getIsNoShowAdErrorSystemPopup());
    callNative("GoogleConnectedCall");
    EXPECT_TRUE(hub().getGoogleLoginResult());
    EXPECT_FALSE(hub().getIsLoadingComplete());
    // The connected call works in two steps: the login result is set at once, and after a short
    // delay the error flag is lowered and the resume flag raised.
    run.wait(0.6F);
    EXPECT_FALSE(hub().getIsNoShowAdErrorSystemPopup());
    EXPECT_TRUE(hub().getIsNoShowAdResume());

    // Set to true first, so that the false below must come from the disconnect.
    store().setBool("IsGoogleLogin", true);
    callNative("GoogleDisConnectedCall");
    EXPECT_FALSE(store().getBool("IsGoogleLogin"));

    callNative("fnResume");
    EXPECT_TRUE(hub().getOnceResume());
    // The resume flag is good for one return: coming back to the foreground uses it up.
    run.director().enterBackground();
    run.director().enterForeground();
    EXPECT_FALSE(hub().getOnceResume());

    callNative("fnCurrentCountry", {std::string("KR"), std::string("ko")});
    EXPECT_EQ(hub().getCountry(), "KR");
    EXPECT_EQ(hub().currentLanguage(), "en") << "the language was chosen at the first start";

    callNative("fnPuzzleGameData", {std::string("0"), std::string("90")});
    EXPECT_EQ(GameData::getShareGameData()->fnGetNoRewardADSCoolTime(), 90);
    // A null in either place must not let the other value through; the 30 is dropped with it and
    // 90 stays.
    callNative("fnPuzzleGameData", {HostValue(), std::string("30")});
    EXPECT_EQ(GameData::getShareGameData()->fnGetNoRewardADSCoolTime(), 90);
}

TEST_F(NativesTest, TheBackKeyOfTheHostStepsBackLikeTheEnginesOwn) {
    startAndSettle();
    TestPopup& options = attach(Popup::PopupOption);
    callNative("BackKeyCall");
    EXPECT_FALSE(options.isVisible());
}

} // namespace
} // namespace lumidor
