/*
 * Builds a pipe board from a stage record, turns its tiles and floods each source's colour through
 * the pipes to see whether it ends in goals. A check darkens the pipes, then walks source by
 * source, the pieces in each tile deciding where the flow goes on. The walks share the tiles'
 * paint, one call budget and the result behind m_result, which is set only while a check runs.
 * Turning, undoing and fixing run the same check on a copy, so solved() is current at once while
 * the paint and the goals' lit history wait for a real check.
 */
#include "PipeRules.h"
#include "engine/base/Saturating.h"

#include <algorithm>

namespace lumidor::pipe {
namespace {

/// Calls of the walk one flow check may make; stage data that loops would otherwise never end.
constexpr int kWalkCallsPerTile = 16;
constexpr int kWalkCallsExtra = 64;

int sideBit(int side) {
    return 1 << (side % kSides);
}

bool horizontal(int direct) {
    return direct == kRight || direct == kLeft;
}

/// A rotation as quarter turns 0 to 3, whatever the number of whole turns a table writes with it.
int quarterTurns(int rot) {
    // In C++ the remainder keeps the sign, so -1 % 4 is -1; adding 4 and taking the remainder
    // again gives 3.
    return ((rot % kSides) + kSides) % kSides;
}

// A straight lies flat at even rotations and upright at odd ones, so a flow moving right passes at
// 0 or 2 and is refused at 1 or 3.
bool straightAccepts(int direct, int rot) {
    if (direct == kFromSource) return false;
    return horizontal(direct) == (rot % 2 == 0);
}

/// Where a curve at rotation rot sends a flow moving in direct; -1 when it refuses it.
int curveTurn(int direct, int rot) {
    // Rows are the flow's direction, columns the rotation. A flow moving down into a curve at
    // rotation 0 enters through the top and leaves to the right. The table must agree with
    // openSides, which gives that curve the sides right and up.
    constexpr int kTurn[kSides][kSides] = {{-1, -1, kDown, kUp}, // moving right: r 2 down, r 3 up
                                           {kRight, -1, -1, kLeft},
                                           {kUp, kDown, -1, -1},
                                           {-1, kRight, kLeft, -1}};
    // kFromSource is 4 and would read past the table.
    if (direct < 0 || direct >= kSides) return -1;
    return kTurn[direct][quarterTurns(rot)];
}

} // namespace

int stepX(int direct) {
    return direct == kRight ? 1 : direct == kLeft ? -1 : 0;
}

int stepY(int direct) {
    return direct == kUp ? 1 : direct == kDown ? -1 : 0;
}

// A cross piece opens only the side it points to; the straight in the other layer gives a junction
// its other two. A curve at rotation 2 joins sides 2 and 5, and sideBit wraps 5 to 1, so left and
// down.
int openSides(int type, int rot) {
    rot = quarterTurns(rot);
    switch (type) {
    case kSource:
    case kGoal:
    case kCrossPiece: return sideBit(rot);
    case kStraight: return rot % 2 == 0 ? sideBit(kRight) | sideBit(kLeft) : sideBit(kDown) | sideBit(kUp);
    case kCurve: return sideBit(rot) | sideBit(rot + 3);
    default: return 0;
    }
}

// Both early returns leave complete() and solved() false; tiles read before a record outside the
// board stay on it.
PipeRules::PipeRules(const tagPIPESTAGEINFO& stage)
    : m_width(std::max(0, saturatingInt(stage.size.width))), m_height(std::max(0, saturatingInt(stage.size.height))) {
    if (m_width > kPipeMostSide || m_height > kPipeMostSide) {
        m_width = m_height = 0;
        m_complete = false;
        return;
    }
    m_grid.assign(static_cast<std::size_t>(m_width) * m_height, -1);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Tiles are added row by row, so an index equals x + width * y: on a board 5 wide, the
            // tile at (2, 1) is number 7.
            m_grid[x + m_width * y] = static_cast<int>(m_tiles.size());
            m_tiles.push_back({.x = x, .y = y});
        }
    for (const tagPIPETILEINFO& record : stage.data) {
        const int index = tileAt(record.m_nX, record.m_nY);
        if (index < 0) {
            m_complete = false;
            return;
        }
        PipeTile& tile = m_tiles[index];
        const int types[kLayers] = {record.m_nType0, record.m_nType1};
        const int answers[kLayers] = {quarterTurns(record.m_nAnswer0), quarterTurns(record.m_nAnswer1)};
        const int starts[kLayers] = {quarterTurns(record.m_nStart0), quarterTurns(record.m_nStart1)};
        const int colors[kLayers] = {record.m_nColor0, record.m_nColor1};
        for (int l = 0; l < kLayers; ++l) {
            PipeLayer& layer = tile.layer[l];
            // Rewrites the whole layer, so a second record for the same cell replaces the pieces
            // of the first.
            layer = {.type = types[l], .answer = answers[l], .start = starts[l], .rot = starts[l], .color = 0};
            // A source and a goal stand as the answer says, whatever the record's start.
            if (layer.type == kSource || layer.type == kGoal) {
                layer.rot = layer.answer;
                layer.color = colors[l];
            }
        }
        m_record.push_back(index);
    }
    settle();
}

