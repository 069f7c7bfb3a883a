// The HUE play layer: the board of coloured tiles that shows the rules' gradient, the start that shuffles it, the
// drags that swap tiles, the hint that fixes a row, the tutorial hand and the clear.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/rearrange/hue/HueRules.h"

#include <memory>
#include <vector>

namespace lumidor {

class Sprite;

namespace hue {

/// The pictures of one cell, all on the board node. The tile sprite travels with its colour on a swap.
struct tagHUETILEINFO {
    tagHUETILEINFO() = default;
    tagHUETILEINFO(const tagHUETILEINFO&) = delete;
    tagHUETILEINFO& operator=(const tagHUETILEINFO&) = delete;
    ~tagHUETILEINFO();

    Sprite* m_pTile = nullptr;
    Sprite* m_pLockDot = nullptr;
    Sprite* m_pHintIcon = nullptr;
    Sprite* m_pCompleteGlow = nullptr;
    Sprite* m_pCompleteFlash = nullptr;
    HueCell m_vMapPos;
    Vec2 m_vCenter;
    Size m_sizeScale;
};

/// Layout of the board, in design points before the screen scale.
constexpr Vec2 kHueBoardCentre{360, 700};
constexpr Size kHueBoardSize{678, 816};

class HueGamePlay final : public GameLayer {
public:
    HueGamePlay() = default;
    ~HueGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override { fnStageCreate(true); }
    /// The start shows the solved gradient before it shuffles, which is no solve.
    bool fnIsSolved() const override { return m_bValid && !m_bStartAction && m_board.solved(); }
    bool fnIsTutorial() const override { return m_bValid && m_nStageNum == 1; }
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    void fnTutorialAction() override { fnTutorialSetting(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool keepHints);

    // What tests and the driver look at.
    const HueBoard& rules() const { return m_board; }
    bool valid() const { return m_bValid; }
    Node* board() const { return m_pBoardNode; }
    const std::vector<std::unique_ptr<tagHUETILEINFO>>& tiles() const { return m_vecTileInfo; }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    bool starting() const { return m_bStartAction; }
    int hintRow() const { return m_nHintRow; }
    int completeState() const { return m_nCompleteState; }
    bool dragging() const { return m_pTouchTile != nullptr; }

private:
    // Building and the start (HueGamePlay.cpp)
    void fnStageInit(bool keepHints);
    bool readStage();
    void makeTile(int index, Size cell);
    void tintTile(int index);
    void fnStartAction();
    void fnShakeStartAction();
    void fnEndStartAction();

    // Drags (HueDrag.cpp)
    int fnFindTileAtTouch(const Touch& touch) const;
    void fnTouchZOrderReset();
    void swapSprites(int a, int b);
    bool busy() const;

    // The hint and the tutorial (HueHint.cpp)
    void fnHintAction();
    void giveHintIcon(int index);
    void showHintIcons();
    void fnTutorialSetting();

    // The clear (HueClear.cpp)
    void fnCompleteActionStart();
    void fnCompleteActionRepeat();

    Node* m_pBoardNode = nullptr;
    HueBoard m_board;
    std::vector<std::unique_ptr<tagHUETILEINFO>> m_vecTileInfo;
    std::vector<HueCell> m_vecHintMapPos;
    bool m_bValid = false;
    int m_nTouchTile = -1;
    tagHUETILEINFO* m_pTouchTile = nullptr;
    Sprite* m_pTutorialHand = nullptr;
    Vec2 m_vTouchPos;
    int m_nCompleteState = 0;
    int m_nStageNum = 1;
    int m_nHintRow = -1;
    bool m_bStartAction = false;
    ClearCues* m_pCues = nullptr;
};

} // namespace hue

std::unique_ptr<GameLayer> makeHueGame();

/// The game host's row of this game.
extern const GameRow kHueRow;

} // namespace lumidor
