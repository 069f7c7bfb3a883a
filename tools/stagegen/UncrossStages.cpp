// The uncrossing game's stages: points scattered apart and joined by short lines that cross nothing, so the graph is
// planar, then thrown to new places until lines cross. The untangler must free every stage again.
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "StageRows.h"
#include "Symmetry.h"
#include "UncrossPuzzle.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <stdexcept>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/uncross.csv";
constexpr const char* kHeader = "Index,PointCount,CrossCount,RemakeCount,SuffleCount,LineInfo\n";
constexpr int kTriesPerStage = 400;
constexpr int kTriesPerPlace = 300;
/// A thrown point that lands on a line is thrown again, up to this many times the count of points in all.
constexpr int kThrowsAgainPerPoint = 10;
/// Places weighed for a point thrown again.
constexpr int kPlacesWeighed = 40;
/// Points stand at least this far apart when the graph is made.
constexpr double kMadeApart = 80;
/// A made line keeps this far from the points it does not join.
constexpr double kMadeClearance = 24;
/// Lines longer than this are not made, so the solved figure stays a net of neighbours.
constexpr double kLongestLine = 330;
constexpr double kCrossingWeight = 0.2;
constexpr double kLineWeight = 0.5;

/// A package's count of points and lines per point, and the crossings it starts with at least.
struct PackageShape {
    int fewestPoints;
    int mostPoints;
    double linesPerPoint;
    int fewestCrossings;
};
constexpr PackageShape kShapes[kPackages] = {
    {5, 6, 1.2, 1},     {6, 7, 1.25, 2},    {7, 8, 1.3, 3},     {8, 9, 1.35, 4},   {9, 10, 1.4, 5},
    {10, 11, 1.45, 6},  {11, 12, 1.5, 7},   {12, 13, 1.55, 8},  {13, 14, 1.6, 9},  {9, 10, 1.5, 6},
    {11, 12, 1.6, 10},  {13, 14, 1.7, 16},  {15, 16, 1.8, 24},  {17, 18, 1.9, 34}, {19, 20, 2.0, 50},
    {21, 22, 2.1, 110}, {23, 24, 2.2, 180}, {25, 26, 2.35, 260}};

/// The first stage: a four-sided ring whose fourth point starts inside out; dragging it by (342, 184) opens it.
constexpr const char* kTutorialLines = "250#650#250#300^250#300#600#300^600#300#198#456^198#456#250#650";
constexpr int kTutorialPoint = 3;
constexpr Vec2 kTutorialDrag{342, 184};
constexpr int kTutorialFewestPoints = 4;

std::vector<UncrossEnds> tutorialLines() {
    return readUncrossLine(std::string(",,,,,") + kTutorialLines);
}

std::string keyOf(const UncrossBoard& board) {
    std::vector<MarkGroup> groups;
    for (const auto& [a, b] : board.lines)
        groups.push_back({{static_cast<int>(board.points[a].x), static_cast<int>(board.points[a].y), 0},
                          {static_cast<int>(board.points[b].x), static_cast<int>(board.points[b].y), 0}});
    return symmetryKey(groups, 0);
}

double difficultyOf(const UncrossBoard& board) {
    return static_cast<double>(board.points.size()) + kLineWeight * static_cast<double>(board.lines.size()) +
           kCrossingWeight * uncrossCrossingPairs(board);
}

/// Whether the untangler frees the board by the game's own crossing test.
bool untangles(const UncrossBoard& board) {
    const auto drags = untangleStage(board);
    if (!drags) return false;
    UncrossBoard after = board;
    for (const UncrossDrag& drag : *drags)
        after.points[static_cast<std::size_t>(drag.point)] = {static_cast<float>(drag.x), static_cast<float>(drag.y)};
    return uncrossCrossingPairs(after) == 0;
}

bool properCross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b - a).cross(c - a); };
    return side(b1, b2, a1) * side(b1, b2, a2) < 0 && side(a1, a2, b1) * side(a1, a2, b2) < 0;
}

/// Whether every point still reaches every other.
bool connected(int points, const std::vector<std::pair<int, int>>& lines) {
    std::vector<int> group(static_cast<std::size_t>(points));
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&group](int p) {
        while (group[p] != p) p = group[p] = group[group[p]];
        return p;
    };
    for (const auto& [a, b] : lines) group[root(a)] = root(b);
    for (int p = 1; p < points; ++p)
        if (root(p) != root(0)) return false;
    return true;
}

