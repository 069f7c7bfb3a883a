// The VUVERIDUR play layer: the board that shows the rules' lines, the touches that draw them, and the clear, the
// hints, undo, the not-filled markers and the tutorial hand around them.
#pragma once

#include "core/GameLayer.h"
#include "core/GameRow.h"
#include "core/Hud.h"
#include "games/link/vuveridur/LinkRules.h"

#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Label;
class UIBase;
class NineSliceSprite;
class Sprite;

/// The images of one cell, all children of the board node (the bulb-on children excepted).
struct tagTILEINFO {
    tagTILEINFO() = default;
    tagTILEINFO(const tagTILEINFO&) = delete;
    tagTILEINFO& operator=(const tagTILEINFO&) = delete;
    ~tagTILEINFO();
    /// Lets go of the images without removing them, for a board that goes with its layer.
    void forget();

    float m_fBulbScale = 0;
    float m_fTouchCircleScale = 0;
    float m_fDotScale = 0;
    std::string m_strCornerImg;
    std::string m_strEndImg;
    /// The colour whose picture the straight piece shows; 0 before the first.
    int m_nStraightColor = 0;
    Sprite* m_pTile = nullptr;
    Sprite* m_pBulbOff = nullptr;
    Sprite* m_pBulbOn = nullptr;
    Sprite* m_pBulbEffect = nullptr;
    Sprite* m_pBulbGlowA = nullptr;
    Sprite* m_pBulbGlowB = nullptr;
    NineSliceSprite* m_pLineStraight = nullptr;
    Sprite* m_pDotA = nullptr;
    Sprite* m_pDotB = nullptr;
    Sprite* m_pLineCorner = nullptr;
    Sprite* m_pLineEnd = nullptr;
    Sprite* m_pTouchCircle = nullptr;
    Sprite* m_pHintIcon = nullptr;
};

/// A blinking mark on a cell that is still empty once every pair is joined.
struct tagNUMBERLINK_NOTALLFILL {
    Sprite* m_pImg = nullptr;
    Rgb m_Color;
    int m_nCell = kNoCell;
};

/// Layout of the board, in design points before the screen scale.
constexpr float kLinkBoardSide = 680;
constexpr Vec2 kLinkBoardCentre{360, 692};

class GamePlay final : public GameLayer {
public:
    GamePlay();
    ~GamePlay() override;

    void fnInit() override;
    void fnDestroy() override;
    void fnRestart() override;
    bool fnIsTutorial() const override;
    /// The rules' answer: every cell coloured and every line complete; never on a stage that could not be built.
    bool fnIsSolved() const override { return m_pRules && m_pRules->fnComplateCheck(); }
    HintOffer hintOffer() const override;
    void giveHint() override;
    void playClearEffect(ClearCues& cues) override;
    void fnGameVisible() override;
    bool hasUndo() const override { return true; }
    void fnUndo() override;
    void fnChangeLanguage() override;
    void fnNotAllFillActionStart() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void fnStageCreate(bool keepHints);
    void fnHintLineDraw(int color);
    void fnHintMapPosSave();
    void fnNotAllFillActionStop();

    // What tests and the screens look at.
    const LinkRules* rules() const { return m_pRules.get(); }
    Node* board() const { return m_pTileParent; }
    const std::vector<std::unique_ptr<tagTILEINFO>>& tiles() const { return m_vecTileInfo; }
    Label* caption() const { return m_pCaption; }
    std::size_t markerCount() const { return m_vecNotAllFill.size(); }
    Sprite* tutorialHand() const { return m_pTutorialHand; }
    const std::vector<Sprite*>& gridLines() const { return m_vecGridLine; }
    const std::vector<int>& hintColors() const { return m_vecHintColor; }
    bool stageEnded() const { return m_bStageEnd; }
    bool completeRunning() const { return m_bCompleteRun; }
    /// Where the centre of a cell stands on the board.
    Vec2 cellCentre(GridPos p) const;

private:
    // Building the stage
    bool paperSkin() const;
    void makeCaption(float lift);
    void makeTile(int index);
    /// The lamp of a bulb cell: off and on, its hint icon and, by skin, its ring or its glows.
    void makeBulb(tagTILEINFO& t, const LinkCell& cell, Vec2 centre);
    /// A picture on the board at the point, or nothing where it is missing.
    Sprite* addToBoard(std::unique_ptr<Sprite> image, Vec2 at, int z, float scale, bool shown);
    void makeGridLines();
    void removeMarkers();

    // Showing the lines
    void fnLineCheckToBulbOn();
    void fnLineDotEffectView();
    void showLinePieces();
    void placeStraight(int index, int next, int color);
    float bulbInset(int index) const;
    void playEntries();
    void fnTailDotControll(int color, int mode);
    void fnDestinationAction(int color, bool on);
    void fnAllLineConnectCheckAndDotAction(int color);
    void fnConnectBulbEffect(int color);
    void flashBulb(int index);
    /// The ring that spreads from a paper bulb; a running ring is left to finish unless restarted.
    void ringBulb(int index, bool restart);
    void fnTailDotHide();
    static Hud* hud();
    void refresh();
    tagTILEINFO& tile(int index) { return *m_vecTileInfo[static_cast<std::size_t>(index)]; }

    // Touches
    int cellUnder(Vec2 boardPoint) const;
    bool tutorialRefuses(int cell) const;
    void placeFingerCircle(Vec2 world, int cell);
    void setFingertip(Fingertip tip);
    void solvedStage();
    /// The colours a hint may draw: untouched ones first, then lines begun, then complete lines that run astray.
    std::vector<int> hintCandidates() const;

    // The clear and what follows it
    void fnCompleteAction();
    void CBfnNextStage();
    void fnUIClose();
    void fnGamePlayResultProduction();
    void fnProductionEnd();
    void fnFilDotAction();
    void fnNotAllFillChangeColor(Sprite* marker);
    void fnTutorialHandAction();

    Node* m_pTileParent = nullptr;
    std::unique_ptr<LinkRules> m_pRules;
    std::vector<std::unique_ptr<tagTILEINFO>> m_vecTileInfo;
    Sprite* m_pFingerCircle = nullptr;
    bool m_bStageEnd = false;
    bool m_bCompleteRun = false;
    bool m_bResultShown = false;
    std::vector<int> m_vecHintColor;
    std::vector<Sprite*> m_vecGridLine;
    int m_nTouchEndCount = 0;
    Sprite* m_pTutorialHand = nullptr;
    const tagDOTINFO* m_pTutorialDot = nullptr;
    Label* m_pCaption = nullptr;
    int m_nTutorialStep = 0;
    ClearCues* m_pCues = nullptr;
    std::vector<tagNUMBERLINK_NOTALLFILL> m_vecNotAllFill;
    bool m_bTouchHit = false;
    std::uint8_t m_nDotOpacity = 0;
    float m_fCellWidth = 0;
    float m_fCellHeight = 0;
    float m_fCellScale = 0;
};

std::unique_ptr<GameLayer> makeVuveridurGame();

/// The game host's row of this game.
extern const GameRow kVuveridurRow;

} // namespace lumidor
