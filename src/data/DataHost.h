// What the data classes need from the game manager, the popups and the host bridge, which all stand above them.
#pragma once

#include "data/GameTypes.h"

#include <string>

namespace lumidor {

/// The game manager is the one that the game installs, for as long as it lives; without it every question has the
/// answer of a game that has not started, and every call does nothing.
class DataHost {
public:
    virtual ~DataHost() = default;

    virtual EN_GAME_NAME selectedGame() const { return NO_GAME; }
    virtual void selectGame(EN_GAME_NAME) {}
    virtual EN_PACKAGE_NAME selectedPackage() const { return 0; }
    /// From 1.
    virtual int selectedStage() const { return 1; }
    virtual eGAME_TYPE playMode() const { return eGAME_TYPE::Normal; }
    virtual eBUILD_CATEGORY buildCategory() const { return eBUILD_CATEGORY::Standard; }
    /// The experience of the stage being cleared, not yet added.
    virtual int pendingExp() const { return 0; }

    /// The game host owns the HONEYCELL and ONELINE stage tables; it loads one only while it is empty.
    virtual void loadHostStageTable(EN_GAME_NAME) {}
    virtual void freeHostStageTable(EN_GAME_NAME) {}

    virtual void reportRetention() {}
    /// The host's progress dialog, shown while snapshots load.
    virtual void dismissProgress() {}
    /// Asks the host for the snapshots after the first one.
    virtual void loadOtherSnapshots() {}
    /// Sends the combined progress string to the cloud.
    virtual void uploadProgress() {}
    virtual void refreshMissions() {}
    virtual void refreshGameSelect() {}
    virtual void openShop() {}
    virtual void showEventTimeLeft(const std::string&) {}
    /// A text of the display language's table by its number; empty when there is none.
    virtual std::string textAt(int) const { return {}; }
    /// The engine's message box, which needs the running scene.
    virtual void showMessage(const std::string& message, const std::string& title);
    virtual void resetDailyRewardTaken() {}
};

DataHost& dataHost();
/// Observed, not owned. Null puts the default back.
void setDataHost(DataHost* host);

} // namespace lumidor
