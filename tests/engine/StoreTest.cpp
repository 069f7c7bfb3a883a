/*
 * Checks that stored values outlive restarts, damaged files, a full disk and sudden kills. The
 * plain tests open a Store directly on a temporary folder, while the fixtures run the headless
 * engine on such a folder, where stepping a frame commits what was written. What has reached the
 * disk is checked from outside the writing Store: by opening another after it is gone, or through
 * a separate SQLite connection.
 */
#include "engine/storage/Store.h"
#include "Headless.h"
#include "engine/Services.h"
#include "engine/action/Actions.h"
#include "engine/storage/Files.h"
#include "support/LoggedLines.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace lumidor {
namespace {

using testing::HasSubstr;

TEST(Store, KeepsValuesAcrossRunsAndReadsMissingKeysAsNothing) {
    const TempFolder profile;
    // The explicit length of 30 carries the text past its embedded null, which would otherwise end
    // it after one character. The last four bytes are a single UTF-8 character.
    const std::string awkward("a\0'); DROP TABLE store; --\xF0\x9F\x92\xA1", 30);
    {
        Store store(profile.path());
        store.setInt("coins", -7);
        store.setBool("flag", true);
        store.setString("text", awkward);
    }
    // The writer went out of scope without a call to commit(), so closing it must be enough to
    // keep the values. It also has to be gone first, since a second live Store on one profile gets
    // InUse.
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
    // No folder can be created beneath a regular file, so this path fails whatever the user's
    // rights are.
    EXPECT_EQ(Store(profile.write("file", "") / "below").status(), Store::Status::Unavailable);
}

TEST(Store, SetsEveryDamagedFileAsideUntouched) {
    const TempFolder profile;
    // The temporary Store is destroyed at the end of this statement, so the file is closed before
    // it is read below.
    Store(profile.path()).setString("progress", std::string(20000, '1'));
    const std::string truncated = readFile(profile.path() / "store.db")->substr(0, 9000);

    // Files set aside earlier stay in the folder, so the second round must get the name ending in
    // 2 instead of replacing the first.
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

/// While it lives, files cannot grow past a small size: that acts as a full disk, even for root.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_normal);
        const rlimit full{40000, m_normal.rlim_max};
        // The default action of this signal ends the process. Ignored, it lets the write that
        // crosses the limit fail with an error the Store can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops; the hard one keeps its value, so the destructor may raise the
        // soft limit again without privileges.
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_normal); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_normal{};
};

TEST(Store, RetriesAFailedCommit) {
    const TempFolder profile;
    {
        const LoggedLines log;
        Store store(profile.path());
        store.setString("progress", std::string(200000, '1'));
        // The lambda's scope lifts the limit before anything is checked. 200000 characters cannot
        // fit under 40000 bytes, so this commit has to fail.
        const bool committed = [&store] {
            const FullDisk full;
            return store.commit();
        }();

        EXPECT_FALSE(committed);
        EXPECT_EQ(log.lines.size(), 1U);
        // Nothing is set again here: the failed commit must have kept its writes pending.
        EXPECT_TRUE(store.commit());
    }
    EXPECT_EQ(Store(profile.path()).getString("progress").size(), 200000U);
}

// Runs in the forked child until it is killed. Counting resumes from the stored number, so
// progress adds up over the rounds.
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
        // The upper bound grows by half a millisecond a round, from 20 ms at round 0 to 50 ms at
        // round 60, so a slow machine still gets to commit.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (20000 + 500 * round)));
        kill(child, SIGKILL);
        // The child must be gone before the profile is opened here, or it could still hold it.
        waitpid(child, nullptr, 0);

        const Store store(profile.path());
        ASSERT_EQ(store.status(), Store::Status::Ready);
        ASSERT_EQ(store.getInt("paid"), store.getInt("received"));
        // Equality is allowed because a kill may come before the round's first commit.
        ASSERT_GE(store.getInt("paid"), paid);
        paid = store.getInt("paid");
    }
}

