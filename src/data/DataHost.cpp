#include "data/DataHost.h"

namespace lumidor {
namespace {

DataHost g_defaultHost;
DataHost* g_pHost = &g_defaultHost;

} // namespace

DataHost& dataHost() {
    return *g_pHost;
}

void setDataHost(DataHost* host) {
    g_pHost = host ? host : &g_defaultHost;
}

} // namespace lumidor
