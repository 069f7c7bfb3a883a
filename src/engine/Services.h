// What the engine offers that needs no screen: files, the store, the wall clock and random numbers.
#pragma once

#include "engine/base/EngineThread.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace lumidor {

struct ServiceOptions {
    std::vector<std::filesystem::path> assetFolders;
    /// Empty keeps the store in memory.
    std::filesystem::path profile;
    std::function<std::time_t()> wallClock = [] { return std::time(nullptr); };
    std::uint32_t seed = std::random_device()();
};

/// One exists at a time, and the functions below reach it. Its end is the end of a run: everything made through
/// sharedInstance goes with it, so a test can restart the game within one process.
class Services {
public:
    explicit Services(ServiceOptions options);
    ~Services();

    static Services& current();

    Files& files() { return m_files; }
    Store& store() { return m_store; }
    std::mt19937& random() { return m_random; }
    std::time_t wallTime() const { return m_wallClock(); }

    /// Clean-ups run in reverse order, while the services still work.
    void atShutdown(std::function<void()> cleanUp) { m_cleanUps.push_back(std::move(cleanUp)); }
    void runCleanUps();

private:
    EngineThreadClaim m_thread;
    Files m_files;
    Store m_store;
    std::function<std::time_t()> m_wallClock;
    std::mt19937 m_random;
    std::vector<std::function<void()>> m_cleanUps;
};

inline Files& files() {
    return Services::current().files();
}

inline Store& store() {
    return Services::current().store();
}

/// Safe on any thread and at any time; empty while no store is open.
std::string storedStringFromAnyThread(std::string_view key);

/// Seconds since 1970.
inline std::time_t wallTime() {
    return Services::current().wallTime();
}

std::tm localTime(std::time_t time);

/// Both ends included.
int randomInt(int low, int high);
float randomFloat(float low, float high);

/// The object in the slot, created on first use and destroyed at the end of the run.
template <class T>
T* sharedInstance(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>();
        Services::current().atShutdown([&slot] { slot.reset(); });
    }
    return slot.get();
}

} // namespace lumidor
