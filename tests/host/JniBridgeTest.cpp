// The bridge against a real Java machine with its JNI checks on. Any warning of theirs fails the test.
#include "engine/Services.h"
#include "platform/MockListener.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniNatives.h"
#include "support/LoggedLines.h"

namespace lumidor {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Text = std::string_view;

// The sv suffix counts the length of the literal, so the text goes on past the embedded null. The
// null and the light bulb are the hard cases: the modified UTF-8 that JNI's own string functions
// use encodes both differently from standard UTF-8.
constexpr Text kSample = "é한\0💡"sv;
// One fixture class stands in all five places, so the methods declared below with
// HostClass::Activity are looked up in it.
constexpr HostClassNames kFixtureClasses{"lumidor/host/Fixture", "lumidor/host/Fixture", "lumidor/host/Fixture",
                                         "lumidor/host/Fixture", "lumidor/host/Fixture"};
constexpr TypedHostMethod<bool(Text, int, float, bool)> kIsSample{HostClass::Activity, "isSample"};
constexpr TypedHostMethod<void(Text)> kFail{HostClass::Activity, "fail"};
constexpr TypedHostMethod<int(Text)> kEcho{HostClass::Activity, "echoFromAnotherThread"};

/// A process can have only one Java machine, so the tests share it.
JNIEnv* java() {
    // The static initializer runs once, on the thread of the first caller. The JNIEnv is valid on
    // that thread alone, so tests must call java() from it.
    static JNIEnv* const env = [] {
        // The options hold bare pointers into these strings, which must therefore outlive
        // JNI_CreateJavaVM. The 32 MB heap limit is what gives CallsKeepNoReferences its force.
        std::array<std::string, 3> words{"-Xcheck:jni", "-Xmx32m", "-Djava.class.path=" LUMIDOR_TEST_CLASS_PATH};
        std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
        JavaVM* vm = nullptr;
        void* created = nullptr;
        if (JNI_CreateJavaVM(&vm, &created, &arguments) != JNI_OK) std::abort();
        return static_cast<JNIEnv*>(created);
    }();
    return env;
}

TEST(JniBridge, TheDesktopHostHasEveryMethodAndDeclaresEveryNative) {
    JniHost host(java());
    for (const auto& method : host_method::kAll) EXPECT_TRUE(host.has(method)) << method.name << method.signature;
    EXPECT_TRUE(registerGameNatives(java()));
}

TEST(JniBridge, TheDesktopHostAlwaysAnswersTheProgressCalls) {
    const Services services({});
    JniHost host(java());
    installHost(&host);
    registerGameNatives(java());
    testing::StrictMock<MockListener> listener;
    const testing::InSequence inOrder;
    // No posted work is run here, so the answers must come during the calls themselves. A
    // dismissal with nothing shown before it is still answered.
    EXPECT_CALL(listener, fnProgressEnd());
    EXPECT_CALL(listener, fnProgressStart()).Times(2);
    EXPECT_CALL(listener, fnProgressEnd());

    callHost(host_method::DismissProgress);
    callHost(host_method::ShowProgress);
    callHost(host_method::fnUIChangeProgressJNI);
    callHost(host_method::DismissProgress);
}

TEST(JniBridge, TextCrossesUnchangedAndANativeWaitsForTheEngine) {
    const Services services({});
    store().setString("AllDataSave", "12345");
    JniHost host(java(), kFixtureClasses);
    installHost(&host);
    registerGameNatives(java());
    testing::StrictMock<MockListener> listener;

    EXPECT_EQ(askHost(kIsSample, kSample, -7, 0.5F, true), true);
    // The expected value is false and not an empty optional: Java is still called with the
    // malformed text, and finds it different.
    EXPECT_EQ(askHost(kIsSample, "\xff not UTF-8", -7, 0.5F, true), false);
    EXPECT_EQ(askHost(kEcho, kSample), 5);

    // Expected only after the calls above: had a native reached the strict mock during them, the
    // test would fail. The natives wait for runPostedWork.
    EXPECT_CALL(listener, ReciveSaveGameVer2(HostText(), HostText(kSample)));
    EXPECT_CALL(listener, RewardTypeCall(3));
    runPostedWork();
}

TEST(JniBridge, AThrowingOrMissingMethodIsLoggedAndGivesNoAnswer) {
    JniHost host(java(), kFixtureClasses);
    installHost(&host);
    const LoggedLines logged;

    EXPECT_FALSE(callHost(kFail, "out of 💡"));
    // Asked for twice but logged once: the two lines expected below are the exception and a single
    // one for this name.
    EXPECT_EQ(askHost(host_method::fnWhatVersion), std::nullopt);
    EXPECT_EQ(askHost(host_method::fnWhatVersion), std::nullopt);
    EXPECT_THAT(logged.lines, ElementsAre(HasSubstr("IllegalStateException: out of 💡"), HasSubstr("fnWhatVersion")));
    // JNI forbids ordinary calls while an exception is pending, so this answer shows that the one
    // from kFail was cleared.
    EXPECT_EQ(askHost(kIsSample, kSample, -7, 0.5F, true), true);
}

TEST(JniBridge, CallsKeepNoReferences) {
    JniHost host(java(), kFixtureClasses);
    installHost(&host);
    // Kept alive, these strings would fill the Java heap twice over.
    const std::string megabyte(1 << 20, 'x');
    for (int call = 0; call < 64; ++call) ASSERT_EQ(askHost(kIsSample, megabyte, 0, 0.F, false), false);
}

} // namespace
} // namespace lumidor
