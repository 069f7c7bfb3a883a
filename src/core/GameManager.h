// The hub of the game: the selection, the play mode, the counters and timers, the display language and the host's
// answers.
#pragma once

#include "core/StageClear.h"
#include "data/DataHost.h"
#include "data/GameTypes.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumidor {

class GameBase;
class StageHost;
class UIManager;
struct GameInfoData;
struct tagBASICDAILYMISSION;

/// The eight display languages; the first is the default and the fallback.
inline constexpr std::array<std::string_view, 8> kLanguageCodes{"en", "ko", "es", "ja", "de", "pt", "ru", "zh"};

enum class eFIREBASE_COIN_CHANGE { Get = 1, Use };
enum class eFIREBASE_COIN_CHANGE_KIND {
    Attendance = 1,
    Daily,
    Global,
    Video = 5,
    Roulette1,
    Roulette2,
    Box,
    Mode,
    Pack,
    Hint
};

/// Seconds before the HUD and the result screen may offer the roulette again, and before the first video pacing slot.
constexpr float kGameRouleteWait = 180;
constexpr float kResultRouleteWait = 120;
constexpr float kStartAdLock = 60;

/// The supported code that a stored or reported language stands for: itself when supported, else "en".
std::string_view supportedLanguage(std::string_view code);

/// The label of a stage in analytics events: game, package and "stage_07", joined by "_".
std::string stageLabel(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage);

class GameManager final : public Layer, public DataHost {
public:
    /// Published by the first one made; cleared when it goes. Callers test it for null.
    static GameManager* _sm_SharedGameManager;

    GameManager();
    ~GameManager() override;

    // Start-up and scene
    void initGameManager();
    void fnLanguageAndUILoadingAction(const std::string& lang);
    void fnLanguageAndUILoading();
    void fnLoadingUIAndData();
    void fnUICompleteProgressHide();
    void ShowProgress(bool show);
    void tick_for_save(float);
    /// Moves the stage start later by the time spent away; true when that was 11 s or more.
    bool Add_BackGroundTime(std::uint32_t now);
    /// Seconds since the manager was made.
    int fnTimeDifference() const;
    /// The back key and the Enter key: closes what the popup manager closes, else asks whether to leave.
    void fnBackAction();
    /// A point of the popups' 480 by 800 grid on the screen.
    static Vec2 Change_Position(Vec2 point);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onKeyPressed(KeyCode code) override;
    void onKeyReleased(KeyCode code) override;

    // Text table and display language
    bool CSV_ReadScriptInfo(const std::string& fileName);
    /// Null outside the table; text 1 is the first kept row.
    const char* getText_at_Index(int index) const;
    /// The same, with "" in place of null, for the many callers that put a text straight into a string.
    std::string textAt(int index) const override;
    bool fnChangeLangeuage(const std::string& lang);
    void fnChangeLanguageUIUpdate();
    const std::string& currentLanguage() const { return m_czCurrentOptionLanguage; }

    // Native methods and the cloud flow
    bool IsGoogleLogin() const;
    void Read_UserData();
    void LoginAfterSave_MapData();
    void Load_OtherMap();
    void Init_GoogleLogin_LoadData() {}
    void delay_State_Change();
    void delay_State_Change_End();
    void fnGoogleConnected();
    void fnGoogleDisconnected();
    void fnSupportMail(const std::string& systemVersion, const std::string& appVersion);

    // Progress counts, rewarded videos, roulette offers and daily missions
    /// Cleared stages of one package, or of the whole game when the package is the game's package count.
    int GetMapClearCount(int mode, EN_GAME_NAME game, EN_PACKAGE_NAME package) const;
    int fnGameTotalClearCount() const;
    /// Complete packages of a tab, 0 or 1.
    int GetMapTrophyCount(int tab, EN_GAME_NAME game) const;
    /// The experience that a clear of the selected package gives.
    int GetAddExp() const;
    void fnExperienceStageClear(EN_GAME_NAME game, int stage);
    void fnLastGameStart();
    void fnLevelUpAndOtherGameUnlock();
    void fnLevelUnlockGamePlaying();
    void fnLevelUpUnLockGamePlay();
    /// The levels gained on the result screen, which fills it.
    std::vector<int>& gainedLevels() { return m_vecLevelUp; }
    const GameInfoData* unlockedGame() const { return m_pUnlockGameInfo; }
    void fnFirstADSStageCheck();
    /// 0 counts a hint, 1 a video; each is saved at once.
    void Increase_HistoryCount(int which);
    void get_AD_Reward_Type(int rewardType);
    void Show_AD_RewardVideo();
    bool IsReady_Ads(int) const;
    void fnADsLoadingStart();
    /// Asks the host to reload its videos; runs every 10 s.
    void fnErrorADSReLoad(float);
    /// Where the next video is asked for, as the analytics event names it.
    void fnFireBaseADSWatch(int where);
    void fnRewardADSFirstGoogleLogin();
    void fnFirstGoogleLogin() {}
    /// Seasonal decorations that the screens switch as they open and close; this build has none.
    void fnXMasTopDecoVisible(bool) {}
    /// The theme popup's choice; the themes have no effect in this build.
    void fnChangeTheme(int) {}
    void AdShowTime_Tick(float dt);
    /// True at most once per remote pause while the first-play gate is open; shows nothing.
    bool ShowAd_TimeCheck();
    void fnHomeBtnADSTimeSetting() { m_fHomeTime = 0; }
    void fnBannerVisible(bool) {}
    void fnRouleteTimer(float dt);
    bool fnRouleteShow(eROULETE_WHERE_TYPE where);
    bool fnTutorialCheck() const;
    /// Starts the first open daily mission; true when there was one (checkOnly only asks).
    bool fnDailyMissionStart(bool checkOnly);
    void fnDailyMissionComplete(EN_GAME_NAME game);

