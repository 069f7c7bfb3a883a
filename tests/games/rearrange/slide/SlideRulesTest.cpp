/*
 * Checks the sliding puzzle's rules without screen or host: a record text becomes stage data,
 * SlideRules builds the board from it, and moves, undo, hints and the walk of the line are called
 * directly by cell number. The walk starts at the start bulb and reports its steps, how many
 * pieces it joined and whether it entered the end bulb. Most boards share one layout with a gap
 * that a single move closes.
 */
#include "games/rearrange/slide/SlideRules.h"

#include "data/TextParse.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A stage from its record text: rows, columns and the tiles, ten numbers each, cells numbered by rows.
tagSLIDESTAGEDATA stage(int rows, int columns, std::string_view tiles) {
    tagSLIDESTAGEDATA data{.SizeW = rows, .SizeH = columns, .stage = 2};
    for (const std::string_view tile : splitList(tiles, '^')) {
        // A tile with fewer than ten numbers is filled up with zeros, so the indexes below stay in
        // range.
        std::vector<int> n = parseIntList(tile, '#');
        n.resize(10, 0);
        // The text gives the type before the kind, so the first two numbers change places here.
        // Cells are split by the row count: with 3 rows, cell 7 is row 1 of column 2.
        data.Data.push_back({.m_nKind = n[1],
                             .m_nType = n[0],
                             .m_nShape = n[2],
                             .m_nDirect = n[3],
                             .m_nValue5 = n[4],
                             .m_nValue6 = n[5],
                             .m_vStartPos = gridCell(n[6], rows),
                             .m_vAnswerPos = gridCell(n[7], rows),
                             .m_bShowLine = n[8] != 0,
                             .m_bAnswerMark = n[9] != 0});
    }
    return data;
}

// 3 by 3, numbered column by column from the bottom: the start bulb in cell 1 faces right, cell 4 is the gap, the
// end bulb in cell 7; a level straight waits below the gap in cell 3, a spare block in cell 0 and a spare curve in 8.
constexpr const char* kGapTiles = "0#0#0#0#0#1#0#0#0#0^1#1#1#1#2#2#1#1#1#1^0#0#2#1#0#1#3#3#0#1^"
                                  "2#1#0#0#1#0#4#4#1#0^0#0#3#2#0#1#8#8#0#0";
// The shared tiles leave cell 7 out, and the end bulb is added as the last tile, so a test can
// choose the side to which it opens.
std::string gapStage(const char* endBulb) {
    return std::string(kGapTiles) + "^" + endBulb;
}
// The end bulbs used with this layout differ in their second and fourth numbers alone: 3 opens
// left, 4 upwards, and 1 turns the closed side to the line.
constexpr const char* kOpenLeft = "4#3#4#3#2#2#7#7#1#1";

TEST(SlideRulesTest, ANonSquareBoardHasSizeHColumnsAndNumbersCellsByRows) {
    const SlideRules rules(stage(2, 3, "0#0#2#1#0#1#3#3#0#1"), {});
    EXPECT_EQ(rules.rows(), 2);
    EXPECT_EQ(rules.columns(), 3);
    ASSERT_EQ(rules.tiles().size(), 6U);
    // A cell is given as row, then column. Cell 3 with 2 rows is column 1, row 1; counting by the
    // 3 columns instead would put it elsewhere.
    const auto at = rules.tileAt({1, 1});
    ASSERT_TRUE(at);
    EXPECT_EQ(rules.tiles()[static_cast<std::size_t>(*at)].piece.lineType, kSlideStraight);
    EXPECT_FALSE(rules.tileAt({2, 0}));
    EXPECT_FALSE(rules.tileAt({0, 3}));
}

TEST(SlideRulesTest, ABoardOutsideOneToTheMostSideIsEmptyAndNamedAsTheProblem) {
    const std::pair<int, int> refused[] = {
        {2147483647, 2147483647}, {3, 100000}, {0, 3}, {3, -1}, {kSlideMostSide + 1, 3}};
    // A refused record still gives a rules object that can be asked: it has no tiles, and its walk
    // is simply not joined.
    for (const auto& [rows, columns] : refused) {
        const tagSLIDESTAGEDATA record = stage(rows, columns, "0#0#2#1#0#1#3#3#0#1");
        EXPECT_THAT(slideStageProblem(record), testing::HasSubstr(fmt::format("{} by {}", rows, columns)));
        const SlideRules rules(record, {});
        EXPECT_THAT(rules.tiles(), IsEmpty());
        EXPECT_FALSE(rules.walk().joined);
    }
    // The most side itself is still allowed; one more, in the list above, is not.
    const tagSLIDESTAGEDATA largest = stage(kSlideMostSide, kSlideMostSide, "");
    EXPECT_EQ(slideStageProblem(largest), "");
    EXPECT_EQ(SlideRules(largest, {}).tiles().size(), static_cast<std::size_t>(kSlideMostSide * kSlideMostSide));
}

