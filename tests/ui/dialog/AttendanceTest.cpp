/*
 * Runs the game headless on seeded settings and drives the attendance board, which opens at a
 * start on a day not yet claimed. A test seeds the store and starts the game, claims by a slot,
 * the video or back, then reads the coins, the day counters and the analytics calls. The settings
 * must be in place before the start, because the board is set up during it. Restarts reuse the
 * store of the last run, which is how the date rule is tested.
 */
#include "ui/dialog/DialogFixture.h"
#include "ui/dialog/UIMessageBox.h"

#include <limits>

namespace lumidor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AttendanceTest : public DialogTest {
protected:
    static constexpr int kLastDay = UIAskBox::kDays - 1;

    /// A start on a day other than that of the last claim, with the counter at the day given.
    HeadlessGame& startOnANewDay(int nextDay, int paidDays = 0) {
        // LastLoginDay 4 differs from the 5 that a claim stores on the fixture's Monday, so the
        // board opens. WeekRewardNumber is a slot index from zero, while StaticWeekRewardNumber
        // counts the days paid in total.
        runOptions.settings = {{"LastLoginDay", "4"},
                               {"LastLoginTimestamp", "0"},
                               {"WeekGiftDates", ""},
                               {"WeekRewardNumber", std::to_string(nextDay)},
                               {"StaticWeekRewardNumber", std::to_string(paidDays)}};
        return startGame();
    }

    /// The next start keeps the store as the last run left it.
    HeadlessGame& restart(std::time_t at) {
        // LastLoginDay is passed with the value just read from the store, so the date check of the
        // next run sees what the last one saved.
        runOptions.settings = {{"LastLoginDay", std::to_string(store().getInt("LastLoginDay"))}};
        runOptions.startTime = at;
        return startGame();
    }

    static UIAskBox& board() { return *askBox(); }
    static const tagWEEKSLOT& slot(int day) { return askBox()->weekSlot(day); }
};

TEST_F(AttendanceTest, AnyEnabledSlotPaysTodaysAmountAndTheCounterMovesOn) {
    struct Case {
        int next;
        int tapped;
        int coins;
        int after;
    };
    // Case{1, 4, 50, 2} taps slot 4 while index 1 is due: the gift is still 50 and the counter
    // goes to 2, not 5. The last case wraps the counter to 0.
    for (const Case c :
         {Case{0, 0, 50, 1}, Case{1, 4, 50, 2}, Case{3, kLastDay, 50, 4}, Case{kLastDay, kLastDay, 300, 0}}) {
        HeadlessGame& run = startOnANewDay(c.next);
        ASSERT_TRUE(shown(Popup::AskBox)) << c.next;
        EXPECT_EQ(board().getPopupType(), UIAskBox::kWeekReward);
        EXPECT_EQ(board().title()->getString(), "text 65");
        for (int day = 0; day < UIAskBox::kDays; ++day) {
            EXPECT_EQ(slot(day).button->isEnabled(), day >= c.next) << day;
            EXPECT_EQ(slot(day).highlight->isVisible(), day == c.next) << day;
            EXPECT_EQ(slot(day).coinOff->isVisible(), day < c.next) << day;
        }
        EXPECT_EQ(slot(kLastDay).amount->getString(), "300");
        const int coins = saved().m_nCoin;
        // Calls made during the start are dropped here, so the DailyGift count below covers the
        // claim alone.
        run.host().takeCalls();

        press(slot(c.tapped).button);
        EXPECT_EQ(saved().m_nCoin, coins + c.coins) << c.next;
        EXPECT_EQ(store().getInt("UserCoinData"), coins + c.coins);
        EXPECT_EQ(store().getInt("WeekRewardNumber"), c.after);
        EXPECT_EQ(store().getInt("LastLoginDay"), 5);
        EXPECT_FALSE(shown(Popup::AskBox));
        EXPECT_EQ(events("DailyGift").size(), 1U);
    }
}

