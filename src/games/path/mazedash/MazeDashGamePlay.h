// The MAZEDASH play layer: the maze board that shows the dash rules' cells, the face and the objects, the swipes that
// start dashes, and the hints, the tutorial hand, the obstacle effects and the clear around them.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/path/mazedash/DashRules.h"

#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class ClippingNode;
class Sprite;

namespace mazedash {

/// A breakable block or a lock: its picture on the board, the closed lock, and the pieces it bursts into.
struct tagOBJECTBLOCK {
    Sprite* m_pBack = nullptr;
    Sprite* m_pLock = nullptr;
    std::vector<Sprite*> m_vecPiece;
};

/// The pictures of one cell, all on the board node.
struct tagMAZEDASHTILEINFO {
    tagMAZEDASHTILEINFO() = default;
    tagMAZEDASHTILEINFO(const tagMAZEDASHTILEINFO&) = delete;
    tagMAZEDASHTILEINFO& operator=(const tagMAZEDASHTILEINFO&) = delete;
    ~tagMAZEDASHTILEINFO();
    /// Lets go of the pictures without removing them, for a board that goes with its layer.
    void forget();

    Sprite* m_pBack = nullptr;
    Sprite* m_pStartOff = nullptr;
    Sprite* m_pEndOff = nullptr;
    Sprite* m_pMiddleOff = nullptr;
    Sprite* m_pCurveOff = nullptr;
    Sprite* m_pMoveSprite = nullptr;
    Sprite* m_pLit = nullptr;
    Sprite* m_pLitGlow = nullptr;
    Sprite* m_pWarpTail = nullptr;
    ClippingNode* m_pObjectClip = nullptr;
    ClippingNode* m_pMoveClip = nullptr;
    std::unique_ptr<tagOBJECTBLOCK> m_pObjectBlock;
    Vec2 m_vPos;
};

/// The face: a clip on the board with the mouth, the eye background and the eyes inside.
struct tagMAZEDASHFACE {
    ClippingNode* m_pClip = nullptr;
    Sprite* m_pMouth = nullptr;
    Sprite* m_pEyeBack = nullptr;
    Sprite* m_pEye = nullptr;
    /// From the head's centre to the eyes', in the clip's coordinates: up on the screen, however the board is turned.
    Vec2 m_vEyeOffset{0, 8};

    /// Stops the features and puts them back at rest.
    void fnStopAction();
    /// The features slide in, clipped, from the side the face comes from.
    void fnStartAction(eMAZEDASH_DIRECT direct, float time);
};

/// Layout of the board, in design points before the screen scale.
constexpr float kMazeBoardSide = 640;
constexpr Vec2 kMazeBoardCentre{360, 700};
constexpr float kMazeCell = 80;
/// Shorter swipes start nothing.
constexpr float kMazeSwipe = 50;
constexpr float kMazePlayerStep = 0.05F;

class MazeDashGamePlay final : public GameLayer {
public:
    MazeDashGamePlay();
    ~MazeDashGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// From the swipe whose dash covers the maze on, while the face still runs it.
    bool fnIsSolved() const override { return m_rules.cleared(); }
    bool fnIsTutorial() const override;
    HintOffer hintOffer() const override;
    void giveHint() override;
    /// The path lights once the solving dash has ended.
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    void fnTutorialAction() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool keepHints);

    // What tests and the driver look at.
    const DashRules& rules() const { return m_rules; }
    Node* board() const { return m_pBoardNode; }
    const std::vector<std::unique_ptr<tagMAZEDASHTILEINFO>>& tiles() const { return m_vecTileInfo; }
    const tagMAZEDASHFACE* face() const { return m_pFace.get(); }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    bool moving() const { return m_bMoving; }
    int hintCount() const { return m_nHintCount; }
    int tutorialDirect() const { return m_nTutorialDirect; }
    float boardScale() const { return m_fBoardScale; }

private:
    // Building the stage
    void fnStageInit(bool keepHints);
    void makeCell(const MazeCell& cell);
    void makeFace(const tagMAZEDASHTILEINFO& tile);
    void makeObject(int index);
    void fitAndCentre(int minX, int minY, int maxX, int maxY);
    void fnMapRotateObject(int rotate);
    void fnBlinkenEyes();
    ClippingNode* makeClip(Vec2 at, int z);
    std::string variant(const char* pattern) const;
    bool paperSkin() const;

    // The dash
    void fnDragMoveAction();
    void showStep(const StepResult& step, float time);
    void slideTrail(int cell, eMAZEDASH_DIRECT direct, float time);
    void dashEnded(bool restartBlink);
    void fnEraseObject();
    void fnMapMoveAction();
    bool fnCompleteCheck();
    bool replaying() const { return m_nHintPlayed < m_nHintCount; }

    // Hints and the tutorial
    void fnHintLoop();

    // The effects
    void fnBlockExplosion(tagOBJECTBLOCK* block, int type);
    void makeWarpTail(int cell, eMAZEDASH_DIRECT direct, float time, bool source);
    /// One flight of a warp particle from the tail's root to x, then the next one from fnWarpEffectReset.
    void runWarpParticle(Node& particle, float x);
    /// Where a flight close to the tail's root ends.
    float nearFlight() const;
    void fnWarpEffectReset(Node& particle);

    // The clear
    void fnCompleteActionSetting();
    void fnCompleteActionComplete();

    Node* m_pBoardNode = nullptr;
    std::vector<std::unique_ptr<tagMAZEDASHTILEINFO>> m_vecTileInfo;
    DashRules m_rules;
    const tagMAZEDASHDATA* m_pStageData = nullptr;
    std::unique_ptr<tagMAZEDASHFACE> m_pFace;
    Vec2 m_vTouchStart;
    Sprite* m_pTutorialHand = nullptr;
    int m_nStageNum = 1;
    eMAZEDASH_DIRECT m_nTutorialDirect = kDirectNone;
    int m_nHintCount = 0;
    int m_nHintPlayed = 0;
    int m_nTutorialStep = 0;
    int m_nCheckedPathLen = 0;
    float m_fBoardScale = 1;
    Size m_cellSize{kMazeCell, kMazeCell};
    bool m_bMoving = false;
    /// The clear's lighting has begun.
    bool m_bCompleteAction = false;
    /// The running touch began while swipes were read; an end without such a begin is no swipe.
    bool m_bTouchLive = false;
    /// The hint's replay runs until its last revealed dash has ended.
    bool m_bReplay = false;
    ClearCues* m_pCues = nullptr;
};

} // namespace mazedash

std::unique_ptr<GameLayer> makeMazeDashGame();

/// The game host's row of this game.
extern const GameRow kMazeDashRow;

} // namespace lumidor
