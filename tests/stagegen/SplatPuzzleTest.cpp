/*
 * Reads stage lines of a painting puzzle, collects their faults and searches for the fewest rolls
 * that paint the floor. Reading comes first and may yield no stage; the rule check and the search
 * need a stage that was read. Many cases share one ring-shaped board and change just the moves.
 */
#include "SplatPuzzle.h"

#include <gtest/gtest.h>

namespace lumidor::stagegen {
namespace {

// The tutorial's board: floor up the left, along the top and down the right of 5 by 5, in rows of 8.
constexpr const char* kRing = "0"
                              "10001000"
                              "10001000"
                              "10001000"
                              "10001000"
                              "11111";

// The size brings its own comma and fills two fields, so a line has eight; the moves are parted by
// # and ^ and stay in one field.
std::string lineWith(const std::string& size, const std::string& map, const std::string& moves) {
    return "1," + size + ",x,x,x," + map + "," + moves + "\r\n";
}

TEST(SplatPuzzleTest, ReadsTheStrideOfNarrowAndWideBoards) {
    std::vector<std::string> faults;
    const auto narrow = readSplatLine(lineWith("5,5", kRing, "0#0#0^0#4#3^4#4#1"), faults);
    ASSERT_TRUE(narrow);
    EXPECT_TRUE(faults.empty());
    // Column 0 of row 1 is character 1 + 1 * 8 + 0 = 9, as a board 5 wide still takes 8 characters
    // a row.
    EXPECT_TRUE(narrow->isFloor(0, 1));
    EXPECT_FALSE(narrow->isFloor(1, 1));
    EXPECT_EQ(splatMapText(*narrow), kRing + std::string(3, '0'));
    EXPECT_TRUE(splatRuleFaults(*narrow).empty());

    // Twelve columns: the stride is the width, so row 1 starts at character 13.
    const std::string wide = "0" + std::string(12, '1') + "100000000001";
    const auto read = readSplatLine(lineWith("12,2", wide, "0#0#3^11#0#0^11#1#2"), faults);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->isFloor(0, 1));
    EXPECT_FALSE(read->isFloor(1, 1));
    EXPECT_TRUE(read->isFloor(11, 1));
    EXPECT_EQ(splatMapText(*read), wide);
}

TEST(SplatPuzzleTest, NamesWhatTheGameWouldStumbleOver) {
    struct Case {
        const char* name;
        std::string line;
        const char* fault; // in the reading or the rules
    };
    // Direction 0 goes up, 1 down and 3 to the right. From (0, 0) direction 3 meets the wall at
    // (1, 0) at once; the move from (4, 4) is refused because the roll before it ended at (0, 4).
    const Case cases[] = {
        {"too few fields", "1,5,5,x,x," + std::string(kRing), "fields"},
        {"a width of 0", lineWith("0,5", kRing, "0#0#0"), "outside"},
        {"a short map", lineWith("5,5", "0100", "0#0#0"), "too few"},
        {"a direction of 4", lineWith("5,5", kRing, "0#0#4"), "no direction"},
        {"a move that starts elsewhere", lineWith("5,5", kRing, "0#0#0^4#4#1"), "does not start"},
        {"a roll into a wall", lineWith("5,5", kRing, "0#0#3^0#0#0^0#4#3^4#4#1"), "does not roll"},
        {"floor left", lineWith("5,5", kRing, "0#0#0^0#4#3"), "unpainted"},
        {"a start on a wall", lineWith("5,5", kRing, "1#1#0"), "on a wall"},
        {"no move", lineWith("5,5", kRing, ""), "no move"},
        {"a text for a column", lineWith("5,5", kRing, "a#0#0"), "column#row#direction"},
        {"painted at the start", lineWith("1,1", "01", "0#0#0"), "painted at the start"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> faults;
        // A line that yields no stage has just its reading faults; otherwise the rule faults join
        // them, and either source may name the case's fault.
        if (const auto stage = readSplatLine(c.line, faults)) {
            const std::vector<std::string> rules = splatRuleFaults(*stage);
            faults.insert(faults.end(), rules.begin(), rules.end());
        }
        bool named = false;
        for (const std::string& fault : faults) named = named || fault.find(c.fault) != std::string::npos;
        EXPECT_TRUE(named) << c.name;
    }
}

TEST(SplatPuzzleTest, FindsTheShortestWayRoundAMaze) {
    std::vector<std::string> faults;
    // The stage's own solution wanders; three rolls paint the ring.
    const auto stage = readSplatLine(lineWith("5,5", kRing, "0#0#0^0#4#1^0#0#0^0#4#3^4#4#1"), faults);
    ASSERT_TRUE(stage);
    const auto shortest = fewestSplatMoves(*stage, 1000);
    ASSERT_TRUE(shortest);
    // The second and third of the stage's five moves go back down the left side and up again, so
    // the search has to drop them.
    EXPECT_EQ(splatMovesText(*shortest), "0#0#0^0#4#3^4#4#1");
    EXPECT_FALSE(fewestSplatMoves(*stage, 2)) << "a bound too small settles nothing";
}

} // namespace
} // namespace lumidor::stagegen
