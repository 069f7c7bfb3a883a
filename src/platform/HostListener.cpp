/*
 * Keeps a borrowed pointer to the current listener, null when there is none. Destroying a replaced
 * listener leaves its successor installed.
 */
#include "platform/HostListener.h"

namespace lumidor {
namespace {

HostListener* installedListener = nullptr;

} // namespace

HostListener::~HostListener() {
    if (installedListener == this) installedListener = nullptr;
}

void installHostListener(HostListener* listener) {
    installedListener = listener;
}

HostListener* installedHostListener() {
    return installedListener;
}

} // namespace lumidor
