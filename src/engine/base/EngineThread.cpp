/*
 * Any thread may append work to one locked queue, which the engine's thread empties in a single
 * exchange.
 */
#include "engine/base/EngineThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace lumidor {
namespace {

thread_local bool isEngineThread = false;
std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

bool onEngineThread() {
    return isEngineThread;
}

void postToEngineThread(std::function<void()> work) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(work));
}

void runPostedWork() {
    // The lock is already released here, so work may post more work without a deadlock; that waits
    // for the next call.
    for (const auto& work : takeQueue()) work();
}

EngineThreadClaim::EngineThreadClaim() {
    isEngineThread = true;
}

EngineThreadClaim::~EngineThreadClaim() {
    isEngineThread = false;
    takeQueue();
}

} // namespace lumidor
