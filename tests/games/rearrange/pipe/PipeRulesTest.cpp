#include "games/rearrange/pipe/PipeRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumidor::pipe {
namespace {

/// One record tile: place, both layers' types, answers and starts, and a colour for a source or goal.
struct T {
    int x, y, type0, type1, answer0, answer1, start0, start1, color;
};

tagPIPESTAGEINFO stageOf(int w, int h, const std::vector<T>& tiles) {
    tagPIPESTAGEINFO stage{.size = {static_cast<float>(w), static_cast<float>(h)}, .stage = 1, .data = {}};
    for (const T& t : tiles)
        stage.data.push_back({t.x, t.y, t.type0, t.type1, t.answer0, t.answer1, t.start0, t.start1, t.color, 0});
    return stage;
}

int colorAt(const PipeRules& rules, int x, int y, int layer = 0) {
    return rules.tiles()[rules.tileAt(x, y)].layer[layer].color;
}

// A source on the left, a junction in the middle sending the flow on right and up, goals at both ends.
std::vector<T> junctionTiles(int crossRot) {
    return {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1},
            {1, 0, kStraight, kCrossPiece, 0, kUp, 0, crossRot, 0},
            {2, 0, kGoal, 0, kLeft, 0, kLeft, 0, 1},
            {1, 1, kGoal, 0, kDown, 0, kDown, 0, 1}};
}

TEST(PipeRulesTest, JunctionNeedsBothBranches) {
    PipeRules both(stageOf(3, 2, junctionTiles(kUp)));
    EXPECT_TRUE(both.check().solved);
    EXPECT_EQ(colorAt(both, 1, 0, 0), 1);
    EXPECT_EQ(colorAt(both, 1, 0, 1), 1);

    std::vector<T> oneGoal = junctionTiles(kUp);
    oneGoal.pop_back();
    PipeRules lone(stageOf(3, 2, oneGoal));
    EXPECT_FALSE(lone.check().solved);
    EXPECT_TRUE(lone.tiles()[lone.tileAt(2, 0)].lit); // the straight branch still reaches its goal

    // A cross piece turned away from its goal sends the branch off the board.
    PipeRules turned(stageOf(3, 2, junctionTiles(kDown)));
    EXPECT_FALSE(turned.check().solved);
}

TEST(PipeRulesTest, TurnsReadAsQuarterTurnsAndABoardTooLargeIsNotComplete) {
    // A straight whose answer and start are written with whole turns added: 2^31 - 1 and -3 quarter turns.
    PipeRules rules(stageOf(3, 1,
                            {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1},
                             {1, 0, kStraight, 0, 2147483647, 0, -3, 0, 0},
                             {2, 0, kGoal, 0, kLeft, 0, kLeft, 0, 1}}));
    const PipeLayer& straight = rules.tiles()[rules.tileAt(1, 0)].layer[0];
    EXPECT_EQ(straight.answer, 3);
    EXPECT_EQ(straight.rot, 1);
    EXPECT_FALSE(rules.check().solved) << "a straight turned by one quarter stands upright";
    rules.turn(rules.tileAt(1, 0));
    EXPECT_TRUE(rules.check().solved);

    const PipeRules wide(stageOf(kPipeMostSide + 1, 2, {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1}}));
    EXPECT_FALSE(wide.complete());
    EXPECT_TRUE(wide.tiles().empty());
    EXPECT_TRUE(PipeRules(stageOf(kPipeMostSide, kPipeMostSide, {})).complete());
}

