/*
 * Checks the wire solver, the links it may use and the rules a finished stage must keep. The
 * solver's answers are compared with hand-worked boards and, on random ones, with countByTrying,
 * which lays combinations of wires over the links and lets wireRuleFaults judge each. The rule
 * check is thus the yardstick for the solver, and its own test breaks one good stage in several
 * ways.
 */
#include "WirePuzzle.h"
#include "Random.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace lumidor::stagegen {
namespace {

TEST(WireSolverTest, CountsTheWiringsOfSmallBoards) {
    struct Case {
        const char* name;
        std::vector<WireObject> objects;
        SolutionCount expected;
    };
    // A battery carries the number 0 and takes any count, while a bulb's number is the sum of its
    // wire ends, two for a double wire. In the chain the last bulb's 1 forces a single wire, which
    // leaves 3 - 1 = 2 for the battery's side.
    const Case cases[] = {
        {"a double wire", {{1, 2, kBattery, 0}, {3, 2, kBulb, 2}}, SolutionCount::One},
        {"a chain with a bend", {{1, 2, kBattery, 0}, {3, 2, kBulb, 3}, {3, 4, kBulb, 1}}, SolutionCount::One},
        // (4, 4) may take its one wire end from either neighbour, and the battery takes any count.
        {"a ring", {{2, 2, kBattery, 0}, {2, 4, kBulb, 2}, {4, 2, kBulb, 2}, {4, 4, kBulb, 1}}, SolutionCount::Several},
        {"a number beyond the wires that fit", {{1, 2, kBattery, 0}, {3, 2, kBulb, 3}}, SolutionCount::None},
        // Every number can be met, but the second pair reaches no battery.
        {"a group without a battery",
         {{0, 0, kBattery, 0}, {2, 0, kBulb, 1}, {4, 4, kBulb, 1}, {4, 6, kBulb, 1}},
         SolutionCount::None},
        // The only wires that meet the numbers would cross at (2, 2).
        {"wires that would cross",
         {{0, 2, kBattery, 0}, {4, 2, kBulb, 1}, {2, 0, kBattery, 0}, {2, 4, kBulb, 1}},
         SolutionCount::None},
        {"no battery", {{1, 1, kBulb, 1}, {3, 1, kBulb, 1}}, SolutionCount::None},
    };
    for (const Case& c : cases) EXPECT_EQ(solveWires(c.objects).count, c.expected) << c.name;
}

/// Every choice of 0, 1 or 2 wire ends per link, tried one by one: the answer the search must agree with.
SolutionCount countByTrying(const std::vector<WireObject>& objects) {
    const std::vector<WireLink> links = wireLinks(objects);
    std::vector<int> weights(links.size(), 0);
    int found = 0;
    // Two wirings already mean Several, so the count stops there. A board without links still gets
    // one pass, with no wires.
    for (bool more = true; more && found < 2;) {
        // Built anew in each pass, because hidden numbers are written into its objects.
        WireStage stage{.objects = objects, .wires = {}};
        for (std::size_t e = 0; e < links.size(); ++e)
            if (weights[e] > 0)
                stage.wires.push_back({weights[e] == 2 ? kDoubleWire : kSingleWire, links[e].from, links[e].to});
        // A hidden bulb needs only some wire end, so give it the count this wiring has.
        for (int i = 0; i < std::ssize(objects); ++i)
            if (objects[i].type == kHiddenBulb) {
                stage.objects[i].number = 0;
                for (const Wire& wire : stage.wires)
                    if (wire.from == i || wire.to == i) stage.objects[i].number += wire.type == kDoubleWire ? 2 : 1;
            }
        if (wireRuleFaults(stage).empty()) ++found;
        more = false;
        // Counts up in base 3 with the first link as the lowest digit: {2, 0} becomes {0, 1}. When
        // the last digit wraps too, more stays false and the loop ends.
        for (std::size_t e = 0; e < weights.size() && !more; ++e) {
            more = ++weights[e] <= 2;
            if (!more) weights[e] = 0;
        }
    }
    return found == 0 ? SolutionCount::None : found == 1 ? SolutionCount::One : SolutionCount::Several;
}

TEST(WireSolverTest, AgreesWithTryingEveryWiringOnSmallBoards) {
    constexpr int kBoards = 600;
    // Ten links mean up to 3^10 = 59049 wirings to try for one board.
    constexpr std::size_t kMostLinks = 10;
    Random random(11);
    int seen[3] = {};
    for (int board = 0; board < kBoards; ++board) {
        std::vector<WireObject> objects;
        const int count = random.between(2, 7);
        for (int i = 0; i < count; ++i) {
            const int x = random.between(0, 4), y = random.between(0, 4);
            // A taken cell is skipped, so a board may hold fewer objects than count; the first is
            // never skipped and is a battery.
            if (std::ranges::any_of(objects, [&](const WireObject& o) { return o.x == x && o.y == y; })) continue;
            const int type = i == 0 || random.chance(15) ? kBattery : random.chance(20) ? kHiddenBulb : kBulb;
            objects.push_back({x, y, type, type == kBattery ? 0 : random.between(1, 4)});
        }
        if (wireLinks(objects).size() > kMostLinks) continue;
        const SolutionCount expected = countByTrying(objects);
        // The enum value is the index, so it must lie in 0 to 2. The checks after the loop make
        // sure that the boards drew each outcome, without which the agreement would say little.
        ++seen[static_cast<int>(expected)];
        std::string text;
        for (const auto& o : objects) text += fmt::format("({},{},{},{}) ", o.x, o.y, o.type, o.number);
        EXPECT_EQ(solveWires(objects).count, expected) << "board " << board << " " << text;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

TEST(WireSolverTest, KeepsAHiddenNumberFromThePlayer) {
    // Shown, the middle bulb's 2 settles the battery's wire; hidden, the battery's wire may be single or double.
    std::vector<WireObject> objects = {{0, 0, kBattery, 0}, {2, 0, kBulb, 2}, {2, 2, kBulb, 1}};
    const WireSolve shown = solveWires(objects);
    EXPECT_EQ(shown.count, SolutionCount::One);
    // The object still holds the 2, but the solver must not use it. The last bulb takes one end
    // from the middle one, and the battery's wire of 1 or 2 ends then gives two wirings.
    objects[1] = {2, 0, kHiddenBulb, 2};
    EXPECT_EQ(solveWires(objects).count, SolutionCount::Several);
}

TEST(WireLinksTest, JoinsOnlyNearestObjectsAndFindsCrossings) {
    const std::vector<WireObject> objects = {
        {0, 2, kBattery, 0}, {2, 2, kBulb, 1}, {4, 2, kBulb, 1}, {3, 0, kBulb, 1}, {3, 4, kBulb, 1}};
    const std::vector<WireLink> links = wireLinks(objects);
    const auto has = [&](int a, int b) {
        return std::ranges::any_of(
            links, [&](const WireLink& l) { return (l.from == a && l.to == b) || (l.from == b && l.to == a); });
    };
    EXPECT_TRUE(has(0, 1));
    EXPECT_TRUE(has(1, 2));
    EXPECT_FALSE(has(0, 2)); // (2, 2) stands between
    EXPECT_TRUE(has(3, 4));
    // The three are 0-1, 1-2 and 3-4; the last runs along column 3 and meets row 2 at the empty
    // point (3, 2).
    EXPECT_EQ(links.size(), 3U);
    EXPECT_TRUE(linksCross(objects, {1, 2}, {3, 4}));
    EXPECT_FALSE(linksCross(objects, {0, 1}, {3, 4}));
    EXPECT_FALSE(linksCross(objects, {0, 1}, {1, 2})); // sharing an end is no crossing
}

TEST(WireRulesTest, NamesEveryBrokenRule) {
    const WireStage good = {{{1, 2, kBattery, 0}, {3, 2, kBulb, 3}, {3, 4, kBulb, 1}},
                            {{kDoubleWire, 0, 1}, {kSingleWire, 1, 2}}};
    EXPECT_TRUE(wireRuleFaults(good).empty());
    struct Case {
        const char* name;
        WireStage stage;
        const char* fault;
    };
    WireStage wrongNumber = good;
    wrongNumber.objects[1].number = 2;
    WireStage lonelyBattery = good;
    lonelyBattery.objects.push_back({6, 6, kBattery, 0});
    WireStage farWire = good;
    // (1, 2) and (3, 4) share neither row nor column. The change also takes an end from bulb 1, so
    // more than one fault can come up, and the loop below looks for its text among them all.
    farWire.wires[1] = {kSingleWire, 0, 2};
    WireStage badType = good;
    badType.wires[0].type = 101;
    WireStage offBoard = good;
    offBoard.objects[2] = {3, 9, kBulb, 1};
    const Case cases[] = {
        {"a number unlike the wires", wrongNumber, "has the number 2 but 3 wire ends"},
        {"a battery without a wire", lonelyBattery, "has no wire"},
        {"a wire between objects that do not face each other", farWire, "joins no nearest pair"},
        {"a wire type the game does not lay", badType, "type 101"},
        {"an object off the board", offBoard, "off the board"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = wireRuleFaults(c.stage);
        EXPECT_TRUE(
            std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != std::string::npos; }))
            << c.name << ": " << (faults.empty() ? "no fault" : faults[0]);
    }
}

} // namespace
} // namespace lumidor::stagegen
