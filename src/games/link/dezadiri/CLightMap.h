// The board of one DEZADIRI stage: the cells with their batteries and bulbs, the wires the player lays and the
// stage's solution wires, with the tutorial of the first package.
#pragma once

#include "core/StageClear.h"

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "games/link/dezadiri/DezRules.h"

#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Label;
class ParticleSystem;
class Sprite;

/// One cell of the board and the pictures of its object.
struct MapInfo {
    Sprite* pObjectImg = nullptr;
    Sprite* pFrameImg = nullptr;
    Sprite* pFaceImg = nullptr;
    Sprite* pGlowA = nullptr;
    Sprite* pGlowC = nullptr;
    ParticleSystem* pClearParticle = nullptr;
    Label* pNumberLabel = nullptr;
    Rect rtArea;
    int nState = dezadiri::kEmpty;
    int nNumber = 0;
    dezadiri::CellPos cell;
};

/// One wire, placed or of the solution.
struct LineInfo {
    int nLineType = dezadiri::kSingleWire;
    MapInfo* pStartInfo = nullptr;
    MapInfo* pEndInfo = nullptr;
    Sprite* pLineImg = nullptr;
    dezadiri::Wire wire() const { return {nLineType, pStartInfo->cell, pEndInfo->cell}; }
};

/// The tutorial caption codes that the board sends the HUD.
enum class eTUTO_CAPTION {
    Hidden = 0,
    Stage1 = 2,
    Stage2,
    Stage3,
    Stage4,
    Stage4Drag,
    Stage4Tap,
    Stage4Second,
    Stage5,
    Stage6 = 11,
    Stage6Second,
    CutOff,
    TooMany
};

class CLightMap final : public Layer, public HintBoard {
public:
    CLightMap();
    ~CLightMap() override;

    // Set-up, map and fit
    void initLightMap(int stage);
    /// False when the map is missing or holds no object, which leaves the board empty.
    bool Read_MapInfo(const std::string& name);
    void Resize_Map(float scale);
    Vec2 get_Resize_MapPosition();
    void RemoveMap();
    bool Check_Light_Connected();

    // Wiring
    void Check_Click_Map_Begin(const Touch& touch);
    void Check_Click_Map_Move(const Touch& touch);
    void Check_Click_Map(const Touch& touch);
    void Touch_End_Controll(const Touch&) {}
    MapInfo* Find_MapInfo_at_Direction(MapInfo* cell, int direction);
    bool IsPossible_Line_DeleteAndAdd(const LineInfo* line) const;
    /// False when the tutorial refuses it.
    bool Down_Line_Count(LineInfo* line);
    void Undo_LineInfo();
    void Check_Line_Count();

    // Power flow and clear
    void Check_Line_Connection();
    bool Check_map_Clear();
    /// Whether the wires as they lie light every bulb, whatever the board still shows or checks.
    bool solvedByRules() const;
    /// The clear effect, which its host starts once the clear is recorded; a tutorial's slow check starts it when
    /// it ends.
    void playClearEffect(ClearCues& cues);
    void End_Actions();

    // Hints, charged by the host
    HintOffer hintOffer() const override;
    void giveHint() override;
    /// The solution wire that the last hint showed, or -1 when it took a wrong wire away.
    int lastHintWire() const { return m_nLastHintWire; }
    void fnResetHintLineDraw(int index);

    // Tutorial
    void setting_tuto();

    // Accessor pairs
    virtual MapInfo* getSelectBeginInfo() const { return m_pSelectBeginInfo; }
    virtual void setSelectBeginInfo(MapInfo* value) { m_pSelectBeginInfo = value; }
    virtual MapInfo* getSelectEndInfo() const { return m_pSelectEndInfo; }
    virtual void setSelectEndInfo(MapInfo* value) { m_pSelectEndInfo = value; }
    virtual MapInfo* getMissSelectBeginInfo() const { return m_pMissSelectBeginInfo; }
    virtual void setMissSelectBeginInfo(MapInfo* value) { m_pMissSelectBeginInfo = value; }
    virtual bool getbClear() const { return m_bClear; }
    virtual void setbClear(bool value) { m_bClear = value; }
    virtual bool getModeHint() const { return m_bModeHint; }
    virtual void setModeHint(bool value) { m_bModeHint = value; }
    virtual bool getIsReset() const { return m_bIsReset; }
    virtual void setIsReset(bool value) { m_bIsReset = value; }
    virtual bool getIsStartTuto() const { return m_bIsStartTuto; }
    virtual void setIsStartTuto(bool value) { m_bIsStartTuto = value; }
    virtual bool getNoTouch_For_Tuto() const { return m_bNoTouchForTuto; }
    virtual void setNoTouch_For_Tuto(bool value) { m_bNoTouchForTuto = value; }
    virtual int getTutoPlayCount() const { return m_nTutoPlayCount; }
    virtual void setTutoPlayCount(int value) { m_nTutoPlayCount = value; }

