/*
 * Loads the packed tables through the game's own managers and checks the rules that join them:
 * levels against experience, prices against coins earned, text numbers against the script,
 * identifiers against their reverse lookup. The PackedTables fixture registers a TablesHost, which
 * tells the game code the selected game and edition, and then starts Services on a temporary
 * profile, so each test begins as a new player. Where the parsed records lose something, such as a
 * closing separator or the row count, a test reads the raw table as well. Tests that change the
 * host or the save do so before they ask the managers.
 */
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <set>

// The design tables as the build packed them, read by the game's own readers: the rules the code leans on hold, and
// the game they make is fair.
namespace lumidor {
namespace {

const std::filesystem::path kAssets = LUMIDOR_ASSETS_DIR;

constexpr int kStagesPerPackage = 50;
// Stage numbers run on through the packages of a tab, fifty to each, so this is also the length of
// the string of clears for a first tab.
constexpr int kFirstTabStages = kPackagesPerTab * kStagesPerPackage;
/// The most experience one clear gives, and what a clear gives in each first-tab package and on the second tab.
constexpr int kMostExpPerClear = 400;
// Indexed by package from 0. The last three sit at the most one clear gives.
constexpr int kExpOfPackage[kPackagesPerTab] = {100, 150, 200, 250, 300, 350, 400, 400, 400};
constexpr int kExpOfSecondTab = 100;
/// The levels at which daily missions, the album and the skin offer arrive; a game unlocked there would be lost
/// among their notices.
constexpr int kGateLevels[] = {10, 11, 12};
// One of the gate levels above; no photo may open before it.
constexpr int kAlbumLevel = 11;
constexpr int kHintPrice = 50;
/// What a patient player may be asked for one game or package.
constexpr int kFairPrice = 1000;
// As many as a day has missions, so the first day can be filled with open games alone.
constexpr EN_GAME_NAME kFirstDayGames[] = {VUVERIDUR, FILL_ONE_LINE, REZIVIVEDUZ, UNBLOCK, SLIDE};
// Rows are counted from 0, so reaching row 366 takes 367 of them.
constexpr int kDailyRows = 367;
constexpr int kDailyMissions = 5;
constexpr int kRouletteSlots = 6;
constexpr int kMissionTiers = 9;
// A draw from 0 to 100 has 101 outcomes, both ends included.
constexpr int kEventDraws = 101;
// The area in which an album decoration may be placed, edges included.
constexpr float kDecoWidth = 586;
constexpr float kDecoHeight = 548;
/// The names of the games, in game order.
constexpr int kGameNameTexts = 200;
/// The text indices whose package names the analytics know.
const std::set<int> kPackageNameTexts = {130, 131, 132, 133, 136, 140, 141, 142, 143, 151, 152, 153,
                                         154, 155, 156, 157, 158, 159, 163, 164, 165, 166, 167, 168,
                                         169, 170, 171, 191, 192, 193, 194, 195, 196, 197, 198, 199};

// Answers from two plain fields, so a test can switch game or edition and the next call sees it.
class TablesHost : public DataHost {
public:
    EN_GAME_NAME selectedGame() const override { return game; }
    eBUILD_CATEGORY buildCategory() const override { return edition; }
    EN_GAME_NAME game = VUVERIDUR;
    eBUILD_CATEGORY edition = eBUILD_CATEGORY::Standard;
};

// Each test gets a new fixture, and with it a new profile folder and save.
class PackedTables : public testing::Test {
protected:
    PackedTables() {
        // Registered before the services start, so the host is in place for whatever asks it
        // during loading.
        setDataHost(&host);
        start();
    }
    ~PackedTables() override {
        // The reverse of the constructor: the services end while the host is still registered, and
        // the pointer is cleared before the host dies with the fixture.
        services.reset();
        setDataHost(nullptr);
    }

    /// A new player's run on the packed content.
    void start() {
        services.reset();
        services.emplace(ServiceOptions{.assetFolders = {kAssets}, .profile = profile.path(), .seed = 3});
        // Called for its effect, and the result is dropped: the save is fetched before a test
        // touches the managers.
        UserSaveData::getInstance()->Get_UserGameData();
    }

