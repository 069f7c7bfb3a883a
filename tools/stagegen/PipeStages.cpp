// The pipe-turning game's stages: each colour's pipe is walked from its source to its goal over the board, later pipes
// crossing earlier ones or branching at junctions to a second goal, then every pipe tile is turned away from its
// answer. The game's own flow rules judge every stage, and a search over the tiles' turns rates it.
#include "Pool.h"
#include "Random.h"
#include "StageGame.h"
#include "StageRows.h"

#include "games/rearrange/pipe/PipeRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

namespace lumidor::stagegen {
namespace {

using namespace lumidor::pipe;

constexpr int kPackages = 18;
constexpr const char* kStageFile = "data/pipedata.csv";
constexpr const char* kHeader = "stage,w,h,data\n";
constexpr int kTriesPerStage = 4000;
constexpr int kTriesPerPipe = 60;
constexpr long kSearchBound = 200000;
constexpr int kMostColours = 10;
/// A board is cut to its pipes; it keeps at least this side and this share of its cells filled.
constexpr int kSmallestSide = 3;
constexpr int kFewestFilledPercent = 55;

/// A package's boards: side range, colours, and the chances in percent that a pipe crosses or branches.
struct PackageShape {
    int fewestSide;
    int mostSide;
    int fewestColours;
    int mostColours;
    int crossChance;
    int junctions;
};
constexpr PackageShape kShapes[kPackages] = {
    {3, 4, 1, 1, 0, 0},  {4, 4, 1, 2, 0, 0},  {4, 5, 2, 2, 10, 0}, {5, 5, 2, 3, 20, 0}, {5, 6, 2, 3, 25, 1},
    {6, 6, 3, 3, 30, 1}, {6, 7, 3, 4, 35, 1}, {7, 7, 3, 4, 40, 2}, {7, 8, 4, 5, 45, 2}, {5, 5, 2, 3, 30, 1},
    {5, 6, 3, 3, 35, 1}, {6, 6, 3, 4, 40, 2}, {6, 7, 4, 4, 45, 2}, {7, 7, 4, 5, 50, 2}, {7, 8, 4, 5, 50, 3},
    {8, 8, 5, 6, 55, 3}, {8, 9, 5, 6, 55, 3}, {9, 9, 6, 7, 60, 4}};

/// One tile of a stage being made or read.
struct Piece {
    int x = 0;
    int y = 0;
    int type[kLayers] = {kNothing, kNothing};
    int answer[kLayers] = {0, 0};
    int start[kLayers] = {0, 0};
    int color[kLayers] = {0, 0};
};

struct PipeStage {
    int width = 0;
    int height = 0;
    std::vector<Piece> pieces;
};

tagPIPESTAGEINFO recordOf(const PipeStage& stage, bool answers) {
    tagPIPESTAGEINFO record{
        .size = {static_cast<float>(stage.width), static_cast<float>(stage.height)}, .stage = 0, .data = {}};
    for (const Piece& piece : stage.pieces) {
        const int* rot = answers ? piece.answer : piece.start;
        record.data.push_back({piece.x, piece.y, piece.type[0], piece.type[1], piece.answer[0], piece.answer[1], rot[0],
                               rot[1], piece.color[0], piece.color[1]});
    }
    return record;
}

bool turnable(int type) {
    return type >= kStraight && type <= kCrossPiece;
}

/// Taps from the start to the answer: a straight needs at most one, the other pieces up to three.
int tapsOf(const Piece& piece) {
    const int layer = turnable(piece.type[0]) ? 0 : 1;
    if (!turnable(piece.type[layer])) return 0;
    const int offset = ((piece.answer[layer] - piece.start[layer]) % kSides + kSides) % kSides;
    const bool straightOnly = piece.type[0] == kStraight && (piece.type[1] == kNothing || piece.type[1] == kStraight);
    return straightOnly ? offset % 2 : offset;
}

/// The sides a tile opens at a turn offset from its answer.
int sidesAt(const Piece& piece, int offset) {
    int sides = 0;
    for (int l = 0; l < kLayers; ++l)
        sides |= openSides(piece.type[l], turnable(piece.type[l]) ? piece.answer[l] + offset : piece.answer[l]);
    return sides;
}

/// Searches the tiles' turns in board order, each tile's sides agreeing with its placed neighbours and the edge, and
/// asks the flow rules at every full board. Counts the dead ends met before the first solution.
class Search {
public:
    /// The pieces are taken in board order, so a piece is placed exactly when its number is below the current one.
    explicit Search(const PipeStage& stage) : m_stage{stage.width, stage.height, {}} {
        m_at.assign(static_cast<std::size_t>(stage.width) * stage.height, -1);
        for (const Piece& piece : stage.pieces) m_at[piece.x + stage.width * piece.y] = 0;
        for (int cell = 0; cell < std::ssize(m_at); ++cell) {
            if (m_at[cell] < 0) continue;
            for (const Piece& piece : stage.pieces)
                if (piece.x + stage.width * piece.y == cell) m_stage.pieces.push_back(piece);
            m_at[cell] = static_cast<int>(m_stage.pieces.size()) - 1;
        }
        m_offset.assign(m_stage.pieces.size(), 0);
    }

