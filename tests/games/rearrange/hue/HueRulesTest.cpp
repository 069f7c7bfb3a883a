/*
 * Checks the colour rules of the board without a scene: the gradient between four corner colours,
 * swaps, locks and pins, the shuffle, the hint, the tutorial move and the closing wave. The
 * gradient gives each place its right colour, and HueBoard compares the colours held now with it
 * to tell which places are wrong. Random choices come in as a function, so cycling can replace
 * them with a fixed list and make shuffles and hints repeatable.
 */
#include "games/rearrange/hue/HueRules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace lumidor::hue {
namespace {

// The corners go bottom left, bottom right, top left, top right. Tests on a single row or column
// fill the corners that must not matter with colours that would show up if used.
tagHUESTAGEINFO stageOf(int w, int h, std::array<Rgb, kHueCorners> corners) {
    return {.size = {static_cast<float>(w), static_cast<float>(h)}, .Color = corners, .stage = 2, .lock_index = 2};
}

Rgb red(int value) {
    return {static_cast<std::uint8_t>(value), 0, 0};
}

/// Picks the same numbers again and again, from the given list.
HueRandom cycling(std::vector<int> picks) {
    // The position in the list lives in the closure and moves on with each call. Picks are clamped
    // to the range asked for, so 3 drawn from 0 to 2 gives 2. The list must not be empty, as its
    // size is the divisor.
    return [picks = std::move(picks), at = std::size_t{0}](int lo, int hi) mutable {
        const int pick = picks[at++ % picks.size()];
        return std::clamp(pick, lo, hi);
    };
}

// The step is the difference divided by the tile count, not by the gaps, and the last tile takes
// the end colour itself. From 0 to 100 over 5 tiles the step is 20, giving 0, 20, 40, 60 and then
// 100. From 10 to 13 the step 3 / 5 is cut to 0, so only the last tile differs.
TEST(HueRulesTest, ALineStepsByItsDifferenceOverTheTileCount) {
    struct Case {
        int from, to;
        std::vector<int> reds;
    };
    for (const Case& c :
         {Case{0, 100, {0, 20, 40, 60, 100}}, Case{100, 0, {100, 80, 60, 40, 0}}, Case{10, 13, {10, 10, 10, 10, 13}}}) {
        const std::vector<Rgb> tiles = hueGradient(stageOf(5, 1, {red(c.from), red(c.to), red(200), red(200)}));
        ASSERT_EQ(tiles.size(), 5U);
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(tiles[k], red(c.reds[k])) << c.from << " to " << c.to << " at " << k;
    }
}

TEST(HueRulesTest, ColumnsStepBetweenTheTwoRowsAndNarrowBoardsUseOnePass) {
    const std::vector<Rgb> square = hueGradient(stageOf(3, 3, {red(0), red(90), red(30), red(120)}));
    // Rows 0 and 2 step by 30 and 30; the middle row steps between them.
    EXPECT_EQ(square[1], red(30));
    // Place 7 is column 1 of row 2: 30 + 90 / 3 = 60.
    EXPECT_EQ(square[7], red(60));
    // Each column rises by 30 over 3 tiles, a step of 10, so the middle row is 0 + 10, 30 + 10 and
    // 90 + 10.
    EXPECT_EQ(square[3], red(10));
    EXPECT_EQ(square[4], red(40));
    EXPECT_EQ(square[5], red(100));

    // A single column runs from the first corner to the third, with a step of 80 / 4 = 20; a
    // single row runs from the first to the second. The 250s must not appear.
    const std::vector<Rgb> column = hueGradient(stageOf(1, 4, {red(0), red(250), red(80), red(250)}));
    EXPECT_EQ(column, (std::vector<Rgb>{red(0), red(20), red(40), red(80)}));
    const std::vector<Rgb> row = hueGradient(stageOf(4, 1, {red(0), red(40), red(250), red(250)}));
    EXPECT_EQ(row, (std::vector<Rgb>{red(0), red(10), red(20), red(40)}));
    EXPECT_EQ(hueGradient(stageOf(1, 1, {red(7), red(8), red(9), red(10)})), std::vector<Rgb>{red(7)});
    EXPECT_TRUE(hueGradient(stageOf(0, 3, {})).empty());
}

class HueBoardTest : public ::testing::Test {
protected:
    // A 4 by 3 board, red rising to the right, blue upward; corners locked, one lock off the board.
    tagHUESTAGEINFO stage = stageOf(4, 3, {Rgb{0, 0, 0}, Rgb{200, 0, 0}, Rgb{0, 0, 240}, Rgb{200, 0, 240}});
    tagHUELOCKINFO lock{
        .lock_index = 2, .lock_w = 4, .lock_h = 3, .lock_pos = {{0, 0}, {3, 0}, {0, 2}, {3, 2}, {9, 9}}};
    // Declared after stage and lock because members are initialised in that order and the board is
    // built from both.
    HueBoard board{stage, &lock};
};

TEST_F(HueBoardTest, OnlyMovableTilesSwapAndTheBoardIsSolvedByColour) {
    EXPECT_TRUE(board.solved());
    EXPECT_EQ(board.movableTiles(), (std::vector<int>{1, 2, 4, 5, 6, 7, 9, 10}));
    EXPECT_FALSE(board.swap(0, 1)) << "a locked tile";
    EXPECT_FALSE(board.swap(1, 1)) << "the tile itself";
    EXPECT_FALSE(board.swap(1, 12)) << "off the board";
    board.pin(2);
    EXPECT_FALSE(board.swap(1, 2)) << "a hinted tile";
    EXPECT_TRUE(board.swap(1, 5));
    EXPECT_FALSE(board.solved());
    EXPECT_EQ(board.wrongTiles(), (std::vector<int>{1, 5}));
    // Swapping back in the other order solves the board again: only the colours count, not how
    // many moves were made.
    EXPECT_TRUE(board.swap(5, 1));
    EXPECT_TRUE(board.solved());
    EXPECT_TRUE(HueBoard(stageOf(0, 0, {}), nullptr).solved());
}

TEST_F(HueBoardTest, TheShuffleMovesOnlyMovableTilesAndTwoTilesComeBackSolved) {
    board.pin(4);
    board.shuffle(cycling({0, 1, 3, 2, 5, 4}));
    for (const int fixed : {0, 3, 4, 8, 11}) EXPECT_FALSE(board.wrong(fixed)) << fixed;
    EXPECT_FALSE(board.solved());
    // Sorting both lists compares them regardless of place, so a colour lost or doubled by the
    // shuffle would show.
    std::vector<Rgb> after = board.colours(), before = hueGradient(stage);
    const auto order = [](const Rgb& a, const Rgb& b) { return std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b); };
    std::ranges::sort(after, order);
    std::ranges::sort(before, order);
    EXPECT_EQ(after, before) << "the same colours, moved about";

