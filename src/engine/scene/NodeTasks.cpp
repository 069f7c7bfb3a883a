/*
 * Keeps the list of timed work that a node owns: nameless tasks are its actions, named ones its
 * ticks. Both kinds go through start, which hands a task to the scheduler at once in a running
 * node; otherwise enterScene does so later. Every way of stopping goes through stopTasks, which
 * marks the task before the list drops it.
 */
#include "engine/Director.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace lumidor {
namespace {

class TickTask final : public Task {
public:
    TickTask(std::string name, std::function<void(float)> tick, float interval)
        : Task(std::move(name)), m_tick(std::move(tick)), m_interval(interval), m_wait(interval) {}

    void step(float dt) override {
        m_sinceTick += dt;
        m_wait -= dt;
        // With an interval of 0.5, a wait that has reached -0.1 becomes 0.4, so the late tick does
        // not delay the next. An interval of 0 brings the wait back to 0 and fires every frame.
        if (m_wait > kTimeSlack) return;
        // The remainder carries over, so the ticks keep their rate; at most one fires in a frame.
        m_wait = std::max(0.0, m_wait + m_interval);
        m_tick(static_cast<float>(std::exchange(m_sinceTick, 0)));
    }

private:
    std::function<void(float)> m_tick;
    float m_interval;
    double m_wait;
    double m_sinceTick = 0;
};

bool isAction(const Task& task) {
    return task.name().empty();
}

} // namespace

void Node::runAction(const Action& action) {
    start(action.makeTask(*this));
}

void Node::runAfter(float seconds, std::function<void()> callback) {
    runAction(sequence(delay(seconds), call(std::move(callback))));
}

void Node::stopAllActions() {
    stopTasks(isAction);
}

bool Node::hasRunningActions() const {
    return std::ranges::any_of(m_tasks, [](const auto& task) { return isAction(*task) && !task->stopped(); });
}

void Node::schedule(std::string name, std::function<void(float)> tick, float interval) {
    if (!isScheduled(name)) start(std::make_shared<TickTask>(std::move(name), std::move(tick), interval));
}

void Node::unschedule(std::string_view name) {
    stopTasks([name](const Task& task) { return task.name() == name; });
}

bool Node::isScheduled(std::string_view name) const {
    return std::ranges::any_of(m_tasks, [name](const auto& task) { return task->name() == name; });
}

void Node::start(std::shared_ptr<Task> task) {
    // Tasks that ended by themselves are cleared out here, so the list does not grow with each
    // action run.
    std::erase_if(m_tasks, [](const auto& old) { return old->stopped(); });
    if (m_running) director().scheduler().add(task);
    m_tasks.push_back(std::move(task));
}

void Node::stopTasks(const std::function<bool(const Task&)>& which) {
    for (const auto& task : m_tasks)
        if (which(*task)) task->stop();
    std::erase_if(m_tasks, [](const auto& task) { return task->stopped(); });
}

} // namespace lumidor
