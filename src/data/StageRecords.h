// The stage records that the game data read from the stage files, one type per record as the games use them.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <vector>

namespace lumidor {

/// Cell n of a grid numbered row by row. A width of 0 or less gives (n, 0). Wide enough that no table value overflows.
constexpr Vec2 gridCell(long long n, long long width) {
    if (width <= 0) return {static_cast<float>(n), 0};
    const long long column = n % width;
    const long long row = n / width;
    return {static_cast<float>(column), static_cast<float>(row)};
}

// VUVERIDUR

enum eSTAGE_STATE : int { eSTAGE_STATE_LOCK, eSTAGE_STATE_OPEN, eSTAGE_STATE_CLEAR };

struct tagDOTINFO {
    int m_nColor = 0; ///< From 1, the place of the path in its stage.
    Rgb m_Color;
    Vec2 m_vStartPos;
    Vec2 m_vEndPos;
    std::vector<Vec2> m_vecMapPos;
};

struct tagBAGICDATA {
    int stage = 0;
    int size_w = 0;
    int size_h = 0;
    int m_eState = eSTAGE_STATE_LOCK;
    std::vector<tagDOTINFO> dot;
};

struct tagPACKDATA {
    int index = 0;
    int m_nClearCount = 0;
    int packagetitle = 0; ///< A text index, as is the next.
    int packagetext = 0;
    int packopen = 0;
    int stageopen = 0;
    std::string datafilename;
    std::vector<tagBAGICDATA> m_vecStage;
};

struct tagSTAGEPAGETITLE {
    int packageindex = 0;
    int pageindex = 0;
    int pagetitleindex = 0;
};

// SLIDE: the fields in the order of the ten numbers of a tile, the first two swapped; the comments say what the game
// makes of each.

struct tagSLIDEBASEDATA {
    int m_nKind = 0;            ///< carried along; the game makes nothing of it
    int m_nType = 0;            ///< the cell's line kind in the solution; marks the two bulb cells
    int m_nShape = 0;           ///< the line kind of the piece that starts in the cell
    int m_nDirect = 0;          ///< the turn of that piece
    int m_nValue5 = 0;          ///< the kind of the cell: plain, lit or fixed
    int m_nValue6 = 0;          ///< the block that the piece carries
    Vec2 m_vStartPos;           ///< the cell the record describes
    Vec2 m_vAnswerPos;          ///< a second cell, which tells cells apart in the walk
    bool m_bShowLine = false;   ///< the cell lies on the solution's line
    bool m_bAnswerMark = false; ///< the piece belongs to the solution, so a hint never takes it
};

struct tagSLIDESTAGEDATA {
    std::vector<tagSLIDEBASEDATA> Data;
    int SizeW = 0;
    int SizeH = 0;
    int stage = 0;
    std::string stageneme;
};

// REZIVIVEDUZ

struct tagSQUAREBASICOBJ {
    std::vector<Vec2> m_vecBoardPos;
    std::vector<Vec2> m_vecTrayPos;
    /// Design points from the anchor, one per tray cell.
    std::vector<Vec2> m_vecOffset;
    int m_nID = 0;
    /// Set for the piece that the game treats as a decoy: its one list stands for both.
    bool m_bFixed = false;
};

struct tagSQUAREMAPDATA {
    int Stage = 0;
    std::string StageName;
    std::vector<tagSQUAREBASICOBJ> Data;
    std::vector<Vec2> Lock;
};

// FILL_ONE_LINE

/// The widest and tallest board that the game lays out; a stage beyond it cannot be played.
constexpr int kFillMostSide = 12;

struct tagFILLBASICDATA {
    int stage = 0;
    Size size;
    /// The solution path from its first cell.
    std::vector<Vec2> data;
};

// PIPE: each tile has two layers, and each pair after the first holds both layers' values.

struct tagPIPETILEINFO {
    int m_nX = 0;
    int m_nY = 0;
    int m_nType0 = 0;
    int m_nType1 = 0;
    int m_nAnswer0 = 0;
    int m_nAnswer1 = 0;
    int m_nStart0 = 0;
    int m_nStart1 = 0;
    int m_nColor0 = 0;
    int m_nColor1 = 0;
};

struct tagPIPESTAGEINFO {
    Size size;
    int stage = 0;
    std::vector<tagPIPETILEINFO> data;
};

// UNBLOCK

struct tagUNBLOCKONEBLOCKINFO {
    int m_nType = 0;   ///< 1 ordinary, 2 the goal block.
    int m_nDirect = 0; ///< 1 horizontal, 2 vertical.
    std::vector<Vec2> m_vecPos;
};

struct tagUNBLOCKSTAGEINFO {
    int stage = 0;
    Size size;
    Vec2 Goal;
    std::vector<tagUNBLOCKONEBLOCKINFO> data;
};

// MAZEDASH

enum eOBSTACLE_TYPE : int {
    eOBSTACLE_NONE,
    eOBSTACLE_BLOCK,
    eOBSTACLE_WARP,
    eOBSTACLE_KEY,
    eOBSTACLE_LOCK,
    eOBSTACLE_ARROW_0,
    eOBSTACLE_ARROW_1,
    eOBSTACLE_ARROW_2,
    eOBSTACLE_ARROW_3
};

struct tagMAPORDER {
    Vec2 m_vPos;
    int m_nOrder = 0;
};

struct tagSEQUENCEINFO {
    int m_nSequence = 0; ///< From 1.
    std::vector<tagMAPORDER> m_vecOrder;
};

struct tagOBSTACLEDATA {
    Vec2 m_vPos;
    int m_eType = eOBSTACLE_NONE;
};

/// The row as it was read; no game needs it.
struct tagMAZEDASHCSVDATA {
    int MapIndex = 0;
    int BlinkCount = 0;
    int LineCount = 0;
    int BoxCount = 0;
    int ArrowCount = 0;
    int GatewayCount = 0;
    int KeyboxCount = 0;
    int Rotate = 0;
    Size size;
    std::string MapData;
    std::string MapObjectData;
    std::string MapNumber;
};

struct tagMAZEDASHDATA {
    int MapIndex = 0;
    int Rotate = 0;
    Size size;
    std::vector<tagSEQUENCEINFO> m_vecSequence;
    std::vector<tagOBSTACLEDATA> m_vecObstacle;
    tagMAZEDASHCSVDATA m_CsvData;
};

// HUE

constexpr int kHueCorners = 4;

struct tagHUESTAGEINFO {
    Size size;
    /// The corners (0, 0), (w - 1, 0), (0, h - 1) and (w - 1, h - 1).
    std::array<Rgb, kHueCorners> Color{};
    int stage = 0;
    int lock_index = 0;
};

struct tagHUELOCKINFO {
    int lock_index = 0;
    float lock_w = 0;
    float lock_h = 0;
    std::vector<Vec2> lock_pos;
};

// TANGRAM

struct tagTANGRAMOBJECTINFO {
    /// Corners of board cells.
    std::vector<Vec2> m_vecVertex;
    /// The same outline on a grid of eighths of a cell.
    std::vector<Vec2> m_vecFineVertex;
    int m_nID = 0;
    /// Set for the piece that the game treats as a decoy.
    bool m_bFixed = false;
};

struct tagTANGRAMSTAGEDATA {
    int stage = 0;
    Size size;
    std::vector<tagTANGRAMOBJECTINFO> Data;
};

struct tagTANGRAMCOLORVALUE {
    int index = 0;
    Rgb color;
};

} // namespace lumidor
