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
#include <deque>
#include <future>
#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kPackList = "data/datafile.csv";
constexpr const char* kStageFileName = "linkdata";
constexpr const char* kStageFile = "data/linkdata.csv";
constexpr int kFirstPackageTitle = 130; // the name text of the first package
constexpr long kSolveBudget = 1500000;  // part-laid states at one cell; the largest boards keep some tens of thousands
constexpr int kTriesPerStage = 4000;
constexpr int kWalkedSide = 12;  // from this side on, joining single cells rarely gets down to few enough paths
constexpr int kWalkMoves = 3000; // reshaping moves that take a walked filling far from its straight rows
constexpr int kWorkers = 4;      // fillings of the largest boards are made and solved side by side

/// A package's board side and its range of path counts; the second tab starts where the first is midway.
struct PackageShape {
    int side;
    int fewestPaths;
    int mostPaths;
};
constexpr PackageShape kShapes[kPackages] = {
    {5, 4, 5}, {5, 4, 5}, {6, 5, 6}, {6, 5, 6}, {7, 6, 7},  {7, 6, 7},   {8, 7, 9},    {10, 9, 12},  {12, 11, 12},
    {7, 6, 7}, {7, 6, 7}, {8, 7, 9}, {8, 7, 9}, {9, 8, 10}, {10, 9, 12}, {11, 10, 12}, {12, 11, 12}, {12, 11, 12}};

bool neighbours(int a, int b, int side) {
    const int d = std::abs(a - b);
    return (d == 1 && a / side == b / side) || d == side;
}

/// Colours in the order of the first bulb a row-by-row look meets, as the board numbers them.
LinkStage numbered(int side, std::vector<std::vector<int>> paths) {
    LinkStage stage{.width = side, .height = side, .paths = std::move(paths)};
    std::ranges::sort(stage.paths, {}, [](const auto& path) { return std::min(path.front(), path.back()); });
    for (auto& path : stage.paths)
        if (path.back() < path.front()) std::ranges::reverse(path);
    return stage;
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
    std::erase_if(paths, [](const auto& path) { return path.empty(); });
    return numbered(side, std::move(paths));
}

/// A board filled with paths that never touch themselves, reshaped by moves that keep it filled: it starts as one
/// straight path per row, and a path's end steps onto a neighbouring path, taking that path's cells from there to
/// one of its ends (or only its end cell) while the rest stays a path of its own. Splits and whole joins bring the
/// count of paths to the target.
class WalkedFilling {
public:
    explicit WalkedFilling(int side) : m_side(side), m_owner(side * side) {
        for (int row = 0; row < side; ++row) {
            m_paths.emplace_back();
            for (int column = 0; column < side; ++column) {
                m_paths.back().push_back(row * side + column);
                m_owner[row * side + column] = row;
            }
        }
    }

    LinkStage walk(int target, int moves, Random& random) {
        for (int move = 0; move < moves || count() != target; ++move)
            if (count() < target)
                split(random);
            else
                reshape(target, random);
        return numbered(m_side, m_paths);
    }

private:
    static constexpr std::size_t kShortest = 3;

    int count() const { return static_cast<int>(m_paths.size()); }

    void split(Random& random) {
        std::vector<int>& path = m_paths[random.between(0, count() - 1)];
        if (path.size() < 2 * kShortest) return;
        const int cut = random.between(kShortest, static_cast<int>(path.size() - kShortest));
        std::vector<int> tail(path.begin() + cut, path.end());
        path.resize(cut);
        for (const int cell : tail) m_owner[cell] = count();
        m_paths.push_back(std::move(tail));
    }

    /// Whether path followed by its new part touches itself.
    bool touches(int k, const std::vector<int>& path, const std::vector<int>& part) const {
        const int q = m_owner[part.front()];
        const int base = static_cast<int>(path.size());
        for (int i = 0; i < std::ssize(part); ++i)
            for (const int n : {part[i] - 1, part[i] + 1, part[i] - m_side, part[i] + m_side}) {
                if (n < 0 || n >= m_side * m_side || !neighbours(part[i], n, m_side)) continue;
                int at = -1;
                if (m_owner[n] == k) {
                    at = static_cast<int>(std::ranges::find(path, n) - path.begin());
                } else if (m_owner[n] == q) {
                    const auto found = std::ranges::find(part, n);
                    if (found != part.end()) at = base + static_cast<int>(found - part.begin());
                }
                if (at >= 0 && std::abs(at - (base + i)) != 1) return true;
            }
        return false;
    }

