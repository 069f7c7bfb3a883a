// Advances the running actions and ticks of all nodes, in the order in which they were started.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumidor {

/// Something that a node does over time. It is shared so that its own callback may stop it or remove its node.
class Task {
public:
    /// Ticks have a name; actions have none.
    explicit Task(std::string name = {}) : m_name(std::move(name)) {}
    virtual ~Task() = default;

    virtual void step(float dt) = 0;

    const std::string& name() const { return m_name; }
    bool stopped() const { return m_stopped; }
    void stop() { m_stopped = true; }

private:
    std::string m_name;
    bool m_stopped = false;
};

class Scheduler {
public:
    /// A task added during an update first runs in the next one.
    void add(std::shared_ptr<Task> task) { m_tasks.push_back(std::move(task)); }
    void update(float dt);

private:
    std::vector<std::shared_ptr<Task>> m_tasks;
};

/// Frame times do not add up exactly; without this slack half a second would take 31 frames of 1/60 s.
constexpr double kTimeSlack = 1e-5;

} // namespace lumidor