    static CGameDataMgr& tables() { return *CGameDataMgr::getShareGameDataManager(); }
    // A missing game is recorded as a failure and answered with an empty record, so the caller can
    // go on without a null check. ASSERT_TRUE is no choice here, as it needs a function that
    // returns void.
    static const GameInfoData& game(int type) {
        const GameInfoData* info = tables().getGameInfoData_at_GameType(type);
        EXPECT_TRUE(info) << "game " << type;
        static const GameInfoData none;
        return info ? *info : none;
    }
    /// The experience at which a level is reached.
    static int expOfLevel(int level) {
        // A level without a row gives -1, which cannot be mistaken for a threshold, since those
        // start at 0 and rise.
        const auto& levels = tables().getLevelList();
        const auto row = std::ranges::find(levels, level, &UserExpData::UserLevel);
        return row == levels.end() ? -1 : row->NeedExp;
    }

    // Declared before the services, so the folder outlives them.
    TempFolder profile;
    TablesHost host;
    // Optional, so that start() can end the services and build them again within one test.
    std::optional<Services> services;
};

/// The script's texts in the order the game numbers them, from 1.
std::vector<std::string> scriptTexts() {
    std::vector<std::string> texts;
    // A row without a text takes no number, while an empty text does. If the second row has none,
    // the third row's text becomes number 2.
    for (const TableRow& row : loadTable("Language/Language_en.csv"))
        if (const auto text = row.optionalText("Text")) texts.emplace_back(*text);
    return texts;
}

/// Empty for a number without a row, as the game shows it.
std::string textAt(const std::vector<std::string>& texts, int index) {
    // The range is checked first, as the indices come from tables; number 1 is texts[0].
    return index >= 1 && index <= std::ssize(texts) ? texts[index - 1] : std::string();
}

// The level lookup needs rows without gaps and thresholds that strictly rise, so that an amount of
// experience belongs to one level.
TEST_F(PackedTables, LevelsStartAtOneAndOutlastAllExperience) {
    const auto& levels = tables().getLevelList();
    // The first two rows are read by index below, and a single row would leave nothing to climb.
    ASSERT_GE(levels.size(), 2U);
    EXPECT_EQ(levels[0].UserLevel, 1);
    EXPECT_EQ(levels[0].NeedExp, 0);
    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].UserLevel, levels[i - 1].UserLevel + 1);
        EXPECT_GT(levels[i].NeedExp, levels[i - 1].NeedExp) << "level " << levels[i].UserLevel;
    }
    EXPECT_EQ(tables().getLevel_at_Exp(0), 1);
    EXPECT_EQ(tables().getPercent_at_Exp(0), 0.F);

    // Counts one clear of each stage in each game. The values of kExpOfPackage add up to 2550, so
    // a game's full first tab of fifty-stage packages is worth 50 * 2550 = 127500.
    long long everything = 0;
    for (const EN_GAME_NAME type : kAllGames) {
        const GameInfoData& info = game(type);
        for (int package = 0; package < info.PackageCount; ++package)
            everything += static_cast<long long>(info.StageCount) *
                          (package < kPackagesPerTab ? kExpOfPackage[package] : kExpOfSecondTab);
    }
    EXPECT_GT(levels.back().NeedExp, everything) << "the top level is never reached, so the gauge never sticks";
    // A gate level without a row would come back as -1.
    for (const int gate : kGateLevels) EXPECT_GE(expOfLevel(gate), 0) << gate;
}

TEST_F(PackedTables, EveryGameHasItsRowAndItsPackageNames) {
    const std::vector<std::string> texts = scriptTexts();
    // The raw rows are needed for the closing ^, which the parsed list of numbers no longer shows.
    const Table raw = loadTable("data/GameInfoData.csv");
    ASSERT_EQ(raw.size(), static_cast<std::size_t>(kGameCount));
    for (const TableRow& row : raw) EXPECT_TRUE(row.text("PackageNameIndex").ends_with('^')) << "every name ends by ^";

    for (const EN_GAME_NAME type : kAllGames) {
        SCOPED_TRACE(fmt::format("game {}", static_cast<int>(type)));
        const GameInfoData& info = game(type);
        EXPECT_EQ(info.StageCount, kStagesPerPackage);
        // DEZADIRI has the first tab only; the others have the full number of packages.
        EXPECT_EQ(info.PackageCount, type == DEZADIRI ? kPackagesPerTab : kMaxPackages);
        ASSERT_EQ(info.PackageNameIndex.size(), static_cast<std::size_t>(info.PackageCount));
        // A name must pass twice: its number is one the analytics know, and the script has a text
        // for it.
        for (const int name : info.PackageNameIndex) {
            EXPECT_TRUE(kPackageNameTexts.contains(name)) << name;
            EXPECT_FALSE(textAt(texts, name).empty()) << name;
        }
    }
}

