// The rules that open a game's packages and its second tab, and the saved text of what is open.
#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/FirstMatch.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"

#include <algorithm>
#include <fmt/core.h>

namespace lumidor {
namespace {

// Turns a table of opening conditions, the saved text and the stages already cleared into flags
// that tell which packages, and which game's second tab, are open. The flags live in
// m_vecPackageOpen, one entry per game with its package rows. fnPackageOpenDataRead has to fill
// that list first: while it is empty the checks return false and saving does nothing. Afterwards a
// check or a purchase sets flags on the rows and writes the whole list back as one text. Packages
// count from 1 in the table but from 0 in the save data, and stages count from 1.
enum eNOMAL_CONDITION { eCONDITION_NONE, eCONDITION_FIRST_TAB_CLEARS, eCONDITION_PACKAGE_CLEARS };

constexpr const char* kOpenKey = "PackageOpenCondition";

// A digit is a set of flags, so one stage can be cleared on both tabs; the mask picks out the tab
// asked about.
bool clearedOn(int digit, bool secondTab) {
    return (digit & (secondTab ? eCLEAR_SECOND_TAB : eCLEAR_FIRST_TAB)) != 0;
}

struct GameSize {
    int packages = 0;
    int stages = 0;
};

// An unknown game gives zero packages and stages, so loops over it do nothing. The clamp keeps
// package indexes inside arrays of kMaxPackages and turns negative table values into 0.
GameSize sizeOf(int game) {
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    if (!info) return {};
    return {std::clamp(info->PackageCount, 0, kMaxPackages), std::clamp(info->StageCount, 0, kStageRowCells)};
}

/// Stages of the first-tab packages, at most PackageCount of them, whose digit passes the test.
template <class Test>
int countFirstTab(int game, GameSize size, Test test) {
    const UserSaveData* save = UserSaveData::getInstance();
    int count = 0;
    for (int package = 0; package < std::min(size.packages, kPackagesPerTab); ++package)
        for (int stage = 1; stage <= size.stages; ++stage) count += test(save->stageState(game, package, stage));
    return count;
}

int firstTabClears(int game, GameSize size) {
    return countFirstTab(game, size, [](int digit) { return clearedOn(digit, false); });
}

} // namespace

// The pointer leads into a vector, so adding another game may invalidate it. Null means the game
// has no rules.
tagPACKAGEOPENCONDITION* GameData::packageRules(int game) {
    return firstWith(m_vecPackageOpen, game, &tagPACKAGEOPENCONDITION::Game);
}

const tagPACKAGEOPENCONDITIONDATA* GameData::packageRow(int game, int package) const {
    const auto* rules = firstWith(m_vecPackageOpen, game, &tagPACKAGEOPENCONDITION::Game);
    if (!rules) return nullptr;
    return firstWith(rules->m_vecData, package, &tagPACKAGEOPENCONDITIONDATA::PackageNumber);
}

// Shares the const lookup; casting const away is sound because this overload runs on a non-const
// object.
tagPACKAGEOPENCONDITIONDATA* GameData::packageRow(int game, int package) {
    return const_cast<tagPACKAGEOPENCONDITIONDATA*>(std::as_const(*this).packageRow(game, package));
}

void GameData::fnPackageOpenDataRead() {
    for (const TableRow& row : loadTable("data/PackageOpenCondition.csv", TableForm::Enciphered)) {
        const int game = row.number("Game");
        // Looked up again for each row, since the emplace_back below may move the entries. Rows of
        // one game need not stand together in the table.
        tagPACKAGEOPENCONDITION* rules = packageRules(game);
        if (!rules) rules = &m_vecPackageOpen.emplace_back(tagPACKAGEOPENCONDITION{.Game = game});
        tagPACKAGEOPENCONDITIONDATA data{.NomalCondition = row.number("NomalCondition"),
                                         .ImmediatelyCondition = row.number("ImmediatelyCondition"),
                                         .NomalConditionValue = row.number("NomalConditionValue"),
                                         .ImmediatelyConditionValue = row.number("ImmediatelyConditionValue"),
                                         .PackageNumber = row.number("PackageNumber"),
                                         .titleIndex = row.number("titleIndex"),
                                         .textIndex = row.number("textIndex")};
        // This is only the starting state; the saved text and the played stages are applied over
        // it below.
        data.m_bOpened = data.ImmediatelyCondition == 0 && data.NomalCondition == eCONDITION_NONE;
        rules->m_vecData.push_back(data);
    }
    // Without rules there is nothing to apply, and saving would write an empty text over what the player paid for.
    if (m_vecPackageOpen.empty()) return;

    // The views split from this text point into it, so it has to stay a named local until the loop
    // ends.
    const std::string saved = store().getString(kOpenKey);
    const std::vector<std::string_view> games = splitList(saved, '!');
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Parts entry(games[i], '@');
        const Parts head(entry.text(0), '^');
        // Tab flags go by position, as they were written.
        if (head.number(1) == 1 && i < m_vecPackageOpen.size()) m_vecPackageOpen[i].m_bTabOpen = true;
        // Package flags go by game and package number, unlike the tab flags. A saved 0 also closes
        // a row that started open, and a saved package without a row is ignored.
        for (const std::string_view package : splitList(entry.text(1), '#')) {
            const Parts state(package, '^');
            if (state.number(0) <= 0 || !head.has(0)) continue;
            if (tagPACKAGEOPENCONDITIONDATA* row = packageRow(head.number(0), state.number(0)))
                row->m_bOpened = state.number(1) == 1;
        }
    }

