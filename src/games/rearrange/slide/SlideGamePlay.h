// The SLIDE play layer: the grid of pieces drawn over the rules, the drags that slide them, hint, undo, the tutorial
// hand, the line that lights from the start bulb, and the clear that hands the board to the result screen.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/rearrange/slide/SlideRules.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumidor {

class Label;
class Sprite;

/// The pictures of one cell; the five piece pictures travel with the piece when it slides.
struct tagSLIDETILEINFO {
    Vec2 posScreen;
    float fScale = 1;
    bool bLight = false;
    Sprite* pBase = nullptr;
    Sprite* pBlock = nullptr;
    Sprite* pBlockOn = nullptr;
    Sprite* pLineOff = nullptr;
    Sprite* pLineMid = nullptr;
    Sprite* pLineOn = nullptr;
    Sprite* pBulbEndOff = nullptr;
    Sprite* pBulbNormal = nullptr;
    Sprite* pBulbOn = nullptr;
    Sprite* pGlowA = nullptr;
    Sprite* pGlowA2 = nullptr;
    Sprite* pGlowB = nullptr;
    /// The five that move with the piece, in the order they are exchanged.
    std::array<Sprite**, 5> piece() { return {&pBlock, &pBlockOn, &pLineOff, &pLineMid, &pLineOn}; }
    void remove();
};

/// Pieces removed by hints, for the stage they belong to; kept across restarts of that stage.
struct tagSLIDEHINTDATA {
    std::vector<SlideCell> vecCell;
    int nStageIndex = 0;
};

/// The board in design points before the screen scale.
constexpr Vec2 kSlideBoardCentre{360, 700};
constexpr float kSlideBoardSide = 688;
constexpr float kSlideBoardScale = 0.92F;

class SlideGamePlay final : public GameLayer {
public:
    SlideGamePlay();
    ~SlideGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// From the move that joins the bulbs on, while the line still lights.
    bool fnIsSolved() const override { return m_pRules && m_pRules->walk().joined; }
    bool fnIsTutorial() const override;
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    bool hasUndo() const override { return true; }
    void fnUndo() override;
    void fnChangeLanguage() override;
    void fnTutorialAction() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool restart);

    // What tests and the driver look at.
    const SlideRules* rules() const { return m_pRules.get(); }
    const std::vector<tagSLIDETILEINFO>& tiles() const { return m_vecTileInfo; }
    Node* board() const { return m_pBoardNode; }
    int moveCount() const { return m_nMoveCount; }
    int hintCount() const { return m_nHintCount; }
    Sprite* tutorialHand() const { return m_pTutoHand; }

private:
    // The board and the stage
    const tagSLIDESTAGEDATA* record() const;
    void buildTile(int index, Size base);
    void placePiece(int index);

    // Touches and moves
    std::optional<int> tileAtPoint(Vec2 boardPoint) const;
    void fnChangeTile(int from, int to, bool undo);
    bool fnLightOn();
    void showWalk(const SlideWalk& walk);
    void setUndoButton() const;

    // Hints and the tutorial
    void makeTutorial();
    void removeTutorial();

    // The clear
    void lightAnimated(const SlideWalk& walk);
    void fnBlockAnimation(float start);
    void fnNextStage();
    void fnFireBaseLog() const;

    Node* m_pBoardNode = nullptr;
    Sprite* m_pBackground = nullptr;
    std::unique_ptr<SlideRules> m_pRules;
    const tagSLIDESTAGEDATA* m_pStageData = nullptr;
    std::vector<tagSLIDETILEINFO> m_vecTileInfo;
    std::optional<tagSLIDEHINTDATA> m_pHintData;
    Sprite* m_pTutoDot = nullptr;
    Sprite* m_pTutoHand = nullptr;
    Label* m_pTutoLabel = nullptr;
    SlideCell m_posTutoCell;
    std::optional<int> m_pTouchTile;
    Vec2 m_posTouchStart;
    int m_nDragDirect = 0;
    int m_nCurrentStageIndex = 1;
    int m_nPictureSet = 1;
    int m_nMoveCount = 0;
    int m_nHintCount = 0;
    int m_nTileConnectCount = 0;
    bool m_bDragReset = false;
    bool m_bGlowStart = false;
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeSlideGame();

/// The game host's row of this game.
extern const GameRow kSlideRow;

} // namespace lumidor
