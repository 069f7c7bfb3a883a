// The UNBLOCK play layer: the framed board of straight blocks drawn over the rules, the drags that slide them, hint,
// undo, the tutorial hand, and the clear that lets the goal block out and hands the board to the result screen.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/rearrange/unblock/UnblockRules.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumidor {

class ClippingNode;
class Sprite;
struct tagUNBLOCKSTAGEINFO;

/// The pictures of one cell. The piece and the goal circle travel with the block; the rest stays with the cell.
struct tagUNBLOCKTILEINFO {
    Sprite* pTileSprite = nullptr; ///< hidden; the cell's hit area
    Sprite* pBlockSprite = nullptr;
    Sprite* pEdgeSprite = nullptr; ///< the frame piece of an outer cell, or the inner-cell picture of the paper skin
    Sprite* pEntrySprite = nullptr;
    Sprite* pGoalCircleSprite = nullptr;
    Sprite* pLightSprite = nullptr;
    Sprite* pLightSprite2 = nullptr;
    unblock::UnblockPoint vMapPos;
    Vec2 vPos; ///< the cell's centre on the board node
    float fScale = 0;
    void remove();
};

/// The board in design points, and the share of the visible screen its centre takes.
constexpr Vec2 kUnblockRestingPlace{360, 700};
constexpr float kUnblockRestingScale = 1.045F;
constexpr float kUnblockBoardSide = 576;
constexpr float kUnblockCellImage = 144;
constexpr Vec2 kUnblockBoardShare{0.5F, 0.546F};
/// The pieces' stretch along their block.
constexpr float kUnblockPieceStretch = 1.02F;

class UnblockGamePlay final : public GameLayer {
public:
    UnblockGamePlay();
    ~UnblockGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// Solved from the drag step that lets the goal block out, while it still slides away.
    bool fnIsSolved() const override { return m_rules.solved(); }
    bool fnIsTutorial() const override { return m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    bool hasUndo() const override { return true; }
    void fnUndo() override;
    void fnTutorialAction() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool bKeepHint);

    // What tests and the driver look at.
    bool hasStage() const { return m_pStageInfo != nullptr; }
    const unblock::UnblockBoard& rules() const { return m_rules; }
    const std::vector<tagUNBLOCKTILEINFO>& tiles() const { return m_vecTileInfo; }
    const tagUNBLOCKTILEINFO* tileAt(unblock::UnblockPoint p) const;
    Node* board() const { return m_pTileParent; }
    std::size_t undoCount() const { return m_vecUndoInfo.size(); }
    const std::vector<int>& hintBlocks() const { return m_vecHintBlockID; }
    int tutorialStep() const { return m_nTutorialStep; }
    Sprite* tutorialHand() const { return m_pTutorialHand; }

private:
    // The board and the stage
    void fnStageInit(bool bKeepHint);
    void buildCell(unblock::UnblockPoint cell, float s);
    void fnCreateEdge();
    void fnCreateObjectAtStage(int blockId);
    std::optional<std::size_t> indexOf(unblock::UnblockPoint p) const;
    tagUNBLOCKTILEINFO* cellAt(unblock::UnblockPoint p);
    /// Takes a block off the board with its pictures, as a hint does.
    void removeBlockPictures(int blockId);
    float cellPitch(const tagUNBLOCKTILEINFO& tile) const;

    // Dragging and the exit
    tagUNBLOCKTILEINFO* fnFindTileInfoAtTouch(const Touch& touch);
    tagUNBLOCKTILEINFO* fnGetTileInfoAtPos(Vec2 p);
    bool fnObjectMoving(Vec2 delta);
    void followSwaps();
    void placePieces(bool onlyDragged);
    void snapDragged();
    void fnStageClearUnblockMove();
    Vec2 exitVector() const;
    void setUndoButton() const;

    // The tutorial
    void removeTutorialHand();

    // The clear
    void fnStageClearAction();
    void fnStageClearActionComplete();
    void fnStageEndClearAction();
    void fnBlockColorChange();

    Node* m_pTileParent = nullptr;
    ClippingNode* m_pClippingNode = nullptr;
    std::vector<tagUNBLOCKTILEINFO> m_vecTileInfo;
    unblock::UnblockBoard m_rules;
    int m_nStageNum = 1;
    const tagUNBLOCKSTAGEINFO* m_pStageInfo = nullptr;
    int m_nSelectBlockID = 0;
    Vec2 m_vLastTouchPos;
    unblock::UnblockPoint m_vSelectStartMapPos;
    std::vector<int> m_vecHintBlockID;
    std::vector<unblock::UnblockMove> m_vecUndoInfo;
    Sprite* m_pTutorialHand = nullptr;
    int m_nTutorialStep = 0;
    bool m_bBlockMoved = false;
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeUnblockGame();

/// The game host's row of this game.
extern const GameRow kUnblockRow;

} // namespace lumidor