TEST_F(PackedTables, SeveralGamesOpenAtOnceAndTheRestUnlockOneAtATime) {
    int open = 0;
    // Ordered by level, which the loop over neighbouring unlocks at the end relies on.
    std::map<int, EN_GAME_NAME> byLevel;
    for (const EN_GAME_NAME type : kAllGames) {
        SCOPED_TRACE(fmt::format("game {}", static_cast<int>(type)));
        const GameInfoData& info = game(type);
        // Holds for a new player, who stands at level 1: a game is open exactly if its unlock
        // level is 0 or 1.
        EXPECT_EQ(tables().fnGameOpenCheck(type), info.UnlockLevel <= 1);
        if (info.UnlockLevel <= 1) {
            ++open;
            continue;
        }
        // emplace refuses a level already taken, which is how two games on one level show up.
        EXPECT_TRUE(byLevel.emplace(info.UnlockLevel, type).second) << "only the first game of a level is announced";
        EXPECT_GE(info.UnlockCoin, 1) << "a locked game must be for sale, or buying it does nothing";
        EXPECT_LE(info.UnlockCoin, kFairPrice);
        EXPECT_EQ(tables().fnHowMuchGameOpenCoinCost(type), info.UnlockCoin);
        // Compares addresses: the lookup by level must lead to this very record, not to one like
        // it.
        EXPECT_EQ(tables().fnGetGameInfoData_at_Level(info.UnlockLevel), &info);
        EXPECT_FALSE(std::ranges::count(kGateLevels, info.UnlockLevel)) << info.UnlockLevel;
        // Above 0 rules out a missing level, which gives -1, as well as level 1, which starts at
        // 0.
        EXPECT_GT(expOfLevel(info.UnlockLevel), 0) << "the level exists";
    }
    EXPECT_GE(open, 4);
    EXPECT_GE(byLevel.size(), 5U);
    // Stricter than the check above, which also lets level 1 count as open.
    for (const EN_GAME_NAME first : kFirstDayGames) EXPECT_EQ(game(first).UnlockLevel, 0) << first;

    // One clear cannot cross two unlock levels, so no unlocked game goes unannounced; and they come steadily.
    int lastExp = 0;
    for (const auto& [level, type] : byLevel) {
        const int exp = expOfLevel(level);
        // The first unlock is measured from 0. With thresholds at 1000 and 1401, a player at 999
        // who gains 400 stands at 1399, past the first and short of the second.
        EXPECT_GT(exp - lastExp, kMostExpPerClear) << "level " << level;
        lastExp = exp;
    }
}

