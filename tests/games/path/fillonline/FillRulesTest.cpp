/*
 * Feeds touches to the rules of a one-stroke path game and checks the path, the solved state and
 * the revealed cells, then checks which piece and turn a path cell gets. A rules object is built
 * from the cells in solution order and starts its path on the first of them. It carries the path
 * and the reveal count from one call to the next, so the order of touches within a test matters.
 */
#include "games/path/fillonline/FillRules.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

/// A 3 by 2 board without holes, solved left to right along the bottom row and back along the top.
std::vector<FillCell> snake() {
    return {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}};
}

TEST(FillRulesTest, ExtendsBySideStepsAndCutsBackOnAnEarlierCell) {
    FillRules rules(snake());
    ASSERT_EQ(rules.path(), (std::vector<FillCell>{{0, 0}}));
    struct Step {
        FillCell cell;
        FillTouch result;
        std::size_t length;
    };
    // At length 5 the end is (2,0), and the next touch, (1,0), is both beside it and already
    // second in the path. The earlier cell wins, so the path shrinks to 2 instead of growing.
    const Step steps[] = {
        {{0, 0}, FillTouch::Unchanged, 1}, // the end itself
        {{1, 1}, FillTouch::Unchanged, 1}, // a diagonal
        {{2, 0}, FillTouch::Unchanged, 1}, // a skipped cell
        {{1, 0}, FillTouch::Extended, 2},  {{1, 1}, FillTouch::Extended, 3}, {{2, 1}, FillTouch::Extended, 4},
        {{2, 0}, FillTouch::Extended, 5},  {{1, 0}, FillTouch::CutBack, 2},  {{0, 0}, FillTouch::CutBack, 1},
        {{5, 5}, FillTouch::Unchanged, 1}, // not a cell of the stage
    };
    for (const Step& step : steps) {
        EXPECT_EQ(rules.touch(step.cell), step.result) << step.cell.col << "," << step.cell.row;
        EXPECT_EQ(rules.path().size(), step.length) << step.cell.col << "," << step.cell.row;
    }
}

TEST(FillRulesTest, AnyPathOverEveryCellSolvesAndNoneOfAnEmptyStage) {
    FillRules rules(snake());
    // Up first, then along the top and back along the bottom: not the stored solution.
    for (const FillCell cell : std::vector<FillCell>{{0, 1}, {1, 1}, {1, 0}, {2, 0}}) rules.touch(cell);
    // The start and four touches make five of the six cells.
    EXPECT_FALSE(rules.solved());
    rules.touch({2, 1});
    EXPECT_TRUE(rules.solved());

    // With no cells nothing is left uncovered, yet the stage must not count as solved.
    FillRules none({});
    EXPECT_TRUE(none.path().empty());
    EXPECT_FALSE(none.solved());
    EXPECT_EQ(none.touch({0, 0}), FillTouch::Unchanged);
    EXPECT_EQ(none.revealNext(), 0);
}

TEST(FillRulesTest, HintsRevealFiveCellsAfterTheStartAndResetThePath) {
    std::vector<FillCell> line;
    for (int col = 0; col < 8; ++col) line.push_back({col, 0});
    FillRules rules(line);
    // Makes the path two cells long, so that the size of 1 below proves the reset.
    rules.touch({1, 0});
    EXPECT_EQ(rules.revealNext(), 5);
    // The start counts as revealed, hence 1 + 5.
    EXPECT_EQ(rules.revealed(), 6);
    EXPECT_EQ(rules.path().size(), 1U);
    EXPECT_TRUE(rules.hintShown());
    for (int col = 1; col < 6; ++col) rules.touch({col, 0});
    EXPECT_FALSE(rules.hintShown()) << "the path follows every revealed cell";
    rules.touch({6, 0});
    EXPECT_FALSE(rules.hintShown());
    // Column 3 leaves four cells in the path while six are revealed.
    rules.touch({3, 0});
    EXPECT_TRUE(rules.hintShown()) << "cut back before the last revealed cell";
    // Two cells remain: one more hint gives them, and the next gives nothing.
    EXPECT_EQ(rules.revealNext(), 2);
    EXPECT_EQ(rules.revealed(), 8);
    EXPECT_EQ(rules.revealNext(), 0);
    EXPECT_EQ(rules.path().size(), 1U);
}

TEST(FillRulesTest, APathThatCoversRevealedCellsOutOfOrderKeepsTheHintShown) {
    // A 2 by 2 ring: the solution goes right first, the player goes up first.
    FillRules rules({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // The count includes the start, so the whole ring is revealed. The path then covers the same
    // four cells the other way round: solving ignores the order, the hint does not.
    rules.setRevealed(4);
    for (const FillCell cell : std::vector<FillCell>{{0, 1}, {1, 1}, {1, 0}}) rules.touch(cell);
    EXPECT_TRUE(rules.solved());
    EXPECT_TRUE(rules.hintShown());
}

TEST(FillShapeTest, TurnsEachPieceTowardItsNeighbours) {
    struct Case {
        const char* name;
        std::vector<FillCell> path;
        std::size_t index;
        FillPiece piece;
        // Empty means that there is no turn, which is not the same as a turn of 0.
        std::optional<float> turn;
    };
    // The side of the neighbour sets the turn, clockwise: left 0, above 90, right 180, below 270,
    // with rows growing upward. The first cell looks at its next cell, the others at the one
    // before, so a straight going left came from the right and gets 180.
    const Case cases[] = {
        {"one cell", {{1, 1}}, 0, FillPiece::Single, std::nullopt},
        {"start with its neighbour to the left", {{1, 1}, {0, 1}}, 0, FillPiece::End, 0},
        {"start with its neighbour above", {{1, 1}, {1, 2}}, 0, FillPiece::End, 90},
        {"start with its neighbour to the right", {{1, 1}, {2, 1}}, 0, FillPiece::End, 180},
        {"start with its neighbour below", {{1, 1}, {1, 0}}, 0, FillPiece::End, 270},
        {"last cell entered going right", {{0, 1}, {1, 1}}, 1, FillPiece::End, 0},
        {"last cell entered going up", {{1, 0}, {1, 1}}, 1, FillPiece::End, 270},
        {"straight going left", {{2, 1}, {1, 1}, {0, 1}}, 1, FillPiece::Straight, 180},
        {"straight going down", {{1, 2}, {1, 1}, {1, 0}}, 1, FillPiece::Straight, 90},
        {"corner from the left to above", {{0, 1}, {1, 1}, {1, 2}}, 1, FillPiece::Corner, 0},
        {"corner from above to the right", {{1, 2}, {1, 1}, {2, 1}}, 1, FillPiece::Corner, 90},
        {"corner from the right to below", {{2, 1}, {1, 1}, {1, 0}}, 1, FillPiece::Corner, 180},
        {"corner from below to the left", {{1, 0}, {1, 1}, {0, 1}}, 1, FillPiece::Corner, 270},
        {"a jump gives no turn", {{1, 1}, {3, 1}}, 0, FillPiece::End, std::nullopt},
    };
    for (const Case& c : cases) {
        const FillShape shape = fillShapeAt(c.path, c.index);
        EXPECT_EQ(shape.piece, c.piece) << c.name;
        EXPECT_EQ(shape.turn, c.turn) << c.name;
    }
}

} // namespace
} // namespace lumidor
