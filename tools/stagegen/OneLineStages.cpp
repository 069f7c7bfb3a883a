// The one-stroke figures: bulbs on a square lattice joined by straight lines, grown in mirror symmetry, evened out so
// that one stroke draws them, and written in the order of that stroke with some lines doubled and some one way.
#include "OneLinePuzzle.h"
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "StageRows.h"

#include "data/TableFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace lumidor::stagegen {
namespace {

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/OneLine.csv";
// Generator and judge share this budget, and the table keeps the order of lines, so the judge's
// search repeats the passes that made the generator accept a stage.
constexpr long kSolveBudget = 200000;
constexpr int kTriesPerStage = 20000;
// Keeps small lattices compact: 3 columns alone would allow a step of 16.
constexpr int kLargestStep = 12;
constexpr int kParityMoves = 80;
// Attempts that hit a present line or lie apart from the figure count as well, so growth can end
// short of its target.
constexpr int kGrowTries = 400;
constexpr int kBothMirrorsPercent = 35;

/// A package's lattice and its range of line counts; the second tab starts where the first is midway.
struct PackageShape {
    // Columns and rows must each be at least 2, since Lattice divides by one less than each.
    int columns;
    int rows;
    int fewestLines;
    // Only bounds the target for growing; randomFigure accepts up to two lines more after evening
    // out.
    int mostLines;
    // Counts rounds of doubling, each of which doubles a pair with its mirror images, so more
    // pairs than this can end up doubled.
    int mostDoubles;
    int mostOneWay;
};
// The 8 by 9 lattice has the tightest step: 32 / 7 and 41 / 8 round down to 4 and 5, and the
// smaller, 4, just meets the spacing rule for bulbs. A lattice of ten columns would get a step of
// 3, and its neighbouring bulbs would break that rule.
constexpr PackageShape kShapes[kPackages] = {
    {3, 3, 5, 8, 1, 0},   {3, 4, 7, 11, 1, 1},  {4, 4, 9, 14, 2, 2},  {4, 5, 11, 17, 2, 2}, {5, 5, 13, 20, 3, 3},
    {5, 6, 16, 24, 3, 3}, {6, 6, 18, 28, 4, 4}, {6, 7, 21, 32, 4, 4}, {7, 8, 24, 36, 5, 5}, {4, 5, 11, 17, 2, 2},
    {5, 5, 13, 20, 3, 3}, {5, 6, 16, 24, 3, 3}, {6, 6, 18, 28, 4, 4}, {6, 7, 21, 32, 4, 4}, {7, 7, 23, 34, 5, 5},
    {7, 8, 24, 36, 5, 5}, {8, 8, 27, 40, 6, 6}, {8, 9, 30, 44, 6, 6}};

using Edge = std::pair<int, int>; // lattice points, smaller first

// Numbers its points x + columns × y and maps them to cells of the stage grid, with one step for
// both axes so that squares stay square.
class Lattice {
public:
    // Takes the largest step that fits both axes, up to the cap, and centres the lattice. A 3 by 3
    // shape gets min(12, 16, 20) = 12, left 4 and bottom 8, so its middle point 4 lies at column
    // 16, row 20, cell 676.
    explicit Lattice(const PackageShape& shape)
        : m_columns(shape.columns), m_rows(shape.rows),
          m_step(std::min(
              {kLargestStep, (kOneLineColumns - 1) / (shape.columns - 1), (kOneLineRows - 1) / (shape.rows - 1)})),
          m_left((kOneLineColumns - 1 - m_step * (shape.columns - 1)) / 2),
          m_bottom((kOneLineRows - 1 - m_step * (shape.rows - 1)) / 2) {}

    int points() const { return m_columns * m_rows; }
    int cellOf(int point) const {
        return m_left + m_step * (point % m_columns) + kOneLineColumns * (m_bottom + m_step * (point / m_columns));
    }
    /// The king's-move neighbours of a point.
    std::vector<int> neighbours(int point) const {
        // Joining only direct neighbours keeps lines clear of other bulbs: even at step 4 a
        // diagonal passes the nearest one at about 2.8 cells, above the clearance of 2.2.
        std::vector<int> around;
        const int x = point % m_columns, y = point / m_columns;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && x + dx >= 0 && x + dx < m_columns && y + dy >= 0 && y + dy < m_rows)
                    around.push_back(x + dx + m_columns * (y + dy));
        return around;
    }
    // Neighbours stay neighbours when mirrored, so the image of a lattice line is again a lattice
    // line. With three columns, point 3 goes to 5.
    int mirrorX(int point) const { return m_columns - 1 - point % m_columns + m_columns * (point / m_columns); }
    int mirrorY(int point) const { return point % m_columns + m_columns * (m_rows - 1 - point / m_columns); }

private:
    // Members are initialised in this order, and m_left and m_bottom are computed from m_step, so
    // it must stay ahead of them.
    int m_columns, m_rows, m_step, m_left, m_bottom;
};

