/*
 * Turns a stage's text into objects and wires and works out the rules of play on them: what a drag
 * reaches and meets, which bulbs light, whether the stage is solved, its score and the next hint.
 * parseStageMap feeds gridOf, and the placed wires travel beside the grid as a list of their own.
 * Nothing is kept between calls, and powerFlow is the one public function that changes its grid.
 * Returned wire indices point into the lists passed in and go stale when those change.
 */
#include "games/link/dezadiri/DezRules.h"

#include "data/TextParse.h"

#include <algorithm>
#include <string>

namespace lumidor::dezadiri {
namespace {

constexpr std::size_t kMaxFields = 5;
constexpr char kFieldEnd = '#';
constexpr char kRecordEnd = ',';
constexpr int kTypeBattery = 1;
constexpr int kTypeLastBulb = 3;
constexpr int kTypeQuestion = 4;
constexpr int kFullScore = 100;
constexpr int kMovePenalty = 5;
constexpr int kThreeStars = 80;
constexpr int kTwoStars = 55;

/// The cell whose map coordinates these are, if any.
std::optional<CellPos> cellAt(int mapX, int mapY) {
    // Wires are given in map units; a point that is not on a whole cell is refused rather than
    // rounded.
    if (mapX % kMapUnitsPerCell != 0 || mapY % kMapUnitsPerCell != 0) return std::nullopt;
    const CellPos cell{mapX / kMapUnitsPerCell, mapY / kMapUnitsPerCell};
    return onBoard(cell) ? std::optional(cell) : std::nullopt;
}

bool addObject(StageMap& map, const std::array<int, kMaxFields>& f) {
    const CellPos cell{f[0], f[1]};
    const int type = f[2];
    if (!onBoard(cell) || type < kTypeBattery || type > kTypeQuestion) return false;
    const int state = type == kTypeBattery ? kBattery : type <= kTypeLastBulb ? kBulb : kQuestion;
    // A later object on the same cell replaces the earlier one, so a cell holds one object at
    // most.
    const auto same = std::ranges::find(map.objects, cell, &MapObject::cell);
    if (same != map.objects.end()) map.objects.erase(same);
    map.objects.push_back({cell, state, type == kTypeBattery ? 0 : std::max(f[3], 0)});
    return true;
}

bool addWire(StageMap& map, const std::array<int, kMaxFields>& f) {
    const int type = f[0];
    const auto start = cellAt(f[1], f[2]);
    const auto end = cellAt(f[3], f[4]);
    if (type > kLastWireType || !start || !end || *start == *end) return false;
    if (start->x != end->x && start->y != end->y) return false;
    const auto known = [&map](CellPos cell) {
        return std::ranges::find(map.objects, cell, &MapObject::cell) != map.objects.end();
    };
    // Both ends must already be known, so a wire's objects have to come before it in the text.
    if (!known(*start) || !known(*end)) return false;
    map.wires.push_back({type, *start, *end});
    return true;
}

// Collects cells depth first. The starting cell is not entered at once but when a neighbour leads
// back to it: battery A wired to bulb B gives B, then A.
void floodFrom(const Grid& grid, std::span<const Wire> placed, CellPos from, std::vector<CellPos>& reached) {
    for (const Wire& wire : placed) {
        if (!wire.touches(from)) continue;
        const CellPos other = wire.otherEnd(from);
        if (std::ranges::find(reached, other) != reached.end()) continue;
        reached.push_back(other);
        floodFrom(grid, placed, other, reached);
    }
}

void lightFrom(Grid& grid, std::span<const Wire> placed, CellPos at, std::vector<CellPos>& reached) {
    for (const Wire& wire : placed) {
        if (!wire.touches(at)) continue;
        Cell& cell = grid[at.x][at.y];
        // Tested again for each wire at the cell, so it also sees neighbours lit by a branch just
        // walked. A bulb lights only with a battery or lit neighbour and exactly its number of
        // wire ends; the walk goes on past an unlit one.
        const bool powered = std::ranges::any_of(placed, [&](const Wire& w) {
            if (!w.touches(at)) return false;
            const int other = grid[w.otherEnd(at).x][w.otherEnd(at).y].state;
            return other == kBattery || isLit(other);
        });
        if (powered && endsAt(placed, at) == cell.number) {
            if (cell.state == kBulb) cell.state = kBulbLit;
            if (cell.state == kQuestion) cell.state = kQuestionLit;
        }
        const CellPos other = wire.otherEnd(at);
        if (std::ranges::find(reached, other) != reached.end()) continue;
        reached.push_back(other);
        lightFrom(grid, placed, other, reached);
    }
}

long long cross(CellPos u, CellPos v, CellPos z) {
    return static_cast<long long>(v.x - u.x) * (z.y - u.y) - static_cast<long long>(v.y - u.y) * (z.x - u.x);
}

/// Whether a placed wire of this type lies on the wire's cells.
bool covered(std::span<const Wire> placed, const Wire& wire) {
    return std::ranges::any_of(placed,
                               [&](const Wire& w) { return w.type == wire.type && w.joins(wire.start, wire.end); });
}

} // namespace

StageMap parseStageMap(std::string_view text) {
    StageMap map;
    std::array<int, kMaxFields> fields{};
    std::size_t count = 0;
    std::string field;
    for (const char c : text) {
        if (c == kFieldEnd) {
            // Fields beyond the fifth are counted but dropped; missing ones stay 0. A record
            // counts only once its closing comma is read, so an unclosed last one is lost.
            if (count < kMaxFields) fields[count] = parseInt(field);
            ++count;
            field.clear();
        } else if (c == kRecordEnd) {
            // Text after a record's last field runs into the next record's first, as the format has it.
            // An object of type 0 or below is no object and is passed over without a word.
            const bool kept =
                fields[0] < kFirstWireType ? fields[2] <= 0 || addObject(map, fields) : addWire(map, fields);
            if (!kept) ++map.skippedRecords;
            fields = {};
            count = 0;
        } else {
            field += c;
        }
    }
    return map;
}

Grid gridOf(const StageMap& map) {
    Grid grid{};
    for (const MapObject& object : map.objects) grid[object.cell.x][object.cell.y] = {object.state, object.number};
    return grid;
}

std::optional<CellPos> nearestObject(const Grid& grid, CellPos from, Direction direction) {
    // Indexed by the value of Direction, so the order of the steps has to follow that enumeration.
    static constexpr std::array<CellPos, 4> kSteps{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    const CellPos step = kSteps[static_cast<std::size_t>(direction)];
    for (CellPos at{from.x + step.x, from.y + step.y}; onBoard(at); at = {at.x + step.x, at.y + step.y})
        if (isObject(grid[at.x][at.y].state)) return at;
    return std::nullopt;
}

int endsAt(std::span<const Wire> wires, CellPos cell) {
    int ends = 0;
    for (const Wire& wire : wires)
        if (wire.touches(cell)) ends += wireWeight(wire.type);
    return ends;
}

// True only where each segment's ends lie strictly on opposite sides of the other. (0,1)-(2,1) and
// (1,0)-(1,2) give products of -4 and -4 and cross; if the second stops at (1,1) one product is 0,
// so merely touching does not count.
bool segmentsCross(CellPos a, CellPos b, CellPos q, CellPos r) {
    return cross(a, b, q) * cross(a, b, r) < 0 && cross(q, r, a) * cross(q, r, b) < 0;
}

// Reports the first placed wire that is met, in list order, even if a later one joins the same
// cells.
DragMeets dragMeets(std::span<const Wire> placed, CellPos a, CellPos b) {
    for (int i = 0; i < std::ssize(placed); ++i) {
        const Wire& wire = placed[static_cast<std::size_t>(i)];
        if (wire.joins(a, b)) return {DragMeets::Kind::SameCells, i};
        if (segmentsCross(a, b, wire.start, wire.end)) return {DragMeets::Kind::Crossing, i};
    }
    return {};
}

void powerFlow(Grid& grid, std::span<const Wire> placed) {
    // Light is taken back first, so that bulbs cut off by a removed wire go dark.
    for (auto& column : grid)
        for (Cell& cell : column) {
            if (cell.state == kBulbLit) cell.state = kBulb;
            if (cell.state == kQuestionLit) cell.state = kQuestion;
        }
    // A bulb may be walked before the neighbour that powers it is lit; the second pass starts from
    // the light of the first and can catch it.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<CellPos> reached;
        for (int x = 0; x < kMapSize; ++x)
            for (int y = 0; y < kMapSize; ++y)
                if (grid[x][y].state == kBattery) lightFrom(grid, placed, {x, y}, reached);
    }
}

SolvedTest testSolved(const Grid& grid, std::span<const Wire> placed) {
    std::vector<CellPos> reached;
    int bulbs = 0;
    int batteries = 0;
    for (int x = 0; x < kMapSize; ++x)
        for (int y = 0; y < kMapSize; ++y) {
            const Cell& cell = grid[x][y];
            if (isBulb(cell.state)) {
                if (endsAt(placed, {x, y}) != cell.number) return {};
                ++bulbs;
            } else if (cell.state == kBattery) {
                floodFrom(grid, placed, {x, y}, reached);
                // A battery without wires can never be solved, whatever the bulbs show.
                if (placed.empty() || endsAt(placed, {x, y}) < 1) return {};
                ++batteries;
            }
        }
    // Every bulb and battery must have been reached from some battery. Two bulbs wired only to
    // each other may have the right numbers, yet they are missing here, and that case is told
    // apart by the second value.
    if (std::ssize(reached) != bulbs + batteries) return {false, true};
    return {batteries > 0 && bulbs > 0, false};
}

int scoreFor(int bulbs, int moves) {
    return bulbs * kFullScore - moves * kMovePenalty;
}

int starsFor(int bulbs, int moves) {
    // Guards the division below.
    if (bulbs <= 0) return 1;
    // Cut down to a whole percent: 4 bulbs in 10 moves score 350 of 400, 87 percent and three
    // stars; 20 moves give 75 and two, 37 moves give 53 and one.
    const auto percent = static_cast<int>(static_cast<float>(scoreFor(bulbs, moves)) /
                                          static_cast<float>(bulbs * kFullScore) * static_cast<float>(kFullScore));
    return percent >= kThreeStars ? 3 : percent >= kTwoStars ? 2 : 1;
}

std::vector<int> wiresCrossing(std::span<const Wire> placed, const Wire& wire) {
    std::vector<int> crossing;
    for (int i = 0; i < std::ssize(placed); ++i) {
        const Wire& other = placed[static_cast<std::size_t>(i)];
        if (segmentsCross(wire.start, wire.end, other.start, other.end)) crossing.push_back(i);
    }
    return crossing;
}

// Tries in order: the first wire on an empty board, a placed wire of the wrong type, a missing
// wire together with the placed ones it crosses, then a wire foreign to the solution. Solution
// wires already given are skipped in the second and third steps; an empty plan means nothing was
// found.
HintPlan planHint(std::span<const Wire> solution, const std::vector<bool>& given, std::span<const Wire> placed) {
    if (solution.empty()) return {};
    if (placed.empty()) return {HintPlan::Kind::First, 0};
    // A list shorter than the solution counts its missing entries as not yet given.
    const auto hidden = [&given](std::size_t i) { return i >= given.size() || !given[i]; };
    for (std::size_t i = 0; i < solution.size(); ++i) {
        if (!hidden(i)) continue;
        const Wire& h = solution[i];
        const auto wrong =
            std::ranges::find_if(placed, [&h](const Wire& w) { return w.type != h.type && w.joins(h.start, h.end); });
        if (wrong != placed.end())
            return {HintPlan::Kind::Upgrade, static_cast<int>(i), static_cast<int>(wrong - placed.begin())};
    }
    for (std::size_t i = 0; i < solution.size(); ++i)
        if (hidden(i) && !covered(placed, solution[i]))
            return {HintPlan::Kind::Missing, static_cast<int>(i), -1, wiresCrossing(placed, solution[i])};
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (!covered(solution, placed[i])) return {HintPlan::Kind::RemoveWrong, -1, static_cast<int>(i)};
    return {};
}

} // namespace lumidor::dezadiri