    void reshape(int target, Random& random) {
        const int k = random.between(0, count() - 1);
        std::vector<int>& path = m_paths[k];
        if (random.chance(50)) std::ranges::reverse(path);
        const int end = path.back();
        const int onto = std::array{end - 1, end + 1, end - m_side, end + m_side}[random.between(0, 3)];
        if (onto < 0 || onto >= m_side * m_side || !neighbours(end, onto, m_side) || m_owner[onto] == k) return;
        const int q = m_owner[onto];
        std::vector<int>& other = m_paths[q];
        const int at = static_cast<int>(std::ranges::find(other, onto) - other.begin());
        const bool atEnd = at == 0 || at + 1 == std::ssize(other);
        std::vector<int> part, rest;
        if (atEnd && count() > target && random.chance(30)) {
            part = other;
            if (at != 0) std::ranges::reverse(part);
        } else if (atEnd && random.chance(50)) {
            part = {onto};
            rest = other;
            rest.erase(rest.begin() + at);
        } else if (atEnd ? at == 0 : random.chance(50)) {
            part.assign(other.begin() + at, other.end());
            rest.assign(other.begin(), other.begin() + at);
        } else {
            part.assign(other.rbegin() + (std::ssize(other) - 1 - at), other.rend());
            rest.assign(other.begin() + at + 1, other.end());
        }
        if ((!rest.empty() && rest.size() < kShortest) || touches(k, path, part)) return;
        path.insert(path.end(), part.begin(), part.end());
        for (const int cell : part) m_owner[cell] = k;
        if (!rest.empty()) {
            other = std::move(rest);
            return;
        }
        m_paths.erase(m_paths.begin() + q);
        for (int i = 0; i < count(); ++i)
            for (const int cell : m_paths[i]) m_owner[cell] = i;
    }

    int m_side;
    std::vector<std::vector<int>> m_paths;
    std::vector<int> m_owner;
};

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
        std::deque<Judged> ready;
        const std::vector<LinkStage> order =
            packagesInOrder<LinkStage>(kPackages, Judged{tutorial, static_cast<double>(solve.nodes)}, [&](int package) {
                const PackageShape& shape = kShapes[package];
                if (shape.side < kWalkedSide) return makeStage(shape, random, seen);
                if (ready.empty() || ready.front().stage.width != shape.side) ready = walkedStages(shape, random, seen);
                Judged next = std::move(ready.front());
                ready.pop_front();
                return next;
            });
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
        std::vector<Solving> solving;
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
                      solving.push_back({.stage = std::move(stage),
                                         .package = package,
                                         .stageNumber = stageNumber,
                                         .position = position,
                                         .solve = {}});
                  });
        // The largest boards take the solver a good part of a second each, so they are solved side by side.
        std::vector<std::future<void>> parts;
        parts.reserve(kWorkers);
        for (int part = 0; part < kWorkers; ++part)
            parts.push_back(std::async(std::launch::async, [&solving, part] {
                for (std::size_t i = part; i < solving.size(); i += kWorkers) {
                    const LinkStage& stage = solving[i].stage;
                    solving[i].solve = solveLinks(stage.width, stage.height, linkEnds(stage), kSolveBudget);
                }
            }));
        for (auto& part : parts) part.get();
        for (const Solving& each : solving) {
            const SolutionCount count = each.solve.count;
            if (count != SolutionCount::One)
                faults.push_back(fmt::format("{}: package {} stage {} (row {}): {}", kStageFile, each.package + 1,
                                             each.stageNumber, each.position,
                                             count == SolutionCount::Unknown ? "the solver could not settle it"
                                             : count == SolutionCount::None  ? "it has no solution"
                                                                             : "it has more than one solution"));
            judgement.stages.push_back({.package = each.package,
                                        .stage = each.stageNumber,
                                        .difficulty = static_cast<double>(each.solve.nodes),
                                        .key = keyOf(each.stage)});
        }
        return judgement;
    }

private:
    /// A stage that keeps the rules, waiting for its solver's word.
    struct Solving {
        LinkStage stage;
        int package = 0, stageNumber = 0, position = 0;
        LinkSolve solve;
    };

    /// A walked filling with one solution, or nothing.
    static std::optional<Judged> walkedStage(const PackageShape& shape, std::uint64_t seed) {
        Random random(seed);
        WalkedFilling filling(shape.side);
        LinkStage stage = filling.walk(random.between(shape.fewestPaths, shape.mostPaths), kWalkMoves, random);
        if (!linkRuleFaults(stage).empty()) return std::nullopt;
        const LinkSolve solve = solveLinks(shape.side, shape.side, linkEnds(stage), kSolveBudget);
        if (solve.count != SolutionCount::One) return std::nullopt;
        return Judged{std::move(stage), static_cast<double>(solve.nodes)};
    }

    /// New stages of the largest boards, at least one: fillings walked from seeds of the package's random source and
    /// solved side by side, kept in the order of their seeds.
    static std::deque<Judged> walkedStages(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        std::deque<Judged> made;
        for (int round = 0; round * kWorkers < kTriesPerStage && made.empty(); ++round) {
            std::vector<std::future<std::optional<Judged>>> tries;
            tries.reserve(kWorkers);
            for (int i = 0; i < kWorkers; ++i)
                tries.push_back(std::async(std::launch::async, walkedStage, shape, random.next()));
            for (auto& each : tries) {
                std::optional<Judged> stage = each.get();
                if (!stage || !seen.insert(keyOf(stage->stage)).second) continue;
                made.push_back(std::move(*stage));
            }
        }
        if (made.empty())
            throw std::runtime_error(
                fmt::format("no {}x{} stage with one solution in {} tries", shape.side, shape.side, kTriesPerStage));
        return made;
    }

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
