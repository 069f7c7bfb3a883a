#include "games/fit/cell/CellRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::cell {
namespace {

// Two real hexagon pieces side by side on the board, a decoy, and a lock beside them.
CellStage hexStage() {
    return {.number = 7,
            .locks = {{3, 0}},
            .pieces = {{.id = 4, .decoy = false, .targets = {{0, 0}, {0, 1}, {1, 0}}, .tray = {{4, 1}, {4, 2}, {5, 1}}},
                       // Same shape as piece 4, one column on: an odd move, so rows shift by the half cell.
                       {.id = 9, .decoy = false, .targets = {{1, 1}, {1, 2}, {2, 2}}, .tray = {{8, 1}, {8, 2}, {9, 1}}},
                       {.id = 2, .decoy = true, .targets = {}, .tray = {{12, 1}, {12, 2}}}}};
}

TEST(CellRulesTest, AGoodStageHasNoFaults) {
    EXPECT_TRUE(cellStageFaults(hexStage(), kHoneycellGeometry).empty());
}

TEST(CellRulesTest, EachContentRuleIsNamed) {
    struct Case {
        const char* name;
        void (*spoil)(CellStage&);
        const char* says;
    };
    const Case cases[] = {
        {"a tray cell turned",
         [](CellStage& s) {
             s.pieces[0].tray = {{4, 1}, {5, 1}, {4, 2}};
         },
         "moved"},
        {"lists of unequal length", [](CellStage& s) { s.pieces[0].tray.pop_back(); }, "moved"},
        {"no targets", [](CellStage& s) { s.pieces[0].targets.clear(); }, "no targets"},
        {"a target on a lock",
         [](CellStage& s) {
             s.locks.push_back({0, 0});
         },
         "on a lock"},
        {"shared targets",
         [](CellStage& s) {
             s.pieces[1].targets[0] = {0, 1};
         },
         "another target"},
        {"an id given twice", [](CellStage& s) { s.pieces[1].id = 4; }, "twice"},
        {"an id without a colour", [](CellStage& s) { s.pieces[2].id = 13; }, "outside"},
        {"trays touching",
         [](CellStage& s) {
             s.pieces[2].tray = {{6, 1}, {6, 2}};
         },
         "beside"},
        {"a decoy first", [](CellStage& s) { std::swap(s.pieces[0], s.pieces[2]); }, "after a decoy"},
        {"only decoys", [](CellStage& s) { s.pieces.erase(s.pieces.begin(), s.pieces.begin() + 2); }, "no piece"},
        // Row 5 of an odd column is no cell.
        {"a target off the board",
         [](CellStage& s) {
             s.pieces[1].targets[1] = {1, 5};
         },
         "off the board"},
    };
    for (const Case& c : cases) {
        CellStage stage = hexStage();
        c.spoil(stage);
        const auto faults = cellStageFaults(stage, kHoneycellGeometry);
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.says) != f.npos; }))
            << c.name;
    }
}

TEST(CellRulesTest, HexagonShapesMoveByHalfCellsAndSquaresDoNot) {
    const std::vector<GridCell> pair{{0, 0}, {1, 0}};
    // Odd columns stand half a cell higher: moved to start in one, the pair's right-hand cell is one row up.
    EXPECT_TRUE(sameShape(std::vector<GridCell>{{1, 0}, {2, 1}}, pair, kHoneycellGeometry));
    EXPECT_FALSE(sameShape(std::vector<GridCell>{{1, 0}, {2, 0}}, pair, kHoneycellGeometry));
    EXPECT_TRUE(sameShape(std::vector<GridCell>{{2, 0}, {3, 0}}, pair, kHoneycellGeometry));
    EXPECT_TRUE(sameShape(std::vector<GridCell>{{1, 0}, {2, 0}}, pair, kSquareGeometry));
}

TEST(CellRulesTest, PlacementOpensAndClosesTargetsAndAnyFullCoverSolves) {
    CellBoard board(hexStage(), kHoneycellGeometry);
    EXPECT_EQ(board.openTargets().size(), 6U);
    // The two real pieces have one shape, so each fits the other's place: swapped, they still clear.
    EXPECT_TRUE(board.place(0, board.piece(1).targets));
    EXPECT_FALSE(board.place(1, board.piece(1).targets));
    EXPECT_TRUE(board.place(1, board.piece(0).targets));
    EXPECT_TRUE(board.solved());
    // A lying piece may move onto cells it covers itself; lifted, its cells open again.
    board.lift(0);
    EXPECT_FALSE(board.solved());
    EXPECT_TRUE(board.isOpen({1, 1}));
    EXPECT_TRUE(board.place(0, board.piece(1).targets));
    EXPECT_FALSE(board.canPlace(0, std::vector<GridCell>{{3, 0}, {3, 1}, {4, 0}})); // the lock is no target
}

TEST(CellRulesTest, AStageWithoutTargetsNeverSolves) {
    CellStage stage = hexStage();
    stage.pieces.erase(stage.pieces.begin(), stage.pieces.begin() + 2);
    EXPECT_FALSE(CellBoard(stage, kHoneycellGeometry).solved());
    EXPECT_FALSE(CellBoard().solved());
}

TEST(CellRulesTest, HintsSkipDecoysHintedPiecesAndPiecesOnTheirOwnTargets) {
    CellBoard board(hexStage(), kHoneycellGeometry);
    EXPECT_EQ(board.hintCandidates(), (std::vector<int>{0, 1}));
    board.place(1, board.piece(0).targets); // elsewhere: still a candidate
    EXPECT_EQ(board.hintCandidates(), (std::vector<int>{0, 1}));
    board.lift(1);
    board.place(1, board.piece(1).targets);
    board.setHinted(0);
    EXPECT_TRUE(board.hintCandidates().empty());
    EXPECT_EQ(board.tutorialPiece(1), 1);
    EXPECT_EQ(board.tutorialPiece(2), std::nullopt);
}

TEST(CellRulesTest, ADropMatchesOpenTargetsOnlyInTheShapeOfThePiece) {
    const std::vector<Vec2> open{{0, 0}, {75, 43}, {75, -43}, {150, 0}};
    const std::vector<Vec2> shape{{0, 0}, {40.5F, 23.2F}};
    EXPECT_EQ(matchDrop(std::vector<Vec2>{{3, 2}, {77, 46}}, shape, open, 40), (std::vector<int>{0, 1}));
    // The same cells the other way up point 60 degrees off.
    EXPECT_TRUE(matchDrop(std::vector<Vec2>{{3, 2}, {77, -40}}, shape, open, 40).empty());
    // One cell over nothing: no drop.
    EXPECT_TRUE(matchDrop(std::vector<Vec2>{{3, 2}, {300, 300}}, shape, open, 40).empty());
    // A step along the x axis that dips a hair below it is still the same step.
    EXPECT_EQ(matchDrop(std::vector<Vec2>{{0, 0}, {150, -0.01F}}, std::vector<Vec2>{{0, 0}, {81, 0.01F}},
                        std::vector<Vec2>{{0, 0}, {150, 0}}, 40),
              (std::vector<int>{0, 1}));
}

} // namespace
} // namespace lumidor::cell
