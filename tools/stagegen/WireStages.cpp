// The bulb-wiring game's stages: trees of wires grown from random objects on the 9 by 9 board, numbered by their
// wire ends and kept when the solver proves that the numbers allow that wiring alone. One map file per stage.
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "Symmetry.h"
#include "WirePuzzle.h"

#include "data/TextParse.h"

#include <fmt/format.h>

#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 9;
constexpr int kMapUnit = 96;    // a cell's map coordinates are this many times its index
constexpr int kLaidAtStart = 4; // the tutorial stage that starts with wires laid
constexpr int kTriesPerStage = 20000;
constexpr int kLongestWire = 4;
constexpr int kFieldsOfObject = 4;
constexpr int kFieldsOfWire = 5;
constexpr int kFirstWireField = 100;

/// The stages that teach, which the game's tutorial expects cell for cell. Stage 5, free in the tutorial, is a first
/// bend with a double wire, laid by hand too; stage 7 is generated.
struct TutorialStage {
    int stage;
    WireStage layout;
};
const std::vector<TutorialStage>& tutorials() {
    static const std::vector<TutorialStage> stages = {
        {1, {{{1, 2, kBattery, 0}, {3, 2, kBulb, 1}}, {{kSingleWire, 0, 1}}}},
        {2, {{{1, 2, kBattery, 0}, {3, 2, kBulb, 2}}, {{kDoubleWire, 0, 1}}}},
        {3, {{{2, 3, kBattery, 0}, {2, 1, kBulb, 2}}, {{kDoubleWire, 0, 1}}}},
        // The wire from the battery is laid at the start; the other must start at the bulb, or it would be too.
        {4, {{{2, 2, kBattery, 0}, {4, 2, kBulb, 1}, {0, 2, kBulb, 1}}, {{kSingleWire, 0, 1}, {kSingleWire, 2, 0}}}},
        {5, {{{1, 2, kBattery, 0}, {3, 2, kBulb, 3}, {3, 4, kBulb, 1}}, {{kDoubleWire, 0, 1}, {kSingleWire, 1, 2}}}},
        {6, {{{1, 4, kBulb, 1}, {1, 2, kBulb, 2}, {3, 2, kBattery, 0}}, {{kSingleWire, 0, 1}, {kSingleWire, 1, 2}}}},
    };
    return stages;
}

/// A package's stages: how many objects, batteries at most, hidden bulbs at most, and how often a wire is double.
struct PackageShape {
    int fewest;
    int most;
    int batteries;
    int hidden;
    int doublePercent;
    int fewestNodes; ///< the solver's least effort a stage of the package may take
};
constexpr PackageShape kShapes[kPackages] = {{3, 7, 1, 0, 25, 0},    {5, 9, 1, 0, 30, 0},    {7, 11, 1, 1, 30, 0},
                                             {9, 14, 2, 1, 35, 8},   {11, 16, 2, 2, 35, 12}, {13, 19, 2, 2, 40, 15},
                                             {15, 22, 2, 3, 40, 24}, {18, 25, 3, 3, 40, 32}, {21, 28, 3, 3, 40, 46}};

std::string mapPath(int package, int stage) {
    return fmt::format("map/{}/{}.map", package + 1, stage);
}

std::string keyOf(const WireStage& stage) {
    std::vector<MarkGroup> groups;
    for (const WireObject& o : stage.objects) groups.push_back({{o.x, o.y, o.type * 16 + o.number}});
    return symmetryKey(groups, 0);
}

