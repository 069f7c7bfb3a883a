// Hands work from any thread to the one thread that runs the engine and the game.
#pragma once

#include <functional>

namespace lumidor {

bool onEngineThread();

/// Runs the work at the start of the next frame. Work posted before the engine starts waits for it.
void postToEngineThread(std::function<void()> work);

/// Runs what was posted so far, in order. The engine calls it once a frame.
void runPostedWork();

/// Makes the calling thread the engine's for as long as it lives, and drops unfinished work at its end.
class EngineThreadClaim {
public:
    EngineThreadClaim();
    ~EngineThreadClaim();
    EngineThreadClaim(const EngineThreadClaim&) = delete;
    EngineThreadClaim& operator=(const EngineThreadClaim&) = delete;
};

} // namespace lumidor
