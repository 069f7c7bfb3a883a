// The one-stroke filling rules as plain values: the drawn path over the stage's cells, the cells a hint has revealed,
// and the shape and turn of the piece that each cell of a path shows.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace lumidor {

/// A board cell: column from the left, row from the bottom.
struct FillCell {
    int col = 0;
    int row = 0;
    friend bool operator==(const FillCell&, const FillCell&) = default;
};

/// The piece a cell of a path shows. An end piece is open toward its one neighbour on the path.
enum class FillPiece { Single, End, Straight, Corner };

/// A piece with its clockwise turn in degrees; no turn when the neighbours give none.
struct FillShape {
    FillPiece piece = FillPiece::Single;
    std::optional<float> turn;
};

/// What a touched cell did to the path.
enum class FillTouch { Unchanged, CutBack, Extended };

/// The code of the step from one cell to the next: 0 left, 1 down, 2 right, 3 up, -1 for anything that is no side step.
int fillStepCode(FillCell from, FillCell to);

/// The piece of cell index of a path and its turn: ends toward their neighbour, straights along the path, corners by
/// the sides of their two neighbours.
FillShape fillShapeAt(const std::vector<FillCell>& path, std::size_t index);

class FillRules {
public:
    /// The stage's cells in the order of its solution, the first the start. A stage of no cell has no path either.
    explicit FillRules(std::vector<FillCell> solution);

    const std::vector<FillCell>& solution() const { return m_solution; }
    const std::vector<FillCell>& path() const { return m_path; }
    bool empty() const { return m_solution.empty(); }
    bool isStageCell(FillCell cell) const;
    bool isOnPath(FillCell cell) const;

    /// A cell on the path cuts the path back to it; a side neighbour of the path's end extends it; any other cell,
    /// and the end itself, changes nothing.
    FillTouch touch(FillCell cell);
    /// Back to the start cell alone.
    void cutToStart();
    /// Every cell of the stage is on the path; never on a stage without cells.
    bool solved() const;

    /// The start cell and up to five more unrevealed cells of the solution become revealed; the path goes back to the
    /// start. How many cells after the start were revealed now: none means no hint was given.
    int revealNext();
    /// The revealed count stays over a replay of the stage; a new stage starts with none.
    int revealed() const { return m_revealed; }
    /// Every cell after the start is revealed already: a hint would reveal none.
    bool allRevealed() const { return std::max(m_revealed, 1) >= static_cast<int>(m_solution.size()); }
    void setRevealed(int count);
    /// The revealed part is shown unless the drawn path begins with all of it, in order.
    bool hintShown() const;

private:
    std::vector<FillCell> m_solution;
    std::vector<FillCell> m_path;
    int m_revealed = 0;
};

} // namespace lumidor
