// TANGRAM's stages: a square board cut into pieces grown from seeds over half and whole cells, laid out tidily on the
// tray at the board's own step, with decoys that fit nowhere in later packages. Boards grow and gain pieces, cut
// corners and decoys through each tab; the judge reads any stage of the format, checks it as the game does, plays the
// solution through the game's own placement test, and counts a solver's search as the difficulty.
#include "Pool.h"
#include "Random.h"
#include "StageRows.h"
#include "TangramPuzzle.h"

#include "data/GameData.h"
#include "data/TableFile.h"
#include "games/fit/tangram/TangramRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace lumidor::stagegen {
namespace {

using tangram::GridPoint;
using tangram::KeyPolygon;

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/TangramData.csv";
constexpr const char* kColourFile = "data/TangramColor.csv";
// Attempts makeStage spends on one stage before it throws. Each attempt draws side, piece count,
// cuts and decoys anew.
constexpr int kTriesPerStage = 20000;
// Placements the solver may try. makeStage drops a board whose search goes past this, while the
// judge still rates such a board by the nodes counted up to the stop, so a new limit can change
// both the boards made and the ratings given.
constexpr long long kNodeLimit = 200000;
/// More corners than this make a piece hard to read in the tray.
constexpr int kMostCorners = 10;
constexpr std::size_t kSmallestShare = 3;
/// Tray pieces stand this many steps apart, and the tray's pieces are fitted into this box by the game.
constexpr int kTrayGap = 1;
constexpr double kTrayFitWidth = 660;
constexpr double kTrayFitHeight = 220;

// What makeStage draws from for one package. Side, piece count and decoy count are drawn again on
// each attempt, so a size that often fails gives way to the others in its range.
struct TangramShape {
    int fewestSide, mostSide;
    int fewestPieces, mostPieces;
    int cutPercent; ///< cells cut along a diagonal
    int fewestDecoys, mostDecoys;
};
// clang-format off
constexpr TangramShape kShapes[kPackages] = {
    {2, 3, 2, 3, 30, 0, 0},
    {3, 3, 3, 4, 40, 0, 0},
    {3, 4, 3, 4, 50, 0, 0},
    {4, 4, 4, 5, 50, 0, 0},
    {4, 4, 5, 6, 50, 0, 0},
    {4, 5, 5, 6, 55, 0, 1},
    {5, 5, 6, 7, 55, 0, 1},
    {5, 5, 7, 8, 60, 1, 1},
    {5, 6, 8, 9, 60, 1, 1},
    {4, 4, 4, 5, 60, 0, 1},
    {4, 5, 5, 6, 60, 1, 1},
    {5, 5, 6, 7, 60, 1, 1},
    {5, 6, 7, 8, 65, 1, 1},
    {6, 6, 8, 9, 65, 1, 2},
    {6, 6, 9, 10, 65, 2, 2},
    {6, 7, 9, 10, 70, 2, 2},
    {7, 7, 10, 11, 70, 2, 2},
    {7, 8, 10, 11, 70, 2, 2},
};
// clang-format on

struct TangramPiece {
    // The corners at the piece's place in the solution. For a decoy this is merely where it grew,
    // so its shape counts and its place does not.
    KeyPolygon board;
    GridPoint trayAt; ///< where the lower-left corner of the outline's box stands on the tray grid
    bool decoy = false;
};

// The order of the pieces carries meaning: layOutTray fills its shelves in this order, rowOf
// numbers the pieces by it, and judgeStage plays the solution in it.
struct TangramStage {
    int side = 0;
    std::vector<TangramPiece> pieces;
};

// Both corners are grid points that belong to the outline, so a width is high.x - low.x with
// nothing added.
struct Box {
    GridPoint low, high;
};

// The outline must have at least one corner, since the box starts from the first.
Box boxOf(const KeyPolygon& outline) {
    Box box{outline.front(), outline.front()};
    for (const GridPoint p : outline) {
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    return box;
}

// Shifts the board outline without turning it and keeps the order of its corners. stageOf relies
// on that order when it works the shift back out from the first corner alone.
KeyPolygon trayOutline(const TangramPiece& piece) {
    const Box box = boxOf(piece.board);
    KeyPolygon tray;
    for (const GridPoint p : piece.board)
        tray.push_back({p.x - box.low.x + piece.trayAt.x, p.y - box.low.y + piece.trayAt.y});
    return tray;
}

// Counted in steps, so a row of the tray has one more grid point than this; rowOf adds that one
// when it numbers the corners.
int trayWidth(int side) {
    return tangram::kTrayStepsPerColumn * side;
}

int trayHeight(int side) {
    return 2 * side + tangram::kTrayExtraRows - 1;
}

/// The teaching stage: a half and two quarters of a small board, taken in file order.
TangramStage tutorialStage() {
    // The areas fill the board exactly: 8, 4 and 4 quarters make the 16 of a board of side 2. The
    // tray places stay at zero until generate calls layOutTray.
    return {.side = 2,
            .pieces = {{.board = {{0, 0}, {2, 0}, {0, 2}}, .trayAt = {}, .decoy = false},
                       {.board = {{2, 0}, {2, 2}, {1, 1}}, .trayAt = {}, .decoy = false},
                       {.board = {{1, 1}, {2, 2}, {0, 2}}, .trayAt = {}, .decoy = false}}};
}

/// Shelves of pieces from the top of the tray down, each shelf's pieces centred on it and each shelf centred on the
/// widest; the shelf width chosen so that the game's fit shows the pieces largest. False when nothing fits.
bool layOutTray(TangramStage& stage) {
    const int side = stage.side;
    int widest = 0;
    for (const TangramPiece& piece : stage.pieces)
        widest = std::max(widest, boxOf(piece.board).high.x - boxOf(piece.board).low.x);
    // Below any real fit, so the first arrangement that goes into the tray is taken.
    double bestFit = -1;
    std::vector<GridPoint> best;
    // Tries each shelf width from the widest piece up to the whole tray. A smaller limit would
    // change nothing for the widest piece, which needs its own width in any case. If that piece is
    // wider than the tray, the loop does not run and best stays empty.
    for (int limit = widest; limit <= trayWidth(side); ++limit) {
        struct Shelf {
            std::vector<std::size_t> pieces;
            int width = 0, height = 0;
        };
        std::vector<Shelf> shelves(1);
        for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
            const Box box = boxOf(stage.pieces[i].board);
            const int w = box.high.x - box.low.x, h = box.high.y - box.low.y;
            Shelf* shelf = &shelves.back();
            // A gap is counted only between pieces. With limit 5, widths 2 and 2 share a shelf (2
            // + 1 + 2 = 5), and a further piece of width 1 would need 7, so it opens the next one.
            // The pointer is set again here because growing the vector can move the shelves.
            if (!shelf->pieces.empty() && shelf->width + kTrayGap + w > limit) shelf = &shelves.emplace_back();
            shelf->width += (shelf->pieces.empty() ? 0 : kTrayGap) + w;
            shelf->height = std::max(shelf->height, h);
            shelf->pieces.push_back(i);
        }
        // Starting at minus one gap cancels the gap added after the last shelf: heights 2 and 3
        // give -1 + 3 + 4 = 6, which is 2 + 1 + 3.
        int width = 0, height = -kTrayGap;
        for (const Shelf& shelf : shelves) {
            width = std::max(width, shelf.width);
            height += shelf.height + kTrayGap;
        }
        if (width > trayWidth(side) || height > trayHeight(side)) continue;
        // The largest scale at which both width and height stay within the game's box. A layout 10
        // wide and 4 high gives min(66, 55) = 55, so here the height decides.
        const double fit = std::min(kTrayFitWidth / width, kTrayFitHeight / std::max(1, height));
        // On a tie the earlier, narrower limit stays.
        if (fit <= bestFit) continue;
        bestFit = fit;
        best.assign(stage.pieces.size(), {});
        const int left = (trayWidth(side) - width) / 2;
        // The tray's y grows upwards, so this is the upper edge of the centred block: a block 6
        // high in a tray 10 high runs from 8 down to 2. An odd step left over goes above the
        // block, and in the width to its right.
        int top = (trayHeight(side) + height) / 2;
        for (const Shelf& shelf : shelves) {
            int x = left + (width - shelf.width) / 2;
            for (const std::size_t i : shelf.pieces) {
                const Box box = boxOf(stage.pieces[i].board);
                const int w = box.high.x - box.low.x, h = box.high.y - box.low.y;
                // The place is the lower-left corner of the piece's box. On a shelf 3 high whose
                // top is at 8, a piece 1 high gets y = 8 - 3 + 1 = 6, with one free step below it
                // and one above.
                best[i] = {x, top - shelf.height + (shelf.height - h) / 2};
                x += w + kTrayGap;
            }
            top -= shelf.height + kTrayGap;
        }
    }
    // No shelf width fitted, and the stage's tray places are left as they were.
    if (best.empty()) return false;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) stage.pieces[i].trayAt = best[i];
    return true;
}