    // Analytics and reminders
    static std::string fnFirebaseLogGameName(EN_GAME_NAME game);
    /// By the package's name text index; empty for one without a label.
    static std::string fnFirebaseLogPackageName(int textIndex);
    void fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE change, eFIREBASE_COIN_CHANGE_KIND kind, int amount);
    void fnNotificationSetting();
    void fnLocalNotificationSettingJNI(const std::string& title, const std::string& body, const std::string& id,
                                       const std::string& time);
    void fnLocalNotificationCancelJNI(const std::string& id);
    /// Sends the achievements of the packages cleared to their last stage, each once.
    void CheckAchieve();
    void fnOpenURL(const std::string& url);
    void fnLeaderBoardUpdate(const std::string& leaderboardId, int score);

    // Children
    GameBase* getGameBase() const { return m_pGameBase; }
    /// The host that runs the selected game's stages: its own where it has one, else the game host; null before
    /// start-up.
    StageHost* stageHost() const;
    /// Runs a game under another host of its own, as a test's own host; null gives the game back to its own.
    void setOwnHost(EN_GAME_NAME game, StageHost* host);
    /// Ends the stage of every host.
    void deleteRunningStages();
    /// Starts the selected stage on the host that runs the selected game, after ending the others'.
    void startSelectedStage();
    /// Moves the running stage on to the next one, on the host that runs the selected game.
    void startNextStage();
    /// What the last clear recorded, for the result screen.
    const ClearRecord& lastClear() const { return m_lastClear; }
    void setLastClear(const ClearRecord& record) { m_lastClear = record; }

    // Accessor pairs
    virtual bool getIsLoadingComplete() const { return m_bIsLoadingComplete; }
    virtual void setIsLoadingComplete(bool value) { m_bIsLoadingComplete = value; }
    virtual UIManager* getUIManager() const { return m_pUIManager; }
    virtual void setUIManager(UIManager* value) { m_pUIManager = value; }
    virtual EN_GAME_NAME getEN_Select_Game() const { return m_eSelectGame; }
    virtual void setEN_Select_Game(EN_GAME_NAME value) { m_eSelectGame = value; }
    virtual EN_PACKAGE_NAME getEN_Select_Package() const { return m_eSelectPackage; }
    virtual void setEN_Select_Package(EN_PACKAGE_NAME value) { m_eSelectPackage = value; }
    virtual int getEN_Select_Stage() const { return m_nSelectStage; }
    virtual void setEN_Select_Stage(int value) { m_nSelectStage = value; }
    virtual eGAME_TYPE getGameType() const { return m_eGameType; }
    virtual void setGameType(eGAME_TYPE value) { m_eGameType = value; }
    virtual bool getSoundOff() const { return m_bSoundOff; }
    virtual void setSoundOff(bool value) { m_bSoundOff = value; }
    virtual bool getPushOff() const { return m_bPushOff; }
    virtual void setPushOff(bool value) { m_bPushOff = value; }
    virtual bool getIsShowReview() const { return m_bIsShowReview; }
    virtual void setIsShowReview(bool value) { m_bIsShowReview = value; }
    virtual bool getbIsNowPackageClear() const { return m_bIsNowPackageClear; }
    virtual void setbIsNowPackageClear(bool value) { m_bIsNowPackageClear = value; }
    virtual bool getbIsFirstStageClear() const { return m_bIsFirstStageClear; }
    virtual void setbIsFirstStageClear(bool value) { m_bIsFirstStageClear = value; }
    virtual std::uint32_t getStartTime() const { return m_nStartTime; }
    virtual void setStartTime(std::uint32_t value) { m_nStartTime = value; }
    virtual std::uint32_t getBackGroundInTime() const { return m_nBackGroundInTime; }
    virtual void setBackGroundInTime(std::uint32_t value) { m_nBackGroundInTime = value; }
    virtual bool getIsNoShowAdResume() const { return m_bIsNoShowAdResume; }
    virtual void setIsNoShowAdResume(bool value) { m_bIsNoShowAdResume = value; }
    virtual bool getIsNoShowAdResumeGoogle() const { return m_bIsNoShowAdResumeGoogle; }
    virtual void setIsNoShowAdResumeGoogle(bool value) { m_bIsNoShowAdResumeGoogle = value; }
    virtual bool getIsStartAD() const { return m_bIsStartAD; }
    virtual void setIsStartAD(bool value) { m_bIsStartAD = value; }
    virtual bool getIsNoShowAdErrorSystemPopup() const { return m_bIsNoShowAdErrorSystemPopup; }
    virtual void setIsNoShowAdErrorSystemPopup(bool value) { m_bIsNoShowAdErrorSystemPopup = value; }
    virtual bool getIsNoShowAdResumeDouble() const { return m_bIsNoShowAdResumeDouble; }
    virtual void setIsNoShowAdResumeDouble(bool value) { m_bIsNoShowAdResumeDouble = value; }
    virtual bool getOnceResume() const { return m_bOnceResume; }
    virtual void setOnceResume(bool value) { m_bOnceResume = value; }
    virtual int getRewardAd_PlayTime() const { return m_nRewardAdPlayTime; }
    virtual void setRewardAd_PlayTime(int value) { m_nRewardAdPlayTime = value; }
    virtual int getUseHintCount() const { return m_nUseHintCount; }
    virtual void setUseHintCount(int value) { m_nUseHintCount = value; }
    virtual int getHistoryHintCount() const { return m_nHistoryHintCount; }
    virtual void setHistoryHintCount(int value) { m_nHistoryHintCount = value; }
    virtual int getHistoryShowAdCount() const { return m_nHistoryShowAdCount; }
    virtual void setHistoryShowAdCount(int value) { m_nHistoryShowAdCount = value; }
    virtual bool getGameStart() const { return m_bGameStart; }
    virtual void setGameStart(bool value) { m_bGameStart = value; }
    virtual bool getGameCenterLogin() const { return m_bGameCenterLogin; }
    virtual void setGameCenterLogin(bool value) { m_bGameCenterLogin = value; }
    virtual bool getiPhoneX() const { return m_bIPhoneX; }
    virtual void setiPhoneX(bool value) { m_bIPhoneX = value; }
    virtual std::string getCountry() const { return m_strCountry; }
    virtual void setCountry(std::string value) { m_strCountry = std::move(value); }
    virtual bool getGoogleLoginResult() const { return m_bGoogleLoginResult; }
    virtual void setGoogleLoginResult(bool value) { m_bGoogleLoginResult = value; }
    virtual bool getDailyMissionCompleteReward() const { return m_bDailyMissionCompleteReward; }
    virtual void setDailyMissionCompleteReward(bool value) { m_bDailyMissionCompleteReward = value; }
    virtual bool getBluePopupADSReward() const { return m_bBluePopupADSReward; }
    virtual void setBluePopupADSReward(bool value) { m_bBluePopupADSReward = value; }
    virtual int getGameClearCount() const { return m_nGameClearCount; }
    virtual void setGameClearCount(int value) { m_nGameClearCount = value; }
    virtual int getGameResultClearCount() const { return m_nGameResultClearCount; }
    virtual void setGameResultClearCount(int value) { m_nGameResultClearCount = value; }
    virtual float getGameRouleteTimer() const { return m_fGameRouleteTimer; }
    virtual void setGameRouleteTimer(float value) { m_fGameRouleteTimer = value; }
    virtual float getResultRouleteTimer() const { return m_fResultRouleteTimer; }
    virtual void setResultRouleteTimer(float value) { m_fResultRouleteTimer = value; }
    virtual bool getGameResultRouleteUse() const { return m_bGameResultRouleteUse; }
    virtual void setGameResultRouleteUse(bool value) { m_bGameResultRouleteUse = value; }
    virtual eBUILD_CATEGORY getBuildCategory() const { return m_eBuildCategory; }
    virtual void setBuildCategory(eBUILD_CATEGORY value) { m_eBuildCategory = value; }
    virtual float getBannerHeight() const { return m_fBannerHeight; }
    virtual void setBannerHeight(float value) { m_fBannerHeight = value; }
    virtual bool getUnlockGamePlaying() const { return m_bUnlockGamePlaying; }
    virtual void setUnlockGamePlaying(bool value) { m_bUnlockGamePlaying = value; }

    // What the data classes ask of the hub
    EN_GAME_NAME selectedGame() const override { return m_eSelectGame; }
    void selectGame(EN_GAME_NAME game) override { m_eSelectGame = game; }
    EN_PACKAGE_NAME selectedPackage() const override { return m_eSelectPackage; }
    int selectedStage() const override { return m_nSelectStage; }
    eGAME_TYPE playMode() const override { return m_eGameType; }
    eBUILD_CATEGORY buildCategory() const override { return m_eBuildCategory; }
    int pendingExp() const override { return GetAddExp(); }
    void loadHostStageTable(EN_GAME_NAME game) override;
    void freeHostStageTable(EN_GAME_NAME game) override;
    void reportRetention() override;
    void dismissProgress() override { ShowProgress(false); }
    void loadOtherSnapshots() override { Load_OtherMap(); }
    void uploadProgress() override;
    void refreshGameSelect() override;
    /// The cloud may have raised the mission tiers, so the HUD's mark is asked again.
    void refreshMissions() override;
    /// Too few coins to open a game: the shop, which offers free coins as it closes.
    void openShop() override;
    /// A new day opens the daily missions again, so the done day's final reward is no longer taken.
    void resetDailyRewardTaken() override { m_bDailyMissionCompleteReward = false; }
    /// The running event's time left, for the game list's label and the event details.
    void showEventTimeLeft(const std::string& timeLeft) override;
    void showMessage(const std::string& message, const std::string& title) override;