/// Whole positions at least the given distance apart; nothing when they do not fit.
std::optional<std::vector<Vec2>> scatter(int count, double apart, Random& random) {
    std::vector<Vec2> points;
    for (int tries = 0; std::ssize(points) < count; ++tries) {
        if (tries > kTriesPerPlace * count) return std::nullopt;
        const Vec2 at{static_cast<float>(random.between(kUncrossInset, kUncrossInnerX)),
                      static_cast<float>(random.between(kUncrossInset, kUncrossInnerY))};
        if (std::ranges::all_of(points, [&](Vec2 p) { return p.distance(at) >= apart; })) points.push_back(at);
    }
    return points;
}

/// A connected planar graph on scattered points: the shortest lines that cross none made before, then lines taken
/// out at random down to the package's count while every point keeps two.
std::optional<UncrossBoard> planarGraph(const PackageShape& shape, Random& random) {
    const int count = random.between(shape.fewestPoints, shape.mostPoints);
    auto points = scatter(count, kMadeApart, random);
    if (!points) return std::nullopt;
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            if ((*points)[a].distance((*points)[b]) <= kLongestLine) pairs.emplace_back(a, b);
    std::ranges::stable_sort(pairs, {},
                             [&](const auto& pair) { return (*points)[pair.first].distance((*points)[pair.second]); });
    UncrossBoard board{*points, {}};
    for (const auto& [a, b] : pairs) {
        const Vec2 p = board.points[a], q = board.points[b];
        const bool crosses = std::ranges::any_of(board.lines, [&](const auto& line) {
            return properCross(p, q, board.points[line.first], board.points[line.second]);
        });
        bool grazes = false;
        for (int r = 0; r < count && !grazes; ++r)
            grazes = r != a && r != b && uncrossDistanceToSegment(board.points[r], p, q) < kMadeClearance;
        if (!crosses && !grazes) board.lines.emplace_back(a, b);
    }
    const auto wanted = static_cast<std::size_t>(std::lround(shape.linesPerPoint * count));
    std::vector<int> degree(static_cast<std::size_t>(count), 0);
    for (const auto& [a, b] : board.lines) ++degree[a], ++degree[b];
    for (int tries = 0; board.lines.size() > wanted && tries < 20 * count; ++tries) {
        const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(board.lines.size()) - 1));
        const auto [a, b] = board.lines[at];
        if (degree[a] <= 2 || degree[b] <= 2) continue;
        auto without = board.lines;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(at));
        if (!connected(count, without)) continue;
        board.lines = std::move(without);
        --degree[a], --degree[b];
    }
    if (!connected(count, board.lines) || board.lines.size() > wanted + 1) return std::nullopt;
    random.shuffle(board.lines);
    return board;
}

/// How often a point stands on a line, or one of its lines runs over a point, when it is at the given place.
int crowdingAt(const UncrossBoard& board, int point, Vec2 at) {
    int count = 0;
    for (const auto& [a, b] : board.lines) {
        if (a != point && b != point) {
            count += uncrossDistanceToSegment(at, board.points[a], board.points[b]) < kUncrossStartClearance ? 1 : 0;
            continue;
        }
        const Vec2 far = board.points[a == point ? b : a];
        for (int r = 0; r < std::ssize(board.points); ++r)
            if (r != a && r != b && uncrossDistanceToSegment(board.points[r], at, far) < kUncrossStartClearance)
                ++count;
    }
    return count;
}

/// Of a few whole positions apart from every other point, the one where the point crowds least; nothing when none was
/// found.
std::optional<Vec2> leastCrowdedPlace(const UncrossBoard& board, int point, Random& random) {
    std::optional<Vec2> best;
    int fewest = 0;
    for (int tries = 0, weighed = 0; tries < kTriesPerPlace && weighed < kPlacesWeighed && fewest >= 0; ++tries) {
        const Vec2 at{static_cast<float>(random.between(kUncrossInset, kUncrossInnerX)),
                      static_cast<float>(random.between(kUncrossInset, kUncrossInnerY))};
        bool apart = true;
        for (int p = 0; p < std::ssize(board.points) && apart; ++p)
            apart = p == point || board.points[p].distance(at) >= kUncrossStartApart;
        if (!apart) continue;
        ++weighed;
        if (const int crowding = crowdingAt(board, point, at); !best || crowding < fewest) {
            best = at;
            fewest = crowding;
            if (crowding == 0) break;
        }
    }
    return best;
}