// Sorting the ends gives each pair a single key, whichever end it is named from.
Edge edgeOf(int p, int q) {
    return {std::min(p, q), std::max(p, q)};
}

/// The lines of a figure on the lattice, each pair with how many lines join it.
class Figure {
public:
    explicit Figure(const Lattice& lattice) : m_lattice(lattice), m_degree(lattice.points(), 0) {}

    // Looks up with find so that asking about an absent pair adds no entry.
    int count(Edge e) const {
        const auto at = m_lines.find(e);
        return at == m_lines.end() ? 0 : at->second;
    }
    void add(Edge e) {
        ++m_lines[e];
        ++m_degree[e.first];
        ++m_degree[e.second];
        ++m_total;
    }
    // The pair must be present, or its count would drop to -1. Erasing at zero keeps lines() free
    // of pairs that no longer have a line.
    void remove(Edge e) {
        if (--m_lines[e] == 0) m_lines.erase(e);
        --m_degree[e.first];
        --m_degree[e.second];
        --m_total;
    }
    int total() const { return m_total; }
    bool touches(int point) const { return m_degree[point] > 0; }
    // Each line adds two ends, so the number of odd points is always even. A double adds two at
    // each end and leaves the parity as it was.
    std::vector<int> odd() const {
        std::vector<int> points;
        for (int p = 0; p < m_lattice.points(); ++p)
            if (m_degree[p] % 2) points.push_back(p);
        return points;
    }
    // Floods from the first point that has a line and compares the number reached with the number
    // of points that have one. Bare lattice points do not count, and an empty figure passes as
    // connected.
    bool connected() const {
        std::vector<int> reached;
        for (int p = 0; p < m_lattice.points() && reached.empty(); ++p)
            if (touches(p)) reached.push_back(p);
        std::set<int> seen(reached.begin(), reached.end());
        for (std::size_t k = 0; k < reached.size(); ++k)
            for (const int q : m_lattice.neighbours(reached[k]))
                if (count(edgeOf(reached[k], q)) > 0 && seen.insert(q).second) reached.push_back(q);
        return std::ssize(reached) == std::ranges::count_if(m_degree, [](int d) { return d > 0; });
    }
    const std::map<Edge, int>& lines() const { return m_lines; }

private:
    const Lattice& m_lattice;
    std::map<Edge, int> m_lines;
    std::vector<int> m_degree;
    int m_total = 0;
};

/// The pairs that a mirror image of the pair forms, itself included.
std::set<Edge> orbitOf(const Lattice& lattice, Edge e, bool bothMirrors) {
    // The set merges images that coincide, so an orbit holds one, two or four pairs. On a 3 by 3
    // lattice, (0, 1) brings (1, 2), and with both mirrors also (6, 7) and (7, 8).
    std::set<Edge> orbit{e, edgeOf(lattice.mirrorX(e.first), lattice.mirrorX(e.second))};
    if (bothMirrors)
        for (const Edge& f : std::set<Edge>(orbit))
            orbit.insert(edgeOf(lattice.mirrorY(f.first), lattice.mirrorY(f.second)));
    return orbit;
}

// Adds a whole orbit at a time, so the total can pass the target by up to three.
void grow(Figure& figure, const Lattice& lattice, int target, bool bothMirrors, Random& random) {
    for (int attempt = 0; attempt < kGrowTries && figure.total() < target; ++attempt) {
        const int p = random.between(0, lattice.points() - 1);
        const std::vector<int> around = lattice.neighbours(p);
        const int q = around[static_cast<std::size_t>(random.between(0, static_cast<int>(around.size()) - 1))];
        // After the first line, a new one must touch the figure. Its mirror image may still lie
        // apart, so randomFigure has to test the connection at the end.
        if (figure.total() > 0 && !figure.touches(p) && !figure.touches(q)) continue;
        if (figure.count(edgeOf(p, q)) > 0) continue;
        for (const Edge& e : orbitOf(lattice, edgeOf(p, q), bothMirrors))
            if (figure.count(e) == 0) figure.add(e);
    }
}

