// The paint-ball game's stages: mazes carved by the ball's own rolls, so the rolls that carved a maze solve it,
// cut to the cells they reach and kept when they repeat no earlier maze. One table, a line per stage.
#include "Pool.h"
#include "Random.h"
#include "SplatPuzzle.h"
#include "StageGame.h"
#include "StageRows.h"
#include "Symmetry.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/rollersplat.csv";
constexpr const char* kHeader = "Index,Width,Height,PaintCount,MoveCount,Level,Map,Solution\n";
constexpr int kTriesPerStage = 4000;
constexpr int kTriesPerMove = 40;
constexpr long kSearchBound = 60000;
/// The board's cells shrink with its width alone, so a tall board would leave the screen.
constexpr int kTallest = 2;
/// Cells to paint that weigh as much as one move more.
constexpr double kCellsPerMove = 8;
/// One roll or one row is no puzzle.
constexpr int kFewestRolls = 2;
constexpr int kFewestRows = 2;

/// A package's box to carve in and its range of rolls; the second tab starts midway and goes on to larger boards.
struct PackageShape {
    int fewestSide;
    int mostSide;
    int fewestMoves;
    int mostMoves;
};
constexpr PackageShape kShapes[kPackages] = {
    {4, 5, 3, 4},   {5, 5, 4, 6},    {5, 6, 5, 7},     {6, 6, 6, 9},     {6, 7, 7, 10},    {7, 7, 8, 12},
    {7, 8, 10, 14}, {8, 8, 11, 16},  {8, 9, 13, 18},   {6, 7, 7, 10},    {7, 8, 9, 13},    {8, 8, 11, 15},
    {8, 9, 13, 18}, {9, 10, 15, 20}, {10, 10, 17, 23}, {10, 11, 19, 26}, {11, 12, 22, 30}, {12, 12, 25, 34}};

/// The first stage teaches three rolls round a 5 by 5 board: up the left, along the top, down the right.
SplatStage tutorialStage() {
    constexpr int kSide = 5;
    SplatStage stage{.width = kSide, .height = kSide, .floor = {}, .moves = {}};
    stage.floor.assign(kSide * kSide, false);
    for (int i = 0; i < kSide; ++i) {
        stage.floor[splatIndex(0, i, kSide)] = true;
        stage.floor[splatIndex(kSide - 1, i, kSide)] = true;
        stage.floor[splatIndex(i, kSide - 1, kSide)] = true;
    }
    stage.moves = {{0, 0, kSplatUp}, {0, 4, kSplatRight}, {4, 4, kSplatDown}};
    return stage;
}

std::string keyOf(const SplatStage& stage) {
    MarkGroup floor;
    for (int row = 0; row < stage.height; ++row)
        for (int col = 0; col < stage.width; ++col)
            if (stage.isFloor(col, row)) floor.push_back({col, row, 1});
    return symmetryKey({floor}, 0);
}

/// The rolls of the shortest solution the search finds, else of the stage's own, and a share of the cells to paint.
double difficultyOf(const SplatStage& stage) {
    const std::optional<std::vector<SplatMove>> shortest = fewestSplatMoves(stage, kSearchBound);
    const auto moves = static_cast<double>(shortest ? shortest->size() : stage.moves.size());
    return moves + stage.floorCount() / kCellsPerMove;
}

enum class Carve : char { Wall, Floor, Stop };

/// Rolls a ball through a box of walls, carving floor as it goes. Each roll ends before a cell that then stays a
/// wall for good, and never runs through such a cell, so every roll made stays the same roll in the finished maze.
std::optional<SplatStage> carve(const PackageShape& shape, Random& random) {
    const int width = random.between(shape.fewestSide, shape.mostSide);
    const int height = std::clamp(width + random.between(-1, 1), shape.fewestSide, shape.mostSide + 1);
    const int rolls = random.between(shape.fewestMoves, shape.mostMoves);
    std::vector<Carve> box(splatIndex(0, height, width), Carve::Wall);
    const auto at = [&](int col, int row) -> Carve& { return box[splatIndex(col, row, width)]; };
    const auto inside = [&](int col, int row) { return col >= 0 && row >= 0 && col < width && row < height; };
    int col = random.between(0, width - 1), row = random.between(0, height - 1);
    at(col, row) = Carve::Floor;
    SplatStage stage{.width = width, .height = height, .floor = {}, .moves = {}};
    constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (int roll = 0; roll < rolls; ++roll) {
        bool rolled = false;
        for (int tries = 0; tries < kTriesPerMove && !rolled; ++tries) {
            const int dir = random.between(0, 3);
            const auto [dx, dy] = kSteps[dir];
            // Lengths at which the roll may stop: the cell beyond is the edge, a wall for good, or a wall to keep.
            std::vector<int> lengths;
            for (int k = 1; inside(col + dx * k, row + dy * k) && at(col + dx * k, row + dy * k) != Carve::Stop; ++k) {
                const int bx = col + dx * (k + 1), by = row + dy * (k + 1);
                if (!inside(bx, by) || at(bx, by) != Carve::Floor) lengths.push_back(k);
                if (inside(bx, by) && at(bx, by) == Carve::Stop) break;
            }
            if (lengths.empty()) continue;
            const int length =
                lengths[static_cast<std::size_t>(random.between(0, static_cast<int>(lengths.size()) - 1))];
            bool fresh = false;
            for (int k = 1; k <= length; ++k) fresh = fresh || at(col + dx * k, row + dy * k) == Carve::Wall;
            // A roll over painted floor only is a detour; a few make the way less plain.
            if (!fresh && random.chance(80)) continue;
            stage.moves.push_back({col, row, dir});
            for (int k = 1; k <= length; ++k) at(col + dx * k, row + dy * k) = Carve::Floor;
            col += dx * length;
            row += dy * length;
            if (inside(col + dx, row + dy)) at(col + dx, row + dy) = Carve::Stop;
            rolled = true;
        }
        if (!rolled) break;
    }
    if (std::ssize(stage.moves) < shape.fewestMoves) return std::nullopt;
    // Cut the box to the carved cells; the border ring of the board stands where the box was cut.
    int left = width, right = -1, bottom = height, top = -1;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (at(c, r) == Carve::Floor) {
                left = std::min(left, c);
                right = std::max(right, c);
                bottom = std::min(bottom, r);
                top = std::max(top, r);
            }
    stage.width = right - left + 1;
    stage.height = top - bottom + 1;
    if (stage.width < shape.fewestSide || stage.height > stage.width + kTallest) return std::nullopt;
    stage.floor.assign(splatIndex(0, stage.height, stage.width), false);
    for (int r = 0; r < stage.height; ++r)
        for (int c = 0; c < stage.width; ++c)
            stage.floor[splatIndex(c, r, stage.width)] = at(c + left, r + bottom) == Carve::Floor;
    for (SplatMove& move : stage.moves) {
        move.col -= left;
        move.row -= bottom;
    }
    return stage;
}

