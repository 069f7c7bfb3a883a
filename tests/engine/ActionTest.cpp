/*
 * Runs timed actions, scheduled ticks and posted work frame by frame and checks where nodes stand,
 * or what was called, after a known number of frames. The fixture's tests put a node in the scene,
 * start actions or ticks on it and let time pass with step and wait, so that the results do not
 * hang on the speed of the machine. A second is sixty frames, and many expected counts follow from
 * that. The last part builds an engine of its own from a seed and a counting clock, and compares
 * the traces of whole runs.
 */
#include "Headless.h"
#include "engine/action/Actions.h"

#include "engine/Services.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace lumidor {
namespace {

using testing::ElementsAre;

constexpr Vec2 kStart{100, 100};
// Close to a full turn, so that the short way to 10 leads across 0: 20 degrees on, and not 340
// back.
constexpr float kStartRotation = 350;
constexpr std::uint8_t kStartOpacity = 100;

class ActionTest : public HeadlessTest {
protected:
    // The scene owns the node, so the reference is good only while the node stays there. The scale
    // is left as a new node has it, which Look takes to be 1.
    Node& addNode() {
        Node* node = scene().addChild(std::make_unique<Node>());
        node->setPosition(kStart);
        node->setRotation(kStartRotation);
        node->setOpacity(kStartOpacity);
        node->setColor(kBlack);
        return *node;
    }
};

void expectNear(Vec2 seen, Vec2 wanted) {
    EXPECT_NEAR(seen.x, wanted.x, 1e-3);
    EXPECT_NEAR(seen.y, wanted.y, 1e-3);
}

// The defaults match what addNode sets, so a case names just the properties its action changes,
// and an action that touches another one fails.
struct Look {
    Vec2 position = kStart;
    Vec2 scale{1, 1};
    float rotation = kStartRotation;
    std::uint8_t opacity = kStartOpacity;
    Rgb color = kBlack;
};

// Opacity and colour must match exactly, which also fixes the rounding: a fade from 100 to 255 is
// at 177.5 halfway and has to show 178.
void expectLook(const Node& node, const Look& look) {
    expectNear(node.getPosition(), look.position);
    expectNear({node.getScaleX(), node.getScaleY()}, look.scale);
    EXPECT_NEAR(node.getRotation(), look.rotation, 1e-3);
    EXPECT_EQ(node.getOpacity(), look.opacity);
    EXPECT_EQ(node.getColor(), look.color);
}

struct ActionCase {
    const char* name;
    Action action;
    Look halfway;
    Look end;
};

TEST_F(ActionTest, EachActionIsHalfwayAtHalfTimeAndEndsExactlyOnItsTarget) {
    // The bezier curves start at (100, 100), so halfway x is (100 + 3 * 100 + 3 * 200 + 200) / 8 =
    // 150 and y is (100 + 3 * 200 + 3 * 200 + 100) / 8 = 175. One hop is at its top halfway, at
    // 140, while two hops touch the ground there, at 100. Turning from 350 to -170 goes 160
    // degrees back, through 270, and ends on the number asked for, not on the equal angle 190.
    const ActionCase cases[] = {
        {"move to", moveTo(1, {200, 300}), {.position = {150, 200}}, {.position = {200, 300}}},
        {"move by", moveBy(1, {50, -20}), {.position = {125, 90}}, {.position = {150, 80}}},
        {"jump to", jumpTo(1, {200, 100}, 40, 1), {.position = {150, 140}}, {.position = {200, 100}}},
        {"jump by, two hops", jumpBy(1, {100, 0}, 40, 2), {.position = {150, 100}}, {.position = {200, 100}}},
        {"bezier to",
         bezierTo(1, {100, 200}, {200, 200}, {200, 100}),
         {.position = {150, 175}},
         {.position = {200, 100}}},
        {"bezier by", bezierBy(1, {0, 100}, {100, 100}, {100, 0}), {.position = {150, 175}}, {.position = {200, 100}}},
        {"scale to", scaleTo(1, 3), {.scale = {2, 2}}, {.scale = {3, 3}}},
        {"squash", scaleTo(1, 2, 0), {.scale = {1.5F, 0.5F}}, {.scale = {2, 0}}},
        {"rotate by", rotateBy(1, 90), {.rotation = 395}, {.rotation = 440}},
        {"rotate to, the short way over 0", rotateTo(1, 10), {.rotation = 360}, {.rotation = 10}},
        {"rotate to, the short way back", rotateTo(1, -170), {.rotation = 270}, {.rotation = -170}},
        {"fade to", fadeTo(1, 200), {.opacity = 150}, {.opacity = 200}},
        {"fade in from the current opacity", fadeIn(1), {.opacity = 178}, {.opacity = 255}},
        {"fade out", fadeOut(1), {.opacity = 50}, {.opacity = 0}},
        {"tint to", tintTo(1, {255, 0, 100}), {.color = {128, 0, 50}}, {.color = {255, 0, 100}}},
    };
    for (const ActionCase& test : cases) {
        SCOPED_TRACE(test.name);
        Node& node = addNode();
        node.runAction(test.action);
        wait(0.5F);
        expectLook(node, test.halfway);
        wait(0.5F);
        expectLook(node, test.end);
        // The action has to be gone after the very frame that reaches the target, not one frame
        // later.
        EXPECT_FALSE(node.hasRunningActions());
    }
}

TEST_F(ActionTest, EasingsShapeTheTimeAndStillEndOnTheTarget) {
    // The fraction atHalf is the part of the way covered at half the time, and may lie outside 0
    // to 1. Sine in gives 1 - cos(45 degrees) = 0.29289, and out at rate 2 gives the square root
    // of 0.5. The lambdas are needed because a plain function pointer carries no default arguments
    // and has to match the parameters exactly.
    const struct {
        const char* name;
        Action (*ease)(const Action&);
        float atHalf;
    } cases[] = {
        {"sine in", easeSineIn, 0.29289F},
        {"sine out", easeSineOut, 0.70711F},
        {"sine in and out", easeSineInOut, 0.5F},
        {"exponential in", easeExponentialIn, 0.03125F},
        {"exponential out", easeExponentialOut, 0.96875F},
        {"back in, which first draws back", easeBackIn, -0.08770F},
        {"back out, which overshoots", easeBackOut, 1.08770F},
        {"elastic out of the usual period", [](const Action& action) { return easeElasticOut(action); }, 1.015625F},
        {"elastic out of period 1", [](const Action& action) { return easeElasticOut(action, 1); }, 1.03125F},
        {"out at rate 2", [](const Action& action) { return easeOut(action, 2); }, 0.70711F},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Node& node = addNode();
        // From 0 to 100, x is the eased fraction times 100, so sine in has to show 29.289.
        node.setPosition({});
        node.runAction(test.ease(moveTo(1, {100, 0})));
        wait(0.5F);
        EXPECT_NEAR(node.getPosition().x, 100 * test.atHalf, 1e-2);
        wait(0.5F);
        // Compared exactly, so a curve that misses 1 by a rounding error must still land on the
        // target.
        EXPECT_EQ(node.getPosition(), (Vec2{100, 0}));
    }
}

TEST_F(ActionTest, ReadsItsStartOnItsFirstTick) {
    Node& node = addNode();
    node.runAction(sequence(delay(0.5F), moveTo(0.5F, {0, 0})));
    node.runAction(fadeIn(1));
    // Set after the fade was started but before its first frame, so the fade runs from 205 and
    // after 0.75 seconds is at 205 + 50 * 0.75 = 242.5. Had it read the opacity when it was
    // started, it would be near 216.
    node.setOpacity(205);
    wait(0.25F);
    // The delay is still running, so the move has to start from here, and half of its way to (0,
    // 0) is (150, 150).
    node.setPosition({300, 300});
    wait(0.5F);
    expectNear(node.getPosition(), {150, 150});
    EXPECT_NEAR(node.getOpacity(), 242.5, 1);
    wait(0.25F);
    EXPECT_EQ(node.getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(node.getOpacity(), 255);
}

TEST_F(ActionTest, TakesNoTimeInTheCallThatStartsIt) {
    const struct {
        const char* name;
        std::function<Action(int&)> action;
        std::vector<int> callsPerFrame; ///< Counted after each of the first frames.
    } cases[] = {
        {"a call", [](int& calls) { return call([&calls] { ++calls; }); }, {1, 1, 1}},
        {"a negative delay and a call",
         [](int& calls) { return sequence(delay(-1), call([&calls] { ++calls; })); },
         {1, 1}},
        {"three calls in a repeat", [](int& calls) { return repeat(call([&calls] { ++calls; }), 3); }, {3, 3}},
        {"a call for ever", [](int& calls) { return repeatForever(call([&calls] { ++calls; })); }, {1, 2, 3}},
        {"a round of no time for ever",
         [](int& calls) {
             // A round that takes no time could repeat without end inside one update, so it is
             // held to one round a frame.
             return repeatForever(sequence(call([&calls] { ++calls; }), delay(0), moveBy(0, {1, 0})));
         },
         {1, 2, 3}},
        {"a call that starts another",
         [](int& calls) {
             // The inner action joins while the node's actions are being run and has to wait for
             // the next frame: one call after the first frame, two after the second.
             return callWithNode([&calls](Node& node) {
                 ++calls;
                 node.runAction(call([&calls] { ++calls; }));
             });
         },
         {1, 2, 2}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        int calls = 0;
        addNode().runAction(test.action(calls));
        EXPECT_EQ(calls, 0);
        std::vector<int> seen;
        for (std::size_t frame = 0; frame < test.callsPerFrame.size(); ++frame) {
            step();
            seen.push_back(calls);
        }
        EXPECT_EQ(seen, test.callsPerFrame);
        // The endless actions hold a reference to calls, which ends with this round of the loop,
        // so their nodes must go first.
        scene().removeAllChildren();
    }
}

TEST_F(ActionTest, ZeroDurationsMoveAndPlaceOnlyOnTheNextUpdate) {
    Node& node = addNode();
    node.runAction(moveTo(0, {0, 0}));
    // A negative duration counts as zero. Both actions run in the same frame in the order they
    // were started: the node is placed at (0, 0), then moved by (5, 5).
    node.runAction(moveBy(-1, {5, 5}));
    EXPECT_EQ(node.getPosition(), kStart);
    step();
    EXPECT_EQ(node.getPosition(), (Vec2{5, 5}));
}

TEST_F(ActionTest, ACallInASpawnFiresAtTheSpawnsStart) {
    Node& node = addNode();
    std::vector<Vec2> seen;
    node.runAction(sequence(delay(0.5F), spawn(moveBy(1, {60, 0}), callWithNode([&seen](Node& called) {
                                                   seen.push_back(called.getPosition());
                                               }))));
    // 29 frames fall just short of the half second; the thirtieth ends the delay and begins the
    // spawn.
    step(29);
    EXPECT_TRUE(seen.empty());
    step();
    ASSERT_EQ(seen.size(), 1U);
    // The call must see the node before it has moved, although the move stands first in the spawn.
    EXPECT_NEAR(seen[0].x, kStart.x, 1e-3);
    wait(1);
    EXPECT_EQ(seen.size(), 1U);
}

TEST_F(ActionTest, SequencesKeepExactTimeAcrossTheirMembers) {
    Node& node = addNode();
    std::vector<int> framesOfCalls;
    int frame = 0;
    const auto mark = [&] { framesOfCalls.push_back(frame); };
    node.runAction(sequence(delay(0.25F), call(mark), moveBy(0.5F, {10, 0}), call(mark),
                            repeat(sequence(delay(0.1F), call(mark)), 2)));
    // The counter goes up after the step, so a call in the fifteenth frame is marked 14. The delay
    // takes 15 frames, the move 30 and each repeated delay 6, which puts the calls in frames 15,
    // 45, 51 and 57. If a member lost even a frame in starting, the later marks would slip.
    for (; frame < 60; ++frame) step();
    EXPECT_THAT(framesOfCalls, ElementsAre(14, 44, 50, 56));
}

TEST_F(ActionTest, RelativeMovesStackAndTheLastAbsoluteMoveWins) {
    Node& together = addNode();
    // The node already stands on this target. The action must still not undo the relative moves,
    // which add up to (100, 60).
    together.runAction(moveTo(1, {100, 100}));
    together.runAction(moveBy(1, {100, 0}));
    together.runAction(moveBy(0.5F, {0, 50}));
    together.runAction(moveBy(1, {0, 10}));

    Node& overlapping = addNode();
    overlapping.runAction(moveTo(1, {300, 100}));
    // Begins when the first move has reached (200, 100). A quarter of the way from there to (100,
    // 300) is (175, 150), while the first move alone would show (250, 100) at that moment.
    overlapping.runAction(sequence(delay(0.5F), moveTo(1, {100, 300})));
    wait(0.75F);
    expectNear(overlapping.getPosition(), {175, 150});
    wait(0.75F);
    expectNear(together.getPosition(), {200, 160});
    EXPECT_EQ(overlapping.getPosition(), (Vec2{100, 300}));
}

TEST_F(ActionTest, WaitsForTheSceneAndRunsOnHiddenNodes) {
    auto detached = std::make_unique<Node>();
    int ticks = 0;
    detached->runAction(moveBy(0.5F, {10, 0}));
    detached->schedule("count", [&ticks](float) { ++ticks; });
    // Longer than the action, so that time counted while the node is detached would show as a
    // finished move.
    wait(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(detached->getPosition(), Vec2());

    Node* parent = scene().addChild(std::make_unique<Node>());
    parent->setVisible(false);
    Node* node = parent->addChild(std::move(detached));
    wait(0.5F);
    EXPECT_EQ(node->getPosition(), (Vec2{10, 0}));
    // Half a second of frames: the second spent detached is not made up for.
    EXPECT_EQ(ticks, 30);
}

TEST_F(ActionTest, StopAllTouchesOnlyThatNodesActions) {
    Node& parent = addNode();
    Node* child = parent.addChild(std::make_unique<Node>());
    int ticks = 0;
    parent.schedule("count", [&ticks](float) { ++ticks; });
    parent.runAction(moveBy(1, {10, 0}));
    child->runAction(moveBy(1, {10, 0}));
    step();
    parent.stopAllActions();
    EXPECT_FALSE(parent.hasRunningActions());
    EXPECT_TRUE(child->hasRunningActions());
    wait(1);
    // One frame of the move was done, and stopping leaves the node there, neither back at its
    // start nor at the end.
    EXPECT_NEAR(parent.getPosition().x, kStart.x + 10.0F / 60, 1e-3);
    EXPECT_EQ(child->getPosition(), (Vec2{10, 0}));
    // One frame before the stop and sixty after it: scheduled ticks are no actions and go on.
    EXPECT_EQ(ticks, 61);
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeOrThatNodesParent) {
    for (const bool parentToo : {false, true}) {
        Node& parent = addNode();
        Node* node = parent.addChild(std::make_unique<Node>());
        int after = 0;
        // The removal comes from inside the sequence that the removed node is running. Neither the
        // next member nor the node's tick may run after it, not even in the same frame.
        node->runAction(sequence(
            callWithNode([parentToo](Node& self) { (parentToo ? *self.getParent() : self).removeFromParent(); }),
            call([&after] { ++after; })));
        node->schedule("count", [&after](float) { ++after; });
        step(3);
        EXPECT_EQ(after, 0);
        EXPECT_EQ(scene().getChildrenCount(), parentToo ? 0 : 1);
        // Once the parent itself has been removed, the reference to it must not be used.
        if (!parentToo) {
            EXPECT_EQ(parent.getChildrenCount(), 0);
        }
        scene().removeAllChildren();
    }
}

TEST_F(ActionTest, SchedulingAgainChangesNothingAndATickMayUnscheduleItself) {
    Node& node = addNode();
    std::vector<float> intervals;
    int everyFrame = 0;
    const auto tick = [&](float dt) {
        intervals.push_back(dt);
        // Unschedules from inside the tick, while the schedule that holds it is being run.
        if (intervals.size() == 3) node.unschedule("tenth");
    };
    node.schedule("tenth", tick, 0.1F);
    // A name already scheduled keeps its first function and interval. This interval is shorter
    // than a frame, so a replacement would fail at once.
    node.schedule(
        "tenth", [](float) { FAIL() << "scheduled twice"; }, 0.01F);
    node.schedule("frame", [&everyFrame](float) { ++everyFrame; });
    node.schedule("frame", [&everyFrame](float) { everyFrame += 100; });

    // A tenth of a second is six frames, so five bring nothing, and the sixth hands over the whole
    // interval rather than the time of one frame.
    step(5);
    EXPECT_TRUE(intervals.empty());
    step();
    ASSERT_EQ(intervals.size(), 1U);
    EXPECT_NEAR(intervals[0], 0.1F, 1e-4);
    wait(1);
    EXPECT_EQ(intervals.size(), 3U);
    EXPECT_FALSE(node.isScheduled("tenth"));
    EXPECT_EQ(everyFrame, 66);
}

TEST_F(ActionTest, IntervalTicksKeepTheirRate) {
    Node& node = addNode();
    int ticks = 0;
    node.schedule(
        "count", [&ticks](float) { ++ticks; }, 0.05F);
    // An interval is three frames, so 600 frames give 200 ticks. If rounding put each tick off to
    // a fourth frame, there would be 150.
    wait(10);
    EXPECT_EQ(ticks, 200);
}

TEST_F(ActionTest, StoppedAnimationHoldsActionsAndTicksButRunsPostedWork) {
    Node& node = addNode();
    int ticks = 0;
    int posted = 0;
    node.schedule("count", [&ticks](float) { ++ticks; });
    node.runAction(moveBy(1, {60, 0}));
    engine().stopAnimation();
    postToEngineThread([&posted] { ++posted; });
    wait(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node.getPosition(), kStart);
    EXPECT_EQ(posted, 1);
    engine().startAnimation();
    wait(1);
    // Exactly one second's worth: the time held back is not caught up on.
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(node.getPosition(), kStart + (Vec2{60, 0}));
}

TEST_F(ActionTest, TheBackgroundHoldsActionsTicksAndSound) {
    assets().write("Sound/Bulb.wav", "");
    Node& node = addNode();
    int ticks = 0;
    node.schedule("count", [&ticks](float) { ++ticks; });
    node.runAction(moveBy(1, {60, 0}));
    engine().enterBackground();
    engine().audio().playEffect("Sound/Bulb.wav");
    wait(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node.getPosition(), kStart);
    EXPECT_TRUE(sound().played.empty());

    engine().enterForeground();
    engine().audio().playEffect("Sound/Bulb.wav");
    wait(1);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(node.getPosition(), kStart + (Vec2{60, 0}));
    // The sound asked for in the background was dropped, not kept for the return.
    EXPECT_EQ(sound().played.size(), 1U);
    EXPECT_THAT(sound().pauses, ElementsAre(true, false));
}

TEST_F(ActionTest, RunsWorkPostedFromOtherThreadsOnItsOwnInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 250;
    // Only the posted work appends to these lists, and it runs on the engine's thread, so they
    // need no lock.
    std::vector<std::vector<int>> received(kThreads);
    bool allOnTheEngineThread = true;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([&, thread] {
            for (int post = 0; post < kPosts; ++post)
                postToEngineThread([&, thread, post] {
                    allOnTheEngineThread = allOnTheEngineThread && onEngineThread();
                    received[thread].push_back(post);
                });
        });
    // The posting is over before the frame starts, so a single step has to run all 1000 pieces of
    // work.
    for (std::thread& thread : threads) thread.join();
    EXPECT_TRUE(received[0].empty());

    step();
    std::vector<int> inOrder(kPosts);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    // Each thread's posts keep their own order; how the threads mix is left open.
    for (const auto& posts : received) EXPECT_EQ(posts, inOrder);
    EXPECT_TRUE(allOnTheEngineThread);
}

/// Random moves, random waits and the wall clock, written down frame by frame.
std::string recordARun(std::uint32_t seed) {
    OffscreenView view(kPhoneScreen);
    // Moves on a second each time it is read, so one extra read would change the trace. The
    // engine's clock function refers to it, so it is declared before the engine and outlives it.
    std::time_t clock = 1'700'000'000;
    Director engine({{}, {}, [&clock] { return clock++; }, seed}, view, nullptr);
    engine.runWithScene(std::make_unique<Scene>());
    Node* node = engine.getScene()->addChild(std::make_unique<Node>());
    std::string trace;
    node->schedule("wander", [&](float) {
        // The numbers are drawn in separate statements and inside braces, which go from left to
        // right. As arguments of one call they could be drawn in any order, and a seed would no
        // longer fix the run.
        const float pause = randomFloat(0, 0.2F);
        const float duration = randomFloat(0.1F, 0.5F);
        const Vec2 offset{randomFloat(-50, 50), static_cast<float>(randomInt(-9, 9))};
        node->runAction(sequence(delay(pause), moveBy(duration, offset)));
        // Hexadecimal floats are written without rounding, so even the smallest difference between
        // two runs shows.
        trace += fmt::format("{} {:a} {:a}\n", wallTime(), node->getPosition().x, node->getPosition().y);
    });
    for (int frame = 0; frame < 120; ++frame) engine.update(kStep);
    return trace;
}

TEST(Time, AHeadlessRunWithASeedRepeatsExactly) {
    const std::string first = recordARun(11);
    EXPECT_EQ(recordARun(11), first);
    // A trace that took no notice of the seed would pass the check above, so another seed has to
    // give another trace.
    EXPECT_NE(recordARun(12), first);
}

} // namespace
} // namespace lumidor