/// The board's half and whole cells as sets of quarters: a cut cell gives two halves, an uncut one a whole.
std::vector<QuarterSet> cellParts(int side, int cutPercent, Random& random) {
    std::vector<QuarterSet> parts;
    const auto part = [side](int x, int y, std::initializer_list<int> quarters) {
        QuarterSet set;
        for (const int q : quarters) set.set(static_cast<std::size_t>(quarterIndex(x, y, q, side)));
        return set;
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The draws are taken cell by cell, and a cut cell takes a second one for its
            // direction. Another order of draws would give other boards from the same seed.
            if (!random.chance(cutPercent)) {
                parts.push_back(part(x, y, {kBottom, kRight, kTop, kLeft}));
            } else if (random.chance(50)) {
                // Bottom and right together lie below the diagonal from the lower left to the
                // upper right; the other branch cuts from the lower right to the upper left.
                // Opposite quarters are never paired, as they meet only at the cell's middle.
                parts.push_back(part(x, y, {kBottom, kRight}));
                parts.push_back(part(x, y, {kTop, kLeft}));
            } else {
                parts.push_back(part(x, y, {kBottom, kLeft}));
                parts.push_back(part(x, y, {kTop, kRight}));
            }
        }
    return parts;
}

/// Quarters that share a side, across cells or inside one.
QuarterSet neighbours(const QuarterSet& set, int side) {
    QuarterSet out;
    for (int i = 0; i < 4 * side * side; ++i) {
        if (!set[static_cast<std::size_t>(i)]) continue;
        // Undoes quarterIndex: with side 3, index 27 is cell 6, so x = 0, y = 2 and quarter 3, the
        // left one.
        const int x = i / 4 % side, y = i / 4 / side, q = i % 4;
        // The quarters are numbered round the cell, so those one step before and after (3 is -1
        // modulo 4) share a side with this one. The opposite quarter shares only a point and is
        // left out.
        out.set(static_cast<std::size_t>(quarterIndex(x, y, (q + 1) % 4, side)));
        out.set(static_cast<std::size_t>(quarterIndex(x, y, (q + 3) % 4, side)));
        // Each quarter faces just one neighbouring cell and touches the opposite quarter there:
        // the right quarter (1) of a cell meets the left one (3) of the cell at x + 1.
        const int nx = x + (q == kRight) - (q == kLeft), ny = y + (q == kTop) - (q == kBottom);
        if (nx >= 0 && ny >= 0 && nx < side && ny < side)
            out.set(static_cast<std::size_t>(quarterIndex(nx, ny, (q + 2) % 4, side)));
    }
    return out & ~set;
}

