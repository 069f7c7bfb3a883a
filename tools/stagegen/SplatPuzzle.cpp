/*
 * Reads a stage line into a board and its moves, writes both back as text, replays the moves
 * against the rules and searches for the shortest solution. The replay and the search both move
 * the ball through rollFrom, so they agree on where a roll stops and what it paints. Floor and
 * painted lists number a cell as row * width + column, while the map text has its own stride and a
 * pad character, so the two indexes must not be mixed. Reading checks the form of a line and
 * splatRuleFaults checks the play; fewestSplatMoves trusts the first move's cell, so the rules
 * come before it.
 */
#include "SplatPuzzle.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace lumidor::stagegen {
namespace {

// Column and row steps, indexed by SplatDir, so the order must match that enum. Up adds to the row
// because rows count from the bottom.
constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
constexpr std::size_t kFieldsBeforeMoves = 7;

// A board 5 wide takes 8 characters a row in the map text, one 12 wide takes 12.
int strideOf(int width) {
    return std::max(width, kSplatNarrowestStride);
}

// Refuses signs, blanks and empty text, so a negative number never gets as far as parsing.
bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// Cuts the text before the first separator off the front; the whole rest when there is none.
std::string_view cut(std::string_view& text, char separator) {
    const auto at = text.find(separator);
    const std::string_view front = text.substr(0, at);
    text.remove_prefix(at == std::string_view::npos ? text.size() : at + 1);
    return front;
}

} // namespace

int SplatStage::floorCount() const {
    return static_cast<int>(std::ranges::count(floor, true));
}

// The direction indexes the step table unchecked, so callers must pass 0 to 3. The loop ends at
// the edge at the latest, since isFloor is false outside the board.
std::pair<int, int> rollFrom(const SplatStage& stage, int col, int row, int dir, std::vector<int>* passed) {
    if (passed) passed->push_back(row * stage.width + col);
    while (stage.isFloor(col + kSteps[dir][0], row + kSteps[dir][1])) {
        col += kSteps[dir][0];
        row += kSteps[dir][1];
        if (passed) passed->push_back(row * stage.width + col);
    }
    return {col, row};
}

std::string splatMapText(const SplatStage& stage) {
    const int stride = strideOf(stage.width);
    // The index of column 0 in the row past the last is also the text's length: a 5 by 5 board
    // gives 5 * 8 + 1 = 41. Filling with '0' covers the pad and the columns beyond the width.
    std::string text(splatMapIndex(0, stage.height, stride), '0');
    for (int row = 0; row < stage.height; ++row)
        for (int col = 0; col < stage.width; ++col)
            if (stage.isFloor(col, row)) text[splatMapIndex(col, row, stride)] = '1';
    return text;
}

// Two moves from (0, 0) up and (0, 4) right become "0#0#0^0#4#3".
std::string splatMovesText(const std::vector<SplatMove>& moves) {
    std::string text;
    for (const SplatMove& move : moves)
        text += fmt::format("{}{}#{}#{}", text.empty() ? "" : "^", move.col, move.row, move.dir);
    return text;
}

// A wrong map character is noted and reading goes on, so a returned stage may still come with
// faults; callers must look at both.
std::optional<SplatStage> readSplatLine(std::string_view line, std::vector<std::string>& faults) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string_view> fields;
    // Each cut needs a comma, and the moves stay behind in `line`. Hence the + 1 in the fault:
    // "1,5,5" yields two cut fields and is reported as 3.
    for (std::size_t i = 0; i < kFieldsBeforeMoves && line.find(',') != std::string_view::npos; ++i)
        fields.push_back(cut(line, ','));
    if (fields.size() < kFieldsBeforeMoves) {
        faults.push_back(fmt::format("{} fields, where 8 are needed", fields.size() + 1));
        return std::nullopt;
    }
    SplatStage stage;
    if (!allDigits(fields[1]) || !allDigits(fields[2])) {
        faults.push_back("the width and height must be whole numbers");
        return std::nullopt;
    }
    stage.width = parseInt(fields[1]);
    stage.height = parseInt(fields[2]);
    // Checked before any size is worked out from the sides; it also keeps the board to 400 cells.
    if (stage.width < 1 || stage.height < 1 || stage.width > kSplatLargestSide || stage.height > kSplatLargestSide) {
        faults.push_back(
            fmt::format("a board of {} by {} is outside 1 to {}", stage.width, stage.height, kSplatLargestSide));
        return std::nullopt;
    }
    const std::string_view map = fields[6];
    const int stride = strideOf(stage.width);
    // The last row may stop at the board's width: 5 by 5 needs 1 + 8 * 4 + 5 = 38 characters,
    // though splatMapText writes 41.
    if (std::ssize(map) < 1 + stride * (stage.height - 1) + stage.width) {
        faults.push_back(
            fmt::format("the map has {} characters, too few for {} by {}", map.size(), stage.width, stage.height));
        return std::nullopt;
    }
    stage.floor.assign(splatIndex(0, stage.height, stage.width), false);
    for (int row = 0; row < stage.height; ++row)
        for (int col = 0; col < stage.width; ++col) {
            const char c = map[splatMapIndex(col, row, stride)];
            if (c != '0' && c != '1')
                faults.push_back(fmt::format("the map has '{}' at column {} row {}", c, col, row));
            stage.floor[splatIndex(col, row, stage.width)] = c != '0';
        }
    for (const std::string_view item : splitList(line, '^')) {
        const Parts parts(item, '#');
        // Only the form is checked here. A direction of 7 passes and is caught by splatRuleFaults.
        if (parts.size() != 3 || !allDigits(parts.text(0)) || !allDigits(parts.text(1)) || !allDigits(parts.text(2))) {
            faults.push_back(fmt::format("the move \"{}\" is not column#row#direction", item));
            return std::nullopt;
        }
        stage.moves.push_back({parts.number(0), parts.number(1), parts.number(2)});
    }
    return stage;
}

