/*
 * Checks the way from Java into the game: a native is called by name, its arguments are checked,
 * and the call reaches the installed listener. Calls from another thread are queued until
 * runPostedWork, while calls on the engine's own thread arrive at once. The tests tell the two
 * apart by the order in which a strict mock is called. The last one applies the same idea to the
 * answers of RecordingHost.
 */
#include "platform/Natives.h"

#include "engine/Services.h"
#include "harness/RecordingHost.h"
#include "platform/MockListener.h"

#include <gmock/gmock.h>

#include <thread>

namespace lumidor {
namespace {

using testing::InSequence;
using testing::StrictMock;

NativeReply callWith(std::string_view name, const std::vector<std::string>& words) {
    return callNativeFromText(name, words);
}

TEST(Natives, FromAnotherThreadWaitForTheEngineAndItsListener) {
    const Services services({});
    store().setString("AllDataSave", "12345");
    std::thread([] {
        // True means accepted, not delivered: no listener exists yet. getAllDataSize needs none
        // and answers on the calling thread with the length of the stored text, 5.
        EXPECT_TRUE(callNative("ReciveSaveGameVer2", {"BrisKo_3", HostValue()}));
        EXPECT_TRUE(callNative("RewardTypeCall", {2}));
        EXPECT_EQ(getAllDataSize(), 5);
    }).join();

    StrictMock<MockListener> listener;
    const InSequence inOrder;
    EXPECT_CALL(listener, BackKeyCall());
    EXPECT_CALL(listener, ReciveSaveGameVer2(HostText("BrisKo_3"), HostText()));
    EXPECT_CALL(listener, RewardTypeCall(2));
    // Made last but expected first: on this thread the call does not queue behind the two that
    // wait.
    callNative("BackKeyCall");
    runPostedWork();
}

TEST(Natives, AreDroppedOnceTheListenerIsGone) {
    const Services services({});
    {
        const StrictMock<MockListener> listener;
        // Queued while the listener lives, but run only after its end. Delivery then must find no
        // listener instead of using a dangling pointer.
        std::thread([] { callNative("fnResume"); }).join();
    }
    EXPECT_EQ(installedHostListener(), nullptr);
    runPostedWork();
}

TEST(Natives, TakeTextArgumentsAndRefuseWrongOnes) {
    const Services services({});
    StrictMock<MockListener> listener;
    EXPECT_CALL(listener, RewardTypeCall(-3));
    EXPECT_CALL(listener, fnPuzzleGameData(HostText("7"), HostText()));

    EXPECT_EQ(callWith("RewardTypeCall", {"-3"}).error, "");
    EXPECT_EQ(callWith("fnPuzzleGameData", {"7", "null"}).error, "");
    // A known native that reaches no listener method: it gives no error, and the strict mock would
    // report any call.
    EXPECT_EQ(callWith("ReciveSaveGame", {"ignored"}).error, "");
    EXPECT_EQ(callWith("GetAllDataSize", {}).answer, 0);

    // A name must match in full; the beginning of RewardTypeCall is not enough.
    EXPECT_EQ(callWith("Reward", {}).error, "there is no native method \"Reward\"");
    // In turn: too few arguments, a number with something after it, null for a number, and too
    // many.
    for (const auto& words : std::vector<std::vector<std::string>>{{}, {"1x"}, {"null"}, {"1", "2"}})
        EXPECT_EQ(callWith("RewardTypeCall", words).error, "wrong arguments; expected: RewardTypeCall NUMBER");
    EXPECT_FALSE(callNative("fnAchievementUnlock", {1}));
}

TEST(RecordingHost, AnswersSomeCallsAtOnceAndOthersOnTheNextFrame) {
    const Services services({});
    RecordingHost host;
    host.snapshots = {{"BrisKo_1", "101"}};
    StrictMock<MockListener> listener;
    const InSequence inOrder;
    EXPECT_CALL(listener, fnCurrentCountry(HostText("US"), HostText("en")));
    EXPECT_CALL(listener, fnProgressEnd());
    EXPECT_CALL(listener, RewardTypeCall(0));
    EXPECT_CALL(listener, GoogleConnectedCall());
    EXPECT_CALL(listener, ReciveSaveGameVer2(HostText("BrisKo_1"), HostText("101")));

    callHost(host_method::fnCloudDataLoadJNI);
    callHost(host_method::ShowADs, 7);
    callHost(host_method::GoogleSignin, false);
    // This and the next call come last but are answered at once, so their answers head the
    // expected order. The other three wait for runPostedWork, and the cloud data, asked for first,
    // arrives last.
    callHost(host_method::fnCurrentCountry);
    callHost(host_method::DismissProgress);
    runPostedWork();
}

} // namespace
} // namespace lumidor
