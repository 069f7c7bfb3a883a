/*
 * Steps the running tasks by index, since a step may add more, then drops the stopped ones.
 */
#include "engine/action/Scheduler.h"

namespace lumidor {

void Scheduler::update(float dt) {
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i)
        if (Task& task = *m_tasks[i]; !task.stopped()) task.step(dt);
    std::erase_if(m_tasks, [](const auto& task) { return task->stopped(); });
}

} // namespace lumidor
