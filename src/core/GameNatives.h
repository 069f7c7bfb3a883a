// What the game does when its host calls a native method; most of it goes to the hub, when there is one.
#pragma once

#include "platform/HostListener.h"

namespace lumidor {

class GameNatives final : public HostListener {
public:
    void RewardTypeCall(int rewardType) override;
    void GoogleConnectedCall() override;
    void GoogleDisConnectedCall() override;
    void ResumeAdsLock() override;
    void ReciveAdId(const HostText& systemVersion, const HostText& appVersion) override;
    void ReciveSaveGameVer2(const HostText& name, const HostText& data) override;
    void fnResume() override;
    void fnAchievementUnlock(const HostText& ids) override;
    void BackKeyCall() override;
    void fnProgressStart() override;
    void fnProgressEnd() override;
    void fnCurrentCountry(const HostText& country, const HostText& language) override;
    void fnPuzzleGameData(const HostText& config, const HostText& coolTime) override;
};

} // namespace lumidor
