// The rules of MAZEDASH as plain values: the maze's cells and objects, a dash as a chain of one-cell steps, what each
// object does to it, the trail left on the cells, the completion test and the solution's next dash for a hint.
#pragma once

#include "data/StageRecords.h"

#include <optional>
#include <vector>

namespace lumidor::mazedash {

/// Map directions: up is one row up, right one column right. This game's own numbering.
enum eMAZEDASH_DIRECT : int { kDirectNone = 0, kDirectUp = 1, kDirectRight = 2, kDirectDown = 3, kDirectLeft = 4 };

/// What stands on a cell, as the stage record's obstacle types; 0 when it is used up.
enum eMAZE_OBJECT : int {
    kObjectNone = eOBSTACLE_NONE,
    kObjectBlock = eOBSTACLE_BLOCK,
    kObjectWarp = eOBSTACLE_WARP,
    kObjectKey = eOBSTACLE_KEY,
    kObjectLock = eOBSTACLE_LOCK,
    kObjectArrowUp = eOBSTACLE_ARROW_0,
    kObjectArrowDown = eOBSTACLE_ARROW_1,
    kObjectArrowLeft = eOBSTACLE_ARROW_2,
    kObjectArrowRight = eOBSTACLE_ARROW_3,
};

/// How a cell shows the trail: not left yet, standing as a trail start, or the piece it was left with.
enum eVISIT : int { kVisitNone = 0, kVisitStart = 1, kVisitEnd = 2, kVisitStraight = 3, kVisitCurve = 4 };

struct MazePoint {
    int x = 0;
    int y = 0;
    bool operator==(const MazePoint&) const = default;
};

MazePoint stepOf(eMAZEDASH_DIRECT direct);
eMAZEDASH_DIRECT opposite(eMAZEDASH_DIRECT direct);
/// The direction of a unit step; none for anything else.
eMAZEDASH_DIRECT directOf(MazePoint delta);
/// The map direction of a screen direction on a board turned clockwise by the rotation; none for other rotations.
eMAZEDASH_DIRECT mapDirect(eMAZEDASH_DIRECT screen, int rotate);
/// The screen direction of a map direction on that board.
eMAZEDASH_DIRECT screenDirect(eMAZEDASH_DIRECT map, int rotate);
/// The direction an arrow object sends the face; none for other objects.
eMAZEDASH_DIRECT arrowDirect(int object);
bool isArrow(int object);

struct MazeCell {
    MazePoint pos;
    int object = kObjectNone;
    int visit = kVisitNone;
    /// Solution sequence from 1 and order inside it; 0 when unknown.
    int sequence = 0;
    int order = 0;
};

/// Why a step ended the dash, or that it moved on.
enum class StepEnd {
    Moved,      ///< the face entered the next cell; another step follows
    Jumped,     ///< the face came out of the partner warp; another step follows
    Refused,    ///< the move test failed; the face stays
    StoppedHere ///< an arrow, a turn back or a warp without partner ended the dash on the face's cell
};

/// What one step did, for the board to show.
struct StepResult {
    StepEnd end = StepEnd::Refused;
    eMAZEDASH_DIRECT direct = kDirectNone; ///< the dash's direction after this step
    int left = -1;                         ///< the cell left, whose trail piece changed; -1 when none
    int leftAngle = 0;                     ///< the angle of that piece
    int entered = -1;                      ///< the cell the face now stands on when it moved or jumped
    int from = -1;                         ///< the cell the face stood on before
    int crashed = -1;                      ///< a block broken by this step
    bool turned = false;                   ///< an arrow turned the dash
    bool key = false;                      ///< the key was taken
    std::vector<int> opened;               ///< locks that opened
};

class DashRules {
public:
    DashRules() = default;
    /// The maze of a stage record: every cell of its sequences, its objects, the face on sequence 1's first cell.
    explicit DashRules(const tagMAZEDASHDATA& stage);

    bool valid() const { return !m_cells.empty() && !m_path.empty(); }
    const std::vector<MazeCell>& cells() const { return m_cells; }
    const std::vector<int>& path() const { return m_path; }
    int cellAt(MazePoint pos) const;
    int face() const { return m_path.empty() ? -1 : m_path.back(); }
    bool moving() const { return m_moving; }
    eMAZEDASH_DIRECT direct() const { return m_direct; }
    /// Every cell is on the path.
    bool solved() const { return valid() && m_path.size() == m_cells.size(); }
    /// True from the start of the dash that covers the maze on: a dash is played out in full as it starts, so the
    /// clear is known while its steps are still being shown one by one.
    bool cleared() const { return solved() || m_dashCovers; }
    bool visited(int cell) const { return cell >= 0 && m_cells[cell].visit != kVisitNone; }
    int sequenceCount() const { return m_sequences; }
    /// The solution sequence that holds the face's cell.
    int faceSequence() const;

    /// A swipe starts a dash in the map direction; a player's dash may crash a block and then stop in front of it.
    void startDash(eMAZEDASH_DIRECT direct, bool player);
    /// One step of the running dash.
    StepResult step();
    /// A whole dash at once; true when the face moved.
    bool dash(eMAZEDASH_DIRECT direct, bool player = true);

    /// The direction toward the solution sequence's cell next to the face with the lowest order; none when none.
    eMAZEDASH_DIRECT directToward(int sequence) const;

private:
    void addCell(MazePoint pos, int sequence, int order);
    bool canMove(StepResult& result);
    void crash(int cell, StepResult& result);
    /// Leaves the arrow cell toward its direction; false when the dash ends on it.
    bool arrowTurn(int cell, StepResult& result);
    /// Marks the piece on the cell left; false when the dash turns back and ends there.
    bool trailPiece(int cell, eMAZEDASH_DIRECT incoming, StepResult& result);
    StepResult stopHere(StepResult result);
    void enter(int cell, StepResult& result);

    int m_width = 0;
    int m_height = 0;
    int m_sequences = 0;
    std::vector<MazeCell> m_cells;
    std::vector<int> m_grid; ///< cell index by x + width * y, -1 when no cell
    std::vector<int> m_path;
    eMAZEDASH_DIRECT m_direct = kDirectNone;
    eMAZEDASH_DIRECT m_lastDirect = kDirectNone;
    bool m_moving = false;
    bool m_player = true;
    bool m_crashed = false;
    bool m_warpJumped = false;
    bool m_dashCovers = false;
};

/// The straight piece's angle and the end cap's angle of a direction.
int straightAngle(eMAZEDASH_DIRECT direct);
int endCapAngle(eMAZEDASH_DIRECT direct);

} // namespace lumidor::mazedash
