// The whole game on a profile whose store is damaged, from a later version, read-only or on a full disk.
#include "DriveRun.h"
#include "engine/storage/Files.h"
#include "support/FaultyDisk.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace lumidor {
namespace {

using Fault = FaultyDisk::Fault;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* kClearFirst = "home\nstage 0 0 1\nsolve\nwait 4\n";
constexpr const char* kClearSecond = "home\nstage 0 0 2\nsolve\nwait 4\n";
constexpr const char* kCannotSave = "Progress cannot be saved just now";

// When started is false only startError is filled; out and texts stay empty.
struct Outcome {
    bool started = false;
    std::string startError;
    std::string out;
    std::vector<std::string> texts;
};

// Each run() launches a new game on the same folder, so the files in the profile are all that
// passes from one run to the next.
class StoreFaults : public testing::Test {
protected:
    /// One run of the game on the profile: the script, then what it shows.
    Outcome run(const std::string& script) const {
        // The game is local to the call and is gone when run() returns, so a test may then read,
        // replace or alter store.db with no game holding it.
        HeadlessGame game(packedGame(profile.path()));
        // Braces evaluate their items from left to right, so startError() is read after the launch
        // that sets it. A call in parentheses would not promise that order.
        Outcome result{game.launchTheGame(), game.startError(), {}, {}};
        if (!result.started) return result;
        const ScriptRun run = runScriptText(game, script);
        EXPECT_EQ(run.status, 0) << run.err;
        result.out = run.out;
        for (const VisibleText& text : game.texts()) result.texts.push_back(text.text);
        return result;
    }

    /// The first stages of the first game cleared, as its progress string begins.
    std::string firstClears() const {
        // Takes the two characters after the '=': "10" means only the first stage is cleared, "01"
        // only the second, "11" both. It starts a game of its own, so the answer comes from the
        // store and not from an earlier game's memory.
        const std::string out = run("get Brisko_0\n").out;
        return out.substr(out.find('=') + 1, 2);
    }

    // A missing file reads as an empty string, and only the main database file is read, not a log
    // beside it.
    std::string storeBytes() const { return readFile(profile.path() / "store.db").value_or(""); }