// A kind is a ladder of tiers with rising limits. The tiers of a kind share one name but may
// differ in wording, and the kinds together must fill the sort order without gaps.
TEST_F(PackedTables, MissionKindsAreAllThereWithShortLaddersAndOneName) {
    const std::vector<std::string> texts = scriptTexts();
    CGameDataMgr& manager = tables();
    ASSERT_EQ(manager.getMissionData_Count(), kMissionTypeCount);
    std::vector<int> sortIndices;
    // A count of one takes words of its own, as most languages say it in the singular.
    std::set<int> wordsForOne;
    std::set<int> wordsForMore;
    for (int kind = 0; kind < kMissionTypeCount; ++kind) {
        SCOPED_TRACE(fmt::format("kind {}", kind));
        const auto tiers = manager.getMissionData_atIndex(kind);
        // The first tier is read straight after, and again in the loop, so an empty ladder ends
        // the test here.
        ASSERT_FALSE(tiers.empty());
        EXPECT_LE(tiers.size(), static_cast<std::size_t>(kMissionTiers)) << "a tier is saved as one digit";
        sortIndices.push_back(tiers[0]->SortIndex);
        // Starting from 0 also forces the first limit to be at least 1.
        int lastLimit = 0;
        for (const MissionData* tier : tiers) {
            EXPECT_EQ(tier->MissionNameIndex, tiers[0]->MissionNameIndex) << "the name is never refreshed";
            EXPECT_GE(tier->RewardCount, 1);
            EXPECT_GT(tier->ClearLimitCount, lastLimit);
            lastLimit = tier->ClearLimitCount;
            EXPECT_FALSE(textAt(texts, tier->MissionNameIndex).empty());
            (tier->ClearLimitCount == 1 ? wordsForOne : wordsForMore).insert(tier->MissionTextIndex);
            const std::string description = textAt(texts, tier->MissionTextIndex);
            // The limit is put into the text at this mark; a text without it could not tell the
            // player how many.
            EXPECT_NE(description.find("%d"), std::string::npos) << description;
            // The clear type decides how high a limit can be and still be reached.
            switch (tier->ClearType) {
            case 0:
                // Ends the test before a wrong number is used to look up a game.
                ASSERT_TRUE(isGame(tier->GameType));
                // The limit may not exceed the packages of the first tab, even for a game that has
                // a second one.
                EXPECT_LE(tier->ClearLimitCount, std::min(game(tier->GameType).PackageCount, kPackagesPerTab));
                break;
            case 1: break;
            case 5: EXPECT_TRUE(kind >= 11 && kind <= 19) << "only these kinds count a package"; break;
            // Bounded by the number of games there are.
            case 6: EXPECT_LE(tier->ClearLimitCount, kGameCount); break;
            default: EXPECT_TRUE(tier->ClearType >= 2 && tier->ClearType <= 4) << tier->ClearType;
            }
        }
    }
    EXPECT_EQ(manager.getMissionData_atIndex(4)[0]->ClearType, 1) << "kind 4 is the hint ladder";
    // A text used with a limit of 1 may not also serve a higher limit, in any kind.
    for (const int words : wordsForOne) EXPECT_FALSE(wordsForMore.contains(words)) << "text " << words;
    std::ranges::sort(sortIndices);
    // Compared with 0, 1, 2 and so on after sorting, so a gap and a repeat both fail: 0, 1, 1, 3
    // is not 0, 1, 2, 3.
    std::vector<int> expected(kMissionTypeCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sortIndices, expected);
}

// Each step has a table of its own, and each row is one day: five entries parted by ^, each a game
// and a stage parted by #. The entry 3#27 means stage 27 of game 3.
TEST_F(PackedTables, AYearOfDailyMissionsFiveStagesADay) {
    for (int step = 1; step <= kDailySteps; ++step) {
        SCOPED_TRACE(fmt::format("step {}", step));
        const Table table = loadTable(fmt::format("data/DailyMIssion{}.csv", step));
        ASSERT_GE(table.size(), static_cast<std::size_t>(kDailyRows)) << "the last day of a leap year reads row 366";
        int position = 0;
        for (const TableRow& row : table) {
            const std::vector<std::string_view> missions = splitList(row.text("Mission"), '^');
            ASSERT_EQ(missions.size(), static_cast<std::size_t>(kDailyMissions)) << "row " << position;
            std::set<int> games;
            for (const std::string_view mission : missions) {
                const Parts parts(mission, '#');
                // Both halves must be there before they are read as numbers.
                ASSERT_TRUE(parts.has(0) && parts.has(1)) << mission;
                const int type = parts.number(0);
                const int stage = parts.number(1);
                EXPECT_TRUE(isGame(type)) << mission;
                EXPECT_TRUE(type != DEZADIRI && type != HUE) << mission << ": a locked one would not be replaced";
                games.insert(type);
                EXPECT_TRUE(stage >= 1 && stage < kFirstTabStages) << mission;
                // Dividing by fifty finds the package: stage 99 gives 1, but stage 100 gives 2,
                // one package too far, so multiples of fifty stay out.
                EXPECT_NE(stage % kStagesPerPackage, 0) << mission << ": would map into the next package";
            }
            // The set drops repeats, so it is smaller than the list if a game comes twice in one
            // day.
            EXPECT_EQ(games.size(), missions.size()) << "row " << position << ": five different games";
            ++position;
        }
    }
    // A new player's first day: five games, all open, each with a stage past its tutorial.
    const tagDAILYMISSIONDATA* first = tables().fnGetDailyMissionData();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Mission.size(), static_cast<std::size_t>(kDailyMissions));
    for (const tagBASICDAILYMISSION& mission : first->Mission) {
        EXPECT_TRUE(tables().fnGameOpenCheck(static_cast<EN_GAME_NAME>(mission.game))) << mission.game;
        EXPECT_GT(mission.count, 1) << mission.game;
    }
}

