/*
 * Loads and frees the stage tables game by game, and keeps the VUVERIDUR packs together with the
 * state of their stages. fnLoadStageTable reads a table only while it is empty, and stagePath
 * chooses the folder by the suffix that fnPuzzleGameDataRemoteConfig set, so a configuration
 * affects only the tables read after it. HONEYCELL and ONELINE go to the data host instead. Stage
 * states live inside the loaded packs: fnClearSave and the cloud merge change them there, and
 * freeing the packs drops them.
 */
#include "data/GameData.h"

#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/FirstMatch.h"
#include "data/TableFile.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace lumidor {

std::unique_ptr<GameData> GameData::sm_pGameData;

namespace {

/// The twelve path colours, as the palette's link_1 to link_12 paint the pictures of each colour. Any two of them
/// stand well apart in lightness or hue on the dark board and on paper alike, so that a board of twelve pairs
/// never shows two lines a player could take for one.
constexpr std::array<Rgb, 12> kPathColors{{{232, 214, 0},
                                           {221, 34, 102},
                                           {17, 189, 239},
                                           {49, 238, 0},
                                           {255, 154, 7},
                                           {239, 153, 221},
                                           {17, 119, 255},
                                           {5, 190, 158},
                                           {199, 3, 255},
                                           {187, 84, 33},
                                           {0, 136, 12},
                                           {139, 118, 0}}};

/// The games whose tables go when the player returns to the game list, in the order they are freed.
constexpr EN_GAME_NAME kFreedOnGameList[] = {VUVERIDUR, ONELINE, HONEYCELL, SLIDE, REZIVIVEDUZ, FILL_ONE_LINE,
                                             PIPE,      UNBLOCK, MAZEDASH,  HUE,   TANGRAM};

/// A path through a cell off the board would send the game's hint to a cell that does not exist.
std::optional<tagDOTINFO> readPath(std::string_view text, int color, int width, int height) {
    // The colour number counts from 1 while the palette index counts from 0: the path at index 2
    // gets number 3 and the colour {17, 189, 239}.
    tagDOTINFO path{.m_nColor = color + 1, .m_Color = GameData::fnGetColorForIndex(color)};
    for (const int n : parseIntList(text, '#')) {
        // On a 5 by 5 board the cells 0 to 24 pass, and a single 25 rejects the whole path. The
        // product is taken as long long so that large sizes cannot overflow int. Without a
        // positive width and height there is no board to test against, and the test is skipped.
        if (width > 0 && height > 0 && (n < 0 || n >= static_cast<long long>(width) * height)) return std::nullopt;
        path.m_vecMapPos.push_back(gridCell(n, width));
    }
    // front() and back() below are undefined on an empty vector, so a path without cells has to
    // leave here.
    if (path.m_vecMapPos.empty()) return std::nullopt;
    path.m_vStartPos = path.m_vecMapPos.front();
    path.m_vEndPos = path.m_vecMapPos.back();
    return path;
}

} // namespace

// The package is taken from the host once, at construction, so the host must be installed before
// this object is made if its choice is to count.
GameData::GameData() : m_nCurPackage(dataHost().selectedPackage()) {}

GameData* GameData::getShareGameData() {
    // The small tables below are read only on the call that creates the object; later calls leave
    // here.
    if (sm_pGameData) return sm_pGameData.get();
    GameData* data = sharedInstance(sm_pGameData);
    data->fnThemeChangeInfoRead();
    data->fnEventInfoDataRead();
    data->fnDailyMissionRewardSetting();
    data->fnAlbumDataRead();
    return data;
}

void GameData::fnPuzzleGameDataRemoteConfig(std::string_view config) {
    // An empty configuration keeps the folders as they are instead of resetting them.
    if (config.empty()) return;
    const Parts tokens(config, '#');
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        logDebug("### fnPuzzleGameDataRemoteConfig = {} ###", tokens.text(i));
        // The position of a token is the game number: "0#1#0" gives game 1 the remote folder and
        // games 0 and 2 the plain one. Games past the last token keep their folder, and tokens
        // past the last game are only logged.
        if (i < kGameCount) m_RemoteConfig.folder[i] = tokens.number(i) == 1 ? kRemoteFolder : "";
    }
}