int PipeRules::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return -1;
    return m_grid[x + m_width * y];
}

bool PipeRules::turn(int index) {
    bool turned = false;
    for (PipeLayer& layer : m_tiles[index].layer)
        if (layer.type >= kStraight && layer.type <= kCrossPiece) {
            // Both layers turn together, and 3 wraps to 0, because the comparisons with answer
            // need rotations from 0 to 3.
            layer.rot = (layer.rot + 1) % kSides;
            turned = true;
        }
    if (turned) settle();
    return turned;
}

void PipeRules::setRotations(int index, int rot0, int rot1) {
    const int rots[kLayers] = {rot0, rot1};
    for (int l = 0; l < kLayers; ++l) {
        PipeLayer& layer = m_tiles[index].layer[l];
        if (layer.type >= kStraight && layer.type <= kCrossPiece) layer.rot = rots[l];
    }
    settle();
}

void PipeRules::fixTile(int index) {
    for (PipeLayer& layer : m_tiles[index].layer)
        if (layer.type >= kStraight && layer.type <= kCrossPiece) layer.rot = layer.answer;
    // Takes the tile out of hintCandidates for good. turn() does not look at this flag, so a
    // caller that must respect it has to test it first.
    m_tiles[index].hint = true;
    settle();
}

void PipeRules::settle() {
    // Run on this object, the check would mark goals as already lit, and the next real check could
    // no longer report them as new.
    PipeRules walked = *this;
    m_solved = walked.check(true).solved;
}

FlowResult PipeRules::check(bool building) {
    FlowResult result;
    m_result = &result;
    m_building = building;
    // One budget serves all sources of a check: 25 tiles give 16 * 25 + 64 = 464 calls. A walk
    // that runs out counts as failed.
    m_budget = kWalkCallsPerTile * static_cast<int>(m_tiles.size()) + kWalkCallsExtra;
    for (PipeTile& tile : m_tiles) {
        if (tile.layer[0].type == kSource) continue;
        if (tile.layer[0].type == kGoal) {
            // Saved before lit is cleared, since walkGoal needs it to report just the goals that
            // were dark after the previous check.
            tile.litBefore = tile.lit;
            tile.lit = false;
            continue;
        }
        for (PipeLayer& layer : tile.layer) layer.color = 0;
    }
    bool all = true;
    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        const PipeLayer& source = m_tiles[index].layer[0];
        if (source.type != kSource) continue;
        Path path;
        paint(index, 0, source.color, kFromSource, source.rot, 0);
        // The walk stands before && so that the remaining sources are still walked and painted
        // after one has failed.
        all = walk(kFromSource, index, source.color, path, 0) && all;
    }
    result.solved = all;
    m_solved = all;
    m_result = nullptr;
    return result;
}

bool PipeRules::walk(int direct, int index, int color, Path& path, int depth) {
    if (--m_budget < 0) return false;
    const PipeTile& tile = m_tiles[index];
    const int type0 = tile.layer[0].type, type1 = tile.layer[1].type;
    if (type0 == kSource) return walkSource(direct, index, color, path);
    if (type0 == kGoal) return walkGoal(direct, index, color, depth);
    if (type0 == kStraight && (type1 == kNothing || type1 == kStraight))
        return walkStraights(direct, index, color, path, depth);
    if ((type0 == kStraight && type1 == kCrossPiece) || (type0 == kCrossPiece && type1 == kStraight))
        return walkJunction(direct, index, color, path, depth);
    if (type0 == kCurve && (type1 == kNothing || type1 == kCurve)) return walkCurves(direct, index, color, path, depth);
    return false;
}

bool PipeRules::goOn(int direct, int index, int color, Path& path, int depth) {
    const PipeTile& tile = m_tiles[index];
    const int next = tileAt(tile.x + stepX(direct), tile.y + stepY(direct));
    return next >= 0 && walk(direct, next, color, path, depth + 1);
}

