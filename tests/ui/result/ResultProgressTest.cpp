/*
 * Tests the arithmetic behind the result screen without starting a game. The gauge is advanced
 * tick by tick until it stops, wrapping once for each level gained, and the daily figures are
 * computed from a step, its count, the missions done and the last paid number. Members that an
 * initializer leaves out take their defaults.
 */
#include "ui/result/ResultProgress.h"
#include "data/DesignRecords.h"

#include <gtest/gtest.h>

namespace lumidor {
namespace {

struct Fill {
    const char* name;
    float start;
    float target;
    int levels;
    float endsAt;
    int wraps;
};

/// Runs the bar to its end and counts its wraps; a bar that never ends fails.
GaugeFill runToEnd(const Fill& fill, int& wraps) {
    GaugeFill gauge{.percent = fill.start, .target = fill.target, .levelsLeft = fill.levels};
    gauge.setSpeedFor(26);
    wraps = 0;
    for (int tick = 0; gauge.filling(); ++tick) {
        // A bound on the ticks turns an endless fill into a named failure instead of a hanging
        // run.
        if (tick > 1000) {
            ADD_FAILURE() << fill.name << ": the fill never ends";
            break;
        }
        wraps += gauge.advance() ? 1 : 0;
    }
    return gauge;
}

TEST(GaugeFillTest, EndsAtItsTargetAfterEveryLevelGained) {
    // Columns are start, target, levels gained, end and wraps. With two levels the bar runs from
    // 50 to 100, from empty to 100 and then to 20, which makes two wraps.
    const Fill fills[]{
        {"a high target after one wrap", 90, 98, 1, 98, 1},
        {"a gain within the level", 10, 40, 0, 40, 0},
        {"a gain that ends on a level's start", 60, 100, 1, 0, 1},
        {"two levels", 50, 20, 2, 20, 2},
        {"at the top level, nothing left to gain", 0, 100, 0, 100, 0},
    };
    for (const Fill& fill : fills) {
        int wraps = 0;
        const GaugeFill gauge = runToEnd(fill, wraps);
        // The bar moves in steps, so it may stop up to one point short; the next check forbids
        // stopping beyond.
        EXPECT_NEAR(gauge.percent, fill.endsAt, 1) << fill.name;
        EXPECT_LE(gauge.percent, std::max(fill.endsAt, 0.0F)) << fill.name << ": never past the target";
        EXPECT_EQ(wraps, fill.wraps) << fill.name;
        EXPECT_EQ(gauge.levelsLeft, 0) << fill.name;
        EXPECT_EQ(gauge.levelEnd, fill.levels > 0) << fill.name;
    }
}

TEST(GaugeFillTest, AWrapEmptiesTheBarAndSpeedsUpASlowFill) {
    // 99.5 + 0.6 = 100.1 passes the full mark, so a single advance wraps.
    GaugeFill gauge{.percent = 99.5F, .target = 1, .levelsLeft = 1, .speed = 0.6F};
    EXPECT_TRUE(gauge.advance());
    EXPECT_EQ(gauge.percent, GaugeFill::kRestart);
    EXPECT_EQ(gauge.speed, 1);
}

TEST(DailyProgressTest, ARewardIsDueOnItsCountUntilPaidAndNotAtTheStepsEnd) {
    const tagDAILYMISSIONREWARDINFO three{3, 20};
    const tagDAILYMISSIONREWARDINFO five{5, 30};
    const std::vector<const tagDAILYMISSIONREWARDINFO*> rewards{&three, &five};
    EXPECT_TRUE((DailyProgress{.step = 1, .count = 5, .done = 3, .paid = 0}.rewardDue(rewards)));
    EXPECT_FALSE((DailyProgress{.step = 1, .count = 5, .done = 3, .paid = 3}.rewardDue(rewards))) << "paid";
    EXPECT_FALSE((DailyProgress{.step = 1, .count = 5, .done = 2, .paid = 0}.rewardDue(rewards))) << "no reward at 2";
    EXPECT_FALSE((DailyProgress{.step = 1, .count = 5, .done = 5, .paid = 3}.rewardDue(rewards)))
        << "the step's last reward is paid as the step closes";
    EXPECT_FALSE((DailyProgress{}.rewardDue(rewards))) << "no missions today";
    EXPECT_EQ((DailyProgress{.count = 5, .done = 3}.percent()), 60);
    // Before the third clear two of five were done: 2 / 5 = 40 %.
    EXPECT_FLOAT_EQ((DailyProgress{.count = 5, .done = 3}.percentBefore()), 40);
    // Five missions of the first step and one of the second make 6.
    EXPECT_EQ((DailyProgress{.step = 2, .count = 5, .done = 1}.reached()), 6);
}

} // namespace
} // namespace lumidor
