/*
 * Tests the stage sets of several games through one path: a game generates files or the test
 * writes them, judge reads them through a reader and fills in stages and faults, and judgeSet then
 * compares the stages with each other. Faults within a stage are expected from judge, while
 * repeats, short packages and falling difficulty need judgeSet after it. The generated sets must
 * come out free of faults, and the hand-broken ones must have each fault named. Repeats rest on
 * the symmetry key, which is tested by itself first.
 */
#include "StageGame.h"
#include "Symmetry.h"

#include "data/TableFile.h"
#include "data/TextParse.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::stagegen {
namespace {

// The reference points at an object that stageGames() holds, so it is good for as long as that
// collection lives. An unknown name throws, and the test fails with that name as its message.
const StageGame& game(const std::string& name) {
    for (const auto& candidate : stageGames())
        if (candidate->name() == name) return *candidate;
    throw std::runtime_error(name);
}

// The reader keeps a reference to the map, not a copy, so the map must outlive it. A path that is
// not in the map gives nullopt, which is how an erased file comes to be reported as missing.
FileReader readerOf(const StageFiles& files) {
    return [&files](const std::string& path) -> std::optional<std::string> {
        const auto at = files.find(path);
        return at == files.end() ? std::nullopt : std::optional(at->second);
    };
}

bool anyFault(const GameJudgement& judgement, const std::string& part) {
    return std::ranges::any_of(judgement.faults,
                               [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(SymmetryTest, GivesTurnedAndMirroredCopiesOneKey) {
    // An L of three cells and a lone cell, in a corner of a 4 by 4 board.
    const std::vector<MarkGroup> shape = {{{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {{3, 3, 2}}};
    // Each call changes a fresh copy of the shape, so the changes do not add up. On a board of 4
    // the far edge is 3, and a quarter turn takes (1, 0) to (3, 1).
    const auto moved = [&](auto change) {
        std::vector<MarkGroup> groups = shape;
        for (auto& group : groups)
            for (auto& mark : group) mark = change(mark);
        return symmetryKey(groups, 4);
    };
    const std::string key = symmetryKey(shape, 4);
    EXPECT_EQ(moved([](Mark m) { return Mark{3 - m.y, m.x, m.label}; }), key);     // a quarter turn
    EXPECT_EQ(moved([](Mark m) { return Mark{3 - m.x, 3 - m.y, m.label}; }), key); // a half turn
    EXPECT_EQ(moved([](Mark m) { return Mark{3 - m.x, m.y, m.label}; }), key);     // mirrored
    EXPECT_EQ(moved([](Mark m) { return Mark{m.y, m.x, m.label}; }), key);         // mirrored on the diagonal
    EXPECT_NE(moved([](Mark m) { return Mark{m.x, m.y, 3 - m.label}; }), key);     // other labels
    // Only the lone cell moves, from (3, 3) to (2, 3). The L stays as it was, so the key must also
    // hold how the groups lie to each other.
    EXPECT_NE(moved([](Mark m) { return m.label == 2 ? Mark{2, 3, 2} : m; }), key);
    // Floating marks: a shifted copy is the same stage, as the board centres what stands on it.
    std::vector<MarkGroup> shifted = shape;
    for (auto& group : shifted)
        for (auto& mark : group) mark = {mark.x + 2, mark.y + 1, mark.label};
    EXPECT_EQ(symmetryKey(shifted, 0), symmetryKey(shape, 0));
}

TEST(StageSetTest, FindsRepeatsMissingStagesAndFallingDifficulty) {
    GameJudgement judgement{.game = "G", .packages = 2, .stages = {}, .faults = {}};
    // Packages count from 0 here and from 1 in the faults, while stages count from 1 in both. Each
    // key is unique until the last stage, package 2 stage 50, is given the key of package 1 stage
    // 1.
    for (int p = 0; p < 2; ++p)
        for (int s = 1; s <= kStagesPerPackage; ++s)
            judgement.stages.push_back({p, s, p == 0 ? 10.0 : 5.0, fmt::format("{}-{}", p, s)});
    judgement.stages.back().key = "0-1";
    judgeSet(judgement);
    EXPECT_TRUE(anyFault(judgement, "package 2 stage 50 repeats package 1 stage 1"));
    EXPECT_TRUE(anyFault(judgement, "package 2 is no harder than package 1"));
    judgement.faults.clear();
    judgement.stages.pop_back();
    judgeSet(judgement);
    EXPECT_TRUE(anyFault(judgement, "package 2 has 49 stages"));
}

TEST(StageSetTest, WiringStagesAreRepeatableAndKeepEveryRule) {
    const StageGame& wires = game("DEZADIRI");
    const StageFiles files = wires.generate(7);
    // The same seed must give the same files, byte for byte.
    EXPECT_EQ(files, wires.generate(7));
    EXPECT_EQ(files.size(), 450U);
    GameJudgement judgement = wires.judge(readerOf(files));
    judgeSet(judgement);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(judgement.faults.empty()) << judgement.faults.front();
    EXPECT_EQ(judgement.stages.size(), 450U);
}

TEST(StageSetTest, MazeStagesAreRepeatableAndKeepEveryRule) {
    const StageGame& mazes = game("MAZEDASH");
    const StageFiles files = mazes.generate(7);
    EXPECT_EQ(files, mazes.generate(7));
    GameJudgement judgement = mazes.judge(readerOf(files));
    judgeSet(judgement);
    EXPECT_TRUE(judgement.faults.empty()) << judgement.faults.front();
    EXPECT_EQ(judgement.stages.size(), 900U);
    // A copy of stage 3 turned a quarter and put in place of stage 4 is found as a repeat.
    StageFiles turned = files;
    std::string& table = turned["data/MazeRun.csv"];
    const auto lineStart = [&](int n) {
        std::size_t at = 0;
        for (int i = 0; i < n; ++i) at = table.find('\n', at) + 1;
        return at;
    };
    const std::string third = table.substr(lineStart(3), lineStart(4) - lineStart(3));
    // The header goes in front of the single row because the fields are looked up by column name.
    const Table row(std::string(table.substr(0, lineStart(1))) + third);
    const int width = row.begin()->number("Width"), height = row.begin()->number("Height");
    // The three grids turn together, so numbers and objects stay on their cells. With width 3 and
    // height 2, new cell (0, 0) takes number 0 * 3 + 2 = 2 and new cell (1, 0) takes 1 * 3 + 2 =
    // 5.
    std::vector<std::vector<int>> columns(3);
    for (int c = 0; c < 3; ++c) {
        const std::vector<int> numbers =
            parseIntList(row.begin()->text(std::array{"MapData", "MapNumber", "MapObjectData"}[c]), '#');
        // Turned clockwise: the new cell (x, y) of a height by width grid was (width - 1 - y, x).
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < height; ++x) columns[c].push_back(numbers[x * width + (width - 1 - y)]);
    }
    // Height goes into the Width column and width into Height, as the turned grid has its sides
    // swapped. The row takes index 4 to fit the place it fills, and it must still be found as a
    // repeat with its count columns at 0.
    const std::string copy = fmt::format("{},{},4,0,0,0,0,0,0,0,{},{},{}\n", height, width, fmt::join(columns[0], "#"),
                                         fmt::join(columns[1], "#"), fmt::join(columns[2], "#"));
    // Both offsets are worked out before the table changes, and the copy ends in its own newline,
    // so the rows after it keep their places.
    table.replace(lineStart(4), lineStart(5) - lineStart(4), copy);
    GameJudgement repeated = mazes.judge(readerOf(turned));
    judgeSet(repeated);
    EXPECT_TRUE(anyFault(repeated, "package 1 stage 4 repeats package 1 stage 3"));
}

TEST(StageSetTest, TheWiringCheckNamesTheBrokenFile) {
    const StageGame& wires = game("DEZADIRI");
    StageFiles files = wires.generate(3);
    // Wire ends are given in steps of 96 to a cell: 384 is cell 4 and 576 is cell 6. The one wire
    // thus reaches the bulb at (6, 4), which asks for 3.
    files["map/2/10.map"] = "4#4#1#0#,\n6#4#2#3#,\n100#384#384#576#384#,\n";
    files["map/2/11.map"] = "4#4#1#0#,\n";
    files.erase("map/3/3.map");
    files["map/1/5.map"] = "2#2#1#0#,\n4#2#2#1#,\n0#2#2#1#,\n100#192#192#384#192#,\n100#192#192#0#192#,\n";
    // The battery's wire is laid at the start of stage 4; if it were all the solution, the stage would start solved.
    files["map/1/4.map"] = "2#2#1#0#,\n4#2#2#1#,\n100#192#192#384#192#,\n";
    // A single call has to name all five files, so one broken file must not end the check of the
    // others.
    const GameJudgement judgement = wires.judge(readerOf(files));
    EXPECT_TRUE(anyFault(judgement, "map/1/4.map: it starts solved"));
    EXPECT_TRUE(anyFault(judgement, "map/2/10.map: the bulb at (6, 4) has the number 3 but 1 wire ends"));
    EXPECT_TRUE(anyFault(judgement, "map/2/11.map: a stage needs a battery and a bulb"));
    EXPECT_TRUE(anyFault(judgement, "map/3/3.map is missing"));
    EXPECT_TRUE(anyFault(judgement, "map/1/5.map: the tutorial expects another layout"));
}

TEST(StageSetTest, TheLinkingCheckNamesTheBrokenRow) {
    // The first file names the table that holds the stages. Cells count along the rows, so in a 5
    // by 5 board cell 8 lies next to cell 3. In row 4 the first path passes 3 and comes back
    // through 8 without stepping between them, and so touches itself. Row 2 covers 20 of 25 cells.
    StageFiles files = {{"data/datafile.csv", "index,datafilename\n0,linkdata\n"},
                        {"data/linkdata.csv",
                         "stage,size_w,size_h,dot\n"
                         "1,5,5,0#1#2#3#4^5#6#7#8#9^10#11#12#13#14^15#16#17#18#19^20#21#22#23#24\n"
                         "2,5,5,0#1#2#3#4^5#6#7#8#9^10#11#12#13#14^15#16#17#18#19\n"
                         "3,3,3,0#1#2^3#4#5^6#7#8\n"
                         "4,5,5,0#1#2#3#4#9#8#7#6#5^10#11#12#13#14^15#16#17#18#19^20#21#22#23#24\n"}};
    const GameJudgement judgement = game("VUVERIDUR").judge(readerOf(files));
    // The closing bracket ends the number, so a row 10 could not be taken for row 1.
    EXPECT_FALSE(anyFault(judgement, "row 1)"));
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 2 (row 2): 5 cells lie on no path"));
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 3 (row 3): the board is 3x3, smaller than 5x5"));
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 4 (row 4): path 1 touches itself"));
    EXPECT_TRUE(anyFault(judgement, "4 stages, where 18 packages of 50 are needed"));
}

TEST(StageSetTest, TheFillingCheckNamesTheBrokenStage) {
    // On a board 3 wide, side neighbours differ by 1 within a row or by 3 between rows. Cells 1
    // and 7 are two rows apart, and 0 and 4 touch only at a corner. The last row uses the number 5
    // a second time.
    StageFiles files = {{"data/fillonline.csv", "stage,w,h,data\n"
                                                "1,3,3,0#1#2#5#4#3#6#7#8\n"
                                                "2,3,3,0#1#2#5#4#3#6#7#8\n"
                                                "3,3,3,4#1#7#3#5\n"
                                                "4,3,3,0#4#8\n"
                                                "5,3,3,8#7#6#3#4#5#2#1#0\n"
                                                "6,2,12,0#1#3#2#4#5#7#6#8#9#11#10#12#13#15#14#16#17#19#18#20#21#23#22\n"
                                                "5,2,2,0#1#3#2\n"}};
    GameJudgement judgement = game("FILL_ONE_LINE").judge(readerOf(files));
    EXPECT_FALSE(anyFault(judgement, "stage 1:"));
    EXPECT_FALSE(anyFault(judgement, "stage 2:"));
    EXPECT_TRUE(anyFault(judgement, "stage 3: cells 1 and 7 are not side neighbours"));
    EXPECT_TRUE(anyFault(judgement, "stage 4: cells 0 and 4 are not side neighbours"));
    EXPECT_TRUE(anyFault(judgement, "stage 6: it is drawn too tall"));
    EXPECT_TRUE(anyFault(judgement, "stage 5: the number is outside 1 to 900 or repeated"));
    // Stage 2 is stage 1 itself, and stage 5 is stage 1 turned half round: the same start in the same shape.
    judgeSet(judgement);
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 2 repeats package 1 stage 1"));
    // The half turn takes cell n to 8 - n, so the path 0, 1, 2, 5 becomes 8, 7, 6, 3.
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 5 repeats package 1 stage 1"));
}

TEST(StageSetTest, TheMazeCheckReplaysEachDashAndNamesTheBrokenRow) {
    const std::string header = "Width,Height,MapIndex,Rotate,BlinkCount,LineCount,BoxCount,ArrowCount,GatewayCount,"
                               "KeyboxCount,MapData,MapNumber,MapObjectData\n";
    // Row 2 is not the second tutorial; 3 numbers its dash backwards; 4 meets a closed lock before the key; 5
    // starts solved; 6 asks for a dash that runs the other way.
    StageFiles files = {
        {"data/MazeRun.csv", header +
                                 "4,4,1,0,0,10,0,0,0,0,1#0#0#4#2#0#0#4#2#0#0#4#2#3#3#3,0#0#0#3#1#0#0#2#2#0#0#1#3#1#2#3,"
                                 "0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#0\n"
                                 "3,1,2,0,0,3,0,0,0,0,1#2#2,0#1#2,0#0#0\n"
                                 "3,1,3,0,0,3,0,0,0,0,1#2#2,0#2#1,0#0#0\n"
                                 "4,1,4,0,0,4,0,0,0,0,1#2#2#2,0#1#2#3,0#61#60#0\n"
                                 "1,1,5,0,0,1,0,0,0,0,1,0,0\n"
                                 "3,1,6,0,0,3,0,0,0,0,2#1#2,1#0#2,0#0#0\n"}};
    const GameJudgement judgement = game("MAZEDASH").judge(readerOf(files));
    EXPECT_FALSE(anyFault(judgement, "row 1)"));
    EXPECT_TRUE(anyFault(judgement, "package 1 stage 2 (row 2): the tutorial maze has changed"));
    EXPECT_TRUE(anyFault(judgement, "(row 3): MapNumber does not ascend along dash 1"));
    EXPECT_TRUE(anyFault(judgement, "(row 4): dash 1 cannot start next to the face"));
    EXPECT_TRUE(anyFault(judgement, "(row 5): it starts solved"));
    // The cells numbered 1 and 2 lie on opposite sides of the middle cell, so a dash towards one
    // side cannot cover both.
    EXPECT_TRUE(anyFault(judgement, "(row 6): dash 1 does not cover sequence 2"));
}

TEST(StageSetTest, TheSlidingBlockCheckRefusesAGoalOnItsExitAndAMomentOfAnotherStage) {
    // Row 2's goal block stands on its exit, held from behind: the way out is open, yet no drag towards it moves.
    // Row 4 is row 3 after its upright block slid down a cell; row 5 has the same blocks on another line.
    const StageFiles files = {{"data/unblock.csv", "Goal,stage,size_w,size_h,data\n"
                                                   "17,1,6,6,2@1@12#13!1@2@14#20\n"
                                                   "17,2,6,6,2@1@16#17!1@1@14#15\n"
                                                   "17,3,6,6,2@1@12#13!1@2@15#21\n"
                                                   "17,4,6,6,2@1@12#13!1@2@9#15\n"
                                                   "17,5,6,6,2@1@12#13!1@2@10#16\n"}};
    // Cell 17 ends the row of cells 12 to 17, so the goal block on 16 and 17 is already out. From
    // stage 3 to stage 4 the upright block goes from 15 and 21 to 9 and 15, which is 6 less and
    // the same column. In stage 5 it stands on 10 and 16, a column it cannot reach by sliding
    // upright.
    const GameJudgement judgement = game("UNBLOCK").judge(readerOf(files));
    EXPECT_TRUE(anyFault(judgement, "stage 2: the goal block stands on its exit"));
    EXPECT_TRUE(anyFault(judgement, "stage 4: its blocks are those of stage 3"));
    // The colon matters: the fault of stage 4 also mentions stage 3, and without the colon it
    // would count against that stage.
    for (const char* fine : {"stage 1:", "stage 3:", "stage 5:"}) EXPECT_FALSE(anyFault(judgement, fine)) << fine;
}

} // namespace
} // namespace lumidor::stagegen
