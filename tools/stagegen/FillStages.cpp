// The one-stroke filling game's stages: random paths over a rectangle, reshaped by the backbite move until they wander,
// then trimmed at their ends so that holes appear; the search from the start cell rates each one.
#include "FillPuzzle.h"
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "Symmetry.h"

#include "data/TableFile.h"
#include "data/TextParse.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/fillonline.csv";
constexpr long kSolveBudget = 200000;
constexpr int kBackbitesPerCell = 40;
constexpr int kFewestCells = 6;
constexpr int kTriesPerStage = 20000;

/// The stage that the tutorial hand traces: a first snake over a small square.
const FillStage& tutorial() {
    static const FillStage stage{3, 3, {0, 1, 2, 5, 4, 3, 6, 7, 8}};
    return stage;
}

/// A package's boards: the range of widths and heights, and how many cells at most are trimmed into holes, which is
/// what sets small boards apart. The second tab starts where the first is midway.
struct PackageShape {
    int narrowest;
    int widest;
    int lowest;
    int highest;
    int holes;
};
constexpr PackageShape kShapes[kPackages] = {
    {3, 4, 3, 5, 3}, {4, 4, 4, 5, 4}, {4, 5, 5, 6, 5},  {5, 5, 5, 6, 6},   {5, 6, 6, 6, 6},   {6, 6, 6, 7, 7},
    {6, 7, 7, 8, 8}, {7, 7, 8, 8, 9}, {8, 8, 8, 9, 10}, {5, 5, 5, 6, 5},   {5, 6, 6, 6, 6},   {6, 6, 6, 7, 7},
    {6, 7, 7, 8, 8}, {7, 7, 8, 8, 9}, {8, 8, 8, 9, 10}, {8, 9, 9, 10, 11}, {9, 9, 9, 10, 12}, {10, 10, 10, 11, 14}};

/// The board's frame and the pitch of its cells, in design points: a board drawn taller than this would reach the
/// buttons above it.
constexpr float kFrameWidth = 696;
constexpr float kFrameHeight = 928;
constexpr float kCellPitch = 128;
constexpr float kTallestBoard = 820;

bool fitsUnderTheButtons(const FillStage& stage) {
    const float width = kCellPitch * static_cast<float>(stage.width);
    const float height = kCellPitch * static_cast<float>(stage.height);
    return height * std::min({kFrameWidth / width, kFrameHeight / height, 1.0F}) <= kTallestBoard;
}

std::string keyOf(const FillStage& stage) {
    MarkGroup cells;
    for (std::size_t i = 0; i < stage.path.size(); ++i)
        cells.push_back({stage.path[i] % stage.width, stage.path[i] / stage.width, i == 0 ? 1 : 0});
    return symmetryKey({cells}, 0);
}

/// A path over the whole rectangle, from a serpentine reshaped by many backbites: an end moves to one of its other
/// neighbours on the path, and the part between turns round.
std::vector<int> wanderingPath(int width, int height, Random& random) {
    std::vector<int> path;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) path.push_back(row * width + (row % 2 == 0 ? col : width - 1 - col));
    const int cells = width * height;
    for (int bite = 0; bite < kBackbitesPerCell * cells; ++bite) {
        if (random.chance(50)) std::ranges::reverse(path);
        const int head = path.front();
        const int dir = random.between(0, 3);
        const int x = head % width + (dir == 0 ? -1 : dir == 1 ? 1 : 0);
        const int y = head / width + (dir == 2 ? -1 : dir == 3 ? 1 : 0);
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        const auto at = std::ranges::find(path, x + y * width);
        std::reverse(path.begin(), at);
    }
    return path;
}

/// Drops empty rows and columns at the rim and numbers the cells again inside what is left.
FillStage fitted(int width, const std::vector<int>& path) {
    int left = width, right = 0, bottom = 1 << 20, top = 0;
    for (const int cell : path) {
        left = std::min(left, cell % width);
        right = std::max(right, cell % width);
        bottom = std::min(bottom, cell / width);
        top = std::max(top, cell / width);
    }
    FillStage stage{right - left + 1, top - bottom + 1, {}};
    for (const int cell : path) stage.path.push_back((cell % width - left) + (cell / width - bottom) * stage.width);
    return stage;
}