TEST(PipeRulesTest, CrossingCarriesTwoColours) {
    // Colour 1 runs left to right along row 1, colour 2 bottom to top along column 1; they share the middle tile.
    PipeRules rules(stageOf(3, 3,
                            {{0, 1, kSource, 0, kRight, 0, kRight, 0, 1},
                             {2, 1, kGoal, 0, kLeft, 0, kLeft, 0, 1},
                             {1, 0, kSource, 0, kUp, 0, kUp, 0, 2},
                             {1, 2, kGoal, 0, kDown, 0, kDown, 0, 2},
                             {1, 1, kStraight, kStraight, 0, 1, 0, 1, 0}}));
    EXPECT_TRUE(rules.check().solved);
    EXPECT_EQ(colorAt(rules, 1, 1, 0), 1);
    EXPECT_EQ(colorAt(rules, 1, 1, 1), 2);
    // Both layers turn together; a quarter turn swaps them, which still carries both.
    EXPECT_TRUE(rules.turn(rules.tileAt(1, 1)));
    EXPECT_TRUE(rules.check().solved);
    EXPECT_EQ(colorAt(rules, 1, 1, 0), 2);
    EXPECT_EQ(colorAt(rules, 1, 1, 1), 1);
}

TEST(PipeRulesTest, GoalsLightOnlyFromTheirInletAndColour) {
    struct Case {
        const char* what;
        int goalRot;
        int goalColor;
        bool solved;
    };
    for (const Case& c : {Case{"facing the flow", kLeft, 1, true}, Case{"entered sideways", kUp, 1, false},
                          Case{"facing away", kRight, 1, false}, Case{"another colour", kLeft, 2, false}}) {
        PipeRules rules(stageOf(3, 1,
                                {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1},
                                 {1, 0, kStraight, 0, 0, 0, 0, 0, 0},
                                 {2, 0, kGoal, 0, c.goalRot, 0, c.goalRot, 0, c.goalColor}}));
        const FlowResult result = rules.check();
        EXPECT_EQ(result.solved, c.solved) << c.what;
        EXPECT_EQ(rules.tiles()[rules.tileAt(2, 0)].lit, c.solved) << c.what;
        EXPECT_EQ(colorAt(rules, 1, 0), 1) << c.what; // the pipe is lit as far as it is joined
    }
}

TEST(PipeRulesTest, HeadOnSourcesSplitThePipeAlsoThroughAHintedTile) {
    // Two sources face each other over five straights: each half takes the nearer colour, the later source the middle.
    std::vector<T> tiles = {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1}, {6, 0, kSource, 0, kLeft, 0, kLeft, 0, 2}};
    for (int x = 1; x <= 5; ++x) tiles.push_back({x, 0, kStraight, 0, 0, 0, x == 3 ? 1 : 0, 0, 0});
    for (const bool hinted : {false, true}) {
        PipeRules rules(stageOf(7, 1, tiles));
        if (hinted)
            rules.fixTile(rules.tileAt(3, 0));
        else
            rules.turn(rules.tileAt(3, 0));
        EXPECT_FALSE(rules.check().solved);
        const std::vector<int> want = {1, 1, 2, 2, 2};
        for (int x = 1; x <= 5; ++x) EXPECT_EQ(colorAt(rules, x, 0), want[x - 1]) << "x " << x << " hinted " << hinted;
    }
}

TEST(PipeRulesTest, TurningMovesPipesOnlyAndGoalsSoundOnce) {
    PipeRules rules(stageOf(3, 1,
                            {{0, 0, kSource, 0, kRight, 0, kUp, 0, 1},
                             {1, 0, kStraight, 0, 0, 0, 1, 0, 0},
                             {2, 0, kGoal, 0, kLeft, 0, kDown, 0, 1}}));
    // The source and goal stand at their answers whatever the start says, and do not turn.
    EXPECT_EQ(rules.tiles()[rules.tileAt(0, 0)].layer[0].rot, kRight);
    EXPECT_FALSE(rules.turn(rules.tileAt(0, 0)));
    EXPECT_FALSE(rules.turn(rules.tileAt(2, 0)));
    EXPECT_FALSE(rules.check(true).solved);
    EXPECT_FALSE(rules.solved());
    EXPECT_TRUE(rules.turn(rules.tileAt(1, 0)));
    EXPECT_TRUE(rules.solved()) << "solved from the turn on, before a check repaints anything";
    rules.setRotations(rules.tileAt(1, 0), 1, 0);
    EXPECT_FALSE(rules.solved()) << "and no longer once it is turned back";
    rules.fixTile(rules.tileAt(1, 0));
    EXPECT_TRUE(rules.solved());
    FlowResult first = rules.check();
    EXPECT_TRUE(first.solved);
    EXPECT_TRUE(first.firstLit);
    EXPECT_EQ(first.newlyLit, std::vector<int>{rules.tileAt(2, 0)});
    FlowResult again = rules.check();
    EXPECT_FALSE(again.firstLit);
    EXPECT_TRUE(again.newlyLit.empty());
}

