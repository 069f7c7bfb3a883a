/*
 * Sends each line to the active sink, or to standard error without one. One mutex guards both the
 * sink and the writing, so lines from several threads do not mix.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace lumidor {
namespace {

// In the order of LogLevel, as positions here are cast to levels and back.
constexpr std::array<std::string_view, 4> kLevelNames{"debug", "info", "warning", "error"};

std::mutex logMutex;
LogCapture::Sink activeSink;

LogLevel thresholdFromEnvironment() {
    const char* name = std::getenv("LUMIDOR_LOG");
    const auto found = std::find(kLevelNames.begin(), kLevelNames.end(), name ? name : "");
    return found == kLevelNames.end() ? LogLevel::Warning : static_cast<LogLevel>(found - kLevelNames.begin());
}

} // namespace

bool logEnabled(LogLevel level) {
    // Read once, at the first call.
    static const LogLevel threshold = thresholdFromEnvironment();
    return level >= threshold;
}

void writeLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    // The sink runs under the lock, so it must not log itself.
    if (activeSink) return activeSink(level, line);
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("lumidor {}: {}\n", kLevelNames[static_cast<int>(level)], line).c_str(), stderr);
}

LogCapture::LogCapture(Sink sink) {
    const std::scoped_lock lock(logMutex);
    // Captures nest, so they must end in the reverse order of their creation.
    m_previous = std::exchange(activeSink, std::move(sink));
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(logMutex);
    activeSink = std::move(m_previous);
}

} // namespace lumidor
