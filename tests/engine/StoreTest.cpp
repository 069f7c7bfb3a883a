#include "engine/storage/Store.h"
#include "engine/storage/Files.h"
#include "support/LoggedLines.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace lumidor {
namespace {

using testing::HasSubstr;

TEST(Store, KeepsValuesAcrossRunsAndReadsMissingKeysAsNothing) {
    const TempFolder profile;
    const std::string awkward("a\0'); DROP TABLE store; --\xF0\x9F\x92\xA1", 30);
    {
        Store store(profile.path());
        store.setInt("coins", -7);
        store.setBool("flag", true);
        store.setString("text", awkward);
    }
    const Store store(profile.path());
    EXPECT_EQ(store.status(), Store::Status::Ready);
    EXPECT_EQ(store.getInt("coins"), -7);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getString("text"), awkward);
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_FALSE(store.getBool("missing"));
    EXPECT_EQ(store.getString("missing"), "");
}

TEST(Store, RefusesASecondInstanceAndAProfileItCannotCreate) {
    const TempFolder profile;
    const Store first(profile.path());
    const Store second(profile.path());
    EXPECT_EQ(second.status(), Store::Status::InUse);
    EXPECT_THAT(second.statusMessage(), HasSubstr("already running"));
    EXPECT_EQ(Store(profile.write("file", "") / "below").status(), Store::Status::Unavailable);
}

TEST(Store, SetsEveryDamagedFileAsideUntouched) {
    const TempFolder profile;
    Store(profile.path()).setString("progress", std::string(20000, '1'));
    const std::string truncated = readFile(profile.path() / "store.db")->substr(0, 9000);

    int number = 0;
    for (const std::string& damaged : {truncated, std::string(5000, 'x')}) {
        profile.write("store.db", damaged);
        Store store(profile.path());
        const std::string kept = "store.db.damaged-" + std::to_string(++number);
        EXPECT_EQ(store.status(), Store::Status::Recovered);
        EXPECT_THAT(store.statusMessage(), HasSubstr(kept));
        EXPECT_EQ(readFile(profile.path() / kept), damaged);
        store.setInt("coins", 1);
        EXPECT_TRUE(store.commit());
    }
}

TEST(Store, RetriesAFailedCommit) {
    const TempFolder profile;
    {
        const LoggedLines log;
        Store store(profile.path());
        store.setString("progress", std::string(200000, '1'));

        // A limit on the size of files acts as a full disk, even for root.
        rlimit normal{};
        getrlimit(RLIMIT_FSIZE, &normal);
        const rlimit full{40000, normal.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool committed = store.commit();
        setrlimit(RLIMIT_FSIZE, &normal);

        EXPECT_FALSE(committed);
        EXPECT_EQ(log.lines.size(), 1U);
        EXPECT_TRUE(store.commit());
    }
    EXPECT_EQ(Store(profile.path()).getString("progress").size(), 200000U);
}

[[noreturn]] void buyForEver(const std::filesystem::path& profile) {
    Store store(profile);
    for (int count = store.getInt("paid") + 1;; ++count) {
        store.setInt("paid", count);
        store.setString("received", std::to_string(count) + std::string(9000, ' '));
        store.commit();
    }
}

TEST(Store, KilledAtRandomMomentsHoldsBothKeysOrNeither) {
    const TempFolder profile;
    std::mt19937 random(1);
    int paid = 0;
    // Goes on until purchases have really been made, however slow the disk is.
    for (int round = 0; round < 60 || paid < 60; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) buyForEver(profile.path());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (20000 + 500 * round)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const Store store(profile.path());
        ASSERT_EQ(store.status(), Store::Status::Ready);
        ASSERT_EQ(store.getInt("paid"), store.getInt("received"));
        ASSERT_GE(store.getInt("paid"), paid);
        paid = store.getInt("paid");
    }
}

} // namespace
} // namespace lumidor
