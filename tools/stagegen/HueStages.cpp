// The hue game's stages: gradients between four corner colours, picked so that every two neighbouring tiles can be
// told apart, with locked clue tiles that thin out from a dotted frame to the corners alone as the boards grow. The
// game's own gradient colours the board, and the judge measures each neighbouring pair in a perceptual colour space.
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"

#include "data/TableFile.h"
#include "data/TextParse.h"
#include "engine/base/Geometry.h"
#include "games/rearrange/hue/HueRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace lumidor::stagegen {
namespace {

using namespace lumidor::hue;

// Sizes kShapes and sets the number of rows the judge expects, so it has to change together with
// the table.
constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/HueData.csv";
constexpr const char* kLockFile = "data/HueLockData.csv";
constexpr int kTriesPerStage = 20000;
constexpr int kFewestMovable = 8;  // fewer can shuffle back into the solved board
constexpr int kLargestSides = 32;  // w + h
constexpr double kTellApart = 4.0; // the smallest colour difference between neighbours, in CIE76 units
constexpr double kDullest = 20.0;  // the least chroma of the board's middle tile, so no gradient turns to mud
constexpr double kRichest = 24.0;  // the least mean chroma of the board's tiles
constexpr int kStepFactor = 3;     // a channel's change along a line is none or this many times its tile count

/// Which tiles besides the corners are locked.
enum class Clues { Corners, BorderDots, Frame, Lattice, Scatter };

// The size ranges include both ends. makeStage draws one of the two clue patterns for each
// attempt, so naming the same pattern twice fixes it for the package.
struct HueShape {
    int fewestW, mostW, fewestH, mostH;
    Clues clues[2];
    double tellApart; ///< the closest neighbours allowed in this package
};
// clang-format off
constexpr HueShape kShapes[kPackages] = {
    {3, 4, 4, 5, {Clues::Corners, Clues::BorderDots}, 9},
    {4, 4, 5, 5, {Clues::BorderDots, Clues::BorderDots}, 8},
    {4, 5, 5, 6, {Clues::BorderDots, Clues::Frame}, 8},
    {5, 5, 6, 7, {Clues::Frame, Clues::Frame}, 7},
    {5, 6, 6, 7, {Clues::Frame, Clues::Lattice}, 7},
    {6, 6, 7, 8, {Clues::Lattice, Clues::Lattice}, 6},
    {6, 7, 8, 8, {Clues::Lattice, Clues::Scatter}, 6},
    {7, 7, 8, 9, {Clues::Scatter, Clues::Scatter}, 5},
    {7, 8, 9, 10, {Clues::Scatter, Clues::Corners}, 5},
    {5, 6, 6, 7, {Clues::Scatter, Clues::Scatter}, 6},
    {6, 6, 7, 8, {Clues::Scatter, Clues::Scatter}, 6},
    {6, 7, 8, 9, {Clues::Scatter, Clues::Corners}, 5},
    {7, 7, 9, 9, {Clues::Corners, Clues::Corners}, 5},
    {7, 8, 9, 10, {Clues::Corners, Clues::Corners}, 5},
    {8, 8, 10, 11, {Clues::Corners, Clues::Scatter}, 4.5},
    {9, 9, 11, 11, {Clues::Corners, Clues::Corners}, 4.5},
    {9, 10, 12, 12, {Clues::Corners, Clues::Corners}, kTellApart},
    {10, 11, 13, 13, {Clues::Corners, Clues::Corners}, kTellApart},
};
// clang-format on

struct HueStage {
    int width = 0;
    int height = 0;
    // Corners 0 and 1 span the width, as do 2 and 3; corners 0 and 2 span the height, as do 1 and
    // 3. The line checks in hueFaults rest on this order.
    std::array<Rgb, kHueCorners> corners{};
    std::vector<int> locks; ///< cell numbers on a grid of the stage's width
};

/// The stage that teaches: a small board with only its corners locked.
const HueStage kTutorial{.width = 3,
                         .height = 4,
                         .corners = {Rgb{232, 64, 120}, Rgb{248, 184, 40}, Rgb{120, 40, 232}, Rgb{40, 200, 160}},
                         .locks = {0, 2, 9, 11}};

// CIE L*a*b*: l is lightness, a and b are the colour axes. The length of (a, b) is the chroma,
// which is near 0 for greys.
struct Lab {
    double l, a, b;
};

// Undoes the sRGB curve, because the matrix in labOf needs linear light. The curve is a straight
// line near black: channel 10 (0.039) is divided by 12.92, channel 11 (0.043) takes the power.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Goes from linear sRGB to XYZ, scaled by the D65 white point so that white gives about 1 in all
// three, hence a lightness of 100 and a and b near 0.
Lab labOf(Rgb colour) {
    const double r = linear(colour.r), g = linear(colour.g), b = linear(colour.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                 z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // The straight piece replaces the cube root near 0, where its slope would grow without bound.
    // At t = 0 it gives 16/116, which makes the lightness of black exactly 116 * 16/116 - 16 = 0.
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain distance in Lab, which is the CIE76 difference, so the result is in the same units as
// kTellApart and the tellApart column.
double difference(Rgb one, Rgb other) {
    const Lab p = labOf(one), q = labOf(other);
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// Locks are not passed on, and stage and lock_index are 0 for every board, so boards of equal size
// and corners hand the gradient equal records.
tagHUESTAGEINFO recordOf(const HueStage& stage) {
    return {.size = {static_cast<float>(stage.width), static_cast<float>(stage.height)},
            .Color = stage.corners,
            .stage = 0,
            .lock_index = 0};
}

/// The closest pair of neighbouring tiles of the solved board.
double closestNeighbours(const HueStage& stage) {
    // The solved colours are read through gridIndex with the stage's width. Looking only right and
    // down measures each neighbouring pair once.
    const std::vector<Rgb> tiles = hueGradient(recordOf(stage));
    double closest = 1e9;
    for (int y = 0; y < stage.height; ++y)
        for (int x = 0; x < stage.width; ++x) {
            const Rgb here = tiles[gridIndex(x, y, stage.width)];
            if (x + 1 < stage.width)
                closest = std::min(closest, difference(here, tiles[gridIndex(x + 1, y, stage.width)]));
            if (y + 1 < stage.height)
                closest = std::min(closest, difference(here, tiles[gridIndex(x, y + 1, stage.width)]));
        }
    return closest;
}

// Right only when the locks are distinct and on the board; hueFaults reports lists that are not.
int movableCount(const HueStage& stage) {
    return stage.width * stage.height - static_cast<int>(stage.locks.size());
}

// With 8 movable tiles, a closest pair of 10 gives 8 * (1 + 10/10) = 16, and a pair of 5 gives 8 *
// 3 = 24. The floor of 1 under the divisor avoids dividing by 0 and caps the factor at 11.
double difficultyOf(const HueStage& stage) {
    // More tiles to place, and closer colours to tell apart, make the harder board.
    return movableCount(stage) * (1.0 + 10.0 / std::max(1.0, closestNeighbours(stage)));
}

/// Every way the stage's faults show, empty when it is sound.
std::vector<std::string> hueFaults(const HueStage& stage, double tellApart) {
    std::vector<std::string> faults;
    const int w = stage.width, h = stage.height;
    // Returns at once, because the corner cells, the gradient and the middle tile below all need a
    // board of sensible size. All later faults are gathered, so one call can report several.
    if (w < 2 || h < 2 || w + h > kLargestSides) {
        faults.push_back(fmt::format("its board is {} by {}", w, h));
        return faults;
    }
    std::set<int> locks;
    for (const int cell : stage.locks) {
        if (cell < 0 || cell >= w * h) faults.push_back(fmt::format("lock cell {} is off the board", cell));
        if (!locks.insert(cell).second) faults.push_back(fmt::format("lock cell {} is given twice", cell));
    }
    for (const int corner : {0, w - 1, w * (h - 1), w * h - 1})
        if (!locks.contains(corner)) faults.push_back(fmt::format("corner cell {} is not locked", corner));
    // A 3 by 4 board with its four corners locked has exactly 8 movable tiles and just passes.
    if (movableCount(stage) < kFewestMovable)
        faults.push_back(fmt::format("only {} tiles move, fewer than {}", movableCount(stage), kFewestMovable));
    const auto& c = stage.corners;
    const auto channels = [](Rgb colour) { return std::array<int, 3>{colour.r, colour.g, colour.b}; };
    // Pairs of corner indexes, one for each side of the board. The first two run along the width
    // and the last two along the height, which is how count is chosen below.
    const std::pair<int, int> lines[] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
    for (int line = 0; line < 4; ++line) {
        const int count = line < 2 ? w : h;
        const auto from = channels(c[static_cast<std::size_t>(lines[line].first)]),
                   to = channels(c[static_cast<std::size_t>(lines[line].second)]);
        for (std::size_t i = 0; i < 3; ++i) {
            const int change = std::abs(to[i] - from[i]);
            // Over 5 tiles a channel must stay equal or change by at least 15; a change of 12 is
            // faulted. Smaller changes would be spread so thinly that neighbouring tiles round to
            // nearly the same value.
            if (change != 0 && change < kStepFactor * count)
                faults.push_back(fmt::format("corners {} and {} differ by {} in a channel over {} tiles",
                                             lines[line].first, lines[line].second, change, count));
        }
    }
    const std::vector<Rgb> tiles = hueGradient(recordOf(stage));
    // A set drops repeats, so it is smaller than the board when two tiles match, wherever they
    // lie. closestNeighbours would miss equal tiles that do not touch.
    std::set<std::array<int, 3>> colours;
    for (const Rgb tile : tiles) colours.insert(channels(tile));
    if (std::ssize(colours) != w * h) faults.push_back("two tiles share a colour");
    if (const double closest = closestNeighbours(stage); closest < tellApart)
        faults.push_back(fmt::format("two neighbours differ by only {:.1f}", closest));
    // With an even side there is no exact centre, and the tile just past it is taken: on a 4 by 4
    // board, column 2 and row 2.
    const Lab middle = labOf(tiles[gridIndex(w / 2, h / 2, w)]);
    if (std::hypot(middle.a, middle.b) < kDullest) faults.push_back("its middle is grey");
    double chroma = 0;
    for (const Rgb tile : tiles) chroma += std::hypot(labOf(tile).a, labOf(tile).b);
    if (chroma / static_cast<double>(tiles.size()) < kRichest) faults.push_back("its colours are dull");
    return faults;
}

/// The same for a turned or mirrored copy: the smallest text of the board's colours and locks over its symmetries.
std::string keyOf(const HueStage& stage) {
    const int w = stage.width, h = stage.height;
    const std::vector<Rgb> tiles = hueGradient(recordOf(stage));
    // The range test matters because judge also asks for the key of a stage whose lock cells were
    // faulted, and those must not index past the board.
    std::vector<bool> locked(tiles.size(), false);
    for (const int cell : stage.locks)
        if (cell >= 0 && cell < w * h) locked[static_cast<std::size_t>(cell)] = true;
    std::string best;
    // Bit 1 flips the columns and bit 2 the rows, so forms 0 to 3 are the board, its two mirrors
    // and its half turn. Forms 4 to 7 add the transposed copies, which makes all eight symmetries
    // of a square board.
    for (int form = 0; form < 8; ++form) {
        const bool across = form >= 4; // a transposed copy, which only a square board has
        if (across && w != h) break;
        const int fw = across ? h : w, fh = across ? w : h;
        std::string key = fmt::format("{}x{}", fw, fh);
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                // The flip happens in the copy's own coordinates and the swap then leads back to
                // the source. The index therefore uses the source width w, not fw.
                int sx = (form & 1) ? fw - 1 - x : x, sy = (form & 2) ? fh - 1 - y : y;
                if (across) std::swap(sx, sy);
                const std::size_t i = gridIndex(sx, sy, w);
                key += fmt::format(";{:02x}{:02x}{:02x}{}", tiles[i].r, tiles[i].g, tiles[i].b, locked[i] ? "*" : "");
            }
        if (best.empty() || key < best) best = key;
    }
    return best;
}

// Turns hue, saturation and value into RGB. The hue must lie from 0 up to 360, and the other two
// from 0 to 1. Hue 30, saturation 0.5 and value 1 give c = 0.5, x = 0.25 and m = 0.5, hence 255,
// 191, 128.
Rgb colourOf(double hue, double saturation, double value) {
    const double c = value * saturation, x = c * (1 - std::abs(std::fmod(hue / 60.0, 2.0) - 1)), m = value - c;
    double r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    const auto byte = [m](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

// The set starts with the corners, so every pattern meets the locked-corner rule of hueFaults. It
// also absorbs cells picked twice and hands the locks back in ascending order.
std::vector<int> cluesOf(Clues clues, int w, int h, Random& random) {
    std::set<int> cells = {0, w - 1, w * (h - 1), w * h - 1};
    const auto border = [w, h](int x, int y) { return x == 0 || y == 0 || x == w - 1 || y == h - 1; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // BorderDots on a 4 by 5 board takes the 7 border cells whose x + y is even; the two
            // corners with an odd sum are in the set already, so 9 tiles are locked and 11 move.
            // Corners and Scatter take nothing here.
            const bool take = clues == Clues::BorderDots ? border(x, y) && (x + y) % 2 == 0
                              : clues == Clues::Frame    ? border(x, y)
                              : clues == Clues::Lattice  ? x % 2 == 0 && y % 2 == 0
                                                         : false;
            if (take) cells.insert(x + y * w);
        }
    // Picks inside the border only, which needs sides of at least 3. A cell drawn twice counts
    // once, so a board can get fewer extra clues than the number drawn.
    if (clues == Clues::Scatter)
        for (int extra = random.between(2, 4); extra > 0; --extra)
            cells.insert(random.between(1, w - 2) + w * random.between(1, h - 2));
    return {cells.begin(), cells.end()};
}

using Judged = Rated<HueStage>;

// Draws whole boards and throws away those that fail, rather than mending them. The size comes
// first because the clue pattern depends on it.
Judged makeStage(const HueShape& shape, Random& random, std::set<std::string>& seen) {
    for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
        HueStage stage{.width = random.between(shape.fewestW, shape.mostW),
                       .height = random.between(shape.fewestH, shape.mostH)};
        // Corners spread round the colour wheel, bright and rich enough to look clean.
        const double start = random.between(0, 359);
        for (int corner = 0; corner < kHueCorners; ++corner) {
            // The step is drawn anew for each corner, so the hues are not evenly spaced. Start
            // 300, corner 3, step 90 and shift 20 make 590, which fmod brings to 230, inside the
            // range that colourOf needs.
            const double hue = std::fmod(start + corner * random.between(60, 110) + random.between(0, 40), 360.0);
            stage.corners[static_cast<std::size_t>(corner)] =
                colourOf(hue, random.between(55, 95) / 100.0, random.between(70, 100) / 100.0);
        }
        stage.locks = cluesOf(shape.clues[random.between(0, 1)], stage.width, stage.height, random);
        // Tested before the key is stored, so a rejected board leaves nothing in the set. The
        // limit used is the package's own, which is the one judge applies to the same row.
        if (!hueFaults(stage, shape.tellApart).empty()) continue;
        const std::string key = keyOf(stage);
        if (!seen.insert(key).second) continue;
        // Worked out before the return, because there the stage is moved from first and a
        // difficulty computed after that would read an emptied lock list.
        const double difficulty = difficultyOf(stage);
        return {std::move(stage), difficulty};
    }
    throw std::runtime_error(fmt::format("no gradient of {} to {} by {} to {} in {} tries", shape.fewestW, shape.mostW,
                                         shape.fewestH, shape.mostH, kTriesPerStage));
}

// Channels are joined with # because commas separate the columns of the file; colourOfText splits
// on the same sign.
std::string colourText(Rgb colour) {
    return fmt::format("{}#{}#{}", colour.r, colour.g, colour.b);
}

std::string joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += fmt::format("{}{}", i ? "#" : "", numbers[i]);
    return text;
}

// Gives nothing unless there are exactly three numbers from 0 to 255. The range is tested before
// the cast, which would otherwise turn 256 into 0.
std::optional<Rgb> colourOfText(std::string_view text) {
    const std::vector<int> channels = parseIntList(text, '#');
    if (channels.size() != 3) return std::nullopt;
    for (const int channel : channels)
        if (channel < 0 || channel > 255) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2])};
}

