// The stages of the two cell-piece games: pieces grown side by side over the board, some board cells locked around
// them, look-alike decoys added, the tray packed tidily, and each package a harder run than the one before.
#include "CellPuzzle.h"
#include "Pool.h"
#include "StageGame.h"
#include "StageRows.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <stdexcept>

namespace lumidor::stagegen {
namespace {

using cell::CellGeometry;
using cell::CellStage;

// Both shape tables are std::arrays of this length. A table with fewer rows would still compile,
// its last rows filled with zeros, so the number and the rows have to change together.
constexpr int kPackages = 18;
// Counts attempts for one stage, not one package. A shape that finds no stage, a stage without a
// cover and a repeated key each use up one attempt.
constexpr int kStageTries = 400;
/// The teaching stage: two pieces of three cells, nothing else.
constexpr CellPackageShape kTutorialShape{2, 2, 3, 3, 0, 0};
// The teaching stage draws from its own generator with this fixed seed, so the seed given to
// generate neither changes it nor has draws taken from it.
constexpr std::uint64_t kTutorialSeed = 7;
// Looser than kTutorialShape, which asks for exactly two pieces: the judge passes a first row with
// three plain pieces and faults one with four.
constexpr int kTutorialMostPieces = 3;

using Shapes = std::array<CellPackageShape, kPackages>;

// fewest and most pieces, smallest and largest piece, locks, decoys
constexpr Shapes kHoneycellShapes{{{2, 3, 2, 4, 0, 0},
                                   {3, 3, 2, 4, 0, 0},
                                   {3, 4, 3, 4, 0, 0},
                                   {4, 4, 3, 4, 1, 0},
                                   {4, 5, 3, 5, 1, 0},
                                   {5, 5, 3, 5, 2, 1},
                                   {5, 6, 3, 5, 2, 1},
                                   {6, 7, 3, 5, 3, 1},
                                   {7, 8, 3, 5, 3, 2},
                                   {4, 5, 3, 5, 1, 1},
                                   {5, 5, 3, 5, 1, 1},
                                   {5, 6, 3, 5, 2, 1},
                                   {6, 6, 3, 5, 2, 1},
                                   {6, 7, 3, 5, 3, 1},
                                   {7, 7, 3, 5, 3, 1},
                                   {7, 8, 3, 5, 3, 2},
                                   {8, 8, 3, 5, 3, 2},
                                   {8, 9, 3, 5, 4, 2}}};
// Row 0 is the first package. The demands drop back at row 9, from {7, 7, 4, 5, 3, 2} to {5, 6, 3,
// 5, 1, 1}, and climb again from there, so the table does not rise from end to end.
constexpr Shapes kSquareShapes{{{2, 3, 2, 4, 0, 0},
                                {3, 4, 2, 4, 0, 0},
                                {4, 4, 3, 4, 0, 0},
                                {4, 5, 3, 5, 1, 0},
                                {5, 5, 3, 5, 1, 0},
                                {5, 6, 3, 5, 2, 1},
                                {6, 6, 3, 5, 2, 1},
                                {6, 7, 4, 5, 3, 1},
                                {7, 7, 4, 5, 3, 2},
                                {5, 6, 3, 5, 1, 1},
                                {6, 6, 3, 5, 2, 1},
                                {6, 7, 4, 5, 2, 1},
                                {7, 7, 4, 5, 2, 2},
                                {7, 8, 4, 5, 3, 2},
                                {8, 8, 4, 5, 3, 2},
                                {8, 9, 4, 6, 3, 2},
                                {9, 9, 4, 6, 4, 2},
                                {9, 10, 4, 6, 4, 2}}};

// One class serves both games, which differ just in the names, file, geometry and shape table they
// hand in. generate and judge rate and key a stage with the same cellDifficulty and cellKey, so a
// change to either function moves both sides together.
class CellStages final : public StageGame {
public:
    // The strings are taken over, but the geometry and the shape table are kept as references, so
    // both must outlive the object; a temporary passed here would dangle.
    CellStages(std::string name, std::string file, std::string stageName, const CellGeometry& geometry,
               const Shapes& shapes)
        : m_name(std::move(name)), m_file(std::move(file)), m_stageName(std::move(stageName)), m_geometry(geometry),
          m_shapes(shapes) {}

    std::string name() const override { return m_name; }
    int packages() const override { return kPackages; }