std::string GameData::fnGetPuzzleGameDataRemoteConfigAtGameIndex(int game) const {
    logDebug("### fnGetPuzzleGameDataRemoteConfigAtGameIndex nindex = {} ####", game);
    // A number that is no game gets an empty suffix, which leads stagePath to the plain data
    // folder.
    return isGame(game) ? m_RemoteConfig.folder[game] : std::string();
}

std::string GameData::stagePath(int game, std::string_view file) const {
    // With the suffix "/remote" a file a.csv becomes data/remote/a.csv, and with an empty one
    // data/a.csv.
    std::string path = fmt::format("data{}/{}", fnGetPuzzleGameDataRemoteConfigAtGameIndex(game), file);
    logDebug("### puzzle data remote config check {} ###", path);
    // A configuration may name a folder that this build does not carry; the game then plays its own stages rather
    // than none.
    if (!files().exists(path)) {
        std::string own = fmt::format("data/{}", file);
        // With an empty suffix both paths are the same and there was nothing to fall back from, so
        // no warning is logged. The path returned may still name a file that does not exist.
        if (own != path) logWarning("{} is missing; {} is read instead", path, own);
        return own;
    }
    return path;
}

bool GameData::stageTableEmpty(EN_GAME_NAME game) const {
    switch (game) {
    case VUVERIDUR: return m_vecPackData.empty();
    case SLIDE: return m_vecSlideStage.empty();
    case REZIVIVEDUZ: return m_vecSquareMap.empty();
    case FILL_ONE_LINE: return m_vecFillData.empty();
    case PIPE: return m_vecPipeStage.empty();
    case UNBLOCK: return m_vecUnblockStage.empty();
    case MAZEDASH: return m_vecMazeDash.empty();
    case HUE: return m_vecHueStage.empty();
    case UNCROSS: return m_vecUncrossLine.empty();
    case ROLLER_SPLAT: return m_vecRollerSplatLine.empty();
    case TANGRAM: return m_vecTangramStage.empty();
    // A game without a table here counts as not empty, which makes fnLoadStageTable return before
    // its switch.
    default: return false;
    }
}

void GameData::fnLoadStageTable(EN_GAME_NAME game) {
    // These two must be handled before the test for emptiness, which answers false for them and
    // would end the call without asking the host.
    if (game == HONEYCELL || game == ONELINE) {
        dataHost().loadHostStageTable(game);
        return;
    }
    // Keeps a loaded table in place, and with it the pointers into it and the stage states. A
    // table whose file gave no rows is still empty and is read again on the next call.
    if (!stageTableEmpty(game)) return;
    switch (game) {
    case VUVERIDUR: fnReadPackData(); break;
    case SLIDE: fnLoadSlideMap(); break;
    case REZIVIVEDUZ: fnLoadSquareMap(); break;
    case FILL_ONE_LINE: fnFillReadData(); break;
    case PIPE: fnPipeReadData(); break;
    case UNBLOCK: fnUnblockDataRead(); break;
    case MAZEDASH: fnReadMazeDashData(); break;
    case HUE: fnHueGameDataRead(); break;
    case UNCROSS: fnUncross_File_Load_Data(); break;
    case ROLLER_SPLAT: File_Load_Data_RollerSplat(); break;
    case TANGRAM: fnTangramDataRead(); break;
    default: break;
    }
}