private:
    void readStoredSettings();
    void carryTryOutProgress(const GameInfoData& info);
    /// Hands a finished video to the popup that waits for it; false when none does.
    bool routeVideoReward();
    void startDailyMission(const tagBASICDAILYMISSION& mission);
    /// Pays the step whose missions are all done and moves to the next.
    void finishDailyStep();

    // State with accessors
    bool m_bIsLoadingComplete = false;
    UIManager* m_pUIManager = nullptr;
    EN_GAME_NAME m_eSelectGame = DEZADIRI;
    EN_PACKAGE_NAME m_eSelectPackage = 0;
    int m_nSelectStage = 1;
    eGAME_TYPE m_eGameType = eGAME_TYPE::None;
    bool m_bSoundOff = false;
    bool m_bPushOff = false;
    bool m_bIsShowReview = false;
    bool m_bIsNowPackageClear = false;
    bool m_bIsFirstStageClear = false;
    std::uint32_t m_nStartTime = 0;
    std::uint32_t m_nBackGroundInTime = 0;
    bool m_bIsNoShowAdResume = false;
    bool m_bIsNoShowAdResumeGoogle = false;
    bool m_bIsStartAD = false;
    bool m_bIsNoShowAdErrorSystemPopup = false;
    bool m_bIsNoShowAdResumeDouble = false;
    bool m_bOnceResume = false;
    int m_nRewardAdPlayTime = 0;
    int m_nUseHintCount = 0;
    int m_nHistoryHintCount = 0;
    int m_nHistoryShowAdCount = 0;
    bool m_bGameStart = false;
    bool m_bGameCenterLogin = false;
    bool m_bIPhoneX = false;
    std::string m_strCountry;
    bool m_bGoogleLoginResult = false;
    bool m_bDailyMissionCompleteReward = false;
    bool m_bBluePopupADSReward = false;
    int m_nGameClearCount = 0;
    int m_nGameResultClearCount = 0;
    float m_fGameRouleteTimer = kGameRouleteWait;
    float m_fResultRouleteTimer = kResultRouleteWait;
    bool m_bGameResultRouleteUse = false;
    eBUILD_CATEGORY m_eBuildCategory = eBUILD_CATEGORY::Unknown;
    float m_fBannerHeight = 0;
    bool m_bUnlockGamePlaying = false;

    // State of the hub's own operations
    std::string m_czCurrentOptionLanguage;
    std::vector<std::string> m_vecScriptTexts;
    std::string m_strVideoPlace;
    bool m_bLanguageLoaded = false;
    bool m_bSaveTickDone = false;
    std::uint32_t m_nConstructionTime = 0;
    float m_fAdShowTime = 0;
    float m_fHomeTime = 0;
    float m_fTotalTime = 0;
    float m_fStartTimerADLock = kStartAdLock;
    bool m_bStartTimerADLockOver = false;
    const GameInfoData* m_pUnlockGameInfo = nullptr;
    std::vector<int> m_vecLevelUp;
    GameBase* m_pGameBase = nullptr;
    /// The hosts of their own, by game, as made at start-up and as in use; null for the games that the game host
    /// runs.
    std::array<StageHost*, kGameCount> m_madeHosts{};
    std::array<StageHost*, kGameCount> m_ownHosts{};
    ClearRecord m_lastClear;
};

} // namespace lumidor
