// The small tables of the extras: seasonal themes, events, roulette prizes, the album, daily and level-up rewards.
#include "data/CGameDataMgr.h"
#include "data/DataHost.h"
#include "data/FirstMatch.h"
#include "data/GameData.h"
#include "data/TableFile.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace lumidor {
namespace {

// The answer of fnGetCurrentTheme on a day that no period covers.
constexpr int kDefaultTheme = 1;
// Month times 100 plus day gives a number that sorts by date: 5 March is 305 and 20 December 1220.
// The factor must stay above 31, or days would run into the next month.
constexpr int kMonthKey = 100;
constexpr int kDrawHighest = 100;
constexpr float kPercent = 100;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
// Each album row has the columns DecoPos1 to DecoPos3 and DecoTime1 to DecoTime3.
constexpr int kDecorations = 3;
constexpr float kDecoTimeUnit = 100;
// The level has to be above this one, so the album opens at level 11.
constexpr int kAlbumOpenLevel = 10;
constexpr int kMissionsPerStep = 5;
constexpr int kFirstCoinLevel = 2;
constexpr int kCoinLevelBand = 10;
constexpr int kCoinsPerBand = 5;
// Each pair is a reward number and its coins. With five missions per step, 3 and 5 belong to step
// 1, 8 and 10 to step 2, 13 and 15 to step 3.
constexpr tagDAILYMISSIONREWARDINFO kDailyRewards[] = {{3, 20}, {5, 30}, {8, 40}, {10, 60}, {13, 60}, {15, 90}};

// The key under which progress is saved; another form of it would leave the saved progress unread.
std::string albumKey(int index) {
    return fmt::format("Album_{}", index);
}

/// The forms of the time left, longest first: days and hours, hours and minutes, minutes and seconds, seconds. The
/// language tables write them in their own words for the units, from this text on; English's stand in for a table
/// without them.
constexpr int kTimeLeftTexts = 749;
// The order is tied to the form numbers 0 to 3 in timeLeftText and to the language texts 749 to
// 752, so all three must change together.
constexpr std::array<std::string_view, 4> kTimeLeftForms{"%dd:%dh", "%dh:%dm", "%dm:%ds", "%ds"};

// Shows the two largest units and drops the rest: 93784 seconds are 1 day, 2 hours and more, so
// "1d:2h", and 3725 seconds give "1h:2m". Exactly 60 seconds already use the minutes form,
// "1m:0s".
std::string timeLeftText(int seconds) {
    const auto [form, numbers] =
        seconds >= kSecondsPerDay
            ? std::pair{0, std::array{seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour}}
        : seconds >= kSecondsPerHour
            ? std::pair{1, std::array{seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute}}
        : seconds >= kSecondsPerMinute
            ? std::pair{2, std::array{seconds / kSecondsPerMinute, seconds % kSecondsPerMinute}}
            : std::pair{3, std::array{seconds, 0}};
    std::string words = dataHost().textAt(kTimeLeftTexts + form);
    if (words.empty()) words = kTimeLeftForms[static_cast<std::size_t>(form)];
    // The numbers go into the form's places in their order; any other sign is the form's own.
    std::string text;
    std::size_t next = 0;
    for (std::size_t at = 0; at < words.size(); ++at) {
        // The test on next keeps a text with more than two places from reading past the numbers; a
        // third "%d" is copied as it stands, as is a '%' at the very end. The seconds form has one
        // place, so its second number, 0, goes unused.
        if (words[at] == '%' && at + 1 < words.size() && words[at + 1] == 'd' && next < numbers.size()) {
            text += std::to_string(numbers[next++]);
            // Steps over the 'd' of the place just filled, which would otherwise be copied after
            // the number.
            ++at;
        } else {
            text += words[at];
        }
    }
    return text;
}

tagALBUMDATA readAlbumEntry(const TableRow& row) {
    tagALBUMDATA entry{.Index = row.number("Index"),
                       .SortIndex = row.number("SortIndex"),
                       .OpenLevel = row.number("OpenLevel"),
                       .Name = row.number("Name"),
                       .OpenNeedCoin = parseIntList(row.text("OpenNeedCoin"), '#'),
                       .Folder = std::string(row.text("Folder"))};
    // The table holds only the design; the progress comes from the store, so the saved value must
    // be current before the album is read.
    entry.m_nProgress = store().getInt(albumKey(entry.Index));
    for (int i = 1; i <= kDecorations; ++i) {
        const Parts position(row.text(fmt::format("DecoPos{}", i)), '#');
        // A position that lacks either number is left out, while a time is added on every pass.
        // The two lists can differ in length, so each needs its own bounds test.
        if (position.has(0) && position.has(1))
            entry.m_vecDecoPos.push_back(
                {static_cast<float>(position.number(0)), static_cast<float>(position.number(1))});
        // The table holds hundredths: 250 becomes 2.5.
        entry.m_vecDecoTime.push_back(static_cast<float>(row.number(fmt::format("DecoTime{}", i))) / kDecoTimeUnit);
    }
    return entry;
}

} // namespace

