#include "UnblockPuzzle.h"

#include "Symmetry.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace lumidor::stagegen {
namespace {

constexpr int kLargestSide = 8; // the cells of a board fit one 64-bit mask
constexpr int kOrdinaryRole = 1;
constexpr int kGoalRole = 2;
constexpr int kHorizontal = 1;
constexpr int kVertical = 2;
constexpr int kExitMark = 3;

using Mask = std::uint64_t;

Mask bit(int side, int x, int y) {
    return Mask{1} << (y * side + x);
}

Mask cellsOf(int side, const SlideBlock& block, int at) {
    Mask mask = 0;
    for (int i = 0; i < block.length; ++i)
        mask |= block.horizontal ? bit(side, at + i, block.y) : bit(side, block.x, at + i);
    return mask;
}

int placeOf(const SlideBlock& block) {
    return block.horizontal ? block.x : block.y;
}

constexpr int kPlaceBits = 3; // a place along an axis of at most 8 cells

/// Every block's place along its axis, packed three bits each.
using Places = std::uint64_t;

int placeIn(Places places, std::size_t block) {
    return static_cast<int>((places >> (kPlaceBits * block)) & ((1U << kPlaceBits) - 1));
}

Places withPlace(Places places, std::size_t block, int at) {
    const Places mask = ((Places{1} << kPlaceBits) - 1) << (kPlaceBits * block);
    return (places & ~mask) | (static_cast<Places>(at) << (kPlaceBits * block));
}

/// The placements of a fixed set of blocks: only the coordinate along each block's axis changes.
struct Layout {
    const SlideBoard& board;

    Mask cellsAt(Places places, std::size_t block) const {
        return cellsOf(board.side, board.blocks[block], placeIn(places, block));
    }

    Mask occupied(Places places) const {
        Mask mask = 0;
        for (std::size_t i = 0; i < board.blocks.size(); ++i) mask |= cellsAt(places, i);
        return mask;
    }

    bool free(Mask occupied, int x, int y) const {
        return x >= 0 && y >= 0 && x < board.side && y < board.side && (occupied & bit(board.side, x, y)) == 0;
    }

    bool clearableAt(Places places) const {
        const SlideBlock& goal = board.blocks.front();
        const Mask others = occupied(places) & ~cellsAt(places, 0);
        const int low = placeIn(places, 0), high = low + goal.length - 1, last = board.side - 1;
        const bool farExit = goal.horizontal ? board.exitX != 0 : board.exitY != 0;
        auto lineFree = [&](int at) { return goal.horizontal ? free(others, at, goal.y) : free(others, goal.x, at); };
        for (int at = farExit ? high + 1 : 0; at <= (farExit ? last : low - 1); ++at)
            if (!lineFree(at)) return false;
        // Half a cell of travel either way clears; a block pressed against the exit must back off.
        return farExit ? (high < last || lineFree(low - 1)) : (low > 0 || lineFree(high + 1));
    }

    template <class Visit>
    void eachMove(Places places, Visit visit) const {
        const Mask all = occupied(places);
        for (std::size_t i = 0; i < board.blocks.size(); ++i) {
            const SlideBlock& block = board.blocks[i];
            const int from = placeIn(places, i);
            const Mask others = all & ~cellsOf(board.side, block, from);
            for (const int step : {-1, 1})
                for (int at = from + step;; at += step) {
                    if (at < 0 || at + block.length > board.side || (cellsOf(board.side, block, at) & others) != 0)
                        break;
                    visit(withPlace(places, i, at));
                }
        }
    }
};

Places placesOf(const SlideBoard& board) {
    Places places = 0;
    for (std::size_t i = 0; i < board.blocks.size(); ++i) places = withPlace(places, i, placeOf(board.blocks[i]));
    return places;
}

SlideBoard boardAt(const SlideBoard& board, Places places) {
    SlideBoard placed = board;
    for (std::size_t i = 0; i < placed.blocks.size(); ++i)
        (placed.blocks[i].horizontal ? placed.blocks[i].x : placed.blocks[i].y) = placeIn(places, i);
    return placed;
}

} // namespace

