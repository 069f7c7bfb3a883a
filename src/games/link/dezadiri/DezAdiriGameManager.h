// The host of DEZADIRI: it starts, restarts and moves on stages on its own board, forwards touches, hints and undo
// to it, keeps the hint wires bought during a stage and writes the game's clear record and progress string.
#pragma once

#include "core/StageClear.h"
#include "core/StageHost.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumidor {

class CLightMap;
class Sprite;
class Texture;
class UIManager;

class DezAdiriGameManager final : public Layer, public StageHost {
public:
    /// Published by the first one made; cleared when it goes. Callers test it for null.
    static DezAdiriGameManager* _sm_SharedDezadiriGameManager;

    DezAdiriGameManager();
    ~DezAdiriGameManager() override;

    void initGameManager();

    // The stage host
    void startStage() override;
    void restartStage() override;
    void nextStage() override { ResetGame_NextStage(); }
    void leaveStage() override { DeleteGame(); }
    void dropKeptForNextStage() override;
    void touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override {}
    bool hint(int cost) override;
    bool hasUndo() const override { return true; }
    void undo() override;
    bool solved() const override { return m_bCleared; }
    bool teachesStage(int stage) const override;
    /// The teaching stages of the first package.
    bool inTutorial() const override;
    bool holdsInput() const override;
    void showBoard() override;
    void tutorialGuideAgain() override;
    void rewardClosed() override;

    // Stage control
    void ResetGame_SelectStage(int stage);
    void ResetGame();
    void ResetGame_NextStage();
    /// Takes the board down; its pictures, and those of the next stage's colour, wait for the next stage.
    void DeleteGame();

    int getClearMapCount_AllPackage() const;

    void Save_UserData();

    void Change_BackGround_Image(bool newIndex);

    /// The hint wires bought for the running stage, by solution index in buying order.
    const std::vector<int>& hintLineIndices() const { return m_vecHintLineIndex; }

    // Accessor pairs
    virtual CLightMap* getLightMap() const { return m_pLightMap; }
    virtual void setLightMap(CLightMap* value) { m_pLightMap = value; }
    virtual UIManager* getUIManager() const { return m_pUIManager; }
    virtual void setUIManager(UIManager* value) { m_pUIManager = value; }
    virtual bool getbUITouch() const { return m_bUITouch; }
    virtual void setbUITouch(bool value) { m_bUITouch = value; }
    virtual int getNowLevel() const { return m_nNowLevel; }
    virtual void setNowLevel(int value) { m_nNowLevel = value; }
    virtual int getADRewardPlayCount() const { return m_nADRewardPlayCount; }
    virtual void setADRewardPlayCount(int value) { m_nADRewardPlayCount = value; }
    virtual int getADPlayCount() const { return m_nADPlayCount; }
    virtual void setADPlayCount(int value) { m_nADPlayCount = value; }
    virtual int getResetCount() const { return m_nResetCount; }
    virtual void setResetCount(int value) { m_nResetCount = value; }
    virtual int getClearMapCount() const { return m_nClearMapCount; }
    virtual void setClearMapCount(int value) { m_nClearMapCount = value; }
    virtual int getMaxTotalScore() const { return m_nMaxTotalScore; }
    virtual void setMaxTotalScore(int value) { m_nMaxTotalScore = value; }
    virtual int getMaxTotalStarCount() const { return m_nMaxTotalStarCount; }
    virtual void setMaxTotalStarCount(int value) { m_nMaxTotalStarCount = value; }
    virtual bool getIsSaveCoin() const { return m_bIsSaveCoin; }
    virtual void setIsSaveCoin(bool value) { m_bIsSaveCoin = value; }
    virtual int getGameMode() const { return m_nGameMode; }
    virtual void setGameMode(int value) { m_nGameMode = value; }
    virtual int getMode1State() const { return m_nMode1State; }
    virtual void setMode1State(int value) { m_nMode1State = value; }
    virtual int getMode2State() const { return m_nMode2State; }
    virtual void setMode2State(int value) { m_nMode2State = value; }
    virtual int getBackGroundIndex() const { return m_nBackGroundIndex; }
    virtual void setBackGroundIndex(int value) { m_nBackGroundIndex = value; }
    virtual std::int16_t getWhereInApp() const { return m_nWhereInApp; }
    virtual void setWhereInApp(std::int16_t value) { m_nWhereInApp = value; }
    virtual std::uint32_t getStartTime() const { return m_nStartTime; }
    virtual void setStartTime(std::uint32_t value) { m_nStartTime = value; }
    virtual std::uint32_t getEndTime() const { return m_nEndTime; }
    virtual void setEndTime(std::uint32_t value) { m_nEndTime = value; }
    virtual std::uint32_t getBackGroundInTime() const { return m_nBackGroundInTime; }
    virtual void setBackGroundInTime(std::uint32_t value) { m_nBackGroundInTime = value; }
    virtual int getGameMode_Label() const { return m_nGameModeLabel; }
    virtual void setGameMode_Label(int value) { m_nGameModeLabel = value; }

private:
    /// Removes the board, if any, and puts a new one for the running stage in its place.
    CLightMap* replaceBoard(bool newBackground);
    /// Draws the colour of the next stage, unless it is drawn, and has its pictures made while this one is played.
    void readyNextColour();
    /// Records the clear the moment the board's wires light every bulb, once, and starts the board's clear effect.
    void settleClear();
    /// What this game records beside every game's clear: the stages that earn an achievement, and the farthest
    /// stage reached.
    void recordOwnClear(bool firstClear);
    void Deley_NextStage();
    void offerHudRoulette() const;

    Sprite* m_pBackGroundImg = nullptr;
    std::vector<int> m_vecHintLineIndex;
    /// The running board's clear is recorded; it is never rebuilt from then on.
    bool m_bCleared = false;
    ClearCues m_cues;
    /// The pictures of the last board taken down, so that the next stage finds them decoded.
    std::vector<std::shared_ptr<Texture>> m_lastBoardPictures;
    /// The next new stage's colour, drawn ahead (a restart keeps the colour), and its background, batteries and bulbs.
    std::optional<int> m_nextColour;
    std::vector<std::shared_ptr<Texture>> m_nextColourPictures;

    CLightMap* m_pLightMap = nullptr;
    UIManager* m_pUIManager = nullptr;
    bool m_bUITouch = false;
    int m_nNowLevel = 0;
    int m_nADRewardPlayCount = 0;
    int m_nADPlayCount = 0;
    int m_nResetCount = 0;
    int m_nClearMapCount = 0;
    int m_nMaxTotalScore = 0;
    int m_nMaxTotalStarCount = 0;
    bool m_bIsSaveCoin = true;
    int m_nGameMode = 0;
    int m_nMode1State = 0;
    int m_nMode2State = 0;
    int m_nBackGroundIndex = 0;
    std::int16_t m_nWhereInApp = 0;
    std::uint32_t m_nStartTime = 0;
    std::uint32_t m_nEndTime = 0;
    std::uint32_t m_nBackGroundInTime = 0;
    int m_nGameModeLabel = 0;
};

/// The row of this game, whose stages its own host runs.
extern const GameRow kDezAdiriRow;

} // namespace lumidor
