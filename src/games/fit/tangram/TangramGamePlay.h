// The TANGRAM play layer: a square board to cover with flat pieces that wait in a tray below it, dragged, grown to
// board size and snapped to the board's grid, tested by the exact overlap and clear rules, with hints, the stage-1 hand
// and the clear.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "data/StageRecords.h"
#include "games/fit/tangram/TangramRules.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumidor {

class ClippingNode;
class Sprite;

namespace tangram {

/// Where the board and the tray stand in the design screen, and their sizes before the screen scale.
constexpr Vec2 kBoardCentre{360, 830};
constexpr float kBoardSide = 570;
constexpr Vec2 kTrayCentre{360, 370};
constexpr Size kTraySize{720, 260};

/// One piece: its pictures in the tray or on the board, its hint outline, and its outline on both grids.
struct tagTANGRAMOBJINFO {
    tagTANGRAMOBJINFO() = default;
    tagTANGRAMOBJINFO(const tagTANGRAMOBJINFO&) = delete;
    tagTANGRAMOBJINFO& operator=(const tagTANGRAMOBJINFO&) = delete;
    ~tagTANGRAMOBJINFO();

    int m_nId = 0;
    ClippingNode* m_pClip = nullptr;
    ClippingNode* m_pHintClip = nullptr;
    Sprite* m_pTile = nullptr;
    Sprite* m_pPreview = nullptr;
    Sprite* m_pHintTile = nullptr;
    Sprite* m_pScreen = nullptr;
    Sprite* m_pEffect = nullptr;
    std::vector<Sprite*> m_vecPatternSpr;
    std::vector<Sprite*> m_vecHintPatternSpr;
    std::vector<Vec2> m_vecBoardKey;
    std::vector<Vec2> m_vecTrayKey;
    std::vector<Vec2> m_vecCurKey;
    Size m_size;
    Vec2 m_vMin;
    Vec2 m_vMax;
    Vec2 m_vHintMin;
    Vec2 m_vHintMax;
    bool m_bDecoy = false;

    /// The clipping node's parent is the board once placed.
    bool onBoard(const Node* board) const;
};

/// The stage's grids and pieces, built anew at every stage build.
struct tagTANGRAMSTAGEINFO {
    Size m_sizeMap;
    Size m_sizeCell;
    Size m_sizeTrayCell;
    /// The tray grid's lower-left point in tray coordinates.
    Vec2 m_vTrayOrigin;
    std::vector<int> m_vecPattern;
    std::vector<int> m_vecColor;
    std::vector<std::unique_ptr<tagTANGRAMOBJINFO>> m_vecObject;

    void fnSetMapPos(Size mapSize, float boardW, float boardH, float trayW, float scale);
    /// A key's position on the board grid (board true) or the tray grid; (0, 0) for a key off its grid.
    Vec2 fnMapPosToRealPos(Vec2 key, bool board) const;
    std::vector<Vec2> positionsOf(const std::vector<Vec2>& keys, bool board) const;
};

class TangramGamePlay final : public GameLayer {
public:
    TangramGamePlay() = default;
    ~TangramGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// The pieces of the solution cover the board, from the drop of the last one on.
    bool fnIsSolved() const override { return fnAreaComparison(); }
    bool fnIsTutorial() const override;
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    void keepForNextStage(std::vector<std::shared_ptr<Texture>>& pictures) const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// A touch taken away ends the drag: the piece goes home to the tray.
    void onTouchCancelled(const Touch& touch) override;

    void fnStageCreate(bool keepHints);
    void fnStageInit(bool keepHints);
    bool fnAreaComparison() const;
    Rgb fnGetColorForIndex(int id) const;
    void fnTick();

