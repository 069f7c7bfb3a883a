/*
 * Clears a maze stage by swiping: swipesOf turns the numbered dashes of the stage's table row into
 * swipes, and solve drags them one after another from one fixed point, waiting longer after longer
 * dashes. start must have succeeded first, because solve opens nothing itself and looks at the
 * running game only after the last swipe. Both return an empty string on success and a sentence on
 * failure.
 */
#include "drive/MazeDashPlayer.h"

#include "core/GameBase.h"
#include "data/TableFile.h"
#include "data/TextParse.h"
#include "present/GameMath.h"

#include <fmt/format.h>

#include <array>
#include <climits>
#include <optional>

namespace lumidor {
namespace {

constexpr const char* kStageFile = "data/MazeRun.csv";
constexpr Vec2 kBoardCentre{360, 700};
constexpr float kSwipe = 150;
// A dash of 4 cells is given 4 * 0.05 + 0.3 = 0.5 s before the next swipe.
constexpr float kPerCell = 0.05F;
constexpr float kSettle = 0.3F;
constexpr float kAfterSolved = 3.5F;

struct Cell {
    int x = 0;
    int y = 0;
    // The dash the cell belongs to: 1 marks the start, and the swipes are made for 2 and up.
    int sequence = 0;
    // The cell's place within its dash; the highest one is where the dash ends.
    int order = 0;
};

/// The solution's dashes as screen swipes, read from the stage table here, so that the player needs nothing of the
/// game's own reading: from each dash's end the next dash begins at its neighbour with the lowest order.
struct Swipe {
    Vec2 offset;
    int cells = 0;
};

std::optional<std::vector<Swipe>> swipesOf(int stageNumber) {
    const Table table(loadText(kStageFile, TableForm::Enciphered));
    for (const TableRow& row : table) {
        if (row.number("MapIndex") != stageNumber) continue;
        const int width = row.number("Width");
        const std::vector<int> ids = parseIntList(row.text("MapData"), '#');
        const std::vector<int> orders = parseIntList(row.text("MapNumber"), '#');
        // Checked before the loop, which divides by the width and reads both lists with one index.
        if (width <= 0 || ids.size() != orders.size()) return std::nullopt;
        std::vector<Cell> cells;
        int last = 0;
        for (int n = 0; n < std::ssize(ids); ++n)
            if (ids[n] > 0) {
                // Cells are listed row by row: with a width of 5, entry 7 is x 2, y 1.
                cells.push_back({n % width, n / width, ids[n], orders[n]});
                last = std::max(last, ids[n]);
            }
        const auto start = std::ranges::find(cells, 1, &Cell::sequence);
        if (start == cells.end()) return std::nullopt;
        Cell face = *start;
        // Screen offsets of the map's up, right, down and left on a board turned clockwise by quarter turns.
        constexpr std::array<Vec2, 4> kScreen{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        constexpr std::array<std::array<int, 2>, 4> kMap{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
        // Each quarter turn moves a direction one place on in kScreen, so kMap and kScreen must
        // keep the same order.
        const int turns = row.number("Rotate") / 90;
        std::vector<Swipe> swipes;
        for (int k = 2; k <= last; ++k) {
            int best = -1, bestOrder = INT_MAX, count = 0;
            Cell end{};
            for (const Cell& cell : cells) {
                if (cell.sequence != k) continue;
                ++count;
                // The blank end has sequence 0, so the first cell of the dash always replaces it,
                // whatever its order.
                if (end.sequence != k || cell.order > end.order) end = cell;
                for (int d = 0; d < 4; ++d)
                    if (cell.x - face.x == kMap[d][0] && cell.y - face.y == kMap[d][1] && cell.order < bestOrder) {
                        best = d;
                        bestOrder = cell.order;
                    }
            }
            // Reached when number k is missing or no cell of it touches the last dash's end.
            if (best < 0) return std::nullopt;
            // Map left is 3; with Rotate 90 it becomes (3 + 1) % 4 = 0, a swipe up by 150.
            swipes.push_back({kScreen[static_cast<std::size_t>((best + turns) % 4)] * kSwipe, count});
            face = end;
        }
        return swipes;
    }
    return std::nullopt;
}

std::string start(HeadlessGame& game, const StageId& id) {
    if (std::string error = startAsTheStageListDoes(game, id); !error.empty()) return error;
    game.advance(1);
    const GameBase* host = GameBase::getShareGameBase();
    if (!host || host->getRunningGameName() != MAZEDASH) return "the stage did not start";
    return {};
}

std::string solve(HeadlessGame& game, const StageId& id) {
    const int number = stageNumber(id.package, id.stage);
    const std::optional<std::vector<Swipe>> swipes = swipesOf(number);
    if (!swipes) return fmt::format("{} has no playable stage {}", kStageFile, number);
    const Vec2 centre = HeadlessGame::toDesign(GameMath::fnDisPlaySizeToPos(kBoardCentre));
    for (const Swipe& swipe : *swipes) {
        const std::array points{centre, centre + swipe.offset};
        game.drag(points);
        game.wait(kPerCell * static_cast<float>(swipe.cells) + kSettle);
    }
    game.wait(kAfterSolved);
    const GameBase* host = GameBase::getShareGameBase();
    const GameLayer* running = host ? host->getRunningGame() : nullptr;
    // A game that has left the screen counts as not cleared.
    if (!running || !running->fnIsSolved()) return "the board did not clear";
    return clearRecorded(id);
}

} // namespace

GamePlayer mazeDashPlayer() {
    return {MAZEDASH, start, solve};
}

} // namespace lumidor
