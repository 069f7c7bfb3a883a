// The rules of DEZADIRI as plain values: the stage map, the wires and their crossings, the power flow, the solved
// test, the score and the choice of a hint.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lumidor::dezadiri {

constexpr int kMapSize = 9;
/// A cell's side in board points; a map unit is two thirds of a point, so a cell is 96 map units.
constexpr int kCellPoints = 144;
constexpr int kMapUnitsPerCell = 96;
/// Records whose first field reaches this are wires.
constexpr int kFirstWireType = 100;
constexpr int kSingleWire = 100;
constexpr int kDoubleWire = 102;
constexpr int kLastWireType = 103;

/// `MapInfo::nState`: what a cell holds.
enum CellState : int { kEmpty = 0, kBattery, kBulb, kBulbLit, kQuestion, kQuestionLit };

constexpr bool isObject(int state) {
    return state >= kBattery && state <= kQuestionLit;
}
constexpr bool isBulb(int state) {
    return state >= kBulb && state <= kQuestionLit;
}
constexpr bool isLit(int state) {
    return state == kBulbLit || state == kQuestionLit;
}
constexpr bool isQuestion(int state) {
    return state == kQuestion || state == kQuestionLit;
}
/// The wire ends a wire of this type brings to each of its cells.
constexpr int wireWeight(int type) {
    if (type == 100 || type == 101) return 1;
    if (type == 102 || type == 103) return 2;
    return 0;
}

struct CellPos {
    int x = 0;
    int y = 0;
    auto operator<=>(const CellPos&) const = default;
};

struct Wire {
    int type = kSingleWire;
    CellPos start;
    CellPos end;
    bool joins(CellPos a, CellPos b) const { return (start == a && end == b) || (start == b && end == a); }
    bool touches(CellPos cell) const { return start == cell || end == cell; }
    CellPos otherEnd(CellPos cell) const { return start == cell ? end : start; }
};

struct MapObject {
    CellPos cell;
    /// kBattery, kBulb or kQuestion.
    int state = kEmpty;
    int number = 0;
};

/// A stage map as read: its objects and its solution wires in file order, and how many records were left out.
struct StageMap {
    std::vector<MapObject> objects;
    std::vector<Wire> wires;
    int skippedRecords = 0;
};

/// Reads the text of a map. Records end in ",", fields in "#"; a record gives at most five fields and ignores more.
/// Objects name a cell 0 to 8 and a type 1 to 4 (3 reads as 2); wires run along a row or a column between two objects
/// given earlier, with ends at multiples of 96. Records that break these rules are skipped and counted.
StageMap parseStageMap(std::string_view text);

struct Cell {
    int state = kEmpty;
    int number = 0;
};
/// Indexed [x][y].
using Grid = std::array<std::array<Cell, kMapSize>, kMapSize>;

/// The board of a map with nothing lit.
Grid gridOf(const StageMap& map);

constexpr bool onBoard(CellPos cell) {
    return cell.x >= 0 && cell.x < kMapSize && cell.y >= 0 && cell.y < kMapSize;
}

/// Directions of a drag: toward smaller x, larger x, larger y, smaller y.
enum class Direction { Left = 0, Right, Up, Down };

/// The nearest object in the cell's row or column in that direction; cells between are not looked at.
std::optional<CellPos> nearestObject(const Grid& grid, CellPos from, Direction direction);

/// The wire ends at the cell: the weights of the wires that touch it.
int endsAt(std::span<const Wire> wires, CellPos cell);

/// Whether the straight segments a-b and q-r cross; segments that share an end or only touch never do.
bool segmentsCross(CellPos a, CellPos b, CellPos q, CellPos r);

/// What a drag from a to b meets among the placed wires, the first in placing order that decides.
struct DragMeets {
    enum class Kind { Nothing, SameCells, Crossing };
    Kind kind = Kind::Nothing;
    int index = -1;
};
DragMeets dragMeets(std::span<const Wire> placed, CellPos a, CellPos b);

/// Lights the bulbs whose wire ends equal their number and that one of their wires joins to a battery or a lit
/// bulb. Two passes of a flood from each battery, in the board's order, so a bulb reached before its powered
/// neighbour lit gets its light in the second.
void powerFlow(Grid& grid, std::span<const Wire> placed);

struct SolvedTest {
    bool solved = false;
    /// Every number was met, but some object is cut off from every battery.
    bool cutOff = false;
};
/// Solved: every bulb's ends equal its number, every battery has a wire, and every object is reached from a battery.
SolvedTest testSolved(const Grid& grid, std::span<const Wire> placed);

/// 3, 2 or 1 by the moves against the number of bulbs.
int starsFor(int bulbs, int moves);
int scoreFor(int bulbs, int moves);

/// What one hint does to the placed wires.
struct HintPlan {
    enum class Kind {
        None,
        /// Nothing is placed: give the first solution wire.
        First,
        /// A placed wire lies on a solution wire's cells with the other type: it takes the solution's type.
        Upgrade,
        /// Give a solution wire that nothing of its type covers, removing the wires that cross it.
        Missing,
        /// Every solution wire is covered: remove a placed wire that belongs to none.
        RemoveWrong
    };
    Kind kind = Kind::None;
    int solution = -1;
    int placed = -1;
    /// Indices into the placed wires, for Missing.
    std::vector<int> crossing;
};
/// given[i] tells whether solution wire i was already given. A stage without solution wires has no hint.
HintPlan planHint(std::span<const Wire> solution, const std::vector<bool>& given, std::span<const Wire> placed);

/// The placed wires that cross the given one.
std::vector<int> wiresCrossing(std::span<const Wire> placed, const Wire& wire);

} // namespace lumidor::dezadiri
