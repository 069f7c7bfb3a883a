// The whole game cut off after each of its commits in turn: the disk then holds what a kill right after that commit
// would leave, and a gift, a price and what it pays for must be there together or not at all.
#include "DriveRun.h"
#include "engine/storage/Store.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <functional>

namespace lumidor {
namespace {

using Values = std::map<std::string, int>;

/// 10:00 on the given day of January 2026 by this machine's clock.
std::time_t januaryMorning(int day) {
    std::tm at{.tm_hour = 10, .tm_mday = day, .tm_mon = 0, .tm_year = 126, .tm_isdst = -1};
    return std::mktime(&at);
}

struct Scenario {
    std::string name;
    /// Played first, and never cut; without it, the settings are written straight to the store, as an older version
    /// of the game would have left them.
    std::string setup;
    std::vector<std::pair<std::string, std::string>> settings;
    /// Played once whole and then cut after each of its commits, on the same day or the next.
    std::string script;
    bool nextDay;
    std::vector<std::string> keys;
    /// Whether the values after a run of the script may follow the values before it. Whole says that the run was not
    /// cut, so that what it pays for must have happened.
    std::function<bool(const Values& before, const Values& after, bool whole)> agrees;
};

/// Whether the package of the first game that opens for coins, its third, is open in the stored conditions.
bool thirdPackageOpen(const std::string& conditions) {
    const auto game = conditions.find("0^");
    if (game != 0) return false;
    const auto end = conditions.find('!');
    return conditions.substr(0, end).find("#2^1") != std::string::npos;
}

class CommitCut : public testing::Test {
protected:
    void run(const std::filesystem::path& profile, int day, const std::string& script,
             const std::vector<std::pair<std::string, std::string>>& settings = {}, bool mustSucceed = true) const {
        HeadlessOptions options = packedGame(profile);
        options.startTime = januaryMorning(day);
        options.settings = settings;
        HeadlessGame game(options);
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun run = runScriptText(game, script);
        EXPECT_TRUE(!mustSucceed || run.status == 0) << run.err;
    }

    static Values read(const std::filesystem::path& profile, const std::vector<std::string>& keys) {
        Values values;
        const Store store(profile);
        EXPECT_EQ(store.status(), Store::Status::Ready) << store.statusMessage();
        for (const auto& key : keys) values[key] = store.getInt(key);
        if (std::ranges::find(keys, "PackageOpenCondition") != keys.end())
            values["PackageOpenCondition"] = thirdPackageOpen(store.getString("PackageOpenCondition")) ? 1 : 0;
        return values;
    }

    void restore() const {
        std::filesystem::remove_all(work.path());
        std::filesystem::copy(base.path(), work.path(), std::filesystem::copy_options::recursive);
    }

    static std::string describe(const Values& values) {
        std::string text;
        for (const auto& [key, value] : values) text += fmt::format("{}={} ", key, value);
        return text;
    }

    void expectEveryCutAgrees(const Scenario& scenario) {
        constexpr int kSetupDay = 5;
        if (scenario.setup.empty()) {
            Store store(base.path());
            for (const auto& [key, value] : scenario.settings) store.setString(key, value);
        } else {
            ASSERT_NO_FATAL_FAILURE(run(base.path(), kSetupDay, scenario.setup, scenario.settings));
        }
        const Values before = read(base.path(), scenario.keys);
        const int day = scenario.nextDay ? kSetupDay + 1 : kSetupDay;

        restore();
        int commits = 0;
        {
            FaultyDisk disk;
            disk.cutAt(INT_MAX);
            ASSERT_NO_FATAL_FAILURE(run(work.path(), day, scenario.script));
            commits = disk.commits();
        }
        const Values whole = read(work.path(), scenario.keys);
        ASSERT_TRUE(scenario.agrees(before, whole, true))
            << scenario.name << ": " << describe(before) << "became " << describe(whole);
        ASSERT_GT(commits, 0);

        for (int cut = 0; cut < commits; ++cut) {
            restore();
            {
                FaultyDisk disk;
                disk.cutAt(cut);
                // Once the disk is gone the game says so, and the script's taps may meet that message.
                ASSERT_NO_FATAL_FAILURE(run(work.path(), day, scenario.script, {}, false));
            }
            const Values after = read(work.path(), scenario.keys);
            EXPECT_TRUE(scenario.agrees(before, after, false))
                << scenario.name << " cut after " << cut << " of " << commits << " commits: " << describe(before)
                << "became " << describe(after);
        }
    }

