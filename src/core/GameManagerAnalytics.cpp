// The coin-change event, the game and package labels of stage events, and the 28 reminders.
#include "core/GameManager.h"
#include "data/Achievements.h"
#include "data/CGameDataMgr.h"
#include "data/UserSaveData.h"
#include "engine/Services.h"
#include "platform/GameJniHelper.h"
#include "platform/Host.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>

namespace lumidor {
namespace {

constexpr int kReminderDays = 28;
constexpr int kReminderTitleText = 259;
// Body texts are this plus 1 to 28, so rows 261 to 288 of the text table have to hold the reminder
// bodies.
constexpr int kReminderBodyBase = 260;
constexpr int kReminderShuffles = 50;
constexpr int kSecondsPerDay = 86400;
/// 17:00 in seconds after midnight.
constexpr int kReminderTimeOfDay = 17 * 3600;

// Indexed by the EN_GAME_NAME value, so the order has to follow that enum; a game inserted there
// needs its label at the same position here.
constexpr std::array<std::string_view, kGameCount> kGameLabels{
    "Number Link",     "Hexa Block", "One-Touch Puzzle", "Dez Adiri", "Sliding Puzzle", "Square Block", "Fill Line",
    "Touch & Connect", "Escape",     "Maze Run",         "Hue",       "Uncross",        "RollerSplat",  "Tangram"};

// Keyed by the text index of a package's name, not by package number. Several indexes share a
// label, as 151, 163 and 192 all give "Variety A", but an index should appear once, since the
// search stops at its first match.
constexpr std::array<std::pair<int, std::string_view>, 36> kPackageLabels{{
    {130, "Beginner A"},   {131, "Beginner B"},   {132, "Skilled A"}, {133, "Skilled B"},    {136, "Master"},
    {140, "Advanced A"},   {141, "Advanced B"},   {142, "Expert A"},  {143, "Expert B"},     {151, "Variety A"},
    {163, "Variety A"},    {192, "Variety A"},    {152, "Variety B"}, {164, "Variety B"},    {194, "Variety B"},
    {153, "Variety C"},    {165, "Variety C"},    {195, "Variety C"}, {197, "Variety D"},    {154, "Rainbow A"},
    {155, "Rainbow B"},    {156, "Rainbow C"},    {157, "Rainbow D"}, {158, "Specialist A"}, {170, "Specialist A"},
    {159, "Specialist B"}, {171, "Specialist B"}, {191, "4 Mania"},   {193, "5 Mania"},      {196, "6 Mania A"},
    {198, "6 Mania B"},    {199, "6 Mania C"},    {166, "9 Mania"},   {167, "10 Mania"},     {168, "11 Mania"},
    {169, "12 Mania"},
}};

std::string_view directionWord(eFIREBASE_COIN_CHANGE change) {
    switch (change) {
    case eFIREBASE_COIN_CHANGE::Get: return "get";
    case eFIREBASE_COIN_CHANGE::Use: return "use";
    }
    return "";
}

// The enum value is the position in the table: 0 and 4 name no kind and hold blanks, which keeps
// Video at 5 and Hint at 11. A new kind needs its word at its own number.
std::string_view kindWord(eFIREBASE_COIN_CHANGE_KIND kind) {
    constexpr std::array<std::string_view, 12> kWords{"",          "attendance", "daily", "global", "",     "video",
                                                      "roulette1", "roulette2",  "box",   "mode",   "pack", "hint"};
    // A negative value becomes a huge unsigned index, so the single upper-bound test covers both
    // ends.
    const auto index = static_cast<std::size_t>(kind);
    return index < kWords.size() ? kWords[index] : "";
}

} // namespace

std::string stageLabel(EN_GAME_NAME game, EN_PACKAGE_NAME package, int stage) {
    // A missing row or a short name list gives the empty label.
    const GameInfoData* info = CGameDataMgr::getShareGameDataManager()->getGameInfoData_at_GameType(game);
    // The null test has to come first, and the range test before the cast to an index below.
    // std::ssize is signed, so a negative package is not compared as a large unsigned number.
    const bool named = info && package >= 0 && package < std::ssize(info->PackageNameIndex);
    const std::string packageLabel =
        named ? GameManager::fnFirebaseLogPackageName(info->PackageNameIndex[static_cast<std::size_t>(package)]) : "";
    // Game "Hue", name text 130 and stage 7 give "Hue_Beginner A_stage_07"; without a package
    // label the two underscores meet, as in "Hue__stage_07". Stage 100 would print all three
    // digits.
    return fmt::format("{}_{}_stage_{:02d}", GameManager::fnFirebaseLogGameName(game), packageLabel, stage);
}

// The range check guards the array access, which does no check of its own.
std::string GameManager::fnFirebaseLogGameName(EN_GAME_NAME game) {
    return isGame(game) ? std::string(kGameLabels[static_cast<std::size_t>(game)]) : std::string();
}

std::string GameManager::fnFirebaseLogPackageName(int textIndex) {
    const auto found = std::ranges::find(kPackageLabels, textIndex, &std::pair<int, std::string_view>::first);
    return found == kPackageLabels.end() ? std::string() : std::string(found->second);
}

// Joins direction, kind and amount into one value: Get, Daily and 50 are sent as "get_daily_50".
void GameManager::fnFireBaseCoinChange(eFIREBASE_COIN_CHANGE change, eFIREBASE_COIN_CHANGE_KIND kind, int amount) {
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog(
        "coin_Event", "coin_change", fmt::format("{}_{}_{}", directionWord(change), kindWord(kind), amount));
}

// Schedules one reminder a day for 28 days under the ids "1" to "28", all with the same title and
// each with a different body. With push off it returns before anything reaches the host.
void GameManager::fnNotificationSetting() {
    if (m_bPushOff) return;
    std::array<int, kReminderDays> bodies{};
    std::iota(bodies.begin(), bodies.end(), 1);
    constexpr int kHalf = kReminderDays / 2;
    // Each swap trades a place in the first half (0 to 13) with one in the second (14 to 27).
    // Swapping only reorders the numbers 1 to 28, so no body repeats within a run.
    for (int i = 0; i < kReminderShuffles; ++i)
        std::swap(bodies[static_cast<std::size_t>(randomInt(0, kHalf - 1))],
                  bodies[static_cast<std::size_t>(randomInt(kHalf, kReminderDays - 1))]);
    const std::time_t now = wallTime();
    const std::tm local = localTime(now);
    // Takes the local hours and minutes off the current time and adds 17 hours; the seconds stay
    // in. At 09:30:20 that adds 61200 - 32400 - 1800 = 27000 s, which lands on 17:00:20.
    const long long today = static_cast<long long>(now) + kReminderTimeOfDay - local.tm_hour * 3600 - local.tm_min * 60;
    for (int day = 0; day < kReminderDays; ++day)
        fnLocalNotificationSettingJNI(textAt(kReminderTitleText),
                                      textAt(kReminderBodyBase + bodies[static_cast<std::size_t>(day)]),
                                      std::to_string(day + 1), std::to_string(today + 1LL * day * kSecondsPerDay));
}

// textAt gives "" for a row outside the table, so a day whose text is missing is skipped here and
// not sent blank.
void GameManager::fnLocalNotificationSettingJNI(const std::string& title, const std::string& body,
                                                const std::string& id, const std::string& time) {
    if (title.empty() || body.empty() || id.empty() || time.empty()) return;
    callHost(host_method::fnNotification, title, body, id, time);
}

void GameManager::fnLocalNotificationCancelJNI(const std::string& id) {
    if (!id.empty()) callHost(host_method::fnNotificationCancel, id);
}

// Walks the last stage of every package and sends what is newly cleared. Signed out, it leaves
// before touching a flag, so those achievements still go out on a later call.
void GameManager::CheckAchieve() {
    if (!IsGoogleLogin()) return;
    UserSaveData& saved = *UserSaveData::getInstance();
    bool anySet = false;
    // Each package's achievement is sent once, when its last stage is cleared.
    const auto send = [&](signed char& flag, int game, int package) {
        const std::string id = achievementId(game, package);
        if (flag != 0 || id.empty()) return true;
        // Marked only once sent, so that a host that cannot take it now is asked again later.
        if (!callHost(host_method::unlockAchievementItem, id)) return false;
        flag = 1;
        anySet = true;
        return true;
    };
    const int last = kStagesPerPackage - 1;
    // One refusal ends both loops, so a host that is not answering is asked once per call and not
    // once per package.
    bool hostAnswers = true;
    for (int game = 0; game < kGameCount && hostAnswers; ++game)
        for (int row = 0; row < kPackagesPerTab && hostAnswers; ++row)
            if (saved.m_cStageState[game][row][last] & 1) hostAnswers = send(saved.m_cAchieve[game][row], game, row);
    // Bit 2 of the same stage cell marks the second set of this game's packages, so a cell of 3
    // counts for both loops. Their ids continue after the first set, at row + kPackagesPerTab,
    // while their flags have an array of their own.
    for (int row = 0; row < kPackagesPerTab && hostAnswers; ++row)
        if (saved.m_cStageState[VUVERIDUR][row][last] & 2)
            hostAnswers = send(saved.m_cAchieve2[VUVERIDUR][row], VUVERIDUR, row + kPackagesPerTab);
    // Runs also after a refusal, so the flags set before it are kept and those achievements are
    // not sent twice.
    if (anySet) saved.Save_AchieveData();
}

void GameManager::fnOpenURL(const std::string& url) {
    callHost(host_method::openURL, url);
}

void GameManager::fnLeaderBoardUpdate(const std::string& leaderboardId, int score) {
    callHost(host_method::fnLeaderboardUpdateJNI, leaderboardId, score);
}

} // namespace lumidor
