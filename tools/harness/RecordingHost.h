// A host for tests and the driver: it records every call and answers as the desktop host does.
#pragma once

#include "platform/Host.h"

#include <set>
#include <utility>
#include <vector>

namespace lumidor {

struct HostCall {
    std::string name;
    std::vector<HostValue> arguments;

    /// On one line, as in `fnLeaderboardUpdateJNI("clears", 12)`.
    std::string text() const;
};

/// It is the installed host for as long as it lives. The country and the progress calls are answered within the call;
/// all other answers arrive on the next frame.
class RecordingHost : public Host {
public:
    struct Snapshot {
        std::string name;
        std::string data;
    };

    int edition = 1;
    std::string country = "US";
    std::string language = "en";
    /// As on the desktop host, the game's sign-in at launch signs the player in, and so does its sign-in button.
    bool signedIn = false;
    /// False leaves the player signed out at the sign-in at launch, which then reports the sign-out: a signed-out
    /// start. The sign-in button still signs in.
    bool signInAtLaunch = true;
    bool network = true;
    int brightness = 255;
    bool videoReady = true;
    /// Whether a video that is shown goes on to report its reward.
    bool videoFinishes = true;
    /// Delivered while signed in, on the cloud load and on signing in once it was asked for. Without any, one empty
    /// snapshot is.
    std::vector<Snapshot> snapshots;
    std::set<std::string> achievements;
    /// Names of methods that this host lacks. Calls to them are not recorded.
    std::set<std::string, std::less<>> missingMethods;

    RecordingHost();

    std::optional<HostValue> call(const HostMethod& method, HostArguments arguments) override;

    /// The calls since the last take.
    const std::vector<HostCall>& calls() const { return m_calls; }
    std::vector<HostCall> callsTo(const HostMethod& method) const;
    std::vector<HostCall> takeCalls() { return std::exchange(m_calls, {}); }
    std::vector<std::string> takeCallTexts();

    bool quitRequested() const { return m_quitRequested; }

private:
    HostValue answer(const HostMethod& method) const;
    void act(const HostMethod& method);
    void actOnAccount(const HostMethod& method, HostArguments arguments);
    void signIn();
    void reportSignIn() const;
    void deliverSnapshots() const;

    std::vector<HostCall> m_calls;
    bool m_quitRequested = false;
    /// The snapshots asked for while signed out come with the sign-in.
    bool m_loadRequested = false;
};

} // namespace lumidor