    bool found() const { return m_found; }
    long deadEnds() const { return m_deadEnds; }

    void run(int index = 0) {
        if (m_found || ++m_nodes > kSearchBound) return;
        if (index == std::ssize(m_stage.pieces)) {
            PipeStage turned = m_stage;
            for (std::size_t i = 0; i < turned.pieces.size(); ++i)
                for (int l = 0; l < kLayers; ++l)
                    if (turnable(turned.pieces[i].type[l]))
                        turned.pieces[i].start[l] = (turned.pieces[i].answer[l] + m_offset[i]) % kSides;
            PipeRules rules(recordOf(turned, false));
            m_found = rules.check(true).solved;
            if (!m_found) ++m_deadEnds;
            return;
        }
        const Piece& piece = m_stage.pieces[index];
        const bool turns = turnable(piece.type[0]) || turnable(piece.type[1]);
        bool any = false;
        for (int o = 0; o < (turns ? kSides : 1) && !m_found; ++o) {
            m_offset[index] = o;
            const int sides = sidesAt(piece, o);
            bool fits = true;
            for (int d = 0; d < kSides && fits; ++d) {
                const int opens = neighbourOpens(piece, d, index);
                fits = opens < 0 || opens == ((sides >> d) & 1);
            }
            if (!fits) continue;
            any = true;
            run(index + 1);
        }
        if (!any) ++m_deadEnds;
        m_offset[index] = 0;
    }

private:
    /// -1 when not yet known, else whether the neighbour that way opens toward the piece.
    int neighbourOpens(const Piece& piece, int direct, int placed) const {
        const int x = piece.x + stepX(direct), y = piece.y + stepY(direct);
        if (x < 0 || y < 0 || x >= m_stage.width || y >= m_stage.height) return 0;
        const int other = m_at[x + m_stage.width * y];
        if (other < 0) return 0;
        if (other >= placed) return -1;
        return (sidesAt(m_stage.pieces[other], m_offset[other]) >> ((direct + 2) % kSides)) & 1;
    }