/// Parts grown into n pieces, the smallest growing first so that sizes stay alike.
std::optional<std::vector<QuarterSet>> growPieces(const std::vector<QuarterSet>& parts, int side, int n,
                                                  Random& random) {
    // Each piece needs a part of its own to start from. A board of side s has between s * s parts,
    // with no cell cut, and twice as many, with all of them cut.
    if (n > std::ssize(parts)) return std::nullopt;
    // The piece that holds each part, or -1 while it is free. A part is given away once and whole,
    // which keeps the pieces from overlapping.
    std::vector<int> owner(parts.size(), -1);
    std::vector<QuarterSet> pieces(static_cast<std::size_t>(n));
    std::vector<std::size_t> order(parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    random.shuffle(order);
    // The first n parts of the shuffled order become the seeds, so no two pieces start from the
    // same part.
    for (int p = 0; p < n; ++p) {
        owner[order[static_cast<std::size_t>(p)]] = p;
        pieces[static_cast<std::size_t>(p)] = parts[order[static_cast<std::size_t>(p)]];
    }
    // One free part is handed out per round, so when the loop ends every part has an owner and the
    // pieces cover the board exactly.
    for (std::size_t left = parts.size() - static_cast<std::size_t>(n); left > 0; --left) {
        std::vector<std::pair<std::size_t, int>> growths; // part, piece
        std::size_t smallest = SIZE_MAX;
        for (int p = 0; p < n; ++p) {
            const QuarterSet around = neighbours(pieces[static_cast<std::size_t>(p)], side);
            std::vector<std::pair<std::size_t, int>> mine;
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (owner[i] < 0 && (parts[i] & around).any()) mine.emplace_back(i, p);
            // A piece with no free part beside it is passed over before its size is compared.
            // Otherwise a small, shut-in piece would hold the smallest size and stop the larger
            // ones from growing.
            if (mine.empty()) continue;
            const std::size_t size = pieces[static_cast<std::size_t>(p)].count();
            // Only the growths of the smallest pieces that can still grow are kept. Pieces of
            // equal size pool theirs, so a free part that borders two of them is listed twice,
            // once for each, and is twice as likely to be drawn.
            if (size < smallest) {
                smallest = size;
                growths = mine;
            } else if (size == smallest) {
                growths.insert(growths.end(), mine.begin(), mine.end());
            }
        }
        if (growths.empty()) return std::nullopt;
        const auto [part, piece] =
            growths[static_cast<std::size_t>(random.between(0, static_cast<int>(growths.size()) - 1))];
        owner[part] = piece;
        pieces[static_cast<std::size_t>(piece)] |= parts[part];
    }
    return pieces;
}

/// A shape moved to the board's lower-left corner, so that shifted copies compare equal.
QuarterSet atOrigin(const QuarterSet& set, int side) {
    // Only the shift is removed: a turned copy stays a different shape, in line with the solver,
    // which moves pieces but does not turn them. The quarter within the cell is kept, since moves
    // go by whole cells.
    int lowX = side, lowY = side;
    for (int i = 0; i < 4 * side * side; ++i)
        if (set[static_cast<std::size_t>(i)]) {
            lowX = std::min(lowX, i / 4 % side);
            lowY = std::min(lowY, i / 4 / side);
        }
    QuarterSet out;
    for (int i = 0; i < 4 * side * side; ++i)
        if (set[static_cast<std::size_t>(i)])
            out.set(static_cast<std::size_t>(quarterIndex(i / 4 % side - lowX, i / 4 / side - lowY, i % 4, side)));
    return out;
}

/// A decoy: a piece grown alone over a board cut afresh, as large as a piece of the solution.
std::optional<QuarterSet> growDecoy(int side, int cutPercent, std::size_t fewest, std::size_t most, Random& random) {
    const std::vector<QuarterSet> parts = cellParts(side, cutPercent, random);
    QuarterSet piece = parts[static_cast<std::size_t>(random.between(0, static_cast<int>(parts.size()) - 1))];
    // The size at which growth stops, within the range of the solution's pieces. Parts bring 2 or
    // 4 quarters at once, so the decoy can end above it: from 6 quarters with a target of 7, a
    // whole cell leads to 10.
    const std::size_t target =
        static_cast<std::size_t>(random.between(static_cast<int>(fewest), static_cast<int>(most)));
    while (piece.count() < target) {
        const QuarterSet around = neighbours(piece, side);
        std::vector<std::size_t> free;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if ((parts[i] & around).any() && (parts[i] & piece).none()) free.push_back(i);
        if (free.empty()) return std::nullopt;
        piece |= parts[free[static_cast<std::size_t>(random.between(0, static_cast<int>(free.size()) - 1))]];
    }
    return piece;
}

// Expects the corners anticlockwise, as outlineOf gives them; then a negative cross product is a
// right turn, an inward corner. In an L shape the corners (2, 1), (1, 1), (1, 2) give -1 * 1 - 0 *
// -1 = -1. Clockwise corners would make a convex piece count as concave.
bool isConcave(const KeyPolygon& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const GridPoint a = outline[i], b = outline[(i + 1) % outline.size()], c = outline[(i + 2) % outline.size()];
        if (static_cast<long long>(b.x - a.x) * (c.y - a.y) - static_cast<long long>(b.y - a.y) * (c.x - a.x) < 0)
            return true;
    }
    return false;
}

