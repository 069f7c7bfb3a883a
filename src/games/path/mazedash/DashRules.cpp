/*
 * Builds a maze from a stage record and plays dashes over it one cell at a time. Cells lie in a
 * flat list, a grid maps positions to indexes in it, and the path holds such indexes, the last
 * being the face. A dash begins with startDash, after which step runs until m_moving is false.
 * Each step first asks canMove, then shapes the trail on the cell being left, and finally enters
 * the neighbour or jumps to another warp. The helpers fill in one StepResult along the way.
 */
#include "games/path/mazedash/DashRules.h"

#include <algorithm>

namespace lumidor::mazedash {

MazePoint stepOf(eMAZEDASH_DIRECT direct) {
    switch (direct) {
    case kDirectUp: return {0, 1};
    case kDirectRight: return {1, 0};
    case kDirectDown: return {0, -1};
    case kDirectLeft: return {-1, 0};
    default: return {0, 0};
    }
}

eMAZEDASH_DIRECT opposite(eMAZEDASH_DIRECT direct) {
    switch (direct) {
    case kDirectUp: return kDirectDown;
    case kDirectRight: return kDirectLeft;
    case kDirectDown: return kDirectUp;
    case kDirectLeft: return kDirectRight;
    default: return kDirectNone;
    }
}

eMAZEDASH_DIRECT directOf(MazePoint delta) {
    if (delta == MazePoint{-1, 0}) return kDirectLeft;
    if (delta == MazePoint{0, -1}) return kDirectDown;
    if (delta == MazePoint{1, 0}) return kDirectRight;
    if (delta == MazePoint{0, 1}) return kDirectUp;
    return kDirectNone;
}

namespace {

/// Quarter turns clockwise of a rotation in degrees; -1 for anything but 0, 90, 180 and 270.
int quarterTurns(int rotate) {
    switch (rotate) {
    case 0: return 0;
    case 90: return 1;
    case 180: return 2;
    case 270: return 3;
    default: return -1;
    }
}

/// Turns a direction clockwise by quarter turns: up, right, down, left.
eMAZEDASH_DIRECT turned(eMAZEDASH_DIRECT direct, int quarters) {
    if (direct == kDirectNone) return kDirectNone;
    // Directions run clockwise from 1 to 4, so they are shifted to 0 to 3 for the modulo and back.
    // Left (4) turned by one quarter gives (3 + 1) % 4 + 1 = 1, up.
    return static_cast<eMAZEDASH_DIRECT>((direct - 1 + quarters) % 4 + 1);
}

MazePoint plus(MazePoint a, MazePoint b) {
    return {a.x + b.x, a.y + b.y};
}

} // namespace

// With a rotation of 90, screen up is turned by three quarters and becomes map left; screenDirect
// turns that left by one quarter, back to up. The outer modulo keeps a rotation of 0 at no turn.
eMAZEDASH_DIRECT mapDirect(eMAZEDASH_DIRECT screen, int rotate) {
    const int quarters = quarterTurns(rotate);
    // The board turns clockwise, so a screen direction is the map direction turned back.
    return quarters < 0 ? kDirectNone : turned(screen, (4 - quarters) % 4);
}

eMAZEDASH_DIRECT screenDirect(eMAZEDASH_DIRECT map, int rotate) {
    const int quarters = quarterTurns(rotate);
    // Unlike mapDirect, an unknown rotation returns the direction unchanged instead of none.
    return quarters < 0 ? map : turned(map, quarters);
}

eMAZEDASH_DIRECT arrowDirect(int object) {
    switch (object) {
    case kObjectArrowUp: return kDirectUp;
    case kObjectArrowDown: return kDirectDown;
    case kObjectArrowLeft: return kDirectLeft;
    case kObjectArrowRight: return kDirectRight;
    default: return kDirectNone;
    }
}

bool isArrow(int object) {
    return arrowDirect(object) != kDirectNone;
}

int straightAngle(eMAZEDASH_DIRECT direct) {
    // Indexed by the direction's number, with none first, so the table depends on the order of
    // eMAZEDASH_DIRECT.
    constexpr int kAngles[] = {0, 270, 0, 90, 180};
    return kAngles[direct];
}

int endCapAngle(eMAZEDASH_DIRECT direct) {
    constexpr int kAngles[] = {0, 90, 180, 270, 0};
    return kAngles[direct];
}

// All cells must exist before the obstacles are placed, since an obstacle finds its cell by
// position and is dropped when there is none there.
DashRules::DashRules(const tagMAZEDASHDATA& stage) {
    for (const tagSEQUENCEINFO& sequence : stage.m_vecSequence) {
        for (const tagMAPORDER& cell : sequence.m_vecOrder)
            addCell({static_cast<int>(cell.m_vPos.x), static_cast<int>(cell.m_vPos.y)}, sequence.m_nSequence,
                    cell.m_nOrder);
        // This is the highest sequence number found, not a count of the sequences.
        m_sequences = std::max(m_sequences, sequence.m_nSequence);
    }
    for (const tagOBSTACLEDATA& obstacle : stage.m_vecObstacle) {
        const int at = cellAt({static_cast<int>(obstacle.m_vPos.x), static_cast<int>(obstacle.m_vPos.y)});
        if (at < 0) continue;
        const int held = m_cells[at].object;
        // A cell shows one picture: a warp, key or arrow keeps its place.
        if (held == kObjectWarp || held == kObjectKey || isArrow(held)) continue;
        m_cells[at].object = obstacle.m_eType;
    }
}

// Negative positions and positions already taken are ignored, so the first cell at a place wins.
// The grid grows to fit: adding (2,1) to a 1 by 1 grid makes it 3 by 2, and the new cell goes to
// slot 2 + 3 * 1 = 5. Old cells are placed anew because their slots depend on the width.
void DashRules::addCell(MazePoint pos, int sequence, int order) {
    if (pos.x < 0 || pos.y < 0 || cellAt(pos) >= 0) return;
    if (pos.x >= m_width || pos.y >= m_height) {
        const int width = std::max(m_width, pos.x + 1);
        const int height = std::max(m_height, pos.y + 1);
        std::vector<int> grid(static_cast<std::size_t>(width * height), -1);
        for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
            grid[m_cells[i].pos.x + width * m_cells[i].pos.y] = i;
        m_grid = std::move(grid);
        m_width = width;
        m_height = height;
    }
    const int index = static_cast<int>(m_cells.size());
    m_grid[pos.x + m_width * pos.y] = index;
    m_cells.push_back({.pos = pos, .sequence = sequence, .order = order});
    // Only sequence 1 puts cells on the path here; without it the path stays empty and valid() is
    // false.
    if (sequence == 1) {
        m_cells.back().visit = kVisitStart;
        m_path.push_back(index);
    }
}

int DashRules::cellAt(MazePoint pos) const {
    if (pos.x < 0 || pos.y < 0 || pos.x >= m_width || pos.y >= m_height) return -1;
    return m_grid[pos.x + m_width * pos.y];
}

int DashRules::faceSequence() const {
    return valid() ? m_cells[face()].sequence : 0;
}

// Direction and player flag are set before the copy is taken, so the copy plays exactly the dash
// that will be shown. The copy calls only step, never startDash, so it makes no further copies.
// Once m_dashCovers is true it stays true through later dashes.
void DashRules::startDash(eMAZEDASH_DIRECT direct, bool player) {
    m_direct = direct;
    m_player = player;
    m_crashed = false;
    m_moving = valid() && direct != kDirectNone;
    if (!m_moving || m_dashCovers) return;
    DashRules ahead = *this;
    while (ahead.m_moving) ahead.step();
    m_dashCovers = ahead.solved();
}

void DashRules::crash(int cell, StepResult& result) {
    m_cells[cell].object = kObjectNone;
    result.crashed = cell;
    if (m_player) m_crashed = true;
}

// Tests the step in the direction held before any arrow on the face's cell has turned it.
bool DashRules::canMove(StepResult& result) {
    if (m_path.empty()) return false;
    const MazeCell& from = m_cells[face()];
    const int next = cellAt(plus(from.pos, stepOf(m_direct)));
    const bool leaves = from.object == kObjectWarp || isArrow(from.object);
    bool pass = true;
    if (next < 0 || visited(next)) {
        pass = leaves; // the jump or the arrow decides where the face goes
    } else if (from.object != kObjectWarp) {
        const int object = m_cells[next].object;
        if (object == kObjectBlock) {
            // A block breaks at once but this step is still refused, so it takes another dash to
            // enter the cell. From an arrow cell the block is left alone, as arrowTurn tests the
            // cell in the arrow's direction.
            pass = isArrow(from.object);
            if (!pass) crash(next, result);
        } else if (object == kObjectLock || arrowDirect(object) == opposite(m_direct)) {
            pass = false;
        }
    }
    if (pass && m_crashed) {
        m_crashed = false;
        return false;
    }
    return pass;
}

// Takes the arrow's direction whatever the swipe was. The arrow stays on its cell, so a dash that
// ended here is turned the same way when the next one gets this far.
bool DashRules::arrowTurn(int cell, StepResult& result) {
    m_direct = arrowDirect(m_cells[cell].object);
    result.turned = true;
    result.direct = m_direct;
    const int ahead = cellAt(plus(m_cells[cell].pos, stepOf(m_direct)));
    if (ahead < 0) return false;
    // Cleared for the early returns below; when the dash goes on, the end of step sets it again.
    m_moving = false;
    if (visited(ahead) || m_cells[ahead].object == kObjectLock) return false;
    if (m_cells[ahead].object == kObjectBlock) {
        crash(ahead, result);
        return false;
    }
    return true;
}

// The piece depends on the direction the cell was entered by and the one it is left by. A turn
// back returns before anything is marked, so the cell keeps its visit state.
bool DashRules::trailPiece(int cell, eMAZEDASH_DIRECT incoming, StepResult& result) {
    if (m_direct == opposite(incoming) && incoming != kDirectNone) {
        m_moving = false;
        m_lastDirect = m_direct;
        return false;
    }
    MazeCell& left = m_cells[cell];
    result.left = cell;
    if (incoming == m_direct) {
        left.visit = kVisitStraight;
        result.leftAngle = straightAngle(m_direct);
        return true;
    }
    // Marked even when no angle is found below, so the cell still counts as visited. Entering
    // downward and leaving to the right joins the top and right sides, a quarter turn from the
    // angle 0 piece, hence 90.
    left.visit = kVisitCurve;
    // The curve at angle 0 joins the cell's left and top sides.
    const auto is = [&](eMAZEDASH_DIRECT in, eMAZEDASH_DIRECT out) { return incoming == in && m_direct == out; };
    if (is(kDirectRight, kDirectDown) || is(kDirectUp, kDirectLeft))
        result.leftAngle = 270;
    else if (is(kDirectDown, kDirectRight) || is(kDirectLeft, kDirectUp))
        result.leftAngle = 90;
    else if (is(kDirectRight, kDirectUp) || is(kDirectDown, kDirectLeft))
        result.leftAngle = 0;
    else if (is(kDirectUp, kDirectRight) || is(kDirectLeft, kDirectDown))
        result.leftAngle = 180;
    else
        result.left = -1; // no incoming direction: nothing to draw
    return true;
}

// Works on the result so far, so a broken block, an arrow's turn or a trail piece already recorded
// is still reported.
StepResult DashRules::stopHere(StepResult result) {
    m_moving = false;
    result.end = StepEnd::StoppedHere;
    result.direct = m_direct;
    return result;
}

void DashRules::enter(int cell, StepResult& result) {
    MazeCell& next = m_cells[cell];
    if (next.object == kObjectKey) {
        next.object = kObjectNone;
        result.key = true;
        // One key opens every lock in the maze, and does so before the next step, so the same dash
        // can run on into a lock right behind the key.
        for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
            if (m_cells[i].object == kObjectLock) {
                m_cells[i].object = kObjectNone;
                result.opened.push_back(i);
            }
    }
    // The visit mark is not set here but when the cell is left, so the face's cell can be on the
    // path while visited() is still false for it.
    m_path.push_back(cell);
    result.entered = cell;
    result.end = StepEnd::Moved;
}

StepResult DashRules::step() {
    StepResult result;
    result.direct = m_direct;
    result.from = face();
    if (!m_moving || !canMove(result)) {
        m_moving = false;
        m_lastDirect = m_warpJumped ? kDirectNone : m_direct;
        m_warpJumped = false;
        result.end = StepEnd::Refused;
        return result;
    }
    m_warpJumped = false;
    const int at = face();
    MazeCell& cell = m_cells[at];
    // A trail start, be it the first cell or the warp the face came out of, has no piece leading
    // into it and becomes an end cap.
    if (cell.visit == kVisitStart) {
        cell.visit = kVisitEnd;
        result.left = at;
        result.leftAngle = endCapAngle(m_direct);
    } else if (m_path.size() >= 2) {
        const MazePoint last = cell.pos;
        const MazePoint before = m_cells[m_path[m_path.size() - 2]].pos;
        eMAZEDASH_DIRECT incoming = directOf({last.x - before.x, last.y - before.y});
        // Path neighbours that are not one step apart give no direction, so the last one kept is
        // used.
        if (incoming == kDirectNone) incoming = m_lastDirect;
        if (isArrow(cell.object) && !arrowTurn(at, result)) return stopHere(result);
        if (!trailPiece(at, incoming, result)) return stopHere(result);
    }
    result.direct = m_direct;
    if (cell.object == kObjectWarp) {
        // The partner is the first other warp in cell order. Both are used up by the jump, and the
        // partner becomes a new trail start; the direction is kept, so the next step leaves it the
        // same way.
        int partner = -1;
        for (int i = 0; i < static_cast<int>(m_cells.size()) && partner < 0; ++i)
            if (i != at && m_cells[i].object == kObjectWarp) partner = i;
        if (partner < 0) return stopHere(result);
        m_path.push_back(partner);
        cell.object = kObjectNone;
        m_cells[partner].object = kObjectNone;
        m_cells[partner].visit = kVisitStart;
        m_warpJumped = true;
        result.entered = partner;
        result.end = StepEnd::Jumped;
    } else {
        // Looked up again because an arrow may have changed the direction since canMove tested the
        // neighbour.
        const int next = cellAt(plus(cell.pos, stepOf(m_direct)));
        // An arrow on a trail start skips its turn; the face never steps into a missing, spent or closed cell.
        if (next < 0 || visited(next) || m_cells[next].object == kObjectLock || m_cells[next].object == kObjectBlock)
            return stopHere(result);
        enter(next, result);
    }
    m_lastDirect = m_direct;
    m_moving = true;
    return result;
}

bool DashRules::dash(eMAZEDASH_DIRECT direct, bool player) {
    const std::size_t before = m_path.size();
    startDash(direct, player);
    while (m_moving) step();
    // Compares path lengths, so a dash that only breaks a block returns false.
    return m_path.size() > before;
}

// Looks only at the four side neighbours and tests neither their objects nor whether they are
// visited. With order 5 to the right and order 3 above, the answer is up; on equal orders the cell
// added first wins.
eMAZEDASH_DIRECT DashRules::directToward(int sequence) const {
    if (!valid()) return kDirectNone;
    const MazePoint at = m_cells[face()].pos;
    eMAZEDASH_DIRECT best = kDirectNone;
    int bestOrder = 0;
    for (const MazeCell& cell : m_cells) {
        if (cell.sequence != sequence) continue;
        const eMAZEDASH_DIRECT direct = directOf({cell.pos.x - at.x, cell.pos.y - at.y});
        if (direct == kDirectNone || (best != kDirectNone && cell.order >= bestOrder)) continue;
        best = direct;
        bestOrder = cell.order;
    }
    return best;
}

} // namespace lumidor::mazedash
