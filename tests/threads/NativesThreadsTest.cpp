#include "data/UserSaveData.h"
#include "engine/MessageBox.h"
#include "engine/Services.h"
#include "harness/HeadlessGame.h"
#include "platform/Natives.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>
#include <thread>

namespace lumidor {
namespace {

// Four threads as the host has them: its file thread, its video timer, its window's event thread and a signal's.
constexpr int kThreads = 4;
constexpr int kCallsEach = 300;
// A host calls now and then, not in a flood: a pause of up to this many microseconds between calls.
constexpr unsigned kLongestPause = 400;

/// Arguments that fit the native, some of them null strings and some of them snapshots of progress.
std::vector<HostValue> argumentsFor(const Native& native, std::mt19937& random) {
    std::vector<HostValue> arguments;
    const std::string_view parameters = native.signature.substr(0, native.signature.find(')'));
    for (const char letter : parameters) {
        if (letter == 'I') arguments.emplace_back(static_cast<int>(random() % 5));
        if (letter != ';') continue;
        if (random() % 4 == 0)
            arguments.emplace_back();
        else
            arguments.emplace_back(fmt::format("BrisKo_{}", random() % 3));
    }
    return arguments;
}

/// The progress string of a game with one stage of its first package cleared.
std::string oneClear(int stage) {
    std::string digits(kProgressLength, '0');
    digits[static_cast<std::size_t>(stage - 1)] = '1';
    return digits;
}

TEST(NativesFromThreads, ReachTheRunningGameInOrderAndRaceWithNothing) {
    const TempFolder profile;
    HeadlessOptions options;
    options.assetFolders = {LUMIDOR_ASSETS_DIR};
    options.profile = profile.path();
    HeadlessGame game(options);
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    game.wait(3);

    std::atomic<int> running = kThreads;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &running] {
            std::mt19937 random(static_cast<std::uint32_t>(t + 1));
            for (int call = 0; call < kCallsEach; ++call) {
                std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestPause));
                const Native& native = kNatives[random() % kNatives.size()];
                // The key may not go to the game, whose back key would leave it.
                if (native.name != "BackKeyCall") {
                    EXPECT_TRUE(callNative(native.name, argumentsFor(native, random)));
                }
                EXPECT_GE(getAllDataSize(), 0);
                storedStringFromAnyThread("UserCoinData");
            }
            // Each thread brings one clear of the first game; all of them must arrive.
            callNative("ReciveSaveGameVer2", {snapshotName(VUVERIDUR), oneClear(t + 1)});
            postToEngineThread([t] { showMessageBox(fmt::format("thread {} is done", t), "Threads"); });
            --running;
        });
    }
    while (running > 0) game.advance(1);
    for (auto& thread : threads) thread.join();
    game.advance(2);

    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(UserSaveData::getInstance()->stageState(VUVERIDUR, 0, t + 1), 1) << t;
    EXPECT_THAT(game.takeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace lumidor