/// Moves odd ends together and pairs them off, by adding, removing or doubling lines between odd neighbours together
/// with their mirror images, until at most two remain: one stroke can then draw the figure, and it stays symmetric.
void evenOut(Figure& figure, const Lattice& lattice, bool bothMirrors, bool doubles, Random& random) {
    for (int move = 0; move < kParityMoves; ++move) {
        const std::vector<int> odd = figure.odd();
        if (odd.size() <= 2) return;
        const int p = odd[static_cast<std::size_t>(random.between(0, static_cast<int>(odd.size()) - 1))];
        std::vector<int> around = lattice.neighbours(p), oddAround;
        std::ranges::copy_if(around, std::back_inserter(oddAround),
                             [&](int q) { return std::ranges::find(odd, q) != odd.end(); });
        // A line between two odd points settles both. Without an odd neighbour, the change makes p
        // even and flips q, which moves the odd end one step on.
        const std::vector<int>& choices = oddAround.empty() ? around : oddAround;
        const int q = choices[static_cast<std::size_t>(random.between(0, static_cast<int>(choices.size()) - 1))];
        const std::set<Edge> orbit = orbitOf(lattice, edgeOf(p, q), bothMirrors);
        // Mirror images carry equal counts, so the count of the chosen pair decides for its whole
        // orbit.
        const int present = figure.count(edgeOf(p, q));
        const bool doubling = present == 1 && doubles && random.chance(50);
        for (const Edge& e : orbit) {
            if (present == 0 || doubling)
                figure.add(e);
            else if (figure.count(e) > 0)
                figure.remove(e);
        }
        if (!figure.connected())
            for (const Edge& e : orbit) figure.add(e);
    }
}

/// One stroke through every line, from an odd end when there is one (Hierholzer's joining of closed walks).
std::vector<std::pair<int, int>> strokeOf(const Figure& figure, const Lattice& lattice, Random& random) {
    // A working copy of the counts, used up line by line; the lookups below may add zero entries
    // to it without touching the figure.
    std::map<Edge, int> left = figure.lines();
    const std::vector<int> odd = figure.odd();
    // Needs a connected figure with at least one line and either no or two odd points;
    // randomFigure checks this before the call. With two, the stroke must start at one and ends at
    // the other.
    int start = odd.empty() ? left.begin()->first.first : odd[static_cast<std::size_t>(random.between(0, 1))];
    std::vector<int> stack{start}, walk;
    while (!stack.empty()) {
        const int at = stack.back();
        std::vector<int> around = lattice.neighbours(at);
        random.shuffle(around);
        const auto next = std::ranges::find_if(around, [&](int q) { return left[edgeOf(at, q)] > 0; });
        if (next == around.end()) {
            // A point is written down only once no line is left at it. When the walk gets stuck
            // early, backing up finds points with lines left and splices their loops in.
            walk.push_back(at);
            stack.pop_back();
            continue;
        }
        --left[edgeOf(at, *next)];
        stack.push_back(*next);
    }
    // Points were written from the end of the stroke back. For the triangle 0, 1, 4 the stack
    // fills as 0, 1, 4, 0, and n lines give n + 1 points.
    std::ranges::reverse(walk);
    std::vector<std::pair<int, int>> passes;
    for (std::size_t i = 1; i < walk.size(); ++i) passes.emplace_back(walk[i - 1], walk[i]);
    return passes;
}

// Grows, doubles and evens out a figure, then writes it along a stroke. Returns nothing when the
// result misses a limit, and the caller simply tries again.
std::optional<OneLineStage> randomFigure(const PackageShape& shape, Random& random) {
    const Lattice lattice(shape);
    Figure figure(lattice);
    const bool bothMirrors = random.chance(kBothMirrorsPercent);
    grow(figure, lattice, random.between(shape.fewestLines, shape.mostLines), bothMirrors, random);
    const int doubles = shape.mostDoubles > 0 ? random.between(0, shape.mostDoubles) : 0;
    for (int d = 0; d < doubles; ++d) {
        // Collected anew each round, since the round before turned some singles into doubles.
        std::vector<Edge> singles;
        for (const auto& [e, n] : figure.lines())
            if (n == 1) singles.push_back(e);
        if (singles.empty()) break;
        const Edge chosen = singles[static_cast<std::size_t>(random.between(0, std::ssize(singles) - 1))];
        for (const Edge& e : orbitOf(lattice, chosen, bothMirrors))
            if (figure.count(e) == 1) figure.add(e);
    }
    evenOut(figure, lattice, bothMirrors, doubles > 0, random);
    // Evening out can run out of moves with more than two odd points left, and it changes the
    // number of lines, so all limits are tested after it.
    if (figure.odd().size() > 2 || !figure.connected() || figure.total() < shape.fewestLines ||
        figure.total() > shape.mostLines + 2)
        return std::nullopt;
    OneLineStage stage;
    for (int p = 0; p < lattice.points(); ++p)
        if (figure.touches(p)) stage.bulbs.push_back(lattice.cellOf(p));
    const auto passes = strokeOf(figure, lattice, random);
    std::vector<std::size_t> singles;
    for (const auto& [p, q] : passes) {
        // Takes the index before the push, so it is that of the line about to be added. Only
        // undoubled lines qualify, because the rules reject a one-way line with a twin.
        if (figure.count(edgeOf(p, q)) == 1) singles.push_back(stage.lines.size());
        stage.lines.push_back({lattice.cellOf(p), lattice.cellOf(q), kEitherWay});
    }
    // Shuffling and then taking the first few picks lines at random without picking one twice.
    random.shuffle(singles);
    const int oneWay = shape.mostOneWay > 0 ? random.between(0, shape.mostOneWay) : 0;
    for (int k = 0; k < oneWay && k < std::ssize(singles); ++k) {
        OneLineLine& line = stage.lines[singles[static_cast<std::size_t>(k)]];
        // Both forms point along the stroke, so the written order remains a solution. {5, 9}
        // becomes either {5, 9, kAToB} or {9, 5, kBToA}, and from() is 5 in both.
        if (random.chance(50))
            line = {line.b, line.a, kBToA};
        else
            line.kind = kAToB;
    }
    return stage;
}