/// What another process would read from the profile's file right now; empty for a key that is not there.
std::string readCommitted(const std::filesystem::path& profile, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2((profile / "store.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?", -1, &select, nullptr);
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_STATIC);
        if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The statement must be finalized before the connection closes, since sqlite3_close
        // refuses while one is open. The column's text has already been copied into value, as its
        // pointer ends with the statement.
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

struct Profile {
    TempFolder folder;
};

// Bases are built in the order listed: the folder exists before the engine receives its path, and
// is removed after the engine is gone.
class StoreInFrames : public Profile, public HeadlessTest {
protected:
    StoreInFrames() : HeadlessTest(folder.path()) {}

    std::string committed(const std::string& key) const { return readCommitted(folder.path(), key); }
};

TEST_F(StoreInFrames, CommitsTheWritesOfAFrameTogetherAtItsEnd) {
    std::string seenBetween = "unread";
    scene().runAction(call([&] {
        store().setInt("coins", 50);
        seenBetween = committed("coins");
        store().setInt("items", 1);
    }));
    step();
    EXPECT_EQ(seenBetween, "");
    EXPECT_EQ(committed("coins"), "50");
    EXPECT_EQ(committed("items"), "1");

    store().setInt("coins", 10);
    EXPECT_EQ(committed("coins"), "50");
    // No frame is stepped after the last write, so entering the background has to commit by
    // itself.
    engine().enterBackground();
    EXPECT_EQ(committed("coins"), "10");
}

TEST_F(StoreInFrames, TellsThePlayerOnceWhenSavingFailsAndKeepsTrying) {
    const LoggedLines log;
    store().setString("progress", std::string(200000, '1'));
    {
        const FullDisk full;
        step();
        EXPECT_THAT(messageBoxTexts(), testing::Contains(HasSubstr("cannot be saved")));
        tap({100, 100});
        wait(2.5F);
    }
    EXPECT_TRUE(messageBoxTexts().empty());
    EXPECT_EQ(log.lines.size(), 3U);
    EXPECT_EQ(committed("progress"), "");
    // The limit is lifted and nothing is written again, so the engine's own retry must deliver the
    // value, without logging a further line.
    wait(1);
    EXPECT_EQ(committed("progress").size(), 200000U);
    EXPECT_EQ(log.lines.size(), 3U);
}

TEST_F(StoreInFrames, AnotherThreadReadsWhileTheEngineWrites) {
    std::atomic<bool> writing = true;
    std::atomic<int> torn = 0;
    // Every value written is one letter repeated, so a value with two different letters was read
    // half-written. Empty ones are skipped, as the reader may run before the first write.
    std::thread reader([&] {
        while (writing)
            if (const std::string value = storedStringFromAnyThread("line");
                !value.empty() && value.find_first_not_of(value[0]) != std::string::npos)
                ++torn;
    });
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        for (int length = 1; length < 400; length += 7) store().setString("line", std::string(length, letter));
        step();
    }
    // The reader loops until this is cleared, so joining first would never return.
    writing = false;
    reader.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(storedStringFromAnyThread("line"), std::string(393, 'z'));
}

struct DamagedProfile {
    // The folder member is ready before this body runs, and as the first base of the fixture this
    // puts the damaged file in place before the engine starts.
    DamagedProfile() { folder.write("store.db", std::string(5000, 'x')); }
    TempFolder folder;
};

class LaunchesAnyway final : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class DamagedStore : public DamagedProfile, public HeadlessTest {
protected:
    DamagedStore() : HeadlessTest(folder.path()) {}
};

TEST_F(DamagedStore, SetsTheFileAsideAndTellsThePlayer) {
    LaunchesAnyway application;
    ASSERT_TRUE(engine().launch(application));
    EXPECT_THAT(messageBoxTexts(), testing::Contains(HasSubstr("store.db.damaged-1")));
    EXPECT_EQ(readFile(folder.path() / "store.db.damaged-1"), std::string(5000, 'x'));
}

} // namespace
} // namespace lumidor