    PipeStage m_stage;
    std::vector<int> m_at; ///< piece by cell, -1 when empty
    std::vector<int> m_offset;
    long m_nodes = 0;
    long m_deadEnds = 0;
    bool m_found = false;
};

struct Rating {
    bool found = false;
    long deadEnds = 0;
};

Rating rate(const PipeStage& stage) {
    Search search(stage);
    search.run();
    return {search.found(), search.deadEnds()};
}

/// Taps the answer needs plus the dead ends a search meets, on a log scale, and a share for each colour.
double difficultyOf(const PipeStage& stage, const Rating& rating) {
    int taps = 0;
    std::set<int> colours;
    for (const Piece& piece : stage.pieces) {
        taps += tapsOf(piece);
        if (piece.type[0] == kSource) colours.insert(piece.color[0]);
    }
    return taps + 4.0 * std::log2(1.0 + static_cast<double>(rating.deadEnds)) +
           2.0 * static_cast<double>(colours.size());
}

/// The same key for every turned or mirrored copy: each form's pieces as type and answer sides, smallest form wins.
std::string keyOf(const PipeStage& stage) {
    std::string best;
    for (int form = 0; form < 8; ++form) {
        std::vector<std::string> cells;
        for (const Piece& piece : stage.pieces) {
            int x = piece.x, y = piece.y, w = stage.width, h = stage.height;
            int sides[kLayers] = {openSides(piece.type[0], piece.answer[0]), openSides(piece.type[1], piece.answer[1])};
            const auto mapSides = [&](auto map) {
                for (int& s : sides) {
                    int moved = 0;
                    for (int d = 0; d < kSides; ++d)
                        if (s & (1 << d)) moved |= 1 << map(d);
                    s = moved;
                }
            };
            if (form & 4) {
                x = w - 1 - x;
                mapSides([](int d) { return d % 2 == 0 ? 2 - d : d; });
            }
            for (int t = 0; t < (form & 3); ++t) {
                const int nx = y, ny = w - 1 - x;
                x = nx;
                y = ny;
                std::swap(w, h);
                mapSides([](int d) { return (d + 1) % kSides; });
            }
            cells.push_back(fmt::format("{},{},{},{},{},{}", x, y, piece.type[0], piece.type[1], sides[0], sides[1]));
        }
        std::ranges::sort(cells);
        std::string key;
        for (const std::string& cell : cells) key += cell + ";";
        if (form == 0 || key < best) best = std::move(key);
    }
    return best;
}

/// The first stage: one pipe from a source round a corner to its goal, every tile starting wrong. The record lists
/// the pipes from the goal back, so the hand, which starts at the last, leads from the source to the goal.
PipeStage tutorialStage() {
    PipeStage stage{.width = 3, .height = 3, .pieces = {}};
    const auto add = [&](int x, int y, int type, int answer, int start, int color) {
        Piece piece{.x = x, .y = y};
        piece.type[0] = type;
        piece.answer[0] = answer;
        piece.start[0] = start;
        piece.color[0] = color;
        stage.pieces.push_back(piece);
    };
    add(0, 0, kSource, kRight, kRight, 1);
    add(2, 2, kCurve, 2, 1, 0);    // joins down and left
    add(2, 1, kStraight, 1, 0, 0); // upright
    add(2, 0, kCurve, 3, 2, 0);    // joins left and up
    add(1, 0, kStraight, 0, 1, 0); // flat
    add(1, 2, kGoal, kRight, kRight, 1);
    return stage;
}

/// The board being made: per cell its piece, -1 when empty.
class Builder {
public:
    Builder(int width, int height, Random& random) : m_random(random), m_stage{width, height, {}} {
        m_at.assign(static_cast<std::size_t>(width) * height, -1);
    }

    const PipeStage& stage() const { return m_stage; }

    /// A pipe of the colour from a new source to a new goal; false, and nothing changed, when none fits.
    bool addPipe(int color, int crossChance, int fewest, int most) {
        for (int tries = 0; tries < kTriesPerPipe; ++tries) {
            const int sx = m_random.between(0, m_stage.width - 1), sy = m_random.between(0, m_stage.height - 1);
            if (pieceAt(sx, sy) >= 0) continue;
            const PipeStage saved = m_stage;
            const std::vector<int> savedAt = m_at;
            const int outlet = m_random.between(0, kSides - 1);
            place(sx, sy, kSource, outlet, color);
            if (walkTo(sx, sy, outlet, color, crossChance, m_random.between(fewest, most))) return true;
            m_stage = saved;
            m_at = savedAt;
        }
        return false;
    }

    /// Turns a single straight of the colour into a junction whose cross piece leads a new pipe to a second goal.
    bool addBranch(int color, int fewest, int most) {
        std::vector<int> straights;
        for (int i = 0; i < std::ssize(m_stage.pieces); ++i) {
            const Piece& piece = m_stage.pieces[i];
            if (piece.type[0] == kStraight && piece.type[1] == kNothing && m_color[i] == color) straights.push_back(i);
        }
        m_random.shuffle(straights);
        for (const int index : straights) {
            const PipeStage saved = m_stage;
            const std::vector<int> savedAt = m_at;
            const std::vector<int> savedColor = m_color;
            Piece& piece = m_stage.pieces[index];
            const int side =
                piece.answer[0] % 2 == 0 ? (m_random.chance(50) ? kUp : kDown) : (m_random.chance(50) ? kRight : kLeft);
            const int x = piece.x, y = piece.y;
            if (m_random.chance(50)) {
                piece.type[1] = kCrossPiece;
                piece.answer[1] = side;
            } else {
                piece.type[1] = piece.type[0];
                piece.answer[1] = piece.answer[0];
                piece.type[0] = kCrossPiece;
                piece.answer[0] = side;
            }
            if (walkTo(x, y, side, color, 0, m_random.between(fewest, most))) return true;
            m_stage = saved;
            m_at = savedAt;
            m_color = savedColor;
        }
        return false;
    }

