/*
 * Keeps the pointer behind dataHost(), which starts at a built-in default and returns to it on
 * null, so callers need no null test.
 */
#include "data/DataHost.h"

#include "engine/base/Log.h"

namespace lumidor {
namespace {

DataHost g_defaultHost;
DataHost* g_pHost = &g_defaultHost;

} // namespace

void DataHost::showMessage(const std::string& message, const std::string& title) {
    logWarning("### {}: {} ###", title, message);
}

DataHost& dataHost() {
    return *g_pHost;
}

void setDataHost(DataHost* host) {
    g_pHost = host ? host : &g_defaultHost;
}

} // namespace lumidor