    // What tests, the driver's pictures and the host read
    const MapInfo& cellAt(dezadiri::CellPos cell) const { return m_MapInfo[cell.x][cell.y]; }
    const std::vector<LineInfo*>& placedLines() const { return m_vecLineInfo; }
    const std::vector<LineInfo*>& solutionLines() const { return m_vecHintLineInfo; }
    int undoDepth() const { return static_cast<int>(m_vecUndoLineInfo.size()); }
    int lightCount() const { return m_nLightCount; }
    /// True from a wire change in a tutorial stage until its slow check has run.
    bool inSlowCheck() const { return m_bSlowCheck; }
    Sprite* tutorialHand() const { return m_pTutoHand; }
    Sprite* tutorialGuide() const { return m_pTutoDotLine; }

private:
    using Stage = int;

    // Set-up
    void createTiles();
    void createObject(const dezadiri::MapObject& object);
    void createSolutionWire(const dezadiri::Wire& wire);
    void placeStartWires();
    void sendJoinEvent() const;
    struct Extent {
        float minX = 1000, maxX = 0, minY = 1000, maxY = 0;
        int minXi = 0, maxXi = 0, minYi = 0, maxYi = 0;
        bool any = false;
    };
    Extent objectExtent(bool visibleOnly) const;
    void showTilesIn(const Extent& extent);
    Vec2 fitPosition(const Extent& extent, float scale) const;

    // Wiring
    Vec2 boardPoint(Vec2 world) const;
    void Make_TouchBuldSprite(bool on);
    void Make_TouchLineSprite(bool horizontal, Vec2 finger);
    void Make_Particle(Vec2 at);
    void Check_Click_Map_End_Position();
    void makeNewWire();
    void changeWire(LineInfo* line);
    /// False when the tutorial refused the lowering, which ends the release.
    bool Down_Line_Count_SerchLine();
    void Check_LineSprite_Collision();
    void afterWireChange();
    void clearSelection();
    void refreshUndoButton() const;
    void removeLine(LineInfo* line);
    void forgetUndoEntries(const LineInfo* line);
    static void setLineImage(LineInfo& line, bool hint);
    Sprite* addLineImage(const LineInfo& line, const std::string& file, int z, bool visible);
    std::vector<dezadiri::Wire> placedWires() const;
    dezadiri::Grid currentGrid() const;
    int endsAtCell(const MapInfo& cell) const;
    bool tutorialRefusesPress(const MapInfo& cell);
    bool tutorialRefusesNewWire();
    bool tutorialRefusesChange();
    bool tutorialRefusesLowering();

    // Clear
    void Check_Light_Bright_All();
    void startClearEffect();
    void Clear_Map_Move();
    void Ending_Action();
    void action_GlowScale(Sprite* node);
    void Clear_Map();
    void showBulbFrames();

    // Hints
    dezadiri::HintPlan hintPlan() const;
    void giveSolutionWire(int index);
    void recheck();

    // Tutorial
    bool tutorialStage() const;
    bool slowCheckStage() const;
    void setupTutorial();
    void createTutorialImages();
    void slideHand(dezadiri::CellPos from, bool right);
    void tapHand(dezadiri::CellPos at);
    void Tutorial_Hand_Control();
    /// A scale of 0 keeps the guide's scale.
    void placeGuide(dezadiri::CellPos at, bool vertical, Vec2 offset, float scale = 0);
    void moveFirstWireImage(dezadiri::CellPos at, Vec2 offset);
    void stopHand(bool hide);
    void hideTutorial();
    void Tutorial_1Stage_PageMove();
    void Tutorial_1Stage_PageEnd();
    void Tutorial_Line_Connect_Action();
    void Tutorial_Check_End_Action();
    void Tutorial_Check_End_Action2();
    void caption(eTUTO_CAPTION code) const;

    std::array<std::array<Sprite*, dezadiri::kMapSize>, dezadiri::kMapSize> m_pTileImg{};
    std::array<std::array<MapInfo, dezadiri::kMapSize>, dezadiri::kMapSize> m_MapInfo{};
    std::vector<LineInfo*> m_vecLineInfo;
    std::vector<LineInfo*> m_vecHintLineInfo;
    std::vector<LineInfo*> m_vecUndoLineInfo;
    /// Owns every wire record, placed and of the solution; the lists above observe.
    std::vector<std::unique_ptr<LineInfo>> m_lines;
    int m_nLightCount = 0;
    ClearCues* m_pCues = nullptr;
    bool m_bClearEffectStarted = false;
    int m_nLastHintWire = -1;
    bool m_bSlowCheck = false;
    /// Whether the board took the running touch's press; a release without one changes nothing.
    bool m_bPressTaken = false;
    /// The stored package and stage that this board was built for.
    int m_nPackage = 1;
    Stage m_nStage = 1;

    Vec2 m_vPressPos;
    Sprite* m_pTouchLineImg = nullptr;
    Sprite* m_pFingerEffImg = nullptr;
    ParticleSystem* m_pTouchParticle = nullptr;
    Sprite* m_pTutoHand = nullptr;
    Sprite* m_pTutoHandPress = nullptr;
    Sprite* m_pTutoHandEff = nullptr;
    Sprite* m_pTutoDotLine = nullptr;

    MapInfo* m_pSelectBeginInfo = nullptr;
    MapInfo* m_pSelectEndInfo = nullptr;
    MapInfo* m_pMissSelectBeginInfo = nullptr;
    bool m_bClear = false;
    bool m_bModeHint = false;
    bool m_bIsReset = true;
    bool m_bIsStartTuto = false;
    bool m_bNoTouchForTuto = false;
    int m_nTutoPlayCount = 0;
};

} // namespace lumidor