    /// Turns each pipe tile away from its answer, both layers by the same offset.
    void scramble(bool allWrong) {
        for (Piece& piece : m_stage.pieces) {
            if (!turnable(piece.type[0]) && !turnable(piece.type[1])) continue;
            const int offset = allWrong || m_random.chance(85) ? m_random.between(1, kSides - 1) : 0;
            for (int l = 0; l < kLayers; ++l)
                piece.start[l] = turnable(piece.type[l]) ? (piece.answer[l] + offset) % kSides : piece.answer[l];
        }
    }

private:
    int pieceAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_stage.width || y >= m_stage.height) return -2;
        return m_at[x + m_stage.width * y];
    }
    int place(int x, int y, int type, int answer, int color) {
        Piece piece{.x = x, .y = y};
        piece.type[0] = type;
        piece.answer[0] = answer;
        piece.start[0] = answer;
        piece.color[0] = type == kSource || type == kGoal ? color : 0;
        m_at[x + m_stage.width * y] = static_cast<int>(m_stage.pieces.size());
        m_stage.pieces.push_back(piece);
        m_color.push_back(color);
        return static_cast<int>(m_stage.pieces.size()) - 1;
    }

    /// The piece that takes a flow moving in enter and sends it on in leave.
    static std::pair<int, int> pieceFor(int enter, int leave) {
        if (enter == leave) return {kStraight, enter % 2};
        const int in = (enter + 2) % kSides;
        for (int r = 0; r < kSides; ++r)
            if (openSides(kCurve, r) == ((1 << in) | (1 << leave))) return {kCurve, r};
        return {kNothing, 0};
    }

    /// Walks a pipe from (x, y) going on in direct for about length tiles and ends it at a goal.
    bool walkTo(int x, int y, int direct, int color, int crossChance, int length) {
        for (int step = 0;; ++step) {
            x += stepX(direct);
            y += stepY(direct);
            const int here = pieceAt(x, y);
            if (here == -2) return false;
            if (here >= 0) {
                // Only a pipe crossing a lone straight at right angles, or a curve beside a lone curve, may share it.
                if (!shareTile(here, direct)) return false;
                direct = m_leave;
                continue;
            }
            if (step + 1 >= length) {
                place(x, y, kGoal, (direct + 2) % kSides, color);
                return true;
            }
            std::vector<int> ways = {direct, direct, (direct + 1) % kSides, (direct + 3) % kSides};
            m_random.shuffle(ways);
            bool moved = false;
            for (const int leave : ways) {
                const int next = pieceAt(x + stepX(leave), y + stepY(leave));
                if (next == -2 || (next >= 0 && (!canShare(next, leave) || !m_random.chance(crossChance)))) continue;
                const auto [type, rot] = pieceFor(direct, leave);
                place(x, y, type, rot, color);
                direct = leave;
                moved = true;
                break;
            }
            if (!moved) return false;
        }
    }

    bool canShare(int index, int direct) const {
        const Piece& piece = m_stage.pieces[index];
        if (piece.type[1] != kNothing) return false;
        if (piece.type[0] == kStraight) return (piece.answer[0] % 2 == 0) != (direct % 2 == 0);
        return piece.type[0] == kCurve &&
               (openSides(kCurve, piece.answer[0] + 2) & (1 << ((direct + 2) % kSides))) != 0;
    }

    bool shareTile(int index, int direct) {
        if (!canShare(index, direct)) return false;
        Piece& piece = m_stage.pieces[index];
        if (piece.type[0] == kStraight) {
            piece.type[1] = kStraight;
            piece.answer[1] = direct % 2;
            m_leave = direct;
            return true;
        }
        if (piece.type[0] == kCurve) {
            const int other = (piece.answer[0] + 2) % kSides;
            const int in = (direct + 2) % kSides;
            const int sides = openSides(kCurve, other);
            piece.type[1] = kCurve;
            piece.answer[1] = other;
            m_leave = std::countr_zero(static_cast<unsigned>(sides & ~(1 << in)));
            return true;
        }
        return false;
    }

    Random& m_random;
    PipeStage m_stage;
    std::vector<int> m_at;
    std::vector<int> m_color; ///< the colour of each piece's first pipe
    int m_leave = 0;
};

