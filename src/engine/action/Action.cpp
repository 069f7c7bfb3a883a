/*
 * Turns action values into running tasks and provides the combinators that nest them. ActionTask
 * adds up the frame times and drives one Run, which begins its action on the first tick and then
 * passes the elapsed time to the step. The steps of sequence, spawn and repeatForever hold Runs
 * for their own members, so one clock feeds the whole tree. They look at the task before each
 * member, because a callback may have stopped it.
 */
#include "engine/action/Action.h"

#include "engine/action/Scheduler.h"

#include <algorithm>
#include <limits>

namespace lumidor {
namespace {

using ActionList = std::shared_ptr<const std::vector<Action>>;

// The slack lets a sum of frame times that rounding left just short of the end count as there,
// instead of costing another frame.
bool reached(double elapsed, double end) {
    return elapsed + kTimeSlack >= end;
}

/// An action that has been given a node: begins it on its first tick and finishes it exactly once.
class Run {
public:
    bool finished() const { return m_finished; }

    void advance(const Action& action, Node& node, const Task& task, double elapsed, bool last) {
        if (!m_step) m_step = action.begin(node, task);
        m_finished = last;
        // The last call gets the exact duration, not the clock: a frame that reaches 1.02 of a 1
        // second action still ends it at 1.
        m_step(last ? action.getDuration() : elapsed, last);
    }

private:
    Action::Step m_step;
    bool m_finished = false;
};

// Copies the action but only refers to the node, which must be alive at every step.
class ActionTask final : public Task {
public:
    ActionTask(Action action, Node& node) : m_action(std::move(action)), m_node(node) {}

    void step(float dt) override {
        m_elapsed += dt;
        m_run.advance(m_action, m_node, *this, m_elapsed, reached(m_elapsed, m_action.getDuration()));
        if (m_run.finished()) stop();
    }

private:
    Action m_action;
    Node& m_node;
    Run m_run;
    double m_elapsed = 0;
};

// start is the sum of the durations already finished, so time left over in a frame goes to the
// next member. With members of 0.5 and 1 second, a tick at 0.6 ends the first and begins the
// second at 0.1. When the whole ends, the members still to come are each begun and finished in
// that same call.
struct SequenceStep {
    ActionList actions;
    Node& node;
    const Task& task;
    std::size_t index = 0;
    double start = 0;
    Run run;

    void operator()(double elapsed, bool last) {
        while (index < actions->size() && !task.stopped()) {
            const Action& action = (*actions)[index];
            // The final member ends only with the whole, so an easing can carry it past its end and back.
            const bool ends = last || (index + 1 < actions->size() && reached(elapsed, start + action.getDuration()));
            // An easing can move the time back before this member's start; it then stays at its
            // beginning, and earlier members are not reopened.
            run.advance(action, node, task, std::max(0.0, elapsed - start), ends);
            if (!ends) return;
            start += action.getDuration();
            // A fresh Run makes the next member begin anew and read its own start values.
            run = {};
            ++index;
        }
    }
};

struct SpawnStep {
    ActionList actions;
    float duration;
    Node& node;
    const Task& task;
    // Must stay declared after actions, whose size it reads while the members are initialised in
    // order.
    std::vector<Run> runs = std::vector<Run>(actions->size());

    void operator()(double elapsed, bool last) {
        for (std::size_t i = 0; i < runs.size() && !task.stopped(); ++i) {
            const Action& action = (*actions)[i];
            // Shorter members end at their own time; those as long as the whole stay open until it
            // ends, so that an easing can overshoot with them.
            const bool ends = last || (action.getDuration() < duration && reached(elapsed, action.getDuration()));
            if (!runs[i].finished()) runs[i].advance(action, node, task, elapsed, ends);
        }
    }
};

struct ForeverStep {
    Action action;
    Node& node;
    const Task& task;
    double start = 0;
    Run run;

    void operator()(double elapsed, bool) {
        // One long frame can hold several rounds: with rounds of 0.25, a first tick at 0.6
        // finishes two and begins the third at 0.1.
        while (!task.stopped()) {
            const bool ends = reached(elapsed, start + action.getDuration());
            run.advance(action, node, task, std::max(0.0, elapsed - start), ends);
            if (!ends) return;
            start += action.getDuration();
            run = {};
            // A round that takes no time runs once a frame.
            if (action.getDuration() == 0) return;
        }
    }
};

} // namespace

// Negative durations become 0. Copies of an action share one Begin, so what belongs to a single
// run must live in the Step it returns.
Action::Action(float duration, Begin begin)
    : m_duration(std::max(0.0F, duration)), m_pBegin(std::make_shared<const Begin>(std::move(begin))) {}

std::shared_ptr<Task> Action::makeTask(Node& node) const {
    return std::make_shared<ActionTask>(*this, node);
}

Action tween(float duration, std::function<Progress(Node&)> begin) {
    return {duration, [duration, begin = std::move(begin)](Node& node, const Task&) {
                return [duration, apply = begin(node)](double elapsed, bool last) {
                    if (last)
                        apply(1);
                    else if (duration > 0)
                        apply(static_cast<float>(elapsed / duration));
                };
            }};
}

Action delay(float duration) {
    return {duration, [](Node&, const Task&) { return [](double, bool) {}; }};
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action callWithNode(std::function<void(Node&)> callback) {
    // With no duration only the last call applies, so the callback runs once per run.
    return tween(0,
                 [callback = std::move(callback)](Node& node) { return [callback, &node](float) { callback(node); }; });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.getDuration();
    const ActionList list = std::make_shared<std::vector<Action>>(std::move(actions));
    return {static_cast<float>(duration), [list](Node& node, const Task& task) {
                return SequenceStep{list, node, task};
            }};
}

Action spawn(std::vector<Action> actions) {
    float duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.getDuration());
    const ActionList list = std::make_shared<std::vector<Action>>(std::move(actions));
    return {duration, [list, duration](Node& node, const Task& task) { return SpawnStep{list, duration, node, task}; }};
}

Action repeat(const Action& action, int times) {
    // Zero or fewer times gives an empty sequence, which ends on its first tick.
    return sequence(std::vector<Action>(std::max(0, times), action));
}

Action repeatForever(const Action& action) {
    // The end is never reached, so only stopping the task ends it, and whatever follows it in a
    // sequence never begins.
    return {std::numeric_limits<float>::infinity(), [action](Node& node, const Task& task) {
                return ForeverStep{action, node, task};
            }};
}

} // namespace lumidor