void GameData::fnThemeChangeInfoRead() {
    m_vecThemeInfo = loadRecords("data/ThemeChangeInfo.csv", TableForm::Plain, [](const TableRow& row) {
        return tagTHEMECHANGEINFO{row.number("themeindex"), row.number("start_month"), row.number("start_day"),
                                  row.number("end_month"), row.number("end_day")};
    });
}

int GameData::fnGetCurrentTheme() const {
    const std::tm today = localTime(wallTime());
    // tm_mon counts from 0, hence the 1 added before the month is compared with the table's.
    const int day = (today.tm_mon + 1) * kMonthKey + today.tm_mday;
    // Periods are ranges of (month, day); one that ends before it starts runs over New Year.
    for (const tagTHEMECHANGEINFO& theme : m_vecThemeInfo) {
        const int start = theme.start_month * kMonthKey + theme.start_day;
        const int end = theme.end_month * kMonthKey + theme.end_day;
        // From 20 December to 5 January, start is 1220 and end 105: 1225 passes the first half of
        // the last test, 103 the second, and 600 neither. Both end days belong to the period, and
        // where periods overlap the earlier row wins.
        if (start <= end ? start <= day && day <= end : day >= start || day <= end) return theme.themeindex;
    }
    return kDefaultTheme;
}

// Both end times belong to the event. The pointer leads into m_vecEventInfo and is valid until
// that table is read again or destroyed; null means that no event runs now.
const tagEVENTINFO* GameData::runningEvent() const {
    const std::time_t now = wallTime();
    return firstWhere(m_vecEventInfo,
                      [now](const tagEVENTINFO& event) { return event.StartTime <= now && now <= event.EndTime; });
}

void GameData::fnEventInfoDataRead() {
    m_vecEventInfo = loadRecords("data/EventInfo.csv", TableForm::Plain, [](const TableRow& row) {
        tagEVENTINFO event{row.number("StartTime"), row.number("EndTime"), row.number("EventType"), {}};
        // "70#10@30#50" gives two pairs, weight 70 with 10 percent and weight 30 with 50 percent.
        for (const std::string_view pair : splitList(row.text("EventPercent"), '@')) {
            const Parts numbers(pair, '#');
            event.EventPercent.push_back({numbers.number(0), numbers.number(1)});
        }
        return event;
    });
    const tagEVENTINFO* event = runningEvent();
    const std::time_t now = wallTime();
    // A clock set back before the last event seen must not reopen an event.
    if (!event || now < store().getInt("EventInfoTime")) return;
    m_bEventOn = true;
    m_nCurrentEventInfo = event->EventType;
    // Reached only when now is not before the stored time, so this mark never moves back here.
    store().setInt("EventInfoTime", static_cast<int>(now));
}

void GameData::fneventInfoTime() {
    const tagEVENTINFO* event = runningEvent();
    // The clock alone is not enough: if the read turned the event down because of a clock set
    // back, m_bEventOn is not set by it and no time left is shown.
    if (!event || !m_bEventOn) return;
    m_nCurrentEventInfo = event->EventType;
    dataHost().showEventTimeLeft(timeLeftText(static_cast<int>(event->EndTime - wallTime())));
}

void GameData::fnEventPercentChoise() {
    const tagEVENTINFO* event = runningEvent();
    if (!event) return;
    const int draw = randomInt(0, kDrawHighest);
    int sum = 0;
    for (const tagEVENTINFOPERCENT& pair : event->EventPercent) {
        // Each pair covers the draws from the sum of the weights before it up to, but not
        // including, that sum plus its own. Weights 70 and 30 take 0 to 69 and 70 to 99. A draw
        // beyond the total picks no pair and leaves m_nEventPercent as it was.
        if (sum <= draw && draw < sum + pair.m_nWeight) {
            m_nEventPercent = pair.m_nPercent;
            return;
        }
        sum += pair.m_nWeight;
    }
}