TEST_F(AttendanceTest, EachSlotNamesItsDayInThePlayersLanguage) {
    // The file is written before the start so that this run loads it. Slots count from 0 and
    // labels from 1, so slot 0 reads "Tag 1".
    assets.write("Language/Language_en.csv", standInTexts({{769, "Tag %d"}}));
    startOnANewDay(2);
    for (int day = 0; day < UIAskBox::kDays; ++day)
        EXPECT_EQ(slot(day).day->getString(), fmt::format("Tag {}", day + 1));
}

TEST_F(AttendanceTest, AFirstClaimCountsDayOneAndAPaidSlotPaysNothing) {
    HeadlessGame& run = startOnANewDay(0);
    run.host().takeCalls();
    press(slot(0).button);
    EXPECT_THAT(events("DailyGift"),
                ElementsAre(ElementsAre("DailyGift", "DailyGift", "1_50", "Empty", "Empty", "Empty", "Empty")));
    EXPECT_EQ(store().getInt("StaticWeekRewardNumber"), 1);

    // Ten days paid with the week counter at 3 fits one full week and three days; the total goes
    // on to 11 and does not wrap with the week.
    startOnANewDay(3, 10);
    const int coins = saved().m_nCoin;
    tapOn(*slot(1).button);
    EXPECT_EQ(saved().m_nCoin, coins) << "a day already paid this week is not a button";
    EXPECT_TRUE(shown(Popup::AskBox));
    press(slot(5).button);
    EXPECT_EQ(saved().m_nCoin, coins + 50);
    EXPECT_EQ(store().getInt("StaticWeekRewardNumber"), 11);
}

TEST_F(AttendanceTest, TheVideoDoublesTheGiftAndDaySevenWraps) {
    // The last day pays 2 x 300 = 600 and wraps to 0; index 2 pays 2 x 50 = 100 and moves to 3.
    for (const auto& [next, coins, after] : {std::tuple{kLastDay, 600, 0}, std::tuple{2, 100, 3}}) {
        HeadlessGame& run = startOnANewDay(next);
        const int before = saved().m_nCoin;
        run.host().takeCalls();
        press(board().weekVideoButton());
        EXPECT_EQ(callsTo(host_method::ShowADs), 1U);
        EXPECT_TRUE(board().isVisible()) << "the board waits for the video";
        EXPECT_EQ(store().getInt("LastLoginDay"), 5) << "the day counts as visited";

        run.wait(0.5F);
        EXPECT_EQ(saved().m_nCoin, before + coins);
        EXPECT_EQ(store().getInt("WeekRewardNumber"), after);
        EXPECT_FALSE(board().isVisible());
        EXPECT_EQ(events("Watch_video").at(0).at(2), "attendance");
    }
}

