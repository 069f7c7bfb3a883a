// The ROLLER_SPLAT play layer: the tilted maze that shows the rules' paint, the swipes that roll the ball, the
// frame that moves it, the hint, the stage-1 hands, the wall shades and the clear.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "engine/render/Texture.h"
#include "games/path/rollersplat/SplatRules.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Sprite;

/// The board's side in design points before the screen scale, in each skin, and its tilt in depth.
constexpr float kSplatBoardSide = 564;
constexpr float kSplatPaperBoardSide = 660;
constexpr Vec2 kSplatBoardCentre{360, 640};
constexpr float kSplatBoardTilt = -10;
constexpr float kSplatBoardScale = 0.915F;

class RollerSplatGamePlay final : public GameLayer {
public:
    RollerSplatGamePlay() = default;
    ~RollerSplatGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageInit(true); }
    /// From the swipe whose roll paints the last cell on, while the ball still rolls there.
    bool fnIsSolved() const override { return m_pRules && m_pBall && m_pRules->solved(); }
    bool fnIsTutorial() const override { return m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    /// Rolls the next move of the solution.
    void giveHint() override;
    /// The blooms wait until the ball has shown the last paint.
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool restart) { fnStageInit(restart); }
    /// One frame: moves a rolling ball and shows the paint it passes. Scheduled every frame from fnInit.
    void tick(float dt);

    // What tests, the driver's shots and the screens look at.
    const SplatRules* rules() const { return m_pRules.get(); }
    Node* board() const { return m_pBoardNode; }
    Sprite* ball() const { return m_pBall; }
    const std::vector<Sprite*>& paint() const { return m_vecPaint; }
    const std::vector<Sprite*>& walls() const { return m_vecWall; }
    const std::vector<Sprite*>& wallShades() const { return m_vecWallShade; }
    const std::vector<Sprite*>& endSplats() const { return m_vecEndSplat; }
    int moveState() const { return m_nMoveDir; }
    int hintCount() const { return m_nHintCount; }
    int tutorialStep() const { return m_nTutorialStep; }
    const std::array<Sprite*, 3>& tutorialHands() const { return m_pTutorialHand; }
    int colourIndex() const { return m_nColorIndex; }
    Rgb getMapColor() const { return splatPaintColour(m_nColorIndex); }

private:
    // Building (RollerSplatGamePlay.cpp)
    void fnStageInit(bool restart);
    void init_stage();
    void Load_Map(int stageNum);
    void make_Tile();
    void make_map();
    void make_Out_Tile();
    void make_In_Tile();
    void make_Ball();
    void fnGetBGColor() const;
    void Loading_AnimationImage();
    void centreMaze();
    bool paperSkin() const;
    Sprite* addCellSprite(const std::string& path, Vec2 at, int z);

    // Shades (RollerSplatShade.cpp)
    void make_Out_Tile_Shadow();
    void make_Dummy_Tile(int column, int row);
    void addShade(const std::string& image, int column, int row);

    // Rolling (RollerSplatRoll.cpp)
    void setting_MovePosition();
    void Check_Tile_Filled(Vec2 point);
    void BallAction_MoveEnd(bool settle, eSPLAT_MOVE direction);
    void Make_Effect_Paint(eSPLAT_MOVE direction);
    bool Check_Complete_Game();
    void scheduleClear();
    void waterTrail(Vec2 at);
    void showPaint(std::size_t index);

    // Hint and tutorial (RollerSplatHint.cpp)
    void Make_tutorial();
    void removeTutorialHands();

    // The clear (RollerSplatClear.cpp)
    void Complete_Mission_Action();

    Node* m_pBoardNode = nullptr;
    int m_nStageNum = 1;
    std::unique_ptr<SplatRules> m_pRules;
    Sprite* m_pTileBack = nullptr;
    std::vector<SpriteFrame> m_vecPaintFrame;
    std::vector<Sprite*> m_vecWall;
    std::vector<Sprite*> m_vecWallShade;
    std::vector<Sprite*> m_vecEndSplat;
    Sprite* m_pBall = nullptr;
    Sprite* m_pBallTail = nullptr;
    std::vector<Sprite*> m_vecPaint;
    int m_nMoveDir = kSplatIdle;
    bool m_bSwipeArmed = false;
    Vec2 m_vTouchStart;
    SplatCell m_target;
    float m_fTailScale = 0;
    int m_nColorIndex = 1;
    int m_nHintCount = 0;
    bool m_bClearStarted = false;
    int m_nTutorialStep = 0;
    std::array<Sprite*, 3> m_pTutorialHand{};
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeRollerSplatGame();

/// The game host's row of this game.
extern const GameRow kRollerSplatRow;

} // namespace lumidor
