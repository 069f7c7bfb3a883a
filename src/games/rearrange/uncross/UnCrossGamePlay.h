// The UNCROSS play layer: points joined by lines drawn from the stage line, the drag that moves a point and its lines,
// the crossing test that paints crossing lines red, the hint that takes a point away, the stage-1 hand and the clear.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "engine/base/Color.h"
#include "games/rearrange/uncross/UncrossRules.h"

#include <memory>
#include <vector>

namespace lumidor {

class Sprite;

/// One line on the board: its sprite and the point sprites at its first and second end.
struct LineInfo_Uncross {
    Sprite* m_pLine = nullptr;
    Sprite* m_pPointA = nullptr;
    Sprite* m_pPointB = nullptr;
};

/// Where the board's middle stands in the design screen.
constexpr Vec2 kUncrossBoardCentre{360, 700};
constexpr Rgb kUncrossRed{255, 61, 49};

class UnCrossGamePlay final : public GameLayer {
public:
    UnCrossGamePlay();
    ~UnCrossGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageInit(true); }
    /// Solved from the release or the hint that leaves no line crossing.
    bool fnIsSolved() const override { return m_bStageLoaded && m_bComplete; }
    bool fnIsTutorial() const override { return m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    void giveHint() override { Use_Hint(); }
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool keepHints) { fnStageInit(keepHints); }
    /// Takes the point with most red lines away; true when one ended a red line. A restart replays it for nothing.
    bool Use_Hint();
    /// Re-tests the crossings while a point is dragged; scheduled every 0.1 s from fnInit.
    void tick(float dt);
    /// Paints the crossing lines red and gives the count of crossing pairs.
    int Check_CrossLine();

    // What tests, the driver's shots and the screens look at.
    Node* board() const { return m_pBoardNode; }
    const std::vector<Sprite*>& points() const { return m_vecPointSprite; }
    const std::vector<std::unique_ptr<LineInfo_Uncross>>& lines() const { return m_vecLineInfo; }
    Sprite* touchPoint() const { return m_pTouchPoint; }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    int hintCount() const { return m_nHintCount; }
    int stageNumber() const { return m_nStageNum; }
    Rgb lineColor() const { return m_lineColor; }
    /// Whether the stage line could be played; a missing or broken one leaves an empty board that takes no input.
    bool hasStage() const { return m_bStageLoaded; }

private:
    // Building and drawing (UnCrossGamePlay.cpp)
    void fnStageInit(bool keepHints);
    void init_Stage();
    void Load_Map(int stageNum);
    void Make_Line(Vec2 a, Vec2 b);
    Sprite* makePoint(Vec2 at);
    void setting_Line_Sprite_For_Make(Sprite& line, Vec2 a, Vec2 b) const;
    static void setting_Line_Sprite(Sprite& line, Vec2 a, Vec2 b);
    Rgb getLineColor() const;
    /// The points and lines as the rules see them.
    UncrossBoard rulesBoard() const;
    void endDrag();

    // Dragging (UnCrossTouch.cpp)
    void Move_Point(Sprite* point);

    // Hint and tutorial (UnCrossHint.cpp)
    void Delete_Point(Sprite* point);
    void setting_tuto();

    // The clear (UnCrossClear.cpp)
    void Play_Complete_Action();
    static void Delete_Sprite(Node& node);

    Node* m_pBoardNode = nullptr;
    std::vector<Sprite*> m_vecPointSprite;
    std::vector<std::unique_ptr<LineInfo_Uncross>> m_vecLineInfo;
    Sprite* m_pTouchPoint = nullptr;
    bool m_bTouchMove = false;
    Sprite* m_pTutorialHand = nullptr;
    int m_nStageNum = 1;
    int m_nHintCount = 0;
    bool m_bComplete = false;
    bool m_bStageLoaded = false;
    Rgb m_lineColor{};
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeUnCrossGame();

/// The game host's row of this game.
extern const GameRow kUnCrossRow;

} // namespace lumidor