TEST_F(PackedTables, PackagesOpenByPlayOrForAFairPrice) {
    const std::vector<std::string> texts = scriptTexts();
    GameData& data = *GameData::getShareGameData();
    // Fills the list that fnGetPackageOpenList hands out, so it has to come first.
    data.fnPackageOpenDataRead();
    const auto& rules = data.fnGetPackageOpenList();
    ASSERT_EQ(rules.size(), static_cast<std::size_t>(kGameCount));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        SCOPED_TRACE(fmt::format("game {}", rules[i].Game));
        EXPECT_EQ(rules[i].Game, static_cast<int>(i)) << "tab flags are restored by position";
        ASSERT_EQ(rules[i].m_vecData.size(), static_cast<std::size_t>(game(rules[i].Game).PackageCount));
        EXPECT_FALSE(rules[i].m_bTabOpen);
        // p counts from 0 and PackageNumber from 1, so p is also the number of packages that come
        // before this one.
        for (std::size_t p = 0; p < rules[i].m_vecData.size(); ++p) {
            const tagPACKAGEOPENCONDITIONDATA& row = rules[i].m_vecData[p];
            SCOPED_TRACE(fmt::format("package {}", row.PackageNumber));
            EXPECT_EQ(row.PackageNumber, static_cast<int>(p) + 1);
            EXPECT_EQ(row.m_bOpened, p == 0) << "only the first package is open at the start";
            EXPECT_NE(row.NomalCondition, 2) << "it compares the package's own clears, so it is no play rule";
            // A condition of 0 leaves nothing to play for or to buy, so such a row may carry no
            // price and the checks below do not apply to it.
            if (row.NomalCondition == 0) {
                EXPECT_EQ(row.ImmediatelyCondition, 0) << "with no play condition it opens at its first check";
                EXPECT_EQ(row.ImmediatelyConditionValue, 0);
                continue;
            }
            EXPECT_EQ(row.NomalCondition, 1);
            EXPECT_GE(row.NomalConditionValue, 1);
            // Package 3 has two before it and may ask for 100 clears at most; on the second tab
            // the bound stays at a full first tab. For the first package the bound is 0, below the
            // least value of 1, so it cannot have a play condition at all.
            EXPECT_LE(row.NomalConditionValue, kStagesPerPackage * std::min<int>(static_cast<int>(p), kPackagesPerTab))
                << "the stages it asks for lie in the packages before it";
            EXPECT_NE(row.ImmediatelyCondition, 0);
            EXPECT_TRUE(row.ImmediatelyConditionValue >= 1 && row.ImmediatelyConditionValue <= kFairPrice);
            EXPECT_FALSE(textAt(texts, row.titleIndex).empty());
            EXPECT_FALSE(textAt(texts, row.textIndex).empty());
        }
    }

    // 25 clears in the first package of a game open its second; the third waits.
    std::string digits(kFirstTabStages, '0');
    // One digit a stage, 1 for a clear; the rest of the tab stays at 0.
    std::fill_n(digits.begin(), 25, '1');
    UserSaveData::getInstance()->setting_UserMapData(PIPE, digits);
    // The host must name the game whose clears were just written before the checks run.
    host.game = PIPE;
    EXPECT_TRUE(data.fnPackageOpenCheck(PIPE, 2));
    EXPECT_FALSE(data.fnPackageOpenCheck(PIPE, 3));
    // Clears in one game may not open a package of another.
    EXPECT_FALSE(data.fnPackageOpenCheck(VUVERIDUR, 2));
}

// Adds up the coins of the mission tiers and the level-ups, leaving out clear types 1 and 2, and
// sets them against the unlock prices of all games.
TEST_F(PackedTables, MissionsAndLevelUpsAlonePayForEveryGame) {
    // No video watched and no hint used.
    long long earned = 0;
    for (int kind = 0; kind < kMissionTypeCount; ++kind)
        for (const MissionData* tier : tables().getMissionData_atIndex(kind))
            if (tier->ClearType != 1 && tier->ClearType != 2) earned += tier->RewardCount;
    // Level-up coins come from a formula on the level, not from a column of the table.
    for (const UserExpData& level : tables().getLevelList()) earned += GameData::fnCoinCountPerLevel(level.UserLevel);
    long long games = 0;
    for (const EN_GAME_NAME type : kAllGames) games += game(type).UnlockCoin;
    // Strictly more than the prices plus one hint, so a player who has bought every game can still
    // pay for a hint.
    EXPECT_GT(earned, games + kHintPrice);
}

