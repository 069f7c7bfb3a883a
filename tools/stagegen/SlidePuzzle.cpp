#include "SlidePuzzle.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace lumidor::stagegen {
namespace {

// Sides of a cell as bits, and the step in (row, column) that each leads to.
constexpr int kRight = 1, kDown = 2, kLeft = 4, kUp = 8;
constexpr std::array<int, 4> kSides{kRight, kDown, kLeft, kUp};
constexpr std::array<std::array<int, 2>, 4> kSteps{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
constexpr int kTileNumbers = 10;
constexpr int kLargestSide = 8;
constexpr int kFirstRotate = 1, kLastRotate = 4;

int sidesOf(int line, int rotate) {
    if (rotate < kFirstRotate || rotate > kLastRotate) return 0;
    const auto r = static_cast<std::size_t>(rotate - 1);
    switch (line) {
    case kSlideStart:
    case kSlideEnd: return kSides[r];
    case kSlideStraight: return rotate % 2 ? kLeft | kRight : kUp | kDown;
    case kSlideCurve: return std::array{kUp | kRight, kRight | kDown, kDown | kLeft, kLeft | kUp}[r];
    default: return 0;
    }
}

int opposite(int side) {
    return ((side << 2) | (side >> 2)) & (kRight | kDown | kLeft | kUp);
}

std::size_t sideIndex(int side) {
    return static_cast<std::size_t>(std::ranges::find(kSides, side) - kSides.begin());
}

bool occupied(const SlideTile& tile) {
    return tile.blockType != kSlideFree || tile.lineType == kSlideStart || tile.lineType == kSlideEnd;
}

bool fixedCell(const SlideTile& tile) {
    return tile.cellType == kSlideFixedCell || tile.answerType == kSlideStart || tile.answerType == kSlideEnd;
}

/// One record per cell, in cell order; the first record of a cell wins and cells without one are empty.
std::vector<SlideTile> fullTiles(const SlideStage& stage) {
    const int count = stage.rows * stage.columns;
    std::vector<SlideTile> cells(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<bool> named(cells.size(), false);
    for (int n = 0; n < count; ++n) cells[static_cast<std::size_t>(n)] = {.cell = n, .answerCell = n};
    for (const SlideTile& tile : stage.tiles)
        if (tile.cell >= 0 && tile.cell < count && !named[static_cast<std::size_t>(tile.cell)]) {
            cells[static_cast<std::size_t>(tile.cell)] = tile;
            named[static_cast<std::size_t>(tile.cell)] = true;
        }
    return cells;
}

int neighbour(const SlideStage& stage, int cell, int side) {
    const auto [da, db] = kSteps[sideIndex(side)];
    const int a = cell % stage.rows + da, b = cell / stage.rows + db;
    if (a < 0 || a >= stage.rows || b < 0 || b >= stage.columns) return -1;
    return b * stage.rows + a;
}

/// The walk on cells given as pieces: each cell's line kind and turn, with the fixed cell kinds of the stage.
SlideWalk walkCells(const SlideStage& stage, const std::vector<SlideTile>& cells) {
    SlideWalk walk;
    const auto start = std::ranges::find_if(cells, [](const SlideTile& t) { return t.answerType == kSlideStart; });
    if (start == cells.end()) return walk;
    int at = start->cell, travel = 0;
    for (std::size_t step = 0; step <= cells.size(); ++step) {
        const SlideTile& tile = cells[static_cast<std::size_t>(at)];
        if (travel != 0 && tile.answerType == kSlideStart) return walk;
        walk.cells.push_back(at);
        const int sides = sidesOf(tile.lineType, tile.rotate), entry = opposite(travel);
        int exit = 0;
        if (tile.lineType == kSlideStart)
            exit = sides;
        else if (tile.lineType == kSlideEnd) {
            walk.joined = travel != 0 && sides == entry;
            return walk;
        } else if (tile.lineType == kSlideStraight || tile.lineType == kSlideCurve) {
            if ((sides & entry) == 0) return walk;
            exit = sides & ~entry;
        }
        if (exit == 0) return walk;
        at = neighbour(stage, at, exit);
        if (at < 0) return walk;
        travel = exit;
    }
    return walk;
}

void swapPieces(SlideTile& from, SlideTile& to) {
    std::swap(from.lineType, to.lineType);
    std::swap(from.rotate, to.rotate);
    std::swap(from.blockType, to.blockType);
    std::swap(from.answerBlock, to.answerBlock);
}

char pieceCode(const SlideTile& tile) {
    const int rotate = tile.rotate >= kFirstRotate && tile.rotate <= kLastRotate ? tile.rotate : 0;
    return static_cast<char>('0' + std::clamp(tile.blockType, 0, 3) * 40 + std::clamp(tile.lineType, 0, 7) * 5 +
                             rotate);
}

} // namespace

std::string slideTileText(const SlideStage& stage) {
    std::string text;
    for (const SlideTile& t : stage.tiles) {
        if (!text.empty()) text += '^';
        text += fmt::format("{}#{}#{}#{}#{}#{}#{}#{}#{}#{}", t.answerType, t.answerRotate, t.lineType, t.rotate,
                            t.cellType, t.blockType, t.cell, t.answerCell, t.onAnswer ? 1 : 0, t.answerBlock ? 1 : 0);
    }
    return text;
}

SlideStage parseSlide(int rows, int columns, std::string_view tiles) {
    SlideStage stage{.rows = rows, .columns = columns, .tiles = {}};
    for (const std::string_view text : splitList(tiles, '^')) {
        std::vector<int> n = parseIntList(text, '#');
        n.resize(kTileNumbers, 0);
        stage.tiles.push_back({.answerType = n[0],
                               .answerRotate = n[1],
                               .lineType = n[2],
                               .rotate = n[3],
                               .cellType = n[4],
                               .blockType = n[5],
                               .cell = n[6],
                               .answerCell = n[7],
                               .onAnswer = n[8] != 0,
                               .answerBlock = n[9] != 0});
    }
    return stage;
}

std::vector<std::string> slideRuleFaults(const SlideStage& stage) {
    std::vector<std::string> faults;
    if (stage.rows < 2 || stage.columns < 2 || stage.rows > kLargestSide || stage.columns > kLargestSide) {
        faults.push_back(fmt::format("a {} by {} board", stage.rows, stage.columns));
        return faults;
    }
    const int count = stage.rows * stage.columns;
    std::set<int> cells;
    for (const SlideTile& t : stage.tiles) {
        if (t.cell < 0 || t.cell >= count) faults.push_back(fmt::format("cell {} lies off the board", t.cell));
        if (!cells.insert(t.cell).second) faults.push_back(fmt::format("cell {} has two records", t.cell));
    }
    if (!faults.empty()) return faults;
    const std::vector<SlideTile> all = fullTiles(stage);
    for (const int bulb : {kSlideStart, kSlideEnd}) {
        const auto n = std::ranges::count_if(all, [bulb](const SlideTile& t) {
            return t.answerType == bulb && t.lineType == bulb && sidesOf(t.lineType, t.rotate) != 0;
        });
        if (n != 1) faults.push_back(fmt::format("{} {} bulbs", n, bulb == kSlideStart ? "start" : "end"));
    }
    std::set<int> answers;
    for (const SlideTile& t : all) {
        const bool bulb = t.answerType == kSlideStart || t.answerType == kSlideEnd;
        if ((t.lineType == kSlideStart || t.lineType == kSlideEnd) != bulb)
            faults.push_back(fmt::format("cell {} holds a bulb piece outside a bulb cell", t.cell));
        if (t.lineType < kSlideNoLine || t.lineType > kSlideEnd ||
            (t.lineType != kSlideNoLine && sidesOf(t.lineType, t.rotate) == 0))
            faults.push_back(fmt::format("cell {} has line {} turned {}", t.cell, t.lineType, t.rotate));
        if ((t.lineType == kSlideStraight || t.lineType == kSlideCurve) && t.blockType == kSlideFree)
            faults.push_back(fmt::format("cell {} has a line without a block", t.cell));
        if (!bulb && (t.blockType == kSlideLocked) != (t.cellType == kSlideFixedCell))
            faults.push_back(fmt::format("cell {} is locked by half", t.cell));
        if (t.blockType < kSlideFree || t.blockType > kSlideLocked)
            faults.push_back(fmt::format("cell {} has block kind {}", t.cell, t.blockType));
        if (t.answerCell < 0 || t.answerCell >= count || !answers.insert(t.answerCell).second)
            faults.push_back(fmt::format("cell {} shares or lacks its answer cell {}", t.cell, t.answerCell));
    }
    if (std::ranges::none_of(all, [](const SlideTile& t) { return !occupied(t); })) faults.push_back("no free cell");
    return faults;
}

SlideWalk walkSlide(const SlideStage& stage) {
    return walkCells(stage, fullTiles(stage));
}

void applySlideMove(SlideStage& stage, SlideMove move) {
    std::vector<SlideTile> all = fullTiles(stage);
    swapPieces(all[static_cast<std::size_t>(move.from)], all[static_cast<std::size_t>(move.to)]);
    stage.tiles.clear();
    for (const SlideTile& t : all)
        if (occupied(t) || t.lineType != 0 || t.cellType != 0 || t.answerType != 0 || t.onAnswer || t.answerBlock ||
            t.answerCell != t.cell)
            stage.tiles.push_back(t);
}

SlideSolve solveSlide(const SlideStage& stage, long budget) {
    SlideSolve solve;
    std::vector<SlideTile> cells = fullTiles(stage);
    const auto codeOf = [](const std::vector<SlideTile>& at) {
        std::string code;
        for (const SlideTile& t : at) code += pieceCode(t);
        return code;
    };
    std::vector<std::vector<SlideTile>> states{cells};
    std::vector<int> parents{-1};
    std::vector<SlideMove> moves{{}};
    std::unordered_map<std::string, int> seen{{codeOf(cells), 0}};
    for (std::size_t next = 0; next < states.size(); ++next) {
        const SlideWalk walk = walkCells(stage, states[next]);
        if (walk.joined) {
            solve.found = true;
            solve.line = walk.cells;
            for (int at = static_cast<int>(next); parents[static_cast<std::size_t>(at)] >= 0;
                 at = parents[static_cast<std::size_t>(at)])
                solve.moves.push_back(moves[static_cast<std::size_t>(at)]);
            std::ranges::reverse(solve.moves);
            break;
        }
        if (std::ssize(states) >= budget) {
            solve.budgetSpent = true;
            continue;
        }
        const std::vector<SlideTile> here = states[next];
        for (const SlideTile& to : here) {
            if (occupied(to)) continue;
            for (const int side : kSides) {
                const int from = neighbour(stage, to.cell, side);
                if (from < 0) continue;
                const SlideTile& piece = here[static_cast<std::size_t>(from)];
                if (!occupied(piece) || fixedCell(piece)) continue;
                std::vector<SlideTile> after = here;
                swapPieces(after[static_cast<std::size_t>(from)], after[static_cast<std::size_t>(to.cell)]);
                if (!seen.emplace(codeOf(after), static_cast<int>(states.size())).second) continue;
                states.push_back(std::move(after));
                parents.push_back(static_cast<int>(next));
                moves.push_back({from, to.cell});
            }
        }
    }
    solve.states = std::ssize(states);
    return solve;
}

std::string slideKey(const SlideStage& stage) {
    const std::vector<SlideTile> all = fullTiles(stage);
    std::string best;
    for (int form = 0; form < 8; ++form) {
        const bool flipRows = form & 1, flipColumns = form & 2, transpose = form & 4;
        const int rows = transpose ? stage.columns : stage.rows, columns = transpose ? stage.rows : stage.columns;
        std::string key = fmt::format("{}x{}:", rows, columns);
        key.resize(key.size() + all.size() * 3);
        const std::size_t head = key.size() - all.size() * 3;
        for (const SlideTile& t : all) {
            int a = t.cell % stage.rows, b = t.cell / stage.rows;
            if (flipRows) a = stage.rows - 1 - a;
            if (flipColumns) b = stage.columns - 1 - b;
            if (transpose) std::swap(a, b);
            int sides = 0;
            for (const int side : kSides)
                if (sidesOf(t.lineType, t.rotate) & side) {
                    auto [da, db] = kSteps[sideIndex(side)];
                    if (flipRows) da = -da;
                    if (flipColumns) db = -db;
                    if (transpose) std::swap(da, db);
                    for (std::size_t k = 0; k < kSteps.size(); ++k)
                        if (kSteps[k][0] == da && kSteps[k][1] == db) sides |= kSides[k];
                }
            const std::size_t at = head + static_cast<std::size_t>(b * rows + a) * 3;
            key[at] = static_cast<char>('a' + t.answerType * 3 + t.cellType);
            key[at + 1] = static_cast<char>('a' + t.blockType * 5 + t.lineType);
            key[at + 2] = static_cast<char>('a' + sides);
        }
        if (form == 0 || key < best) best = std::move(key);
    }
    return best;
}

} // namespace lumidor::stagegen
