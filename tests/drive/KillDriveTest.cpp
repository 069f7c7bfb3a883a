// The driver killed at random moments while it plays and buys, and started again on the same profile.
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>
#include <thread>

namespace lumidor {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// CI kills this many times; LUMIDOR_KILLS=1000 makes the long run.
constexpr int kKillsInCi = 40;
// The album opens at this experience, and its first photo is bought layer by layer.
constexpr const char* kAlbumLevelExp = "6000";
constexpr int kPhoto = 1;
constexpr const char* kToPhoto = "home\nwait 1\ntap 82 139\nwait 3\ntap 200 900\nwait 1.2\n";
constexpr const char* kBuyLayer = "tap 297 272\nwait 3\n";
// Games with a cheap player, each played from its first uncleared stage onwards.
constexpr std::array kPlayedGames{VUVERIDUR, ONELINE, PIPE};
constexpr int kPlayedPackages = 3;
constexpr int kStagesPerRound = 3;
// A kill lands anywhere from the start to a little past the end of a typical run, which a run's time moves by a
// fifth of the difference.
constexpr double kPastTheEnd = 1.1;
constexpr double kAdjustment = 0.2;
constexpr Seconds kFirstGuess{0.3};
constexpr std::chrono::microseconds kPoll{200};

int killsWanted() {
    const char* wanted = std::getenv("LUMIDOR_KILLS");
    return wanted ? std::atoi(wanted) : kKillsInCi;
}

/// What one look at the profile finds, as far as the checks need it.
struct Saved {
    int coins = 0;
    int layers = 0;
    int exp = 0;
    std::array<std::string, kGameCount> progress;
};

/// The digits of a stage; the progress string's character there, 0 beyond it.
int digitAt(const std::string& progress, int index) {
    return index < static_cast<int>(progress.size()) ? progress[static_cast<std::size_t>(index)] - '0' : 0;
}

class KillDrive : public testing::Test {
protected:
    KillDrive() {
        const Table albums = loadTable("data/AlbumData.csv");
        for (const TableRow& row : albums)
            if (row.number("Index") == kPhoto) m_prices = parseIntList(row.text("OpenNeedCoin"), '#');
    }

    /// Reads the profile as the next start will; the store must load as it is, with nothing set aside.
    Saved look() const {
        const Store store(m_profile.path());
        EXPECT_EQ(store.status(), Store::Status::Ready) << store.statusMessage();
        Saved saved{store.getInt("UserCoinData"),
                    store.getInt(fmt::format("Album_{}", kPhoto)),
                    store.getInt("UserExpData"),
                    {}};
        for (int game = 0; game < kGameCount; ++game) saved.progress[game] = store.getString(progressKey(game));
        return saved;
    }

    /// The coins and what the layers bought cost: a purchase moves value from one to the other.
    int worth(const Saved& saved) const {
        const auto bought = std::min(static_cast<std::size_t>(std::max(saved.layers, 0)), m_prices.size());
        return saved.coins + std::accumulate(m_prices.begin(), m_prices.begin() + static_cast<long>(bought), 0);
    }

    /// Starts the driver on the profile with the script, and kills it after the given time unless it has ended.
    /// True when the kill came while it still ran.
    bool runAndKill(const std::string& script, bool buying, std::optional<Seconds> killAfter,
                    const std::vector<std::string>& options = {}) {
        const auto scriptFile = m_logs.write("script.txt", script);
        const auto logFile = m_logs.path() / "driver.log";
        std::vector<std::string> words{LUMIDOR_DRIVE, "--assets", LUMIDOR_ASSETS_DIR, "--profile",
                                       m_profile.path().string()};
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(scriptFile.string());

        const auto started = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            std::vector<char*> argv;
            argv.reserve(words.size() + 1);
            for (auto& word : words) argv.push_back(word.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        EXPECT_GT(child, 0);

        int status = 0;
        bool ended = false;
        if (killAfter) {
            const auto deadline = started + std::chrono::duration_cast<Clock::duration>(*killAfter);
            while (!(ended = waitpid(child, &status, WNOHANG) == child) && Clock::now() < deadline)
                std::this_thread::sleep_for(kPoll);
            if (!ended) kill(child, SIGKILL);
        }
        if (!ended) waitpid(child, &status, 0);
        // A run that ended just before its kill counts as one that was not killed.
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        if (!killed) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the driver failed on its own:\n"
                                                                       << readFile(logFile).value_or("");
            const Seconds took = Clock::now() - started;
            m_typical[buying] += kAdjustment * (took - m_typical[buying]);
        }
        return killed;
    }

    /// The purchase starts from a state of the test's choosing: some layers already bought, and coins for the rest.
    std::string purchaseRound(std::mt19937& random) {
        const int layers = static_cast<int>(random() % m_prices.size());
        {
            Store store(m_profile.path());
            store.setInt(fmt::format("Album_{}", kPhoto), layers);
            store.setInt("UserCoinData",
                         std::accumulate(m_prices.begin(), m_prices.end(), 0) + static_cast<int>(random() % 100));
        }
        std::string script = kToPhoto;
        for (std::size_t layer = layers; layer < m_prices.size(); ++layer) script += kBuyLayer;
        return script;
    }

