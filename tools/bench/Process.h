// Fresh processes for the measures that need one: starts, as a player's are, and peak memory, which only grows.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lumidor {

using BenchClock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// What a child process wrote to its standard output and error, and when the first line holding `mark` came after
/// the spawn.
struct ChildRun {
    std::string output;
    std::optional<double> markMilliseconds;
};

/// Runs the program with the arguments and, added to this process's environment, the given settings. Nothing when
/// it cannot be spawned or ends badly.
std::optional<ChildRun> runChild(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment = {}, std::string_view mark = {});

/// The resident memory now, and the most it has been, in megabytes.
double residentMegabytes();
double peakMegabytes();

} // namespace lumidor