int GameData::fnEventPercentValue(int value) const {
    // The cast cuts the fraction off: 25 percent of 50 is 12.5 and gives 12.
    return static_cast<int>(static_cast<float>(m_nEventPercent) / kPercent * static_cast<float>(value));
}

void GameData::fnReadRouleteData() {
    // The build category is asked only when the table is empty, so a change of category shows
    // after fnRouleteDataDestroy and a new read.
    if (!m_vecRouleteData.empty()) return;
    const char* file =
        dataHost().buildCategory() == eBUILD_CATEGORY::Television ? "data/RouleteData_TV.csv" : "data/RouleteData.csv";
    m_vecRouleteData = loadRecords(file, TableForm::Plain, [](const TableRow& row) {
        return tagROULETEDATA{.rewardtype = row.number("rewardtype"),
                              .where = row.number("where"),
                              .rewardpercent = row.number("rewardpercent"),
                              .rewardvalue = row.number("rewardvalue"),
                              .adsvalue = row.number("adsvalue"),
                              .dgree = row.number("dgree"),
                              .label = row.number("label"),
                              .img1 = std::string(row.text("img1")),
                              .img2 = std::string(row.text("img2"))};
    });
}

// Null when no row has both this place and this slot, or when the table has not been read.
const tagROULETEDATA* GameData::fnGetRouletData(eROULETE_WHERE_TYPE where, int slot) const {
    return firstWhere(m_vecRouleteData, [&](const tagROULETEDATA& row) {
        return row.where == static_cast<int>(where) && row.dgree == slot;
    });
}

void GameData::fnAlbumDataRead() {
    // fnGetAlbumCloudData calls this each time; the test spares a new read and keeps pointers into
    // the entries valid.
    if (!m_vecAlbumData.empty()) return;
    m_vecAlbumData = loadRecords("data/AlbumData.csv", TableForm::Plain, readAlbumEntry);
    if (!m_vecAlbumData.empty()) m_bAlbumFirstOpen = store().getBool("AlbumFirstOpen");
}

void GameData::fnAlbumDataUpdate(int index, int progress) {
    const auto entry = std::ranges::find(m_vecAlbumData, index, &tagALBUMDATA::Index);
    // Progress only rises, and an unknown index is ignored. A lower or equal value, such as an old
    // one from the cloud, writes nothing.
    if (entry == m_vecAlbumData.end() || entry->m_nProgress >= progress) return;
    entry->m_nProgress = progress;
    store().setInt(albumKey(index), progress);
    // Any first progress also opens the album for good, whatever the level, because
    // fnAlbumLockCheck accepts this flag alone.
    if (!m_bAlbumFirstOpen) {
        m_bAlbumFirstOpen = true;
        store().setBool("AlbumFirstOpen", true);
    }
}

std::string GameData::fnGetAlbumCloudData() {
    // The table may have been destroyed; without this read the text would be empty and carry no
    // progress.
    fnAlbumDataRead();
    std::string text;
    // Entries are joined as index!progress with '$' between them: "1!2$2!0" says 2 for entry 1 and
    // 0 for entry 2.
    for (const tagALBUMDATA& entry : m_vecAlbumData)
        text += fmt::format("{}{}!{}", text.empty() ? "" : "$", entry.Index, entry.m_nProgress);
    logDebug("### fnSetAlbumCloudData= {} ###", text);
    return text;
}

void GameData::fnSetAlbumCloudData(std::string_view text) {
    logDebug("### fnSetAlbumCloudData= {} ###", text);
    for (const std::string_view item : splitList(text, '$')) {
        const Parts parts(item, '!');
        // Goes through fnAlbumDataUpdate, so the larger of the local and the cloud progress stays.
        // The album must be loaded by then, as only loaded entries can match.
        if (parts.has(0) && parts.has(1)) fnAlbumDataUpdate(parts.number(0), parts.number(1));
    }
}

int GameData::currentLevel() const {
    return CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp);
}

bool GameData::fnFirstAlbumOpen() {
    // Answers true once: the flag set below is also stored, so later calls and later runs return
    // false.
    if (m_bAlbumFirstOpen || currentLevel() <= kAlbumOpenLevel) return false;
    m_bAlbumFirstOpen = true;
    store().setBool("AlbumFirstOpen", true);
    return true;
}

bool GameData::fnAlbumLockCheck() const {
    // True means that the album is open to the player, not that it is locked.
    return currentLevel() > kAlbumOpenLevel || m_bAlbumFirstOpen;
}