/// Grows a tree of wires from one object per battery, each new object the nearest one in its row or column.
std::optional<WireStage> randomTree(const PackageShape& shape, Random& random) {
    const int count = random.between(shape.fewest, shape.most);
    const int batteries = random.between(1, shape.batteries);
    WireStage stage;
    std::vector<int> at(kWireSide * kWireSide, -1);
    std::vector<bool> wired(kWireSide * kWireSide, false); // cells a wire passes over
    const auto cell = [](int x, int y) { return y * kWireSide + x; };
    const auto place = [&](int x, int y) {
        at[cell(x, y)] = static_cast<int>(stage.objects.size());
        stage.objects.push_back({x, y, kBulb, 0});
    };
    constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int group = 0; group < batteries; ++group) {
        const int seed = random.between(0, kWireSide * kWireSide - 1);
        if (at[seed] >= 0 || wired[seed]) return std::nullopt;
        place(seed % kWireSide, seed / kWireSide);
        const int first = static_cast<int>(stage.objects.size()) - 1;
        const int until = first + (count - first) / (batteries - group);
        for (int tries = 0; std::ssize(stage.objects) < until && tries < 400; ++tries) {
            const int from = random.between(first, static_cast<int>(stage.objects.size()) - 1);
            const auto [dx, dy] = kSteps[random.between(0, 3)];
            const int length = random.between(1, kLongestWire);
            const WireObject o = stage.objects[from];
            const int x = o.x + dx * length, y = o.y + dy * length;
            if (x < 0 || y < 0 || x >= kWireSide || y >= kWireSide || at[cell(x, y)] >= 0 || wired[cell(x, y)])
                continue;
            bool clear = true;
            for (int step = 1; step < length && clear; ++step)
                clear =
                    at[cell(o.x + dx * step, o.y + dy * step)] < 0 && !wired[cell(o.x + dx * step, o.y + dy * step)];
            if (!clear) continue;
            for (int step = 1; step < length; ++step) wired[cell(o.x + dx * step, o.y + dy * step)] = true;
            place(x, y);
            const int type = random.chance(shape.doublePercent) ? kDoubleWire : kSingleWire;
            stage.wires.push_back({type, from, static_cast<int>(stage.objects.size()) - 1});
        }
        stage.objects[first].type = kBattery;
    }
    if (std::ssize(stage.objects) < shape.fewest) return std::nullopt;
    // Each bulb asks for the wire ends the tree gives it; hidden ones are chosen after.
    for (const Wire& wire : stage.wires)
        for (const int end : {wire.from, wire.to})
            if (stage.objects[end].type != kBattery) stage.objects[end].number += wire.type == kDoubleWire ? 2 : 1;
    std::vector<int> bulbs;
    for (int i = 0; i < std::ssize(stage.objects); ++i)
        if (stage.objects[i].type == kBulb) bulbs.push_back(i);
    random.shuffle(bulbs);
    const int hidden = shape.hidden > 0 ? random.between(0, shape.hidden) : 0;
    for (int i = 0; i < hidden && i < std::ssize(bulbs); ++i) stage.objects[bulbs[i]].type = kHiddenBulb;
    for (Wire& wire : stage.wires)
        if (stage.objects[wire.to].x + stage.objects[wire.to].y <
            stage.objects[wire.from].x + stage.objects[wire.from].y)
            std::swap(wire.from, wire.to);
    return stage;
}

std::string mapText(const WireStage& stage) {
    std::string text;
    for (const WireObject& o : stage.objects) text += fmt::format("{}#{}#{}#{}#,\n", o.x, o.y, o.type, o.number);
    for (const Wire& wire : stage.wires) {
        const WireObject &a = stage.objects[wire.from], &b = stage.objects[wire.to];
        text += fmt::format("{}#{}#{}#{}#{}#,\n", wire.type, a.x * kMapUnit, a.y * kMapUnit, b.x * kMapUnit,
                            b.y * kMapUnit);
    }
    return text;
}

/// Reads a map the way the game does (records end in ",", fields in "#"), strictly: anything the game would skip
/// or guess at is a fault.
WireStage readMap(std::string_view text, std::vector<std::string>& faults) {
    WireStage stage;
    bool wiresBegun = false;
    for (const std::string_view record : splitTerminated(text, ',')) {
        const std::vector<std::string_view> fields = splitTerminated(record, '#');
        std::vector<int> numbers;
        numbers.reserve(fields.size());
        for (const std::string_view field : fields) numbers.push_back(parseInt(field));
        if (numbers.empty()) {
            faults.push_back(fmt::format("the record \"{}\" has no field", record));
            continue;
        }
        if (numbers[0] < kFirstWireField) {
            if (numbers.size() != kFieldsOfObject || wiresBegun) {
                faults.push_back(fmt::format("the object record \"{}\" needs 4 fields, before every wire", record));
                continue;
            }
            const int type = numbers[2] == 3 ? kBulb : numbers[2];
            if (type != kBattery && type != kBulb && type != kHiddenBulb)
                faults.push_back(fmt::format("the object record \"{}\" has an unknown type", record));
            stage.objects.push_back({numbers[0], numbers[1], type, numbers[3]});
            continue;
        }
        wiresBegun = true;
        if (numbers.size() != kFieldsOfWire || numbers[1] % kMapUnit || numbers[2] % kMapUnit ||
            numbers[3] % kMapUnit || numbers[4] % kMapUnit) {
            faults.push_back(
                fmt::format("the wire record \"{}\" needs 5 fields on cells ({} per cell)", record, kMapUnit));
            continue;
        }
        const auto find = [&](int x, int y) {
            for (int i = 0; i < std::ssize(stage.objects); ++i)
                if (stage.objects[i].x * kMapUnit == x && stage.objects[i].y * kMapUnit == y) return i;
            return -1;
        };
        const int from = find(numbers[1], numbers[2]), to = find(numbers[3], numbers[4]);
        if (from < 0 || to < 0) {
            faults.push_back(fmt::format("the wire record \"{}\" ends on a cell without an object", record));
            continue;
        }
        stage.wires.push_back({numbers[0], from, to});
    }
    return stage;
}

