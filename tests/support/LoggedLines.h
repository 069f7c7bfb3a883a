// Collects the warnings and errors that are logged during a test.
#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace lumidor {

struct LoggedLines {
    std::vector<std::string> lines;
    LogCapture capture{[this](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) lines.emplace_back(line);
    }};
};

} // namespace lumidor
