// The rules of VUVERIDUR as plain values: the lines that the player draws, how a drag extends, shortens, cuts and
// gives back lines, how the path search completes a jump, the join at touch end, the solved test, the hint's choice
// and the one-step undo.
#pragma once

#include "data/StageRecords.h"
#include "games/link/vuveridur/AStar.h"

#include <optional>
#include <string>
#include <vector>

namespace lumidor {

/// No cell, as an index.
constexpr int kNoCell = -1;
/// Boards larger than this have no pictures of their own colours.
constexpr int kMaxLinkColours = 12;
constexpr int kMaxLinkBoardSide = 12;

struct LinkCell {
    GridPos pos;
    /// From 1: a bulb's colour, or the colour of the line through the cell; 0 when free.
    int color = 0;
    /// From 1, the cell's place in its line as the last touch left it; 0 on no line.
    int lineOrder = 0;
    bool bulb = false;
    /// Drawn by a hint; touches cannot change it.
    bool hintLock = false;
};

/// One colour's line, as drawn from one of its bulbs.
struct LinkLine {
    int color = 0;
    Rgb rgb;
    /// Complete when the last touch ended.
    bool connected = false;
    /// The line end at which the last broken-line ripple played.
    GridPos effectPos{0, 0};
    std::vector<int> cells;
    /// What undo restores.
    std::vector<int> prev;
    /// The line as the running touch found it.
    std::vector<int> undo;
};

/// A cell that a drag step entered, for the board's ripple; a negative order plays none.
struct LinkEntry {
    int cell = kNoCell;
    float order = 0;
    bool wasEmpty = false;
};

/// How the finger circle shows whether the finger's cell can be reached.
enum class Fingertip { Unchanged, Bright, Dim };

/// The kinds of hint, tried in this order until one finds a line.
enum class eHINT_STATE { Untouched = 1, Partial = 2, Wrong = 3 };

class LinkRules {
public:
    /// The stage must have passed stageProblem.
    LinkRules(const tagBAGICDATA& stage, bool tutorial);

    /// Why a stage record cannot be played, or empty when it can.
    static std::string stageProblem(const tagBAGICDATA& stage);

    int columns() const { return m_nColumns; }
    int rows() const { return m_nRows; }
    const std::vector<LinkCell>& cells() const { return m_vecCells; }
    const LinkCell& cell(int index) const { return m_vecCells[static_cast<std::size_t>(index)]; }
    int cellAt(GridPos p) const;
    /// In the order in which a row-by-row scan meets their first bulbs.
    const std::vector<LinkLine>& lines() const { return m_vecLines; }
    const LinkLine* lineOf(int color) const;
    const tagDOTINFO* pathOf(int color) const;
    const tagBAGICDATA& stage() const { return m_stage; }

    // The running drag
    int dragCell() const { return m_nDragCell; }
    int dragColor() const { return m_nDragColor; }
    GridPos touchStartPos() const { return m_vTouchStartPos; }
    void setTouchStartPos(GridPos p) { m_vTouchStartPos = p; }
    /// A touch took the cell: the drag starts there, the undo copy is taken, a bulb restarts its line and an inner
    /// cell cuts its line after itself.
    void beginDrag(int cell);
    /// At touch end, once the join and the board's test are done: numbers the lines, makes the cuts final, notes
    /// which lines are complete and takes the undo snapshot. True when undo would change something.
    bool settleTouch();
    void endDrag();
    /// Cells that drag steps entered since the last take, for the board's ripples.
    std::vector<LinkEntry> takeEntries();

    // Line operations
    Fingertip fnIntegratedLineConnect(int from, int to, bool automatic, bool strict, float order);
    bool fnLineConnect(int from, int to);
    bool fnTileAlmostCheck(int a, int b, bool strict) const;
    void fnTileColostionTouchBegin(int cell);
    void fnTileCollosionLineUpEarse(int from, int target);
    bool fnAutoLineConnectCheck(int color, int to) const;
    void fnEndTouchFindBulbAndConnect();
    /// A line that lost a cell of its own colour beyond its bulb's neighbour starts again from its bulb.
    void fnLineCheck();
    void fnTouchEndLineOrderMark();
    /// The cuts of the touch become final.
    void fnDeleteTempTileInfoInit();
    void fnAllLineConnectCheck();
    /// Lines that were complete at the last touch end but are broken now, other than the colour drawn.
    std::vector<int> brokenLines(int drawnColor) const;
    void setEffectPos(int color, GridPos p);

    // Tests
    bool isComplete(const LinkLine& line) const;
    bool fnCompleteLineCheck(int color) const;
    bool fnComplateCheck() const;
    bool fnAllLineCheck() const;
    int fnConnectLineCount() const;
    float fnLineDrawPercent() const;
    /// The last cell of the line, when a line ends away from its bulbs.
    int openEnd(int color) const;

    // Tutorial
    bool tutorial() const { return m_bTutorial; }
    /// The only colour that may be drawn: the first whose line is incomplete, so a line that was cut or undone can
    /// be drawn again. 0 outside the tutorial.
    int tutorialColor() const { return m_nTutorialColor; }
    void updateTutorialColor();
    bool fnIsTutorialTileCheck(GridPos p) const;

    // Hints
    std::vector<int> hintCandidates(eHINT_STATE state) const;
    /// Draws the colour's solution over whatever lies in its way and locks it.
    void drawSolution(int color);
    /// The colours of the locked cells, in cell order, after those already listed.
    void fnHintMapPosSave(std::vector<int>& colors) const;

    // Undo
    void fnSaveUndo();
    /// At touch end: takes the snapshot when the touch changed the lines. True when undo would change something.
    bool fnUndoBtnTouchEnable();
    /// Restores the snapshot; true when it gives back a complete line.
    bool fnUndo();

private:
    LinkCell& at(int index) { return m_vecCells[static_cast<std::size_t>(index)]; }
    LinkLine* ownLine(int color);
    LinkLine* erasedOf(int color);
    int lineIndexOf(int color) const;
    bool onLine(int color, int cell) const;
    void freeCell(int cell);
    void fnDeleteTempTileInfoSave(int cutter, int cell);
    bool fnCancelDeleteTileInfo(int cell);
    void fnAStarResetMapInfo(bool bulbsOnly, int color);
    void searchAndWalk(int from, int to, float order);
    bool undoShowsChange() const;
    void takeSnapshot();

    tagBAGICDATA m_stage;
    int m_nColumns = 0;
    int m_nRows = 0;
    std::vector<LinkCell> m_vecCells;
    std::vector<LinkLine> m_vecLines;
    std::vector<LinkLine> m_vecErased;
    AStar m_AStar;
    std::vector<GridPos> m_vecPathPos;
    std::vector<LinkEntry> m_vecEntries;
    int m_nDragCell = kNoCell;
    int m_nDragColor = 0;
    GridPos m_vTouchStartPos = kNoGridPos;
    bool m_bUndoSaved = false;
    int m_nUndoColor = 0;
    bool m_bTutorial = false;
    int m_nTutorialColor = 0;
};

} // namespace lumidor
