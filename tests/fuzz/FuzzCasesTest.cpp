// What the fuzz targets found, each kept as a small file under cases/KIND/ and fed through the target's own entry,
// so that the plain and sanitizer builds keep every finding mended.
#include "entry/FuzzEntries.h"

#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace lumidor::fuzz {
namespace {

TEST(FuzzCasesTest, EveryKeptInputIsTakenInOrRefusedCleanly) {
    const std::filesystem::path cases = LUMIDOR_FUZZ_CASES;
    if (!std::filesystem::exists(cases)) GTEST_SKIP() << "nothing found yet";
    int fed = 0;
    for (const auto& folder : std::filesystem::directory_iterator(cases)) {
        const FuzzKind* kind = fuzzKind(folder.path().filename().string());
        ASSERT_NE(kind, nullptr) << folder.path() << " names no kind of input";
        std::vector<std::filesystem::path> files;
        for (const auto& file : std::filesystem::directory_iterator(folder)) files.push_back(file.path());
        std::ranges::sort(files);
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            const auto input = readFile(file);
            ASSERT_TRUE(input);
            EXPECT_EQ(kind->feed(*input), "");
            ++fed;
        }
    }
    EXPECT_GT(fed, 0);
}

TEST(FuzzCasesTest, AnInputSplitsIntoFilesAtLinesOfTwoPercentSigns) {
    EXPECT_EQ(splitFiles("a,b\n1,2\n%%\nc\n3\n"), (std::vector<std::string_view>{"a,b\n1,2\n", "c\n3\n"}));
    EXPECT_EQ(splitFiles("a\n%%x\n"), (std::vector<std::string_view>{"a\n%%x\n"}));
    EXPECT_EQ(splitFiles(""), (std::vector<std::string_view>{""}));
}

} // namespace
} // namespace lumidor::fuzz
