/*
 * Builds the application and keeps it in a static pointer; another call constructs a new one
 * before destroying the old.
 */
#include "platform/StartEntry.h"

#include "app/GameApp.h"
#include "engine/base/Log.h"

#include <memory>

namespace lumidor {
namespace {

std::unique_ptr<GameApp> application;

} // namespace

Application& startApplication() {
    logDebug("### the library starts ###");
    application = std::make_unique<GameApp>();
    return *application;
}

} // namespace lumidor