    // The teaching stage's key enters the set first, so no later stage can be that stage again or
    // a turned or mirrored copy of it. The other stages share one generator, so an extra draw in
    // one attempt shifts everything made after it.
    StageFiles generate(std::uint64_t seed) const override {
        Random tutorialRandom(kTutorialSeed);
        const auto tutorial = makeCellStage(kTutorialShape, m_geometry, tutorialRandom);
        if (!tutorial) throw std::runtime_error(fmt::format("{}: no teaching stage", m_name));
        std::set<std::string> seen{cellKey(*tutorial, m_geometry)};
        Random random(seed);
        // Makes one new stage for a package counted from 0. The lambda holds the set and the
        // generator by reference, so whatever it accepts in one call binds the next.
        const auto make = [&](int package) -> Rated<CellStage> {
            for (int attempt = 0; attempt < kStageTries; ++attempt) {
                auto stage = makeCellStage(m_shapes[static_cast<std::size_t>(package)], m_geometry, random);
                if (!stage) continue;
                const auto difficulty = cellDifficulty(*stage, m_geometry);
                // The order of the two tests matters: a stage without a cover stops at the first,
                // and its key is not put in the set. A key that is inserted stays there, which is
                // how a repeat is recognised.
                if (!difficulty || !seen.insert(cellKey(*stage, m_geometry)).second) continue;
                return {std::move(*stage), *difficulty};
            }
            throw std::runtime_error(fmt::format("{}: package {} makes no new stage", m_name, package + 1));
        };
        // The teaching stage goes in with its own rating, beside the callback that supplies
        // further stages on demand.
        std::vector<CellStage> order = packagesInOrder<CellStage>(
            kPackages, Rated<CellStage>{*tutorial, *cellDifficulty(*tutorial, m_geometry)}, make);
        std::string text = "StageName,Stage,Lock,Data\n";
        int number = 0;
        // Numbers are given once the order is settled, counting from 1, so the Stage cell equals
        // the row's position, which judge compares.
        for (CellStage& stage : order) {
            stage.number = ++number;
            text += cellRow(stage, m_geometry, fmt::format("{} {}", m_stageName, number));
        }
        return {{m_file, std::move(text)}};
    }

    // A missing file yields a single fault and no stages. Otherwise each row is parsed, checked
    // and rated anew from its text, with nothing carried over from generate.
    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(m_file);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", m_file));
            return judgement;
        }
        judgeRows(Table(*text), m_file, judgement,
                  [&](const TableRow& row, int package, int stage, int position, const RowFault& fault) {
                      // This fault goes straight to the judgement and not into the row's own list
                      // below, so a row whose only trouble is its number is still rated.
                      if (row.number("Stage") != position) fault(fmt::format("its stage is {}", row.number("Stage")));
                      std::vector<std::string> faults;
                      const CellStage parsed =
                          readCellRow(row.number("Stage"), row.text("Lock"), row.text("Data"), m_geometry, faults);
                      for (std::string& what : cell::cellStageFaults(parsed, m_geometry)) faults.push_back(what);
                      for (const cell::CellPiece& piece : parsed.pieces)
                          if (std::ranges::any_of(piece.tray,
                                                  [&](cell::GridCell c) { return !usableTrayCell(c, m_geometry); }))
                              faults.push_back(fmt::format("piece {} lies at the tray's edge", piece.id));
                      const auto difficulty = cellDifficulty(parsed, m_geometry);
                      if (!difficulty) faults.emplace_back("its pieces cannot cover its targets");
                      // Only the first row is held to the teaching rules: no decoys, no locks and
                      // at most kTutorialMostPieces pieces.
                      if (position == 1 && (std::ranges::any_of(parsed.pieces, &cell::CellPiece::decoy) ||
                                            !parsed.locks.empty() || std::ssize(parsed.pieces) > kTutorialMostPieces))
                          faults.emplace_back("the teaching stage has more than a few plain pieces");
                      for (const std::string& what : faults) fault(what);
                      // A row with any listed fault is reported in full and then left out of the
                      // stages. This also guards the dereference of difficulty below, because an
                      // empty one has just added a fault.
                      if (!faults.empty()) return;
                      judgement.stages.push_back({.package = package,
                                                  .stage = stage,
                                                  .difficulty = *difficulty,
                                                  .key = cellKey(parsed, m_geometry)});
                  });
        return judgement;
    }

private:
    std::string m_name;
    std::string m_file;
    std::string m_stageName;
    const CellGeometry& m_geometry;
    const Shapes& m_shapes;
};

} // namespace

std::unique_ptr<StageGame> makeHoneycellStages() {
    return std::make_unique<CellStages>("HONEYCELL", "data/Honeycell.csv", "Honeycell", cell::kHoneycellGeometry,
                                        kHoneycellShapes);
}

std::unique_ptr<StageGame> makeSquareStages() {
    return std::make_unique<CellStages>("REZIVIVEDUZ", "data/Square.csv", "Square", cell::kSquareGeometry,
                                        kSquareShapes);
}

} // namespace lumidor::stagegen