using Judged = Rated<TangramStage>;

// A piece that quartersOf refuses is left out, so positions here may differ from those in the
// stage. The solver reports only totals, so its callers do not need to match them up.
std::vector<SolverPiece> solverPieces(const TangramStage& stage) {
    std::vector<SolverPiece> pieces;
    for (const TangramPiece& piece : stage.pieces)
        if (const auto quarters = quartersOf(piece.board, stage.side)) pieces.push_back({*quarters, piece.decoy});
    return pieces;
}

double difficultyOf(const TangramStage& stage, const SolverVerdict& verdict) {
    // The pieces to place and the search a solver needs, with a little for every concave piece the eye must fit.
    double concave = 0;
    for (const TangramPiece& piece : stage.pieces) concave += isConcave(piece.board) ? 0.5 : 0;
    return static_cast<double>(stage.pieces.size()) + std::log2(1.0 + static_cast<double>(verdict.nodes)) + concave;
}

// Decoys and tray places stay out of the key, so two stages with the same cut of the board are
// repeats even if their decoys differ.
std::string keyOf(const TangramStage& stage) {
    std::vector<QuarterSet> solution;
    for (const TangramPiece& piece : stage.pieces)
        if (!piece.decoy)
            if (const auto quarters = quartersOf(piece.board, stage.side)) solution.push_back(*quarters);
    return tangramKey(solution, stage.side);
}

