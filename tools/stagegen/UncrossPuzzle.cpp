#include "UncrossPuzzle.h"

#include <fmt/format.h>

#include <cmath>

namespace lumidor::stagegen {

UncrossBoard uncrossDesignBoard(const std::vector<UncrossEnds>& lines) {
    return uncrossBoardOf(lines, 1);
}

int uncrossCrossingPairs(const UncrossBoard& board) {
    return findCrossings(board).pairs;
}

std::vector<std::string> uncrossRuleFaults(const std::vector<UncrossEnds>& lines) {
    std::vector<std::string> faults;
    if (std::string problem = uncrossLineProblem(lines); !problem.empty()) faults.push_back(std::move(problem));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const UncrossEnds& e = lines[i];
        for (const int x : {e.x1, e.x2})
            if (x < kUncrossLowest || x > kUncrossHighestX)
                faults.push_back(fmt::format("line {} leaves the board at x {}", i + 1, x));
        for (const int y : {e.y1, e.y2})
            if (y < kUncrossLowest || y > kUncrossHighestY)
                faults.push_back(fmt::format("line {} leaves the board at y {}", i + 1, y));
    }
    if (faults.empty() && uncrossCrossingPairs(uncrossDesignBoard(lines)) == 0)
        faults.emplace_back("no line crosses another at the start");
    return faults;
}

std::string uncrossLinesText(const UncrossBoard& board) {
    std::string text;
    for (const auto& [a, b] : board.lines) {
        if (!text.empty()) text += '^';
        const Vec2 p = board.points[a], q = board.points[b];
        text += fmt::format("{}#{}#{}#{}", std::lround(p.x), std::lround(p.y), std::lround(q.x), std::lround(q.y));
    }
    return text;
}

} // namespace lumidor::stagegen
