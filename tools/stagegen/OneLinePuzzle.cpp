/*
 * Checks, solves, stores and fingerprints one-stroke figures, all from the same stage of bulb
 * cells and written lines. The solver is a depth-first search that tries one line after another
 * from each bulb, counts every pass against a budget and drops a stroke as soon as it strands a
 * line. The rule check stops at no first fault but gathers them as text. Solver and key both take
 * line ends to be bulbs on the grid, so a stage read from text should go through the rule check
 * first.
 */
#include "OneLinePuzzle.h"

#include "Symmetry.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace lumidor::stagegen {
namespace {

constexpr int kCells = kOneLineColumns * kOneLineRows;
/// Bulbs closer than this, along either axis, would share a touch square.
constexpr int kBulbSpacing = 4;
/// A line that passes a bulb nearer than this, in cells, would catch a swipe meant for the line.
constexpr double kLineClearance = 2.2;
constexpr int kMostLinesPerPair = 2;
// Differs from the labels 0, 1 and 2 that oneLineKey gives to line ends, so a bulb's mark is never
// taken for an end.
constexpr int kBulbLabel = 3;

int columnOf(int cell) {
    return cell % kOneLineColumns;
}
int rowOf(int cell) {
    return cell / kOneLineColumns;
}

// Projects p onto the line through a and b and clamps t to 0..1, so beyond an end the distance is
// to that end. Here length is the squared length; when a equals b it is 0 and t stays 0 to avoid
// dividing by it. For a at (0, 0), b at (8, 0) and p at (4, 2), t is 0.5 and the distance 2, under
// kLineClearance.
double distanceToSegment(int p, int a, int b) {
    const double px = columnOf(p), py = rowOf(p), ax = columnOf(a), ay = rowOf(a);
    const double dx = columnOf(b) - ax, dy = rowOf(b) - ay;
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

bool samePair(const OneLineLine& x, const OneLineLine& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
}

/// Which way a line may be passed from a cell: its far end, or -1.
int passFrom(const OneLineLine& line, int cell) {
    // Line {5, 9, kBToA} gives 5 from cell 9 but -1 from cell 5; as a two-way line it would give 9
    // there.
    if (line.kind == kEitherWay) return line.a == cell ? line.b : line.b == cell ? line.a : -1;
    return line.from() == cell ? line.to() : -1;
}

// Keeps a reference to the stage, which must outlive the search. The node count runs on across all
// starting bulbs, so they share one budget.
class Search {
public:
    Search(const OneLineStage& stage, long budget) : m_stage(stage), m_budget(budget), m_used(stage.lines.size()) {}

    OneLineSolve run() {
        // A sorted copy makes the order of starts, and so the node count, independent of how the
        // bulbs are listed.
        std::vector<int> starts = m_stage.bulbs;
        std::ranges::sort(starts);
        for (const int start : starts)
            if (walk(start, 0)) return {true, m_nodes};
        return {false, m_nodes};
    }

private:
    // Done must equal the number of lines marked used. A failed walk clears each mark it set, so
    // the next start begins with every line unused.
    bool walk(int at, std::size_t done) {
        if (done == m_stage.lines.size()) return true;
        if (!restReachable(at)) return false;
        for (std::size_t i = 0; i < m_stage.lines.size(); ++i) {
            // Testing the budget here lets all levels unwind without a further pass. Failure with
            // the node count at the budget therefore may mean undecided, not impossible.
            if (m_used[i] || m_nodes >= m_budget) continue;
            const OneLineLine& line = m_stage.lines[i];
            const int next = passFrom(line, at);
            if (next < 0 || twinBefore(i)) continue;
            ++m_nodes;
            m_used[i] = true;
            if (walk(next, done + 1)) return true;
            m_used[i] = false;
        }
        return false;
    }

    /// Every unused line can still be reached from the stroke's end; a stroke that strands one cannot finish.
    bool restReachable(int at) const {
        // A flood over unused lines that ignores arrows: failing it proves a dead end, passing it
        // proves nothing. Each line is seen once, so the list stops growing even if a cell enters
        // it twice. Indexing is needed because push_back may move the elements.
        std::vector<int> reached{at};
        std::vector<bool> seen(m_stage.lines.size());
        for (std::size_t k = 0; k < reached.size(); ++k)
            for (std::size_t i = 0; i < m_stage.lines.size(); ++i) {
                const OneLineLine& line = m_stage.lines[i];
                if (m_used[i] || seen[i] || (line.a != reached[k] && line.b != reached[k])) continue;
                seen[i] = true;
                reached.push_back(line.a == reached[k] ? line.b : line.a);
            }
        for (std::size_t i = 0; i < m_stage.lines.size(); ++i)
            if (!m_used[i] && !seen[i]) return false;
        return true;
    }

    /// An unused line just like this one comes earlier: trying both would only repeat the search.
    bool twinBefore(std::size_t i) const {
        // Ends are compared in either order, which suits doubles because the rules let only
        // two-way lines be doubled.
        for (std::size_t j = 0; j < i; ++j)
            if (!m_used[j] && m_stage.lines[j].kind == m_stage.lines[i].kind &&
                samePair(m_stage.lines[j], m_stage.lines[i]))
                return true;
        return false;
    }

    const OneLineStage& m_stage;
    long m_budget;
    long m_nodes = 0;
    std::vector<bool> m_used;
};

void faultsOfBulbs(const OneLineStage& stage, std::vector<std::string>& faults) {
    if (stage.bulbs.empty()) faults.emplace_back("it has no bulbs");
    for (std::size_t i = 0; i < stage.bulbs.size(); ++i) {
        const int p = stage.bulbs[i];
        if (p < 0 || p >= kCells) faults.push_back(fmt::format("bulb {} is off the grid", p));
        for (std::size_t j = 0; j < i; ++j) {
            const int q = stage.bulbs[j];
            // The larger of the two axis distances counts: 3 columns and 3 rows apart is too
            // close, 4 columns in the same row is enough. A bulb listed twice has distance 0 and
            // is caught here too.
            if (std::max(std::abs(columnOf(p) - columnOf(q)), std::abs(rowOf(p) - rowOf(q))) < kBulbSpacing)
                faults.push_back(fmt::format("bulbs {} and {} are closer than {} cells", q, p, kBulbSpacing));
        }
    }
    // One or two bulbs may well share a row or column, so the test starts at three.
    if (stage.bulbs.size() < 3) return;
    const auto oneColumn =
        std::ranges::all_of(stage.bulbs, [&](int p) { return columnOf(p) == columnOf(stage.bulbs[0]); });
    const auto oneRow = std::ranges::all_of(stage.bulbs, [&](int p) { return rowOf(p) == rowOf(stage.bulbs[0]); });
    if (oneColumn || oneRow) faults.emplace_back("its bulbs stand in one row or column");
}

void faultsOfLines(const OneLineStage& stage, std::vector<std::string>& faults) {
    if (stage.lines.empty()) faults.emplace_back("it has no lines");
    const auto isBulb = [&](int cell) { return std::ranges::find(stage.bulbs, cell) != stage.bulbs.end(); };
    for (std::size_t i = 0; i < stage.lines.size(); ++i) {
        const OneLineLine& line = stage.lines[i];
        if (line.kind < kEitherWay || line.kind > kBToA)
            faults.push_back(fmt::format("line {} is of kind {}", i + 1, line.kind));
        if (!isBulb(line.a) || !isBulb(line.b) || line.a == line.b) {
            faults.push_back(fmt::format("line {} does not join two bulbs", i + 1));
            // The checks below need two real ends. The next line is still compared with this one
            // for the order of the stroke.
            continue;
        }
        for (const int p : stage.bulbs)
            if (p != line.a && p != line.b && distanceToSegment(p, line.a, line.b) < kLineClearance)
                faults.push_back(fmt::format("line {} runs over bulb {}", i + 1, p));
        // The count includes the line itself, so 2 means one double and 3 breaks the limit.
        const auto twins = std::ranges::count_if(stage.lines, [&](const OneLineLine& x) { return samePair(x, line); });
        if (twins > kMostLinesPerPair) faults.push_back(fmt::format("line {} has two twins", i + 1));
        if (twins == kMostLinesPerPair && line.kind != kEitherWay)
            faults.push_back(fmt::format("line {} is one way but doubled", i + 1));
        // Uses from() and to(), so a kBToA line counts as entered at b. The message counts from 1,
        // which makes plain i the number of the line before.
        if (i > 0 && stage.lines[i - 1].to() != line.from())
            faults.push_back(fmt::format("line {} does not go on where line {} ended", i + 1, i));
    }
    for (const int p : stage.bulbs)
        if (std::ranges::none_of(stage.lines, [p](const OneLineLine& x) { return x.a == p || x.b == p; }))
            faults.push_back(fmt::format("bulb {} has no line", p));
}

} // namespace

OneLineSolve solveOneLine(const OneLineStage& stage, long budget) {
    return Search(stage, budget).run();
}

std::vector<std::string> oneLineRuleFaults(const OneLineStage& stage) {
    std::vector<std::string> faults;
    faultsOfBulbs(stage, faults);
    faultsOfLines(stage, faults);
    return faults;
}

std::string bulbText(const OneLineStage& stage) {
    std::string text;
    for (const int bulb : stage.bulbs) text += fmt::format("{}{}", text.empty() ? "" : "^", bulb);
    return text;
}

std::string lineText(const OneLineStage& stage) {
    std::string text;
    for (const OneLineLine& line : stage.lines)
        text += fmt::format("{}{}#{}#{}", text.empty() ? "" : "^", line.a, line.b, line.kind);
    return text;
}

// Reads back what bulbText and lineText write, in the same order, and checks no range or kind
// itself; oneLineRuleFaults does that.
OneLineStage parseOneLine(std::string_view bulbs, std::string_view lines) {
    OneLineStage stage;
    stage.bulbs = parseIntList(bulbs, '^');
    for (const std::string_view item : splitList(lines, '^')) {
        const Parts parts(item, '#');
        stage.lines.push_back({parts.number(0), parts.number(1), parts.number(2)});
    }
    return stage;
}

std::string oneLineKey(const OneLineStage& stage) {
    if (stage.bulbs.empty()) return {};
    int minX = kOneLineColumns, minY = kOneLineRows, step = 0;
    for (const int p : stage.bulbs) {
        minX = std::min(minX, columnOf(p));
        minY = std::min(minY, rowOf(p));
    }
    // The gcd with 0 is the other number, so step can start at 0. Bulbs at columns 10 and 22 and
    // rows 14 and 26 give offsets 0 and 12, a step of 12, and marks at 0 and 1.
    for (const int p : stage.bulbs) step = std::gcd(step, std::gcd(columnOf(p) - minX, rowOf(p) - minY));
    // A single bulb leaves step at 0, which mark would divide by.
    step = std::max(step, 1);
    const auto mark = [&](int p, int label) {
        return Mark{(columnOf(p) - minX) / step, (rowOf(p) - minY) / step, label};
    };
    std::vector<MarkGroup> groups;
    for (const int p : stage.bulbs) groups.push_back({mark(p, kBulbLabel)});
    for (const OneLineLine& line : stage.lines) {
        const bool oneWay = line.kind != kEitherWay;
        // Labels 1 and 2 put the arrow into the key. Going through from() and to() makes {5, 9,
        // kAToB} and {9, 5, kBToA} the same line.
        groups.push_back({mark(line.from(), oneWay ? 1 : 0), mark(line.to(), oneWay ? 2 : 0)});
    }
    return symmetryKey(groups, 0);
}

} // namespace lumidor::stagegen