TEST_F(PackedTables, RouletteSlotsAreComplete) {
    const std::vector<std::string> texts = scriptTexts();
    for (const auto edition : {eBUILD_CATEGORY::Standard, eBUILD_CATEGORY::Television}) {
        SCOPED_TRACE(fmt::format("edition {}", static_cast<int>(edition)));
        // The edition is set before the restart, so the data is read anew under it.
        host.edition = edition;
        start();
        GameData& data = *GameData::getShareGameData();
        data.fnReadRouleteData();
        // Chosen here by edition, so that the raw rows counted below belong to the same table the
        // game reads.
        const Table raw =
            loadTable(edition == eBUILD_CATEGORY::Television ? "data/RouleteData_TV.csv" : "data/RouleteData.csv");
        // One table holds the slots of both wheels, told apart by the "where" column.
        for (const auto where : {eROULETE_WHERE_TYPE::Hud, eROULETE_WHERE_TYPE::Result}) {
            SCOPED_TRACE(fmt::format("where {}", static_cast<int>(where)));
            EXPECT_EQ(std::ranges::count_if(
                          raw, [&](const TableRow& row) { return row.number("where") == static_cast<int>(where); }),
                      kRouletteSlots)
                << "the wheel lands by position";
            for (int slot = 0; slot < kRouletteSlots; ++slot) {
                const tagROULETEDATA* row = data.fnGetRouletData(where, slot);
                // The lookup can come back without a row, and the checks below read through the
                // pointer.
                ASSERT_TRUE(row) << "slot " << slot;
                // At 0 a slot would be painted on the wheel and never be drawn.
                EXPECT_GE(row->rewardpercent, 1);
                EXPECT_FALSE(row->img1.empty());
                // The reward type decides which column has to be filled: an amount for 1, a second
                // picture for 2, a text for 3 and 4. Other types fail.
                switch (row->rewardtype) {
                case 1: EXPECT_GE(row->rewardvalue, 1); break;
                case 2: EXPECT_FALSE(row->img2.empty()); break;
                case 3:
                case 4: EXPECT_FALSE(textAt(texts, row->label).empty()) << row->label; break;
                default: ADD_FAILURE() << "reward type " << row->rewardtype;
                }
                if (where == eROULETE_WHERE_TYPE::Result) {
                    EXPECT_EQ(row->rewardtype, 1)
                        << "the gift box shows coins only, and a hint would meet a solved board";
                }
            }
        }
    }
}

TEST_F(PackedTables, AlbumPhotosHaveTheirLayersAndDecorations) {
    const std::vector<std::string> texts = scriptTexts();
    const auto& album = GameData::getShareGameData()->fnGetAlbumDataList();
    ASSERT_FALSE(album.empty());
    std::set<int> indices;
    std::vector<int> sortIndices;
    for (const tagALBUMDATA& photo : album) {
        SCOPED_TRACE(fmt::format("photo {}", photo.Index));
        // insert reports a number already present, and two photos with one number would share
        // their progress.
        EXPECT_TRUE(indices.insert(photo.Index).second) << "the index keys the saved progress";
        sortIndices.push_back(photo.SortIndex);
        EXPECT_GE(photo.OpenLevel, kAlbumLevel);
        EXPECT_FALSE(textAt(texts, photo.Name).empty());
        EXPECT_FALSE(photo.Folder.empty());
        // One price for each layer, hence four.
        EXPECT_EQ(photo.OpenNeedCoin.size(), 4U) << "the gauge grows by a quarter a layer";
        EXPECT_TRUE(
            std::ranges::all_of(photo.OpenNeedCoin, [](int price) { return price >= 1 && price <= kFairPrice; }));
        EXPECT_LE(photo.m_vecDecoPos.size(), 3U);
        // Edges count as inside: x may be 586 but not 587.
        for (const Vec2& at : photo.m_vecDecoPos)
            EXPECT_TRUE(at.x >= 0 && at.x <= kDecoWidth && at.y >= 0 && at.y <= kDecoHeight) << at.x << "," << at.y;
    }
    std::ranges::sort(sortIndices);
    // Sorted, the values must equal their own positions, which allows neither a gap nor a repeat.
    for (std::size_t i = 0; i < sortIndices.size(); ++i) EXPECT_EQ(sortIndices[i], static_cast<int>(i));
    // Found by its number, not its place, as the rows may stand in any order.
    const auto canada = std::ranges::find(album, 1, &tagALBUMDATA::Index);
    ASSERT_NE(canada, album.end()) << "the album notice shows photo 1 by name";
    EXPECT_EQ(canada->Folder, "001_canada");
    EXPECT_EQ(canada->m_vecDecoPos.size(), 3U);
}

