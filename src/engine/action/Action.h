// An action is a value that describes a change over time. It can be copied, combined and run on any number of nodes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace lumidor {

class Node;
class Task;

class Action {
public:
    /// One run of the action. It is told the seconds since its start, which an easing may push past either end,
    /// and whether this is the last call.
    using Step = std::function<void(double elapsed, bool last)>;
    /// Called on the action's first tick, so that is when it reads its start values.
    using Begin = std::function<Step(Node& node, const Task& task)>;

    Action(float duration, Begin begin);

    float getDuration() const { return m_duration; }
    Step begin(Node& node, const Task& task) const { return (*m_pBegin)(node, task); }
    std::shared_ptr<Task> makeTask(Node& node) const;

private:
    float m_duration;
    std::shared_ptr<const Begin> m_pBegin;
};

/// The building block of timed actions: begin returns what to do with a progress that runs from 0 to 1.
using Progress = std::function<void(float)>;
Action tween(float duration, std::function<Progress(Node&)> begin);

Action delay(float duration);
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);

Action sequence(std::vector<Action> actions);
/// Runs the actions side by side and lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);

template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}

template <class... More>
Action spawn(const Action& first, const More&... more) {
    return spawn(std::vector<Action>{first, more...});
}

} // namespace lumidor