/// The graph thrown to new places; while a point stands on a line, that point or an end of the line is thrown again
/// to where it crowds least. Its points are then renumbered in the order its lines name them first.
std::optional<UncrossBoard> thrown(const UncrossBoard& solved, const PackageShape& shape, Random& random) {
    const auto places = scatter(static_cast<int>(solved.points.size()), kUncrossStartApart, random);
    if (!places) return std::nullopt;
    UncrossBoard board{*places, solved.lines};
    for (int again = 0;; ++again) {
        const std::optional<std::array<int, 3>> standing = uncrossPointOnALine(board);
        if (!standing) break;
        if (again >= kThrowsAgainPerPoint * std::ssize(board.points)) return std::nullopt;
        const int point = (*standing)[static_cast<std::size_t>(random.between(0, 2))];
        const std::optional<Vec2> at = leastCrowdedPlace(board, point, random);
        if (!at) return std::nullopt;
        board.points[static_cast<std::size_t>(point)] = *at;
    }
    // Written out and read back, so the points are numbered as the game numbers them.
    board = uncrossDesignBoard(readUncrossLine(",,,,," + uncrossLinesText(board)));
    if (uncrossCrossingPairs(board) < shape.fewestCrossings) return std::nullopt;
    return board;
}

std::string lineOf(int index, const UncrossBoard& board) {
    return fmt::format("{},{},{},0,0,{}\n", index, board.points.size(), uncrossCrossingPairs(board),
                       uncrossLinesText(board));
}

class UncrossStages final : public StageGame {
public:
    std::string name() const override { return "UNCROSS"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        const UncrossBoard tutorial = uncrossDesignBoard(tutorialLines());
        seen.insert(keyOf(tutorial));
        const std::vector<UncrossBoard> order =
            packagesInOrder<UncrossBoard>(kPackages, Rated<UncrossBoard>{tutorial, difficultyOf(tutorial)},
                                          [&](int package) { return makeStage(kShapes[package], random, seen); });
        std::string text = kHeader;
        int index = 0;
        for (const UncrossBoard& board : order) text += lineOf(++index, board);
        return {{kStageFile, std::move(text)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        judgeLines(
            read(kStageFile), kStageFile, judgement,
            [&](std::string_view line, int package, int stage, int position, const RowFault& fault) {
                const std::vector<UncrossEnds> lines = readUncrossLine(line);
                std::vector<std::string> faults = uncrossRuleFaults(lines);
                const UncrossBoard board = uncrossDesignBoard(lines);
                if (faults.empty() && position == 1) faults = tutorialFaults(board);
                if (faults.empty() && !untangles(board))
                    faults.emplace_back("the untangler finds no layout without crossings");
                for (const std::string& what : faults) fault(what);
                if (!faults.empty()) return;
                judgement.stages.push_back(
                    {.package = package, .stage = stage, .difficulty = difficultyOf(board), .key = keyOf(board)});
            });
        return judgement;
    }

private:
    /// The tutorial hand drags the fourth point by a fixed step; that drag must solve the first stage.
    static std::vector<std::string> tutorialFaults(UncrossBoard board) {
        if (std::ssize(board.points) < kTutorialFewestPoints)
            return {fmt::format("the tutorial stage needs {} points", kTutorialFewestPoints)};
        board.points[kTutorialPoint] += kTutorialDrag;
        if (uncrossCrossingPairs(board) != 0) return {"the tutorial hand's drag does not solve the first stage"};
        return {};
    }

    static Rated<UncrossBoard> makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            const std::optional<UncrossBoard> solved = planarGraph(shape, random);
            if (!solved) continue;
            std::optional<UncrossBoard> board;
            for (int tries = 0; tries < kTriesPerPlace && !board; ++tries) board = thrown(*solved, shape, random);
            if (!board || !uncrossRuleFaults(lineListOf(*board)).empty()) continue;
            std::string key = keyOf(*board);
            if (seen.contains(key)) continue;
            if (!untangles(*board)) continue;
            seen.insert(std::move(key));
            return {*board, difficultyOf(*board)};
        }
        throw std::runtime_error(
            fmt::format("no stage of {}-{} points in {} tries", shape.fewestPoints, shape.mostPoints, kTriesPerStage));
    }

    static std::vector<UncrossEnds> lineListOf(const UncrossBoard& board) {
        return readUncrossLine(",,,,," + uncrossLinesText(board));
    }
};

} // namespace

std::unique_ptr<StageGame> makeUncrossStages() {
    return std::make_unique<UncrossStages>();
}

} // namespace lumidor::stagegen
