// What the game does when its host calls a native method. Every operation runs on the engine's thread.
#pragma once

#include "platform/HostTypes.h"

namespace lumidor {

class HostListener {
public:
    HostListener() = default;
    HostListener(const HostListener&) = delete;
    HostListener& operator=(const HostListener&) = delete;
    /// An installed listener uninstalls itself.
    virtual ~HostListener();

    /// A rewarded video was watched to its end.
    virtual void RewardTypeCall(int rewardType) = 0;
    virtual void GoogleConnectedCall() = 0;
    /// The player signed out, or signing in failed.
    virtual void GoogleDisConnectedCall() = 0;
    /// The host shows a system error dialog.
    virtual void ResumeAdsLock() = 0;
    /// The answer to getAdId, from which the support mail's subject is made.
    virtual void ReciveAdId(const HostText& systemVersion, const HostText& appVersion) = 0;
    /// A cloud snapshot arrived.
    virtual void ReciveSaveGameVer2(const HostText& name, const HostText& data) = 0;
    virtual void fnResume() = 0;
    /// The achievements unlocked so far, separated by "#".
    virtual void fnAchievementUnlock(const HostText& ids) = 0;
    virtual void BackKeyCall() = 0;
    virtual void fnProgressStart() = 0;
    virtual void fnProgressEnd() = 0;
    virtual void fnCurrentCountry(const HostText& country, const HostText& language) = 0;
    /// The remote configuration, and the pause of the pacing check in seconds.
    virtual void fnPuzzleGameData(const HostText& config, const HostText& coolTime) = 0;
};

/// Native calls that come to run while there is no listener are dropped.
void installHostListener(HostListener* listener);
HostListener* installedHostListener();

} // namespace lumidor
