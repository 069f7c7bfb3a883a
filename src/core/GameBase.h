// The game host: the start, replay, next stage and leaving of the running game, the end of its stages, and the
// stage files of ONELINE and HONEYCELL.
#pragma once

#include "core/GameLayer.h"
#include "core/StageClear.h"
#include "core/StageHost.h"
#include "data/GameTypes.h"
#include "engine/base/Color.h"
#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lumidor {

class Sprite;

/// One line of a ONELINE stage.
struct tagLINEINFO {
    Vec2 from;
    Vec2 to;
    /// 2: the solution runs from `to` to `from`.
    int type = 0;
};

/// One ONELINE stage.
struct tagMAPINFO {
    int stage = 0;
    std::string name;
    std::vector<Vec2> bulbs;
    /// In the order of the solution.
    std::vector<tagLINEINFO> lines;
};

/// One HONEYCELL piece.
struct tagHCBASICOBJ {
    std::vector<Vec2> cells;
    std::vector<Vec2> trayCells;
    int id = 0;
    /// A decoy, whose only cells are its tray cells.
    bool fixed = false;
};

/// One HONEYCELL stage.
struct tagHCMAPDATA {
    int stage = 0;
    std::string name;
    std::vector<tagHCBASICOBJ> pieces;
    std::vector<Vec2> locks;
};

/// Widths of the grids on which stage files number their cells.
constexpr int kOneLineGridWidth = 33;
constexpr int kHoneycellBoardWidth = 9;
constexpr int kHoneycellTrayWidth = 17;

/// Layout of the host's children.
constexpr int kBackgroundZOrder = 0;
constexpr int kGameZOrder = 2;
constexpr float kBackgroundOverscan = 1.5F;

/// The only state that fnChangeState knows: start the selected stage.
enum class eGAME_STATE { StartStage = 10 };

/// The background of a stage of a game that picks it by the stage.
std::string backgroundForStage(EN_PACKAGE_NAME package, int stage);

/// The stage that follows the selected one, by the play mode and the progress digits.
int nextStageAfter(eGAME_TYPE mode, EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage);

class GameBase final : public Layer, public StageHost {
public:
    /// The host that the game manager made; null before start-up.
    static GameBase* getShareGameBase() { return sm_pGameBase; }
    GameBase();
    ~GameBase() override;

    // The stage host
    void startStage() override { fnChangeState(eGAME_STATE::StartStage); }
    void restartStage() override;
    void nextStage() override;
    void leaveStage() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    /// Passed on whatever the popups allow, so that a game can end a drag that was taken away.
    void touchCancelled(const Touch& touch) override;
    bool hint(int cost) override;
    bool hasUndo() const override { return m_pRunning && m_pRunning->hasUndo(); }
    void undo() override;
    /// A board solved by a step whose clear the host has not yet seen counts as solved too.
    bool solved() const override { return m_bCleared || (m_pRunning && m_pRunning->fnIsSolved()); }
    bool inTutorial() const override { return fnTutorialCheck(); }
    void showBoard() override {
        if (m_pRunning) m_pRunning->fnGameVisible();
    }

    void fnChangeState(eGAME_STATE state);
    void fnChangeMapImg();
    void fnCahngeMapImgColor(Rgb color);
    static float fnScreenViewSizeScale();
    bool fnTutorialCheck() const;
    void fnChangeLanguage();
    void fnSkinChange();
    void fnReadData();
    void fnReadData1() {}

    using Creator = std::unique_ptr<GameLayer> (*)();
    /// Runs a game whose class is not in the table yet, as a test's own game.
    void setCreator(EN_GAME_NAME game, Creator create) {
        if (isGame(game)) m_creators[static_cast<std::size_t>(game)] = create;
    }

    /// The running game's layer, or null; at most one runs.
    GameLayer* getRunningGame() const { return m_pRunning; }
    EN_GAME_NAME getRunningGameName() const { return m_eRunning; }
    Sprite* getMapImg() const { return m_pMapImg; }

    // Stage files of ONELINE and HONEYCELL
    void fnMapLoad();
    void fnOneLineDataDestroy() { m_vecMapInfo.clear(); }
    const tagMAPINFO* fnGetMapInfoAtStageNum(int stage) const;
    void fnMapDataLoad_Honeycell();
    void fnHexaMapDataDestroy() { m_vecHCMapData.clear(); }
    const tagHCMAPDATA* fnGetMapInfoAtStageNum_Honeycell(int stage) const;
    bool oneLineLoaded() const { return !m_vecMapInfo.empty(); }
    bool honeycellLoaded() const { return !m_vecHCMapData.empty(); }

private:
    /// Records the clear the moment the running board says it is solved, once, and starts its clear effect.
    void settleClear();
    void destroyRunningGame();
    /// Lets the left board's pictures go, unless the next stage is of the same game, which mostly shows them again.
    void dropGameTextures(EN_GAME_NAME next);
    void Deley_NextStage();
    void Deley_NowStage();
    void reportStageStart();

    static GameBase* sm_pGameBase;

    std::array<Creator, kGameCount> m_creators{};
    GameLayer* m_pRunning = nullptr;
    EN_GAME_NAME m_eRunning = NO_GAME;
    /// The running board's clear is recorded; it is never rebuilt from then on.
    bool m_bCleared = false;
    ClearCues m_cues;
    Sprite* m_pMapImg = nullptr;
    /// The last background outlives its board, so that the next stage of the game finds it decoded.
    SpriteFrame m_lastBackground;
    /// The pictures of the last board taken down, so that the next stage of its game finds them decoded.
    std::vector<std::shared_ptr<Texture>> m_lastBoardPictures;
    EN_GAME_NAME m_eLastBoardGame = NO_GAME;
    std::vector<tagMAPINFO> m_vecMapInfo;
    std::vector<tagHCMAPDATA> m_vecHCMapData;
};

} // namespace lumidor