// Each attempt grows the pieces, checks their outlines and sizes, adds decoys, lays out the tray,
// and only then runs the solver, the step that may try up to kNodeLimit placements. A failure at
// any step drops the whole attempt. The set seen is shared by the calls, so a board is not
// repeated in a later package either.
Judged makeStage(const TangramShape& shape, Random& random, std::set<std::string>& seen) {
    for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
        const int side = random.between(shape.fewestSide, shape.mostSide);
        const int n = random.between(shape.fewestPieces, shape.mostPieces);
        const auto grown = growPieces(cellParts(side, shape.cutPercent, random), side, n, random);
        if (!grown) continue;
        TangramStage stage{.side = side, .pieces = {}};
        // A bitset has no ordering of its own, so the set compares the sets of quarters as text.
        std::set<QuarterSet,
                 decltype([](const QuarterSet& a, const QuarterSet& b) { return a.to_string() < b.to_string(); })>
            shapes;
        std::size_t fewest = SIZE_MAX, most = 0;
        bool sound = true;
        for (const QuarterSet& quarters : *grown) {
            const auto outline = outlineOf(quarters, side);
            if (!outline || std::ssize(*outline) > kMostCorners) {
                sound = false;
                break;
            }
            // The result of the insert is not used here: two pieces of the solution may have the
            // same shape. The shape is noted so that a decoy cannot copy it.
            shapes.insert(atOrigin(quarters, side));
            fewest = std::min(fewest, quarters.count());
            most = std::max(most, quarters.count());
            stage.pieces.push_back({.board = *outline, .trayAt = {}, .decoy = false});
        }
        // No sliver beside large pieces: the smallest piece has at least a third of the mean size.
        const int quartersOfBoard = 4 * side * side;
        // The mean is multiplied out to stay in whole numbers. On side 4 with 4 pieces, a smallest
        // piece of 4 quarters gives 3 * 4 * 4 = 48, below 64, and is refused; one of 6 gives 72
        // and passes.
        if (!sound || kSmallestShare * fewest * static_cast<std::size_t>(n) < static_cast<std::size_t>(quartersOfBoard))
            continue;
        for (int d = random.between(shape.fewestDecoys, shape.mostDecoys); d > 0 && sound; --d) {
            const auto decoy = growDecoy(side, shape.cutPercent, fewest, most, random);
            const auto outline = decoy ? outlineOf(*decoy, side) : std::nullopt;
            // The order of the tests matters: an outline exists only if the decoy does, so *decoy
            // is read only after that check. The insert comes last and fails when a piece or an
            // earlier decoy already has this shape.
            sound = outline && std::ssize(*outline) <= kMostCorners && shapes.insert(atOrigin(*decoy, side)).second;
            if (sound) stage.pieces.push_back({.board = *outline, .trayAt = {}, .decoy = true});
        }
        if (!sound) continue;
        // Decoys were added at the end, and the shuffle mixes them in. The sort after it is
        // stable, so pieces of equal height keep their shuffled order.
        random.shuffle(stage.pieces);
        // Taller pieces first keeps the tray's shelves even.
        std::ranges::stable_sort(stage.pieces, std::greater{}, [](const TangramPiece& piece) {
            const Box box = boxOf(piece.board);
            return box.high.y - box.low.y;
        });
        if (!layOutTray(stage)) continue;
        const SolverVerdict verdict = solveTangram(solverPieces(stage), side, kNodeLimit);
        // A cover that uses a decoy would make the decoy a real piece. A search that was cut short
        // proves nothing, as such a cover might lie in the part not searched. Several covers
        // without decoys are allowed.
        if (verdict.decoyCover || !verdict.complete) continue;
        // The key is stored only once every other test has passed, so a board dropped earlier, for
        // its decoys for instance, can still come up again.
        if (!seen.insert(keyOf(stage)).second) continue;
        const double difficulty = difficultyOf(stage, verdict);
        return {std::move(stage), difficulty};
    }
    throw std::runtime_error(fmt::format("no TANGRAM board of {} to {} pieces in {} tries", shape.fewestPieces,
                                         shape.mostPieces, kTriesPerStage));
}

