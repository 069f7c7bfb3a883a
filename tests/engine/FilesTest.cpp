/*
 * Checks file access against real temporary folders. Files looks a relative name up in a list of
 * folders, where the first that has the file wins, and refuses names that could climb out. The
 * free functions readFile and writeFile take full paths; a failed read gives nullopt there, while
 * Files::read gives an empty string.
 */
#include "engine/storage/Files.h"
#include "support/LoggedLines.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

namespace lumidor {
namespace {

TEST(Files, AnEarlierFolderStandsInForSingleFilesOfALaterOne) {
    const TempFolder patch;
    const TempFolder assets;
    assets.write("data/table.csv", "packed");
    assets.write("data/other.csv", "other");
    patch.write("data/table.csv", "patched");
    // A folder whose name merely starts like the wanted file must not hide the packed one.
    std::filesystem::create_directories(patch.path() / "data/other.csv.d");

    const Files files({patch.path(), assets.path()});
    EXPECT_EQ(files.read("data/table.csv"), "patched");
    EXPECT_EQ(files.read("data/other.csv"), "other");
    EXPECT_EQ(files.fullPath("data/other.csv"), assets.path() / "data/other.csv");
    EXPECT_FALSE(files.exists("data/missing.csv"));
    EXPECT_EQ(files.read("data/missing.csv"), "");
    EXPECT_FALSE(files.exists("data"));
}

TEST(Files, ANameThatWouldLeaveTheFoldersIsRefusedWithALogLine) {
    const TempFolder root;
    root.write("assets/img/a.png", "inside");
    root.write("assets/img/a..b.png", "dots in a name");
    root.write("secret.txt", "outside");
    const Files files({root.path() / "assets"});
    EXPECT_EQ(files.read("img/a.png"), "inside");
    EXPECT_EQ(files.read("img/a..b.png"), "dots in a name");
    // The last name would still end inside assets, yet it is refused like the others: a ".." step
    // is enough. In "a..b.png" the dots are only part of a name, so that file is read.
    for (const std::string& name : {std::string("../secret.txt"), std::string("img/../../secret.txt"),
                                    (root.path() / "secret.txt").string(), std::string("img/../a.png")}) {
        // Made anew for each name, so the first line caught belongs to this name.
        const LoggedLines logged;
        EXPECT_EQ(files.fullPath(name), std::filesystem::path()) << name;
        EXPECT_EQ(files.read(name), "") << name;
        ASSERT_FALSE(logged.lines.empty()) << name;
        EXPECT_EQ(logged.lines.front(), fmt::format("{} leaves the assets folder and is not read", name));
    }
}

TEST(Files, WritesWholeFilesIntoNewFoldersAndLeavesNoPartBehind) {
    const TempFolder folder;
    const auto path = folder.path() / "deep/er/file.bin";
    // The length is given because a plain C string would end at the zero byte, after 4 of the 9
    // bytes.
    const std::string bytes("with\0zero", 9);
    ASSERT_TRUE(writeFile(path, bytes));
    EXPECT_EQ(readFile(path), bytes);
    // Shorter than before, so any old bytes left behind would show.
    ASSERT_TRUE(writeFile(path, "shorter"));
    EXPECT_EQ(readFile(path), "shorter");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));

    // A folder in the way: the write fails and the old contents stay.
    std::filesystem::create_directories(folder.path() / "taken");
    EXPECT_FALSE(writeFile(folder.path() / "taken", "bytes"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "taken"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "taken.partial"));
    EXPECT_EQ(readFile(folder.path() / "missing"), std::nullopt);
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
}

} // namespace
} // namespace lumidor