    const UserSaveData* save = UserSaveData::getInstance();
    for (tagPACKAGEOPENCONDITION& rules : m_vecPackageOpen) {
        const GameSize size = sizeOf(rules.Game);
        // Marks packages with at least one stage cleared on their own tab; the inner loop stops at
        // the first one found.
        std::array<bool, kMaxPackages> played{};
        for (int package = 0; package < size.packages; ++package)
            for (int stage = 1; stage <= size.stages && !played[package]; ++stage)
                played[package] = clearedOn(save->stageState(rules.Game, package, stage), package >= kPackagesPerTab);
        // Compares the whole digit, so a stage cleared on both tabs is not counted here, though
        // firstTabClears does count it.
        const int firstTabOnly = countFirstTab(rules.Game, size, [](int digit) { return digit == eCLEAR_FIRST_TAB; });
        if (!rules.m_bTabOpen)
            rules.m_bTabOpen = std::ranges::any_of(rules.m_vecData, [&](const tagPACKAGEOPENCONDITIONDATA& row) {
                return row.NomalCondition == eCONDITION_FIRST_TAB_CLEARS && row.NomalConditionValue <= firstTabOnly;
            });
        // PackageNumber 3 looks at played[2]. The range test guards that index, as the number
        // comes from the table. This step opens rows and closes none.
        for (tagPACKAGEOPENCONDITIONDATA& row : rules.m_vecData)
            if (row.PackageNumber >= 1 && row.PackageNumber <= kMaxPackages && played[row.PackageNumber - 1])
                row.m_bOpened = true;
    }
    fnPackageOpenCheckSave();
}