// Replays the moves from the first one's cell. A move that does not roll is noted and the replay
// goes on, but a broken chain ends it, as later moves would then be judged from the wrong cell.
std::vector<std::string> splatRuleFaults(const SplatStage& stage) {
    std::vector<std::string> faults;
    if (stage.moves.empty()) return {"the solution has no move"};
    std::vector<bool> painted(stage.floor.size(), false);
    int col = stage.moves.front().col, row = stage.moves.front().row;
    if (!stage.isFloor(col, row)) return {fmt::format("the ball starts on a wall at column {} row {}", col, row)};
    painted[splatIndex(col, row, stage.width)] = true;
    if (std::ranges::equal(painted, stage.floor)) faults.emplace_back("the board is painted at the start");
    for (std::size_t i = 0; i < stage.moves.size(); ++i) {
        const SplatMove& move = stage.moves[i];
        // Must stay ahead of rollFrom, which needs a direction from 0 to 3.
        if (move.col != col || move.row != row || move.dir < 0 || move.dir > 3) {
            faults.push_back(fmt::format("move {} ({}#{}#{}) does not start where the ball is, or has no direction",
                                         i + 1, move.col, move.row, move.dir));
            return faults;
        }
        std::vector<int> passed;
        const auto [toCol, toRow] = rollFrom(stage, col, row, move.dir, &passed);
        if (toCol == col && toRow == row) faults.push_back(fmt::format("move {} does not roll", i + 1));
        for (const int cell : passed) painted[static_cast<std::size_t>(cell)] = true;
        col = toCol;
        row = toRow;
    }
    // Rolls pass over floor alone, so the two lists can differ only by floor that was missed.
    if (!std::ranges::equal(painted, stage.floor)) faults.emplace_back("the solution leaves floor unpainted");
    return faults;
}

// Searches breadth first, so the first finished state taken from the list has the fewest moves. No
// result can mean no moves to start from, more than stateBound distinct states, or a board that
// cannot be painted.
std::optional<std::vector<SplatMove>> fewestSplatMoves(const SplatStage& stage, long stateBound) {
    if (stage.moves.empty()) return std::nullopt;
    const std::size_t cells = stage.floor.size();
    // A state is the ball's cell and the painted cells, packed into a string so that it hashes.
    const auto key = [](int cell, const std::vector<bool>& painted) {
        // Two bytes for the cell, then one bit per cell, rounded up: 25 cells take 2 + 4 bytes,
        // and painted cell 10 is bit 2 of byte 3.
        std::string text(sizeof(std::int16_t) + (painted.size() + 7) / 8, '\0');
        text[0] = static_cast<char>(cell & 0xff);
        text[1] = static_cast<char>(cell >> 8);
        for (std::size_t i = 0; i < painted.size(); ++i)
            if (painted[i]) text[2 + i / 8] = static_cast<char>(text[2 + i / 8] | (1 << (i % 8)));
        return text;
    };
    struct State {
        int cell;
        std::vector<bool> painted;
        int parent; ///< index in `reached`, -1 at the start
        // The roll that led here from the parent; the start's 0 is never read.
        int dir;
    };
    const int start = stage.moves.front().row * stage.width + stage.moves.front().col;
    std::vector<bool> first(cells, false);
    first[static_cast<std::size_t>(start)] = true;
    std::vector<State> reached{{start, first, -1, 0}};
    std::unordered_set<std::string> seen{key(start, first)};
    // `reached` is both queue and history. It grows inside the loop, so states are reached by
    // index, not by a reference that a push could invalidate.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        if (reached[next].painted == stage.floor) {
            std::vector<SplatMove> moves;
            // Each move joins the parent's cell to the child's direction, from the end back to the
            // start, hence the reversal. A start that already covers the floor gives an empty
            // list.
            for (int at = static_cast<int>(next); reached[static_cast<std::size_t>(at)].parent >= 0;
                 at = reached[static_cast<std::size_t>(at)].parent) {
                const State& from = reached[static_cast<std::size_t>(reached[static_cast<std::size_t>(at)].parent)];
                moves.push_back(
                    {from.cell % stage.width, from.cell / stage.width, reached[static_cast<std::size_t>(at)].dir});
            }
            std::ranges::reverse(moves);
            return moves;
        }
        for (int dir = 0; dir < 4; ++dir) {
            const int cell = reached[next].cell;
            std::vector<int> passed;
            const auto [col, row] = rollFrom(stage, cell % stage.width, cell / stage.width, dir, &passed);
            const int to = row * stage.width + col;
            if (to == cell) continue;
            std::vector<bool> painted = reached[next].painted;
            for (const int each : passed) painted[static_cast<std::size_t>(each)] = true;
            // The same cell with other cells painted is a new state, so the ball may cross its own
            // path again.
            if (!seen.insert(key(to, painted)).second) continue;
            if (std::ssize(seen) > stateBound) return std::nullopt;
            reached.push_back({to, std::move(painted), static_cast<int>(next), dir});
        }
    }
    // Every state within reach was tried and none covers the floor.
    return std::nullopt;
}

} // namespace lumidor::stagegen
