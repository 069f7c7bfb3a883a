/*
 * Checks the path search on small square grids where 0 is free and 1 is blocked. A search first
 * takes its grid through fnGetMap; fnResetMap may then exchange it, and fnGetPath answers with the
 * cells after the start up to the goal. An empty path stands both for a goal that cannot be
 * reached and for a start that is already there.
 */
#include "games/link/vuveridur/AStar.h"

#include "LinkFixture.h"

#include <gmock/gmock.h>

namespace lumidor {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

AStar::Grid freeGrid(int side) {
    return AStar::Grid(static_cast<std::size_t>(side), std::vector<int>(static_cast<std::size_t>(side), 0));
}

AStar searchOver(const AStar::Grid& grid) {
    AStar search;
    // The width is read from the first row, so the grid needs at least one row; the counts go in
    // as columns, then rows.
    search.fnGetMap(grid, static_cast<int>(grid.front().size()), static_cast<int>(grid.size()));
    return search;
}

struct PathCase {
    const char* name;
    std::vector<GridPos> blocked;
    GridPos start;
    GridPos goal;
    std::vector<GridPos> path;
};

TEST(AStarTest, FindsTheShortestPathThatItsOrderAndTieBreakChoose) {
    const std::vector<PathCase> cases{
        {"free grid, the latest listed node goes first", {}, {0, 0}, {2, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        {"free grid, straight", {}, {0, 0}, {2, 0}, {{1, 0}, {2, 0}}},
        {"around a blocked centre", {{1, 1}}, {0, 1}, {2, 1}, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
        {"a neighbour", {}, {1, 1}, {1, 2}, {{1, 2}}},
        {"a blocked start still leads", {{0, 0}}, {0, 0}, {0, 2}, {{0, 1}, {0, 2}}},
        {"the goal itself", {}, {1, 1}, {1, 1}, {}},
        {"a blocked goal", {{2, 2}}, {0, 0}, {2, 2}, {}},
        {"a goal past the last column", {}, {0, 0}, {3, 0}, {}},
        {"a goal above the first row", {}, {0, 0}, {0, -1}, {}},
    };
    for (const PathCase& each : cases) {
        AStar::Grid grid = freeGrid(3);
        // The outer index is the row, so y comes before x.
        for (const GridPos p : each.blocked) grid[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = 1;
        AStar search = searchOver(grid);
        EXPECT_THAT(search.fnGetPath(each.start, each.goal), ElementsAreArray(each.path)) << each.name;
    }
}

TEST(AStarTest, AnEnclosedGoalComesBackEmptyAfterEachFreeCellAtMostOnce) {
    // A ring of walls round the far corner of a 12 by 12 grid: everything else is searched, once per cell.
    AStar::Grid grid = freeGrid(12);
    for (int i = 8; i < 12; ++i) grid[8][static_cast<std::size_t>(i)] = grid[static_cast<std::size_t>(i)][8] = 1;
    AStar search = searchOver(grid);
    EXPECT_THAT(search.fnGetPath({0, 0}, {11, 11}), IsEmpty());
    // The two walls share corner (8, 8), giving 4 + 4 - 1 = 7 wall cells, and they close off 3 by
    // 3 = 9 cells; 144 - 7 - 9 leaves 128.
    const int freeCells = 12 * 12 - 7 - 9;
    EXPECT_LE(search.lastExpansions(), freeCells);
    EXPECT_GT(search.lastExpansions(), 100) << "it searched the open part before it gave up";

    // The same grid still answers, and a path along the wall is as short as can be.
    EXPECT_EQ(search.fnGetPath({0, 0}, {7, 11}).size(), 18U);
}

TEST(AStarTest, ResetTakesOnlyAGridOfItsOwnSize) {
    AStar search = searchOver(freeGrid(3));
    AStar::Grid wall = freeGrid(3);
    // Column 1 is blocked in all three rows, which cuts the left column off from the right.
    wall[0][1] = wall[1][1] = wall[2][1] = 1;
    search.fnResetMap(wall);
    EXPECT_THAT(search.fnGetPath({0, 0}, {2, 0}), IsEmpty());
    // Were this open grid taken, a path would appear; the empty answer shows that the wall is
    // still in place.
    search.fnResetMap(freeGrid(4));
    EXPECT_THAT(search.fnGetPath({0, 0}, {2, 0}), IsEmpty()) << "a grid of another size is refused";
    search.fnResetMap(freeGrid(3));
    EXPECT_EQ(search.fnGetPath({0, 0}, {2, 0}).size(), 2U);
}

} // namespace
} // namespace lumidor