std::string lineOf(int index, const Rated<SplatStage>& rated) {
    const SplatStage& stage = rated.stage;
    return fmt::format("{},{},{},{},{},{:.0f},{},{}\n", index, stage.width, stage.height, stage.floorCount(),
                       stage.moves.size(), rated.difficulty, splatMapText(stage), splatMovesText(stage.moves));
}

class SplatStages final : public StageGame {
public:
    std::string name() const override { return "ROLLER_SPLAT"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        std::string text = kHeader;
        int index = 0;
        double before = 0;
        for (int package = 0; package < kPackages; ++package) {
            if (package % kPackagesPerTab == 0) before = 0;
            std::vector<Rated<SplatStage>> chosen;
            if (package == 0) {
                const SplatStage tutorial = tutorialStage();
                seen.insert(keyOf(tutorial));
                chosen.push_back({tutorial, difficultyOf(tutorial)});
            }
            std::vector<Rated<SplatStage>> more = harderRun<SplatStage>(
                before, kStagesPerPackage - chosen.size(), [&] { return makeStage(kShapes[package], random, seen); });
            // The run is easiest first, so each package eases in; the tutorial stays first.
            std::ranges::move(more, std::back_inserter(chosen));
            before = meanOf(chosen);
            for (const Rated<SplatStage>& rated : chosen) {
                text += lineOf(++index, rated);
                seen.insert(keyOf(rated.stage));
            }
        }
        return {{kStageFile, std::move(text)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        judgeLines(
            read(kStageFile), kStageFile, judgement,
            [&](std::string_view line, int package, int stageNumber, int position, const RowFault& fault) {
                std::vector<std::string> faults;
                std::optional<SplatStage> stage = readSplatLine(line, faults);
                if (stage) std::ranges::move(splatRuleFaults(*stage), std::back_inserter(faults));
                if (stage && stage->height > stage->width + kTallest)
                    faults.push_back(
                        fmt::format("{} rows on {} columns leave the screen", stage->height, stage->width));
                if (stage && position == 1 && splatMovesText(stage->moves) != splatMovesText(tutorialStage().moves))
                    faults.emplace_back("the tutorial stage must roll up, right and down round its 5 by 5 board");
                for (const std::string& what : faults) fault(what);
                if (!stage || !faults.empty()) return;
                judgement.stages.push_back({.package = package,
                                            .stage = stageNumber,
                                            .difficulty = difficultyOf(*stage),
                                            .key = keyOf(*stage)});
            });
        return judgement;
    }

private:
    static Rated<SplatStage> makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            std::optional<SplatStage> stage = carve(shape, random);
            if (!stage || !splatRuleFaults(*stage).empty()) continue;
            // The hint replays the solution, so it should waste no roll: the shortest one found replaces the carving.
            if (auto shortest = fewestSplatMoves(*stage, kSearchBound)) stage->moves = std::move(*shortest);
            if (std::ssize(stage->moves) < kFewestRolls || stage->height < kFewestRows) continue;
            std::string key = keyOf(*stage);
            if (seen.contains(key)) continue;
            seen.insert(std::move(key));
            const double difficulty = difficultyOf(*stage);
            return {std::move(*stage), difficulty};
        }
        throw std::runtime_error(
            fmt::format("no {}-{} maze in {} tries", shape.fewestSide, shape.mostSide, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makeSplatStages() {
    return std::make_unique<SplatStages>();
}

} // namespace lumidor::stagegen
