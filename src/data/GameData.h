// The content tables: the stage files of eleven games, the package-open rules and the small tables of the extras.
#pragma once

#include "data/DesignRecords.h"
#include "data/StageRecords.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumidor {

constexpr const char* kRemoteFolder = "/remote";
constexpr int kDefaultNoRewardADSCoolTime = 60;

struct tagFIREBASEREMOTECONFIG {
    /// Per game, the suffix of its stage files' folder: empty or "/remote".
    std::array<std::string, kGameCount> folder;
};

/// Records stay where they are while their table is loaded; a freed table invalidates every pointer into it.
class GameData {
public:
    GameData();
    static GameData* getShareGameData();

    void fnPuzzleGameDataRemoteConfig(std::string_view config);
    std::string fnGetPuzzleGameDataRemoteConfigAtGameIndex(int game) const;
    void setNoRewardADSCoolTime(int seconds) { nNoRewardADSCoolTime = seconds; }

    // The stage tables as the player enters and leaves games
    void fnLoadStageTable(EN_GAME_NAME game);
    void fnFreeStageTable(EN_GAME_NAME game);
    /// Also the tables that fnFreeStageTable keeps once loaded, so that the next load reads the files again.
    void fnDropKeptStageTable(EN_GAME_NAME game);
    /// On the way back to the game list, and into a daily mission: all but those kept once loaded.
    void fnFreeStageTablesForGameList();
    /// The rules are read on the first entry into any game.
    void fnReadPackageOpenIfEmpty();

    // VUVERIDUR
    void fnReadPackData();
    void fnReadStageData(tagPACKDATA* pack, const char* path);
    static Rgb fnGetColorForIndex(int index);
    tagBAGICDATA* fnGetCurrentBagicData();
    tagPACKDATA* fnGetCurrentPackageData();
    bool fnCurrentPackageClearCheck();
    void fnClearSave();
    void fnReadStagePageName();
    void fnSetStageInfoFromGoogleCloud(std::string_view key, std::string_view data);
    void fnGoogleLoginALLSave(bool) {}
    void fnNumberLinkDataDestroy() { m_vecPackData.clear(); }

    // SLIDE, REZIVIVEDUZ, FILL_ONE_LINE, PIPE, UNBLOCK
    void fnLoadSlideMap();
    void fnLoadSquareMap();
    void fnFillReadData();
    const tagFILLBASICDATA* fnFillMapData(int stage) const;
    void fnPipeReadData();
    void fnUnblockDataRead();
    void fnSlideDestroy();
    void fnSquareDestroy();
    void fnFillDestroyData() { m_vecFillData.clear(); }
    void fnPipeDataDestroy() { m_vecPipeStage.clear(); }
    void fnUnblockDataDestroy() { m_vecUnblockStage.clear(); }

    // MAZEDASH, HUE, UNCROSS, ROLLER_SPLAT, TANGRAM
    void fnReadMazeDashData();
    const tagMAZEDASHDATA* fnGetMazeDashStageInfo(int stage) const;
    void fnHueGameDataRead();
    void fnHueLockGameDataRead();
    const tagHUESTAGEINFO* fnGetHueStageInfo(int stage) const;
    const tagHUELOCKINFO* fnGetHueLockInfo(int lock) const;
    void fnUncross_File_Load_Data();
    void File_Load_Data_RollerSplat();
    void fnTangramDataRead();
    void fnTangramColorRead();
    void fnDestroyMazeDashData() { m_vecMazeDash.clear(); }
    void fnHueGameDataDestroy();
    void fnTangramDataDestroy();

    // Package-open rules
    void fnPackageOpenDataRead();
    bool fnPackageOpenCheck(EN_GAME_NAME game, int package);
    bool fnPackageTapOpenCheck(EN_GAME_NAME game);
    bool fnBuyPackageOpen(EN_GAME_NAME game, int package);
    int fnPackageOpenImmediatelyValue(EN_GAME_NAME game, int package) const;
    int fnGetPackageMessageTitleIndex(EN_GAME_NAME game, int package) const;
    int fnGetPackageMessageTextIndex(EN_GAME_NAME game, int package) const;
    void fnPackageOpenCheckSave() const;
    void fnPackageOpenUpdate(EN_GAME_NAME game, int package, bool open);
    void fnPackageOpenDataDestroy() { m_vecPackageOpen.clear(); }

    // Themes, events, roulette, album, daily rewards, level-up coins
    void fnThemeChangeInfoRead();
    int fnGetCurrentTheme() const;
    void fnEventInfoDataRead();
    void fneventInfoTime();
    int fnGetCurrentEventInfo() const { return m_nCurrentEventInfo; }
    void fnEventPercentChoise();
    int fnEventPercentValue(int value) const;
    void fnReadRouleteData();
    const tagROULETEDATA* fnGetRouletData(eROULETE_WHERE_TYPE where, int slot) const;
    void fnAlbumDataRead();
    void fnAlbumDataUpdate(int index, int progress);
    std::string fnGetAlbumCloudData();
    void fnSetAlbumCloudData(std::string_view text);
    bool fnFirstAlbumOpen();
    bool fnAlbumLockCheck() const;
    bool fnAlbumObjOpenCheck() const;
    void fnDailyMissionRewardSetting();
    std::vector<const tagDAILYMISSIONREWARDINFO*> fnGetCurrentStepDailyReward(int step) const;
    void fnSetDailuMissionRewardNumber(int number);
    void fnDailyMissionRewardNumberInit();
    static int fnCoinCountPerLevel(int level);
    bool fnLevelUpRewardCheck(bool withPending) const;
    int fnLevelUpRewardCoinValue() const;
    void fnLevelUpRewardSaveUpdate();
    void fnRouleteDataDestroy() { m_vecRouleteData.clear(); }
    void fnThemeChangeInfoDestroy() { m_vecThemeInfo.clear(); }
    void fnAlbumDataDestroy() { m_vecAlbumData.clear(); }
    void fnEventInfoDataDestroy() { m_vecEventInfo.clear(); }

