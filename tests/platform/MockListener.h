// A listener with expectations, installed for as long as it lives.
#pragma once

#include "platform/HostListener.h"

#include <gmock/gmock.h>

namespace lumidor {

// On its own, gMock merely warns about a call without an expectation. Tests that must rule out
// stray calls wrap this in StrictMock.
struct MockListener : HostListener {
    // Calls can arrive from here on, so a test sets its expectations before it runs posted work.
    MockListener() { installHostListener(this); }

    MOCK_METHOD(void, RewardTypeCall, (int));
    MOCK_METHOD(void, GoogleConnectedCall, ());
    MOCK_METHOD(void, GoogleDisConnectedCall, ());
    MOCK_METHOD(void, ResumeAdsLock, ());
    // Expectations on text compare whole HostText values; a default HostText() is what a null text
    // arrives as.
    MOCK_METHOD(void, ReciveAdId, (const HostText&, const HostText&));
    MOCK_METHOD(void, ReciveSaveGameVer2, (const HostText&, const HostText&));
    MOCK_METHOD(void, fnResume, ());
    MOCK_METHOD(void, fnAchievementUnlock, (const HostText&));
    MOCK_METHOD(void, BackKeyCall, ());
    MOCK_METHOD(void, fnProgressStart, ());
    MOCK_METHOD(void, fnProgressEnd, ());
    MOCK_METHOD(void, fnCurrentCountry, (const HostText&, const HostText&));
    MOCK_METHOD(void, fnPuzzleGameData, (const HostText&, const HostText&));
};

} // namespace lumidor
