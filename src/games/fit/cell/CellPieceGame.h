// The cell-piece play layer that HONEYCELL and REZIVIVEDUZ share: the board of target cells, the tray of pieces, the
// drags that lay pieces on the board, the hint blink, the tutorial hand and the three waves of the clear. What the
// two games do differently is one look each.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "data/GameTypes.h"
#include "engine/base/Color.h"
#include "games/fit/cell/CellRules.h"

#include <memory>
#include <vector>

namespace lumidor {

class Sprite;

namespace cell {

/// What one game draws and where; numbers in design points before the screen scale s.
struct CellLook {
    EN_GAME_NAME game;
    /// The game host's row of the game, whose result motion the clear follows.
    const GameRow& row;
    const char* name;
    const char* stageFile;
    const CellGeometry& geometry;
    /// Put before every cell image name, such as "block_off0003.png".
    const char* folder;
    const char* shadow;
    const char* hand;
    /// REZIVIVEDUZ draws a second outline over the first.
    bool secondOutline;
    /// A cell's place: pitch x s x (column, row) + odd-column lift x s + origin.
    Vec2 boardPitch;
    float boardOddLift;
    Vec2 boardOrigin;
    Vec2 trayPitch;
    float trayOddLift;
    Vec2 trayOrigin;
    float trayCellScale;
    float boardScale;
    Vec2 boardPlace;
    /// HONEYCELL moves the board under the targets' centre; REZIVIVEDUZ sets its anchor there.
    bool anchorsBoard;
    /// Where the targets' centre stands against the board's place: screen points, or board units when anchored.
    float targetsRaise;
    /// The tray's pieces and its backdrop stand clear of the HUD's bottom bar.
    Vec2 trayPlace;
    Vec2 trayBackPlace;
    /// REZIVIVEDUZ zooms the tray to its backdrop, never below 1.
    bool zoomsTray;
    /// A drop matches a target within the shade's height times this (times s unless the tray zooms).
    float matchFactor;
    /// The lifted piece's scale against the board cell's.
    float liftScale;
    /// HONEYCELL's clear keeps flashing every 1.5 s.
    bool repeatsClear;
};

/// One cell of the board grid or the tray grid, with every picture it may show.
struct tagCELLTILEINFO {
    tagCELLTILEINFO() = default;
    tagCELLTILEINFO(const tagCELLTILEINFO&) = delete;
    tagCELLTILEINFO& operator=(const tagCELLTILEINFO&) = delete;
    ~tagCELLTILEINFO();
    /// Takes away the pictures that a stage puts on a cell; the outline and lock stay.
    void clearStage();

