// The ONELINE play layer: the figure's bulbs and lines on a fine grid, the stroke that the touches draw over it, the
// hint numbers, undo, the tutorial hand, and the clear that hands the board to the result screen.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/path/oneline/OneLineRules.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumidor {

class Label;
class Sprite;
struct tagMAPINFO;

/// One cell of the grid; its sprite is hidden and only places the figure.
struct tagTILEONELINEINFO {
    OneLineCell m_vMapPos;
    Sprite* m_pTile = nullptr;
};

/// The drawn parts of one bulb, all children of the board node.
struct tagBULBINFO {
    Sprite* m_pBulbOn = nullptr;
    Sprite* m_pBulbOff = nullptr;
    Sprite* m_pBulbAction = nullptr;
    Sprite* m_pGlowA = nullptr;
    Sprite* m_pGlowB = nullptr;
    Label* m_pNumberLabel = nullptr;
    /// Which revealed number the label shows next.
    int m_nShowIndex = 0;
    void remove();
};

/// The drawn parts of one line: the unlit line, the lit one, and the arrow of a one-way line on its carrier.
struct tagLINEDRAWINFO {
    Sprite* m_pGrayLine = nullptr;
    Sprite* m_pLightLine = nullptr;
    Sprite* m_pArrowBase = nullptr;
    Sprite* m_pArrow = nullptr;
    void remove();
};

/// The grid and the board, in design points before the screen scale.
constexpr int kOneLineGridColumns = 33;
constexpr int kOneLineGridRows = 42;
constexpr float kOneLineCellPitch = 18;
constexpr Vec2 kOneLineFirstCell{42, 11};
constexpr Vec2 kOneLineBoardCentre{360, 700};
constexpr Size kOneLineBoardSize{660, 760};

class GamePlayOneLine final : public GameLayer {
public:
    GamePlayOneLine();
    ~GamePlayOneLine() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// The rules' answer: every line of the figure lit; never on a stage that has no line to draw.
    bool fnIsSolved() const override { return m_pRules && !m_pRules->empty() && m_pRules->allLit(); }
    bool fnIsTutorial() const override;
    HintOffer hintOffer() const override;
    /// Numbers the next steps of the solution; a restart shows the bought ones again through it, for nothing.
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    bool hasUndo() const override { return true; }
    void fnUndo() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool keepHints);
    void fnTick(float dt);

    // What tests and the driver's screenshots look at.
    const OneLineRules* rules() const { return m_pRules.get(); }
    Node* board() const { return m_pBoardNode; }
    const std::vector<tagBULBINFO>& bulbs() const { return m_vecBulbInfo; }
    const std::vector<tagLINEDRAWINFO>& lines() const { return m_vecLineDrawInfo; }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    Sprite* dragLine() const { return m_pDragLine; }
    int colorSet() const { return m_nColorSeed % kColorSets + 1; }
    bool starting() const { return m_bStartAction; }
    bool completeRunning() const { return m_bCompleteAction; }
    /// Where the centre of a cell stands on the board.
    static Vec2 cellCentre(OneLineCell cell);

    static constexpr int kColorSets = 7;
    /// Takes a drawn part off the board and forgets it.
    static void removeSprite(Sprite*& sprite);

private:
    // The board and the stage
    void fnSetBaseView();
    void makeBulb(OneLineCell cell);
    void fnLineDraw(Vec2 startPos, Vec2 endPos, const OneLineLine& line);
    void playStartAnimation();
    void centreFigure();
    void clearStage();
    const tagMAPINFO* record() const;
    void showLines();
    Vec2 bulbPosition(OneLineCell cell) const;

    // Touches
    /// A figure to draw that is neither growing in nor solved.
    bool takesTouches() const;
    bool fnTouchCheck(Vec2 boardPoint) const;
    int fnTouchBulb(Vec2 boardPoint) const;
    int fnBulbAndLIneCrash(Vec2 boardPoint) const;
    bool fnBulbInfoTileCheck(OneLineCell bulb, Vec2 p, Vec2 q) const;
    bool extendTo(int bulb, bool asTouchBegan);
    void stretchDragLine(Vec2 boardPoint);
    void fnLastBulbAction();
    void fnBulbOnCountCheck();
    void litBulb(int bulb, bool lit);
    void stepTutorial();
    void solved();

    // Hints and the tutorial
    void fnHintAction();
    void fnTutorialHandMove();
    void setUpTutorial();

    // The clear and what follows it
    void fnCompleteAction();
    void fnUIClose();
    void CBfnNextStage();
    void fnGamePlayResultProduction();
    void fnProductionEnd();

    Node* m_pBoardNode = nullptr;
    Sprite* m_pDragLine = nullptr;
    Sprite* m_pTutorialHand = nullptr;
    std::vector<tagTILEONELINEINFO> m_vecTileInfo;
    std::vector<tagBULBINFO> m_vecBulbInfo;
    std::vector<tagLINEDRAWINFO> m_vecLineDrawInfo;
    std::unique_ptr<OneLineRules> m_pRules;
    OneLineCell m_vTouchMark = kNoOneLineCell;
    int m_nStageNum = 1;
    int m_nColorSeed = 0;
    float m_fTickTime = 0;
    bool m_bStartAction = false;
    bool m_bHintAction = false;
    bool m_bNumberCycle = false;
    bool m_bCompleteAction = false;
    bool m_bResultProduction = false;
    bool m_bProductionEnd = false;
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeOneLineGame();

/// The game host's row of this game.
extern const GameRow kOneLineRow;

/// How much larger than its cells a figure whose bulbs span this much of the board is drawn, so that it fills the
/// board; the figure's middle stays on the board's middle.
float oneLineFigureZoom(Size span);

} // namespace lumidor
