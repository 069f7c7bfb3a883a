// The pair-linking game's stages: random fillings of the board with paths that do not touch themselves, kept when
// the solver finds them to have one solution, and written as the pack list and the one stage file it names.
#include "LinkPuzzle.h"
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "StageRows.h"
#include "Symmetry.h"

#include "data/TableFile.h"
#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kPackList = "data/datafile.csv";
constexpr const char* kStageFileName = "linkdata";
constexpr const char* kStageFile = "data/linkdata.csv";
constexpr int kFirstPackageTitle = 130; // the name text of the first package
constexpr long kSolveBudget = 1500000;
constexpr int kTriesPerStage = 4000;

/// A package's board side and its range of path counts; the second tab starts where the first is midway.
struct PackageShape {
    int side;
    int fewestPaths;
    int mostPaths;
};
constexpr PackageShape kShapes[kPackages] = {
    {5, 4, 5}, {5, 4, 5}, {6, 5, 6}, {6, 5, 6}, {7, 6, 7},  {7, 6, 7},   {8, 7, 9},   {10, 9, 12},  {11, 10, 12},
    {7, 6, 7}, {7, 6, 7}, {8, 7, 9}, {8, 7, 9}, {9, 8, 10}, {10, 9, 12}, {10, 9, 12}, {11, 10, 12}, {11, 10, 12}};

bool neighbours(int a, int b, int side) {
    const int d = std::abs(a - b);
    return (d == 1 && a / side == b / side) || d == side;
}

/// Joins single cells into paths, two path ends at a time, never letting a path touch itself. Where no join is
/// left, one path's end cell passes to the path beside it, which reshapes both, and joining goes on. Nothing when the
/// target count of paths of three cells or more is not reached in time.
std::optional<LinkStage> randomFilling(int side, int target, Random& random) {
    constexpr int kSteps = 4000;
    constexpr std::size_t kShortest = 3;
    const int cells = side * side;
    std::vector<std::vector<int>> paths(cells);
    std::vector<int> owner(cells);
    for (int cell = 0; cell < cells; ++cell) {
        paths[cell] = {cell};
        owner[cell] = cell;
    }
    int count = cells;
    const auto isEnd = [&](int cell) {
        const auto& path = paths[owner[cell]];
        return path.front() == cell || path.back() == cell;
    };
    // Whether cell b may follow the end a of a's path: b touches no other cell of that path.
    const auto fits = [&](int a, int b, bool wholePath) {
        for (const int x : paths[owner[a]]) {
            if (x == a) continue;
            if (neighbours(x, b, side)) return false;
            if (wholePath)
                for (const int y : paths[owner[b]])
                    if (y != b && neighbours(x, y, side)) return false;
        }
        if (wholePath)
            for (const int y : paths[owner[b]])
                if (y != b && neighbours(a, y, side)) return false;
        return true;
    };
    const auto shortPaths = [&] {
        for (const auto& path : paths)
            if (!path.empty() && path.size() < kShortest) return true;
        return false;
    };
    for (int step = 0; step < kSteps && (count > target || shortPaths()); ++step) {
        std::vector<std::pair<int, int>> joins, moves;
        std::size_t shortest = SIZE_MAX;
        for (int a = 0; a < cells; ++a) {
            if (!isEnd(a)) continue;
            for (const int b : {a - 1, a + 1, a - side, a + side}) {
                if (b < 0 || b >= cells || !neighbours(a, b, side) || owner[a] == owner[b] || !isEnd(b)) continue;
                if (count > target && a < b && fits(a, b, true)) {
                    const std::size_t length = std::min(paths[owner[a]].size(), paths[owner[b]].size());
                    if (length < shortest) {
                        shortest = length;
                        joins.clear();
                    }
                    if (length == shortest) joins.emplace_back(a, b);
                }
                if (paths[owner[b]].size() > 1 && paths[owner[a]].size() < paths[owner[b]].size() + 1 &&
                    fits(a, b, false))
                    moves.emplace_back(a, b);
            }
        }
        const auto& choice = joins.empty() ? moves : joins;
        if (choice.empty()) return std::nullopt;
        const auto [a, b] = choice[random.between(0, static_cast<int>(choice.size()) - 1)];
        auto& first = paths[owner[a]];
        auto& second = paths[owner[b]];
        if (first.back() != a) std::ranges::reverse(first);
        if (second.front() != b) std::ranges::reverse(second);
        if (joins.empty()) {
            second.erase(second.begin());
            first.push_back(b);
            owner[b] = owner[a];
            continue;
        }
        const int gone = owner[b];
        for (const int cell : second) owner[cell] = owner[a];
        first.insert(first.end(), second.begin(), second.end());
        paths[gone].clear();
        --count;
    }
    if (count > target || shortPaths()) return std::nullopt;
    LinkStage stage{.width = side, .height = side, .paths = {}};
    for (auto& path : paths)
        if (!path.empty()) stage.paths.push_back(std::move(path));
    // Colours in the order of the first bulb a row-by-row look meets, as the board numbers them.
    std::ranges::sort(stage.paths, {}, [](const auto& path) { return std::min(path.front(), path.back()); });
    for (auto& path : stage.paths)
        if (path.back() < path.front()) std::ranges::reverse(path);
    return stage;
}