bool PipeRules::walkSource(int direct, int index, int color, Path& path) {
    const PipeLayer& source = m_tiles[index].layer[0];
    if (color != source.color) {
        // Two sources met: the half of the joining pipe nearer this one takes its colour.
        if (source.rot == (direct + 2) % kSides) {
            Path copy = path;
            recolor(copy, color, source.color, true);
        }
        return false;
    }
    // A flow begins with an empty path; a filled one means it has run into a source of its own
    // colour, which is no goal.
    if (!path.empty()) return false;
    const int outlet = source.rot % kSides;
    const PipeTile& tile = m_tiles[index];
    if (tileAt(tile.x + stepX(outlet), tile.y + stepY(outlet)) < 0) return false;
    path.push_back({.tile = index, .branch = {}});
    return goOn(outlet, index, color, path, 0);
}

bool PipeRules::walkGoal(int direct, int index, int color, int depth) {
    PipeTile& tile = m_tiles[index];
    // The goal must face the flow: one moving right, 0, enters only a goal whose open side is
    // left, 2.
    if (color != tile.layer[0].color || tile.layer[0].rot != (direct + 2) % kSides) return false;
    if (!tile.lit && !tile.litBefore) m_result->newlyLit.push_back(index);
    tile.lit = true;
    if (!tile.litOnce) {
        tile.litOnce = true;
        // A goal lit while building uses up its first lighting silently, so later checks do not
        // report it as firstLit either.
        if (!m_building) m_result->firstLit = true;
    }
    paint(index, 0, color, direct, direct, depth);
    return true;
}

bool PipeRules::walkStraights(int direct, int index, int color, Path& path, int depth) {
    for (int l = 0; l < kLayers; ++l) {
        const PipeLayer& layer = m_tiles[index].layer[l];
        if (layer.type != kStraight || !straightAccepts(direct, layer.rot)) continue;
        path.push_back({.tile = index, .branch = {}});
        paint(index, l, color, direct, direct, depth);
        const PipeTile& tile = m_tiles[index];
        // A pipe that ends at the board's edge is painted all the same; the flow then tries the
        // other layer before it fails.
        if (tileAt(tile.x + stepX(direct), tile.y + stepY(direct)) >= 0) return goOn(direct, index, color, path, depth);
    }
    return false;
}

bool PipeRules::walkJunction(int direct, int index, int color, Path& path, int depth) {
    const PipeTile& tile = m_tiles[index];
    // A junction that already carries this colour ends the flow, which stops a loop from splitting
    // there again and again.
    if (tile.layer[0].color == color || tile.layer[1].color == color || direct == kFromSource) return false;
    const int c = tile.layer[0].type == kCrossPiece ? 0 : 1, a = 1 - c;
    const int cross = tile.layer[c].rot % kSides;
    const bool straightHorizontal = tile.layer[a].rot % 2 == 0;
    int ways[kLayers] = {-1, -1};
    // A flow along the straight goes on ahead and also out of the cross piece: moving right with
    // the cross piece at 1, it leaves right and down.
    if (horizontal(direct) == straightHorizontal) {
        ways[0] = direct;
        ways[1] = cross;
    } else if (horizontal(direct) && ((direct == kRight && cross == kLeft) || (direct == kLeft && cross == kRight))) {
        // The flow enters through the cross piece, here moving right into one that points left,
        // and splits to both ends of the upright straight.
        ways[0] = kDown;
        ways[1] = kUp;
    } else if (!horizontal(direct) && ((direct == kDown && cross == kUp) || (direct == kUp && cross == kDown))) {
        ways[0] = kRight;
        ways[1] = kLeft;
    } else {
        return false;
    }
    paint(index, a, color, direct, ways[a], depth);
    paint(index, c, color, direct, ways[c], depth);
    path.push_back({.tile = index, .branch = {}});
    const std::size_t at = path.size() - 1;
    // The side arm gets a path of its own, so two sources meeting inside it recolour that arm
    // alone. It is stored on the junction's step before the other arm is walked, so that a meeting
    // there can recolour it too. Both walks finish before their results are joined, so both arms
    // get painted.
    Path branch;
    const bool crossWay = goOn(ways[c], index, color, branch, depth);
    path[at].branch = std::move(branch);
    const bool straightWay = goOn(ways[a], index, color, path, depth);
    return crossWay && straightWay;
}

