// The diagnostic log, written to standard error. LUMIDOR_LOG=debug, info, warning or error sets how much it says.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace lumidor {

enum class LogLevel { Debug, Info, Warning, Error };

bool logEnabled(LogLevel level);
void writeLog(LogLevel level, std::string_view line);

/// While it lives, takes the lines that would have gone to standard error.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink m_previous;
};

template <class... Args>
void logAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    if (logEnabled(level)) writeLog(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Warning, format, std::forward<Args>(args)...);
}

/// For what must never happen in a sound build, such as a missing asset. The driver fails a run that logs one.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    logAt(LogLevel::Error, format, std::forward<Args>(args)...);
}

} // namespace lumidor
