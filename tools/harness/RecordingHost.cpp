/*
 * Answers host calls from the public fields and logs them. A call is recorded first, then changes
 * state or calls natives back, and is answered last. The account methods share the sign-in state:
 * cloud snapshots wait for it. Native calls either run inside the host call or are posted to the
 * engine thread.
 */
#include "harness/RecordingHost.h"

#include "engine/base/EngineThread.h"
#include "platform/Natives.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace lumidor {
namespace {

using namespace host_method;

// Strings are quoted and escaped, so the text "12" and the number 12 stay apart in a recorded
// call.
struct ValuePrinter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return fmt::format("{:?}", text); }
    std::string operator()(auto number) const { return fmt::to_string(number); }
};

template <class... Methods>
bool isAnyOf(const HostMethod& method, const Methods&... methods) {
    return ((method.name == methods.name) || ...);
}

// The name is captured as a view and must outlive the posted task, as the literals passed here do;
// the task owns the arguments.
void callNativeNextFrame(std::string_view name, std::vector<HostValue> arguments = {}) {
    postToEngineThread([name, copies = std::move(arguments)] { callNative(name, copies); });
}

} // namespace

std::string HostCall::text() const {
    std::vector<std::string> words;
    words.reserve(arguments.size());
    for (const auto& argument : arguments) words.push_back(std::visit(ValuePrinter(), argument));
    return fmt::format("{}({})", name, fmt::join(words, ", "));
}

RecordingHost::RecordingHost() {
    installHost(this);
}

std::optional<HostValue> RecordingHost::call(const HostMethod& method, HostArguments arguments) {
    // No value at all marks the method as absent, unlike the empty value answer() falls back to.
    // Its effects are skipped too.
    if (missingMethods.contains(method.name)) return std::nullopt;
    // Recorded before act(), since a native called there may call the host again; such calls then
    // follow this one.
    m_calls.push_back({std::string(method.name), {arguments.begin(), arguments.end()}});
    act(method);
    actOnAccount(method, arguments);
    return answer(method);
}

std::vector<HostCall> RecordingHost::callsTo(const HostMethod& method) const {
    std::vector<HostCall> found;
    std::ranges::copy_if(m_calls, std::back_inserter(found),
                         [&](const HostCall& made) { return made.name == method.name; });
    return found;
}

// Empties the record, so a second take with no calls between gives nothing.
std::vector<std::string> RecordingHost::takeCallTexts() {
    std::vector<std::string> texts;
    std::ranges::transform(takeCalls(), std::back_inserter(texts), &HostCall::text);
    return texts;
}

HostValue RecordingHost::answer(const HostMethod& method) const {
    if (isAnyOf(method, fnWhatVersion)) return edition;
    if (isAnyOf(method, fnSystemLightValueJNI)) return brightness;
    if (isAnyOf(method, fnNetworkStateJNI)) return network;
    if (isAnyOf(method, GetIsGoogleLogin, GetIsGoogleLoginJNI)) return signedIn;
    if (isAnyOf(method, GetADsPossible, RewardADShowCheckJNI)) return videoReady;
    return {};
}

void RecordingHost::act(const HostMethod& method) {
    if (isAnyOf(method, fnCurrentCountry)) callNative("fnCurrentCountry", {country, language});
    if (isAnyOf(method, ShowProgress, fnUIChangeProgressJNI)) callNative("fnProgressStart");
    if (isAnyOf(method, DismissProgress)) callNative("fnProgressEnd");
    if (isAnyOf(method, ShowADs, fnRewardShowJNI) && videoFinishes) callNativeNextFrame("RewardTypeCall", {0});
    if (isAnyOf(method, getAdId, getAdIdJNI)) callNativeNextFrame("ReciveAdId", {"Test", "1.0"});
    if (isAnyOf(method, KillApp, fnExitJNI)) m_quitRequested = true;
}

void RecordingHost::actOnAccount(const HostMethod& method, HostArguments arguments) {
    // Without the sign-in, signedIn is reported as it stands: if a test has set it to true, the
    // connected call still comes.
    if (isAnyOf(method, fnGoogleLoginResume, GoogleGameLoginStartJNI)) signInAtLaunch ? signIn() : reportSignIn();
    if (isAnyOf(method, GoogleSignin, GoogleSigninJNI)) signIn();
    if (isAnyOf(method, GoogleSignout, GoogleSignoutJNI)) {
        signedIn = false;
        reportSignIn();
    }
    if (isAnyOf(method, fnCloudDataLoadJNI)) {
        m_loadRequested = true;
        deliverSnapshots();
    }
    if (isAnyOf(method, unlockAchievementItem)) achievements.insert(std::get<std::string>(arguments[0]));
    // The set sorts and drops duplicates: unlocking "b", "a" and "b" sends "a#b".
    if (isAnyOf(method, fnAchievementCheckJNI) && signedIn)
        callNativeNextFrame("fnAchievementUnlock", {fmt::to_string(fmt::join(achievements, "#"))});
}

void RecordingHost::signIn() {
    signedIn = true;
    reportSignIn();
    // The request is never cleared, so later sign-ins deliver the snapshots again.
    if (m_loadRequested) deliverSnapshots();
}

// The native is chosen on posting, so signedIn must be set before this call; a change before the
// next frame does not alter the report.
void RecordingHost::reportSignIn() const {
    callNativeNextFrame(signedIn ? "GoogleConnectedCall" : "GoogleDisConnectedCall");
}

void RecordingHost::deliverSnapshots() const {
    if (!signedIn) return;
    if (snapshots.empty()) callNativeNextFrame("ReciveSaveGameVer2", {"BrisKo_0", ""});
    for (const auto& snapshot : snapshots) callNativeNextFrame("ReciveSaveGameVer2", {snapshot.name, snapshot.data});
}

} // namespace lumidor