    // What tests, the driver's shots and the screens look at.
    Node* board() const { return m_pTileParent; }
    Node* tray() const { return m_pTray; }
    const tagTANGRAMSTAGEINFO* stageInfo() const { return m_pStageInfo.get(); }
    const tagTANGRAMSTAGEDATA* stageData() const { return m_pStageData; }
    Sprite* boardTile() const { return m_pBoardTile; }
    Sprite* tutorialHand() const { return m_pTutoHand; }
    const std::vector<Sprite*>& border() const { return m_vecBorder; }
    const std::vector<int>& hintOrder() const { return m_vecHintOrder; }
    const std::vector<int>& hintedIds() const { return m_vecHintedId; }
    const tagTANGRAMOBJINFO* dragPiece() const { return m_pDragPiece; }
    int tutorialPieceId() const { return m_nTutoPieceId; }

private:
    // Building (TangramGamePlay.cpp)
    const tagTANGRAMSTAGEDATA* findStage() const;
    void fnEdgeCreate();
    void buildPiece(const tagTANGRAMOBJECTINFO& record);
    void fitTray();
    void addPattern(tagTANGRAMOBJINFO& piece, ClippingNode& clip, bool hint, float scale, Vec2 from, Size size);
    /// Has the patterns that this board does not show made while it is played: the next board draws its patterns
    /// anew, and most often needs one of them.
    void readySparePatterns();

    // Dragging (TangramTouch.cpp)
    tagTANGRAMOBJINFO* fnFindObjectAtTouch(const Touch& touch) const;
    void fnCreateClipping(tagTANGRAMOBJINFO* piece, Node* parent);
    void pickUpFromTray(tagTANGRAMOBJINFO& piece);
    void liftFromBoard(tagTANGRAMOBJINFO& piece, Vec2 touch);
    /// The corners of the dragged piece in board coordinates, where they stand now.
    std::vector<Vec2> draggedCorners(const tagTANGRAMOBJINFO& piece) const;
    /// The board keys the corners snap to, when every one does.
    std::optional<std::vector<Vec2>> snappedKeys(const std::vector<Vec2>& corners) const;
    std::optional<Vec2> snappedPoint(Vec2 at) const;
    void showPreview(tagTANGRAMOBJINFO& piece, const std::vector<Vec2>& corners, bool allCorners);
    static void removePreview(tagTANGRAMOBJINFO& piece);
    bool placementFits(const tagTANGRAMOBJINFO& piece, const std::vector<Vec2>& keys) const;
    void dropPiece(tagTANGRAMOBJINFO& piece);
    void sendHome(tagTANGRAMOBJINFO& piece);
    void endTouch();

    // Clear, hints and the tutorial (TangramClear.cpp, TangramHint.cpp)
    void fnCompleteAction();
    void fnCompleteActionRepete();
    void fnTutorialHandMove();
    void showHintOutline(tagTANGRAMOBJINFO& piece, bool shown);
    /// The piece that the next hint shows, none when every one has been shown.
    tagTANGRAMOBJINFO* nextHintPiece() const;

    /// The patterns this board does not show, readied for the next.
    std::vector<std::shared_ptr<Texture>> m_sparePatterns;
    Node* m_pTileParent = nullptr;
    Node* m_pTray = nullptr;
    Sprite* m_pTrayBack = nullptr;
    Sprite* m_pBoardTile = nullptr;
    const tagTANGRAMSTAGEDATA* m_pStageData = nullptr;
    std::unique_ptr<tagTANGRAMSTAGEINFO> m_pStageInfo;
    tagTANGRAMOBJINFO* m_pDragPiece = nullptr;
    Sprite* m_pTutoHand = nullptr;
    std::vector<Sprite*> m_vecBorder;
    Vec2 m_vLastTouch{-1, -1};
    Vec2 m_tTouchMoveAllPos;
    std::vector<int> m_vecHintOrder;
    std::vector<int> m_vecHintedId;
    int m_nTutoPieceId = 0;
    ClearCues* m_pCues = nullptr;
};

} // namespace tangram

std::unique_ptr<GameLayer> makeTangramGame();

/// The game host's row of this game.
extern const GameRow kTangramRow;

} // namespace lumidor