    /// The next few stages that are not yet cleared in one of the played games.
    std::string playRound(const Saved& saved, int round) const {
        const EN_GAME_NAME game = kPlayedGames[static_cast<std::size_t>(round) % kPlayedGames.size()];
        std::string script = "home\n";
        int planned = 0;
        for (int index = 0; index < kPlayedPackages * kStagesPerPackage && planned < kStagesPerRound; ++index) {
            if (digitAt(saved.progress[game], index) != 0) continue;
            script += fmt::format("stage {} {} {}\nsolve\nwait 4\nback\nwait 1.5\n", static_cast<int>(game),
                                  index / kStagesPerPackage, index % kStagesPerPackage + 1);
            ++planned;
        }
        return script;
    }

    const Services m_services{{{LUMIDOR_ASSETS_DIR}, {}}};
    TempFolder m_profile;
    TempFolder m_logs;
    std::vector<int> m_prices;
    /// For a play round and a purchase round.
    std::array<Seconds, 2> m_typical{kFirstGuess, kFirstGuess};
};

/// The experience that the first clears of a round earn: each stage that gained its digit pays its package's
/// experience, once, even when the process was killed a frame after the solve. A package's last stage is celebrated
/// by its own effect instead.
int earnedBy(const Saved& before, const Saved& after) {
    constexpr std::array kPackageExp{100, 150, 200};
    int earned = 0;
    for (const EN_GAME_NAME game : kPlayedGames)
        for (int index = 0; index < kPlayedPackages * kStagesPerPackage; ++index)
            if (index % kStagesPerPackage != kStagesPerPackage - 1 && digitAt(before.progress[game], index) == 0 &&
                digitAt(after.progress[game], index) != 0)
                earned += kPackageExp[static_cast<std::size_t>(index / kStagesPerPackage)];
    return earned;
}

/// Every stage cleared before is cleared still, in whichever tab cleared it.
void expectNoClearLost(const Saved& before, const Saved& after, int round) {
    for (int game = 0; game < kGameCount; ++game)
        for (int index = 0; index < static_cast<int>(before.progress[game].size()); ++index) {
            const int was = digitAt(before.progress[game], index);
            ASSERT_EQ(digitAt(after.progress[game], index) & was, was)
                << "round " << round << " lost the clear of game " << game << " stage " << index + 1;
        }
}

TEST_F(KillDrive, EveryRestartLoadsWithNoPriceWithoutItsPurchaseAndNoClearLost) {
    ASSERT_FALSE(m_prices.empty());
    runAndKill("home\n", false, std::nullopt, {"--set", fmt::format("UserExpData={}", kAlbumLevelExp)});

    std::mt19937 random(11);
    const int wanted = killsWanted();
    int kills = 0;
    int bought = 0;
    int rounds = 0;
    const auto started = Clock::now();
    for (int round = 0; kills < wanted; ++round) {
        const bool buying = round % 2 == 0;
        const std::string script = buying ? purchaseRound(random) : playRound(look(), round / 2);
        const Saved before = look();
        // Every fifth purchase and every fifth round of play runs to its end, so that the typical lengths follow a
        // machine that slows down under load and some purchases and clears always complete.
        std::optional<Seconds> killAfter;
        if (round % 10 < 8) killAfter = m_typical[buying] * kPastTheEnd * std::generate_canonical<double, 32>(random);
        kills += runAndKill(script, buying, killAfter) ? 1 : 0;
        rounds = round + 1;

        const Saved after = look();
        ASSERT_NO_FATAL_FAILURE(expectNoClearLost(before, after, round));
        ASSERT_GE(after.exp, before.exp) << "round " << round;
        if (!buying) {
            ASSERT_EQ(after.exp - before.exp, earnedBy(before, after)) << "round " << round;
        }
        if (buying) {
            ASSERT_GE(after.layers, before.layers) << "round " << round;
            ASSERT_EQ(worth(after), worth(before))
                << "round " << round << ": " << before.coins << " coins and " << before.layers << " layers became "
                << after.coins << " coins and " << after.layers << " layers";
            bought += after.layers - before.layers;
        } else {
            ASSERT_EQ(after.layers, before.layers) << "round " << round;
            ASSERT_GE(after.coins, before.coins) << "round " << round << ": coins were taken while only playing";
        }
    }
    const Saved last = look();
    const int cleared = std::accumulate(last.progress.begin(), last.progress.end(), 0, [](int sum, const auto& text) {
        return sum + static_cast<int>(std::ranges::count_if(text, [](char digit) { return digit != '0'; }));
    });
    std::printf("%d kills in %d runs and %.1f s; %d layers bought and %d stages cleared on the way\n", kills, rounds,
                Seconds(Clock::now() - started).count(), bought, cleared);
    EXPECT_GT(bought, 0);
    EXPECT_GT(cleared, 0);
}

} // namespace
} // namespace lumidor
