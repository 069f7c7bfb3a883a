/*
 * Runs a program as a child process, gathering its output through a pipe, and reads this process's
 * memory figures from /proc. runChild() spawns, reads until the output ends, and only then
 * collects the exit status.
 */
#include "bench/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace lumidor {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
constexpr std::string_view kPeakField = "VmHWM:";

// The array ends in a null pointer, as posix_spawn requires. It points into the given strings, so
// they must outlive it and stay unchanged.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::optional<ChildRun> runChild(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment, std::string_view mark) {
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    // The given settings go ahead of the inherited ones, so a lookup from the front meets them
    // first when a name occurs twice.
    std::vector<std::string> environmentTexts(environment.begin(), environment.end());
    for (char** each = environ; *each; ++each) environmentTexts.emplace_back(*each);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    const auto spawnedAt = BenchClock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, pointersTo(argumentTexts).data(),
                                     pointersTo(environmentTexts).data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own writing end, or read() would never report the end of the
    // output.
    close(pipeEnds[1]);

    ChildRun run;
    std::array<char, 4096> buffer{};
    // Reading comes before waitpid(): a child that fills the pipe would block for ever if nobody
    // emptied it.
    for (ssize_t got = 0; spawned && (got = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) {
        run.output.append(buffer.data(), static_cast<std::size_t>(got));
        // The search covers all output so far, so a mark split between two reads is still found;
        // only its first sighting is timed.
        if (!mark.empty() && !run.markMilliseconds && run.output.find(mark) != std::string::npos)
            run.markMilliseconds = Milliseconds(BenchClock::now() - spawnedAt).count();
    }
    close(pipeEnds[0]);
    // If waitpid() fails, this value stays and does not count as a normal exit, so the run is
    // rejected.
    int status = 1;
    if (spawned) waitpid(child, &status, 0);
    if (!spawned || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "lumidor-bench: %s ended badly:\n%s\n", program.c_str(), run.output.c_str());
        return std::nullopt;
    }
    return run;
}

double residentMegabytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    long pages = 0;
    long resident = 0;
    const bool read = std::fscanf(file, "%ld %ld", &pages, &resident) == 2;
    std::fclose(file);
    // The second field counts pages: 25600 pages of 4096 bytes give 100 megabytes.
    return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kKilobytesPerMegabyte /
                      kKilobytesPerMegabyte
                : 0;
}

double peakMegabytes() {
    // The kernel's own peak for this process would also hold the spawning bench's, which it carries over the exec;
    // the high-water mark of this address space starts afresh with the program.
    std::ifstream status("/proc/self/status");
    // std::stod skips the blanks and stops at the unit, so "51200 kB" gives 50; without the field
    // the result is 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kPeakField)) return std::stod(line.substr(kPeakField.size())) / kKilobytesPerMegabyte;
    return 0;
}

} // namespace lumidor