bool GameData::fnPackageOpenCheck(EN_GAME_NAME game, int package) {
    tagPACKAGEOPENCONDITION* rules = packageRules(game);
    if (!rules) return false;
    if (const tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package); row && row->m_bOpened) return true;
    const GameSize size = sizeOf(dataHost().selectedGame());
    const UserSaveData* save = UserSaveData::getInstance();
    // Walks all rows instead of taking the first match, so several rows for one package act as
    // alternatives: one that holds is enough.
    for (tagPACKAGEOPENCONDITIONDATA& row : rules->m_vecData) {
        if (row.PackageNumber != package) continue;
        bool holds = false;
        switch (row.NomalCondition) {
        case eCONDITION_NONE: holds = true; break;
        case eCONDITION_FIRST_TAB_CLEARS: holds = firstTabClears(game, size) >= row.NomalConditionValue; break;
        case eCONDITION_PACKAGE_CLEARS:
            if (package >= 1 && package <= kPackagesPerTab) {
                int clears = 0;
                for (int stage = 1; stage <= size.stages; ++stage)
                    clears += clearedOn(save->stageState(game, package - 1, stage), false);
                holds = clears == row.NomalConditionValue;
            }
            break;
        // A condition number outside the enum leaves the package closed.
        default: break;
        }
        if (!holds) continue;
        row.m_bOpened = true;
        fnPackageOpenCheckSave();
        return true;
    }
    return false;
}

bool GameData::fnPackageTapOpenCheck(EN_GAME_NAME game) {
    tagPACKAGEOPENCONDITION* rules = packageRules(game);
    if (!rules) return false;
    // Once set, the flag is not worked out again, and the text is saved only when it changes. With
    // a row asking for 20 clears, 19 leave the tab closed and 20 open it.
    if (!rules->m_bTabOpen) {
        const int clears = firstTabClears(game, sizeOf(game));
        if (std::ranges::any_of(rules->m_vecData, [clears](const tagPACKAGEOPENCONDITIONDATA& row) {
                return row.NomalCondition == eCONDITION_FIRST_TAB_CLEARS && row.NomalConditionValue <= clears;
            })) {
            rules->m_bTabOpen = true;
            fnPackageOpenCheckSave();
        }
    }
    return rules->m_bTabOpen;
}

// Without a row for the package nothing changes and the result is false. A found row proves that
// the game has rules, so packageRules needs no null test here.
bool GameData::fnBuyPackageOpen(EN_GAME_NAME game, int package) {
    tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package);
    if (!row) return false;
    row->m_bOpened = true;
    packageRules(game)->m_bTabOpen = true;
    fnPackageOpenCheckSave();
    return true;
}

// Returns 0 when there is no row, which a caller cannot tell from a 0 in the table.
int GameData::fnPackageOpenImmediatelyValue(EN_GAME_NAME game, int package) const {
    const tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package);
    return row ? row->ImmediatelyConditionValue : 0;
}

int GameData::fnGetPackageMessageTitleIndex(EN_GAME_NAME game, int package) const {
    const tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package);
    return row ? row->titleIndex : 0;
}

int GameData::fnGetPackageMessageTextIndex(EN_GAME_NAME game, int package) const {
    const tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package);
    return row ? row->textIndex : 0;
}

void GameData::fnPackageOpenCheckSave() const {
    if (m_vecPackageOpen.empty()) return; // Unread rules must not erase what the player opened.
    std::string text;
    // Game 4 with its tab open, package 1 open and package 2 closed becomes "4^1@1^1#2^0". Games
    // are written in list order, because the reader matches tab flags by position.
    for (const tagPACKAGEOPENCONDITION& rules : m_vecPackageOpen) {
        if (!text.empty()) text += '!';
        text += fmt::format("{}^{}@", rules.Game, rules.m_bTabOpen ? 1 : 0);
        for (std::size_t i = 0; i < rules.m_vecData.size(); ++i)
            text += fmt::format("{}{}^{}", i ? "#" : "", rules.m_vecData[i].PackageNumber,
                                rules.m_vecData[i].m_bOpened ? 1 : 0);
    }
    store().setString(kOpenKey, text);
}

// Changes memory only and can also close a package. The new state reaches the store with the next
// fnPackageOpenCheckSave.
void GameData::fnPackageOpenUpdate(EN_GAME_NAME game, int package, bool open) {
    if (tagPACKAGEOPENCONDITIONDATA* row = packageRow(game, package)) row->m_bOpened = open;
}

} // namespace lumidor
