// Counters at the top of their range: what the game adds to them stays there, also over a restart.
#include "DriveRun.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

namespace lumidor {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
const std::string kFull = std::to_string(kMost);
// A morning in March 2024.
constexpr std::time_t kMorning = 1'709'632'800;

struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> settings;
    /// Lines of the first run, then of a second run on the same profile.
    std::string script;
    std::string again;
    /// What the second run prints.
    std::string expected;
};

/// The same day as the start, so that the weekly gift waits, and the coins already moved to their present scale.
std::vector<std::pair<std::string, std::string>> settled(std::vector<std::pair<std::string, std::string>> more) {
    more.emplace_back("Coins10Times", "1");
    more.emplace_back("LastLoginDay", std::to_string(localTime(kMorning).tm_mday));
    return more;
}

TEST(CounterLimits, WhatTheGameAddsToAFullCounterKeepsItFull) {
    const std::vector<Case> cases{
        {"the weekly gift to a full purse",
         {{"UserCoinData", kFull}, {"Coins10Times", "1"}},
         "wait 3\ntap 150 786\nwait 2\n",
         "wait 1\nget UserCoinData\n",
         fmt::format("UserCoinData={}\n", kMost)},
        {"the move of an old purse to ten times its coins",
         {{"UserCoinData", "214748365"}},
         "wait 1\n",
         "get UserCoinData\n",
         fmt::format("UserCoinData={}\n", kMost)},
        {"a stage's experience at the top", settled({{"UserExpData", kFull}}), "home\nstage 0 0 1\nsolve\nwait 4\n",
         "get UserExpData\n", fmt::format("UserExpData={}\n", kMost)},
        {"a finished video's count and coins", settled({{"UserCoinData", kFull}, {"HistoryShowAD", kFull}}),
         "home\nnative RewardTypeCall 0\nwait 3\n", "get HistoryShowAD\nget UserCoinData\n",
         fmt::format("HistoryShowAD={0}\nUserCoinData={0}\n", kMost)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder profile;
        for (const std::string* script : {&c.script, &c.again}) {
            HeadlessOptions options = packedGame(profile.path());
            options.startTime = kMorning;
            if (script == &c.script) options.settings = c.settings;
            HeadlessGame game(options);
            ASSERT_TRUE(game.launchTheGame()) << game.startError();
            const ScriptRun run = runScriptText(game, *script);
            ASSERT_EQ(run.status, 0) << run.err;
            if (script == &c.again) {
                EXPECT_EQ(run.out, c.expected);
            }
        }
    }
}

} // namespace
} // namespace lumidor