/// The first stage teaches: a square with one diagonal, drawn from a corner along the edges and across.
OneLineStage tutorialStage() {
    const auto cell = [](int column, int row) { return column + kOneLineColumns * row; };
    const int a = cell(10, 14), b = cell(22, 14), c = cell(22, 26), d = cell(10, 26);
    // Corners a and c have three lines each, so a stroke must start at one and end at the other;
    // this one runs from a to c.
    return {{a, b, d, c}, {{a, b, 0}, {b, c, 0}, {c, d, 0}, {d, a, 0}, {a, c, 0}}};
}

using Judged = Rated<OneLineStage>;

class OneLineStages final : public StageGame {
public:
    std::string name() const override { return "ONELINE"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        const OneLineStage tutorial = tutorialStage();
        // Entered first so that no generated stage repeats the tutorial, even turned or scaled.
        seen.insert(oneLineKey(tutorial));
        // One random stream and one set of keys serve all packages: a figure appears once in the
        // whole table, and each stage depends on the draws made before it.
        const std::vector<OneLineStage> order = packagesInOrder<OneLineStage>(
            kPackages, Judged{tutorial, static_cast<double>(solveOneLine(tutorial, kSolveBudget).nodes)},
            [&](int package) { return makeStage(kShapes[package], random, seen); });
        // The judge looks up stage, bulb and line by these column names. The lists use ^ and #
        // inside, so they never break a comma-separated row.
        std::string stages = "stage,stageneme,bulb,line\n";
        for (int i = 0; i < std::ssize(order); ++i)
            stages += fmt::format("{},Figure {},{},{}\n", i + 1, i + 1, bulbText(order[i]), lineText(order[i]));
        return {{kStageFile, std::move(stages)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        auto& faults = judgement.faults;
        const auto text = read(kStageFile);
        if (!text) {
            faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        judgeRows(Table(*text), kStageFile, judgement,
                  [&](const TableRow& row, int package, int stageNumber, int position, const RowFault& fault) {
                      const OneLineStage stage = parseOneLine(row.text("bulb"), row.text("line"));
                      if (row.number("stage") != position)
                          fault(fmt::format("its stage number is {}", row.number("stage")));
                      const std::vector<std::string> broken = oneLineRuleFaults(stage);
                      for (const std::string& what : broken) fault(what);
                      // Leaves only this row: a stage that breaks the rules is neither solved nor
                      // given a key, as both rely on valid cells.
                      if (!broken.empty()) return;
                      if (position == 1 &&
                          std::ranges::any_of(stage.lines, [](const OneLineLine& l) { return l.kind == kBToA; }))
                          fault("the tutorial's lines must be written the way the hand draws them");
                      const OneLineSolve solve = solveOneLine(stage, kSolveBudget);
                      if (!solve.found)
                          fault(solve.nodes >= kSolveBudget ? "the solver could not settle it" : "no stroke draws it");
                      judgement.stages.push_back({.package = package,
                                                  .stage = stageNumber,
                                                  .difficulty = static_cast<double>(solve.nodes),
                                                  .key = oneLineKey(stage)});
                  });
        return judgement;
    }

private:
    // Runs the cheap tests before the solver. A key is stored only on acceptance, so a figure the
    // solver gave up on does not block later ones.
    static Judged makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            auto stage = randomFigure(shape, random);
            if (!stage || !oneLineRuleFaults(*stage).empty()) continue;
            const std::string key = oneLineKey(*stage);
            if (seen.contains(key)) continue;
            const OneLineSolve solve = solveOneLine(*stage, kSolveBudget);
            if (!solve.found) continue;
            seen.insert(key);
            return {std::move(*stage), static_cast<double>(solve.nodes)};
        }
        // Ends the whole generation rather than leave a package short.
        throw std::runtime_error(fmt::format("no {}x{} figure in {} tries", shape.columns, shape.rows, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makeOneLineStages() {
    return std::make_unique<OneLineStages>();
}

} // namespace lumidor::stagegen