bool GameData::fnAlbumObjOpenCheck() const {
    const int level = currentLevel();
    const int coins = UserSaveData::getInstance()->m_nCoin;
    return std::ranges::any_of(m_vecAlbumData, [&](const tagALBUMDATA& entry) {
        if (entry.OpenLevel > level) return false;
        // Starts at the first decoration not yet bought and looks at every price from there: with
        // prices 50, 80 and 30, progress 1 and 40 coins, the 30 makes it true. A negative progress
        // is raised to 0 first, since as size_t it would become huge and skip all prices.
        for (std::size_t next = static_cast<std::size_t>(std::max(entry.m_nProgress, 0));
             next < entry.OpenNeedCoin.size(); ++next)
            if (entry.OpenNeedCoin[next] <= coins) return true;
        return false;
    });
}

void GameData::fnDailyMissionRewardSetting() {
    m_nDailyMissionRewardNumber = store().getInt("DailyMissionRewardNumber");
    // assign replaces the rows, so a second call does not double them, but it ends the validity of
    // pointers from fnGetCurrentStepDailyReward.
    m_vecDailyReward.assign(std::begin(kDailyRewards), std::end(kDailyRewards));
}

std::vector<const tagDAILYMISSIONREWARDINFO*> GameData::fnGetCurrentStepDailyReward(int step) const {
    std::vector<const tagDAILYMISSIONREWARDINFO*> rows;
    // Steps count from 1: step 2 takes numbers above 5 and up to 10, so 8 and 10. Step 0 finds
    // none.
    for (const tagDAILYMISSIONREWARDINFO& row : m_vecDailyReward)
        if (row.m_nRewardNumber > kMissionsPerStep * (step - 1) && row.m_nRewardNumber <= kMissionsPerStep * step)
            rows.push_back(&row);
    return rows;
}

void GameData::fnSetDailuMissionRewardNumber(int number) {
    // The number only rises, so a reward reached earlier cannot be reopened by a smaller one.
    if (number <= m_nDailyMissionRewardNumber) return;
    m_nDailyMissionRewardNumber = number;
    store().setInt("DailyMissionRewardNumber", number);
}

void GameData::fnDailyMissionRewardNumberInit() {
    // Written directly, because fnSetDailuMissionRewardNumber would refuse to go down to 0.
    m_nDailyMissionRewardNumber = 0;
    store().setInt("DailyMissionRewardNumber", 0);
}

int GameData::fnCoinCountPerLevel(int level) {
    // The integer division comes first and makes bands of ten levels: 2 to 9 give 5 coins, 10 to
    // 19 give 10, and 25 gives 2 * 5 + 5 = 15. Level 1 gives nothing.
    return level >= kFirstCoinLevel ? level / kCoinLevelBand * kCoinsPerBand + kCoinsPerBand : 0;
}

int GameData::giftCoinLastLevel() const {
    const int level = store().getInt("GiftCoinLastLevel");
    // A stored 0 counts as level 1, the level that earns no coins, so payment begins with level 2.
    return level == 0 ? 1 : level;
}

bool GameData::fnLevelUpRewardCheck(bool withPending) const {
    const int level = currentLevel();
    const int paid = giftCoinLastLevel();
    // Two different questions: without the pending experience, whether levels are still unpaid;
    // with it, whether the stage being cleared will raise the level. The second uses the paid
    // level only for the log.
    if (!withPending) {
        logDebug("### fnLevelUpRewardCheck nCurrentLevel = {} nGetGiftCoinLastLevel = {} ###", level, paid);
        return level > paid;
    }
    const int pending = CGameDataMgr::getShareGameDataManager()->getLevel_at_Exp(UserSaveData::getInstance()->m_nExp +
                                                                                 dataHost().pendingExp());
    logDebug("### fnLevelUpRewardCheck nCurrentLevel = {} nGetGiftCoinLastLevel = {} ###", pending, paid);
    return pending > level;
}

int GameData::fnLevelUpRewardCoinValue() const {
    int coins = 0;
    // Adds up every level since the last one paid: from 8 to 11 that is 5 + 10 + 10 = 25 coins.
    // With nothing owed the loop does not run and the result is 0.
    for (int level = giftCoinLastLevel() + 1; level <= currentLevel(); ++level) coins += fnCoinCountPerLevel(level);
    return coins;
}

void GameData::fnLevelUpRewardSaveUpdate() {
    // Marks all levels up to the current one as paid, so the coin value must be taken before this
    // call; afterwards it is 0 until the next level.
    store().setInt("GiftCoinLastLevel", currentLevel());
}

} // namespace lumidor
