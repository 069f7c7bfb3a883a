// The PIPE play layer: the board of square tiles that shows the rules' pipes and flows, the taps that turn them,
// hint, undo, the stage-1 hand and the clear that replays every flow before the result screen.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "core/Hud.h"
#include "games/rearrange/pipe/PipeRules.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Sprite;
class ProgressTimer;
class UIBase;

/// The pictures of one board cell; the values live in the rules' tile of the same index.
struct tagPIPEGAMETILEINFO {
    Sprite* pTileSprite = nullptr;
    Sprite* pSourceSprite = nullptr;
    Sprite* pGoalSprite = nullptr;
    std::array<Sprite*, pipe::kLayers> pLineOn{};
    std::array<Sprite*, pipe::kLayers> pHintMark{};
    std::array<Sprite*, pipe::kLayers> pLineOff{};
    Sprite* pGlowA = nullptr;
    Sprite* pGoalLight = nullptr;
    Sprite* pGlowB2 = nullptr;
    Sprite* pGoalGlow = nullptr;
    std::array<ProgressTimer*, pipe::kLayers> pFlowTimer{};
    Vec2 vPos;
    float fScale = 1;
};

/// One recorded turn: the tile and both layers' rotations before it.
struct tagPIPEUNDOINFO {
    int tile = 0;
    std::array<int, pipe::kLayers> nPrevRot{};
};

class PipeGamePlay final : public GameLayer {
public:
    PipeGamePlay() = default;
    ~PipeGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// Solved from the turn, fix or undo that lays the last pipe right, while the tile still turns.
    bool fnIsSolved() const override { return m_bHasStage && m_rules.solved(); }
    bool fnIsTutorial() const override { return m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    bool hasUndo() const override { return true; }
    void fnUndo() override;

    bool onTouchBegan(const Touch& touch) override;

    void fnStageCreate(bool keep);

    // What tests and the driver's player look at.
    const pipe::PipeRules& rules() const { return m_rules; }
    const std::vector<tagPIPEGAMETILEINFO>& tileInfo() const { return m_vecTileInfo; }
    Node* board() const { return m_pBoardNode; }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    int tutorialStep() const { return m_nTutorialStep; }
    bool hasStage() const { return m_bHasStage; }
    std::size_t undoCount() const { return m_listUndoInfo.size(); }
    const std::vector<int>& colours() const { return m_vecColor; }
    /// The cell's centre in the layer's own space, where a tap turns it.
    Vec2 cellCentre(int tile) const;

private:
    // Building and painting (PipeGamePlay.cpp)
    void fnStageInit(bool keep);
    void drawColours(int sources);
    void buildCells();
    void buildRecordTile(int tile);
    void fnColorChange(int colour, int tile, int layer);
    void renewHintMark(int tile, int layer, Sprite& parent, bool atHalf);
    void destroyTile(tagPIPEGAMETILEINFO& info);
    void destroyTiles();
    int fnFindTileInfoAtTouch(const Touch& touch) const;
    int img(int colour) const;
    /// The lit picture of a piece type in a stage colour.
    std::string litPicture(int type, int colour) const;
    Sprite* addPicture(const std::string& path, int tile, int z, int rot, bool additive = false);
    bool paperSkin() const;
    static Hud* hud();

    // Turning, the flow, hint, undo and tutorial (PipeTurn.cpp)
    void CBPipeActionEnd();
    void fnConnectCheck();
    void fnConnectEndAction();
    void flash(int tile, float fadeOutTime, float after);
    void addFlash(int tile, float fadeOutTime, float after, int z);
    void fnUseHintTile(int tile, bool instant);
    void fnUndoErase(int tile);
    void turnPictures(int tile, float duration);
    void fnTutorialInit();
    void fnTutorialActionPosition();
    void tutorialAdvance();
    void skipFixedTiles();
    void removeTutorialHand();
    int tutorialTile() const;

    // The clear (PipeClear.cpp)
    void fnCompleteActionStart();
    void fnConnectAction();
    void fnResultAction();
    void fnCompleteAction();

    Node* m_pBoardNode = nullptr;
    Sprite* m_pBackground = nullptr;
    pipe::PipeRules m_rules;
    std::vector<tagPIPEGAMETILEINFO> m_vecTileInfo;
    int m_nStageNum = 1;
    bool m_bHasStage = false;
    bool m_bTileTurning = false;
    bool m_bClearStart = false;
    bool m_bHintAction = false;
    bool m_bStageBuilding = false;
    /// Set once the host has recorded the clear: the end of the solving turn starts the effect.
    ClearCues* m_pCues = nullptr;
    std::vector<int> m_vecHintTile;
    std::vector<tagPIPEUNDOINFO> m_listUndoInfo; ///< newest first
    std::vector<int> m_vecColor;
    Sprite* m_pTutorialHand = nullptr;
    int m_nTutorialStep = -1;
    int m_nLitSoundCount = 0;
    std::vector<pipe::FlowFill> m_vecLastFills;
    std::vector<int> m_vecNewLitGoal;
};

std::unique_ptr<GameLayer> makePipeGame();

/// The game host's row of this game.
extern const GameRow kPipeRow;

} // namespace lumidor