/// The board cut to the cells its pipes use, so that none stands empty at a side; nothing when it comes out small or
/// mostly empty.
std::optional<PipeStage> cropped(PipeStage stage, int fewestSide) {
    int left = stage.width, right = -1, bottom = stage.height, top = -1;
    for (const Piece& piece : stage.pieces) {
        left = std::min(left, piece.x);
        right = std::max(right, piece.x);
        bottom = std::min(bottom, piece.y);
        top = std::max(top, piece.y);
    }
    stage.width = right - left + 1;
    stage.height = top - bottom + 1;
    for (Piece& piece : stage.pieces) {
        piece.x -= left;
        piece.y -= bottom;
    }
    const int area = stage.width * stage.height;
    if (std::min(stage.width, stage.height) < std::min(fewestSide, kSmallestSide) ||
        kFewestFilledPercent * area > 100 * std::ssize(stage.pieces))
        return std::nullopt;
    return stage;
}

std::optional<PipeStage> makeCandidate(const PackageShape& shape, Random& random) {
    const int width = random.between(shape.fewestSide, shape.mostSide);
    const int height = std::clamp(width + random.between(-1, 1), shape.fewestSide, shape.mostSide);
    Builder builder(width, height, random);
    const int colours = random.between(shape.fewestColours, shape.mostColours);
    const int area = width * height;
    const int longest = std::max(3, area / std::max(1, colours));
    for (int color = 1; color <= colours; ++color)
        if (!builder.addPipe(color, shape.crossChance, 2, longest)) return std::nullopt;
    for (int j = 0; j < shape.junctions; ++j)
        if (!builder.addBranch(random.between(1, colours), 2, std::max(2, longest / 2)) && j == 0 &&
            shape.junctions > 0)
            return std::nullopt;
    builder.scramble(false);
    return cropped(builder.stage(), shape.fewestSide);
}

std::vector<std::string> ruleFaults(const PipeStage& stage) {
    std::vector<std::string> faults;
    int sources = 0, most = 0;
    for (const Piece& piece : stage.pieces) {
        if (piece.type[0] == kSource) ++sources;
        if (piece.type[0] == kSource || piece.type[0] == kGoal) most = std::max(most, piece.color[0]);
        if (piece.type[1] == kSource || piece.type[1] == kGoal) faults.emplace_back("a source or goal on layer 1");
        if ((piece.type[0] == kSource || piece.type[0] == kGoal) &&
            (piece.color[0] < 1 || piece.color[0] > kMostColours))
            faults.push_back(fmt::format("colour {} at {},{}", piece.color[0], piece.x, piece.y));
        if (turnable(piece.type[0]) && turnable(piece.type[1]) &&
            (piece.start[0] - piece.answer[0] - piece.start[1] + piece.answer[1]) % kSides != 0)
            faults.push_back(fmt::format("the layers at {},{} start turned apart", piece.x, piece.y));
    }
    if (sources == 0) faults.emplace_back("no source");
    if (most > sources) faults.push_back(fmt::format("colour {} with only {} sources", most, sources));
    PipeRules answer(recordOf(stage, true));
    if (!answer.complete()) faults.emplace_back("a tile lies outside the board");
    if (!answer.check(true).solved) faults.emplace_back("the answer does not carry every colour to its goals");
    PipeRules start(recordOf(stage, false));
    if (start.check(true).solved) faults.emplace_back("starts solved");
    return faults;
}

std::string lineOf(int index, const PipeStage& stage) {
    std::string tiles;
    for (const Piece& p : stage.pieces) {
        if (!tiles.empty()) tiles += '!';
        tiles += fmt::format("{}#{}^{}#{}^{}#{}^{}#{}^{}#{}", p.x, p.y, p.type[0], p.type[1], p.answer[0], p.answer[1],
                             p.start[0], p.start[1], p.color[0], p.color[1]);
    }
    return fmt::format("{},{},{},{}\n", index, stage.width, stage.height, tiles);
}

