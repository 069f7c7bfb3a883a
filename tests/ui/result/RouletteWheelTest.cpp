/*
 * Checks the roulette's geometry, its weighted draw and the motion of a spin without drawing
 * anything. An angle in degrees gives a sector, and the sector gives the slot under the arrow. A
 * spin idles first, spinTo then fixes where it will stop, and repeated advance calls carry it
 * there until it rests. The motion tests step that loop with frame times of their own, so they
 * need no running game.
 */
#include "ui/result/RouletteWheel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumidor {
namespace {

TEST(RouletteWheelTest, SectorsChangeHalfwayBetweenSlotsAndTheSlotUpIsTheOneTurnedToTheTop) {
    // Sector edges lie 30 degrees to either side of a slot's centre, and slots count against the
    // turn: 960 is 240 after two full turns, which is sector 4 and slot 2. Negative angles wrap,
    // so -60 answers like 300.
    for (const auto& [angle, sector, slot] :
         {std::tuple{0.0F, 0, 0}, std::tuple{29.9F, 0, 0}, std::tuple{30.0F, 1, 5}, std::tuple{300.0F, 5, 1},
          std::tuple{330.0F, 0, 0}, std::tuple{-60.0F, 5, 1}, std::tuple{960.0F, 4, 2}}) {
        EXPECT_EQ(rouletteSector(angle), sector) << angle;
        EXPECT_EQ(rouletteSlotUnderArrow(angle), slot) << angle;
    }
}

TEST(RouletteWheelTest, ThePickWalksTheWeightsAndFallsBackOnTheFirstItem) {
    const std::vector<std::optional<int>> weights{10, 20, 30, 40, 0, 0};
    std::array<int, 6> wins{};
    // r takes 101 values against a weight sum of 100: 0 to 9 land on slot 0, 10 to 29 on slot 1,
    // and 100 lies past the last weight.
    for (int r = 0; r <= 100; ++r) ++wins[static_cast<std::size_t>(*roulettePick(weights, r))];
    EXPECT_EQ(wins, (std::array<int, 6>{11, 20, 30, 40, 0, 0})) << "slot 0 also wins r = 100";
    EXPECT_EQ(roulettePick({0, 0, 0}, 0), 0) << "all weights 0";
    EXPECT_EQ(roulettePick({std::nullopt, 5}, 5), std::nullopt) << "the fallback slot has no row";
    EXPECT_EQ(roulettePick({std::nullopt, 5}, 2), 1) << "a slot without a row takes no part";
    EXPECT_EQ(roulettePick({}, 0), std::nullopt) << "no rows at all";
}

TEST(RouletteWheelTest, TheTurnFromTheExampleRestsOnItsSlot) {
    RouletteSpin spin;
    spin.idle(100);
    spin.spinTo(2);
    // Slot 2 is up at 240 degrees; with two full turns added that is 960, which is 860 on from
    // 100.
    EXPECT_FLOAT_EQ(spin.remaining(), 860);
    while (spin.phase() != RouletteSpin::Phase::Resting) spin.advance(1.0F / 60);
    EXPECT_NEAR(spin.angle(), 960, 0.01);
}

/// Whatever the angle the idle wheel had reached and however long the frames, the wheel rests with the picked slot
/// under the arrow, exactly on its target.
TEST(RouletteWheelTest, AnyStartAngleAndFrameTimeRestsOnThePickedSlot) {
    for (const float idleFor : {0.0F, 0.13F, 0.4F, 1.7F, 2.9F})
        for (const float dt : {1.0F / 60, 1.0F / 30, 1.0F / 144, 0.1F, 0.25F, 0.7F, 2.0F})
            for (int slot = 0; slot < kRouletteSlots; ++slot) {
                RouletteSpin spin;
                spin.idle(0);
                for (float t = 0; t < idleFor; t += dt) spin.advance(dt);
                ASSERT_GE(spin.angle(), 0);
                ASSERT_LT(spin.angle(), 360);
                const float from = spin.angle();
                spin.spinTo(slot);
                // The target has to be read before the first advance, because remaining shrinks as
                // the wheel turns.
                const float rest = spin.angle() + spin.remaining();
                int frames = 0;
                bool settled = false;
                while (!settled && frames++ < 100000) settled = spin.advance(dt).settled;
                ASSERT_TRUE(settled) << "dt " << dt << " slot " << slot;
                EXPECT_EQ(rouletteSlotUnderArrow(spin.angle()), slot) << "dt " << dt << " idle " << idleFor;
                EXPECT_NEAR(spin.angle(), rest, 0.01);
                EXPECT_GE(rest - from, 360) << "at least one full turn";
            }
}

TEST(RouletteWheelTest, EverySectorChangeIsReportedOnceAndTheSlowingGrowsLonger) {
    RouletteSpin spin;
    spin.idle(0);
    spin.spinTo(3);
    int changes = 0;
    int lastSector = spin.sector();
    float lastChange = 0;
    float now = 0;
    float longest = 0;
    while (spin.phase() != RouletteSpin::Phase::Resting) {
        now += 1.0F / 60;
        if (spin.advance(1.0F / 60).sectorChanged) {
            ++changes;
            EXPECT_NE(spin.sector(), lastSector);
            lastSector = spin.sector();
            // The phase is read after the advance, so a gap counts only if the sector change that
            // ends it falls in the slowing.
            if (spin.phase() == RouletteSpin::Phase::Slowing) longest = std::max(longest, now - lastChange);
            lastChange = now;
        }
    }
    // 360 + 180 + 360 degrees from 0 to slot 3 cross 15 sector edges.
    EXPECT_EQ(changes, 15);
    EXPECT_GT(longest, 0.4F) << "the last sectors pass slowly";
}

} // namespace
} // namespace lumidor