std::optional<FillStage> randomStage(const PackageShape& shape, Random& random) {
    const int width = random.between(shape.narrowest, shape.widest);
    const int height = random.between(std::max(width, shape.lowest), std::max(width, shape.highest));
    std::vector<int> path = wanderingPath(width, height, random);
    const int holes = random.between(0, shape.holes);
    const int fromStart = random.between(0, holes);
    path.erase(path.end() - (holes - fromStart), path.end());
    path.erase(path.begin(), path.begin() + fromStart);
    if (std::ssize(path) < kFewestCells) return std::nullopt;
    FillStage stage = fitted(width, path);
    // A board wider than tall sits badly in the upright frame.
    if (stage.width > stage.height || !fitsUnderTheButtons(stage)) return std::nullopt;
    return stage;
}

/// The steps a hasty search takes before it finds a path: the cells, and every wrong turn on top.
double difficultyOf(const FillStage& stage) {
    return static_cast<double>(solveFill(stage, kSolveBudget, FillSearchKind::Plain).nodes);
}

std::string stageLine(int number, const FillStage& stage) {
    std::string cells;
    for (const int cell : stage.path) cells += fmt::format("{}{}", cells.empty() ? "" : "#", cell);
    return fmt::format("{},{},{},{}\n", number, stage.width, stage.height, cells);
}

bool sameStage(const FillStage& a, const FillStage& b) {
    return a.width == b.width && a.height == b.height && a.path == b.path;
}

class FillStages final : public StageGame {
public:
    std::string name() const override { return "FILL_ONE_LINE"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen{keyOf(tutorial())};
        std::string text = "stage,w,h,data\n";
        double before = 0;
        for (int package = 0; package < kPackages; ++package) {
            const bool first = package == 0;
            std::vector<Rated<FillStage>> chosen;
            if (first) {
                chosen.push_back({tutorial(), difficultyOf(tutorial())});
                text += stageLine(1, tutorial());
            }
            const std::size_t count = kStagesPerPackage - chosen.size();
            std::vector<Rated<FillStage>> more = harderRun<FillStage>(
                package % kPackagesPerTab == 0 ? 0 : before, count, [&] { return makeStage(package, random, seen); });
            for (std::size_t i = 0; i < more.size(); ++i)
                text += stageLine(package * kStagesPerPackage + static_cast<int>(chosen.size() + i) + 1, more[i].stage);
            std::ranges::move(more, std::back_inserter(chosen));
            before = meanOf(chosen);
        }
        return {{kStageFile, text}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        std::set<int> numbers;
        const Table rows(*text);
        for (const TableRow& row : rows) {
            const int number = row.number("stage");
            const std::string where = fmt::format("{} stage {}", kStageFile, number);
            if (number < 1 || number > kPackages * kStagesPerPackage || !numbers.insert(number).second) {
                judgement.faults.push_back(
                    fmt::format("{}: the number is outside 1 to {} or repeated", where, kPackages * kStagesPerPackage));
                continue;
            }
            FillStage stage{row.number("w"), row.number("h"), parseIntList(row.text("data"), '#')};
            std::vector<std::string> faults = fillRuleFaults(stage);
            const FillSolve solve = solveFill(stage, kSolveBudget);
            if (faults.empty() && solve.result == FillSolveResult::None) faults.emplace_back("it has no solution");
            if (faults.empty() && !fitsUnderTheButtons(stage)) faults.emplace_back("it is drawn too tall");
            const bool first = number == 1;
            if (first && !sameStage(stage, tutorial())) faults.emplace_back("the tutorial expects another board");
            for (const std::string& fault : faults) judgement.faults.push_back(fmt::format("{}: {}", where, fault));
            judgement.stages.push_back({.package = (number - 1) / kStagesPerPackage,
                                        .stage = (number - 1) % kStagesPerPackage + 1,
                                        .difficulty = difficultyOf(stage),
                                        .key = keyOf(stage)});
        }
        return judgement;
    }

private:
    static Rated<FillStage> makeStage(int package, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            auto stage = randomStage(kShapes[package], random);
            if (!stage) continue;
            const std::string key = keyOf(*stage);
            if (seen.contains(key)) continue;
            if (solveFill(*stage, kSolveBudget).result != FillSolveResult::Found) continue;
            const FillSolve plain = solveFill(*stage, kSolveBudget, FillSearchKind::Plain);
            if (plain.result != FillSolveResult::Found) continue;
            seen.insert(key);
            return {std::move(*stage), static_cast<double>(plain.nodes)};
        }
        throw std::runtime_error(fmt::format("no new stage for package {} in {} tries", package + 1, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makeFillStages() {
    return std::make_unique<FillStages>();
}

} // namespace lumidor::stagegen