// Numbers the grid points row by row, where width is the count of points in a row, one more than
// its cells. On side 2 the width is 3, and the corners (0, 0), (2, 0), (0, 2) become 0#2#6.
std::string cornerList(const KeyPolygon& outline, int width) {
    std::string text;
    for (std::size_t i = 0; i < outline.size(); ++i)
        text += fmt::format("{}{}", i ? "#" : "", outline[i].y * width + outline[i].x);
    return text;
}

// Pieces are joined by "!" and their fields by "@": decoy flag, number from 1, board corners, tray
// corners. The first teaching piece starts 0@1@0#2#6@. Commas separate the table's columns, so
// none may occur inside the piece data.
std::string rowOf(int number, const TangramStage& stage) {
    std::string data;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const TangramPiece& piece = stage.pieces[i];
        data += fmt::format("{}{}@{}@{}@{}", i ? "!" : "", piece.decoy ? 1 : 0, i + 1,
                            cornerList(piece.board, stage.side + 1),
                            cornerList(trayOutline(piece), trayWidth(stage.side) + 1));
    }
    return fmt::format("{},{},{},{}\n", number, stage.side, stage.side, data);
}

// Night: lamp colours that glow on the dark board. Paper: flat, saturated inks that stand out on the slate board.
// clang-format off
constexpr std::array<Rgb, tangram::kColoursPerSkin> kNightColours{{
    {255, 210, 63}, {255, 128, 82}, {255, 92, 138}, {214, 110, 255}, {126, 132, 255}, {72, 186, 255}, {62, 207, 142},
    {168, 230, 80}, {235, 64, 64}, {232, 196, 150}, {70, 224, 214}, {255, 150, 200}, {190, 170, 255}}};
constexpr std::array<Rgb, tangram::kColoursPerSkin> kPaperColours{{
    {247, 190, 36}, {240, 106, 64}, {232, 72, 120}, {170, 92, 220}, {96, 110, 236}, {40, 150, 230}, {46, 184, 122},
    {140, 196, 60}, {214, 48, 48}, {20, 120, 150}, {38, 190, 180}, {244, 130, 180}, {150, 130, 230}}};
// clang-format on