void GameData::fnFreeStageTable(EN_GAME_NAME game) {
    switch (game) {
    // The clear counts and stage states go with the packs; the next load starts again from the
    // files.
    case VUVERIDUR: fnNumberLinkDataDestroy(); break;
    case HONEYCELL:
    case ONELINE: dataHost().freeHostStageTable(game); break;
    case SLIDE: fnSlideDestroy(); break;
    case REZIVIVEDUZ: fnSquareDestroy(); break;
    case FILL_ONE_LINE: fnFillDestroyData(); break;
    case PIPE: fnPipeDataDestroy(); break;
    case UNBLOCK: fnUnblockDataDestroy(); break;
    case MAZEDASH: fnDestroyMazeDashData(); break;
    case HUE: fnHueGameDataDestroy(); break;
    case TANGRAM: fnTangramDataDestroy(); break;
    default: break; // DEZADIRI reads its maps per stage; UNCROSS and ROLLER_SPLAT keep theirs once loaded.
    }
}

void GameData::fnFreeStageTablesForGameList() {
    for (const EN_GAME_NAME game : kFreedOnGameList) fnFreeStageTable(game);
}

void GameData::fnReadPackageOpenIfEmpty() {
    if (m_vecPackageOpen.empty()) fnPackageOpenDataRead();
}

// VUVERIDUR

void GameData::fnReadPackData() {
    // fnReadPackData is public and can be called without fnLoadStageTable's test; a second run
    // would append every pack again.
    if (!m_vecPackData.empty()) return;
    for (const TableRow& row : loadTable("data/datafile.csv")) {
        tagPACKDATA pack{.index = row.number("index"),
                         .packagetitle = row.number("packagetitle"),
                         .packagetext = row.number("packagetext"),
                         .packopen = row.number("packopen") != 0,
                         .stageopen = row.number("stageopen") != 0,
                         .datafilename = std::string(row.text("datafilename"))};
        // Each row of the index file names the stage file of its pack. The stages are read into
        // the local pack first, which is then moved into the list whole.
        const std::string path = stagePath(VUVERIDUR, fmt::format("{}.csv", pack.datafilename));
        fnReadStageData(&pack, path.c_str());
        m_vecPackData.push_back(std::move(pack));
    }
}

void GameData::fnReadStageData(tagPACKDATA* pack, const char* path) {
    if (!pack || !path) return;
    for (const TableRow& row : loadTable(path, TableForm::Enciphered)) {
        tagBAGICDATA stage{
            .stage = row.number("stage"), .size_w = row.number("size_w"), .size_h = row.number("size_h")};
        const std::vector<std::string_view> paths = splitList(row.text("dot"), '^');
        // k counts rejected paths too, so a dropped path does not shift the colours of those after
        // it: if the second is dropped, the third still has colour number 3.
        for (int k = 0; k < std::ssize(paths); ++k)
            if (auto dot = readPath(paths[k], k, stage.size_w, stage.size_h)) stage.dot.push_back(std::move(*dot));
        pack->m_vecStage.push_back(std::move(stage));
    }
    // The flag was stored as a comparison with 0, so any other number in the table arrives here as
    // 1 and opens all stages of the pack.
    if (pack->stageopen == 1)
        for (tagBAGICDATA& stage : pack->m_vecStage) stage.m_eState = eSTAGE_STATE_OPEN;
    // Gives each pack that has stages a place to start. Only a locked first stage is changed, so
    // another state is not overwritten.
    if (!pack->m_vecStage.empty() && pack->m_vecStage[0].m_eState == eSTAGE_STATE_LOCK)
        pack->m_vecStage[0].m_eState = eSTAGE_STATE_OPEN;
}

Rgb GameData::fnGetColorForIndex(int index) {
    // Indices 0 to 11 have a colour; a thirteenth path, at index 12, gets the default Rgb instead
    // of a read past the array.
    return index >= 0 && index < std::ssize(kPathColors) ? kPathColors[index] : Rgb{};
}