/// Whether the board is solved before the first touch: empty, but for the stage where the game lays every solution
/// wire that starts at a battery, as a single wire.
bool startsSolved(const WireStage& stage, bool laysBatteryWires) {
    WireStage start{.objects = stage.objects, .wires = {}};
    if (laysBatteryWires)
        for (const Wire& wire : stage.wires)
            if (stage.objects[wire.from].type == kBattery) start.wires.push_back({kSingleWire, wire.from, wire.to});
    return wireRuleFaults(start).empty();
}

bool sameLayout(const WireStage& a, const WireStage& b) {
    if (a.objects.size() != b.objects.size() || a.wires.size() != b.wires.size()) return false;
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
        const WireObject &p = a.objects[i], &q = b.objects[i];
        if (p.x != q.x || p.y != q.y || p.type != q.type || p.number != q.number) return false;
    }
    for (std::size_t i = 0; i < a.wires.size(); ++i)
        if (a.wires[i].type != b.wires[i].type || a.wires[i].from != b.wires[i].from || a.wires[i].to != b.wires[i].to)
            return false;
    return true;
}

class WireStages final : public StageGame {
public:
    std::string name() const override { return "DEZADIRI"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        StageFiles files;
        double before = 0;
        for (int package = 0; package < kPackages; ++package) {
            std::vector<Rated<WireStage>> chosen;
            std::vector<int> numbers;
            for (int stage = 1; stage <= kStagesPerPackage; ++stage) {
                const auto fixed = std::ranges::find(tutorials(), stage, &TutorialStage::stage);
                if (package == 0 && fixed != tutorials().end()) {
                    files[mapPath(package, stage)] = mapText(fixed->layout);
                    seen.insert(keyOf(fixed->layout));
                    chosen.push_back({fixed->layout, static_cast<double>(solveWires(fixed->layout.objects).nodes)});
                } else {
                    numbers.push_back(stage);
                }
            }
            // Each tab starts afresh, so a second tab's first package is a gentle one, as in every game.
            std::vector<Rated<WireStage>> more =
                harderRun<WireStage>(package % kPackagesPerTab == 0 ? 0 : before, numbers.size(),
                                     [&] { return makeStage(kShapes[package], random, seen); });
            for (std::size_t i = 0; i < more.size(); ++i) files[mapPath(package, numbers[i])] = mapText(more[i].stage);
            std::ranges::move(more, std::back_inserter(chosen));
            before = meanOf(chosen);
        }
        return files;
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        for (int package = 0; package < kPackages; ++package)
            for (int number = 1; number <= kStagesPerPackage; ++number) {
                const std::string path = mapPath(package, number);
                std::vector<std::string> faults;
                const auto text = read(path);
                if (!text) {
                    judgement.faults.push_back(fmt::format("{} is missing", path));
                    continue;
                }
                const WireStage stage = readMap(*text, faults);
                for (const std::string& fault : wireRuleFaults(stage)) faults.push_back(fault);
                if (faults.empty() && startsSolved(stage, package == 0 && number == kLaidAtStart))
                    faults.push_back("it starts solved");
                const auto fixed = std::ranges::find(tutorials(), number, &TutorialStage::stage);
                // Stage 3 teaches the same wire upright that stage 2 laid flat, so the tutorial may repeat itself.
                const bool tutorial = package == 0 && fixed != tutorials().end();
                if (tutorial && !sameLayout(stage, fixed->layout))
                    faults.push_back("the tutorial expects another layout");
                const WireSolve solve = solveWires(stage.objects);
                if (faults.empty() && solve.count != SolutionCount::One)
                    faults.push_back(solve.count == SolutionCount::None      ? "it has no solution"
                                     : solve.count == SolutionCount::Several ? "it has more than one solution"
                                                                             : "the solver could not settle it");
                for (const std::string& fault : faults) judgement.faults.push_back(fmt::format("{}: {}", path, fault));
                judgement.stages.push_back({.package = package,
                                            .stage = number,
                                            .difficulty = static_cast<double>(solve.nodes),
                                            .key = tutorial ? fmt::format("tutorial {}", number) : keyOf(stage)});
            }
        return judgement;
    }

private:
    static Rated<WireStage> makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            auto stage = randomTree(shape, random);
            if (!stage || !wireRuleFaults(*stage).empty()) continue;
            const std::string key = keyOf(*stage);
            if (seen.contains(key)) continue;
            const WireSolve solve = solveWires(stage->objects);
            if (solve.count != SolutionCount::One || solve.nodes < shape.fewestNodes) continue;
            seen.insert(key);
            return {std::move(*stage), static_cast<double>(solve.nodes)};
        }
        throw std::runtime_error(fmt::format("no stage of {} to {} objects with one solution in {} tries", shape.fewest,
                                             shape.most, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makeWireStages() {
    return std::make_unique<WireStages>();
}

} // namespace lumidor::stagegen