bool PipeRules::walkCurves(int direct, int index, int color, Path& path, int depth) {
    for (int l = 0; l < kLayers; ++l) {
        const PipeLayer& layer = m_tiles[index].layer[l];
        if (layer.type != kCurve) continue;
        const int turned = curveTurn(direct, layer.rot);
        if (turned < 0) continue;
        path.push_back({.tile = index, .branch = {}});
        paint(index, l, color, direct, turned, depth);
        const PipeTile& tile = m_tiles[index];
        if (tileAt(tile.x + stepX(turned), tile.y + stepY(turned)) >= 0) return goOn(turned, index, color, path, depth);
    }
    return false;
}

void PipeRules::paint(int index, int layer, int color, int enter, int leave, int depth) {
    PipeTile& tile = m_tiles[index];
    if (tile.layer[layer].type != kSource && tile.layer[layer].type != kGoal) tile.layer[layer].color = color;
    // A layer reached again in the same colour keeps its first entry and depth; another colour
    // adds a second entry.
    const bool known = std::ranges::any_of(m_result->fills, [&](const FlowFill& fill) {
        return fill.tile == index && fill.layer == layer && fill.color == color;
    });
    if (!known)
        m_result->fills.push_back(
            {.tile = index, .layer = layer, .color = color, .enter = enter, .leave = leave, .depth = depth});
}

// With half set, recolours the end of the path nearest the other source. Step 0 is the source, so
// a source and five pipes make n = 6, and (6 - 1) / 2 = 2 steps, 5 and 4, change colour. Without
// half, used for branches, every step changes. The fills already recorded keep their colours.
void PipeRules::recolor(Path& path, int from, int to, bool half) {
    const int n = static_cast<int>(path.size());
    if (half) {
        if (n < 3) return;
        for (int i = n - 1; i >= n - (n - 1) / 2; --i)
            recolorStep(path[i], i + 1 < n ? &path[i + 1] : nullptr, from, to);
        return;
    }
    for (int i = 0; i < n; ++i) recolorStep(path[i], i > 0 ? &path[i - 1] : nullptr, from, to);
}

void PipeRules::recolorStep(Step& step, const Step* neighbour, int from, int to) {
    PipeTile& tile = m_tiles[step.tile];
    if (tile.layer[0].type == kSource) return;
    const bool pair =
        tile.layer[1].type == tile.layer[0].type && (tile.layer[0].type == kStraight || tile.layer[0].type == kCurve);
    bool done = false;
    // Two like pieces may both carry the colour, so only the one open towards the neighbouring
    // step is changed. With the neighbour on the right, a flat straight matches and an upright one
    // does not.
    if (pair && neighbour) {
        const PipeTile& other = m_tiles[neighbour->tile];
        int toward = -1;
        for (int d = 0; d < kSides; ++d)
            if (tile.x + stepX(d) == other.x && tile.y + stepY(d) == other.y) toward = d;
        for (PipeLayer& layer : tile.layer)
            if (!done && toward >= 0 && layer.color == from && (openSides(layer.type, layer.rot) & sideBit(toward))) {
                layer.color = to;
                done = true;
            }
    }
    // Reached by single pieces, junctions and a step without a neighbour: here the colour alone
    // decides, and both layers may change.
    if (!done)
        for (PipeLayer& layer : tile.layer)
            if (layer.color == from) layer.color = to;
    if (!step.branch.empty()) recolor(step.branch, from, to, false);
}

std::vector<int> PipeRules::hintCandidates() const {
    const auto wrong = [](const PipeLayer& layer) {
        if (layer.type == kCurve) return layer.rot != layer.answer;
        // Rotations 1 and 3 look the same on a straight, so only an odd against an even rotation
        // is wrong.
        if (layer.type == kStraight) return layer.rot % 2 != layer.answer % 2;
        return false;
    };
    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        const PipeTile& tile = m_tiles[index];
        if (tile.hint || (tile.layer[0].type == kStraight && tile.layer[1].type == kStraight)) continue;
        if (wrong(tile.layer[0]) || wrong(tile.layer[1])) candidates.push_back(index);
    }
    return candidates;
}

// Straights, single or paired, are judged by the first layer and may lie half a turn off; other
// tiles need the first layer's exact rotation.
bool PipeRules::inPlace(int index) const {
    const PipeTile& tile = m_tiles[index];
    const PipeLayer& layer = tile.layer[0];
    if (layer.type == kStraight && (tile.layer[1].type == kNothing || tile.layer[1].type == kStraight))
        return layer.rot % 2 == layer.answer % 2;
    return layer.rot == layer.answer;
}

} // namespace lumidor::pipe
