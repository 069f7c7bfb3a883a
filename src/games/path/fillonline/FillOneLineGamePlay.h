// The FILL_ONE_LINE play layer: a board of cells on which one finger draws a path from the start cell through every
// cell, with the hint pieces, the tutorial hand and the lit clear around it.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "games/path/fillonline/FillRules.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Sprite;
struct tagFILLBASICDATA;

/// The images of one cell of the largest board; all are children of the map node, and null until made.
struct tagFILLTILEINFO {
    tagFILLTILEINFO() = default;
    tagFILLTILEINFO(const tagFILLTILEINFO&) = delete;
    tagFILLTILEINFO& operator=(const tagFILLTILEINFO&) = delete;
    ~tagFILLTILEINFO();
    /// Lets go of the images without removing them, for a board that goes with its layer.
    void forget();
    static constexpr std::size_t kSlots = 14;
    std::array<Sprite**, kSlots> slots();

    Sprite* m_pBack = nullptr;
    Sprite* m_pBlockStart = nullptr;
    Sprite* m_pBlockEnd = nullptr;
    Sprite* m_pBlockMiddle = nullptr;
    Sprite* m_pBlockCurve = nullptr;
    Sprite* m_pLineStart = nullptr;
    Sprite* m_pLineEnd = nullptr;
    Sprite* m_pLineMiddle = nullptr;
    Sprite* m_pLineCurve = nullptr;
    Sprite* m_pHintBlock = nullptr;
    Sprite* m_pHintEnd = nullptr;
    Sprite* m_pStartOn = nullptr;
    Sprite* m_pClearBlock = nullptr;
    Sprite* m_pClearGlow = nullptr;
    FillCell m_vMapPos;
    Vec2 m_vScreenPos;
    bool m_bFill = false;
    bool m_bHint = false;
    bool m_bHintShow = false;
};

/// Layout of the board, in design points before the screen scale.
constexpr Vec2 kFillBoardCentre{360, 700};
constexpr Size kFillBoardSize{696, 928};

class FillOneLineGamePlay final : public GameLayer {
public:
    FillOneLineGamePlay() = default;
    ~FillOneLineGamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    /// A replay keeps the revealed cells.
    void fnRestart() override { fnStageCreate(true); }
    /// The rules' answer: every cell of the stage on the path; never on a stage that cannot be played.
    bool fnIsSolved() const override { return m_pRules && m_pRules->solved(); }
    bool fnIsTutorial() const override;
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    /// A solved board keeps the pictures its clear lit, on its way to the result screen.
    void fnSkinChange() override {
        if (!fnIsSolved()) fnTileCreate();
    }
    /// One step of the tutorial hand; its own actions call the next. None on a solved board.
    void fnTutorialAction() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { touched(touch); }
    void onTouchEnded(const Touch& touch) override { touched(touch); }

    void fnTileCreate();
    void fnStageCreate(bool keepHints);

    // What tests, the driver's player and the screens look at.
    const FillRules* rules() const { return m_pRules.get(); }
    Node* board() const { return m_pBoardNode; }
    Node* mapNode() const { return m_pMapNode; }
    const std::vector<tagFILLTILEINFO*>& stageTiles() const { return m_vecStageTile; }
    /// The grid cell at a place, null beyond the largest board.
    tagFILLTILEINFO* tileAt(FillCell cell) const;
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    int colorNum() const { return m_nColorNum; }
    Size tileSize() const { return m_sizeTile; }

private:
    // Building the stage
    void fnStageInit(bool keepHints);
    /// The running stage's record when it can be played: cells inside its rectangle and the largest board, one side
    /// step apart, none twice, at least two. Anything else is logged and played as no stage.
    const tagFILLBASICDATA* playableRecord() const;
    void fnImgReleaseAndLoading(Sprite*& slot, const std::string& path, int zOrder);
    std::string pieceImage(const char* format) const;
    void fitMap();

    // Drawing
    void touched(const Touch& touch);
    tagFILLTILEINFO* fnGetFillTileInfoAtTouch(const Touch& touch) const;
    void fnAddFillTileInfoHistory(FillCell cell);
    void fnFillTileInfoHistoryShow();

    // Hints and the tutorial
    void fnHintImgSetting();
    void fnHintViewSetting();

    // The clear
    void fnCompleteActionSetting();
    void fnCompleteActionComplete();

    Node* m_pBoardNode = nullptr;
    Node* m_pMapNode = nullptr;
    std::vector<std::unique_ptr<tagFILLTILEINFO>> m_vecTileInfo;
    std::vector<tagFILLTILEINFO*> m_vecStageTile;
    std::unique_ptr<FillRules> m_pRules;
    const tagFILLBASICDATA* m_pFillBasicData = nullptr;
    Size m_sizeTile;
    Size m_sizeGrid;
    Sprite* m_pTutorialHand = nullptr;
    int m_nStageNum = 1;
    int m_nTutorialStep = 0;
    int m_nColorNum = 1;
    ClearCues* m_pCues = nullptr;
};

std::unique_ptr<GameLayer> makeFillOneLineGame();

/// The game host's row of this game.
extern const GameRow kFillOneLineRow;

} // namespace lumidor