TEST_F(PackedTables, EventsAndThemesAreWellFormed) {
    const Table events = loadTable("data/EventInfo.csv");
    ASSERT_FALSE(events.empty());
    for (const TableRow& row : events) {
        SCOPED_TRACE(row.number("StartTime"));
        EXPECT_LT(row.number("StartTime"), row.number("EndTime"));
        EXPECT_TRUE(row.number("EventType") == 1 || row.number("EventType") == 2) << "only these two act";
        int weights = 0;
        // Pairs are parted by @ and their halves by #, first the weight and then the bonus. In
        // 60#10@41#20 the weights add up to 60 + 41 = 101, which passes.
        for (const std::string_view pair : splitList(row.text("EventPercent"), '@')) {
            const Parts numbers(pair, '#');
            weights += numbers.number(0);
            EXPECT_GT(numbers.number(1), 0);
            EXPECT_EQ(numbers.number(1) % 10, 0) << "the bonus mark shows tenths";
        }
        EXPECT_EQ(weights, kEventDraws) << "a draw runs from 0 to 100";
    }
    const Table themes = loadTable("data/ThemeChangeInfo.csv");
    // Each month is checked by itself; the two are not compared, so a span may run over the new
    // year.
    for (const TableRow& row : themes)
        for (const char* month : {"start_month", "end_month"})
            EXPECT_TRUE(row.number(month) >= 1 && row.number(month) <= 12);
}

TEST_F(PackedTables, SkinsAreTheTwoThatHaveRules) {
    std::vector<int> indices;
    std::vector<int> sortIndices;
    for (const TableRow& row : loadTable("data/skinData.csv")) {
        indices.push_back(row.number("index"));
        sortIndices.push_back(row.number("sortindex"));
        EXPECT_FALSE(row.text("folder").empty());
    }
    // Order matters here, since the first row is the default; the sort indices below are sorted
    // first and may stand in either order.
    EXPECT_THAT(indices, testing::ElementsAre(0, 1)) << "the first row is the default skin";
    std::ranges::sort(sortIndices);
    EXPECT_THAT(sortIndices, testing::ElementsAre(0, 1));
}

} // namespace
} // namespace lumidor