    /// Changes the profile's store file as another program would.
    void alter(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((profile.path() / "store.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        // Closing the last connection to a database in WAL mode folds its log into the main file,
        // so storeBytes() then sees the change.
        sqlite3_close(db);
    }

    TempFolder profile;
};

TEST_F(StoreFaults, ADamagedStoreIsKeptAsItWasTheGameSaysSoAndPlaysOnANewOne) {
    run(kClearFirst);
    const std::string good = storeBytes();
    // Makes sure that the store is large enough for the cuts below to take real content away.
    ASSERT_GT(good.size(), 4096U);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Half a file keeps a valid start but loses later pages, the garbage lacks SQLite's opening
    // signature, and 100 bytes is exactly the length of the SQLite file header, with no page
    // content after it.
    const std::vector<Case> cases{{"cut off", good.substr(0, good.size() / 2)},
                                  {"garbage", std::string(good.size(), '\x5a')},
                                  {"empty of pages", good.substr(0, 100)}};
    int number = 0;
    for (const Case& c : cases) {
        profile.write("store.db", c.bytes);
        // A log left from the former store could be replayed by SQLite onto the bytes just
        // written. Removing a file that does not exist is no error here.
        std::filesystem::remove(profile.path() / "store.db-wal");
        std::filesystem::remove(profile.path() / "store.db-shm");
        // The three cases share one profile and the files set aside stay there, so the number in
        // the name rises from 1 to 3.
        const std::string kept = fmt::format("store.db.damaged-{}", ++number);

        const Outcome shown = run("texts\n");
        ASSERT_TRUE(shown.started) << c.what << ": " << shown.startError;
        EXPECT_THAT(shown.out, HasSubstr("The saved progress was damaged")) << c.what;
        EXPECT_THAT(shown.out, HasSubstr(kept)) << c.what;
        EXPECT_EQ(readFile(profile.path() / kept), c.bytes) << c.what;
        run(kClearSecond);
        // The 0 shows that the first stage's clear did not come over from the damaged store, the 1
        // that the new store takes saves.
        EXPECT_EQ(firstClears(), "01") << c.what << ": the new store keeps what is played on it";
    }
}

TEST_F(StoreFaults, AStoreOfAnotherShapeIsSetAsideRatherThanRefusingEverySave) {
    run(kClearFirst);
    // SQLite adds a NOT NULL column only with a default, so the table is rebuilt through a copy to
    // lose that default. An insert that names just key and value then fails on the empty since
    // column, although the file itself is sound.
    alter("ALTER TABLE store ADD COLUMN since INTEGER NOT NULL DEFAULT 0;"
          "CREATE TABLE copy AS SELECT * FROM store; DROP TABLE store;"
          "CREATE TABLE store (key TEXT PRIMARY KEY, value TEXT NOT NULL, since INTEGER NOT NULL);"
          "INSERT INTO store SELECT * FROM copy; DROP TABLE copy");
    const Outcome shown = run("texts\n");
    ASSERT_TRUE(shown.started) << shown.startError;
    EXPECT_THAT(shown.out, HasSubstr("store.db.damaged-1"));
    run(kClearSecond);
    EXPECT_EQ(firstClears(), "01");
}

TEST_F(StoreFaults, AStoreThatIsAnotherProgramsDatabaseIsSetAsideUntouchedWhileAnEmptyFileIsTakenIn) {
    const TempFolder elsewhere;
    const std::filesystem::path other = elsewhere.path() / "photos.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE photos (id INTEGER, name TEXT); INSERT INTO photos VALUES (1, 'bay')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string before = readFile(other).value_or("");
    // The profile holds only a link, so a write through store.db would land in the other program's
    // file, while a rename moves the link and leaves its target alone.
    std::filesystem::create_symlink(other, profile.path() / "store.db");

    const Outcome shown = run("texts\n");
    ASSERT_TRUE(shown.started) << shown.startError;
    EXPECT_THAT(shown.out, HasSubstr("another program"));
    EXPECT_THAT(shown.out, HasSubstr("store.db.foreign-1"));
    EXPECT_TRUE(readFile(other) == before) << "nothing is written into the other program's database";
    // It is the link that was renamed, not a copy of the database put in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(profile.path() / "store.db.foreign-1"));
    run(kClearSecond);
    EXPECT_EQ(firstClears(), "01");
    EXPECT_TRUE(readFile(other) == before);

    // A file that holds nothing yet is a new store, not another program's.
    const TempFolder fresh;
    fresh.write("store.db", "");
    HeadlessGame game(packedGame(fresh.path()));
    ASSERT_TRUE(game.launchTheGame()) << game.startError();
    const ScriptRun played = runScriptText(game, std::string(kClearFirst) + "texts\nget Brisko_0\n");
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_THAT(played.out, testing::Not(HasSubstr("kept as")));
    EXPECT_THAT(played.out, HasSubstr("Brisko_0=10"));
}

TEST_F(StoreFaults, AStoreFromALaterVersionStopsTheStartAndIsLeftUntouched) {
    run(kClearFirst);
    alter("PRAGMA user_version = 99");
    // Taken after the version was changed, so the comparison below covers exactly the file that
    // the refused start met.
    const std::string later = storeBytes();
    const Outcome refused = run(kClearSecond);
    EXPECT_FALSE(refused.started);
    EXPECT_THAT(refused.startError, HasSubstr("comes from a later version of the game"));
    EXPECT_EQ(storeBytes(), later);
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "store.db.damaged-1"));
}

TEST_F(StoreFaults, AReadOnlyProfileStopsTheStartAndLosesNothing) {
    run(kClearFirst);
    const std::string saved = storeBytes();
    {
        // The block ends the faulty disk before firstClears() launches another game, which has to
        // be able to start.
        FaultyDisk disk;
        disk.set(Fault::ReadOnly);
        const Outcome refused = run(kClearSecond);
        EXPECT_FALSE(refused.started);
        EXPECT_THAT(refused.startError, HasSubstr("Progress cannot be saved in"));
        EXPECT_THAT(refused.startError, HasSubstr("(it is read-only)"));
    }
    EXPECT_EQ(storeBytes(), saved);
    // The first clear is still there and the refused run added no second one.
    EXPECT_EQ(firstClears(), "10");
}

TEST_F(StoreFaults, AStoreWhoseHeaderForbidsWritingStopsTheStartInsteadOfFailingEverySave) {
    run(kClearFirst);
    std::string saved = storeBytes();
    // The format's write version: above 2, no reader of today may write the file.
    constexpr std::size_t kWriteVersion = 18;
    // The read version, kept in the next byte of the header, is left as it was, so the file can
    // still be opened and read and just writing is ruled out.
    saved[kWriteVersion] = 3;
    profile.write("store.db", saved);
    const Outcome refused = run(kClearSecond);
    EXPECT_FALSE(refused.started);
    EXPECT_THAT(refused.startError, HasSubstr("(it is read-only)"));
    EXPECT_EQ(storeBytes(), saved);
}

TEST_F(StoreFaults, ANewProfileOnAFullDiskStopsTheStartAndSaysWhy) {
    // No run comes before this one, so the store has to be created while the disk is already full.
    FaultyDisk disk;
    disk.set(Fault::Full);
    const Outcome refused = run("home\n");
    EXPECT_FALSE(refused.started);
    EXPECT_THAT(refused.startError, HasSubstr("(the disk is full)"));
}

TEST_F(StoreFaults, ADiskThatFillsWhilePlayingIsReportedAndTheClearSavedOnceThereIsRoom) {
    run(kClearFirst);
    const HeadlessOptions options = packedGame(profile.path());
    {
        // Declared before the game so that it outlives it, and left without a fault through the
        // launch: as the test above shows, a disk already full would stop the start.
        FaultyDisk disk;
        HeadlessGame game(options);
        ASSERT_TRUE(game.launchTheGame()) << game.startError();
        const ScriptRun home = runScriptText(game, "home\n");
        ASSERT_EQ(home.status, 0) << home.err;

        disk.set(Fault::Full);
        const ScriptRun play = runScriptText(game, "stage 0 0 2\nsolve\nwait 1\ntexts\n");
        EXPECT_EQ(play.status, 0) << play.err;
        EXPECT_THAT(play.out, HasSubstr(kCannotSave));
        EXPECT_THAT(play.out, HasSubstr("Is the disk full?"));
        game.tap({360, 640});

        // Nothing more is solved from here on, so the second clear can reach the store only if the
        // game kept it and saves it during this wait.
        disk.set(Fault::None);
        game.wait(3);
        std::vector<std::string> shown;
        for (const VisibleText& text : game.texts()) shown.push_back(text.text);
        EXPECT_THAT(shown, testing::Not(Contains(HasSubstr(kCannotSave))));
    }
    // Read by a new game after the first has ended, which proves that the clear is on disk.
    EXPECT_EQ(firstClears(), "11") << "the clear made while the disk was full";
}

} // namespace
} // namespace lumidor
