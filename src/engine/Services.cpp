/*
 * Keeps the pointer to the one running Services, through which the free functions reach it. The
 * pointer is set at the end of construction and cleared after the clean-ups, so these can still
 * use every service.
 */
#include "engine/Services.h"

#include <cassert>

namespace lumidor {
namespace {

// Only the engine's thread changes the pointer; other threads hold the mutex while they use it.
std::mutex currentMutex;
Services* currentServices = nullptr;

void setCurrent(Services* services) {
    const std::scoped_lock lock(currentMutex);
    currentServices = services;
}

} // namespace

Services::Services(ServiceOptions options)
    : m_files(std::move(options.assetFolders)), m_store(options.profile), m_wallClock(std::move(options.wallClock)),
      m_random(options.seed) {
    assert(!currentServices);
    setCurrent(this);
}

Services::~Services() {
    runCleanUps();
    setCurrent(nullptr);
}

Services& Services::current() {
    assert(currentServices);
    return *currentServices;
}

// Each entry leaves the list before it runs, so a clean-up may register another, which then runs
// next.
void Services::runCleanUps() {
    while (!m_cleanUps.empty()) {
        const auto cleanUp = std::move(m_cleanUps.back());
        m_cleanUps.pop_back();
        cleanUp();
    }
}

std::string storedStringFromAnyThread(std::string_view key) {
    // Held during the read, so that the destructor cannot clear the pointer and go on to destroy
    // the store meanwhile.
    const std::scoped_lock lock(currentMutex);
    return currentServices ? currentServices->store().getString(key) : std::string();
}

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

int randomInt(int low, int high) {
    // Equal or reversed bounds give low, as the distribution requires low <= high.
    return low < high ? std::uniform_int_distribution(low, high)(Services::current().random()) : low;
}

float randomFloat(float low, float high) {
    // 24 bits fill the precision of a float.
    return low + (high - low) * std::generate_canonical<float, 24>(Services::current().random());
}

} // namespace lumidor