std::string keyOf(const LinkStage& stage) {
    std::vector<MarkGroup> groups;
    for (const auto& [a, b] : linkEnds(stage))
        groups.push_back({{a % stage.width, a / stage.width, 0}, {b % stage.width, b / stage.width, 0}});
    return symmetryKey(groups, stage.width);
}

/// The first stage teaches: every path runs straight along a row, so following the hand can never strand it.
LinkStage tutorialStage() {
    constexpr int kSide = 5;
    LinkStage stage{.width = kSide, .height = kSide, .paths = {}};
    for (int row = 0; row < kSide; ++row) {
        std::vector<int> path;
        path.reserve(kSide);
        for (int column = 0; column < kSide; ++column) path.push_back(row * kSide + column);
        stage.paths.push_back(std::move(path));
    }
    return stage;
}

using Judged = Rated<LinkStage>;

std::string dotText(const LinkStage& stage) {
    std::string text;
    for (const auto& path : stage.paths) {
        if (!text.empty()) text += '^';
        for (std::size_t i = 0; i < path.size(); ++i) text += fmt::format("{}{}", i ? "#" : "", path[i]);
    }
    return text;
}

class LinkStages final : public StageGame {
public:
    std::string name() const override { return "VUVERIDUR"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        const LinkStage tutorial = tutorialStage();
        const LinkSolve solve = solveLinks(tutorial.width, tutorial.height, linkEnds(tutorial), kSolveBudget);
        seen.insert(keyOf(tutorial));
        const std::vector<LinkStage> order =
            packagesInOrder<LinkStage>(kPackages, Judged{tutorial, static_cast<double>(solve.nodes)},
                                       [&](int package) { return makeStage(kShapes[package], random, seen); });
        std::string stages = "stage,size_w,size_h,dot\n";
        for (int i = 0; i < std::ssize(order); ++i)
            stages += fmt::format("{},{},{},{}\n", i + 1, order[i].width, order[i].height, dotText(order[i]));
        return {{kPackList, fmt::format("index,datafilename,packagetitle,packagetext,packopen,stageopen\n"
                                        "0,{},{},-1,1,0\n",
                                        kStageFileName, kFirstPackageTitle)},
                {kStageFile, std::move(stages)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        auto& faults = judgement.faults;
        const auto packList = read(kPackList);
        const auto stageText = read(kStageFile);
        if (!packList || !stageText) {
            faults.push_back(fmt::format("{} or {} is missing", kPackList, kStageFile));
            return judgement;
        }
        const Table packs(*packList);
        if (packs.size() != 1 || packs.begin()->number("index") != 0 ||
            packs.begin()->text("datafilename") != kStageFileName)
            faults.push_back(fmt::format("{}: one row is needed, index 0, naming {}", kPackList, kStageFileName));
        judgeRows(Table(*stageText), kStageFile, judgement,
                  [&](const TableRow& row, int package, int stageNumber, int position, const RowFault& fault) {
                      LinkStage stage{.width = row.number("size_w"), .height = row.number("size_h"), .paths = {}};
                      for (const std::string_view path : splitList(row.text("dot"), '^'))
                          stage.paths.push_back(parseIntList(path, '#'));
                      if (row.number("stage") != position)
                          fault(fmt::format("its stage number is {}", row.number("stage")));
                      const std::vector<std::string> broken = linkRuleFaults(stage);
                      for (const std::string& what : broken) fault(what);
                      if (!broken.empty()) return;
                      if (position == 1)
                          for (const auto& path : stage.paths)
                              if (!isStraight(stage, path)) fault("the tutorial's paths must run straight");
                      const LinkSolve solve = solveLinks(stage.width, stage.height, linkEnds(stage), kSolveBudget);
                      if (solve.count != SolutionCount::One)
                          fault(solve.count == SolutionCount::Unknown ? "the solver could not settle it"
                                : solve.count == SolutionCount::None  ? "it has no solution"
                                                                      : "it has more than one solution");
                      judgement.stages.push_back({.package = package,
                                                  .stage = stageNumber,
                                                  .difficulty = static_cast<double>(solve.nodes),
                                                  .key = keyOf(stage)});
                  });
        return judgement;
    }

private:
    static Judged makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            const int target = random.between(shape.fewestPaths, shape.mostPaths);
            auto stage = randomFilling(shape.side, target, random);
            if (!stage || !linkRuleFaults(*stage).empty()) continue;
            const std::string key = keyOf(*stage);
            if (seen.contains(key)) continue;
            const LinkSolve solve = solveLinks(shape.side, shape.side, linkEnds(*stage), kSolveBudget);
            if (solve.count != SolutionCount::One) continue;
            seen.insert(key);
            return {std::move(*stage), static_cast<double>(solve.nodes)};
        }
        throw std::runtime_error(
            fmt::format("no {}x{} stage with one solution in {} tries", shape.side, shape.side, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makeLinkStages() {
    return std::make_unique<LinkStages>();
}

} // namespace lumidor::stagegen