TEST(PipeRulesTest, HintPicksOnlyWrongCurvesAndStraights) {
    // Row 0: a curve off by one, a straight turned by half, a crossing off by one, a junction whose straight lies
    // right but whose cross piece points back, a junction whose straight lies across, a lone cross piece.
    PipeRules rules(stageOf(7, 1,
                            {{0, 0, kCurve, 0, 0, 0, 1, 0, 0},
                             {1, 0, kStraight, 0, 0, 0, 2, 0, 0},
                             {2, 0, kStraight, kStraight, 0, 1, 1, 2, 0},
                             {3, 0, kStraight, kCrossPiece, 0, 1, 2, 3, 0},
                             {4, 0, kStraight, kCrossPiece, 0, 1, 1, 2, 0},
                             {5, 0, kCrossPiece, 0, 0, 0, 1, 0, 0},
                             {6, 0, kCurve, 0, 2, 0, 3, 0, 0}}));
    EXPECT_EQ(rules.hintCandidates(), (std::vector<int>{rules.tileAt(0, 0), rules.tileAt(4, 0), rules.tileAt(6, 0)}));
    rules.fixTile(rules.tileAt(6, 0));
    EXPECT_EQ(rules.tiles()[rules.tileAt(6, 0)].layer[0].rot, 2);
    EXPECT_EQ(rules.hintCandidates(), (std::vector<int>{rules.tileAt(0, 0), rules.tileAt(4, 0)}));
    // The tutorial counts a straight by its axis and any other piece by its exact turn.
    EXPECT_TRUE(rules.inPlace(rules.tileAt(1, 0)));
    EXPECT_FALSE(rules.inPlace(rules.tileAt(0, 0)));
    EXPECT_FALSE(rules.inPlace(rules.tileAt(3, 0)));
}

TEST(PipeRulesTest, RecordTilesOutsideTheBoardEndTheBuild) {
    PipeRules rules(stageOf(2, 1,
                            {{0, 0, kSource, 0, kRight, 0, kRight, 0, 1},
                             {5, 0, kGoal, 0, kLeft, 0, kLeft, 0, 1},
                             {1, 0, kGoal, 0, kLeft, 0, kLeft, 0, 1}}));
    EXPECT_FALSE(rules.complete());
    EXPECT_EQ(rules.recordTiles().size(), 1U);
    EXPECT_FALSE(rules.check().solved);
    // Without sources the board counts as solved; the game never builds such a stage from its table.
    PipeRules empty(stageOf(2, 2, {}));
    EXPECT_TRUE(empty.check().solved);
}

TEST(PipeRulesTest, AFlowInALoopEnds) {
    // Two curves of one tile that share a side, which no stage may hold: the flow comes up from the source, circles
    // the ring and enters the shared tile again through its other curve, round and round. The check must still end.
    PipeRules rules(stageOf(2, 3,
                            {{0, 0, kSource, 0, kUp, 0, kUp, 0, 1},
                             {0, 1, kCurve, kCurve, 0, 1, 0, 1, 0},
                             {1, 1, kCurve, 0, 3, 0, 3, 0, 0},
                             {1, 2, kCurve, 0, 2, 0, 2, 0, 0},
                             {0, 2, kCurve, 0, 1, 0, 1, 0, 0}}));
    EXPECT_FALSE(rules.check().solved);
    EXPECT_EQ(colorAt(rules, 1, 2), 1);
}

} // namespace
} // namespace lumidor::pipe
