/*
 * Keeps a borrowed pointer to the current host. Without one, a call gives nullopt, just as for a
 * method the host lacks.
 */
#include "platform/Host.h"

namespace lumidor {
namespace {

Host* installedHost = nullptr;

} // namespace

Host::~Host() {
    // A host that was already replaced must not remove its successor.
    if (installedHost == this) installedHost = nullptr;
}

void installHost(Host* host) {
    installedHost = host;
}

std::optional<HostValue> detail::callInstalledHost(const HostMethod& method, HostArguments arguments) {
    return installedHost ? installedHost->call(method, arguments) : std::nullopt;
}

} // namespace lumidor