std::string colourTable() {
    std::string text = "index,R,G,B\n";
    for (int skin = 0; skin < 2; ++skin)
        for (int i = 0; i < tangram::kColoursPerSkin; ++i) {
            // The night colours take the indices 1 to 13 and the paper colours 14 to 26, the range
            // judgeColours asks for.
            const Rgb c = (skin == 0 ? kNightColours : kPaperColours)[static_cast<std::size_t>(i)];
            text += fmt::format("{},{},{},{}\n", i + 1 + skin * tangram::kColoursPerSkin, c.r, c.g, c.b);
        }
    return text;
}

/// The faults of one read stage that the game's own record check does not see.
void judgeStage(const TangramStage& stage, const RowFault& fault) {
    // Judging goes on after a fault, so one row can report several. For a board this large
    // quartersOf gives nothing, and each piece is reported as well.
    if (stage.side > kTangramLargestSide)
        fault(fmt::format("its board of {} is larger than {}", stage.side, kTangramLargestSide));
    std::vector<KeyPolygon> placed;
    std::vector<std::optional<KeyPolygon>> solution;
    std::set<std::string> shapes;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const TangramPiece& piece = stage.pieces[i];
        const auto quarters = quartersOf(piece.board, stage.side);
        if (!quarters)
            fault(fmt::format("piece {} has a side off the grid and its diagonals", i + 1));
        else if (!shapes.insert(atOrigin(*quarters, stage.side).to_string()).second && piece.decoy)
            fault(fmt::format("decoy {} has the shape of another piece", i + 1));
        if (std::ssize(piece.board) > kMostCorners)
            fault(fmt::format("piece {} has {} corners", i + 1, piece.board.size()));
        const Box box = boxOf(trayOutline(piece));
        for (std::size_t j = 0; j < i; ++j) {
            const Box other = boxOf(trayOutline(stage.pieces[j]));
            // Boxes are compared, not outlines, so a piece lying in another's notch counts as
            // crowding. A box that ends at x = 3 crowds one that starts at 3 but not one that
            // starts at 4, the spacing layOutTray uses.
            if (box.low.x < other.high.x + kTrayGap && other.low.x < box.high.x + kTrayGap &&
                box.low.y < other.high.y + kTrayGap && other.low.y < box.high.y + kTrayGap)
                fault(fmt::format("pieces {} and {} crowd each other in the tray", j + 1, i + 1));
        }
        // Decoys have no place on the board, so the played solution leaves them out.
        if (piece.decoy) continue;
        if (!tangram::placementFits(piece.board, placed))
            fault(fmt::format("piece {} is refused at its own place", i + 1));
        // A refused piece is still put down, so the later pieces and the final cover are judged
        // against the full solution.
        placed.push_back(piece.board);
        solution.emplace_back(piece.board);
    }
    if (!tangram::boardCovered(stage.side, stage.side, solution)) fault("the solution played does not clear the board");
}

/// A stage of the record as the generator sees it; the tray place is taken from the first corner.
TangramStage stageOf(const tagTANGRAMSTAGEDATA& record) {
    TangramStage stage{.side = static_cast<int>(record.size.width), .pieces = {}};
    for (const tagTANGRAMOBJECTINFO& piece : record.Data) {
        TangramPiece read{.board = tangram::polygonOf(piece.m_vecVertex), .trayAt = {}, .decoy = piece.m_bFixed};
        const KeyPolygon tray = tangram::polygonOf(piece.m_vecFineVertex);
        // boxOf reads the first corner, so an empty outline is kept from it and the tray place
        // stays at zero.
        if (!read.board.empty() && !tray.empty()) {
            const Box box = boxOf(read.board);
            // The inverse of trayOutline, valid when the tray outline lists the board's corners in
            // the same order. With a first corner at (2, 0), a box starting at (1, 0) and a first
            // tray corner at (6, 3), the place is (6 - 2 + 1, 3 - 0 + 0) = (5, 3).
            read.trayAt = {tray[0].x - read.board[0].x + box.low.x, tray[0].y - read.board[0].y + box.low.y};
        }
        stage.pieces.push_back(std::move(read));
    }
    return stage;
}

