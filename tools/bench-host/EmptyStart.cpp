// The start entry of the library that the bench's host loads in place of the game's: the empty scene, so that the
// game's start through the Java host can be read against the host's own.
#include "bench/EmptyScene.h"
#include "platform/StartEntry.h"

#include <memory>

namespace lumidor {
namespace {

std::unique_ptr<EmptyScene> application;

} // namespace

Application& startApplication() {
    application = std::make_unique<EmptyScene>();
    return *application;
}

} // namespace lumidor
