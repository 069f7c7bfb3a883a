/*
 * Plays random touches, hints and undos on one winding board and checks after the steps that the
 * lines are still whole. brokenRule() looks at lines and cells from both sides and returns the
 * first fault as text, or an empty text if there is none. Touches are also checked before they are
 * lifted, while cuts can still be taken back. The fixed seed makes the game and touch numbers in a
 * failure lead back to the same steps.
 */
#include "LinkFixture.h"

#include <random>
#include <set>

namespace lumidor {
namespace {

/// What must hold between any two touches, whatever the player did.
std::string brokenRule(const LinkRules& rules) {
    // One set for all lines, so a cell shared by two lines is caught as well as one that comes
    // twice on the same line.
    std::set<int> onLines;
    for (const LinkLine& line : rules.lines()) {
        for (std::size_t i = 0; i < line.cells.size(); ++i) {
            const LinkCell& cell = rules.cell(line.cells[i]);
            if (!onLines.insert(line.cells[i]).second)
                return fmt::format("({}, {}) is twice on the lines", cell.pos.x, cell.pos.y);
            if (cell.color != line.color)
                return fmt::format("({}, {}) of colour {} is on line {}", cell.pos.x, cell.pos.y, cell.color,
                                   line.color);
            // The first cell must be a bulb, whichever of the two it is. A line with no cells
            // skips these checks.
            if (i == 0 && !cell.bulb) return fmt::format("line {} starts away from its bulbs", line.color);
            if (i > 0 && !areNeighbours(rules.cell(line.cells[i - 1]).pos, cell.pos))
                return fmt::format("line {} jumps to ({}, {})", line.color, cell.pos.x, cell.pos.y);
            // Inner cells alone are tested, since a bulb may stand at the start of a line and,
            // once joined, at its end.
            if (i > 0 && i + 1 < line.cells.size() && cell.bulb)
                return fmt::format("line {} runs through a bulb", line.color);
        }
    }
    for (int index = 0; index < static_cast<int>(rules.cells().size()); ++index) {
        const LinkCell& cell = rules.cell(index);
        // The reverse check, for cells left coloured after a cut. Bulbs are exempt because they
        // keep their colour without a line, and 0 marks a free cell.
        if (!cell.bulb && cell.color != 0 && !onLines.contains(index))
            return fmt::format("({}, {}) keeps colour {} on no line", cell.pos.x, cell.pos.y, cell.color);
    }
    return {};
}

TEST(LinkRulesWalkTest, RandomTouchesHintsAndUndosKeepTheLinesWhole) {
    // A 6x6 board whose solution winds, so that random drags cut and give back a lot.
    const tagBAGICDATA stage = linkStage(6, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}},
                                             {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}, {5, 2}},
                                             {{0, 2}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {5, 4}},
                                             {{0, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 4}, {4, 4}},
                                             {{0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}});
    std::mt19937 random(7);
    // Gives 0 to n - 1. The plain remainder keeps the sequence the same on every standard library,
    // which a standard distribution would not promise.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int game = 0; game < 40; ++game) {
        // Games 0, 4, 8 and so on run with the tutorial's limits, ten of the forty.
        LinkRules rules(stage, game % 4 == 0);
        for (int touch = 0; touch < 60; ++touch) {
            // Out of 20 values one is an undo and one a hint, which leaves 18 for touches.
            const int kind = pick(20);
            if (kind == 0) {
                rules.fnUndo();
            } else if (kind == 1) {
                std::vector<int> colors = rules.hintCandidates(eHINT_STATE::Partial);
                if (!colors.empty()) rules.drawSolution(colors.front());
            } else {
                GridPos at{pick(6), pick(6)};
                std::vector<GridPos> walk{at};
                for (int step = pick(12); step > 0; --step) {
                    // Mostly steps to a neighbour, sometimes a jump that the search completes.
                    if (pick(6) == 0) {
                        at = {pick(6), pick(6)};
                    } else {
                        // Values 0 to 3 mean right, left, row up and row down by number. At the
                        // edge the clamp repeats the cell: from (5, 2), a step right stays on (5,
                        // 2).
                        const int d = pick(4);
                        at = {std::clamp(at.x + (d == 0) - (d == 1), 0, 5),
                              std::clamp(at.y + (d == 2) - (d == 3), 0, 5)};
                    }
                    walk.push_back(at);
                }
                const int cell = rules.cellAt(walk.front());
                // A touch may begin on a coloured cell, and in the tutorial on the colour whose
                // turn it is. Others are ended without having begun, which the rules must stand as
                // well.
                if (rules.cell(cell).color == 0 ||
                    (rules.tutorial() && rules.cell(cell).color != rules.tutorialColor())) {
                    lift(rules);
                    continue;
                }
                press(rules, walk);
                // Checked with the touch still open, when a cut line waits to be given back or
                // made final.
                if (const std::string fault = brokenRule(rules); !fault.empty())
                    FAIL() << "game " << game << ", touch " << touch << ", during the drag: " << fault;
                lift(rules);
            }
            if (const std::string fault = brokenRule(rules); !fault.empty())
                FAIL() << "game " << game << ", touch " << touch << ": " << fault;
        }
    }
}

} // namespace
} // namespace lumidor
