// The records of the design tables: levels, games, missions, package rules, themes, events, roulette and album.
#pragma once

#include "data/GameTypes.h"
#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace lumidor {

constexpr int kMissionTypeCount = 28;
constexpr int kDailySteps = 3;

struct PackageOpenData {
    int packIndex = 0;
    int CheckType = 0;
    std::string CheckValue;
};

struct UserExpData {
    int UserLevel = 0;
    int NeedExp = 0; ///< The experience at which this row's level is left.
};

struct GameInfoData {
    int GameType = NO_GAME;
    int PackageCount = 0;
    int StageCount = 0;
    int UnlockLevel = 0;
    int UnlockCoin = 0;
    int experienceClearStage = 0; ///< The highest stage cleared in try-out play.
    bool experienceADS = false;   ///< The try-out was granted by a video.
    std::vector<int> PackageNameIndex;
};

struct MissionData {
    int MissionType = 0;
    int SortIndex = 0;
    int GameType = 0;
    int MissionNameIndex = 0;
    int MissionTextIndex = 0;
    int ClearType = 0;
    int ClearLimitCount = 0;
    int RewardCount = 0;
};

struct tagBASICDAILYMISSION {
    int game = NO_GAME;
    int count = 0; ///< A stage number.
    bool done = false;
};

struct tagDAILYMISSIONDATA {
    int Day = 0;
    std::vector<tagBASICDAILYMISSION> Mission;
};

// Package-open rules

struct tagPACKAGEOPENCONDITIONDATA {
    int NomalCondition = 0; ///< 0 none, 1 first-tab clears, 2 the package's own clears.
    int ImmediatelyCondition = 0;
    int NomalConditionValue = 0;
    int ImmediatelyConditionValue = 0; ///< The coin price.
    int PackageNumber = 0;             ///< From 1.
    int titleIndex = 0;
    int textIndex = 0;
    bool m_bOpened = false;
};

struct tagPACKAGEOPENCONDITION {
    int Game = NO_GAME;
    bool m_bTabOpen = false;
    std::vector<tagPACKAGEOPENCONDITIONDATA> m_vecData;
};

// Themes, events, roulette, album, daily rewards

struct tagTHEMECHANGEINFO {
    int themeindex = 0;
    int start_month = 0;
    int start_day = 0;
    int end_month = 0;
    int end_day = 0;
};

struct tagEVENTINFOPERCENT {
    int m_nWeight = 0; ///< The pair's share of a draw from 0 to 100.
    int m_nPercent = 0;
};

struct tagEVENTINFO {
    int StartTime = 0; ///< Seconds since 1970, as is the end.
    int EndTime = 0;
    int EventType = 0;
    std::vector<tagEVENTINFOPERCENT> EventPercent;
};

struct tagROULETEDATA {
    int rewardtype = 0;
    int where = 0; ///< An eROULETE_WHERE_TYPE.
    int rewardpercent = 0;
    int rewardvalue = 0;
    int adsvalue = 0;
    int dgree = 0; ///< The slot on the wheel.
    int label = 0;
    std::string img1;
    std::string img2;
};

struct tagALBUMDATA {
    int Index = 0;
    int SortIndex = 0;
    int OpenLevel = 0;
    int m_nProgress = 0; ///< Decorations bought so far.
    int Name = 0;
    std::vector<int> OpenNeedCoin;
    std::vector<Vec2> m_vecDecoPos;
    std::vector<float> m_vecDecoTime;
    std::string Folder;
};

struct tagDAILYMISSIONREWARDINFO {
    int m_nRewardNumber = 0;
    int m_nRewardCoin = 0;
};

} // namespace lumidor