namespace lumidor {
namespace {

// The pair-linking stages, deciphered and read by the game's own reader: one pack, every package's stages in a row,
// and each stage's solution filling its square board.
TEST_F(PackedTables, PairLinkingStagesReachTheGameWhole) {
    GameData& data = *GameData::getShareGameData();
    // Stage tables are loaded on demand, one game at a time, and released by the matching call at
    // the end.
    data.fnLoadStageTable(VUVERIDUR);
    const auto& packs = data.getPackList();
    // Ends the test before the first pack is read if there is none.
    ASSERT_EQ(packs.size(), 1U);
    const auto& stages = packs[0].m_vecStage;
    ASSERT_EQ(std::ssize(stages), game(VUVERIDUR).PackageCount * game(VUVERIDUR).StageCount);
    for (int i = 0; i < std::ssize(stages); ++i) {
        const tagBAGICDATA& stage = stages[i];
        // Numbers run on across packages, so with fifty stages each the second package starts at
        // stage 51.
        EXPECT_EQ(stage.stage, i + 1);
        EXPECT_EQ(stage.size_w, stage.size_h) << "stage " << i + 1;
        // The lengths of all lines must add up to the area: 25 cells on a board of 5 by 5.
        std::size_t cells = 0;
        for (const tagDOTINFO& dot : stage.dot) cells += dot.m_vecMapPos.size();
        EXPECT_EQ(cells, static_cast<std::size_t>(stage.size_w * stage.size_h)) << "stage " << i + 1;
    }
    EXPECT_EQ(stages.front().size_w, 5);
    EXPECT_GE(stages.back().size_w, 10);
    // Frees what the stages above refer to, so it has to stay last.
    data.fnFreeStageTable(VUVERIDUR);
}

TEST_F(PackedTables, EveryWiringMapIsThereEnciphered) {
    for (int package = 1; package <= game(DEZADIRI).PackageCount; ++package)
        for (int stage = 1; stage <= game(DEZADIRI).StageCount; ++stage) {
            // Packages and stages are counted from 1 in these paths: map/2/7.map is stage 7 of
            // package 2.
            const std::string name = fmt::format("map/{}/{}.map", package, stage);
            const std::string text = loadText(name, TableForm::Enciphered);
            // The mark is looked for after deciphering, so a file that is there but does not
            // decipher to a map also fails.
            EXPECT_NE(text.find("#,"), std::string::npos) << name;
        }
}

// Goes from game and package to the identifier and back again through two reverse lookups. Their
// second argument picks the answer: 1 the game, 2 the package.
TEST_F(PackedTables, EveryPackageAchievementHasItsOwnIdentifier) {
    std::set<std::string> ids;
    int first = 0;
    int second = 0;
    for (int game = 0; game < kGameCount; ++game)
        for (int package = 0; package < kMaxPackages; ++package) {
            const std::string id = achievementId(game, package);
            // Pairs without an achievement give an empty identifier and are passed over.
            if (id.empty()) continue;
            ids.insert(id);
            const bool inFirst = UserSaveData::fnGetGameNameFromAchievementID(id, 1) == game;
            const bool inSecond = UserSaveData::fnGetGameNameFromAchievementID1(id, 1) == game;
            // Exactly one of the two lookups may know an identifier; the package is then asked of
            // that one.
            EXPECT_NE(inFirst, inSecond) << id;
            EXPECT_EQ(inFirst ? UserSaveData::fnGetGameNameFromAchievementID(id, 2)
                              : UserSaveData::fnGetGameNameFromAchievementID1(id, 2),
                      package);
            EXPECT_EQ(UserSaveData::fnGetGameNameFromAchievementID(id, 3), -1);
            (inFirst ? first : second)++;
        }
    // The counters count each identifier and the set drops repeats, so 117 + 72 = 189 distinct
    // ones means that none is used twice.
    EXPECT_EQ(ids.size(), 189U);
    EXPECT_EQ(first, 117);
    EXPECT_EQ(second, 72);
    EXPECT_EQ(achievementId(ROLLER_SPLAT, 0), "");
    EXPECT_EQ(achievementId(PIPE, 9), "");
    EXPECT_EQ(achievementId(DEZADIRI, 9), "");

    // DEZADIRI's two stage achievements and the leaderboards have identifiers of their own.
    for (const int stage : {4, 11}) EXPECT_TRUE(ids.insert(stageAchievementId(DEZADIRI, 1, stage)).second) << stage;
    // Another stage or another package has no stage achievement and gives an empty identifier.
    EXPECT_EQ(stageAchievementId(DEZADIRI, 1, 5), "");
    EXPECT_EQ(stageAchievementId(DEZADIRI, 0, 4), "");
    std::set<std::string> boards;
    for (const TableRow& row : loadTable("data/GamesService.csv"))
        if (row.text("kind") == "leaderboard") boards.emplace(row.text("id"));
    EXPECT_THAT(boards, testing::UnorderedElementsAre(kPlayerLevelBoard, kTotalClearsBoard));
    // Added to the same set, so a leaderboard may not share an identifier with an achievement.
    for (const std::string& board : boards) EXPECT_TRUE(ids.insert(board).second) << board;
}

TEST_F(PackedTables, EachAchievementIsTitledByItsGamesOwnName) {
    const std::vector<std::string> texts = scriptTexts();
    int titled = 0;
    for (const TableRow& row : loadTable("data/GamesService.csv")) {
        if (row.text("kind") == "leaderboard") continue;
        const int gameType = row.number("game");
        ASSERT_TRUE(isGame(gameType)) << row.text("id");
        // Game names lie in a row in game order, so game 3 is named by text 203.
        const std::string name = textAt(texts, kGameNameTexts + gameType);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(row.text("title").starts_with(name + ": ")) << row.text("title") << " is not one of " << name;
        ++titled;
    }
    // The 189 package achievements and the two stage achievements of DEZADIRI.
    EXPECT_EQ(titled, 191);
}

} // namespace
} // namespace lumidor
