// The rules of the bulb-wiring game, as its stage maps hold them: batteries and numbered bulbs on a 9 by 9 board,
// and the solution's wires between them.
#pragma once

#include "LinkPuzzle.h"

#include <string>
#include <vector>

namespace lumidor::stagegen {

constexpr int kWireSide = 9;

enum WireObjectType { kBattery = 1, kBulb = 2, kHiddenBulb = 4 };
enum WireType { kSingleWire = 100, kDoubleWire = 102 };

struct WireObject {
    int x = 0;
    int y = 0;
    int type = kBulb;
    int number = 0; ///< the wire ends a bulb needs; a hidden bulb's is not shown
};

struct Wire {
    int type = kSingleWire;
    int from = 0; ///< object index
    int to = 0;
};

struct WireStage {
    std::vector<WireObject> objects;
    std::vector<Wire> wires; ///< the solution, in the order hints give it
};

/// Two objects that a wire may join: nearest to each other in a row or a column.
struct WireLink {
    int from = 0;
    int to = 0;
};

/// Every pair of objects that a wire may join.
std::vector<WireLink> wireLinks(const std::vector<WireObject>& objects);

/// Whether wires along the two links would cross; links that share an end never do.
bool linksCross(const std::vector<WireObject>& objects, const WireLink& a, const WireLink& b);

struct WireSolve {
    SolutionCount count = SolutionCount::None;
    long nodes = 0;           ///< wire choices the search made, the forced ones included
    std::vector<int> weights; ///< the first solution: per link of wireLinks, 0, 1 or 2 wire ends
};

/// Every wiring a player can find: a numbered bulb gets its number of wire ends; a hidden bulb and a battery any
/// number but 0, since the player sees none; no wires cross; every object reaches a battery. Stops at two.
WireSolve solveWires(const std::vector<WireObject>& objects);

/// What breaks the rules of a stage, its solution included. Empty when it keeps them.
std::vector<std::string> wireRuleFaults(const WireStage& stage);

} // namespace lumidor::stagegen