// 7 lies just past the last index, -2 before the first, and the largest int would overflow if
// counted on by one. Each is treated as index 0, so a claim leaves the counter at 1.
TEST_F(AttendanceTest, ADamagedDayCounterStartsTheWeekAgain) {
    // A counter outside the week would leave no slot to take and count on past the last day.
    for (const int damaged : {7, -2, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(damaged);
        startOnANewDay(damaged);
        for (int day = 0; day < UIAskBox::kDays; ++day) {
            EXPECT_TRUE(slot(day).button->isEnabled()) << day;
            EXPECT_EQ(slot(day).highlight->isVisible(), day == 0) << day;
        }
        const int coins = saved().m_nCoin;
        press(slot(3).button);
        EXPECT_EQ(saved().m_nCoin, coins + 50);
        EXPECT_EQ(store().getInt("WeekRewardNumber"), 1);
    }
    HeadlessGame& run = startOnANewDay(std::numeric_limits<int>::max());
    const int coins = saved().m_nCoin;
    press(board().weekVideoButton());
    run.wait(0.5F);
    EXPECT_EQ(saved().m_nCoin, coins + 100) << "the video doubles day 1";
    EXPECT_EQ(store().getInt("WeekRewardNumber"), 1);
}

TEST_F(AttendanceTest, AVideoReportedTwiceDoublesTheGiftOnce) {
    HeadlessGame& run = startOnANewDay(2);
    // With videoFinishes off the host sends no report of its own, so the two native calls below
    // are the only ones. The first pays 2 x 50 and moves the counter to 3; the second leaves the
    // counter alone.
    run.host().videoFinishes = false;
    const int before = saved().m_nCoin;
    press(board().weekVideoButton());
    callNative("RewardTypeCall", {0});
    callNative("RewardTypeCall", {0});
    run.wait(0.5F);
    EXPECT_EQ(store().getInt("WeekRewardNumber"), 3) << "one day paid";
    EXPECT_EQ(saved().m_nCoin, before + 100 + 25) << "the second report pays as a video with no receiver";
}

TEST_F(AttendanceTest, WithoutAVideoTheNetworkNoticeComesAndTheBoardStays) {
    HeadlessGame& run = startOnANewDay(0);
    run.host().videoReady = false;
    const int coins = saved().m_nCoin;
    press(board().weekVideoButton());
    ASSERT_TRUE(shown(Popup::MessageBox));
    EXPECT_EQ(callsTo(host_method::ShowADs), 0U);
    EXPECT_TRUE(board().isVisible());
    // Once the notice is closed the day can still be claimed for the plain 50: the failed video
    // used nothing up.
    press(dynamic_cast<UIMessageBox*>(popups().popup(Popup::MessageBox))->closeCross());
    press(slot(0).button);
    EXPECT_EQ(saved().m_nCoin, coins + 50);
}

TEST_F(AttendanceTest, BackPaysThePlainAmountAndLightsTheMissionMark) {
    for (const auto& [next, coins] : {std::pair{kLastDay, 300}, std::pair{0, 50}}) {
        HeadlessGame& run = startOnANewDay(next);
        const int before = saved().m_nCoin;
        run.host().takeCalls();
        run.back();
        EXPECT_FALSE(shown(Popup::AskBox));
        EXPECT_EQ(saved().m_nCoin, before + coins) << "never the doubled gift";
        // The counter moves as it does for a tap on a slot, but a claim by back sends no DailyGift
        // event, though the resource event still goes out.
        EXPECT_EQ(store().getInt("WeekRewardNumber"), next == kLastDay ? 0 : next + 1);
        EXPECT_THAT(events("DailyGift"), IsEmpty());
        EXPECT_EQ(callsTo(host_method::fnGameAnalyticsResourceEventJNI), 1U);
        EXPECT_FALSE(popups().IsPopupTouched()) << "the home list is free again";
    }
}

TEST_F(AttendanceTest, ASameDayRestartShowsNoBoardAndKeepsTheCoinsWhileAClockSetBackToAnotherDateShowsIt) {
    startOnANewDay(0);
    press(slot(0).button);
    const int coins = saved().m_nCoin;

    restart(mondayMorning() + 3600);
    EXPECT_FALSE(shown(Popup::AskBox)) << "the same day, an hour later";
    EXPECT_EQ(saved().m_nCoin, coins);
    EXPECT_EQ(store().getInt("UserCoinData"), coins);

    // The check is for a different date, not a later one, so going back 172800 seconds opens the
    // board as well. One claim has been made, so slot 1 is lit.
    restart(mondayMorning() - 2 * 86400);
    EXPECT_TRUE(shown(Popup::AskBox)) << "a clock set back two days finds a date not paid yet";
    EXPECT_TRUE(slot(1).highlight->isVisible());
    EXPECT_EQ(saved().m_nCoin, coins);

    // The board of the run before was left unclaimed, so the same slot is due again.
    restart(mondayMorning() + 86400 + 3600);
    EXPECT_TRUE(shown(Popup::AskBox)) << "the next day";
    EXPECT_TRUE(slot(1).highlight->isVisible());
    EXPECT_EQ(saved().m_nCoin, coins);
}

// Showing the board does not record the day, so a restart ten minutes later finds it still open.
TEST_F(AttendanceTest, EndedWhileOpenTheBoardComesBackTheSameDay) {
    startOnANewDay(2);
    const int coins = saved().m_nCoin;
    restart(mondayMorning() + 600);
    ASSERT_TRUE(shown(Popup::AskBox)) << "nothing was claimed";
    EXPECT_TRUE(slot(2).highlight->isVisible());
    EXPECT_EQ(saved().m_nCoin, coins);
}

} // namespace
} // namespace lumidor