    // What the games and screens read
    const std::vector<tagPACKDATA>& getPackList() const { return m_vecPackData; }
    const std::vector<tagSTAGEPAGETITLE>& getStagePageTitleList() const { return m_vecStagePageTitle; }
    const std::vector<tagSLIDESTAGEDATA>& fnGetSlideStageList() const { return m_vecSlideStage; }
    const std::vector<tagSQUAREMAPDATA>& fnGetSquareMapList() const { return m_vecSquareMap; }
    const Size& fnGetFillMaxSize() const { return m_FillMaxSize; }
    const std::vector<tagPIPESTAGEINFO>& fnGetPipeStageList() const { return m_vecPipeStage; }
    const std::vector<tagUNBLOCKSTAGEINFO>& fnGetUnblockStageList() const { return m_vecUnblockStage; }
    const std::vector<std::string>& fnGetUncrossLineList() const { return m_vecUncrossLine; }
    const std::vector<std::string>& fnGetRollerSplatLineList() const { return m_vecRollerSplatLine; }
    const std::vector<tagTANGRAMSTAGEDATA>& fnGetTangramStageList() const { return m_vecTangramStage; }
    const std::vector<tagTANGRAMCOLORVALUE>& fnGetTangramColorList() const { return m_vecTangramColor; }
    const std::vector<tagALBUMDATA>& fnGetAlbumDataList() const { return m_vecAlbumData; }
    const std::vector<tagPACKAGEOPENCONDITION>& fnGetPackageOpenList() const { return m_vecPackageOpen; }
    int fnGetEventPercent() const { return m_nEventPercent; }
    int fnGetDailyMissionRewardNumber() const { return m_nDailyMissionRewardNumber; }
    int fnGetNoRewardADSCoolTime() const { return nNoRewardADSCoolTime; }
    bool isEventOn() const { return m_bEventOn; }
    /// The stage file under the folder that remote configuration chose for the game, or under the data folder
    /// when that folder lacks it.
    std::string stagePath(int game, std::string_view file) const;

private:
    std::vector<std::string> readStageLines(int game, std::string_view file) const;
    bool stageTableEmpty(EN_GAME_NAME game) const;
    tagPACKAGEOPENCONDITION* packageRules(int game);
    tagPACKAGEOPENCONDITIONDATA* packageRow(int game, int package);
    const tagPACKAGEOPENCONDITIONDATA* packageRow(int game, int package) const;
    const tagEVENTINFO* runningEvent() const;
    int currentLevel() const;
    int giftCoinLastLevel() const;

    std::vector<tagPACKDATA> m_vecPackData;
    std::vector<tagSTAGEPAGETITLE> m_vecStagePageTitle;
    int m_nCurPackage = 0;
    std::vector<tagSLIDESTAGEDATA> m_vecSlideStage;
    std::vector<tagSQUAREMAPDATA> m_vecSquareMap;
    std::vector<tagFILLBASICDATA> m_vecFillData;
    Size m_FillMaxSize;
    std::vector<tagPIPESTAGEINFO> m_vecPipeStage;
    std::vector<tagROULETEDATA> m_vecRouleteData;
    std::vector<tagUNBLOCKSTAGEINFO> m_vecUnblockStage;
    std::vector<tagPACKAGEOPENCONDITION> m_vecPackageOpen;
    std::vector<tagTHEMECHANGEINFO> m_vecThemeInfo;
    int m_nCurrentEventInfo = 0;
    std::vector<tagEVENTINFO> m_vecEventInfo;
    int m_nEventPercent = 0;
    bool m_bEventOn = false;
    std::vector<tagMAZEDASHDATA> m_vecMazeDash;
    std::vector<tagDAILYMISSIONREWARDINFO> m_vecDailyReward;
    int m_nDailyMissionRewardNumber = 0;
    std::vector<tagHUESTAGEINFO> m_vecHueStage;
    std::vector<tagHUELOCKINFO> m_vecHueLock;
    std::vector<std::string> m_vecUncrossLine;
    std::vector<std::string> m_vecRollerSplatLine;
    std::vector<tagTANGRAMSTAGEDATA> m_vecTangramStage;
    std::vector<tagTANGRAMCOLORVALUE> m_vecTangramColor;
    std::vector<tagALBUMDATA> m_vecAlbumData;
    bool m_bAlbumFirstOpen = false;
    tagFIREBASEREMOTECONFIG m_RemoteConfig;
    int nNoRewardADSCoolTime = kDefaultNoRewardADSCoolTime;

    static std::unique_ptr<GameData> sm_pGameData;
};

class TableRow;
/// One row of the maze table as the game reads it; the stage generator's check reads its rows the same way.
tagMAZEDASHDATA readMazeDash(const TableRow& row);
/// One row of the tangram table as the game reads it, read the same way by the stage generator's check.
tagTANGRAMSTAGEDATA readTangramStage(const TableRow& row);

} // namespace lumidor