std::optional<PipeStage> readRow(const TableRow& row, const RowFault& fault) {
    PipeStage stage{.width = row.number("w"), .height = row.number("h"), .pieces = {}};
    tagPIPESTAGEINFO record{.size = {static_cast<float>(stage.width), static_cast<float>(stage.height)},
                            .stage = row.number("stage"),
                            .data = {}};
    const std::string data(row.text("data"));
    std::size_t begin = 0;
    while (begin <= data.size() && !data.empty()) {
        const std::size_t end = std::min(data.find('!', begin), data.size());
        int v[10] = {};
        if (std::sscanf(data.substr(begin, end - begin).c_str(), "%d#%d^%d#%d^%d#%d^%d#%d^%d#%d", &v[0], &v[1], &v[2],
                        &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]) != 10) {
            fault(fmt::format("tile \"{}\" is not x#y^type^answer^start^colour", data.substr(begin, end - begin)));
            return std::nullopt;
        }
        Piece piece{.x = v[0], .y = v[1]};
        for (int l = 0; l < kLayers; ++l) {
            piece.type[l] = v[2 + l];
            piece.answer[l] = v[4 + l];
            piece.start[l] = v[6 + l];
            piece.color[l] = v[8 + l];
        }
        stage.pieces.push_back(piece);
        begin = end + 1;
    }
    if (stage.width < 1 || stage.height < 1) {
        fault("the board has no cells");
        return std::nullopt;
    }
    return stage;
}

class PipeStages final : public StageGame {
public:
    std::string name() const override { return "PIPE"; }
    int packages() const override { return kPackages; }

    StageFiles generate(std::uint64_t seed) const override {
        Random random(seed);
        std::set<std::string> seen;
        const PipeStage tutorial = tutorialStage();
        seen.insert(keyOf(tutorial));
        const std::vector<PipeStage> order =
            packagesInOrder<PipeStage>(kPackages, Rated<PipeStage>{tutorial, difficultyOf(tutorial, rate(tutorial))},
                                       [&](int package) { return makeStage(kShapes[package], random, seen); });
        std::string text = kHeader;
        for (int i = 0; i < std::ssize(order); ++i) text += lineOf(i + 1, order[i]);
        return {{kStageFile, std::move(text)}};
    }

    GameJudgement judge(const FileReader& read) const override {
        GameJudgement judgement{.game = name(), .packages = kPackages, .stages = {}, .faults = {}};
        const auto text = read(kStageFile);
        if (!text) {
            judgement.faults.push_back(fmt::format("{} is missing", kStageFile));
            return judgement;
        }
        const Table rows(*text);
        judgeRows(rows, kStageFile, judgement,
                  [&](const TableRow& row, int package, int stage, int position, const RowFault& fault) {
                      if (row.number("stage") != position) fault(fmt::format("numbered {}", row.number("stage")));
                      const std::optional<PipeStage> pipes = readRow(row, fault);
                      if (!pipes) return;
                      std::vector<std::string> faults = ruleFaults(*pipes);
                      if (position == 1) std::ranges::move(tutorialFaults(*pipes), std::back_inserter(faults));
                      for (const std::string& what : faults) fault(what);
                      if (!faults.empty()) return;
                      const Rating rating = rate(*pipes);
                      judgement.stages.push_back({.package = package,
                                                  .stage = stage,
                                                  .difficulty = difficultyOf(*pipes, rating),
                                                  .key = keyOf(*pipes)});
                  });
        return judgement;
    }

private:
    static std::vector<std::string> tutorialFaults(const PipeStage& stage) {
        std::vector<std::string> faults;
        for (const Piece& piece : stage.pieces) {
            if (piece.type[0] < kSource || piece.type[0] > kCrossPiece)
                faults.emplace_back("the tutorial holds an empty or unknown tile");
            if (turnable(piece.type[0]) && tapsOf(piece) == 0)
                faults.push_back(fmt::format("the tutorial's pipe at {},{} starts in place", piece.x, piece.y));
        }
        return faults;
    }

    static Rated<PipeStage> makeStage(const PackageShape& shape, Random& random, std::set<std::string>& seen) {
        for (int attempt = 0; attempt < kTriesPerStage; ++attempt) {
            std::optional<PipeStage> stage = makeCandidate(shape, random);
            if (!stage || !ruleFaults(*stage).empty()) continue;
            std::string key = keyOf(*stage);
            if (seen.contains(key)) continue;
            const Rating rating = rate(*stage);
            if (!rating.found) continue;
            seen.insert(std::move(key));
            const double difficulty = difficultyOf(*stage, rating);
            return {std::move(*stage), difficulty};
        }
        throw std::runtime_error(
            fmt::format("no {}-{} pipe board in {} tries", shape.fewestSide, shape.mostSide, kTriesPerStage));
    }
};

} // namespace

std::unique_ptr<StageGame> makePipeStages() {
    return std::make_unique<PipeStages>();
}

} // namespace lumidor::stagegen