    GridCell m_vMapPos;
    Vec2 m_vPos;
    Vec2 m_vDragBase;
    int m_nClearColor = 0;
    int m_nClearColor2 = 0;
    float m_fScale = 1;
    Sprite* m_pCell = nullptr;
    Sprite* m_pHint = nullptr;
    Sprite* m_pFlash = nullptr;
    Sprite* m_pShade = nullptr;
    Sprite* m_pShadow = nullptr;
    Sprite* m_pBackB = nullptr;
    Sprite* m_pBack = nullptr;
    Sprite* m_pLock = nullptr;
    Sprite* m_pClearOff = nullptr;
    Sprite* m_pClearOff2 = nullptr;
    Sprite* m_pClearOn = nullptr;
    Sprite* m_pClearColor = nullptr;
    Sprite* m_pClearColor2 = nullptr;
};
using tagHCTILEINFO = tagCELLTILEINFO;
using tagSQUARETILEINFO = tagCELLTILEINFO;

/// One piece of the stage: the cells of its targets and of its place in the tray, cell for cell.
struct tagCELLOBJECTINFO {
    std::vector<tagCELLTILEINFO*> m_vecBoardTile;
    std::vector<tagCELLTILEINFO*> m_vecTrayTile;
    int m_nId = 0;
    bool m_bDecoy = false;
    bool m_bHintBlink = false;
};

/// The lift of a picked-up piece over its first frames.
struct CellBounce {
    bool bActive = false;
    int nAngle = 0;
    float fScaleAmp = 1;
    Vec2 vMoveAmp;
};

/// The piece numbers' colours; white outside 1 to 12.
Rgb fnGetColorValue(int n);

class CellPieceGame : public GameLayer {
public:
    explicit CellPieceGame(const CellLook& look) : m_look(look) {}
    ~CellPieceGame() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnResetMap(true); }
    /// Every target covered, from the drop of the last piece on.
    bool fnIsSolved() const override { return m_bValid && m_board.solved(); }
    bool fnIsTutorial() const override { return m_bValid && m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void fnResetMap(bool keepHints);
    void fnTick(float dt);

    // What tests and the driver look at.
    const CellLook& look() const { return m_look; }
    bool valid() const { return m_bValid; }
    const CellBoard& rules() const { return m_board; }
    Node* board() const { return m_pBoard; }
    Node* tray() const { return m_pTray; }
    const std::vector<tagCELLOBJECTINFO>& pieces() const { return m_vecPiece; }
    const std::vector<std::unique_ptr<tagCELLTILEINFO>>& boardTiles() const { return m_vecBoardTile; }
    Sprite* tutorialHand() const { return m_pTutoHand; }
    int draggedPiece() const { return m_nDragPiece; }
    float trayZoom() const { return m_fTrayZoom; }

private:
    // Building (CellPieceGame.cpp)
    void makeGrids();
    std::optional<CellStage> readStage();
    void fnCreateStage();
    void placeBoardAndTray();
    void makeTargetPictures(tagCELLTILEINFO& tile, int id, int c1, int c2, bool decoy);
    void makeTrayPictures(tagCELLTILEINFO& tile, int id);
    Sprite* addPicture(Node& parent, const std::string& image, Vec2 at, float scale, int z);
    std::string image(const char* name) const;
    std::string numbered(const char* name, int n) const;
    tagCELLTILEINFO* boardTile(GridCell cell) const;
    tagCELLTILEINFO* trayTile(GridCell cell) const;
    bool paperSkin() const;

    // Drags (CellDrag.cpp)
    tagCELLTILEINFO* fnFineTileAtTouch(const Touch& touch, bool tray) const;
    bool pickFromTray(const Touch& touch, tagCELLTILEINFO& hit);
    bool pickFromBoard(const Touch& touch, tagCELLTILEINFO& hit);
    void moveDragged(Vec2 delta);
    void resetPreview();
    std::vector<GridCell> matchDrop() const;
    void dropOnBoard(const std::vector<GridCell>& cells, bool fromTray);
    void sendBackToTray();
    void endDrag();
    void tickBounce();
    bool tutorialRefuses(int id) const;

    // Hints and the tutorial (CellHint.cpp)
    void showHint(int piece);
    void tickBlink(float dt);
    void fnTutorialHandMove();

    // The clear (CellClear.cpp)
    void fnCompleteActionSetting();
    void fnCompleteActionStart();
    void fnCompleteActionSecond();
    void fnCompleteActionThird();
    void thirdWave();
    std::vector<tagCELLTILEINFO*> coveredTiles() const;

    const CellLook& m_look;
    Node* m_pBoard = nullptr;
    std::vector<std::unique_ptr<tagCELLTILEINFO>> m_vecBoardTile;
    Node* m_pTray = nullptr;
    Sprite* m_pTrayBack = nullptr;
    std::vector<std::unique_ptr<tagCELLTILEINFO>> m_vecTrayTile;
    std::vector<tagCELLOBJECTINFO> m_vecPiece;
    CellBoard m_board;
    bool m_bValid = false;
    int m_nStageNum = 1;
    /// The dragged piece's index, -1 for none; where it came from: 0 none, 1 the board, 2 the tray.
    int m_nDragPiece = -1;
    int m_nDragFrom = 0;
    std::vector<tagCELLTILEINFO*> m_vecDragTile;
    /// The dragged cells' own places, whose steps the drop must repeat.
    std::vector<Vec2> m_vecDragShape;
    Vec2 m_vLastTouch;
    CellBounce m_bounce;
    float m_fBlinkWait = 1;
    int m_nBlinkAngle = 0;
    /// The clear effect runs: the hint cells stay hidden under it.
    bool m_bComplete = false;
    ClearCues* m_pCues = nullptr;
    std::vector<tagCELLTILEINFO*> m_vecClearTile;
    Sprite* m_pTutoHand = nullptr;
    int m_nTutoStep = 0;
    int m_nTutoPieceId = 0;
    std::vector<int> m_vecTutoPlaced;
    float m_fTrayZoom = 1;
};

extern const CellLook kHoneycellLook;
extern const CellLook kSquareLook;

} // namespace cell

/// HONEYCELL: hexagon pieces.
class GamePlayHoneycell final : public cell::CellPieceGame {
public:
    GamePlayHoneycell() : CellPieceGame(cell::kHoneycellLook) {}
};

/// REZIVIVEDUZ: square pieces.
class SquareGamePlay final : public cell::CellPieceGame {
public:
    SquareGamePlay() : CellPieceGame(cell::kSquareLook) {}
};

std::unique_ptr<GameLayer> makeHoneycellGame();
std::unique_ptr<GameLayer> makeSquareGame();

/// The game host's rows of this game.
extern const GameRow kHoneycellRow;
extern const GameRow kSquareRow;

} // namespace lumidor