TEST(SlideRulesTest, TheLineJoinsOnlyThroughTheEndBulbsOpenSide) {
    struct Case {
        const char* name;
        const char* endBulb;
        bool joined;
    };
    const Case cases[] = {
        {"open towards the line", kOpenLeft, true},
        {"closed side towards the line", "4#1#4#1#2#2#7#7#1#1", false},
        {"open upwards", "4#4#4#4#2#2#7#7#1#1", false},
    };
    for (const Case& c : cases) {
        SlideRules rules(stage(3, 3, gapStage(c.endBulb)), {});
        EXPECT_FALSE(rules.walk().joined) << c.name;
        rules.move(3, 4, false);
        // The straight counts as connected even when the end bulb refuses the line, so
        // connectCount alone does not tell a solved board.
        const SlideWalk walk = rules.walk();
        EXPECT_EQ(walk.joined, c.joined) << c.name;
        EXPECT_EQ(walk.connectCount, 1) << c.name;
    }
}

TEST(SlideRulesTest, TheWalkStopsAtTheDraggedPieceAndTracesCurves) {
    SlideRules rules(stage(3, 3, gapStage(kOpenLeft)), {});
    rules.move(3, 4, false);
    // Cell {1, 1} is cell 4, where the straight now stands. Leaving it out ends the walk after the
    // start bulb, hence one step.
    const SlideWalk skipped = rules.walk(SlideCell{1, 1});
    EXPECT_FALSE(skipped.joined);
    ASSERT_EQ(skipped.steps.size(), 1U);
    // A curve joining bottom and left, entered from the left, turns the line down into the end bulb.
    const SlideRules curve(stage(2, 2, "1#1#1#1#2#2#1#1#1#1^0#0#3#3#1#1#3#3#1#1^4#4#4#4#2#2#2#2#1#1"), {});
    // The bulb in cell 1, the curve in cell 3 and the bulb in cell 2 make three steps, but the
    // count takes the curve alone. Entry and exit name the direction of travel, so Right means
    // coming in through the left side.
    const SlideWalk walk = curve.walk();
    EXPECT_TRUE(walk.joined);
    ASSERT_EQ(walk.steps.size(), 3U);
    EXPECT_EQ(walk.steps[1].entry, SlideTravel::Right);
    EXPECT_EQ(walk.steps[1].exit, SlideTravel::Down);
    EXPECT_EQ(walk.connectCount, 1);
}

TEST(SlideRulesTest, UndoTakesBackOneMoveAndBulbsAndFixedCellsNeverMove) {
    SlideRules rules(stage(3, 3, gapStage(kOpenLeft)), {});
    EXPECT_FALSE(rules.canDrag(1));
    EXPECT_FALSE(rules.canDrag(7));
    EXPECT_TRUE(rules.canDrag(3));
    rules.move(3, 4, false);
    // The block takes the cell that the straight has just left, so the two moves have to be undone
    // last first. One undo puts the block back in cell 0 and leaves the line joined.
    rules.move(0, 3, false);
    ASSERT_EQ(rules.undoList().size(), 2U);
    EXPECT_TRUE(rules.undo());
    EXPECT_EQ(rules.tiles()[0].piece.blockType, kSlideMovableBlock);
    EXPECT_TRUE(rules.walk().joined);
    rules.rewindAll();
    EXPECT_THAT(rules.undoList(), IsEmpty());
    EXPECT_FALSE(rules.undo());
    EXPECT_EQ(rules.tiles()[3].piece.lineType, kSlideStraight);
}

TEST(SlideRulesTest, AHintTakesOnlySparesAndTheRemovedPieceStaysGoneInARebuild) {
    SlideRules rules(stage(3, 3, gapStage(kOpenLeft)), {});
    // Moved away and rewound, the block is offered at its starting cell 0 again. The straight in
    // cell 3 is movable too but is needed for the line, so it is not listed.
    rules.move(0, 5, false);
    rules.rewindAll();
    EXPECT_THAT(rules.hintCandidates(), ElementsAre(0, 8));
    rules.removePiece(8);
    EXPECT_FALSE(rules.tiles()[8].occupied());
    // The second argument names cells whose pieces were taken: {2, 2} is cell 8, 2 times 3 rows
    // plus 2. The record still holds that piece, so a rebuild without the list would bring it
    // back.
    const SlideRules rebuilt(stage(3, 3, gapStage(kOpenLeft)), {SlideCell{2, 2}});
    EXPECT_THAT(rebuilt.hintCandidates(), ElementsAre(0));
    EXPECT_FALSE(rebuilt.tiles()[8].occupied());
}

} // namespace
} // namespace lumidor