void judgeColours(const std::optional<std::string>& text, GameJudgement& judgement) {
    if (!text) {
        judgement.faults.push_back(fmt::format("{} is missing", kColourFile));
        return;
    }
    std::set<int> indices;
    for (const TableRow& row : Table(*text)) {
        const int index = row.number("index");
        // The insert runs only for an index in range, so the count checked at the end holds
        // distinct, valid ones. An index of 27 in place of 26 therefore gives two faults: one here
        // and one for 25 colours.
        if (index < 1 || index > 2 * tangram::kColoursPerSkin || !indices.insert(index).second)
            judgement.faults.push_back(
                fmt::format("{}: index {} is not one of 1 to 26 given once", kColourFile, index));
        for (const char* channel : {"R", "G", "B"})
            if (row.number(channel) < 0 || row.number(channel) > 255)
                judgement.faults.push_back(
                    fmt::format("{}: index {} has {} = {}", kColourFile, index, channel, row.number(channel)));
    }
    if (std::ssize(indices) != 2 * tangram::kColoursPerSkin)
        judgement.faults.push_back(fmt::format("{}: {} colours, where 26 are needed", kColourFile, indices.size()));
}

// Keeps no state between calls: generate draws everything from its seed, and judge works from the
// files it reads, so it can also rate stages that generate did not make.
class TangramStages final : public StageGame {
public:
    std::string name() const override { return "TANGRAM"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        TangramStage tutorial = tutorialStage();
        layOutTray(tutorial);
        // The teaching board's key goes in first, so no generated stage repeats it, even turned or
        // mirrored.
        std::set<std::string> seen = {keyOf(tutorial)};
        const double tutorialDifficulty = difficultyOf(tutorial, solveTangram(solverPieces(tutorial), 2, kNodeLimit));
        // The callback shares random and seen across all packages, so each stage depends on those
        // made before it. Changing one row of kShapes can therefore change the stages of other
        // packages too.
        const std::vector<TangramStage> order =
            packagesInOrder<TangramStage>(kPackages, Judged{tutorial, tutorialDifficulty},
                                          [&](int package) { return makeStage(kShapes[package], random, seen); });
        std::string stages = "stage,MapSizeW,MapSizeH,Data\n";
        int number = 0;
        for (const TangramStage& stage : order) stages += rowOf(++number, stage);
        return {{kStageFile, std::move(stages)}, {kColourFile, colourTable()}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        judgeColours(read(kColourFile), judgement);
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        const std::string tutorialKey = keyOf(tutorialStage());
        judgeRows(Table(*text), kStageFile, judgement,
                  [&](const TableRow& row, int package, int stage, int position, const RowFault& fault) {
                      const tagTANGRAMSTAGEDATA record = readTangramStage(row);
                      if (record.stage != position) fault(fmt::format("its stage is {}", record.stage));
                      // The steps below rely on a record the game accepts. A refused row reports
                      // its problem and gets no entry among the judged stages.
                      if (const std::string problem = tangram::stageProblem(record); !problem.empty()) {
                          fault(problem);
                          return;
                      }
                      const TangramStage played = stageOf(record);
                      judgeStage(played, fault);
                      const SolverVerdict verdict = solveTangram(solverPieces(played), played.side, kNodeLimit);
                      if (verdict.decoyCover) fault("a decoy can stand in for pieces of the solution");
                      // Having no cover means something only if the search finished; one stopped
                      // at the limit may simply not have reached it.
                      if (verdict.covers == 0 && verdict.complete) fault("the solver finds no cover");
                      // Compared by key, so a teaching board that is merely turned or mirrored
                      // counts as unchanged.
                      if (position == 1 && keyOf(played) != tutorialKey) fault("the teaching board has changed");
                      judgement.stages.push_back({.package = package,
                                                  .stage = stage,
                                                  .difficulty = difficultyOf(played, verdict),
                                                  .key = keyOf(played)});
                  });
        return judgement;
    }
};

} // namespace

std::unique_ptr<StageGame> makeTangramStages() {
    return std::make_unique<TangramStages>();
}

} // namespace lumidor::stagegen