    tagHUELOCKINFO most = lock;
    // Locking these six as well leaves only places 1 and 10 movable. Place 6, for instance,
    // becomes column 6 % 4 = 2, row 6 / 4 = 1.
    for (const int cell : {2, 4, 5, 6, 7, 9}) {
        const int row = cell / 4;
        most.lock_pos.push_back({static_cast<float>(cell % 4), static_cast<float>(row)});
    }
    HueBoard two(stage, &most);
    two.shuffle(cycling({0, 0, 1, 0}));
    // An even number of exchanges of one pair puts both tiles back, so this board stays solved
    // after a shuffle.
    EXPECT_TRUE(two.solved()) << "six exchanges of the same two tiles";
}

TEST_F(HueBoardTest, TheHintFindsTheRowTheFirstMovableTileAndTheHolder) {
    EXPECT_FALSE(board.hintRow(cycling({0})));
    board.swap(1, 9);
    board.swap(2, 5);
    // Places 1, 2, 5 and 9 are wrong, in rows 0, 0, 1 and 2. The lowest draw leads to row 0, and a
    // draw of 3 to row 2.
    EXPECT_EQ(board.hintRow(cycling({0})), 0);
    EXPECT_EQ(board.hintRow(cycling({3})), 2);
    EXPECT_EQ(board.firstMovableInRow(0), 1);
    EXPECT_EQ(board.firstMovableInRow(3), std::nullopt);
    // holderOf answers where the colour that belongs at a place lies now: after the swap of 1 and
    // 9, the colour for 1 is at 9.
    EXPECT_EQ(board.holderOf(1), 9);
    EXPECT_EQ(board.holderOf(2), 5);
    board.pin(1);
    EXPECT_EQ(board.firstMovableInRow(0), 2);
}

TEST_F(HueBoardTest, TheTutorialMovesTheLaterOfTwoExchangedTilesOntoTheFirst) {
    EXPECT_FALSE(board.tutorialMove());
    board.swap(2, 6);
    const auto move = board.tutorialMove();
    ASSERT_TRUE(move);
    // Places 2 and 6 are wrong. The target is the lower of them, and the tile to drag is the one
    // holding its colour.
    EXPECT_EQ(move->to, 2);
    EXPECT_EQ(move->from, 6);
}

TEST(HueRulesTest, TheWaveWalksDiagonalsFromTheTopLeftAndStopsAtItsLimit) {
    const auto diagonals = hueWaveDiagonals(5, 7, 31);
    // A board has w + h - 1 diagonals, here 5 + 7 - 1 = 11. The cells of diagonal d satisfy column
    // + (6 - row) = d, so diagonal 2 runs from (0, 4) to (2, 6).
    ASSERT_EQ(diagonals.size(), 11U);
    EXPECT_EQ(diagonals[0], (std::vector<HueCell>{{0, 6}}));
    EXPECT_EQ(diagonals[2], (std::vector<HueCell>{{0, 4}, {1, 5}, {2, 6}}));
    EXPECT_EQ(diagonals[10], (std::vector<HueCell>{{4, 0}}));
    const int cells = std::accumulate(diagonals.begin(), diagonals.end(), 0, [](int sum, const auto& diagonal) {
        return sum + static_cast<int>(diagonal.size());
    });
    EXPECT_EQ(cells, 35);
    EXPECT_EQ(hueWaveDiagonals(16, 17, 31).size(), 31U) << "32 diagonals, the last not reached";
}

} // namespace
} // namespace lumidor::hue