// Writes the stages as two tables joined by lock_index, and judges them by joining the tables
// again. Both directions use the same rating, key and shape table.
class HueStages final : public StageGame {
public:
    std::string name() const override { return "HUE"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen = {keyOf(kTutorial)};
        // The callback holds the generator and the set by reference, so every board is checked
        // against the tutorial and all boards accepted earlier.
        const std::vector<HueStage> order =
            packagesInOrder<HueStage>(kPackages, Judged{kTutorial, difficultyOf(kTutorial)},
                                      [&](int package) { return makeStage(kShapes[package], random, seen); });
        std::string stages = "stage,w,h,lock_index,Color_0,Color_1,Color_2,Color_3\n";
        std::string locks = "lock_index,lock_w,lock_h,lock_pos\n";
        int number = 0;
        for (const HueStage& stage : order) {
            ++number;
            const auto& c = stage.corners;
            stages += fmt::format("{},{},{},{},{},{},{},{}\n", number, stage.width, stage.height, number,
                                  colourText(c[0]), colourText(c[1]), colourText(c[2]), colourText(c[3]));
            // The lock row carries the same number as its stage, and repeats the width because its
            // cell numbers mean nothing without it.
            locks += fmt::format("{},{},{},{}\n", number, stage.width, stage.height, joined(stage.locks));
        }
        return {{kStageFile, std::move(stages)}, {kLockFile, std::move(locks)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto stageText = read(kStageFile);
        const auto lockText = read(kLockFile);
        // Looks at both files before giving up, so two missing files bring two faults.
        for (const auto& [text, file] : {std::pair{&stageText, kStageFile}, std::pair{&lockText, kLockFile}})
            if (!*text) judgement.faults.push_back(fmt::format("{} is missing", file));
        if (!stageText || !lockText) return judgement;
        // Maps lock_index to the lock's width and cells. emplace keeps the first row of an index,
        // and a later one is reported and ignored.
        std::map<int, std::pair<int, std::vector<int>>> lockRows;
        for (const TableRow& row : Table(*lockText))
            if (!lockRows
                     .emplace(row.number("lock_index"),
                              std::pair{row.number("lock_w"), parseIntList(row.text("lock_pos"), '#')})
                     .second)
                judgement.faults.push_back(
                    fmt::format("{}: lock {} is given twice", kLockFile, row.number("lock_index")));
        int position = 0;
        for (const TableRow& row : Table(*stageText)) {
            // Worked out while position still counts from 0: row kStagesPerPackage is the first
            // stage of the second package. After the increment position counts from 1, which is
            // what the stage column and the fault text use.
            const int package = position / kStagesPerPackage, stageNumber = position % kStagesPerPackage + 1;
            ++position;
            const auto fault = [&](const std::string& what) {
                judgement.faults.push_back(fmt::format("{}: package {} stage {} (row {}): {}", kStageFile, package + 1,
                                                       stageNumber, position, what));
            };
            if (row.number("stage") != position) fault(fmt::format("its stage is {}", row.number("stage")));
            HueStage stage{.width = row.number("w"), .height = row.number("h")};
            // Bad colours and a missing lock only set this flag, so one pass reports all of them.
            // The row is then skipped, as there is no complete board to rate.
            bool readable = true;
            for (int corner = 0; corner < kHueCorners; ++corner) {
                const auto colour = colourOfText(row.text(fmt::format("Color_{}", corner)));
                if (!colour) {
                    fault(fmt::format("Color_{} is not three channels of 0 to 255", corner));
                    readable = false;
                } else {
                    stage.corners[static_cast<std::size_t>(corner)] = *colour;
                }
            }
            const auto lock = lockRows.find(row.number("lock_index"));
            if (lock == lockRows.end()) {
                fault(fmt::format("lock {} is missing", row.number("lock_index")));
                readable = false;
            } else {
                // Cell numbers depend on the width: cell 5 is column 1, row 1 at width 4, but
                // column 0, row 1 at width 5.
                if (lock->second.first != stage.width)
                    fault(fmt::format("its lock is {} wide, the board {}", lock->second.first, stage.width));
                stage.locks = lock->second.second;
            }
            if (!readable) continue;
            // Surplus rows would run past the end of kShapes, so they are held to the general
            // limit.
            const double tellApart = package < kPackages ? kShapes[package].tellApart : kTellApart;
            for (const std::string& what : hueFaults(stage, tellApart)) fault(what);
            // Compares keys, so a turned or mirrored copy of the tutorial board also passes.
            if (position == 1 && keyOf(stage) != keyOf(kTutorial)) fault("the tutorial board has changed");
            judgement.stages.push_back(
                {.package = package, .stage = stageNumber, .difficulty = difficultyOf(stage), .key = keyOf(stage)});
        }
        // position is raised before any row can be skipped, so by now it counts unreadable rows
        // too and the message gives the full number of rows.
        if (std::ssize(Table(*stageText)) != kPackages * kStagesPerPackage)
            judgement.faults.push_back(fmt::format("{}: {} stages, where {} packages of {} are needed", kStageFile,
                                                   position, kPackages, kStagesPerPackage));
        return judgement;
    }
};

} // namespace

std::unique_ptr<StageGame> makeHueStages() {
    return std::make_unique<HueStages>();
}

} // namespace lumidor::stagegen