bool fitsTogether(const SlideBoard& board) {
    if (board.side < 2 || board.side > kLargestSide || board.blocks.empty() ||
        board.blocks.size() * kPlaceBits > sizeof(Places) * 8)
        return false;
    Mask seen = 0;
    for (const SlideBlock& block : board.blocks) {
        const int endX = block.x + (block.horizontal ? block.length - 1 : 0);
        const int endY = block.y + (block.horizontal ? 0 : block.length - 1);
        if (block.length < 2 || block.x < 0 || block.y < 0 || endX >= board.side || endY >= board.side) return false;
        const Mask cells = cellsOf(board.side, block, placeOf(block));
        if ((cells & seen) != 0) return false;
        seen |= cells;
    }
    return true;
}

bool clearable(const SlideBoard& board) {
    return fitsTogether(board) && Layout{board}.clearableAt(placesOf(board));
}

std::optional<SlideSpace> exploreSpace(const SlideBoard& board, std::size_t cap) {
    if (!fitsTogether(board)) return std::nullopt;
    const Layout layout{board};
    std::unordered_map<Places, int> index;
    std::vector<Places> states{placesOf(board)};
    index.emplace(states.front(), 0);
    // Each placement's neighbours, laid end to end: those of placement i run from starts[i] to starts[i + 1].
    std::vector<int> links;
    std::vector<std::size_t> starts{0};
    for (std::size_t at = 0; at < states.size(); ++at) {
        layout.eachMove(states[at], [&](Places next) {
            const auto [found, fresh] = index.emplace(next, static_cast<int>(states.size()));
            if (fresh) states.push_back(next);
            links.push_back(found->second);
        });
        starts.push_back(links.size());
        if (states.size() > cap) return std::nullopt;
    }
    // Moves are reversible, so the fewest moves from every placement come from one search out of the clearable ones.
    SlideSpace space;
    space.moves.assign(states.size(), 0);
    std::vector<int> queue;
    queue.reserve(states.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        if (layout.clearableAt(states[i])) {
            space.moves[i] = 1;
            queue.push_back(static_cast<int>(i));
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto here = static_cast<std::size_t>(queue[head]);
        for (std::size_t link = starts[here]; link < starts[here + 1]; ++link) {
            const auto next = static_cast<std::size_t>(links[link]);
            if (space.moves[next] == 0) {
                space.moves[next] = space.moves[here] + 1;
                queue.push_back(static_cast<int>(next));
            }
        }
    }
    space.board = board;
    space.places = std::move(states);
    return space;
}

SlideBoard SlideSpace::at(std::size_t index) const {
    return boardAt(board, places[index]);
}

int fewestMoves(const SlideBoard& board, std::size_t cap) {
    if (!fitsTogether(board)) return 0;
    const Layout layout{board};
    std::unordered_map<Places, int> moves{{placesOf(board), 0}};
    std::deque<Places> queue{placesOf(board)};
    while (!queue.empty() && moves.size() <= cap) {
        const Places here = queue.front();
        queue.pop_front();
        const int depth = moves[here];
        if (layout.clearableAt(here)) return depth + 1;
        layout.eachMove(here, [&](Places next) {
            if (moves.emplace(next, depth + 1).second) queue.push_back(next);
        });
    }
    return 0;
}

std::optional<std::vector<SlideStep>> solveBoard(const SlideBoard& board, std::size_t cap) {
    if (!fitsTogether(board)) return std::nullopt;
    const Layout layout{board};
    const Places start = placesOf(board);
    std::unordered_map<Places, Places> cameFrom{{start, start}};
    std::deque<Places> queue{start};
    while (!queue.empty() && cameFrom.size() <= cap) {
        const Places here = queue.front();
        queue.pop_front();
        if (layout.clearableAt(here)) {
            std::vector<SlideStep> steps;
            for (Places at = here; at != start; at = cameFrom[at]) {
                const Places before = cameFrom[at];
                for (std::size_t i = 0; i < board.blocks.size(); ++i)
                    if (placeIn(at, i) != placeIn(before, i)) steps.push_back({i, placeIn(at, i)});
            }
            std::ranges::reverse(steps);
            return steps;
        }
        layout.eachMove(here, [&](Places next) {
            if (cameFrom.emplace(next, here).second) queue.push_back(next);
        });
    }
    return std::nullopt;
}

std::string slideRow(int stage, const SlideBoard& board) {
    std::string data;
    for (const SlideBlock& block : board.blocks) {
        std::string cells;
        for (int i = 0; i < block.length; ++i) {
            const int x = block.x + (block.horizontal ? i : 0), y = block.y + (block.horizontal ? 0 : i);
            cells += fmt::format("{}{}", i ? "#" : "", y * board.side + x);
        }
        data += fmt::format("{}{}@{}@{}", data.empty() ? "" : "!", block.goal ? kGoalRole : kOrdinaryRole,
                            block.horizontal ? kHorizontal : kVertical, cells);
    }
    return fmt::format("{},{},{},{},{}\n", board.exitY * board.side + board.exitX, stage, board.side, board.side, data);
}

SlideParse parseSlideBoard(int goal, int width, int height, std::string_view data) {
    if (width != height || width < 2 || width > kLargestSide) return {{}, "the board is not square or not 2 to 8 wide"};
    SlideBoard board{.side = width, .exitX = goal % width, .exitY = goal / width, .blocks = {}};
    for (const std::string_view text : splitList(data, '!')) {
        const std::vector<std::string_view> parts = splitList(text, '@');
        if (parts.size() != 3) return {{}, fmt::format("block \"{}\" has not three parts", text)};
        const std::vector<int> role = parseIntList(parts[0], '#'), way = parseIntList(parts[1], '#');
        std::vector<int> cells = parseIntList(parts[2], '#');
        if (role.size() != 1 || way.size() != 1 || (role[0] != kOrdinaryRole && role[0] != kGoalRole) ||
            (way[0] != kHorizontal && way[0] != kVertical) || cells.size() < 2)
            return {{}, fmt::format("block \"{}\" is malformed", text)};
        std::ranges::sort(cells);
        const bool horizontal = way[0] == kHorizontal;
        const int step = horizontal ? 1 : width;
        for (std::size_t i = 1; i < cells.size(); ++i)
            if (cells[i] - cells[i - 1] != step || (horizontal && cells[i] / width != cells[0] / width))
                return {{}, fmt::format("block \"{}\" is not a straight run along its axis", text)};
        const SlideBlock block{.horizontal = horizontal,
                               .length = static_cast<int>(cells.size()),
                               .x = cells[0] % width,
                               .y = cells[0] / width,
                               .goal = role[0] == kGoalRole};
        if (block.goal)
            board.blocks.insert(board.blocks.begin(), block);
        else
            board.blocks.push_back(block);
    }
    if (std::ranges::count_if(board.blocks, &SlideBlock::goal) != 1) return {{}, "there is not exactly one goal block"};
    if (!fitsTogether(board)) return {{}, "blocks overlap or leave the board"};
    const SlideBlock& key = board.blocks.front();
    const int last = width - 1;
    const bool corner = (board.exitX == 0 || board.exitX == last) && (board.exitY == 0 || board.exitY == last);
    const bool inLine = key.horizontal ? (board.exitY == key.y && (board.exitX == 0 || board.exitX == last))
                                       : (board.exitX == key.x && (board.exitY == 0 || board.exitY == last));
    if (goal < 0 || goal >= width * height || corner || !inLine)
        return {{}, "the exit is not an edge cell in line with the goal block"};
    return {board, {}};
}

std::string slideKey(const SlideBoard& board) {
    std::vector<MarkGroup> groups;
    for (const SlideBlock& block : board.blocks) {
        MarkGroup group;
        for (int i = 0; i < block.length; ++i)
            group.push_back({block.x + (block.horizontal ? i : 0), block.y + (block.horizontal ? 0 : i),
                             block.goal ? kGoalRole : kOrdinaryRole});
        groups.push_back(std::move(group));
    }
    groups.push_back({{board.exitX, board.exitY, kExitMark}});
    return symmetryKey(groups, board.side);
}

} // namespace lumidor::stagegen