tagBAGICDATA* GameData::fnGetCurrentBagicData() {
    const GameInfoData* info =
        CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(dataHost().selectedGame());
    if (!info || m_vecPackData.empty()) return nullptr;
    // Stages lie in one row, package after package, with packages counted from 0 and stages from
    // 1. With 150 stages per package, package 2 and stage 5 give 2 * 150 + 5 - 1 = 304. The cast
    // keeps the product from overflowing int.
    const long long position =
        static_cast<long long>(dataHost().selectedPackage()) * info->StageCount + dataHost().selectedStage() - 1;
    // The position runs through the stages of the first pack only; one outside them gives null,
    // which callers must test.
    auto& stages = m_vecPackData.front().m_vecStage;
    return position >= 0 && position < std::ssize(stages) ? &stages[position] : nullptr;
}

tagPACKDATA* GameData::fnGetCurrentPackageData() {
    return firstWith(m_vecPackData, m_nCurPackage, &tagPACKDATA::index);
}

bool GameData::fnCurrentPackageClearCheck() {
    const tagPACKDATA* pack = fnGetCurrentPackageData();
    // True while exactly one clear is still to be counted: with 30 stages at a count of 29, not at
    // 30. A pack without stages never matches.
    return pack && pack->m_nClearCount + 1 == std::ssize(pack->m_vecStage);
}

void GameData::fnClearSave() {
    // Marks the loaded record only; with no current stage nothing happens.
    if (tagBAGICDATA* stage = fnGetCurrentBagicData()) stage->m_eState = eSTAGE_STATE_CLEAR;
}

void GameData::fnReadStagePageName() {
    for (const TableRow& row : loadTable("data/stage_page_name.csv"))
        m_vecStagePageTitle.push_back(
            {row.number("packageindex"), row.number("pageindex"), row.number("pagetitleindex")});
}

void GameData::fnSetStageInfoFromGoogleCloud(std::string_view key, std::string_view data) {
    if (data.empty()) return;
    logDebug("### fnSetStageInfoFromGoogleCloud czKey = {}, czData = {} ###", key, data);
    // The items are views into data, not copies, so they are valid only while the caller's text
    // lives. A '^' parts the items, a '*' the key from its value, a comma the stages and a '#' the
    // stage number from its state.
    std::vector<std::pair<std::string_view, std::string_view>> items;
    for (const std::string_view item : splitList(data, '^')) {
        const Parts parts(item, '*');
        if (parts.has(0) && parts.has(1)) items.emplace_back(parts.text(0), parts.text(1));
    }
    for (std::size_t i = 0; i < m_vecPackData.size() && i < items.size(); ++i) {
        tagPACKDATA& pack = m_vecPackData[i];
        // Items are matched by position as well as by key: item i is used only if it names pack i,
        // as "7_c" does for a pack with index 7. Otherwise the pack keeps its states.
        if (items[i].first != fmt::format("{}_c", pack.index)) continue;
        for (const std::string_view entry : splitList(items[i].second, ',')) {
            const Parts parts(entry, '#');
            const auto stage = std::ranges::find(pack.m_vecStage, parts.number(0), &tagBAGICDATA::stage);
            // Unknown stages are skipped, and a cleared stage is never taken back, so older cloud
            // data cannot undo progress.
            if (stage == pack.m_vecStage.end() || stage->m_eState == eSTAGE_STATE_CLEAR) continue;
            // The text carries the numeric values of the enum, so renumbering the states would
            // change the meaning of progress already saved.
            if (parts.number(1) == eSTAGE_STATE_OPEN) stage->m_eState = eSTAGE_STATE_OPEN;
            if (parts.number(1) == eSTAGE_STATE_CLEAR) {
                logDebug("### fnSetStageInfoFromGoogleCloud not eSTAGE_STATE::eSTAGE_STATE_CLEAR stage = {} ###",
                         stage->stage);
                stage->m_eState = eSTAGE_STATE_CLEAR;
                // Reached only when a stage changes to cleared, so merging the same data twice
                // does not count it twice.
                ++pack.m_nClearCount;
            }
        }
    }
}

} // namespace lumidor