    TempFolder base;
    TempFolder work;
};

TEST_F(CommitCut, TheDailyGiftIsPaidTogetherWithTheDayItMarks) {
    expectEveryCutAgrees({"the daily gift",
                          "home\n",
                          {},
                          "wait 3\ntap 290 760\nwait 2\n",
                          true,
                          {"UserCoinData", "WeekRewardNumber", "LastLoginDay"},
                          [](const Values& before, const Values& after, bool whole) {
                              const bool untouched = after.at("UserCoinData") == before.at("UserCoinData") &&
                                                     after.at("WeekRewardNumber") == before.at("WeekRewardNumber") &&
                                                     after.at("LastLoginDay") == before.at("LastLoginDay");
                              const bool paid = after.at("UserCoinData") > before.at("UserCoinData") &&
                                                after.at("WeekRewardNumber") == before.at("WeekRewardNumber") + 1 &&
                                                after.at("LastLoginDay") != before.at("LastLoginDay");
                              return whole ? paid : untouched || paid;
                          }});
}

TEST_F(CommitCut, TheCoinsOfAnOlderVersionAreRaisedOnceAndMarkedSo) {
    expectEveryCutAgrees({"the coins raised tenfold",
                          "",
                          {{"UserCoinData", "15"}, {"Brisko_0", std::string(450, '0')}},
                          "home\n",
                          false,
                          {"UserCoinData", "Coins10Times"},
                          [](const Values& before, const Values& after, bool whole) {
                              const bool untouched = after == before;
                              const bool raised = after.at("Coins10Times") == 1 &&
                                                  after.at("UserCoinData") >= 10 * before.at("UserCoinData") &&
                                                  after.at("UserCoinData") < 100 * before.at("UserCoinData");
                              return whole ? raised : untouched || raised;
                          }});
}

TEST_F(CommitCut, ALevelUpRewardIsPaidWithTheLevelItPaysUpTo) {
    // A kill after the experience is saved and before the reward leaves the reward due, to be paid at the next level.
    expectEveryCutAgrees({"a level-up reward",
                          "home\n",
                          {{"UserExpData", "250"}},
                          "home\nstage 0 0 2\nsolve\nwait 8\n",
                          false,
                          {"UserCoinData", "UserExpData", "GiftCoinLastLevel"},
                          [](const Values& before, const Values& after, bool whole) {
                              if (after.at("UserExpData") < before.at("UserExpData")) return false;
                              const bool paid = after.at("UserCoinData") > before.at("UserCoinData") &&
                                                after.at("GiftCoinLastLevel") > before.at("GiftCoinLastLevel");
                              const bool due = after.at("UserCoinData") == before.at("UserCoinData") &&
                                               after.at("GiftCoinLastLevel") == before.at("GiftCoinLastLevel");
                              return whole ? paid : paid || due;
                          }});
}

TEST_F(CommitCut, AnAlbumLayerAndItsPriceAreSavedTogether) {
    expectEveryCutAgrees({"two album layers",
                          "home\n",
                          {{"UserExpData", "6000"}, {"UserCoinData", "100"}},
                          "home\nwait 1\ntap 82 139\nwait 3\ntap 200 900\nwait 1.2\ntap 297 272\nwait 3\n"
                          "tap 297 272\nwait 3\n",
                          false,
                          {"UserCoinData", "Album_1"},
                          [](const Values& before, const Values& after, bool whole) {
                              // The first photo's layers cost 100, then 150.
                              constexpr std::array kPaid{0, 100, 250};
                              const int layers = after.at("Album_1") - before.at("Album_1");
                              if (layers < 0 || layers > 2 || (whole && layers != 2)) return false;
                              return after.at("UserCoinData") == before.at("UserCoinData") - kPaid[layers];
                          }});
}

TEST_F(CommitCut, APackageAndItsPriceAreSavedTogether) {
    expectEveryCutAgrees({"a package for coins",
                          "home\n",
                          {},
                          "home\nwait 2\ntap 360 880\nwait 2\ntap 290 834\nwait 1\ntap 360 445\nwait 1\n",
                          false,
                          {"UserCoinData", "PackageOpenCondition"},
                          [](const Values& before, const Values& after, bool whole) {
                              constexpr int kPrice = 100;
                              const int opened = after.at("PackageOpenCondition") - before.at("PackageOpenCondition");
                              if (opened < 0 || opened > 1 || (whole && opened != 1)) return false;
                              return after.at("UserCoinData") == before.at("UserCoinData") - kPrice * opened;
                          }});
}

} // namespace
} // namespace lumidor
