// The rules of ROLLER_SPLAT as plain values: the stage line and its checks, the maze's cells on the board, where a
// roll ends, which cells a passing ball paints, the hint's repainting, the tutorial's steps and the wall shades.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

constexpr int kSplatMaxSide = 20;
/// The art is drawn this many units to a cell.
constexpr float kSplatArtCell = 130;
constexpr int kSplatColourCount = 5;

/// How the stage line numbers a move's direction.
enum eSPLAT_LINE_DIR { kLineUp = 0, kLineDown = 1, kLineLeft = 2, kLineRight = 3 };
/// How the running ball numbers its state: idle, a roll in one of four directions, or the cleared board.
enum eSPLAT_MOVE { kSplatIdle = 0, kSplatUp = 1, kSplatDown = 2, kSplatLeft = 3, kSplatRight = 4, kSplatCleared = 5 };

/// One move of the stage's solution: its start cell and the stage line's direction.
struct tagSPLATMOVE {
    int m_nCol = 0;
    int m_nRow = 0;
    int m_nDir = 0;
};

/// A stage line as the game reads it: numbers are decimal prefixes, the moves follow the seventh comma.
struct SplatLine {
    int width = 0;
    int height = 0;
    std::string map;
    std::vector<tagSPLATMOVE> moves;
};

SplatLine readSplatLine(std::string_view line);
/// Why the line cannot be played, empty when it can: a size outside 1 to 20, a map too short for it, no move, or a
/// move whose cell lies off the board, whose direction is unknown, or whose first cell is a wall.
std::string splatLineProblem(const SplatLine& line);

/// Cells are (column, row) with row 0 at the bottom.
struct SplatCell {
    int col = 0;
    int row = 0;
    bool operator==(const SplatCell&) const = default;
};

/// The paint colour and the background tint of a colour index from 1 to 5.
Rgb splatPaintColour(int colourIndex);
Rgb splatBackgroundTint(int colourIndex);
int splatColourIndexOf(int stageNumber);

/// The direction of a swipe from its start, or idle while it is shorter than the threshold.
eSPLAT_MOVE swipeDirection(Vec2 start, Vec2 now);

class SplatRules {
public:
    /// `cellSize` is the board's cell pitch; the maze sits inside a ring of border walls.
    SplatRules(const SplatLine& line, float cellSize);

    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    float cellSize() const { return m_fCell; }
    float cellScale() const { return m_fCell / kSplatArtCell; }
    const std::vector<tagSPLATMOVE>& solution() const { return m_vecSolution; }

    /// Whether the map character of the cell is not '0'; false off the board.
    bool isFloor(int col, int row) const;
    /// Whether the cell is floor that must be painted, a '1'.
    bool mustPaint(int col, int row) const;
    /// The centre of a board cell, or of a border square at column or row -1 or the width or height.
    Vec2 centreOf(int col, int row) const;
    /// The cell whose centre lies within half a cell of the point; (0, 0) when none does.
    SplatCell cellNear(Vec2 point) const;
    /// The last floor cell a ball rolling from the cell reaches in the direction; the cell itself when blocked.
    SplatCell rollEnd(SplatCell from, eSPLAT_MOVE dir) const;

    /// The cells to paint, row by row from the bottom, columns from the left.
    const std::vector<SplatCell>& paintCells() const { return m_vecPaintCell; }
    bool isPainted(std::size_t index) const { return m_vecPainted[index]; }
    /// Paints every cell to paint within the cell scale times 100 of the point; gives the newly painted.
    std::vector<std::size_t> paintNear(Vec2 point);
    /// The roll of a ball from the cell in the direction: every cell to paint that it passes, its start and its end
    /// included, is painted as it starts, and the end is given. The board shows that paint as the ball gets there.
    SplatCell roll(SplatCell from, eSPLAT_MOVE dir);
    /// The cells to paint within the cell scale times 100 of the point, painted or not.
    std::vector<std::size_t> paintInReach(Vec2 point) const;
    bool solved() const;

    /// The hint for the given number of hints already given: the paint of all earlier hints stays, the player's
    /// own is wiped, and the cells the first `given` moves pass are painted.
    void hintRepaint(int given);
    /// Paint of earlier hints, which a hint never wipes.
    bool isHintPaint(std::size_t index) const { return m_vecHinted[index]; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nStride = 0;
    float m_fCell = 0;
    std::string m_strMap;
    std::vector<tagSPLATMOVE> m_vecSolution;
    std::vector<SplatCell> m_vecPaintCell;
    std::vector<bool> m_vecPainted;
    std::vector<bool> m_vecHinted;
    char at(int col, int row) const;
    /// Paints the cells to paint from the cell on in the step's direction, as far as the floor goes.
    void paintLine(SplatCell from, SplatCell step, bool byHint);
};

/// The tutorial step after a move of stage 1 that ends on the cell; `step` when the cell teaches nothing new.
int splatTutorialStep(SplatCell end, int step);

/// The shade over an inner wall, from which of its sides are closed; empty for none.
std::string innerWallShade(const SplatRules& rules, int col, int row);
/// A shade of the border ring with the square it covers, in the order they are laid.
struct SplatShade {
    int col;
    int row;
    std::string image;
};
std::vector<SplatShade> borderShades(const SplatRules& rules);

} // namespace lumidor
